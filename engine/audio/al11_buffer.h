// Vesk::Audio::Al11::Buffer: a sound for OpenAL. A STATIC buffer uploads its whole stream into one OpenAL buffer at
// Init and playables queue that buffer directly; a STREAM buffer owns no OpenAL buffer (the playable decodes its
// stream into stream buffers); DEFAULT becomes STREAM above 128 KiB of samples and STATIC otherwise.
//
// The OpenAL name remembers the host's audio context it was made in: it is deleted only while that context is
// current, and GetBufferId sets the buffer up again once the context has changed. The stream is borrowed.
#pragma once

#include "engine/audio/i_buffer.h"
#include "engine/audio/object.h"

#include <AL/al.h>

namespace Vesk::Audio::Al11
{
class Renderer;

class Buffer final : public ObjectKind<IBuffer>
{
public:
    // Streams of more bytes than this are streamed by a DEFAULT buffer.
    static constexpr UInt64 kStaticSizeLimit = 0x20000;

    explicit Buffer(Audio::Renderer* renderer);

    static const ClassInfo& GetStaticClassInfo();
    const ClassInfo& GetClassInfo() const override { return GetStaticClassInfo(); }

    Bool SetBufferType(IEnums::BufferType type) override;
    IEnums::BufferType GetBufferType() const override { return mBufferType; }
    Bool SetReservedValue(SInt32 value) override;
    SInt32 GetReservedValue() const override { return mReservedValue; }
    Bool SetSampleFormat(IEnums::SampleFormat format) override;
    IEnums::SampleFormat GetSampleFormat() const override { return mSampleFormat; }
    Bool SetSampleRate(UInt32 rate) override;
    UInt32 GetSampleRate() const override { return mSampleRate; }
    Bool SetNumberOfSamples(UInt32 count) override;
    UInt32 GetNumberOfSamples() const override { return mNumberOfSamples; }
    Bool SetStream(IAudioStream* stream) override;
    IAudioStream* GetStream() const override { return mStream; }

    // Decides the type, makes the OpenAL name of a static buffer and uploads; false for a buffer without samples.
    Bool Init() override;
    Bool DeInit() override;
    // Uploads the stream of a static buffer that is not set up yet.
    Bool Update() override;

    // The OpenAL name (0 for a streamed buffer), set up again first when the host's context has changed.
    virtual ALuint GetBufferId();
    // Samples over rate, in seconds; 0 without a rate.
    virtual Double GetDuration() const;
    // The same buffer, or one of the same sample format and rate: the two can share a source's queue.
    virtual Bool IsCompatible(const Buffer& other) const;

private:
    Renderer* mRenderer;
    SInt32 mReservedValue = 1;
    IEnums::BufferType mBufferType = IEnums::BufferType::DEFAULT;
    IEnums::SampleFormat mSampleFormat = IEnums::SampleFormat::MONO_8_BIT;
    UInt32 mSampleRate = 0;
    UInt32 mNumberOfSamples = 0;
    IAudioStream* mStream = nullptr;
    ALuint mBufferId = 0;
    Bool mNotCreated = true;
    const void* mContext = nullptr;
};
} // namespace Vesk::Audio::Al11
