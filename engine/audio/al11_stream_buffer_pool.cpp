#include "engine/audio/al11_stream_buffer_pool.h"

#include "engine/audio/al11_stream_buffer.h"
#include "engine/base/scoped_lock.h"

namespace Vesk::Audio::Al11
{
namespace
{
// The list index of a format, or -1 for a value outside the enumeration (which a graph description can carry).
SInt32 GetFormatIndex(IEnums::SampleFormat format)
{
    const auto index = static_cast<UInt32>(format);
    return index < StreamBufferPool::kNumberOfFormats ? static_cast<SInt32>(index) : -1;
}
} // namespace

StreamBufferPool::StreamBufferPool(Renderer* renderer, UInt32 capacity) : mRenderer(renderer), mCapacity(capacity) {}

StreamBufferPool::~StreamBufferPool()
{
    for (UInt32 i = 0; i < kNumberOfFormats; ++i)
    {
        for (Array<StreamBuffer*>* list : {&mReleased[i], &mFree[i]})
        {
            for (StreamBuffer* buffer : *list)
            {
                buffer->Destroy();
                delete buffer;
            }
        }
    }
}

StreamBuffer* StreamBufferPool::GetStreamBuffer(IEnums::SampleFormat format, UInt32 sampleRate)
{
    const SInt32 index = GetFormatIndex(format);
    if (index < 0)
    {
        return nullptr;
    }
    System::ScopedLock lock(mLock);
    Array<StreamBuffer*>& free = mFree[index];
    if (free.GetCount() != 0)
    {
        StreamBuffer* buffer = free[free.GetCount() - 1];
        free.Truncate(free.GetCount() - 1);
        buffer->SetSampleRate(sampleRate);
        return buffer;
    }
    auto* buffer = new StreamBuffer(mRenderer, format, mCapacity);
    buffer->SetSampleRate(sampleRate);
    buffer->Create();
    ++mNumberOfStreamBuffersCreated;
    return buffer;
}

void StreamBufferPool::ReleaseStreamBuffer(StreamBuffer* buffer)
{
    const SInt32 index = buffer == nullptr ? -1 : GetFormatIndex(buffer->GetSampleFormat());
    if (index < 0)
    {
        return;
    }
    System::ScopedLock lock(mLock);
    mReleased[index].Add(buffer);
}

void StreamBufferPool::RecycleStreamBuffers()
{
    System::ScopedLock lock(mLock);
    for (UInt32 i = 0; i < kNumberOfFormats; ++i)
    {
        for (StreamBuffer* buffer : mReleased[i])
        {
            mFree[i].Add(buffer);
        }
        mReleased[i].Empty();
    }
}
} // namespace Vesk::Audio::Al11
