// The streams of the audio resources. Vesk::Resource::AudioStream answers from its owner (rate, length, format) and
// keeps the stored payload it reads; RawAudioStream converts the PCM payload on the fly; VorbisAudioStream decodes
// the packet list with libvorbis, streaming packet by packet or, between AcquireData and ReleaseData, from one
// decoded block in the owner's sample format. A stream borrows its owner and payload and must not outlive them.
#pragma once

#include "engine/resource/i_audio.h"
#include "engine/resource/i_audio_stream.h"

#include <memory>

namespace Vesk::Resource
{
class AudioStream : public IAudioStream
{
public:
    AudioStream(const IAudio* owner, UInt32 stream, const ConstData& payload, IEnums::SampleFormat sampleFormat);

    UInt32 GetNumberOfSamples() const override;
    SInt64 GetSampleIndex(Double seconds) const override;
    Double GetSampleTime(UInt32 index) const override;
    Double GetSampleRate() const override;
    Double GetSampleDuration() const override;
    Double GetDuration() const override;
    IEnums::SampleFormat GetSampleFormat() const override;
    UInt32 GetBytesPerSample() const override;
    UInt64 GetTotalByteSize() const override;
    Bool IsAuxEnabled() const override { return true; }
    Bool Lock() override { return true; }
    Bool Unlock() override { return true; }
    Bool SetAuxCount(SInt32 count) override;
    SInt32 GetAuxCount() const override { return mAuxCount; }
    Bool SetAuxValue(Double value) override;
    Double GetAuxValue() const override { return mAuxValue; }
    Bool Evict() override { return true; }
    Double GetAuxT() const override { return 0.0; }
    void* GetAuxHandle() const override { return nullptr; }
    ConstData GetAuxData() const override { return ConstData(); }
    Bool HasAuxData() const override { return false; }

    // The format this stream was made to deliver (Clone without arguments keeps it).
    IEnums::SampleFormat GetStreamSampleFormat() const { return mSampleFormat; }

protected:
    // Converts from PCM frames in the owner's format: no more than the owner's length or than the source holds.
    UInt32 DecodeFrames(const ConstData& source, Data& out, IEnums::SampleFormat target, UInt32 firstFrame,
                        UInt32 count) const;

    const IAudio* mOwner;
    UInt32 mStream;
    ConstData mPayload;
    IEnums::SampleFormat mSampleFormat;
    SInt32 mAuxCount = 1;
    Double mAuxValue = 0.0;
};

class RawAudioStream : public AudioStream
{
public:
    using AudioStream::AudioStream;
    IAudioStream* Clone(IEnums::SampleFormat sampleFormat) const override;
    IAudioStream* Clone() const override { return Clone(mSampleFormat); }
    UInt32 Decode(Data& out, IEnums::SampleFormat target, UInt32 firstFrame, UInt32 count) override;
    Bool AcquireData() override { return true; }
    Bool ReleaseData() override { return true; }
    ConstData GetData() const override { return mPayload; }
};

class VorbisDecoderState;

class VorbisAudioStream : public AudioStream
{
public:
    VorbisAudioStream(const IAudio* owner, UInt32 stream, const ConstData& payload, IEnums::SampleFormat sampleFormat);
    ~VorbisAudioStream() override;

    // Called once after construction by whoever makes the stream: false unless the owner holds Vorbis data.
    Bool Open();
    Bool Close();
    // Reads the three header packets and readies the decoder; true at once when it is ready. Failures print.
    Bool InitDecoder();

    IAudioStream* Clone(IEnums::SampleFormat sampleFormat) const override;
    IAudioStream* Clone() const override { return Clone(mSampleFormat); }
    UInt32 Decode(Data& out, IEnums::SampleFormat target, UInt32 firstFrame, UInt32 count) override;
    Bool AcquireData() override;
    Bool ReleaseData() override;
    ConstData GetData() const override { return mBuffer; }

private:
    void TearDownDecoder();
    UInt32 DecodePackets(Data& out, IEnums::SampleFormat target, UInt32 firstFrame, UInt32 count);

    std::unique_ptr<VorbisDecoderState> mState;
    Bool mOpened = false;
    UInt32 mLastDecodeIndex = 0;
    UInt32 mAcquisitions = 0;
    Data mBuffer;
};
} // namespace Vesk::Resource
