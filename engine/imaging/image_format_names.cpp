#include "engine/imaging/image_format_names.h"

#include "engine/base/enum_sizes.h"
#include "engine/imaging/i_video_surface.h"
#include "engine/imaging/image_file_functions.h"
#include "engine/imaging/raw_image_file.h"

#include <iterator>

namespace Vesk::Util
{
String GetImageFormatFileExtension(IEnums::ImageFormat format)
{
    static const char* const kExtensions[] = {"png", "jpg", "webp", "dds",  "tga", "raw",
                                              "ktx", "pvr", "pkm",  "astc", "hdr", "pfm"};
    const UInt32 value = static_cast<UInt32>(format);
    if (value < 1 || value > std::size(kExtensions))
    {
        return String();
    }
    return String(kExtensions[value - 1]);
}

Bool EncodeVideoSurface(IEnums::ImageFormat format, Data& out, const IVideoSurface* surface, SInt32 compression,
                        Float quality)
{
    if (surface == nullptr)
    {
        return false;
    }
    const auto mode = static_cast<IEnums::CompressionType>(compression);
    switch (format)
    {
    case IEnums::ImageFormat::PNG:
        return EncodePngFile(out, surface, mode);
    case IEnums::ImageFormat::JPG:
        return EncodeJpgFile(out, surface, quality);
    case IEnums::ImageFormat::WEBP:
        return EncodeWebpFile(out, surface, mode, quality);
    case IEnums::ImageFormat::DDS:
        return EncodeDdsFile(out, surface);
    case IEnums::ImageFormat::RAW:
        return EncodeRawFile(out, surface);
    default:
        return false;
    }
}

Bool EncodeVideoSurface(IEnums::ImageFormat format, Data& out, const IVideoSurface* surface,
                        IEnums::PixelFormat targetFormat, const SInt32 componentMap[4], SInt32 compression,
                        Float quality)
{
    if (surface == nullptr)
    {
        return false;
    }
    Bool identity = targetFormat == surface->GetPixelFormat();
    for (UInt32 i = 0; identity && i < IEnums::GetPixelFormatComponentCount(targetFormat) && i < 4; ++i)
    {
        identity = componentMap[i] == static_cast<SInt32>(i);
    }
    if (identity)
    {
        return EncodeVideoSurface(format, out, surface, compression, quality);
    }
    const auto mode = static_cast<IEnums::CompressionType>(compression);
    switch (format)
    {
    case IEnums::ImageFormat::PNG:
        return EncodePngFile(out, surface, targetFormat, componentMap, mode);
    case IEnums::ImageFormat::JPG:
        return EncodeJpgFile(out, surface, targetFormat, componentMap, quality);
    case IEnums::ImageFormat::WEBP:
        return EncodeWebpFile(out, surface, targetFormat, componentMap, mode, quality);
    default:
        return false;
    }
}
} // namespace Vesk::Util
