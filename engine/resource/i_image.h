// Vesk::Resource::IImage: an image resource as textures see it: a grid of streams, each a chain of mip levels with
// a pixel size, a pixel format and a stream format, and the source of one video stream per stream. Stream indices
// count from 0; an index at or beyond the number of streams yields 0 or null.
#pragma once

#include "engine/base/data.h"
#include "engine/base/enums.h"
#include "engine/base/types.h"
#include "engine/resource/i_kinds.h"

namespace Vesk
{
class IVideoStream;
}

namespace Vesk::Resource
{
class IImage : public IKind
{
public:
    virtual IEnums::TextureType GetTextureType() const = 0;
    virtual UInt32 GetNumberOfStreams() const = 0;
    virtual UInt32 GetStreamGridSizeX() const = 0;
    virtual UInt32 GetStreamGridSizeY() const = 0;
    // x * grid size Y + y, or UInt32(-1) for a cell outside the grid.
    virtual UInt32 GetStreamIndex(UInt32 x, UInt32 y) const = 0;
    virtual UInt32 GetNumberOfMipLevels(UInt32 stream) const = 0;
    // The base level's size.
    virtual UInt32 GetPixelSizeX(UInt32 stream) const = 0;
    virtual UInt32 GetPixelSizeY(UInt32 stream) const = 0;
    // The format of the stream's levels, and the one the image delivers.
    virtual IEnums::PixelFormat GetPixelFormat(UInt32 stream) const = 0;
    virtual IEnums::PixelFormat GetTargetPixelFormat(UInt32 stream) const = 0;
    // The format of pixels usable without decoding; UNDEFINED when there are none.
    virtual IEnums::PixelFormat GetRawPixelFormat() const = 0;
    virtual IEnums::VideoStreamFormat GetStreamFormat(UInt32 stream) const = 0;
    // A new stream owned by the caller, or null. A size of 0 means the image's own. The stream borrows the image's
    // bytes and must not outlive the image.
    virtual IVideoStream* CreateVideoStream(UInt32 stream, IEnums::PixelFormat pixelFormat, UInt32 sizeX, UInt32 sizeY,
                                            UInt32 divisor, IEnums::MipMapGenerationMode mode) const = 0;
    virtual IVideoStream* CreateVideoStream(UInt32 stream, IEnums::MipMapGenerationMode mode) const = 0;
    // The bytes the image was created from.
    virtual Bool CreateSourceBinary(Data& out) const = 0;
    // The image in the native image form; 0, DEFAULT and UNDEFINED arguments take the image's own values. On
    // failure out is left as it was.
    virtual Bool CreateBinary(Data& out, IEnums::VideoStreamFormat streamFormat, IEnums::PixelFormat pixelFormat,
                              UInt32 sizeX, UInt32 sizeY) const = 0;
};
} // namespace Vesk::Resource
