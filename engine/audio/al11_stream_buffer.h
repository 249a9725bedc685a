// Vesk::Audio::Al11::StreamBuffer: one OpenAL buffer of a fixed number of sample frames (the pool's capacity) and
// the bytes it is filled from. A playable that streams borrows stream buffers from the renderer's pool, fills them
// portion by portion from its audio stream, queues them on its source and marks them in use until OpenAL reports them
// played. Only the thread that renders touches one.
#pragma once

#include "engine/base/data.h"
#include "engine/base/enums.h"
#include "engine/base/types.h"

#include <AL/al.h>

namespace Vesk
{
class IAudioStream;
}

namespace Vesk::Audio::Al11
{
class Renderer;

class StreamBuffer
{
public:
    StreamBuffer(Renderer* renderer, IEnums::SampleFormat format, UInt32 capacity);
    StreamBuffer(const StreamBuffer&) = delete;
    StreamBuffer& operator=(const StreamBuffer&) = delete;

    // Hands the held samples to OpenAL; under a context other than the one the name was made in, a new name is
    // made first (names of a lost context can be neither used nor deleted).
    virtual Bool Upload();
    virtual void SetSampleRate(UInt32 rate) { mSampleRate = rate; }
    // Decodes up to the capacity from the stream's first frame on and uploads it; the frames written, 0 when the
    // stream could not be locked.
    virtual UInt32 Fill(IAudioStream& stream, UInt32 firstFrame);
    virtual IEnums::SampleFormat GetSampleFormat() const { return mSampleFormat; }
    virtual UInt32 GetNumberOfSamples() const { return mNumberOfSamples; }
    virtual UInt32 GetSampleRate() const { return mSampleRate; }
    virtual ALuint GetBufferId() const { return mBufferId; }
    virtual Bool IsInUse() const { return mInUse; }
    // Marks the buffer queued; false when it is in use already.
    virtual Bool Acquire();
    // Marks it played; false when it was not in use.
    virtual Bool Release();
    virtual ~StreamBuffer();
    // Makes the OpenAL name and uploads silence of the full capacity; false for a capacity of 0.
    virtual Bool Create();
    virtual Bool Destroy();

private:
    // Uploads up to the capacity from the stream's whole block (held, in this buffer's format); the frames given.
    UInt32 UploadFrom(const IAudioStream& stream, UInt32 firstFrame);

    Renderer* mRenderer;
    IEnums::SampleFormat mSampleFormat;
    UInt32 mSampleRate = 0;
    UInt32 mNumberOfSamples = 0;
    Data mData;
    UInt32 mCapacity;
    ALuint mBufferId = 0;
    Bool mCreated = false;
    Bool mInUse = false;
    const void* mContext = nullptr;
};
} // namespace Vesk::Audio::Al11
