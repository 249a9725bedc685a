// A process clock that only moves when the test moves it: installs a clock source with a nanosecond counter into
// the process-wide clock for the life of the object and restores the previous source afterwards.
#pragma once

#include "engine/base/nano_clock.h"
#include "engine/base/time.h"

namespace Vesk::Testing
{
class VirtualClock : public System::IClockSource
{
public:
    VirtualClock() : mPrevious(System::GetNanoClock().GetSource()) { System::GetNanoClock().SetSource(*this); }
    ~VirtualClock() override { System::GetNanoClock().SetSource(mPrevious); }
    VirtualClock(const VirtualClock&) = delete;
    VirtualClock& operator=(const VirtualClock&) = delete;

    void Advance(UInt64 nanoSeconds) { mNanoSeconds += nanoSeconds; }
    void AdvanceSeconds(Double seconds) { mNanoSeconds += UInt64(seconds * 1e9 + 0.5); }

    UInt64 GetCounterFrequency() const override { return 1000000000ull; }
    UInt64 GetCounter() const override { return mNanoSeconds; }
    UInt64 GetTickCount() const override { return mNanoSeconds / 1000000ull; }
    UInt64 GetWallNanoSeconds() const override { return mNanoSeconds; }

private:
    const System::IClockSource& mPrevious;
    // Away from zero, so that an interval measured from a default (zero) time is not mistaken for a short one.
    UInt64 mNanoSeconds = 1000000000000ull;
};
} // namespace Vesk::Testing
