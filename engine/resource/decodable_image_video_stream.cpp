#include "engine/resource/decodable_image_video_stream.h"

#include "engine/base/enum_sizes.h"
#include "engine/base/error_output.h"
#include "engine/imaging/i_video_surface.h"

#include <limits>

namespace Vesk::Resource
{
namespace
{
// L8 to RF32_GF32_BF32_AF32: the formats a decoded level can be converted into and out of.
constexpr UInt32 kFirstColorFormat = 1;
constexpr UInt32 kLastColorFormat = 33;

Bool IsUncompressedColorFormat(IEnums::PixelFormat format)
{
    const UInt32 value = static_cast<UInt32>(format);
    return value >= kFirstColorFormat && value <= kLastColorFormat;
}
} // namespace

IVideoStream* DecodableImageVideoStream::Clone(IEnums::PixelFormat pixelFormat, UInt32 sizeX, UInt32 sizeY,
                                               IEnums::MipMapGenerationMode mode) const
{
    if (!IsUncompressedColorFormat(mPixelFormat))
    {
        VESK_PRINT_ERROR("Cannot convert from pixel format %d", static_cast<SInt32>(mPixelFormat));
        return nullptr;
    }
    if (!IsUncompressedColorFormat(pixelFormat))
    {
        VESK_PRINT_ERROR("Cannot convert to pixel format %d", static_cast<SInt32>(pixelFormat));
        return nullptr;
    }
    return CreateStream(pixelFormat, sizeX, sizeY, mode);
}

IVideoStream* DecodableImageVideoStream::Clone(IEnums::PixelFormat pixelFormat, UInt32 sizeX, UInt32 sizeY) const
{
    return Clone(pixelFormat, sizeX, sizeY, mMode);
}

IVideoStream* DecodableImageVideoStream::Clone(IEnums::PixelFormat pixelFormat) const
{
    return Clone(pixelFormat, mSizeX, mSizeY);
}

IVideoStream* DecodableImageVideoStream::Clone() const
{
    return CreateStream(mPixelFormat, mSizeX, mSizeY, mMode);
}

UInt32 DecodableImageVideoStream::GetPlaneMipRowSize(UInt32 level, UInt32 plane) const
{
    return IsValidPlane(plane) ? GetMipRowSize(level) : 0;
}

UInt32 DecodableImageVideoStream::GetMipRowSize(UInt32 level) const
{
    return IEnums::IsPixelFormatCompressed(mPixelFormat) ? 0 : GetMipSizeX(level) * GetBytesPerPixel();
}

UInt32 DecodableImageVideoStream::GetPlaneMipDataSize(UInt32 level, UInt32 plane) const
{
    return IsValidPlane(plane) ? GetMipDataSize(level) : 0;
}

UInt32 DecodableImageVideoStream::GetMipDataSize(UInt32 level) const
{
    if (!IEnums::IsPixelFormatCompressed(mPixelFormat))
    {
        const UInt64 size = static_cast<UInt64>(GetMipRowSize(level)) * GetMipSizeY(level);
        return size > std::numeric_limits<UInt32>::max() ? 0 : static_cast<UInt32>(size);
    }
    const IVideoSurface* surface = LevelSurface(level, 0);
    const UInt64 size = surface != nullptr ? surface->GetPixels().GetByteSize() : 0;
    return size > std::numeric_limits<UInt32>::max() ? 0 : static_cast<UInt32>(size);
}

Bool DecodableImageVideoStream::CreateDecodedData()
{
    if (mAcquisitions++ == 0 && GetNumberOfMipLevels() > 0)
    {
        return CreateMipMaps();
    }
    return true;
}

Bool DecodableImageVideoStream::DestroyDecodedData()
{
    if (mAcquisitions == 0)
    {
        return false;
    }
    if (--mAcquisitions == 0)
    {
        DestroyMipLevelSurfaces();
    }
    return true;
}

const IVideoSurface* DecodableImageVideoStream::LevelSurface(UInt32 level, UInt32 plane) const
{
    return IsValidLevel(level) && IsValidPlane(plane) ? mLevels[static_cast<SInt32>(level)].surface : nullptr;
}

const ConstData& DecodableImageVideoStream::GetPixels(UInt32 level, UInt32 plane) const
{
    const IVideoSurface* surface = LevelSurface(level, plane);
    return surface != nullptr ? surface->GetPixels() : ConstData::GetEmpty();
}

const IVideoSurface* DecodableImageVideoStream::GetSurface(UInt32 level, UInt32 plane) const
{
    return LevelSurface(level, plane);
}

const MutableData& DecodableImageVideoStream::GetMutablePixels(UInt32 level, UInt32 plane)
{
    static const MutableData empty;
    IVideoSurface* surface = GetMutableSurface(level, plane);
    return surface != nullptr ? surface->GetMutablePixels() : empty;
}

IVideoSurface* DecodableImageVideoStream::GetMutableSurface(UInt32 level, UInt32 plane)
{
    return IsValidLevel(level) && IsValidPlane(plane) ? mLevels[static_cast<SInt32>(level)].surface : nullptr;
}

void DecodableImageVideoStream::SetMatte(const Color& color, UInt32 threshold)
{
    mMatteColor = color;
    mMatteThreshold = static_cast<Float>(threshold) / 255.0f;
}

Bool DecodableImageVideoStream::HasMatte() const
{
    return mMatteColor.ToRgbaUInt32() != 0;
}

Bool DecodableImageVideoStream::ApplyMatte(IVideoSurface* surface) const
{
    if (HasMatte() && !surface->SetTransparentColor(mMatteColor, mMatteThreshold))
    {
        VESK_PRINT_ERROR("Failed to apply matte");
        return false;
    }
    return true;
}

Bool DecodableImageVideoStream::ApplyFlip(IVideoSurface* surface) const
{
    if (mFlipX && !surface->FlipX())
    {
        VESK_PRINT_ERROR("Failed to flip in X direction");
        return false;
    }
    if (mFlipY && !surface->FlipY())
    {
        VESK_PRINT_ERROR("Failed to flip in Y direction");
        return false;
    }
    return true;
}

Bool DecodableImageVideoStream::PostProcessMipLevelSurface(IVideoSurface* surface) const
{
    const Bool matte = ApplyMatte(surface);
    const Bool flip = ApplyFlip(surface);
    return matte && flip;
}
} // namespace Vesk::Resource
