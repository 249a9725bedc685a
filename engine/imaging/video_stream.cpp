#include "engine/imaging/video_stream.h"

#include "engine/base/enum_sizes.h"
#include "engine/imaging/video_surface.h"

#include <algorithm>
#include <memory>

namespace Vesk::Util
{
namespace
{
using Mode = IEnums::MipMapGenerationMode;
}

VideoStream::VideoStream(IEnums::PixelFormat format, UInt32 sizeX, UInt32 sizeY, Mode mode)
    : mPixelFormat(format), mSizeX(sizeX), mSizeY(sizeY), mMode(mode)
{
    if (sizeX == 0 || sizeY == 0)
    {
        return;
    }
    UInt32 x = sizeX;
    UInt32 y = sizeY;
    mLevels.push_back({x, y, nullptr, false});
    if (mode == Mode::NONE)
    {
        return;
    }
    while (x > 1 || y > 1)
    {
        x = std::max(1u, x / 2);
        y = std::max(1u, y / 2);
        mLevels.push_back({x, y, nullptr, false});
    }
}

VideoStream::~VideoStream()
{
    for (Level& level : mLevels)
    {
        if (level.owned)
        {
            delete level.surface;
        }
    }
}

IVideoStream* VideoStream::Clone(IEnums::PixelFormat format, UInt32 sizeX, UInt32 sizeY, Mode mode) const
{
    const Bool singleLevel = mLevels.size() == 1;
    if (format == mPixelFormat && sizeX == mSizeX && sizeY == mSizeY && singleLevel == (mode == Mode::NONE))
    {
        return Clone();
    }
    return CreateClone(format, sizeX, sizeY, mode);
}

IVideoStream* VideoStream::Clone(IEnums::PixelFormat format, UInt32 sizeX, UInt32 sizeY) const
{
    if (format == mPixelFormat && sizeX == mSizeX && sizeY == mSizeY)
    {
        return Clone();
    }
    return CreateClone(format, sizeX, sizeY, mMode);
}

IVideoStream* VideoStream::Clone(IEnums::PixelFormat format) const
{
    if (format == mPixelFormat)
    {
        return Clone();
    }
    return CreateClone(format, mSizeX, mSizeY, mMode);
}

IVideoStream* VideoStream::Clone() const
{
    VideoStream* result = new VideoStream(mPixelFormat, mSizeX, mSizeY, mMode);
    for (UInt32 i = 0; i < mLevels.size(); ++i)
    {
        if (const IVideoSurface* surface = ExistingSurface(i))
        {
            result->SetMipLevelSurface(i, 0, surface->Clone(mPixelFormat), true);
        }
    }
    return result;
}

IVideoStream* VideoStream::CreateClone(IEnums::PixelFormat format, UInt32 sizeX, UInt32 sizeY, Mode mode) const
{
    std::unique_ptr<VideoStream> result(new VideoStream(format, sizeX, sizeY, mode));
    const std::size_t carried = std::min(mode == Mode::NONE ? std::min<std::size_t>(1, mLevels.size()) : mLevels.size(),
                                         result->mLevels.size());
    for (std::size_t i = 0; i < carried; ++i)
    {
        const IVideoSurface* from = ExistingSurface(static_cast<UInt32>(i));
        if (from == nullptr)
        {
            continue;
        }
        const Level& target = result->mLevels[i];
        std::unique_ptr<VideoSurface> surface(new VideoSurface(format, target.sizeX, target.sizeY));
        if (from->GetSizeX() == target.sizeX && from->GetSizeY() == target.sizeY)
        {
            surface->Copy(from, 0, 0);
        }
        else if (from->GetPixelFormat() == format)
        {
            surface->ScaleFrom(from, nullptr, 1.0f);
        }
        else
        {
            std::unique_ptr<IVideoSurface> converted(from->Clone(format));
            if (converted)
            {
                surface->ScaleFrom(converted.get(), nullptr, 1.0f);
            }
        }
        result->SetMipLevelSurface(static_cast<UInt32>(i), 0, surface.release(), true);
    }
    return result.release();
}

IEnums::PixelFormat VideoStream::GetPlanePixelFormat(UInt32 plane) const
{
    if (plane >= 1 || mLevels.empty() || mLevels[0].surface == nullptr)
    {
        return IEnums::PixelFormat::UNDEFINED;
    }
    return mLevels[0].surface->GetPixelFormat();
}

UInt32 VideoStream::GetPlaneBytesPerPixel(UInt32 plane) const
{
    if (plane >= 1 || mLevels.empty() || mLevels[0].surface == nullptr)
    {
        return 0;
    }
    return mLevels[0].surface->GetBytesPerPixel();
}

UInt32 VideoStream::GetBytesPerPixel() const
{
    return IEnums::GetPixelFormatByteSize(mPixelFormat);
}

UInt32 VideoStream::GetPlaneMipSizeX(UInt32 level, UInt32 plane) const
{
    return plane >= 1 ? 0 : GetMipSizeX(level);
}

UInt32 VideoStream::GetMipSizeX(UInt32 level) const
{
    return level < mLevels.size() ? mLevels[level].sizeX : 0;
}

UInt32 VideoStream::GetPlaneMipSizeY(UInt32 level, UInt32 plane) const
{
    return plane >= 1 ? 0 : GetMipSizeY(level);
}

UInt32 VideoStream::GetMipSizeY(UInt32 level) const
{
    return level < mLevels.size() ? mLevels[level].sizeY : 0;
}

UInt32 VideoStream::GetPlaneMipRowSize(UInt32 level, UInt32 plane) const
{
    return GetPlaneMipSizeX(level, plane) * GetPlaneBytesPerPixel(plane);
}

UInt32 VideoStream::GetMipRowSize(UInt32 level) const
{
    return GetMipSizeX(level) * GetBytesPerPixel();
}

UInt32 VideoStream::GetPlaneMipDataSize(UInt32 level, UInt32 plane) const
{
    return plane >= 1 ? 0 : GetMipDataSize(level);
}

UInt32 VideoStream::GetMipDataSize(UInt32 level) const
{
    if (level >= mLevels.size() || mLevels[level].surface == nullptr)
    {
        return 0;
    }
    const IVideoSurface* surface = mLevels[level].surface;
    return surface->GetBytesPerRow() * surface->GetSizeY();
}

Bool VideoStream::SetAuxCount(UInt32 count)
{
    mAuxCount = count;
    return true;
}

Bool VideoStream::SetAuxValue(Double value)
{
    mAuxValue = value;
    return true;
}

IVideoSurface* VideoStream::ProvideSurface(UInt32 level, UInt32 plane) const
{
    if (!IsValidPair(level, plane))
    {
        return nullptr;
    }
    // Level surfaces are made on first access even through the const readers; the table itself is fixed.
    if (!const_cast<VideoStream*>(this)->CreateMipLevelSurface(level))
    {
        return nullptr;
    }
    return mLevels[level].surface;
}

const IVideoSurface* VideoStream::ExistingSurface(UInt32 level) const
{
    if (level >= mLevels.size() || mLevels[level].surface == nullptr)
    {
        return nullptr;
    }
    return const_cast<VideoStream*>(this)->CreateMipLevelSurface(level) ? mLevels[level].surface : nullptr;
}

const ConstData& VideoStream::GetPixels(UInt32 level, UInt32 plane) const
{
    const IVideoSurface* surface = ProvideSurface(level, plane);
    return surface != nullptr ? surface->GetPixels() : ConstData::GetEmpty();
}

const IVideoSurface* VideoStream::GetSurface(UInt32 level, UInt32 plane) const
{
    return ProvideSurface(level, plane);
}

const MutableData& VideoStream::GetMutablePixels(UInt32 level, UInt32 plane)
{
    static const MutableData empty;
    IVideoSurface* surface = ProvideSurface(level, plane);
    return surface != nullptr ? surface->GetMutablePixels() : empty;
}

IVideoSurface* VideoStream::GetMutableSurface(UInt32 level, UInt32 plane)
{
    return ProvideSurface(level, plane);
}

Bool VideoStream::IsValidMipLevel(UInt32 level, UInt32 plane) const
{
    return IsValidPair(level, plane);
}

Bool VideoStream::IsValidMipLevelData(UInt32 level, UInt32 plane) const
{
    return IsValidPair(level, plane);
}

Bool VideoStream::SetMipLevelSurface(UInt32 level, UInt32 plane, IVideoSurface* surface, Bool takeOwnership)
{
    if (!IsValidPair(level, plane) || surface == nullptr || surface->GetPixelFormat() != mPixelFormat ||
        surface->GetSizeX() != mLevels[level].sizeX || surface->GetSizeY() != mLevels[level].sizeY)
    {
        return false;
    }
    Level& entry = mLevels[level];
    if (entry.owned && entry.surface != surface)
    {
        delete entry.surface;
    }
    entry.surface = surface;
    entry.owned = takeOwnership;
    return true;
}

Bool VideoStream::CreateMipLevelSurfaces()
{
    for (UInt32 i = 0; i < mLevels.size(); ++i)
    {
        if (!CreateMipLevelSurface(i))
        {
            return false;
        }
    }
    return true;
}

Bool VideoStream::CreateMipLevelSurface(UInt32 level)
{
    if (level >= mLevels.size())
    {
        return false;
    }
    Level& entry = mLevels[level];
    if (entry.surface != nullptr)
    {
        return true;
    }
    entry.surface = new VideoSurface(mPixelFormat, entry.sizeX, entry.sizeY);
    entry.owned = true;
    return true;
}
} // namespace Vesk::Util
