#include "platform/video_decoder/video_decoder_device.h"
#include "engine/base/data.h"
#include "platform/video_decoder/decoded_video_stream.h"

namespace Vesk::Platform
{
IVideoStream* VideoDecoderDevice::CreateVideoStream(const String&, const ConstData& bytes, UInt32,
                                                    IEnums::PixelFormat pixelFormat, UInt32 sizeX, UInt32 sizeY)
{
    return DecodedVideoStream::Open(bytes, pixelFormat, sizeX, sizeY).release();
}

IVideoStream* VideoDecoderDevice::CreateVideoStream(const String&, const ConstData& bytes, UInt32)
{
    return DecodedVideoStream::Open(bytes, IEnums::PixelFormat::UNDEFINED, 0, 0).release();
}
} // namespace Vesk::Platform
