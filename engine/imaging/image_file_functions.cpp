#include "engine/imaging/image_file_functions.h"

#include "engine/base/image_codec_names.h"
#include "engine/base/paths.h"
#include "engine/imaging/image_codecs.h"

namespace Vesk::Util
{
namespace
{
using Format = ImageCodecNames::Format;
using PF = IEnums::PixelFormat;

// One decoder call: the codec is looked up, asked and handed back; without it the answer is the empty result.
template <typename Result, typename Call> Result AskDecoder(Format format, Result none, Call&& call)
{
    const IImageDecoder* decoder = GetImageDecoder(ImageCodecNames::GetDecoderClassName(format));
    if (decoder == nullptr)
    {
        return none;
    }
    Result result = call(*decoder);
    ReleaseImageDecoder(decoder);
    return result;
}

template <typename Call> Bool AskEncoder(Format format, Call&& call)
{
    const IImageEncoder* encoder = GetImageEncoder(ImageCodecNames::GetEncoderClassName(format));
    if (encoder == nullptr)
    {
        return false;
    }
    const Bool result = call(*encoder);
    ReleaseImageEncoder(encoder);
    return result;
}

Bool IsFile(Format format, const ConstData& data)
{
    return AskDecoder(format, false, [&](const IImageDecoder& d) { return d.IsValid(data); });
}

Bool GetFileInfo(Format format, const ConstData& data, ImageInfo& info)
{
    return AskDecoder(format, false, [&](const IImageDecoder& d) { return d.GetImageInfo(data, info); });
}

template <typename Source>
IVideoSurface* DecodeFile(Format format, const Source& source, UInt32 surface, UInt32 mipLevel, UInt32 flags,
                          PF pixelFormat)
{
    return AskDecoder<IVideoSurface*>(format, nullptr,
                                      [&](const IImageDecoder& d)
                                      { return d.Decode(source, surface, mipLevel, flags, pixelFormat); });
}

Bool WriteEncoded(const String& fileName, Bool encoded, const Data& data)
{
    return encoded && WriteDataToFile(fileName, data);
}
} // namespace

// clang-format off
#define VESK_SINGLE_IMAGE_FILE_FUNCTIONS(Name, FormatValue)                                                         \
    Bool Is##Name##File(const ConstData& data) { return IsFile(Format::FormatValue, data); }                        \
    Bool Get##Name##FileInfo(const ConstData& data, ImageInfo& info)                                                \
    {                                                                                                               \
        return GetFileInfo(Format::FormatValue, data, info);                                                        \
    }                                                                                                               \
    IVideoSurface* Decode##Name##File(const ConstData& data, UInt32 flags, PF format)                               \
    {                                                                                                               \
        return DecodeFile(Format::FormatValue, data, 0, 0, flags, format);                                          \
    }                                                                                                               \
    IVideoSurface* Decode##Name##File(const ImageInfo& info, UInt32 flags, PF format)                               \
    {                                                                                                               \
        return DecodeFile(Format::FormatValue, info, 0, 0, flags, format);                                          \
    }

#define VESK_LAYERED_IMAGE_FILE_FUNCTIONS(Name, FormatValue)                                                        \
    Bool Is##Name##File(const ConstData& data) { return IsFile(Format::FormatValue, data); }                        \
    Bool Get##Name##FileInfo(const ConstData& data, ImageInfo& info)                                                \
    {                                                                                                               \
        return GetFileInfo(Format::FormatValue, data, info);                                                        \
    }                                                                                                               \
    IVideoSurface* Decode##Name##File(const ConstData& data, UInt32 surface, UInt32 mipLevel, UInt32 flags,         \
                                      PF format)                                                                    \
    {                                                                                                               \
        return DecodeFile(Format::FormatValue, data, surface, mipLevel, flags, format);                             \
    }                                                                                                               \
    IVideoSurface* Decode##Name##File(const ImageInfo& info, UInt32 surface, UInt32 mipLevel, UInt32 flags,         \
                                      PF format)                                                                    \
    {                                                                                                               \
        return DecodeFile(Format::FormatValue, info, surface, mipLevel, flags, format);                             \
    }

VESK_SINGLE_IMAGE_FILE_FUNCTIONS(Png, PNG)
VESK_SINGLE_IMAGE_FILE_FUNCTIONS(Jpg, JPG)
VESK_SINGLE_IMAGE_FILE_FUNCTIONS(Webp, WEBP)
VESK_LAYERED_IMAGE_FILE_FUNCTIONS(Dds, DDS)
VESK_LAYERED_IMAGE_FILE_FUNCTIONS(Ktx, KTX)
VESK_LAYERED_IMAGE_FILE_FUNCTIONS(Pvr, PVR)
VESK_SINGLE_IMAGE_FILE_FUNCTIONS(Pkm, PKM)
VESK_SINGLE_IMAGE_FILE_FUNCTIONS(Astc, ASTC)
VESK_SINGLE_IMAGE_FILE_FUNCTIONS(Tga, TGA)
VESK_SINGLE_IMAGE_FILE_FUNCTIONS(Hdr, HDR)
VESK_SINGLE_IMAGE_FILE_FUNCTIONS(Pfm, PFM)

#undef VESK_SINGLE_IMAGE_FILE_FUNCTIONS
#undef VESK_LAYERED_IMAGE_FILE_FUNCTIONS
// clang-format on

Bool EncodePngFile(Data& out, const IVideoSurface* surface, IEnums::CompressionType mode)
{
    return AskEncoder(Format::PNG, [&](const IImageEncoder& e) { return e.Encode(out, surface, mode, 100.0f); });
}

Bool EncodePngFile(Data& out, const IVideoSurface* surface, PF fileFormat, const SInt32 componentMap[4],
                   IEnums::CompressionType mode)
{
    return AskEncoder(Format::PNG, [&](const IImageEncoder& e)
                      { return e.Encode(out, surface, mode, 100.0f, fileFormat, componentMap); });
}

Bool EncodeJpgFile(Data& out, const IVideoSurface* surface, Float quality)
{
    return AskEncoder(Format::JPG, [&](const IImageEncoder& e)
                      { return e.Encode(out, surface, IEnums::CompressionType::LOSSY, quality); });
}

Bool EncodeJpgFile(Data& out, const IVideoSurface* surface, PF fileFormat, const SInt32 componentMap[4], Float quality)
{
    return AskEncoder(
        Format::JPG, [&](const IImageEncoder& e)
        { return e.Encode(out, surface, IEnums::CompressionType::LOSSY, quality, fileFormat, componentMap); });
}

Bool EncodeWebpFile(Data& out, const IVideoSurface* surface, IEnums::CompressionType mode, Float quality)
{
    return AskEncoder(Format::WEBP, [&](const IImageEncoder& e) { return e.Encode(out, surface, mode, quality); });
}

Bool EncodeWebpFile(Data& out, const IVideoSurface* surface, PF fileFormat, const SInt32 componentMap[4],
                    IEnums::CompressionType mode, Float quality)
{
    return AskEncoder(Format::WEBP, [&](const IImageEncoder& e)
                      { return e.Encode(out, surface, mode, quality, fileFormat, componentMap); });
}

Bool EncodeDdsFile(Data& out, const IVideoSurface* surface)
{
    return AskEncoder(Format::DDS, [&](const IImageEncoder& e)
                      { return e.Encode(out, surface, IEnums::CompressionType::DEFAULT, 100.0f); });
}

Bool WritePngImageToFile(const String& fileName, const IVideoSurface* surface, IEnums::CompressionType mode)
{
    Data encoded;
    return WriteEncoded(fileName, EncodePngFile(encoded, surface, mode), encoded);
}

Bool WriteWebpImageToFile(const String& fileName, const IVideoSurface* surface, IEnums::CompressionType mode,
                          Float quality)
{
    Data encoded;
    return WriteEncoded(fileName, EncodeWebpFile(encoded, surface, mode, quality), encoded);
}

Bool WriteDdsImageToFile(const String& fileName, const IVideoSurface* surface)
{
    Data encoded;
    return WriteEncoded(fileName, EncodeDdsFile(encoded, surface), encoded);
}

IVideoSurface* ReadPngOrJpgFile(const String& fileName, IEnums::PixelFormat format)
{
    Data bytes;
    if (!ReadFileToData(fileName, bytes, 0))
    {
        return nullptr;
    }
    const ConstData view(bytes.GetData(), bytes.GetByteSize());
    if (IsPngFile(view))
    {
        return DecodePngFile(view, 0, format);
    }
    if (IsJpgFile(view))
    {
        return DecodeJpgFile(view, 0, format);
    }
    return nullptr;
}
} // namespace Vesk::Util
