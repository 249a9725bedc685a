#include "app/views2d/video_writer.h"

extern "C"
{
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/log.h>
#include <libswscale/swscale.h>
}

namespace
{
// Motion JPEG at this quantiser keeps the pictures close to the originals (2 is the finest the encoder offers).
constexpr int kMjpegQuantiser = 2;
} // namespace

struct CVideoWriter::Impl
{
    AVFormatContext* format = nullptr;
    AVCodecContext* encoder = nullptr;
    AVStream* stream = nullptr;
    SwsContext* scaler = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    long long nextPts = 0;
    bool headerWritten = false;

    ~Impl()
    {
        sws_freeContext(scaler);
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&encoder);
        if (format)
        {
            if (format->pb && !(format->oformat->flags & AVFMT_NOFILE))
            {
                avio_closep(&format->pb);
            }
            avformat_free_context(format);
        }
    }

    // Sends a frame (null: the end) and writes every packet the encoder gives back.
    bool Encode(const AVFrame* input)
    {
        if (avcodec_send_frame(encoder, input) < 0)
        {
            return false;
        }
        for (;;)
        {
            const int result = avcodec_receive_packet(encoder, packet);
            if (result == AVERROR(EAGAIN) || result == AVERROR_EOF)
            {
                return true;
            }
            if (result < 0)
            {
                return false;
            }
            av_packet_rescale_ts(packet, encoder->time_base, stream->time_base);
            packet->stream_index = stream->index;
            if (av_interleaved_write_frame(format, packet) < 0)
            {
                return false;
            }
        }
    }
};

CVideoWriter::CVideoWriter() = default;

CVideoWriter::~CVideoWriter()
{
    Close();
}

bool CVideoWriter::IsOpen() const
{
    return mImpl != nullptr;
}

bool CVideoWriter::Open(const char* path, Format format, int width, int height, int fps)
{
    Close();
    width &= ~1;
    height &= ~1;
    if (!path || width <= 0 || height <= 0 || fps <= 0)
    {
        return false;
    }
    av_log_set_level(AV_LOG_ERROR);
    auto impl = std::make_unique<Impl>();
    const bool mjpeg = format == Format::MjpegAvi;
    if (avformat_alloc_output_context2(&impl->format, nullptr, mjpeg ? "avi" : "mp4", path) < 0 || !impl->format)
    {
        return false;
    }
    const AVCodec* codec = avcodec_find_encoder(mjpeg ? AV_CODEC_ID_MJPEG : AV_CODEC_ID_MPEG4);
    impl->stream = codec ? avformat_new_stream(impl->format, nullptr) : nullptr;
    impl->encoder = impl->stream ? avcodec_alloc_context3(codec) : nullptr;
    if (!impl->encoder)
    {
        return false;
    }
    AVCodecContext* e = impl->encoder;
    e->width = width;
    e->height = height;
    e->time_base = AVRational{1, fps};
    e->framerate = AVRational{fps, 1};
    // Motion JPEG takes full-range colour; MPEG-4 the usual video range.
    e->pix_fmt = mjpeg ? AV_PIX_FMT_YUVJ420P : AV_PIX_FMT_YUV420P;
    if (mjpeg)
    {
        e->flags |= AV_CODEC_FLAG_QSCALE;
        e->global_quality = FF_QP2LAMBDA * kMjpegQuantiser;
    }
    else
    {
        e->gop_size = fps;
        e->bit_rate = 4000000;
    }
    if (impl->format->oformat->flags & AVFMT_GLOBALHEADER)
    {
        e->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    }
    if (avcodec_open2(e, codec, nullptr) < 0 || avcodec_parameters_from_context(impl->stream->codecpar, e) < 0)
    {
        return false;
    }
    impl->stream->time_base = e->time_base;
    impl->stream->avg_frame_rate = e->framerate;
    if (!(impl->format->oformat->flags & AVFMT_NOFILE) && avio_open(&impl->format->pb, path, AVIO_FLAG_WRITE) < 0)
    {
        return false;
    }
    if (avformat_write_header(impl->format, nullptr) < 0)
    {
        return false;
    }
    impl->headerWritten = true;
    impl->frame = av_frame_alloc();
    impl->packet = av_packet_alloc();
    if (!impl->frame || !impl->packet)
    {
        return false;
    }
    impl->frame->format = e->pix_fmt;
    impl->frame->width = width;
    impl->frame->height = height;
    if (av_frame_get_buffer(impl->frame, 0) < 0)
    {
        return false;
    }
    impl->scaler = sws_getContext(width, height, AV_PIX_FMT_BGRA, width, height, e->pix_fmt, SWS_BICUBIC, nullptr,
                                  nullptr, nullptr);
    if (!impl->scaler)
    {
        return false;
    }
    mImpl = std::move(impl);
    mFrames = 0;
    return true;
}

bool CVideoWriter::Write(const unsigned char* bgra, int width, int height, int stride)
{
    if (!mImpl || !bgra)
    {
        return false;
    }
    Impl& impl = *mImpl;
    if ((width & ~1) != impl.encoder->width || (height & ~1) != impl.encoder->height || stride < 4 * width)
    {
        return false;
    }
    if (av_frame_make_writable(impl.frame) < 0)
    {
        return false;
    }
    const uint8_t* source[1] = {bgra};
    const int strides[1] = {stride};
    sws_scale(impl.scaler, source, strides, 0, impl.encoder->height, impl.frame->data, impl.frame->linesize);
    impl.frame->pts = impl.nextPts++;
    if (impl.encoder->flags & AV_CODEC_FLAG_QSCALE)
    {
        impl.frame->quality = impl.encoder->global_quality;
    }
    if (!impl.Encode(impl.frame))
    {
        return false;
    }
    ++mFrames;
    return true;
}

bool CVideoWriter::Close()
{
    if (!mImpl)
    {
        return true;
    }
    bool ok = mImpl->Encode(nullptr);
    if (mImpl->headerWritten)
    {
        ok = av_write_trailer(mImpl->format) == 0 && ok;
    }
    mImpl.reset();
    return ok;
}
