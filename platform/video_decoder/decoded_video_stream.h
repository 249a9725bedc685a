// Vesk::Platform::DecodedVideoStream: a video stream over the bytes of a video file (any container and codec that
// FFmpeg reads): one level that holds the current frame, converted to the stream's pixel format and size. The
// frames are decoded in order as the playback time moves; moving back starts again from the first frame.
//
// What the aux operations mean for this stream: GetAuxNumber is the number of frames; SetAuxValue (seconds) moves to
// the frame shown at that time and answers whether the picture changed; GetAuxT is the time of the current frame;
// IsAuxValid says whether the current frame is decoded. The bytes must outlive the stream.
#pragma once

#include "engine/base/data.h"
#include "engine/imaging/video_stream.h"

#include <memory>

namespace Vesk::Platform
{
class DecodedVideoStream : public Util::VideoStream
{
public:
    // Frame sizes beyond this are refused, as are requested sizes.
    static constexpr UInt32 kMaxSize = 16384;

    // Null when the bytes are no video FFmpeg can decode, the pixel format is not one of R8_G8_B8_A8, B8_G8_R8_A8
    // and R8_G8_B8 (UNDEFINED gives R8_G8_B8_A8), a size is out of range, or the first frame cannot be decoded.
    // Sizes of 0 take the video's own size.
    static std::unique_ptr<DecodedVideoStream> Open(const ConstData& bytes, IEnums::PixelFormat pixelFormat,
                                                    UInt32 sizeX, UInt32 sizeY);
    ~DecodedVideoStream() override;

    UInt32 GetAuxNumber() const override { return mFrameCount; }
    Bool IsAuxValid() const override { return mFrameReady; }
    Bool SetAuxValue(Double seconds) override;
    Double GetAuxT() const override;

    Double GetFramesPerSecond() const { return mFramesPerSecond; }
    UInt32 GetCurrentFrame() const { return mCurrentFrame; }

private:
    class Decoder;

    DecodedVideoStream(IEnums::PixelFormat pixelFormat, UInt32 sizeX, UInt32 sizeY);
    // Decodes forward to the frame and converts it into the level; false when the video ends before it.
    Bool ShowFrame(UInt32 frame);

    std::unique_ptr<Decoder> mDecoder;
    void* mScaler = nullptr; // FFmpeg's scaler, kept between frames of one size
    ConstData mBytes;
    UInt32 mDecodedFrames = 0; // by mDecoder
    UInt32 mFrameCount = 0;
    Double mFramesPerSecond = 0.0;
    UInt32 mCurrentFrame = 0;
    Bool mFrameReady = false;
};
} // namespace Vesk::Platform
