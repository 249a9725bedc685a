// Vesk::Platform::VideoDecoderDevice: the output device that plays video bytes (Output::IVideoStreamDevice) by
// decoding them with FFmpeg into a DecodedVideoStream. It keeps no state: every stream decodes on its own.
#pragma once

#include "engine/input/i_device_objects.h"

namespace Vesk::Platform
{
class VideoDecoderDevice : public Output::IVideoStreamDevice
{
public:
    IVideoStream* CreateVideoStream(const String& name, const ConstData& bytes, UInt32 flags,
                                    IEnums::PixelFormat pixelFormat, UInt32 sizeX, UInt32 sizeY) override;
    IVideoStream* CreateVideoStream(const String& name, const ConstData& bytes, UInt32 flags) override;
};
} // namespace Vesk::Platform
