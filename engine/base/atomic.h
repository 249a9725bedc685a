// Atomic 32-bit counters: the share counts of strings and shared pointers. A counter is a plain SInt32 inside
// its owner; every function applies one locked read-modify-write with sequentially consistent ordering, so the
// counters are safe from any thread without a lock. They are inline because a String copy costs exactly one of
// them.
#pragma once

#include "engine/base/types.h"

namespace Vesk::System
{
// Adds 1; returns the value before.
inline SInt32 AtomicIncrement(SInt32* counter)
{
    return __atomic_fetch_add(counter, 1, __ATOMIC_SEQ_CST);
}

// Adds 1; returns the value after.
inline SInt32 AtomicPreIncrement(SInt32* counter)
{
    return __atomic_add_fetch(counter, 1, __ATOMIC_SEQ_CST);
}

// Subtracts 1; returns the value before.
inline SInt32 AtomicPostDecrement(SInt32* counter)
{
    return __atomic_fetch_sub(counter, 1, __ATOMIC_SEQ_CST);
}

// Subtracts 1; returns the value after. 0 tells the caller that it let go of the last reference.
inline SInt32 AtomicDecrement(SInt32* counter)
{
    return __atomic_sub_fetch(counter, 1, __ATOMIC_SEQ_CST);
}

// Adds n; returns the value before. With n = 0 this is the atomic read of a share count, asked on every write to
// a string; a sequentially consistent load gives the same value and ordering without locking the cache line.
inline SInt32 AtomicAdd(SInt32* counter, SInt32 n)
{
    if (n == 0)
    {
        return __atomic_load_n(counter, __ATOMIC_SEQ_CST);
    }
    return __atomic_fetch_add(counter, n, __ATOMIC_SEQ_CST);
}
} // namespace Vesk::System
