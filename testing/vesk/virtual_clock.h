// Process clocks that only move when the test moves them (the engine's clocks are injectable, so timers, frame
// loops and statistics are tested without sleeping).
//   ScopedClockSource  installs a given clock source into the process-wide nano clock for the life of the object
//                      and restores the previous source afterwards.
//   VirtualClock       a nanosecond counter installed that way, moved by Advance (the test's thread moves it while
//                      the engine's threads read it, so the counter is atomic).
#pragma once

#include "engine/base/nano_clock.h"
#include "engine/base/time.h"

#include <atomic>

namespace Vesk::Testing
{
class ScopedClockSource
{
public:
    explicit ScopedClockSource(const System::IClockSource& source) : mPrevious(System::GetNanoClock().GetSource())
    {
        System::GetNanoClock().SetSource(source);
    }
    ~ScopedClockSource() { System::GetNanoClock().SetSource(mPrevious); }
    ScopedClockSource(const ScopedClockSource&) = delete;
    ScopedClockSource& operator=(const ScopedClockSource&) = delete;

private:
    const System::IClockSource& mPrevious;
};

class VirtualClock : public System::IClockSource
{
public:
    VirtualClock() = default;
    VirtualClock(const VirtualClock&) = delete;
    VirtualClock& operator=(const VirtualClock&) = delete;

    void Advance(UInt64 nanoSeconds) { mNanoSeconds.fetch_add(nanoSeconds, std::memory_order_relaxed); }
    void AdvanceSeconds(Double seconds) { Advance(UInt64(seconds * 1e9 + 0.5)); }

    UInt64 GetCounterFrequency() const override { return 1000000000ull; }
    UInt64 GetCounter() const override { return mNanoSeconds.load(std::memory_order_relaxed); }
    UInt64 GetTickCount() const override { return GetCounter() / 1000000ull; }
    UInt64 GetWallNanoSeconds() const override { return GetCounter(); }

private:
    // Away from zero, so that an interval measured from a default (zero) time is not mistaken for a short one.
    std::atomic<UInt64> mNanoSeconds{1000000000000ull};
    // Declared after the counter: installed once the clock can answer, removed before it goes.
    ScopedClockSource mInstalled{*this};
};
} // namespace Vesk::Testing
