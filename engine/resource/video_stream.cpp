#include "engine/resource/video_stream.h"

#include "engine/base/enum_sizes.h"
#include "engine/imaging/i_video_surface.h"

namespace Vesk::Resource
{
VideoStream::VideoStream(const IImage* owner, UInt32 streamIndex, const Array<ConstData>& levelData,
                         IEnums::PixelFormat pixelFormat, UInt32 sizeX, UInt32 sizeY, IEnums::MipMapGenerationMode mode)
    : mOwner(owner), mStreamIndex(streamIndex), mLevelData(levelData), mPixelFormat(pixelFormat), mSizeX(sizeX),
      mSizeY(sizeY), mMode(mode)
{
    // Not virtual here: the base's table is what every kind uses.
    VideoStream::InitMipLevels(sizeX, sizeY, mode);
}

VideoStream::VideoStream(const IImage* owner, UInt32 streamIndex, const ConstData& data,
                         IEnums::PixelFormat pixelFormat, UInt32 sizeX, UInt32 sizeY, IEnums::MipMapGenerationMode mode)
    : VideoStream(owner, streamIndex, Array<ConstData>(), pixelFormat, sizeX, sizeY, mode)
{
    mLevelData.Add(data);
}

VideoStream::~VideoStream()
{
    for (Level& level : mLevels)
    {
        delete level.surface;
    }
}

void VideoStream::InitMipLevels(UInt32 sizeX, UInt32 sizeY, IEnums::MipMapGenerationMode mode)
{
    for (Level& level : mLevels)
    {
        delete level.surface;
    }
    mLevels.Clear();
    mNumberOfPlanes = 1;
    if (sizeX == 0 || sizeY == 0)
    {
        return;
    }
    mLevels.Add(Level{nullptr, sizeX, sizeY});
    if (mode == IEnums::MipMapGenerationMode::NONE)
    {
        return;
    }
    while (sizeX > 1 || sizeY > 1)
    {
        sizeX = sizeX > 1 ? sizeX / 2 : 1;
        sizeY = sizeY > 1 ? sizeY / 2 : 1;
        mLevels.Add(Level{nullptr, sizeX, sizeY});
    }
}

UInt32 VideoStream::GetBytesPerPixel() const
{
    return IEnums::GetPixelFormatByteSize(mPixelFormat);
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
} // namespace Vesk::Resource
