// Vesk::Audio::Al11::Playable: one OpenAL source that plays a list of buffers back to back as one continuous sound
// whose place in time its owner dictates. Every render step in which the playable was submitted, Render gets the
// time of the owner's timeline and keeps the source's queue filled so that the source plays the samples of that
// time: static buffers are queued whole, streamed ones are decoded into stream buffers borrowed from the renderer's
// pool, as many in flight as the number of stream buffers allows, and refilled as OpenAL reports them played. A time
// that does not move forward, or a new source, restarts the sound at the right sample.
//
// The buffers are borrowed; the playable owns the decoding streams it makes for streamed buffers (one per entry,
// released while it is swapped out) and its entry records. Render, Stop and the source run on the thread that
// renders; the setters run on the graph's threads between render steps, except the volume, which the output pass
// sets while the previous frame renders (so it is atomic: a render takes the newest).
#pragma once

#include "engine/audio/al11_mix_clock.h"
#include "engine/audio/i_playable.h"
#include "engine/audio/object.h"
#include "engine/base/array.h"

#include <AL/al.h>

#include <array>
#include <atomic>

namespace Vesk
{
class IAudioStream;
}

namespace Vesk::Audio::Al11
{
class Buffer;
class Renderer;
class StreamBuffer;

class Playable final : public ObjectKind<IPlayable>
{
public:
    static constexpr UInt32 kMaxNumberOfStreamBuffers = 64;
    // Sample frames a source must hold beyond the buffer it plays for a render step to take it as playing without
    // asking OpenAL: one stream buffer's worth, far more than a render step lasts.
    static constexpr UInt32 kWellFedFrames = 4096;

    explicit Playable(Audio::Renderer* renderer);
    ~Playable() override;

    static const ClassInfo& GetStaticClassInfo();
    const ClassInfo& GetClassInfo() const override { return GetStaticClassInfo(); }

    Bool Render(const Matrix& transform, Double time) override;
    Bool Stop() override;
    Bool SetEndlessLoopEnabled(Bool enable) override;
    Bool IsEndlessLoopEnabled() const override { return mEndlessLoop; }
    Bool SetSampleFormat(IEnums::SampleFormat format) override;
    IEnums::SampleFormat GetSampleFormat() const override { return mSampleFormat; }
    // False, keeping the old value, outside 1 to 64.
    Bool SetNumberOfStreamBuffers(UInt32 count) override;
    UInt32 GetNumberOfStreamBuffers() const override { return mNumberOfStreamBuffers; }
    Bool SetVolume(Float volume) override;
    Float GetVolume() const override { return mVolume.load(std::memory_order_relaxed); }
    Bool SetReferenceDistance(Float distance) override;
    Float GetReferenceDistance() const override { return mReferenceDistance; }
    Bool SetRolloffFactor(Float factor) override;
    Float GetRolloffFactor() const override { return mRolloffFactor; }
    Bool SetMaxDistance(Float distance) override;
    Float GetMaxDistance() const override { return mMaxDistance; }
    Bool RemoveAllBuffers() override;
    // False for a buffer of another back end.
    Bool AddBuffer(IBuffer* buffer) override;
    UInt32 GetNumberOfBuffers() const override { return mNumberOfBuffers; }
    IBuffer* GetBuffer(UInt32 index) const override;
    Double GetBufferStartTime(UInt32 index) const override;
    Bool HasDuration() const override { return mTotalDuration > 0; }

    Bool DeInit() override;
    Bool CreateSelf() override { return CreateStreams(); }
    Bool DestroySelf() override;
    Bool SuspendSelf() override { return DestroySelf(); }
    Bool ResumeSelf() override { return CreateStreams(); }

    // Makes the source when there is none (or it belongs to a lost context) and sets its position and gain; true
    // when it made one.
    Bool UpdateSource(const Matrix& transform);
    // Stops the source, deletes it and gives the stream buffers back to the pool.
    void ReleaseSource();
    // Takes the buffers OpenAL has played through off the source's queue; how many, and in playedFrames (where
    // given) their frames.
    UInt32 UnqueueProcessedBuffers(UInt64* playedFrames = nullptr);

    // std::fmod (time, duration) for a positive duration, in a fraction of its time: where a looping playable is in
    // its buffer list.
    static Double WrapTime(Double time, Double duration);

    ALuint GetSource() const { return mSource; }
    Bool IsPlaying() const { return mPlaying; }
    IEnums::SampleFormat GetEffectiveSampleFormat() const { return mEffectiveSampleFormat; }
    UInt32 GetEffectiveSampleRate() const { return mEffectiveSampleRate; }

private:
    struct BufferEntry
    {
        Buffer* buffer = nullptr;
        IAudioStream* stream = nullptr;
        Double startTime = 0;
        Bool owned = false;
    };

    Bool CreateStreams();
    void DeleteOwnedStreams();
    // The index of the buffer that holds the position, -1 past the end.
    SInt32 FindBuffer(Double position) const;
    // Queues from the current buffer on; seek is the sample offset the fresh source must start at.
    void QueueBuffers(SInt64& seek, SInt64 startOffset);
    StreamBuffer* AcquireStreamBuffer();
    // Appends a buffer of the given frames to the source's queue.
    void Enqueue(ALuint name, UInt32 frames);
    // Whether the queue holds at least kWellFedFrames beyond its first buffer.
    Bool IsWellFed() const;
    // The time the given frames take to play, in nanoseconds.
    SInt64 GetPlayTime(UInt64 frames) const;

    // What a render step of a playing source reads comes first, close together: a step visits every playable once a
    // frame, after OpenAL's mix has gone through the caches.
    Renderer* mRenderer;
    ALuint mSource = 0;
    Bool mPlaying = false;
    Bool mEndlessLoop = false;
    Bool mWrapped = false;
    // The last queueing stopped at a streamed buffer because no stream buffer was free.
    Bool mWaitingForStreamBuffer = false;
    UInt32 mNumberOfBuffers = 0;
    SInt32 mCurrentBuffer = 0;
    UInt32 mNumberOfStreamBuffers = 3;
    // How many of the slots' stream buffers are queued (acquired and not yet released).
    UInt32 mStreamBuffersInUse = 0;
    // The frames queued behind the buffer at the head of the queue (the sum of mQueuedFrames but its first).
    UInt64 mQueuedAhead = 0;
    Double mTotalDuration = 0;
    Double mLastTime = 0;
    Double mLastPosition = 0;
    std::atomic<Float> mVolume = 1.0f;
    // The gain and position the source holds.
    Float mSentGain = 1.0f;
    std::array<Float, 3> mSentPosition = {0.0f, 0.0f, 0.0f};
    const void* mSourceContext = nullptr;
    PlayedBuffersSchedule mPlayedBuffers;
    Array<StreamBuffer*> mStreamBuffers;
    // The frames of each buffer on the source's queue that OpenAL has not reported played, oldest first.
    Array<UInt32> mQueuedFrames;
    Array<BufferEntry*> mEntries;
    UInt32 mSampleOffset = 0;
    Float mReferenceDistance = 1.0f;
    Float mRolloffFactor = 1.0f;
    Float mMaxDistance = 1.0e37f;
    IEnums::SampleFormat mSampleFormat = IEnums::SampleFormat::DEFAULT;
    IEnums::SampleFormat mEffectiveSampleFormat = IEnums::SampleFormat::DEFAULT;
    UInt32 mEffectiveSampleRate = 0;
};
} // namespace Vesk::Audio::Al11
