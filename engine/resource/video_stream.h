// Vesk::Resource::VideoStream: the base of the video streams that image resources create. It keeps the owner image
// and stream index, borrowed views of the stored level bytes, the stream's pixel format, base size and mip-map
// mode, and the level table; it answers the interface's aux operations with the fixed values of the resource
// streams, and builds the level surfaces: each level is decoded from its stored bytes where the kind can, else
// derived from the nearest level above, then converted and scaled to the stream's format and level size.
// The owner and the level bytes are borrowed and must outlive the stream; the level surfaces and scalers are owned.
#pragma once

#include "engine/base/array.h"
#include "engine/base/data.h"
#include "engine/imaging/i_video_stream.h"

namespace Vesk
{
class IVideoScaler;
}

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
    // The level table's sizes; 0 for a level or plane out of range.
    UInt32 GetPlaneMipSizeX(UInt32 level, UInt32 plane) const override;
    UInt32 GetMipSizeX(UInt32 level) const override;
    UInt32 GetPlaneMipSizeY(UInt32 level, UInt32 plane) const override;
    UInt32 GetMipSizeY(UInt32 level) const override;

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

    // A pixel format and size: what a level is decoded from, and what it is turned into.
    struct Descriptor
    {
        IEnums::PixelFormat pixelFormat;
        UInt32 sizeX;
        UInt32 sizeY;
    };

protected:
    struct Level
    {
        IVideoSurface* surface;
        UInt32 sizeX;
        UInt32 sizeY;
    };

    // One plane; no levels when either size is 0, one with mode NONE, else the chain of halvings down to 1 x 1.
    virtual void InitMipLevels(UInt32 sizeX, UInt32 sizeY, IEnums::MipMapGenerationMode mode);
    // Builds every level in one run; false (with a message) when the base level or a level below cannot be made.
    virtual Bool CreateMipMaps();
    // The stored level decoded in whatever format it holds; null when the kind stores no such level.
    virtual IVideoSurface* DecodeMipLevel(UInt32 level, const Descriptor& source, const Descriptor& destination) const;
    // Decodes the level, or derives it from the nearest level above that has a surface, and stores it in the
    // destination's format and size. The replace flag is carried for the kinds; the build here does not use it.
    virtual Bool CreateMipLevelSurface(UInt32 level, const Descriptor& source, const Descriptor& destination,
                                       Bool replace, Float gamma, const IVideoScaler* scaler);
    // Matte and flips of the decoding kinds; nothing here.
    virtual Bool PostProcessMipLevelSurface(IVideoSurface*) const { return true; }
    virtual Bool NeedsPostProcessing() const { return false; }
    // Destroys the scaler held in `field` and keeps the new one (owned).
    virtual Bool SetScaler(IVideoScaler* scaler, IVideoScaler*& field);
    void DestroyMipLevelSurfaces();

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
    // Null: a box scaler with its default settings, made for each build.
    IVideoScaler* mBaseScaler = nullptr;
    IVideoScaler* mMipScaler = nullptr;

private:
    // The decoded surface kept as the level's, post-processed on a copy of its own when it only borrows bytes.
    void StoreLevelSurface(UInt32 level, IVideoSurface* surface);
};
} // namespace Vesk::Resource
