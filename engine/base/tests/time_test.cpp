#include "engine/base/nano_clock.h"
#include "engine/base/string.h"
#include "engine/base/time.h"
#include "testing/vesk/virtual_clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <string>

using namespace Vesk;
using namespace Vesk::System;

namespace
{
void ExpectTime(const Time& time, UInt64 seconds, UInt64 nanoSeconds)
{
    EXPECT_EQ(time.GetSeconds(), seconds);
    EXPECT_EQ(time.GetNanoSeconds(), nanoSeconds);
}

// A clock whose readings the test sets.
class FakeClockSource : public IClockSource
{
public:
    UInt64 GetCounterFrequency() const override { return mFrequency; }
    UInt64 GetCounter() const override { return mCounter; }
    UInt64 GetTickCount() const override { return mTicks; }
    UInt64 GetWallNanoSeconds() const override { return mWall; }

    UInt64 mFrequency = 0;
    UInt64 mCounter = 0;
    UInt64 mTicks = 0;
    UInt64 mWall = 0;
};
} // namespace

TEST(Time, ConstructionNormalisesNanoSeconds)
{
    ExpectTime(Time(), 0, 0);
    ExpectTime(Time(UInt64(7)), 7, 0);
    ExpectTime(Time(1, 2500000000ull), 3, 500000000);
    ExpectTime(Time(2.75), 2, 750000000);
    ExpectTime(Time::FromMilliSeconds(1500), 1, 500000000);
    ExpectTime(Time::FromMicroSeconds(2000001), 2, 1000);
    ExpectTime(Time::FromNanoSeconds(3000000007ull), 3, 7);
    EXPECT_EQ(Time(2.75).GetSecondsDouble(), 2.75);
    // Outside the range a time can hold: clamped instead of an undefined conversion.
    ExpectTime(Time(-1.5), 0, 0);
    ExpectTime(Time(std::nan("")), 0, 0);
    EXPECT_TRUE(Time(1e30).IsInfinite());

    const Time t = Time::FromMilliSeconds(1500);
    EXPECT_EQ(t.GetMilliSeconds(), 1500u);
    EXPECT_EQ(t.GetMicroSecondsPart(), 500000u);
    EXPECT_EQ(t.GetMilliSecondsPart(), 500u);
    EXPECT_EQ(t.GetMicroSeconds(), 1500000u);
    EXPECT_EQ(t.GetTotalNanoSeconds(), 1500000000u);

    Time s;
    s.SetSecondsDouble(0.000000001);
    EXPECT_EQ(s.GetSeconds(), 0u);
    s.SetMicroSeconds(1);
    ExpectTime(s, 0, 1000);
    s.SetInfinite();
    EXPECT_TRUE(s.IsInfinite());
    EXPECT_EQ(s.GetNanoSeconds(), 0u);
    s.SetZero();
    EXPECT_TRUE(s.IsZero());
    EXPECT_FALSE(Time(0, 1).IsZero());
}

TEST(Time, ArithmeticCarriesAndNeverGoesNegative)
{
    ExpectTime(Time(1, 900000000) + Time(0, 200000000), 2, 100000000);
    ExpectTime(Time(1, 100000000) - Time(0, 200000000), 0, 900000000);
    ExpectTime(Time(1, 0) - Time(2, 0), 0, 0);
    ExpectTime(Time(1, 5) - Time(1, 6), 0, 0);
    ExpectTime(Time(4, 0) - Time(4, 0), 0, 0);

    Time t(1, 600000000);
    t += Time(0, 400000000);
    ExpectTime(t, 2, 0);
    t -= Time(0, 1);
    ExpectTime(t, 1, 999999999);
}

TEST(Time, OrdersBySecondsThenNanoSeconds)
{
    EXPECT_LT(Time(3, 5), Time(3, 6));
    EXPECT_LT(Time(3, 999999999), Time(4, 0));
    EXPECT_GT(Time(4, 0), Time(3, 999999999));
    EXPECT_LE(Time(3, 5), Time(3, 5));
    EXPECT_GE(Time(3, 5), Time(3, 5));
    EXPECT_EQ(Time(3, 5), Time(3, 5));
    EXPECT_FALSE(Time(3, 5) < Time(3, 5));
    EXPECT_FALSE(Time(3, 5) > Time(3, 5));
    EXPECT_NE(Time(3, 5), Time(5, 3));
}

TEST(Time, ToStringShowsHoursMinutesSeconds)
{
    EXPECT_EQ(Time(UInt64(3725)).ToString(), "1:02:05");
    EXPECT_EQ(Time(UInt64(90000)).ToString(), "25:00:00");
    EXPECT_EQ(Time(UInt64(0), 999999999).ToString(), "0:00:00");
}

TEST(NanoClock, UsesTheCounterOrFallsBackToMilliSecondTicks)
{
    FakeClockSource source;
    source.mFrequency = 10000000; // 100 ns per count
    source.mCounter = 123;
    NanoClock counterClock(source);
    EXPECT_EQ(counterClock.GetMonotonicNanoSeconds(), 12300u);

    FakeClockSource ticksOnly;
    ticksOnly.mTicks = 41;
    NanoClock tickClock(ticksOnly);
    const UInt64 first = tickClock.GetMonotonicNanoSeconds();
    ticksOnly.mTicks = 43;
    const UInt64 second = tickClock.GetMonotonicNanoSeconds();
    EXPECT_EQ(first, 41000000u);
    EXPECT_EQ((second - first) % 1000000u, 0u);
    EXPECT_EQ(second - first, 2000000u);
}

TEST(NanoClock, OffsetMovesOnlyWhenWholeSecondsDiffer)
{
    FakeClockSource source;
    source.mFrequency = 1000000000;
    source.mCounter = 5000000000ull;
    source.mWall = 1551949504000000000ull; // 2019-03-07 09:05:04 UTC
    NanoClock clock(source);
    const UInt64 offset = clock.GetSystemOffset();
    EXPECT_EQ(offset, source.mWall - source.mCounter);
    EXPECT_EQ(clock.GetSystemNanoSeconds(), source.mWall);

    // The wall clock drifts by less than the second the offset already holds: the offset stays.
    source.mWall += 300000000;
    EXPECT_EQ(clock.Resync(), offset);
    // A jump of whole seconds is taken over.
    source.mWall += 2000000000;
    EXPECT_EQ(clock.Resync(), offset + 2300000000ull);

    // The monotonic reading may lie ahead of the wall clock; the offset wraps and the sum still comes out right.
    FakeClockSource early;
    early.mFrequency = 1000000000;
    early.mCounter = 9000000000ull;
    early.mWall = 1000000000ull;
    NanoClock wrapped(early);
    EXPECT_EQ(wrapped.GetSystemNanoSeconds(), 1000000000ull);
}

TEST(Time, NowAndSystemTimeReadTheProcessClock)
{
    FakeClockSource source;
    source.mFrequency = 1000000000;
    source.mCounter = 7500000000ull;
    source.mWall = 1551949504250000000ull;
    const Testing::ScopedClockSource installed(source);

    ExpectTime(Time::GetNow(), 7, 500000000);
    ExpectTime(Time::GetSystemTime(), 1551949504, 250000000);
    source.mCounter += 1000;
    ExpectTime(Time::GetNow(), 7, 500001000);
    Time now;
    now.SetNow();
    EXPECT_EQ(now, Time::GetNow());

    source.mWall += 5000000000ull;
    EXPECT_EQ(Time::GetSystemTime().GetSeconds(), 1551949504u) << "no resync yet";
    Time::ResyncClock();
    EXPECT_EQ(Time::GetSystemTime().GetSeconds(), 1551949509u);
}

TEST(Time, PlatformClockIsMonotonicAndNearTheWallClock)
{
    const Time first = Time::GetNow();
    const Time second = Time::GetNow();
    EXPECT_LE(first, second);
    const UInt64 wall = UInt64(std::time(nullptr));
    const UInt64 system = Time::GetSystemTime().GetSeconds();
    EXPECT_LE(system > wall ? system - wall : wall - system, 2u);
}

namespace
{
// Sets the time zone for one test and restores the previous one afterwards.
class TimeZone
{
public:
    explicit TimeZone(const char* zone)
    {
        const char* previous = std::getenv("TZ");
        mHadPrevious = previous != nullptr;
        mPrevious = mHadPrevious ? previous : "";
        setenv("TZ", zone, 1);
        tzset();
    }
    ~TimeZone()
    {
        if (mHadPrevious)
        {
            setenv("TZ", mPrevious.c_str(), 1);
        }
        else
        {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    bool mHadPrevious = false;
    std::string mPrevious;
};
} // namespace

TEST(DateTime, ConvertsUnixTimeToLocalFields)
{
    const TimeZone utc("UTC0");
    const DateTime date(1551949504); // 2019-03-07 09:05:04 UTC, a Thursday
    EXPECT_EQ(date.GetYear(), 2019u);
    EXPECT_EQ(date.GetMonth(), 3u);
    EXPECT_EQ(date.GetDay(), 7u);
    EXPECT_EQ(date.GetHour(), 9u);
    EXPECT_EQ(date.GetMinute(), 5u);
    EXPECT_EQ(date.GetSecond(), 4u);
    EXPECT_EQ(date.GetDayOfWeek(), 4u);
    EXPECT_EQ(date.GetDayOfYear(), 65u);
    EXPECT_EQ(date.ToString(), "2019/03/07 9:05:04");

    const TimeZone berlin("CET-1");
    EXPECT_EQ(DateTime(1551949504).ToString(), "2019/03/07 10:05:04");
}

TEST(DateTime, StartsZeroAndStaysZeroWhenConversionFails)
{
    EXPECT_EQ(DateTime().ToString(), "0/00/00 0:00:00");
    // Far beyond any representable year: localtime fails.
    EXPECT_EQ(DateTime(~0ull >> 1).ToString(), "0/00/00 0:00:00");
}
