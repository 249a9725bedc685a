// Vesk::Audio::Al11::StreamBufferPool: the renderer's stream buffers, kept per sample format. Playables take
// buffers with GetStreamBuffer and give them back with ReleaseStreamBuffer; a buffer given back waits in the
// released list until the next render step's RecycleStreamBuffers, so that OpenAL has let go of it before another
// playable fills it. Buffers are made on demand and destroyed only with the pool.
//
// The pool owns every buffer on its lists; a buffer handed out belongs to the playable until it is given back.
// Its own lock guards the lists: buffers are taken and given back in the render step, and given back by
// playables that are de-initialised on the graph's threads.
#pragma once

#include "engine/base/array.h"
#include "engine/base/enums.h"
#include "engine/base/mutex.h"

namespace Vesk::Audio::Al11
{
class Renderer;
class StreamBuffer;

class StreamBufferPool
{
public:
    // One list per sample format value, DEFAULT included.
    static constexpr UInt32 kNumberOfFormats = 5;

    StreamBufferPool(Renderer* renderer, UInt32 capacity);
    StreamBufferPool(const StreamBufferPool&) = delete;
    StreamBufferPool& operator=(const StreamBufferPool&) = delete;
    virtual ~StreamBufferPool();

    // The most recently recycled free buffer of the format, else a new one; null for a format outside the
    // enumeration.
    StreamBuffer* GetStreamBuffer(IEnums::SampleFormat format, UInt32 sampleRate);
    // Null and buffers of a format outside the enumeration are ignored.
    void ReleaseStreamBuffer(StreamBuffer* buffer);
    void RecycleStreamBuffers();

    UInt32 GetNumberOfStreamBuffersCreated() const { return mNumberOfStreamBuffersCreated; }

private:
    Array<StreamBuffer*> mReleased[kNumberOfFormats];
    Array<StreamBuffer*> mFree[kNumberOfFormats];
    Renderer* mRenderer;
    UInt32 mCapacity;
    UInt32 mNumberOfStreamBuffersCreated = 0;
    System::Mutex mLock;
};
} // namespace Vesk::Audio::Al11
