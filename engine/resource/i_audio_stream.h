// Vesk::IAudioStream: PCM access to one stream of an audio resource. The audio side reads a sound through it in any
// of the four sample formats, converting on the fly, either piece by piece with Decode or, for a static upload, as one
// decoded block between AcquireData and ReleaseData. A stream is owned by whoever created it, borrows its resource's
// data and must not outlive the resource. One thread at a time.
#pragma once

#include "engine/base/data.h"
#include "engine/base/enums.h"
#include "engine/base/types.h"

namespace Vesk
{
class IAudioStream
{
public:
    virtual ~IAudioStream() = default;

    // A new stream of the same kind over the same resource, delivering the given (or this stream's) sample format.
    virtual IAudioStream* Clone(IEnums::SampleFormat sampleFormat) const = 0;
    virtual IAudioStream* Clone() const = 0;

    // Sample frames of the whole sound.
    virtual UInt32 GetNumberOfSamples() const = 0;
    // The frame at a time in seconds (truncated), and the time of a frame.
    virtual SInt64 GetSampleIndex(Double seconds) const = 0;
    virtual Double GetSampleTime(UInt32 index) const = 0;
    virtual Double GetSampleRate() const = 0;
    virtual Double GetSampleDuration() const = 0;
    virtual Double GetDuration() const = 0;
    // The format of the resource's own samples, its frame size and the bytes of all frames in it.
    virtual IEnums::SampleFormat GetSampleFormat() const = 0;
    virtual UInt32 GetBytesPerSample() const = 0;
    virtual UInt64 GetTotalByteSize() const = 0;

    // The resource streams answer true.
    virtual Bool IsAuxEnabled() const = 0;
    // Brackets around decoding; both stream kinds need no lock and answer true.
    virtual Bool Lock() = 0;
    virtual Bool Unlock() = 0;
    // Converts up to count frames from firstFrame into out (from its first byte) in the target format; returns the
    // frames written: fewer when the sound ends or out is too small, 0 at or beyond the end or without a converter.
    virtual UInt32 Decode(Data& out, IEnums::SampleFormat target, UInt32 firstFrame, UInt32 count) = 0;

    // Two values a user may keep with the stream (the resource streams start with 1 and 0.0); the setters answer
    // true.
    virtual Bool SetAuxCount(SInt32 count) = 0;
    virtual SInt32 GetAuxCount() const = 0;
    virtual Bool SetAuxValue(Double value) = 0;
    virtual Double GetAuxValue() const = 0;

    // Counted requests for the whole sound as one block in the resource's sample format (GetData); the first
    // request decodes what needs decoding, the last release frees it.
    virtual Bool AcquireData() = 0;
    virtual Bool ReleaseData() = 0;
    // The resource streams hold nothing to evict and no further data: true, 0.0, null, an empty view and false.
    virtual Bool Evict() = 0;
    virtual Double GetAuxT() const = 0;
    virtual void* GetAuxHandle() const = 0;
    virtual ConstData GetData() const = 0;
    virtual ConstData GetAuxData() const = 0;
    virtual Bool HasAuxData() const = 0;
};
} // namespace Vesk
