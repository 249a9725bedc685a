#include "engine/resource/raw_video_stream.h"

#include <limits>

namespace Vesk::Resource
{
RawVideoStream::RawVideoStream(const IImage* owner, UInt32 streamIndex, IEnums::PixelFormat pixelFormat, UInt32 sizeX,
                               UInt32 sizeY, IEnums::MipMapGenerationMode mode)
    : VideoStream(owner, streamIndex, Array<ConstData>(), pixelFormat, sizeX, sizeY, mode)
{
    for (UInt32 level = 0; level < GetNumberOfMipLevels(); ++level)
    {
        mViews.Add(LevelView());
    }
}

IVideoStream* RawVideoStream::Clone(IEnums::PixelFormat pixelFormat, UInt32 sizeX, UInt32 sizeY,
                                    IEnums::MipMapGenerationMode mode) const
{
    const Bool singleLevel = GetNumberOfMipLevels() == 1;
    const Bool modeAgrees = (mode == IEnums::MipMapGenerationMode::NONE) == singleLevel;
    return pixelFormat == mPixelFormat && sizeX == mSizeX && sizeY == mSizeY && modeAgrees ? Clone() : nullptr;
}

IVideoStream* RawVideoStream::Clone(IEnums::PixelFormat pixelFormat, UInt32 sizeX, UInt32 sizeY) const
{
    return pixelFormat == mPixelFormat && sizeX == mSizeX && sizeY == mSizeY ? Clone() : nullptr;
}

IVideoStream* RawVideoStream::Clone(IEnums::PixelFormat pixelFormat) const
{
    return pixelFormat == mPixelFormat ? Clone() : nullptr;
}

IVideoStream* RawVideoStream::Clone() const
{
    const IEnums::MipMapGenerationMode mode =
        GetNumberOfMipLevels() == 1 ? IEnums::MipMapGenerationMode::NONE : IEnums::MipMapGenerationMode::DEFAULT;
    return new RawVideoStream(mOwner, mStreamIndex, mPixelFormat, mSizeX, mSizeY, mode);
}

IEnums::PixelFormat RawVideoStream::GetPlanePixelFormat(UInt32 plane) const
{
    return IsValidPlane(plane) && GetNumberOfMipLevels() > 0 ? mPixelFormat : IEnums::PixelFormat::UNDEFINED;
}

UInt32 RawVideoStream::GetPlaneBytesPerPixel(UInt32 plane) const
{
    return IsValidPlane(plane) && GetNumberOfMipLevels() > 0 ? GetBytesPerPixel() : 0;
}

UInt32 RawVideoStream::GetPlaneMipRowSize(UInt32 level, UInt32 plane) const
{
    return GetPlaneMipSizeX(level, plane) * GetPlaneBytesPerPixel(plane);
}

UInt32 RawVideoStream::GetMipRowSize(UInt32 level) const
{
    return GetMipSizeX(level) * GetBytesPerPixel();
}

UInt32 RawVideoStream::GetPlaneMipDataSize(UInt32 level, UInt32 plane) const
{
    return IsValidPlane(plane) ? GetMipDataSize(level) : 0;
}

UInt32 RawVideoStream::GetMipDataSize(UInt32 level) const
{
    if (!IsValidLevel(level))
    {
        return 0;
    }
    const UInt64 size = mViews[static_cast<SInt32>(level)].view.GetByteSize();
    return size > std::numeric_limits<UInt32>::max() ? 0 : static_cast<UInt32>(size);
}

const ConstData& RawVideoStream::GetPixels(UInt32 level, UInt32 plane) const
{
    return IsValidPair(level, plane) ? mViews[static_cast<SInt32>(level)].view : ConstData::GetEmpty();
}

const MutableData& RawVideoStream::GetMutablePixels(UInt32 level, UInt32 plane)
{
    static const MutableData empty;
    return IsValidMipLevel(level, plane) ? mViews[static_cast<SInt32>(level)].view : empty;
}

Bool RawVideoStream::IsValidMipLevel(UInt32 level, UInt32 plane) const
{
    return IsValidPair(level, plane) && mViews[static_cast<SInt32>(level)].writable;
}

Bool RawVideoStream::SetMipLevelData(UInt32 level, Data& data)
{
    if (!IsValidLevel(level))
    {
        return false;
    }
    LevelView& entry = mViews[static_cast<SInt32>(level)];
    entry.view = MutableData(data.GetData(), data.GetByteSize());
    entry.writable = true;
    return true;
}
} // namespace Vesk::Resource
