#include "engine/base/error_output.h"
#include "engine/resource/audio_stream.h"
#include "engine/resource/iff_tag.h"
#include "engine/resource/sample_conversion.h"
#include "engine/resource/sound_layout.h"

#include <vorbis/codec.h>

#include <algorithm>

namespace Vesk::Resource
{
namespace
{
using Record = SoundLayout::PacketRecord;
constexpr UInt64 kNoRecord = ~0ull;

// The fields of the record at offset, or false when its header or its packet bytes run past the payload.
struct PacketView
{
    UInt32 number = 0;
    UInt32 frames = 0;
    UInt32 firstFrame = 0;
    UInt32 size = 0;
    UInt32 granule = 0;
    UInt32 flags = 0;
    const UInt8* bytes = nullptr;
};

Bool ReadRecord(const ConstData& payload, UInt64 offset, PacketView& view)
{
    const UInt64 total = payload.GetByteSize();
    if (offset == kNoRecord || offset > total || total - offset < Record::kHeaderSize)
    {
        return false;
    }
    const UInt8* record = payload.GetData() + offset;
    view.size = Util::LoadLittleEndian32(record + Record::kSize);
    if (total - offset - Record::kHeaderSize < view.size)
    {
        return false;
    }
    view.number = Util::LoadLittleEndian32(record + Record::kPacketNumber);
    view.frames = Util::LoadLittleEndian32(record + Record::kFrames);
    view.firstFrame = Util::LoadLittleEndian32(record + Record::kFirstFrame);
    view.granule = Util::LoadLittleEndian32(record + Record::kGranule);
    view.flags = Util::LoadLittleEndian32(record + Record::kFlags);
    view.bytes = record + Record::kHeaderSize;
    return true;
}

UInt64 NextRecord(const ConstData& payload, UInt64 offset)
{
    PacketView view;
    if (!ReadRecord(payload, offset, view))
    {
        return kNoRecord;
    }
    const UInt64 next = offset + Record::kHeaderSize + view.size;
    return ReadRecord(payload, next, view) ? next : kNoRecord;
}

ogg_packet MakePacket(const PacketView& view)
{
    ogg_packet packet{};
    // libvorbis takes a mutable pointer but only reads the packet.
    packet.packet = const_cast<UInt8*>(view.bytes);
    packet.bytes = static_cast<long>(view.size);
    packet.b_o_s = (view.flags & Record::kBeginOfStream) != 0 ? 1 : 0;
    packet.e_o_s = (view.flags & Record::kEndOfStream) != 0 ? 1 : 0;
    packet.granulepos = view.granule == 0xFFFFFFFFu ? -1 : static_cast<ogg_int64_t>(view.granule);
    packet.packetno = view.number;
    return packet;
}
} // namespace

// The libvorbis decoding state of one stream and its place in the packet list.
class VorbisDecoderState
{
public:
    virtual ~VorbisDecoderState() = default;

    ogg_packet packet{};
    vorbis_info info{};
    vorbis_comment comment{};
    vorbis_dsp_state dsp{};
    vorbis_block block{};
    Bool ready = false;
    // Whether a packet went to the decoder since it was readied: it then holds that packet's second half.
    Bool submitted = false;
    UInt64 current = kNoRecord;
    UInt64 firstAudio = kNoRecord;
};

VorbisAudioStream::VorbisAudioStream(const IAudio* owner, UInt32 stream, const ConstData& payload,
                                     IEnums::SampleFormat sampleFormat)
    : AudioStream(owner, stream, payload, sampleFormat)
{
}

VorbisAudioStream::~VorbisAudioStream()
{
    Close();
}

Bool VorbisAudioStream::Open()
{
    if (mOpened)
    {
        Close();
    }
    if (mOwner->GetStreamFormat(mStream) != IEnums::AudioStreamFormat::VORBIS)
    {
        return false;
    }
    if (mState == nullptr)
    {
        mState = std::make_unique<VorbisDecoderState>();
    }
    mOpened = true;
    return true;
}

Bool VorbisAudioStream::Close()
{
    if (!mOpened)
    {
        return false;
    }
    mOpened = false;
    TearDownDecoder();
    mState.reset();
    return true;
}

Bool VorbisAudioStream::InitDecoder()
{
    if (mState == nullptr)
    {
        return false;
    }
    VorbisDecoderState& state = *mState;
    if (state.ready)
    {
        return true;
    }
    state.current = kNoRecord;
    state.submitted = false;
    vorbis_info_init(&state.info);
    vorbis_comment_init(&state.comment);
    UInt64 offset = 0;
    for (SInt32 header = 0; header < 3; ++header)
    {
        if (header != 0)
        {
            offset = NextRecord(mPayload, offset);
        }
        PacketView view;
        state.packet = ogg_packet{};
        if (ReadRecord(mPayload, offset, view))
        {
            state.packet = MakePacket(view);
        }
        if (view.bytes == nullptr || vorbis_synthesis_headerin(&state.info, &state.comment, &state.packet) < 0)
        {
            VESK_PRINT_ERROR("Invalid vorbis header #%d", header);
            vorbis_comment_clear(&state.comment);
            vorbis_info_clear(&state.info);
            return false;
        }
    }
    if (vorbis_synthesis_init(&state.dsp, &state.info) != 0)
    {
        VESK_PRINT_ERROR("Failed to initialize vorbis decoder");
        vorbis_comment_clear(&state.comment);
        vorbis_info_clear(&state.info);
        return false;
    }
    vorbis_block_init(&state.dsp, &state.block);
    state.firstAudio = NextRecord(mPayload, offset);
    state.ready = true;
    return true;
}

void VorbisAudioStream::TearDownDecoder()
{
    if (mState == nullptr || !mState->ready)
    {
        return;
    }
    vorbis_block_clear(&mState->block);
    vorbis_dsp_clear(&mState->dsp);
    vorbis_comment_clear(&mState->comment);
    vorbis_info_clear(&mState->info);
    mState->ready = false;
}

IAudioStream* VorbisAudioStream::Clone(IEnums::SampleFormat sampleFormat) const
{
    VorbisAudioStream* clone = new VorbisAudioStream(mOwner, mStream, mPayload, sampleFormat);
    if (!clone->Open())
    {
        delete clone;
        return nullptr;
    }
    return clone;
}

UInt32 VorbisAudioStream::Decode(Data& out, IEnums::SampleFormat target, UInt32 firstFrame, UInt32 count)
{
    if (mAcquisitions != 0 && !mBuffer.IsEmpty())
    {
        return DecodeFrames(mBuffer, out, target, firstFrame, count);
    }
    return DecodePackets(out, target, firstFrame, count);
}

UInt32 VorbisAudioStream::DecodePackets(Data& out, IEnums::SampleFormat target, UInt32 firstFrame, UInt32 count)
{
    if (!InitDecoder())
    {
        return 0;
    }
    const UInt32 frames = GetNumberOfSamples();
    if (firstFrame >= frames)
    {
        return 0;
    }
    VorbisDecoderState& state = *mState;
    // Decoding starts at a packet's start, so the frames of that packet before the first frame are delivered too.
    // Reading on from where the last read ended (a first frame inside the current packet) continues at the current
    // packet. Any other position (going back, skipping one packet or more ahead, or reading again after the walk
    // reached the last packet) starts a fresh decoder, found by packet headers alone: decoding on from there would
    // lap the new packet with a stale one.
    PacketView next;
    Bool restart = firstFrame < mLastDecodeIndex;
    if (!restart && state.current != kNoRecord)
    {
        PacketView current;
        restart = !ReadRecord(mPayload, state.current, current) || firstFrame < current.firstFrame ||
                  (ReadRecord(mPayload, NextRecord(mPayload, state.current), next) && next.firstFrame <= firstFrame);
    }
    else if (!restart)
    {
        restart = state.submitted;
    }
    if (restart)
    {
        TearDownDecoder();
        if (!InitDecoder())
        {
            return 0;
        }
    }
    if (state.current == kNoRecord)
    {
        // The packet that holds the first frame, and one before it: a fresh decoder yields nothing for its first
        // packet, which only primes it, and the next one then gives exactly the frames its record counts.
        UInt64 previous = kNoRecord;
        state.current = state.firstAudio;
        for (UInt64 ahead = NextRecord(mPayload, state.current);
             ReadRecord(mPayload, ahead, next) && next.firstFrame <= firstFrame; ahead = NextRecord(mPayload, ahead))
        {
            previous = state.current;
            state.current = ahead;
        }
        if (previous != kNoRecord)
        {
            state.current = previous;
        }
    }
    mLastDecodeIndex = firstFrame;
    const UInt32 channels = static_cast<UInt32>(std::max(state.info.channels, 0));
    const UInt32 targetFrameSize = GetSampleFrameSize(target);
    count = static_cast<UInt32>(std::min<UInt64>(count, out.GetByteSize() / targetFrameSize));
    if (!HasFloatConverter(channels, target))
    {
        return 0;
    }
    UInt32 sum = 0;
    PacketView view;
    while (ReadRecord(mPayload, state.current, view))
    {
        if (static_cast<UInt64>(sum) + view.frames > count)
        {
            break;
        }
        state.packet = MakePacket(view);
        state.submitted = true;
        if (vorbis_synthesis(&state.block, &state.packet) == 0 &&
            vorbis_synthesis_blockin(&state.dsp, &state.block) != 0)
        {
            VESK_PRINT_ERROR("vorbis_synthesis_blockin() failed");
        }
        Float** pcm = nullptr;
        for (SInt32 ready = vorbis_synthesis_pcmout(&state.dsp, &pcm); ready > 0;
             ready = vorbis_synthesis_pcmout(&state.dsp, &pcm))
        {
            // The record's frame count decided that the packet fits; libvorbis has the last word on how many frames
            // it yields, and out never takes more than the count.
            const UInt32 written = std::min(static_cast<UInt32>(ready), count - sum);
            ConvertFloatFrames(pcm, channels, 0, out.GetData() + static_cast<UInt64>(sum) * targetFrameSize, target,
                               written);
            if (vorbis_synthesis_read(&state.dsp, ready) != 0)
            {
                VESK_PRINT_ERROR("vorbis_synthesis_read() failed");
            }
            sum += written;
        }
        state.current = NextRecord(mPayload, state.current);
        if (static_cast<UInt64>(sum) + firstFrame > frames)
        {
            return frames - firstFrame;
        }
    }
    return sum;
}

Bool VorbisAudioStream::AcquireData()
{
    if (mAcquisitions != 0)
    {
        ++mAcquisitions;
        return true;
    }
    const UInt32 frames = GetNumberOfSamples();
    // The length is checked against what the packets can yield before the whole sound is allocated.
    UInt64 records = 0;
    PacketView view;
    for (UInt64 offset = 0; ReadRecord(mPayload, offset, view); offset = NextRecord(mPayload, offset))
    {
        ++records;
    }
    if (frames > records * SoundLayout::kMaxFramesPerPacket)
    {
        return false;
    }
    std::unique_ptr<IAudioStream> decoder(Clone());
    if (decoder == nullptr)
    {
        return false;
    }
    mBuffer.Resize(static_cast<UInt64>(frames) * GetBytesPerSample());
    if (decoder->Decode(mBuffer, GetSampleFormat(), 0, frames) < frames)
    {
        mBuffer.Release();
        return false;
    }
    mAcquisitions = 1;
    return true;
}

Bool VorbisAudioStream::ReleaseData()
{
    if (mAcquisitions == 0)
    {
        return false;
    }
    if (--mAcquisitions == 0)
    {
        mBuffer.Release();
    }
    return true;
}
} // namespace Vesk::Resource
