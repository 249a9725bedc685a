// Vesk::IVideoSurface: an image in memory with a pixel format and mip levels, made by the image decoders and the
// renderers' screenshots and written by the image encoders.
//
// Only what the engine core needs is declared so far: callers outside imaging hand surfaces on and delete them
// through the virtual destructor. The imaging subsystem completes the interface with its pixel operations.
#pragma once

namespace Vesk
{
class IVideoSurface
{
public:
    virtual ~IVideoSurface() = default;
};
} // namespace Vesk
