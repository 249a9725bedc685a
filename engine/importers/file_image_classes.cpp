#include "engine/importers/file_image_classes.h"

#include "engine/imaging/image_file_functions.h"
#include "engine/resource/image_video_streams.h"
#include "engine/resource/native_video_stream.h"

namespace Vesk::Resource
{
namespace
{
using Group = FileImageFormat::Group;
using FileType = IEnums::FileType;
using StreamFormat = IEnums::VideoStreamFormat;
using PixelFormat = IEnums::PixelFormat;

template <typename Stream>
DecodableImageVideoStream* MakeStream(const IImage* owner, UInt32 stream, const ConstData& data,
                                      PixelFormat pixelFormat, UInt32 sizeX, UInt32 sizeY,
                                      IEnums::MipMapGenerationMode mode)
{
    return new Stream(owner, stream, data, pixelFormat, sizeX, sizeY, mode);
}

// clang-format off
const FileImageFormat kPng{"Vesk::Resource::PngImage", "PNG", "PNG", FileType::PNG, FileType::PNG, &Util::IsPngFile,
    &Util::GetPngFileInfo, Group::SINGLE_DECODED, StreamFormat::PNG, StreamFormat::PNG, PixelFormat::R8_G8_B8_A8,
    &MakeStream<PngVideoStream>};
const FileImageFormat kPvr{"Vesk::Resource::PvrImage", "PVR", "native", FileType::PVR, FileType::PVR, &Util::IsPvrFile,
    &Util::GetPvrFileInfo, Group::RAW_STREAMS, StreamFormat::PVR, StreamFormat::DEFAULT, PixelFormat::UNDEFINED,
    nullptr};
const FileImageFormat kEtc1{"Vesk::Resource::Etc1Image", "PKM", "native", FileType::ETC1, FileType::PKM,
    &Util::IsPkmFile, &Util::GetPkmFileInfo, Group::RAW_LEVEL_VIEWS, StreamFormat::RAW, StreamFormat::DEFAULT,
    PixelFormat::UNDEFINED, nullptr};
const FileImageFormat kAstc{"Vesk::Resource::AstcImage", "ASTC", "native", FileType::ASTC, FileType::ASTC,
    &Util::IsAstcFile, &Util::GetAstcFileInfo, Group::RAW_LEVEL_VIEWS, StreamFormat::RAW, StreamFormat::DEFAULT,
    PixelFormat::UNDEFINED, nullptr};
const FileImageFormat kHdr{"Vesk::Resource::HdrImage", "HDR", "native", FileType::HDR, FileType::HDR, &Util::IsHdrFile,
    &Util::GetHdrFileInfo, Group::DECODED_LEVEL_VIEWS, StreamFormat::RAW, StreamFormat::DEFAULT,
    PixelFormat::UNDEFINED, &MakeStream<HdrVideoStream>};
const FileImageFormat kJpg{"Vesk::Resource::JpgImage", "JPG", "JPG", FileType::JPG, FileType::JPG, &Util::IsJpgFile,
    &Util::GetJpgFileInfo, Group::SINGLE_DECODED, StreamFormat::JPG, StreamFormat::JPG, PixelFormat::R8_G8_B8,
    &MakeStream<JpgVideoStream>};
const FileImageFormat kKtx{"Vesk::Resource::KtxImage", "KTX", "KTX", FileType::KTX, FileType::KTX, &Util::IsKtxFile,
    &Util::GetKtxFileInfo, Group::MANY_DECODED, StreamFormat::DDS, StreamFormat::RAW, PixelFormat::UNDEFINED,
    &MakeStream<KtxVideoStream>};
const FileImageFormat kDds{"Vesk::Resource::DdsImage", "DDS", "DDS", FileType::DDS, FileType::DDS, &Util::IsDdsFile,
    &Util::GetDdsFileInfo, Group::MANY_DECODED, StreamFormat::DDS, StreamFormat::RAW, PixelFormat::UNDEFINED,
    &MakeStream<DdsVideoStream>};
const FileImageFormat kPfm{"Vesk::Resource::PfmImage", "PFM", "native", FileType::PFM, FileType::PFM, &Util::IsPfmFile,
    &Util::GetPfmFileInfo, Group::DECODED_LEVEL_VIEWS, StreamFormat::RAW, StreamFormat::DEFAULT,
    PixelFormat::UNDEFINED, &MakeStream<PfmVideoStream>};
const FileImageFormat kTga{"Vesk::Resource::TgaImage", "TGA", "TGA", FileType::TGA, FileType::TGA, &Util::IsTgaFile,
    &Util::GetTgaFileInfo, Group::SINGLE_DECODED, StreamFormat::PNG, StreamFormat::PNG, PixelFormat::R8_G8_B8_A8,
    &MakeStream<TgaVideoStream>};
const FileImageFormat kWebp{"Vesk::Resource::WebpImage", "WEBP", "WEBP", FileType::WEBP, FileType::WEBP,
    &Util::IsWebpFile, &Util::GetWebpFileInfo, Group::SINGLE_DECODED, StreamFormat::WEBP, StreamFormat::WEBP,
    PixelFormat::UNDEFINED, &MakeStream<WebpVideoStream>};
// clang-format on
} // namespace

const FileImageFormat& PngImage::Format()
{
    return kPng;
}
const FileImageFormat& PvrImage::Format()
{
    return kPvr;
}
const FileImageFormat& Etc1Image::Format()
{
    return kEtc1;
}
const FileImageFormat& AstcImage::Format()
{
    return kAstc;
}
const FileImageFormat& HdrImage::Format()
{
    return kHdr;
}
const FileImageFormat& JpgImage::Format()
{
    return kJpg;
}
const FileImageFormat& KtxImage::Format()
{
    return kKtx;
}
const FileImageFormat& DdsImage::Format()
{
    return kDds;
}
const FileImageFormat& PfmImage::Format()
{
    return kPfm;
}
const FileImageFormat& TgaImage::Format()
{
    return kTga;
}
const FileImageFormat& WebpImage::Format()
{
    return kWebp;
}

IEnums::VideoStreamFormat JpgImage::GetStreamFormat(UInt32 stream) const
{
    return stream == 0 ? StreamFormat::JPG : StreamFormat::DEFAULT;
}

IEnums::PixelFormat WebpImage::GetPixelFormat(UInt32) const
{
    return mPixelFormat;
}

IEnums::PixelFormat WebpImage::GetTargetPixelFormat(UInt32) const
{
    return PixelFormat::UNDEFINED;
}

const ObjectClassInfo* const* GetFileImageClasses(UInt32& count)
{
    static const ObjectClassInfo* const kClasses[] = {
        &PngImage::GetStaticClassInfo(),  &PvrImage::GetStaticClassInfo(), &Etc1Image::GetStaticClassInfo(),
        &AstcImage::GetStaticClassInfo(), &HdrImage::GetStaticClassInfo(), &JpgImage::GetStaticClassInfo(),
        &KtxImage::GetStaticClassInfo(),  &DdsImage::GetStaticClassInfo(), &PfmImage::GetStaticClassInfo(),
        &TgaImage::GetStaticClassInfo(),  &WebpImage::GetStaticClassInfo()};
    count = sizeof(kClasses) / sizeof(kClasses[0]);
    return kClasses;
}
} // namespace Vesk::Resource
