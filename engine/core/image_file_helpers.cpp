#include "engine/core/image_file_helpers.h"

#include "engine/base/paths.h"
#include "engine/core/util_factory.h"
#include "engine/imaging/i_image_encoder.h"

#include <atomic>

namespace Vesk::Util
{
namespace
{
constexpr UInt64 kFormatProbeSize = 1024;

struct DecoderEntry
{
    IEnums::ImageFormat format;
    const char* className;
};

// The one order in which formats are tried everywhere.
constexpr DecoderEntry kDecoderOrder[] = {
    {IEnums::ImageFormat::PNG, "ImageDecoderPng"},   {IEnums::ImageFormat::JPG, "ImageDecoderJpg"},
    {IEnums::ImageFormat::WEBP, "ImageDecoderWebp"}, {IEnums::ImageFormat::DDS, "ImageDecoderDds"},
    {IEnums::ImageFormat::KTX, "ImageDecoderKtx"},   {IEnums::ImageFormat::PVR, "ImageDecoderPvr"},
    {IEnums::ImageFormat::TGA, "ImageDecoderTga"},   {IEnums::ImageFormat::PKM, "ImageDecoderPkm"},
    {IEnums::ImageFormat::ASTC, "ImageDecoderAstc"}, {IEnums::ImageFormat::HDR, "ImageDecoderHdr"},
    {IEnums::ImageFormat::PFM, "ImageDecoderPfm"}};
constexpr UInt32 kNumberOfDecoders = sizeof(kDecoderOrder) / sizeof(kDecoderOrder[0]);

// The class names as strings, built once.
const String& GetDecoderName(UInt32 index)
{
    static const struct Names
    {
        String names[kNumberOfDecoders];
        Names()
        {
            for (UInt32 i = 0; i < kNumberOfDecoders; ++i)
            {
                names[i] = kDecoderOrder[i].className;
            }
        }
    } names;
    return names.names[index];
}

const IImageDecoder* GetDecoder(UInt32 index)
{
    return GetUtilFactory()->GetImageDecoder(GetDecoderName(index));
}

std::atomic<CompatiblePixelFormatFunction>& GetCompatibleSlot(IEnums::ImageFormat imageFormat)
{
    static std::atomic<CompatiblePixelFormatFunction> slots[3] = {};
    switch (imageFormat)
    {
    case IEnums::ImageFormat::JPG:
        return slots[1];
    case IEnums::ImageFormat::WEBP:
        return slots[2];
    default:
        return slots[0];
    }
}

Bool HasCodecMapping(IEnums::ImageFormat imageFormat)
{
    return imageFormat == IEnums::ImageFormat::PNG || imageFormat == IEnums::ImageFormat::JPG ||
           imageFormat == IEnums::ImageFormat::WEBP;
}
} // namespace

IEnums::ImageFormat GetImageFileFormat(const String& path)
{
    Data data;
    if (!ReadFileToData(path, data, kFormatProbeSize))
    {
        return IEnums::ImageFormat::UNKNOWN;
    }
    for (UInt32 i = 0; i < kNumberOfDecoders; ++i)
    {
        const IImageDecoder* decoder = GetDecoder(i);
        if (decoder != nullptr && decoder->IsValid(data))
        {
            return kDecoderOrder[i].format;
        }
    }
    return IEnums::ImageFormat::UNKNOWN;
}

Bool IsImageFile(const String& path)
{
    return GetImageFileFormat(path) != IEnums::ImageFormat::UNKNOWN;
}

Bool GetImageInfo(const ConstData& data, IImageDecoder::ImageInfo& info)
{
    for (UInt32 i = 0; i < kNumberOfDecoders; ++i)
    {
        const IImageDecoder* decoder = GetDecoder(i);
        if (decoder == nullptr)
        {
            continue;
        }
        // A reader that fails may have written fields; the next one starts from a zeroed record as decoders expect.
        info = IImageDecoder::ImageInfo();
        if (decoder->GetImageInfo(data, info))
        {
            return true;
        }
    }
    info = IImageDecoder::ImageInfo();
    return false;
}

IVideoSurface* DecodeVideoSurface(const ConstData& data, SInt32 flags)
{
    for (UInt32 i = 0; i < kNumberOfDecoders; ++i)
    {
        const IImageDecoder* decoder = GetDecoder(i);
        if (decoder == nullptr)
        {
            continue;
        }
        const UInt32 decoderFlags =
            kDecoderOrder[i].format == IEnums::ImageFormat::PNG ? static_cast<UInt32>(flags) : 0;
        if (IVideoSurface* surface = decoder->Decode(data, 0, 0, decoderFlags, IEnums::PixelFormat::UNDEFINED))
        {
            return surface;
        }
    }
    return nullptr;
}

IVideoSurface* DecodeVideoSurface(const ConstData& data, IImageDecoder::ImageInfo& info, SInt32 flags)
{
    if (!GetImageInfo(data, info))
    {
        return nullptr;
    }
    return DecodeVideoSurface(data, flags);
}

IVideoSurface* ReadVideoSurfaceFromFile(const String& path, SInt32 flags)
{
    Data data;
    if (!ReadFileToData(path, data, 0))
    {
        return nullptr;
    }
    return DecodeVideoSurface(data, flags);
}

IVideoSurface* ReadVideoSurfaceFromFile(const String& path, IImageDecoder::ImageInfo& info, SInt32 flags)
{
    Data data;
    if (!ReadFileToData(path, data, 0))
    {
        info.imageFormat = IEnums::ImageFormat::UNKNOWN;
        return nullptr;
    }
    IVideoSurface* surface = DecodeVideoSurface(data, info, flags);
    // The views would outlive the bytes they point into.
    info.data.Clear();
    return surface;
}

Bool GetCompatiblePixelFormat(IEnums::ImageFormat imageFormat, IEnums::PixelFormat wanted,
                              IEnums::PixelFormat& surfaceFormat, IEnums::PixelFormat& fileFormat,
                              SInt32 componentMap[4])
{
    if (HasCodecMapping(imageFormat))
    {
        const CompatiblePixelFormatFunction function = GetCompatibleSlot(imageFormat).load(std::memory_order_acquire);
        return function != nullptr && function(wanted, surfaceFormat, fileFormat, componentMap);
    }
    if (imageFormat == IEnums::ImageFormat::TGA)
    {
        return false;
    }
    surfaceFormat = wanted;
    fileFormat = wanted;
    for (SInt32 i = 0; i < 4; ++i)
    {
        componentMap[i] = i;
    }
    return true;
}

Bool BindCompatiblePixelFormatFunction(IEnums::ImageFormat imageFormat, CompatiblePixelFormatFunction function)
{
    if (!HasCodecMapping(imageFormat) || function == nullptr)
    {
        return false;
    }
    CompatiblePixelFormatFunction expected = nullptr;
    std::atomic<CompatiblePixelFormatFunction>& slot = GetCompatibleSlot(imageFormat);
    return slot.compare_exchange_strong(expected, function, std::memory_order_acq_rel) || expected == function;
}

Bool WriteJpgImageToFile(const String& path, const IVideoSurface* surface, Float quality)
{
    static const String encoderName("ImageEncoderJpg");
    const IImageEncoder* encoder = GetUtilFactory()->GetImageEncoder(encoderName);
    if (encoder == nullptr)
    {
        return false;
    }
    Data encoded;
    if (!encoder->Encode(encoded, surface, IEnums::CompressionType::LOSSY, quality))
    {
        return false;
    }
    return WriteDataToFile(path, encoded);
}
} // namespace Vesk::Util
