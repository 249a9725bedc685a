#include "engine/base/time.h"

#include "engine/base/c_runtime.h"
#include "engine/base/nano_clock.h"
#include "engine/base/string.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <thread>

namespace Vesk::System
{
Time::Time(Double seconds)
{
    // Out of range the conversion to UInt64 would be undefined; a time is never negative, and beyond the
    // seconds field's range it is unlimited.
    if (!(seconds > 0.0))
    {
        return;
    }
    if (seconds >= 18446744073709551616.0)
    {
        mSeconds = kInfiniteSeconds;
        return;
    }
    Double whole = 0.0;
    const Double fraction = std::modf(seconds, &whole);
    mSeconds = UInt64(whole);
    mNanoSeconds = UInt64(fraction * 1e9);
}

Time Time::FromMilliSeconds(UInt64 milliSeconds)
{
    return Time(milliSeconds / 1000ull, (milliSeconds % 1000ull) * 1000000ull);
}

Time Time::FromMicroSeconds(UInt64 microSeconds)
{
    return Time(microSeconds / 1000000ull, (microSeconds % 1000000ull) * 1000ull);
}

Time Time::FromNanoSeconds(UInt64 nanoSeconds)
{
    return Time(nanoSeconds / kNanoSecondsPerSecond, nanoSeconds % kNanoSecondsPerSecond);
}

Time Time::GetNow()
{
    return FromNanoSeconds(GetNanoClock().GetMonotonicNanoSeconds());
}

Time Time::GetSystemTime()
{
    return FromNanoSeconds(GetNanoClock().GetSystemNanoSeconds());
}

Time Time::ResyncClock()
{
    return FromNanoSeconds(GetNanoClock().Resync());
}

String Time::ToString() const
{
    const UInt32 seconds = UInt32(mSeconds);
    return PrintToString("%u:%02u:%02u", seconds / 3600u, (seconds / 60u) % 60u, seconds % 60u);
}

Time Time::operator+(const Time& other) const
{
    Time sum;
    sum.mSeconds = mSeconds + other.mSeconds;
    sum.mNanoSeconds = mNanoSeconds + other.mNanoSeconds;
    if (sum.mNanoSeconds >= kNanoSecondsPerSecond)
    {
        sum.mNanoSeconds -= kNanoSecondsPerSecond;
        ++sum.mSeconds;
    }
    return sum;
}

Time Time::operator-(const Time& other) const
{
    if (*this < other)
    {
        return Time();
    }
    Time difference;
    difference.mSeconds = mSeconds - other.mSeconds;
    if (mNanoSeconds < other.mNanoSeconds)
    {
        difference.mNanoSeconds = mNanoSeconds + kNanoSecondsPerSecond - other.mNanoSeconds;
        --difference.mSeconds;
    }
    else
    {
        difference.mNanoSeconds = mNanoSeconds - other.mNanoSeconds;
    }
    return difference;
}

DateTime::DateTime(UInt64 unixSeconds)
{
    const std::time_t seconds = std::time_t(unixSeconds);
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr)
    {
        return;
    }
    mHour = UInt32(local.tm_hour);
    mMinute = UInt32(local.tm_min);
    mSecond = UInt32(local.tm_sec);
    mYear = UInt32(local.tm_year + 1900);
    mMonth = UInt32(local.tm_mon + 1);
    mDay = UInt32(local.tm_mday);
    mDayOfWeek = UInt32(local.tm_wday);
    mDayOfYear = UInt32(local.tm_yday);
}

DateTime DateTime::GetNow()
{
    return DateTime(Time::GetSystemTime().GetSeconds());
}

String DateTime::ToString() const
{
    return PrintToString("%u/%02u/%02u %u:%02u:%02u", mYear, mMonth, mDay, mHour, mMinute, mSecond);
}

void Sleep(const Time& time)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(time.GetMilliSeconds()));
}
} // namespace Vesk::System
