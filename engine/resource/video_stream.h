// Vesk::Resource::VideoStream: the base of the video streams that image resources create. It keeps the owner image
// and stream index, borrowed views of the stored level bytes, the stream's pixel format, base size and mip-map
// mode, and the level table; it answers the interface's aux operations with the fixed values of the resource
// streams. The owner and the level bytes are borrowed and must outlive the stream; the level surfaces are owned.
#pragma once

#include "engine/base/array.h"
#include "engine/base/data.h"
#include "engine/imaging/i_video_stream.h"

namespace Vesk::Resource
{
class IImage;

class VideoStream : public IVideoStream
{
public:
    VideoStream(const IImage* owner, UInt32 streamIndex, const Array<ConstData>& levelData,
                IEnums::PixelFormat pixelFormat, UInt32 sizeX, UInt32 sizeY, IEnums::MipMapGenerationMode mode);
    // With one view that holds a whole file.
    VideoStream(const IImage* owner, UInt32 streamIndex, const ConstData& data, IEnums::PixelFormat pixelFormat,
                UInt32 sizeX, UInt32 sizeY, IEnums::MipMapGenerationMode mode);
    VideoStream(const VideoStream&) = delete;
    VideoStream& operator=(const VideoStream&) = delete;
    ~VideoStream() override;

    UInt32 GetAuxNumber() const override { return 1; }
    UInt64 GetAuxOffset() const override { return 0; }
    Double GetAuxX() const override { return 0.0; }
    Double GetAuxY() const override { return 0.0; }
    Double GetAuxZ() const override { return 0.0; }
    Double GetAuxW() const override { return 0.0; }

    UInt32 GetNumberOfMipLevels() const override { return static_cast<UInt32>(mLevels.GetCount()); }
    UInt32 GetNumberOfPlanes() const override { return mNumberOfPlanes; }
    IEnums::PixelFormat GetPixelFormat() const override { return mPixelFormat; }
    UInt32 GetBytesPerPixel() const override;

    Bool IsAuxEnabled() const override { return true; }
    Bool SetAuxCount(UInt32 count) override;
    UInt32 GetAuxCount() const override { return mAuxCount; }
    Bool SetAuxValue(Double value) override;
    Double GetAuxValue() const override { return mAuxValue; }
    Double GetAuxT() const override { return 0.0; }
    void* GetAuxHandle() const override { return nullptr; }

    const IImage* GetOwner() const { return mOwner; }
    UInt32 GetStreamIndex() const { return mStreamIndex; }
    IEnums::MipMapGenerationMode GetMipMapGenerationMode() const { return mMode; }

protected:
    struct Level
    {
        IVideoSurface* surface;
        UInt32 sizeX;
        UInt32 sizeY;
    };

    // One plane; no levels when either size is 0, one with mode NONE, else the chain of halvings down to 1 x 1.
    virtual void InitMipLevels(UInt32 sizeX, UInt32 sizeY, IEnums::MipMapGenerationMode mode);

    Bool IsValidLevel(UInt32 level) const { return level < GetNumberOfMipLevels(); }
    Bool IsValidPlane(UInt32 plane) const { return plane < mNumberOfPlanes; }

    const IImage* mOwner;
    UInt32 mStreamIndex;
    Array<ConstData> mLevelData;
    UInt32 mAuxCount = 1;
    Double mAuxValue = 0.0;
    IEnums::PixelFormat mPixelFormat;
    UInt32 mSizeX;
    UInt32 mSizeY;
    IEnums::MipMapGenerationMode mMode;
    UInt32 mNumberOfPlanes = 1;
    Array<Level> mLevels;
};
} // namespace Vesk::Resource
