#include "engine/base/event.h"

#include <chrono>

namespace Vesk::System
{
namespace
{
// Beyond this a deadline could overflow the steady clock; a wait that long is a wait without limit in practice.
constexpr UInt64 kLongestTimedWaitMilliSeconds = 100ull * 365ull * 24ull * 3600ull * 1000ull;
} // namespace

Bool Event::Signal()
{
    // Notified under the lock: a waiter that wakes may destroy the event at once, so the signal must be finished
    // with the event's members before the waiter can return.
    std::lock_guard<std::mutex> guard(mLock);
    mPending = true;
    mSignalled.notify_one();
    return true;
}

Bool Event::TryWait()
{
    std::lock_guard<std::mutex> guard(mLock);
    const Bool wasPending = mPending;
    mPending = false;
    return wasPending;
}

Bool Event::Wait(const Time& timeOut)
{
    // Tested on the seconds first: the millisecond count of a very long time does not fit 64 bits.
    if (timeOut.IsInfinite() || timeOut.GetSeconds() > kLongestTimedWaitMilliSeconds / 1000ull)
    {
        return Wait();
    }
    const UInt64 milliSeconds = GetWaitMilliSeconds(timeOut);
    std::unique_lock<std::mutex> guard(mLock);
    const Bool signalled =
        mSignalled.wait_for(guard, std::chrono::milliseconds(milliSeconds), [this] { return mPending; });
    mPending = false;
    return signalled;
}

Bool Event::Wait()
{
    std::unique_lock<std::mutex> guard(mLock);
    mSignalled.wait(guard, [this] { return mPending; });
    mPending = false;
    return true;
}
} // namespace Vesk::System
