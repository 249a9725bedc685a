#include "engine/imaging/image_decoder_webp.h"

#include "engine/base/enum_sizes.h"
#include "engine/imaging/compatible_pixel_formats.h"
#include "engine/imaging/image_decoder_support.h"
#include "engine/imaging/video_surface.h"

#include <webp/decode.h>

#include <memory>
#include <vector>

namespace Vesk::Util
{
namespace
{
using PF = IEnums::PixelFormat;

size_t LibrarySize(const ConstData& data)
{
    return data.GetByteSize() <= UINT32_MAX ? static_cast<size_t>(data.GetByteSize()) : 0;
}

// Decodes into rows of R8_G8_B8 or R8_G8_B8_A8; false for any other format or a failed decode.
Bool DecodeInto(const ConstData& data, PF format, UInt8* pixels, UInt64 byteSize, UInt32 stride)
{
    if (pixels == nullptr || byteSize == 0)
    {
        return false;
    }
    if (format == PF::R8_G8_B8)
    {
        return WebPDecodeRGBInto(data.GetData(), LibrarySize(data), pixels, byteSize, static_cast<int>(stride)) ==
               pixels;
    }
    if (format == PF::R8_G8_B8_A8)
    {
        return WebPDecodeRGBAInto(data.GetData(), LibrarySize(data), pixels, byteSize, static_cast<int>(stride)) ==
               pixels;
    }
    return false;
}

Bool DecodeIntoSurface(const ConstData& data, PF format, IVideoSurface& surface)
{
    const MutableData& pixels = surface.GetMutablePixels();
    const UInt64 size = static_cast<UInt64>(surface.GetSizeY()) * surface.GetBytesPerRow();
    return surface.GetBytesPerRow() <= INT32_MAX && pixels.GetByteSize() >= size &&
           DecodeInto(data, format, pixels.GetData(), size, surface.GetBytesPerRow());
}
} // namespace

Bool ImageDecoderWebp::IsValid(const ConstData& data) const
{
    return CanReadImageInfo(*this, data);
}

Bool ImageDecoderWebp::GetImageInfo(const ConstData& data, ImageInfo& info) const
{
    info.imageFormat = IEnums::ImageFormat::UNKNOWN;
    int width = 0;
    int height = 0;
    WebPBitstreamFeatures features;
    if (data.IsEmpty() || !WebPGetInfo(data.GetData(), LibrarySize(data), &width, &height) ||
        WebPGetFeatures(data.GetData(), LibrarySize(data), &features) != VP8_STATUS_OK)
    {
        return false;
    }
    FillSingleImageInfo(info, IEnums::ImageFormat::WEBP, features.has_alpha ? PF::R8_G8_B8_A8 : PF::R8_G8_B8,
                        static_cast<UInt32>(width), static_cast<UInt32>(height), 0, IMAGE_INFO_COMPRESSED, data);
    return true;
}

IVideoSurface* ImageDecoderWebp::Decode(const ImageInfo& info, UInt32, UInt32, UInt32 flags, PF pixelFormat) const
{
    return DecodeWholeFileInfo(*this, IEnums::ImageFormat::WEBP, info, flags, pixelFormat);
}

IVideoSurface* ImageDecoderWebp::Decode(const ConstData& data, UInt32, UInt32, UInt32 flags, PF pixelFormat) const
{
    const Bool convert = (flags & DECODE_FLAG_CONVERT_PIXEL_FORMAT) != 0;
    const Bool usePixelFormat = (flags & DECODE_FLAG_USE_PIXEL_FORMAT) != 0;
    if ((convert || usePixelFormat) && pixelFormat == PF::UNDEFINED)
    {
        return nullptr;
    }
    ImageInfo info;
    if (!GetImageInfo(data, info))
    {
        return nullptr;
    }
    if (!convert)
    {
        PF format = info.pixelFormat;
        if (pixelFormat == PF::R8_G8_B8 || pixelFormat == PF::R8_G8_B8_A8)
        {
            format = usePixelFormat ? pixelFormat : format;
        }
        else if (usePixelFormat)
        {
            return nullptr;
        }
        std::unique_ptr<IVideoSurface> surface(new VideoSurface(format, info.sizeX, info.sizeY));
        return DecodeIntoSurface(data, format, *surface) ? surface.release() : nullptr;
    }
    PF fileFormat = PF::UNDEFINED;
    SInt32 inverse[4];
    Bool identity = false;
    if (!GetDecodeComponentMap(&GetWebpCompatiblePixelFormat, pixelFormat, fileFormat, inverse, identity))
    {
        return nullptr;
    }
    std::unique_ptr<IVideoSurface> surface(new VideoSurface(pixelFormat, info.sizeX, info.sizeY));
    if (identity)
    {
        return DecodeIntoSurface(data, fileFormat, *surface) ? surface.release() : nullptr;
    }
    const UInt32 fileComponents = IEnums::GetPixelFormatComponentCount(fileFormat);
    const UInt64 fileRow = static_cast<UInt64>(fileComponents) * info.sizeX;
    std::vector<UInt8> scratch(fileRow * info.sizeY);
    if (fileRow > INT32_MAX ||
        !DecodeInto(data, fileFormat, scratch.data(), scratch.size(), static_cast<UInt32>(fileRow)))
    {
        return nullptr;
    }
    const MutableData& pixels = surface->GetMutablePixels();
    const UInt32 surfaceComponents = IEnums::GetPixelFormatComponentCount(pixelFormat);
    const UInt64 pitch = surface->GetBytesPerRow();
    if (pixels.GetByteSize() < (info.sizeY - 1) * pitch + static_cast<UInt64>(surfaceComponents) * info.sizeX)
    {
        return nullptr;
    }
    for (UInt32 y = 0; y < info.sizeY; ++y)
    {
        MapFileRow<UInt8>(scratch.data() + y * fileRow, fileComponents, pixels.GetData() + y * pitch, surfaceComponents,
                          inverse, info.sizeX, 255);
    }
    return surface.release();
}
} // namespace Vesk::Util
