#include "platform/video_decoder/decoded_video_stream.h"

#include <cmath>
#include <cstring>

extern "C"
{
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace Vesk::Platform
{
namespace
{
constexpr int kIoBufferSize = 32768;

AVPixelFormat OutputFormat(IEnums::PixelFormat format)
{
    switch (format)
    {
    case IEnums::PixelFormat::UNDEFINED:
    case IEnums::PixelFormat::R8_G8_B8_A8:
        return AV_PIX_FMT_RGBA;
    case IEnums::PixelFormat::B8_G8_R8_A8:
        return AV_PIX_FMT_BGRA;
    case IEnums::PixelFormat::R8_G8_B8:
        return AV_PIX_FMT_RGB24;
    default:
        return AV_PIX_FMT_NONE;
    }
}

Bool SizeInRange(int size)
{
    return size > 0 && static_cast<UInt32>(size) <= DecodedVideoStream::kMaxSize;
}
} // namespace

// One pass over the bytes: FFmpeg reads them through callbacks from memory, demuxes the best video stream and, when
// asked, decodes it frame by frame in presentation order.
class DecodedVideoStream::Decoder
{
public:
    Decoder() = default;
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;
    ~Decoder()
    {
        av_frame_free(&mFrame);
        av_packet_free(&mPacket);
        avcodec_free_context(&mCodec);
        avformat_close_input(&mFormat);
        if (mIo != nullptr)
        {
            av_freep(&mIo->buffer);
            avio_context_free(&mIo);
        }
    }

    // False when the bytes hold no video stream; with decode, also when its decoder cannot be opened.
    Bool Open(const ConstData& bytes, Bool decode)
    {
        mBytes = bytes.GetData();
        mSize = static_cast<SInt64>(bytes.GetByteSize());
        auto* buffer = static_cast<unsigned char*>(av_malloc(kIoBufferSize));
        mIo = buffer == nullptr ? nullptr : avio_alloc_context(buffer, kIoBufferSize, 0, this, &Read, nullptr, &Seek);
        if (mIo == nullptr)
        {
            av_free(buffer);
            return false;
        }
        mFormat = avformat_alloc_context();
        if (mFormat == nullptr)
        {
            return false;
        }
        mFormat->pb = mIo;
        mFormat->flags |= AVFMT_FLAG_CUSTOM_IO;
        if (avformat_open_input(&mFormat, nullptr, nullptr, nullptr) < 0 ||
            avformat_find_stream_info(mFormat, nullptr) < 0)
        {
            return false;
        }
        const AVCodec* codec = nullptr;
        mStream = av_find_best_stream(mFormat, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
        if (mStream < 0 || codec == nullptr)
        {
            return false;
        }
        const AVStream* stream = mFormat->streams[mStream];
        mWidth = stream->codecpar->width;
        mHeight = stream->codecpar->height;
        const AVRational rate = stream->avg_frame_rate.num > 0 && stream->avg_frame_rate.den > 0
                                    ? stream->avg_frame_rate
                                    : stream->r_frame_rate;
        mFramesPerSecond = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 0.0;
        mPacket = av_packet_alloc();
        if (mPacket == nullptr || !decode)
        {
            return mPacket != nullptr;
        }
        mCodec = avcodec_alloc_context3(codec);
        mFrame = av_frame_alloc();
        if (mCodec == nullptr || mFrame == nullptr || avcodec_parameters_to_context(mCodec, stream->codecpar) < 0)
        {
            return false;
        }
        // One thread: frames come out in order without the frame threads' delay, the same on every machine.
        mCodec->thread_count = 1;
        return avcodec_open2(mCodec, codec, nullptr) == 0;
    }

    // The number of packets of the video stream: one per frame.
    UInt32 CountFrames()
    {
        UInt32 count = 0;
        while (av_read_frame(mFormat, mPacket) >= 0)
        {
            count += mPacket->stream_index == mStream ? 1 : 0;
            av_packet_unref(mPacket);
        }
        return count;
    }

    // The next frame in presentation order, valid until the next call; null at the end.
    const AVFrame* NextFrame()
    {
        for (;;)
        {
            const int received = avcodec_receive_frame(mCodec, mFrame);
            if (received == 0)
            {
                return mFrame;
            }
            if (received != AVERROR(EAGAIN) || mDraining)
            {
                return nullptr;
            }
            Feed();
        }
    }

    int GetWidth() const { return mWidth; }
    int GetHeight() const { return mHeight; }
    Double GetFramesPerSecond() const { return mFramesPerSecond; }

private:
    // Sends the next packet of the video stream to the decoder, or the end of the stream. A packet the decoder
    // refuses is dropped: the next one may still decode.
    void Feed()
    {
        while (av_read_frame(mFormat, mPacket) >= 0)
        {
            if (mPacket->stream_index == mStream)
            {
                avcodec_send_packet(mCodec, mPacket);
                av_packet_unref(mPacket);
                return;
            }
            av_packet_unref(mPacket);
        }
        avcodec_send_packet(mCodec, nullptr);
        mDraining = true;
    }

    static int Read(void* opaque, uint8_t* buffer, int size)
    {
        auto* self = static_cast<Decoder*>(opaque);
        const SInt64 left = self->mSize - self->mPosition;
        if (left <= 0)
        {
            return AVERROR_EOF;
        }
        const int count = static_cast<int>(left < size ? left : size);
        std::memcpy(buffer, self->mBytes + self->mPosition, static_cast<size_t>(count));
        self->mPosition += count;
        return count;
    }

    static int64_t Seek(void* opaque, int64_t offset, int whence)
    {
        auto* self = static_cast<Decoder*>(opaque);
        if ((whence & AVSEEK_SIZE) != 0)
        {
            return self->mSize;
        }
        SInt64 base = 0;
        switch (whence & ~AVSEEK_FORCE)
        {
        case SEEK_SET:
            break;
        case SEEK_CUR:
            base = self->mPosition;
            break;
        case SEEK_END:
            base = self->mSize;
            break;
        default:
            return -1;
        }
        // Positions outside the bytes are refused, so that reads never leave them.
        if ((offset < 0 && -offset > base) || offset > self->mSize - base)
        {
            return -1;
        }
        self->mPosition = base + offset;
        return self->mPosition;
    }

    const UInt8* mBytes = nullptr;
    SInt64 mSize = 0;
    SInt64 mPosition = 0;
    AVIOContext* mIo = nullptr;
    AVFormatContext* mFormat = nullptr;
    AVCodecContext* mCodec = nullptr;
    AVPacket* mPacket = nullptr;
    AVFrame* mFrame = nullptr;
    int mStream = -1;
    int mWidth = 0;
    int mHeight = 0;
    Double mFramesPerSecond = 0.0;
    Bool mDraining = false;
};

DecodedVideoStream::DecodedVideoStream(IEnums::PixelFormat pixelFormat, UInt32 sizeX, UInt32 sizeY)
    : VideoStream(pixelFormat, sizeX, sizeY, IEnums::MipMapGenerationMode::NONE)
{
}

DecodedVideoStream::~DecodedVideoStream()
{
    sws_freeContext(static_cast<SwsContext*>(mScaler));
}

std::unique_ptr<DecodedVideoStream> DecodedVideoStream::Open(const ConstData& bytes, IEnums::PixelFormat pixelFormat,
                                                             UInt32 sizeX, UInt32 sizeY)
{
    if (bytes.GetData() == nullptr || bytes.GetByteSize() == 0 || OutputFormat(pixelFormat) == AV_PIX_FMT_NONE ||
        sizeX > kMaxSize || sizeY > kMaxSize || (sizeX == 0) != (sizeY == 0))
    {
        return nullptr;
    }
    Decoder counter;
    auto decoder = std::make_unique<Decoder>();
    if (!counter.Open(bytes, false) || !decoder->Open(bytes, true) || !SizeInRange(decoder->GetWidth()) ||
        !SizeInRange(decoder->GetHeight()))
    {
        return nullptr;
    }
    const IEnums::PixelFormat format =
        pixelFormat == IEnums::PixelFormat::UNDEFINED ? IEnums::PixelFormat::R8_G8_B8_A8 : pixelFormat;
    std::unique_ptr<DecodedVideoStream> stream(
        new DecodedVideoStream(format, sizeX != 0 ? sizeX : static_cast<UInt32>(decoder->GetWidth()),
                               sizeY != 0 ? sizeY : static_cast<UInt32>(decoder->GetHeight())));
    stream->mFrameCount = counter.CountFrames();
    stream->mFramesPerSecond = decoder->GetFramesPerSecond();
    stream->mDecoder = std::move(decoder);
    stream->mBytes = bytes;
    if (stream->mFrameCount == 0 || !stream->ShowFrame(0))
    {
        return nullptr;
    }
    return stream;
}

Bool DecodedVideoStream::SetAuxValue(Double seconds)
{
    VideoStream::SetAuxValue(seconds);
    if (!(seconds >= 0.0) || mFramesPerSecond <= 0.0)
    {
        return false;
    }
    const Double position = std::floor(seconds * mFramesPerSecond + 1e-6);
    const UInt32 target =
        position >= static_cast<Double>(mFrameCount - 1) ? mFrameCount - 1 : static_cast<UInt32>(position);
    if (target == mCurrentFrame && mFrameReady)
    {
        return false;
    }
    return ShowFrame(target);
}

Double DecodedVideoStream::GetAuxT() const
{
    return mFramesPerSecond > 0.0 ? mCurrentFrame / mFramesPerSecond : 0.0;
}

Bool DecodedVideoStream::ShowFrame(UInt32 frame)
{
    if (mDecodedFrames > frame)
    {
        // Decoding only goes forward: start again from the first frame.
        auto decoder = std::make_unique<Decoder>();
        if (!decoder->Open(mBytes, true))
        {
            return false;
        }
        mDecoder = std::move(decoder);
        mDecodedFrames = 0;
    }
    const AVFrame* decoded = nullptr;
    while (mDecodedFrames <= frame)
    {
        decoded = mDecoder->NextFrame();
        if (decoded == nullptr)
        {
            return false;
        }
        ++mDecodedFrames;
    }
    if (!SizeInRange(decoded->width) || !SizeInRange(decoded->height) || decoded->format < 0)
    {
        return false;
    }
    const UInt32 sizeX = GetMipSizeX(0);
    const UInt32 sizeY = GetMipSizeY(0);
    auto* scaler = sws_getCachedContext(static_cast<SwsContext*>(mScaler), decoded->width, decoded->height,
                                        static_cast<AVPixelFormat>(decoded->format), static_cast<int>(sizeX),
                                        static_cast<int>(sizeY), OutputFormat(GetPixelFormat()), SWS_BICUBIC, nullptr,
                                        nullptr, nullptr);
    mScaler = scaler;
    const MutableData& pixels = GetMutablePixels(0, 0);
    const UInt32 rowSize = GetMipRowSize(0);
    if (scaler == nullptr || pixels.GetData() == nullptr || pixels.GetByteSize() < static_cast<UInt64>(rowSize) * sizeY)
    {
        return false;
    }
    uint8_t* planes[4] = {pixels.GetData(), nullptr, nullptr, nullptr};
    const int strides[4] = {static_cast<int>(rowSize), 0, 0, 0};
    sws_scale(scaler, decoded->data, decoded->linesize, 0, decoded->height, planes, strides);
    mCurrentFrame = frame;
    mFrameReady = true;
    return true;
}
} // namespace Vesk::Platform
