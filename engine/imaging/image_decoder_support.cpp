#include "engine/imaging/image_decoder_support.h"

#include "engine/base/error_output.h"
#include "engine/imaging/compatible_pixel_formats.h"
#include "engine/imaging/image_sizes.h"
#include "engine/imaging/video_surface.h"

#include <cstring>
#include <limits>
#include <memory>

namespace Vesk::Util
{
Bool CanReadImageInfo(const IImageDecoder& decoder, const ConstData& data)
{
    ImageInfo scratch;
    return decoder.GetImageInfo(data, scratch);
}

const Char* FindZeroSize(UInt32 sizeX, UInt32 sizeY)
{
    return sizeX == 0 ? "Width is zero" : sizeY == 0 ? "Height is zero" : nullptr;
}

UInt32 GetLevelSize(UInt32 size, UInt32 mipLevel)
{
    const UInt32 level = mipLevel < 32 ? size >> mipLevel : 0;
    return level > 0 ? level : 1;
}

void FillSingleImageInfo(ImageInfo& info, IEnums::ImageFormat imageFormat, IEnums::PixelFormat pixelFormat,
                         UInt32 sizeX, UInt32 sizeY, UInt32 bitsPerPixel, UInt32 flags, const ConstData& view)
{
    info.imageFormat = imageFormat;
    info.pixelFormat = pixelFormat;
    info.textureType = IEnums::TextureType::FLAT;
    info.sizeX = sizeX;
    info.sizeY = sizeY;
    info.bitsPerPixel = bitsPerPixel;
    info.redShift = info.greenShift = info.blueShift = info.alphaShift = 0;
    info.numberOfLayers = info.numberOfFaces = info.numberOfSurfaces = info.numberOfMipLevels = 1;
    info.flags = flags;
    info.data.SetCount(1);
    info.data[0] = ConstData(view.GetData(), view.GetByteSize());
}

Bool GetDecodeComponentMap(CompatiblePixelFormatFunction compatible, IEnums::PixelFormat pixelFormat,
                           IEnums::PixelFormat& fileFormat, SInt32 inverse[4], Bool& identity)
{
    IEnums::PixelFormat surfaceFormat = IEnums::PixelFormat::UNDEFINED;
    SInt32 componentMap[4];
    if (!compatible(pixelFormat, surfaceFormat, fileFormat, componentMap) || surfaceFormat != pixelFormat)
    {
        return false;
    }
    InvertComponentMap(componentMap, inverse);
    identity = IsComponentMapIdentity(fileFormat, pixelFormat, inverse);
    return true;
}

Bool IsPlausibleDecodeSize(UInt64 pixelBytes, UInt64 fileBytes)
{
    constexpr UInt64 maximumExpansion = UInt64(1) << 16;
    constexpr UInt64 allowance = UInt64(1) << 20;
    return fileBytes <= (UInt64(1) << 40) && pixelBytes <= fileBytes * maximumExpansion + allowance;
}

Bool ResizeLevelViews(ImageInfo& info)
{
    const UInt64 count = static_cast<UInt64>(info.numberOfSurfaces) * info.numberOfMipLevels;
    // Every view costs memory of its own; counts from a header are bounded before anything is allocated. Each
    // factor is bounded too: callers walk the mip chain once per file, and a header with no surfaces must not
    // let an absurd level count through.
    constexpr UInt64 maximumViews = 65536;
    if (count > maximumViews || info.numberOfMipLevels > maximumViews)
    {
        return false;
    }
    info.data.Clear();
    return info.data.SetCount(static_cast<SInt32>(count));
}

IVideoSurface* MakeLevelSurface(const ImageInfo& info, UInt32 index, UInt32 mipLevel, UInt32 flags, Bool exactSize)
{
    if (index >= static_cast<UInt32>(info.data.GetCount()))
    {
        return nullptr;
    }
    const ConstData& view = info.data[static_cast<SInt32>(index)];
    const UInt32 sizeX = GetLevelSize(info.sizeX, mipLevel);
    const UInt32 sizeY = GetLevelSize(info.sizeY, mipLevel);
    if ((flags & IImageDecoder::DECODE_FLAG_SHARE_DATA) != 0)
    {
        return new VideoSurface(info.pixelFormat, sizeX, sizeY, 0, view);
    }
    std::unique_ptr<VideoSurface> surface(new VideoSurface(info.pixelFormat, sizeX, sizeY));
    const MutableData& pixels = surface->GetMutablePixels();
    if (exactSize && pixels.GetByteSize() != view.GetByteSize())
    {
        VESK_PRINT_ERROR("Destination surface has wrong size");
        return nullptr;
    }
    if (pixels.GetByteSize() == 0 || view.GetByteSize() < pixels.GetByteSize())
    {
        return nullptr;
    }
    std::memcpy(pixels.GetData(), view.GetData(), pixels.GetByteSize());
    return surface.release();
}

IVideoSurface* DecodeThroughInfo(const IImageDecoder& decoder, const ConstData& data, UInt32 surface, UInt32 mipLevel,
                                 UInt32 flags, IEnums::PixelFormat pixelFormat)
{
    ImageInfo info;
    if (!decoder.GetImageInfo(data, info))
    {
        return nullptr;
    }
    return decoder.Decode(info, surface, mipLevel, flags, pixelFormat);
}

IVideoSurface* DecodeWholeFileInfo(const IImageDecoder& decoder, IEnums::ImageFormat ownFormat, const ImageInfo& info,
                                   UInt32 flags, IEnums::PixelFormat pixelFormat)
{
    if (info.imageFormat != ownFormat || info.data.GetCount() == 0)
    {
        return nullptr;
    }
    return decoder.Decode(info.data[0], 0, 0, flags, pixelFormat);
}
} // namespace Vesk::Util
