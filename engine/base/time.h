// Durations and points in time of the engine, the local calendar record for texts, and the process-wide
// nanosecond clock behind them.
//
// A Time is whole seconds plus nanoseconds, both unsigned, and never negative: subtracting a larger time gives
// zero. The clock gives a monotonic reading for measuring intervals and the same reading shifted by an offset to
// Unix time for dates. Its readings come from a clock source that tests (and hosts that run on a virtual clock)
// may replace, so nothing that measures time needs a real wait to be tested.
#pragma once

#include "engine/base/types.h"

namespace Vesk
{
class String;

namespace System
{
class Time
{
public:
    static constexpr UInt64 kNanoSecondsPerSecond = 1000000000ull;
    static constexpr UInt64 kInfiniteSeconds = ~0ull;

    Time() = default;
    explicit Time(UInt64 seconds) : mSeconds(seconds) {}
    Time(UInt64 seconds, UInt64 nanoSeconds)
        : mSeconds(seconds + nanoSeconds / kNanoSecondsPerSecond), mNanoSeconds(nanoSeconds % kNanoSecondsPerSecond)
    {
    }
    // Whole part and fraction are both truncated. Negative values and NaN give zero, values beyond the seconds
    // range the unlimited time.
    explicit Time(Double seconds);

    static Time FromSeconds(UInt64 seconds) { return Time(seconds); }
    static Time FromMilliSeconds(UInt64 milliSeconds);
    static Time FromMicroSeconds(UInt64 microSeconds);
    static Time FromNanoSeconds(UInt64 nanoSeconds);
    static Time GetInfinite() { return Time(kInfiniteSeconds); }
    // The monotonic clock reading: for intervals only, its origin is arbitrary.
    static Time GetNow();
    // The clock reading shifted to seconds since 1970-01-01 00:00 UTC by the offset of the last resynchronisation.
    static Time GetSystemTime();
    // Resynchronises the process-wide clock with the wall clock; returns the offset in force afterwards.
    static Time ResyncClock();

    void SetSeconds(UInt64 seconds) { *this = Time(seconds); }
    void SetSecondsDouble(Double seconds) { *this = Time(seconds); }
    void SetMilliSeconds(UInt64 milliSeconds) { *this = FromMilliSeconds(milliSeconds); }
    void SetMicroSeconds(UInt64 microSeconds) { *this = FromMicroSeconds(microSeconds); }
    void SetNanoSeconds(UInt64 nanoSeconds) { *this = FromNanoSeconds(nanoSeconds); }
    void SetInfinite() { *this = GetInfinite(); }
    void SetZero() { *this = Time(); }
    void SetNow() { *this = GetNow(); }
    void SetSystemTime() { *this = GetSystemTime(); }

    UInt64 GetSeconds() const { return mSeconds; }
    UInt64 GetNanoSeconds() const { return mNanoSeconds; }
    UInt64 GetMilliSecondsPart() const { return mNanoSeconds / 1000000ull; }
    UInt64 GetMicroSecondsPart() const { return mNanoSeconds / 1000ull; }
    UInt64 GetMilliSeconds() const { return mSeconds * 1000ull + mNanoSeconds / 1000000ull; }
    UInt64 GetMicroSeconds() const { return mSeconds * 1000000ull + mNanoSeconds / 1000ull; }
    UInt64 GetTotalNanoSeconds() const { return mSeconds * kNanoSecondsPerSecond + mNanoSeconds; }
    Double GetSecondsDouble() const { return Double(mNanoSeconds) / 1e9 + Double(mSeconds); }
    Bool IsZero() const { return mSeconds == 0 && mNanoSeconds == 0; }
    Bool IsInfinite() const { return mSeconds == kInfiniteSeconds; }

    // "h:mm:ss" of the seconds field; hours are not wrapped at 24.
    String ToString() const;

    Bool operator==(const Time& other) const = default;
    Bool operator<(const Time& other) const
    {
        return mSeconds < other.mSeconds || (mSeconds == other.mSeconds && mNanoSeconds < other.mNanoSeconds);
    }
    Bool operator>(const Time& other) const { return other < *this; }
    Bool operator<=(const Time& other) const { return !(other < *this); }
    Bool operator>=(const Time& other) const { return !(*this < other); }

    Time operator+(const Time& other) const;
    Time operator-(const Time& other) const;
    Time& operator+=(const Time& other) { return *this = *this + other; }
    Time& operator-=(const Time& other) { return *this = *this - other; }

private:
    UInt64 mSeconds = 0;
    UInt64 mNanoSeconds = 0;
};

// Local date and time of a Unix time, for texts. Every field is zero until set from a time.
class DateTime
{
public:
    DateTime() = default;
    // Converts with the C library's local-time conversion; all fields stay zero when that fails.
    explicit DateTime(UInt64 unixSeconds);
    static DateTime GetNow();

    UInt32 GetHour() const { return mHour; }
    UInt32 GetMinute() const { return mMinute; }
    UInt32 GetSecond() const { return mSecond; }
    UInt32 GetYear() const { return mYear; }
    UInt32 GetMonth() const { return mMonth; }
    UInt32 GetDay() const { return mDay; }
    UInt32 GetDayOfWeek() const { return mDayOfWeek; }
    UInt32 GetDayOfYear() const { return mDayOfYear; }

    // "yyyy/mm/dd h:mm:ss".
    String ToString() const;

private:
    UInt32 mHour = 0;
    UInt32 mMinute = 0;
    UInt32 mSecond = 0;
    UInt32 mYear = 0;
    UInt32 mMonth = 0;
    UInt32 mDay = 0;
    UInt32 mDayOfWeek = 0;
    UInt32 mDayOfYear = 0;
};

// Suspends the calling thread for the whole milliseconds of the time.
void Sleep(const Time& time);
} // namespace System
} // namespace Vesk
