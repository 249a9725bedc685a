// Vesk::Resource::RawVideoStream: a video stream whose levels are plain byte buffers handed in from outside (the raw
// image's pixels). It never decodes and has no surfaces; a level's view refers to the buffer without copying it, so
// what is written through the view is written into the buffer. It refuses every clone that would change anything.
#pragma once

#include "engine/resource/video_stream.h"

namespace Vesk::Resource
{
class RawVideoStream : public VideoStream
{
public:
    RawVideoStream(const IImage* owner, UInt32 streamIndex, IEnums::PixelFormat pixelFormat, UInt32 sizeX, UInt32 sizeY,
                   IEnums::MipMapGenerationMode mode);

    // The long forms give Clone () only for the stream's own values (and a mode that gives its level count),
    // else null. Clone () has no level data.
    IVideoStream* Clone(IEnums::PixelFormat pixelFormat, UInt32 sizeX, UInt32 sizeY,
                        IEnums::MipMapGenerationMode mode) const override;
    IVideoStream* Clone(IEnums::PixelFormat pixelFormat, UInt32 sizeX, UInt32 sizeY) const override;
    IVideoStream* Clone(IEnums::PixelFormat pixelFormat) const override;
    IVideoStream* Clone() const override;

    IEnums::PixelFormat GetPlanePixelFormat(UInt32 plane) const override;
    UInt32 GetPlaneBytesPerPixel(UInt32 plane) const override;
    UInt32 GetPlaneMipRowSize(UInt32 level, UInt32 plane) const override;
    UInt32 GetMipRowSize(UInt32 level) const override;
    // The length of the level's view; 0 when it does not fit 32 bits.
    UInt32 GetPlaneMipDataSize(UInt32 level, UInt32 plane) const override;
    UInt32 GetMipDataSize(UInt32 level) const override;

    Bool UpdateAux() override { return false; }
    Bool IsAuxValid() const override { return false; }
    const void* GetAuxData() const override { return nullptr; }
    // The pixels are there from the start; nothing to build or free.
    Bool CreateDecodedData() override { return true; }
    Bool DestroyDecodedData() override { return true; }
    Bool Evict() override { return true; }

    const ConstData& GetPixels(UInt32 level, UInt32 plane) const override;
    const IVideoSurface* GetSurface(UInt32, UInt32) const override { return nullptr; }
    // Empty unless the level's view is writable.
    const MutableData& GetMutablePixels(UInt32 level, UInt32 plane) override;
    IVideoSurface* GetMutableSurface(UInt32, UInt32) override { return nullptr; }
    // The level exists and its view is writable.
    Bool IsValidMipLevel(UInt32 level, UInt32 plane) const override;
    Bool IsValidMipLevelData(UInt32, UInt32) const override { return false; }

    // The level's view then refers to the buffer's bytes and is writable; false for a level out of range. The buffer
    // must outlive the stream and keep its block.
    Bool SetMipLevelData(UInt32 level, Data& data);

private:
    struct LevelView
    {
        MutableData view;
        Bool writable = false;
    };

    Bool IsValidPair(UInt32 level, UInt32 plane) const { return IsValidLevel(level) && IsValidPlane(plane); }

    Array<LevelView> mViews;
};
} // namespace Vesk::Resource
