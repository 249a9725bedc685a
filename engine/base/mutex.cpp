#include "engine/base/mutex.h"

#include <pthread.h>

namespace Vesk::System
{
namespace
{
// The calling thread, as the holder is recorded; never 0 for a running thread. pthread_self reads the thread
// pointer, where Thread::GetCurrentThreadId makes a system call on every lock and unlock.
UInt64 Caller()
{
    return static_cast<UInt64>(pthread_self());
}
} // namespace

Bool Mutex::Lock() const
{
    mLock.lock();
    if (mLevels++ == 0)
    {
        mOwner.store(Caller(), std::memory_order_relaxed);
    }
    return true;
}

Bool Mutex::Unlock() const
{
    // Unlocking a lock the thread does not hold is undefined for the standard mutex underneath.
    if (!IsHeldByCurrentThread())
    {
        return false;
    }
    if (--mLevels == 0)
    {
        mOwner.store(0, std::memory_order_relaxed);
    }
    mLock.unlock();
    return true;
}

Bool Mutex::IsHeldByCurrentThread() const
{
    // Only the calling thread itself can have stored its own id, so a relaxed read is enough.
    return mOwner.load(std::memory_order_relaxed) == Caller();
}
} // namespace Vesk::System
