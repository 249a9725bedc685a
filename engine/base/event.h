// An auto-reset event, created not signalled. A signal releases exactly one waiting thread and is consumed by
// it; a signal with no thread waiting stays pending until the next wait, and further signals before that wait
// are not counted.
#pragma once

#include "engine/base/time.h"
#include "engine/base/types.h"

#include <condition_variable>
#include <mutex>

namespace Vesk::System
{
class Event
{
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Bool Signal();
    // Consumes a pending signal without waiting; false when there is none.
    Bool TryWait();
    // Waits at most the given time, in whole milliseconds. A zero time behaves like TryWait. The unlimited time,
    // and any time too long to form a deadline, waits without limit. True when signalled, false on time-out.
    Bool Wait(const Time& timeOut);
    // Waits without limit; true when signalled.
    Bool Wait();

    // The whole milliseconds a timed wait waits for.
    static UInt64 GetWaitMilliSeconds(const Time& timeOut) { return timeOut.GetMilliSeconds(); }

private:
    std::mutex mLock;
    std::condition_variable mSignalled;
    Bool mPending = false;
};
} // namespace Vesk::System
