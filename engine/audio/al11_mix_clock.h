// Vesk::Audio::Al11::MixClock and PlayedBuffersSchedule: how far OpenAL has mixed, and when a streaming source's
// played buffers are worth asking for.
//
// A source that streams is asked every render step which of its queued buffers OpenAL has played through, and OpenAL
// locks its context for every question. The answer can only change once the mixer has played the first queued buffer
// to its end, and the device's mix clock (the extension ALC_SOFT_device_clock: the time of the samples mixed so far)
// says when that can have happened, so a source is asked only from then on.
#pragma once

#include "engine/base/types.h"

#include <AL/alc.h>

#include <algorithm>

namespace Vesk::Audio::Al11
{
class MixClock
{
public:
    // Reads the clock of the device whose context is current; Now() is negative where there is no current context or
    // its device keeps no such clock.
    void Read();
    // Nanoseconds of sound mixed by the device as of the last Read.
    SInt64 Now() const { return mNow; }

private:
    // alcGetInteger64vSOFT, looked up once per device.
    using GetInteger64 = void (*)(ALCdevice* device, ALCenum name, ALCsizei size, SInt64* values);

    ALCdevice* mDevice = nullptr;
    GetInteger64 mGetInteger64 = nullptr;
    SInt64 mNow = -1;
};

// When to ask a streaming source for its played buffers again. OpenAL plays a source's queue buffer after buffer,
// without a gap, so the buffer at the head started no earlier than the later of two times: the question before the
// one that found its predecessor played (the predecessor was still queued then), and the earliest start of the
// buffers played since plus their lengths. It cannot be played through before that start plus its own length, and
// until then the answer cannot have changed. Times are mix clock times in nanoseconds; a negative time is unknown,
// and without a clock every step asks.
class PlayedBuffersSchedule
{
public:
    Bool IsDue(SInt64 now) const { return now < 0 || now >= mDue || now < mAskedAt; }
    // Asked at now: played is the time the buffers taken off the queue took to play (negative where none were
    // played through), headLength the time the buffer now at the head takes (negative for an empty queue).
    void Asked(SInt64 now, SInt64 played, SInt64 headLength)
    {
        if (played >= 0)
        {
            mHeadStart = std::max(mAskedAt, mHeadStart >= 0 ? mHeadStart + played : -1);
            mDue = mHeadStart >= 0 && headLength >= 0 ? mHeadStart + headLength : 0;
        }
        mAskedAt = now;
    }
    // The source starts its queue again (a new queue, a seek, a restart after it ran dry); startsAt is the time from
    // which it plays its head (negative where it does not play yet). Every step asks until a buffer is played through.
    void Restart(SInt64 startsAt = -1)
    {
        mAskedAt = -1;
        mHeadStart = startsAt;
        mDue = 0;
    }

private:
    SInt64 mAskedAt = -1;
    // The earliest time the buffer at the head can have started playing.
    SInt64 mHeadStart = -1;
    SInt64 mDue = 0;
};
} // namespace Vesk::Audio::Al11
