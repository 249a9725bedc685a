#include "engine/audio/al11_playable.h"

#include "engine/audio/al11_buffer.h"
#include "engine/audio/al11_renderer.h"
#include "engine/audio/al11_stream_buffer.h"
#include "engine/resource/i_audio_stream.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Vesk::Audio::Al11
{
Playable::Playable(Audio::Renderer* renderer) : ObjectKind(renderer), mRenderer(dynamic_cast<Renderer*>(renderer)) {}

Playable::~Playable()
{
    DeleteOwnedStreams();
    for (BufferEntry* entry : mEntries)
    {
        delete entry;
    }
}

const Playable::ClassInfo& Playable::GetStaticClassInfo()
{
    static const ClassInfo info("Vesk::Audio::Al11::Playable", &CreateObjectFor<Playable>,
                                &Object::GetStaticClassInfo(), nullptr, nullptr);
    return info;
}

Bool Playable::SetEndlessLoopEnabled(Bool enable)
{
    mEndlessLoop = enable;
    return true;
}

Bool Playable::SetSampleFormat(IEnums::SampleFormat format)
{
    mSampleFormat = format;
    return true;
}

Bool Playable::SetNumberOfStreamBuffers(UInt32 count)
{
    if (count < 1 || count > kMaxNumberOfStreamBuffers)
    {
        return false;
    }
    mNumberOfStreamBuffers = count;
    return true;
}

Bool Playable::SetVolume(Float volume)
{
    mVolume.store(volume, std::memory_order_relaxed);
    return true;
}

Bool Playable::SetReferenceDistance(Float distance)
{
    mReferenceDistance = distance;
    return true;
}

Bool Playable::SetRolloffFactor(Float factor)
{
    mRolloffFactor = factor;
    return true;
}

Bool Playable::SetMaxDistance(Float distance)
{
    mMaxDistance = distance;
    return true;
}

Bool Playable::RemoveAllBuffers()
{
    Stop();
    DeleteOwnedStreams();
    mNumberOfBuffers = 0;
    mTotalDuration = 0;
    return true;
}

Bool Playable::AddBuffer(IBuffer* buffer)
{
    auto* added = dynamic_cast<Buffer*>(buffer);
    if (added == nullptr)
    {
        return false;
    }
    const Buffer* reference = mNumberOfBuffers == 0 ? added : mEntries[0]->buffer;
    mEffectiveSampleRate = reference->GetSampleRate();
    mEffectiveSampleFormat =
        mSampleFormat != IEnums::SampleFormat::DEFAULT ? mSampleFormat : reference->GetSampleFormat();
    IAudioStream* stream = added->GetStream();
    Bool owned = false;
    if (added->GetBufferType() != IEnums::BufferType::STATIC && stream != nullptr)
    {
        stream = stream->Clone(mEffectiveSampleFormat);
        owned = true;
    }
    if (mNumberOfBuffers == static_cast<UInt32>(mEntries.GetCount()))
    {
        mEntries.Add(new BufferEntry());
    }
    BufferEntry& entry = *mEntries[static_cast<SInt32>(mNumberOfBuffers)];
    entry = BufferEntry{added, stream, mTotalDuration, owned};
    ++mNumberOfBuffers;
    mTotalDuration += added->GetDuration();
    return true;
}

IBuffer* Playable::GetBuffer(UInt32 index) const
{
    return index < mNumberOfBuffers ? mEntries[static_cast<SInt32>(index)]->buffer : nullptr;
}

Double Playable::GetBufferStartTime(UInt32 index) const
{
    return index < mNumberOfBuffers ? mEntries[static_cast<SInt32>(index)]->startTime : 0.0;
}

Bool Playable::CreateStreams()
{
    for (UInt32 i = 0; i < mNumberOfBuffers; ++i)
    {
        BufferEntry& entry = *mEntries[static_cast<SInt32>(i)];
        if (entry.owned && entry.stream == nullptr)
        {
            IAudioStream* source = entry.buffer->GetStream();
            entry.stream = source == nullptr ? nullptr : source->Clone(mEffectiveSampleFormat);
            if (entry.stream == nullptr)
            {
                return false;
            }
        }
    }
    return true;
}

void Playable::DeleteOwnedStreams()
{
    for (UInt32 i = 0; i < mNumberOfBuffers; ++i)
    {
        BufferEntry& entry = *mEntries[static_cast<SInt32>(i)];
        if (entry.owned)
        {
            delete entry.stream;
            entry.stream = nullptr;
        }
    }
}

Bool Playable::DestroySelf()
{
    DeleteOwnedStreams();
    return true;
}

Bool Playable::DeInit()
{
    if (!ObjectKind::DeInit())
    {
        return false;
    }
    mPlaying = false;
    ReleaseSource();
    mCurrentBuffer = 0;
    mLastTime = 0;
    mLastPosition = 0;
    mWrapped = false;
    return true;
}

Bool Playable::UpdateSource(const Matrix& transform)
{
    const void* context = mRenderer->GetAudioContext();
    const Bool created = mSource == 0 || context != mSourceContext;
    if (created)
    {
        alGenSources(1, &mSource);
        alSourcei(mSource, AL_SOURCE_RELATIVE, AL_FALSE);
        alSourcef(mSource, AL_PITCH, 1.0f);
        alSourcef(mSource, AL_GAIN, 1.0f);
        alSource3f(mSource, AL_POSITION, 0.0f, 0.0f, 0.0f);
        alSource3f(mSource, AL_VELOCITY, 0.0f, 0.0f, 0.0f);
        alSourcei(mSource, AL_LOOPING, AL_FALSE);
        alSourcef(mSource, AL_REFERENCE_DISTANCE, mReferenceDistance);
        alSourcef(mSource, AL_ROLLOFF_FACTOR, mRolloffFactor);
        alSourcef(mSource, AL_MAX_DISTANCE, mMaxDistance);
        mSourceContext = context;
        mQueuedFrames.Clear();
        mQueuedAhead = 0;
        mPlayedBuffers.Restart();
        mSentPosition = {0.0f, 0.0f, 0.0f};
        mSentGain = 1.0f;
    }
    // OpenAL works out a playing source's mix again at every change of its properties, a change to the same value
    // too, so what the source holds already is not sent again.
    const std::array<Float, 3> position = {transform.Get(0, 3), transform.Get(1, 3), transform.Get(2, 3)};
    if (std::memcmp(position.data(), mSentPosition.data(), sizeof(position)) != 0)
    {
        alSource3f(mSource, AL_POSITION, position[0], position[1], position[2]);
        mSentPosition = position;
    }
    const Float gain = mVolume.load(std::memory_order_relaxed);
    if (std::memcmp(&gain, &mSentGain, sizeof(gain)) != 0)
    {
        alSourcef(mSource, AL_GAIN, gain);
        mSentGain = gain;
    }
    return created;
}

UInt32 Playable::UnqueueProcessedBuffers(UInt64* playedFrames)
{
    ALint processed = 0;
    alGetSourcei(mSource, AL_BUFFERS_PROCESSED, &processed);
    if (processed <= 0)
    {
        return 0;
    }
    const auto taken = static_cast<UInt32>(processed);
    // One call takes as many played names off the queue as it can hold: OpenAL locks its context in every call.
    std::array<ALuint, kMaxNumberOfStreamBuffers> names{};
    while (processed > 0)
    {
        const ALint count = std::min<ALint>(processed, static_cast<ALint>(names.size()));
        alSourceUnqueueBuffers(mSource, count, names.data());
        for (ALint i = 0; i < count; ++i)
        {
            for (StreamBuffer* buffer : mStreamBuffers)
            {
                if (buffer != nullptr && buffer->GetBufferId() == names[static_cast<UInt64>(i)])
                {
                    if (buffer->Release())
                    {
                        --mStreamBuffersInUse;
                    }
                    break;
                }
            }
        }
        const SInt32 removed = std::min(static_cast<SInt32>(count), mQueuedFrames.GetCount());
        for (SInt32 i = 0; playedFrames != nullptr && i < removed; ++i)
        {
            *playedFrames += mQueuedFrames[i];
        }
        mQueuedFrames.RemoveItems(0, removed);
        mQueuedAhead = 0;
        for (SInt32 i = 1; i < mQueuedFrames.GetCount(); ++i)
        {
            mQueuedAhead += mQueuedFrames[i];
        }
        processed -= count;
    }
    return taken;
}

Bool Playable::IsWellFed() const
{
    return mQueuedAhead >= kWellFedFrames;
}

SInt64 Playable::GetPlayTime(UInt64 frames) const
{
    return mEffectiveSampleRate == 0 ? -1 : static_cast<SInt64>(frames * 1000000000 / mEffectiveSampleRate);
}

void Playable::Enqueue(ALuint name, UInt32 frames)
{
    alSourceQueueBuffers(mSource, 1, &name);
    if (mQueuedFrames.GetCount() > 0)
    {
        mQueuedAhead += frames;
    }
    mQueuedFrames.Add(frames);
}

void Playable::ReleaseSource()
{
    if (mSource != 0)
    {
        UnqueueProcessedBuffers();
        alSourceStop(mSource);
        UnqueueProcessedBuffers();
        if (mRenderer->GetAudioContext() == mSourceContext)
        {
            alDeleteSources(1, &mSource);
        }
        mSource = 0;
    }
    mQueuedFrames.Clear();
    mQueuedAhead = 0;
    mPlayedBuffers.Restart();
    mStreamBuffersInUse = 0;
    mWaitingForStreamBuffer = false;
    for (StreamBuffer*& buffer : mStreamBuffers)
    {
        if (buffer != nullptr)
        {
            buffer->Release();
            mRenderer->ReleaseStreamBuffer(buffer);
            buffer = nullptr;
        }
    }
    if (mNumberOfStreamBuffers < static_cast<UInt32>(mStreamBuffers.GetCount()))
    {
        mStreamBuffers.Truncate(static_cast<SInt32>(mNumberOfStreamBuffers));
    }
}

Bool Playable::Stop()
{
    if (mPlaying)
    {
        ReleaseSource();
        mLastTime = 0;
        mPlaying = false;
    }
    return true;
}

Double Playable::WrapTime(Double time, Double duration)
{
    if (!(time >= 0))
    {
        return std::fmod(time, duration);
    }
    if (time < duration)
    {
        return time;
    }
    // The remainder of a division is exact in binary floating point, so one fused multiply-add with the right
    // quotient gives std::fmod's value; a quotient the division rounded off by one puts it outside the duration.
    const Double quotient = std::floor(time / duration);
    const Double rest = std::fma(-quotient, duration, time);
    return rest >= 0 && rest < duration ? rest : std::fmod(time, duration);
}

SInt32 Playable::FindBuffer(Double position) const
{
    for (UInt32 i = 1; i < mNumberOfBuffers; ++i)
    {
        if (mEntries[static_cast<SInt32>(i)]->startTime > position)
        {
            return static_cast<SInt32>(i) - 1;
        }
    }
    return position >= mTotalDuration ? -1 : static_cast<SInt32>(mNumberOfBuffers) - 1;
}

StreamBuffer* Playable::AcquireStreamBuffer()
{
    const auto wanted = static_cast<SInt32>(mNumberOfStreamBuffers);
    const Bool refill = mStreamBuffers.GetCount() == 0 || mStreamBuffers[0] == nullptr;
    // Every slot queued and none to add: what most render steps of a playing source find.
    if (!refill && mStreamBuffers.GetCount() >= wanted &&
        mStreamBuffersInUse == static_cast<UInt32>(mStreamBuffers.GetCount()))
    {
        return nullptr;
    }
    while (mStreamBuffers.GetCount() < wanted)
    {
        mStreamBuffers.Add(mRenderer->GetStreamBuffer(mEffectiveSampleFormat, mEffectiveSampleRate));
    }
    if (refill)
    {
        for (StreamBuffer*& buffer : mStreamBuffers)
        {
            if (buffer == nullptr)
            {
                buffer = mRenderer->GetStreamBuffer(mEffectiveSampleFormat, mEffectiveSampleRate);
            }
        }
    }
    for (StreamBuffer* buffer : mStreamBuffers)
    {
        if (buffer != nullptr && buffer->Acquire())
        {
            ++mStreamBuffersInUse;
            return buffer;
        }
    }
    return nullptr;
}

void Playable::QueueBuffers(SInt64& seek, SInt64 startOffset)
{
    mWaitingForStreamBuffer = false;
    const Buffer* first = mEntries[0]->buffer;
    const Bool formatsMatch = first->GetSampleFormat() == mEffectiveSampleFormat;
    while (mCurrentBuffer >= 0 && static_cast<UInt32>(mCurrentBuffer) < mNumberOfBuffers)
    {
        BufferEntry& entry = *mEntries[mCurrentBuffer];
        const UInt32 count = entry.buffer->GetNumberOfSamples();
        if (mSampleOffset < count)
        {
            if (formatsMatch && entry.buffer->GetBufferType() == IEnums::BufferType::STATIC &&
                entry.buffer->IsCompatible(*first))
            {
                Enqueue(entry.buffer->GetBufferId(), count - mSampleOffset);
                mSampleOffset = count;
                if (seek < 0)
                {
                    seek = startOffset;
                }
            }
            else
            {
                StreamBuffer* buffer = entry.stream == nullptr ? nullptr : AcquireStreamBuffer();
                if (buffer == nullptr)
                {
                    // No free stream buffer: the next step goes on. A buffer without a stream has nothing to give.
                    if (entry.stream != nullptr)
                    {
                        mWaitingForStreamBuffer = true;
                        return;
                    }
                    mSampleOffset = count;
                }
                else
                {
                    const UInt32 filled = buffer->Fill(*entry.stream, mSampleOffset);
                    Enqueue(buffer->GetBufferId(), filled);
                    // A stream shorter than its buffer claims ends the buffer here rather than spinning on it.
                    mSampleOffset = filled == 0 ? count : mSampleOffset + filled;
                    if (seek < 0)
                    {
                        seek = 0;
                    }
                }
            }
        }
        if (mSampleOffset >= count)
        {
            ++mCurrentBuffer;
            mSampleOffset -= count;
            startOffset -= count;
        }
    }
}

Bool Playable::Render(const Matrix& transform, Double time)
{
    if (mNumberOfBuffers == 0)
    {
        return true;
    }
    if (!Resume())
    {
        return false;
    }
    const Bool created = UpdateSource(transform);
    Bool wellFed = false;
    if (time <= mLastTime || created)
    {
        Stop();
        UpdateSource(transform);
    }
    else
    {
        const SInt64 clock = mRenderer->GetMixClock();
        if (mPlayedBuffers.IsDue(clock))
        {
            UInt64 playedFrames = 0;
            const Bool played = UnqueueProcessedBuffers(&playedFrames) > 0;
            // The head's length matters only when it changed; the list is not read otherwise.
            const SInt64 head = !played || mQueuedFrames.GetCount() == 0 ? -1 : GetPlayTime(mQueuedFrames[0]);
            mPlayedBuffers.Asked(clock, played ? GetPlayTime(playedFrames) : -1, head);
        }
        wellFed = mPlaying && IsWellFed();
    }
    const Double position = mEndlessLoop && mTotalDuration > 0 ? WrapTime(time, mTotalDuration) : time;
    SInt64 startOffset = 0;
    if (!mPlaying)
    {
        mCurrentBuffer = FindBuffer(position);
        if (mCurrentBuffer < 0)
        {
            Stop();
            return true;
        }
        const BufferEntry& entry = *mEntries[mCurrentBuffer];
        mSampleOffset =
            static_cast<UInt32>(static_cast<Double>(entry.buffer->GetSampleRate()) * (position - entry.startTime));
        startOffset = mSampleOffset;
    }
    if (position < mLastPosition)
    {
        mWrapped = false;
    }
    mLastTime = time;
    mLastPosition = position;
    if (mEndlessLoop && static_cast<UInt32>(mCurrentBuffer) >= mNumberOfBuffers && !mWrapped &&
        position >= mEntries[static_cast<SInt32>(mNumberOfBuffers) - 1]->startTime)
    {
        mCurrentBuffer = 0;
        mWrapped = true;
    }
    SInt64 seek = -1;
    // A queue that stopped for want of a free stream buffer stops at the same place again while every slot is still
    // queued: most steps of a streaming source find that, and need not look at its buffers for it.
    const Bool starved = mPlaying && mWaitingForStreamBuffer &&
                         mStreamBuffers.GetCount() >= static_cast<SInt32>(mNumberOfStreamBuffers) &&
                         mStreamBuffersInUse == static_cast<UInt32>(mStreamBuffers.GetCount());
    if (!starved)
    {
        QueueBuffers(seek, startOffset);
    }
    // A source that still had a full portion queued behind the one it plays when it reported its played buffers
    // cannot have run dry since: only a fresh source or one close to the end of its queue is asked for its state.
    if (!mPlaying)
    {
        alSourcePlay(mSource);
        mPlayedBuffers.Restart(mRenderer->GetMixClock());
    }
    else if (!wellFed)
    {
        ALint state = 0;
        alGetSourcei(mSource, AL_SOURCE_STATE, &state);
        if (state != AL_PLAYING)
        {
            alSourcePlay(mSource);
            mPlayedBuffers.Restart(mRenderer->GetMixClock());
        }
    }
    if (!mPlaying && seek > 0)
    {
        alSourcei(mSource, AL_SAMPLE_OFFSET, static_cast<ALint>(seek));
    }
    mPlaying = true;
    return true;
}
} // namespace Vesk::Audio::Al11
