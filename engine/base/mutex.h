// The engine's mutual-exclusion lock. It is re-entrant: the thread that holds it may lock it again and must
// unlock it as often. A mutex is embedded by value in the object it guards and must not be destroyed while held.
// Lock and Unlock work on a const mutex so that const readers of a guarded object can take it.
#pragma once

#include "engine/base/types.h"

#include <atomic>
#include <mutex>

namespace Vesk::System
{
class Mutex
{
public:
    Mutex() = default;
    Mutex(const Mutex&) = delete;
    Mutex& operator=(const Mutex&) = delete;

    // Blocks until the calling thread owns the lock. Always true; callers test it all the same.
    Bool Lock() const;
    // Releases one level of ownership. False, leaving the lock as it is, when the calling thread does not hold it.
    Bool Unlock() const;
    // Whether the calling thread holds the lock (at any level).
    Bool IsHeldByCurrentThread() const;

private:
    mutable std::recursive_mutex mLock;
    // The holding thread (0: none) and its levels; the levels are written by the holder only.
    mutable std::atomic<UInt64> mOwner{0};
    mutable UInt32 mLevels = 0;
};
} // namespace Vesk::System
