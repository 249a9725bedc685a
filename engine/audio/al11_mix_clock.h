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

// When to ask a streaming source for its played buffers again. The buffer at the head of the queue started playing
// after the question before the one that found its predecessor played (that predecessor was still queued then), so
// it cannot be played through before that question's time plus its own length. Until then the answer cannot have
// changed and the question is not due. Times are mix clock times in nanoseconds; without a clock (a negative time),
// every step asks.
class PlayedBuffersSchedule
{
public:
    Bool IsDue(SInt64 now) const { return now < 0 || now >= mDue || now < mAskedAt; }
    // Asked at now. firstChanged: buffers were played through and taken off the queue; firstLength: the time the
    // buffer now at the head takes to play (negative for an empty queue).
    void Asked(SInt64 now, Bool firstChanged, SInt64 firstLength)
    {
        if (firstChanged)
        {
            mDue = mAskedAt >= 0 && firstLength >= 0 ? mAskedAt + firstLength : 0;
        }
        mAskedAt = now;
    }
    // The source starts again (a new queue, a seek, a restart after it ran dry): every step asks until a buffer is
    // played through.
    void Restart()
    {
        mAskedAt = -1;
        mDue = 0;
    }

private:
    SInt64 mAskedAt = -1;
    SInt64 mDue = 0;
};
} // namespace Vesk::Audio::Al11
