#include "engine/base/nano_clock.h"

#include <ctime>

namespace Vesk::System
{
namespace
{
UInt64 ReadClock(clockid_t id)
{
    timespec now{};
    clock_gettime(id, &now);
    return UInt64(now.tv_sec) * 1000000000ull + UInt64(now.tv_nsec);
}

class PlatformClockSource final : public IClockSource
{
public:
    UInt64 GetCounterFrequency() const override { return 1000000000ull; }
    UInt64 GetCounter() const override { return ReadClock(CLOCK_MONOTONIC); }
    UInt64 GetTickCount() const override { return ReadClock(CLOCK_MONOTONIC) / 1000000ull; }
    UInt64 GetWallNanoSeconds() const override { return ReadClock(CLOCK_REALTIME); }
};
} // namespace

NanoClock::NanoClock(const IClockSource& source) : mSource(&source)
{
    SetSource(source);
}

void NanoClock::SetSource(const IClockSource& source)
{
    mSource = &source;
    mTicksPerNanoSecond = Double(source.GetCounterFrequency()) / 1e9;
    mSystemOffset = 0;
    Resync();
}

UInt64 NanoClock::GetMonotonicNanoSeconds() const
{
    if (mTicksPerNanoSecond > 0.0)
    {
        return UInt64(Double(mSource->GetCounter()) / mTicksPerNanoSecond);
    }
    return mSource->GetTickCount() * 1000000ull;
}

UInt64 NanoClock::GetSystemNanoSeconds() const
{
    return GetMonotonicNanoSeconds() + mSystemOffset;
}

UInt64 NanoClock::Resync()
{
    // Unsigned wrap-around is intended: the offset is whatever makes monotonic + offset the wall clock.
    const UInt64 wall = mSource->GetWallNanoSeconds();
    const UInt64 offset = wall - GetMonotonicNanoSeconds();
    if (offset / 1000000000ull != mSystemOffset / 1000000000ull)
    {
        mSystemOffset = offset;
    }
    return mSystemOffset;
}

const IClockSource& NanoClock::GetPlatformSource()
{
    static const PlatformClockSource source;
    return source;
}

NanoClock& GetNanoClock()
{
    static NanoClock clock(NanoClock::GetPlatformSource());
    return clock;
}
} // namespace Vesk::System
