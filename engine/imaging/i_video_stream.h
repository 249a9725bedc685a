// Vesk::IVideoStream: one image of a pixel format and size with its chain of mip levels, the unit textures are made
// from. Renderers call CreateDecodedData before reading, then read the level sizes, row sizes and pixels, and call
// DestroyDecodedData when the upload is done. A stream has exactly one plane; level and plane indices count from 0
// and an index out of range yields 0, null or a shared empty view. The aux operations carry values that only some
// implementations give a meaning; the others answer them with fixed values.
//
// A stream that plays over time (a decoded video) gives four of them the meaning of playback, which the video
// textures use by the names below: IsAuxValid whether the current frame is ready, SetAuxValue the move to a time in
// seconds, SetAuxCount the playback state of the driving timeline (2 when it starts, 1 when it stops), Evict the
// close before the stream is handed back. Both setters answer whether the picture changed. A still image answers
// them as its fixed values say: always ready, and every move or state counts as a change.
//
// Ownership: Clone returns a new stream owned by the caller; views and surfaces returned stay the stream's.
#pragma once

#include "engine/base/data.h"
#include "engine/base/enums.h"
#include "engine/base/types.h"

namespace Vesk
{
class IVideoSurface;

class IVideoStream
{
public:
    virtual ~IVideoStream() = default;

    // Null when the stream cannot produce the requested form.
    virtual IVideoStream* Clone(IEnums::PixelFormat pixelFormat, UInt32 sizeX, UInt32 sizeY,
                                IEnums::MipMapGenerationMode mode) const = 0;
    virtual IVideoStream* Clone(IEnums::PixelFormat pixelFormat, UInt32 sizeX, UInt32 sizeY) const = 0;
    virtual IVideoStream* Clone(IEnums::PixelFormat pixelFormat) const = 0;
    virtual IVideoStream* Clone() const = 0;

    virtual UInt32 GetAuxNumber() const = 0;
    virtual UInt64 GetAuxOffset() const = 0;
    virtual Double GetAuxX() const = 0;
    virtual Double GetAuxY() const = 0;
    virtual Double GetAuxZ() const = 0;
    virtual Double GetAuxW() const = 0;

    virtual UInt32 GetNumberOfMipLevels() const = 0;
    virtual UInt32 GetNumberOfPlanes() const = 0;
    virtual IEnums::PixelFormat GetPlanePixelFormat(UInt32 plane) const = 0;
    virtual IEnums::PixelFormat GetPixelFormat() const = 0;
    virtual UInt32 GetPlaneBytesPerPixel(UInt32 plane) const = 0;
    virtual UInt32 GetBytesPerPixel() const = 0;
    virtual UInt32 GetPlaneMipSizeX(UInt32 level, UInt32 plane) const = 0;
    virtual UInt32 GetMipSizeX(UInt32 level) const = 0;
    virtual UInt32 GetPlaneMipSizeY(UInt32 level, UInt32 plane) const = 0;
    virtual UInt32 GetMipSizeY(UInt32 level) const = 0;
    virtual UInt32 GetPlaneMipRowSize(UInt32 level, UInt32 plane) const = 0;
    virtual UInt32 GetMipRowSize(UInt32 level) const = 0;
    virtual UInt32 GetPlaneMipDataSize(UInt32 level, UInt32 plane) const = 0;
    virtual UInt32 GetMipDataSize(UInt32 level) const = 0;

    virtual Bool IsAuxEnabled() const = 0;
    virtual Bool UpdateAux() = 0;
    virtual Bool IsAuxValid() const = 0;
    virtual const void* GetAuxData() const = 0;
    virtual Bool SetAuxCount(UInt32 count) = 0;
    virtual UInt32 GetAuxCount() const = 0;
    virtual Bool SetAuxValue(Double value) = 0;
    virtual Double GetAuxValue() const = 0;

    // Makes the level pixels available; DestroyDecodedData ends that. Calls pair up.
    virtual Bool CreateDecodedData() = 0;
    virtual Bool DestroyDecodedData() = 0;
    virtual Bool Evict() = 0;
    virtual Double GetAuxT() const = 0;
    virtual void* GetAuxHandle() const = 0;

    virtual const ConstData& GetPixels(UInt32 level, UInt32 plane) const = 0;
    virtual const IVideoSurface* GetSurface(UInt32 level, UInt32 plane) const = 0;
    virtual const MutableData& GetMutablePixels(UInt32 level, UInt32 plane) = 0;
    virtual IVideoSurface* GetMutableSurface(UInt32 level, UInt32 plane) = 0;
    virtual Bool IsValidMipLevel(UInt32 level, UInt32 plane) const = 0;
    virtual Bool IsValidMipLevelData(UInt32 level, UInt32 plane) const = 0;

    // The playback operations of streams that play over time (above).
    Bool IsFrameReady() const { return IsAuxValid(); }
    Bool SetTime(Double seconds) { return SetAuxValue(seconds); }
    Bool SetPlaybackState(UInt32 state) { return SetAuxCount(state); }
    Bool Close() { return Evict(); }
};
} // namespace Vesk
