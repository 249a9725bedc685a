#include "engine/audio/al11_stream_buffer.h"

#include "engine/audio/al11_formats.h"
#include "engine/audio/al11_renderer.h"
#include "engine/resource/i_audio_stream.h"
#include "engine/resource/sample_conversion.h"

#include <algorithm>

namespace Vesk::Audio::Al11
{
StreamBuffer::StreamBuffer(Renderer* renderer, IEnums::SampleFormat format, UInt32 capacity)
    : mRenderer(renderer), mSampleFormat(format), mCapacity(capacity)
{
}

StreamBuffer::~StreamBuffer() = default;

Bool StreamBuffer::Create()
{
    if (mCreated)
    {
        return true;
    }
    if (mCapacity == 0)
    {
        return false;
    }
    mNumberOfSamples = mCapacity;
    mData.Resize(static_cast<UInt64>(mCapacity) * Resource::GetSampleFrameSize(mSampleFormat));
    alGenBuffers(1, &mBufferId);
    mContext = mRenderer->GetAudioContext();
    if (!Upload())
    {
        return false;
    }
    mCreated = true;
    return true;
}

Bool StreamBuffer::Upload()
{
    if (mRenderer->GetAudioContext() != mContext)
    {
        alGenBuffers(1, &mBufferId);
        mContext = mRenderer->GetAudioContext();
    }
    const UInt64 bytes = static_cast<UInt64>(mNumberOfSamples) * Resource::GetSampleFrameSize(mSampleFormat);
    alBufferData(mBufferId, GetOpenAlFormat(mSampleFormat), mData.GetData(), static_cast<ALsizei>(bytes),
                 static_cast<ALsizei>(mSampleRate));
    return true;
}

UInt32 StreamBuffer::Fill(IAudioStream& stream, UInt32 firstFrame)
{
    if (!stream.Lock())
    {
        return 0;
    }
    // A sound held whole in this buffer's format goes to OpenAL straight from its block; decoding it first would
    // only copy it once more.
    const ConstData whole = stream.GetSampleFormat() == mSampleFormat ? stream.GetData() : ConstData();
    if (whole.GetByteSize() > 0 && stream.AcquireData())
    {
        const UInt32 frames = UploadFrom(stream, firstFrame);
        stream.ReleaseData();
        if (!stream.Unlock())
        {
            return 0;
        }
        return frames;
    }
    mNumberOfSamples = stream.Decode(mData, mSampleFormat, firstFrame, mCapacity);
    if (!stream.Unlock())
    {
        return 0;
    }
    Upload();
    return mNumberOfSamples;
}

UInt32 StreamBuffer::UploadFrom(const IAudioStream& stream, UInt32 firstFrame)
{
    // As a decode does: nothing at or beyond the end, which leaves the buffer empty.
    const ConstData whole = stream.GetData();
    const UInt32 frameSize = Resource::GetSampleFrameSize(mSampleFormat);
    const UInt64 held = std::min<UInt64>(stream.GetNumberOfSamples(), whole.GetByteSize() / frameSize);
    const UInt64 first = std::min<UInt64>(firstFrame, held);
    mNumberOfSamples = static_cast<UInt32>(std::min<UInt64>(mCapacity, held - first));
    if (mRenderer->GetAudioContext() != mContext)
    {
        alGenBuffers(1, &mBufferId);
        mContext = mRenderer->GetAudioContext();
    }
    alBufferData(mBufferId, GetOpenAlFormat(mSampleFormat), whole.GetData() + first * frameSize,
                 static_cast<ALsizei>(static_cast<UInt64>(mNumberOfSamples) * frameSize),
                 static_cast<ALsizei>(mSampleRate));
    return mNumberOfSamples;
}

Bool StreamBuffer::Acquire()
{
    if (mInUse)
    {
        return false;
    }
    mInUse = true;
    return true;
}

Bool StreamBuffer::Release()
{
    if (!mInUse)
    {
        return false;
    }
    mInUse = false;
    return true;
}

Bool StreamBuffer::Destroy()
{
    if (!mCreated)
    {
        return true;
    }
    mData.Release();
    if (mRenderer->GetAudioContext() == mContext)
    {
        alDeleteBuffers(1, &mBufferId);
    }
    mBufferId = 0;
    mCreated = false;
    return true;
}
} // namespace Vesk::Audio::Al11
