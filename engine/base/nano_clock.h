// The process-wide nanosecond clock behind Vesk::System::Time.
//
// A monotonic reading measures intervals; adding the system offset turns it into nanoseconds since
// 1970-01-01 00:00 UTC. The offset is taken once when the clock is built and again only on Resync, so dates
// drift with the monotonic clock until someone resynchronises (the engine never does after start-up).
//
// The raw readings come from a clock source. The platform source reads the system's monotonic and real-time
// clocks; tests and hosts that drive the engine on a virtual clock hand in their own source.
#pragma once

#include "engine/base/types.h"

namespace Vesk::System
{
class IClockSource
{
public:
    virtual ~IClockSource() = default;
    // Counts per second of the high-resolution counter; 0 when there is none, and the tick count serves instead.
    virtual UInt64 GetCounterFrequency() const = 0;
    virtual UInt64 GetCounter() const = 0;
    // A monotonic millisecond count.
    virtual UInt64 GetTickCount() const = 0;
    // The wall clock in nanoseconds since 1970-01-01 00:00 UTC.
    virtual UInt64 GetWallNanoSeconds() const = 0;
};

class NanoClock
{
public:
    // The source is not owned and must outlive the clock (or its replacement by SetSource).
    explicit NanoClock(const IClockSource& source);
    NanoClock(const NanoClock&) = delete;
    NanoClock& operator=(const NanoClock&) = delete;

    UInt64 GetMonotonicNanoSeconds() const;
    // The monotonic reading plus the system offset, in arithmetic modulo 2^64.
    UInt64 GetSystemNanoSeconds() const;
    // Computes a new offset from the wall clock; keeps the stored one when both agree in whole seconds, else
    // stores the new one. Returns the stored offset. Not locked: call it while no other thread reads the clock.
    UInt64 Resync();
    UInt64 GetSystemOffset() const { return mSystemOffset; }

    // Switches to another source and rebuilds the clock from it (offset from zero, as at construction). Only
    // while no other thread reads the clock.
    void SetSource(const IClockSource& source);
    const IClockSource& GetSource() const { return *mSource; }

    // The source that reads the system's clocks.
    static const IClockSource& GetPlatformSource();

private:
    const IClockSource* mSource;
    Double mTicksPerNanoSecond = 0.0;
    UInt64 mSystemOffset = 0;
};

// The process-wide clock, built on first use from the platform source.
NanoClock& GetNanoClock();
} // namespace Vesk::System
