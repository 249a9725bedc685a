// Atomic 32-bit counters: the share counts of strings and shared pointers. A counter is a plain SInt32 inside
// its owner; every function applies one locked read-modify-write with sequentially consistent ordering, so the
// counters are safe from any thread without a lock. They are inline because a String copy costs exactly one of
// them.
//
// AtomicBits: a word of flag bits that threads read while another changes some of its bits.
#pragma once

#include "engine/base/types.h"

#include <atomic>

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

// A word of bits that reads as a UInt32. Every access is a relaxed atomic one: a read is a plain load, as cheap as
// a plain word's, and a change of some bits one read-modify-write, so that threads changing different bits lose
// none of each other's changes. It orders no other memory: what the bits announce is handed over by a lock.
class AtomicBits
{
public:
    constexpr AtomicBits(UInt32 bits = 0) noexcept : mBits(bits) {}
    AtomicBits(const AtomicBits&) = delete;
    AtomicBits& operator=(const AtomicBits&) = delete;

    operator UInt32() const noexcept { return mBits.load(std::memory_order_relaxed); }
    AtomicBits& operator=(UInt32 bits) noexcept
    {
        mBits.store(bits, std::memory_order_relaxed);
        return *this;
    }
    AtomicBits& operator|=(UInt32 bits) noexcept
    {
        mBits.fetch_or(bits, std::memory_order_relaxed);
        return *this;
    }
    AtomicBits& operator&=(UInt32 bits) noexcept
    {
        mBits.fetch_and(bits, std::memory_order_relaxed);
        return *this;
    }

private:
    std::atomic<UInt32> mBits;
};
} // namespace Vesk::System
