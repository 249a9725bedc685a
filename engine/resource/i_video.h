// Vesk::Resource::IVideo: a compressed video (an MP4 or WMV file's bytes) from which textures ask for video
// streams. The resource decodes nothing itself: the streams come from the output devices that play video bytes.
#pragma once

#include "engine/base/enums.h"
#include "engine/base/types.h"
#include "engine/resource/i_kinds.h"

namespace Vesk
{
class IVideoStream;
}

namespace Vesk::Resource
{
class IVideo : public IKind
{
public:
    virtual UInt32 GetNumberOfStreams() const = 0;
    // A new stream owned by the caller, or null: for a stream other than 0, a mode other than NONE (videos have no
    // mip levels), or when no device plays the bytes. The pixel format and size are asked for only when both sizes
    // are given; the divisor is not used.
    virtual IVideoStream* CreateVideoStream(UInt32 stream, IEnums::PixelFormat pixelFormat, UInt32 sizeX, UInt32 sizeY,
                                            UInt32 divisor, IEnums::MipMapGenerationMode mode) = 0;
    // The same with no pixel format, no size and divisor 1.
    virtual IVideoStream* CreateVideoStream(UInt32 stream, IEnums::MipMapGenerationMode mode) = 0;
};
} // namespace Vesk::Resource
