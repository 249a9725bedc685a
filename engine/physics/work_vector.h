// Vesk::Physics::Builtin::WorkVector<T>: a Float or SInt32 vector of one step's constraint system, living in the
// simulator's work memory. The element count is padded to a multiple of 4 so that kernels may run four at a time;
// nothing is freed by the destructor, the memory goes back with the work memory's next Reset. Indices are not
// checked: callers keep them below the padded count.
#pragma once

#include "engine/physics/work_memory.h"

#include <type_traits>

namespace Vesk::Physics::Builtin
{
template <typename T> class WorkVector
{
    static_assert(std::is_same_v<T, Float> || std::is_same_v<T, SInt32>, "work vectors hold Float or SInt32");

public:
    // With fill every element up to the padded count is set to value; else the contents are undefined.
    WorkVector(WorkMemory& memory, UInt32 count, Bool fill, T value = T(0))
        : mMemory(memory), mCount(count), mPaddedCount((count + 3) & ~3u)
    {
        // The integer form hands out a cleared block when it is to be filled; the float form never clears.
        const Bool clear = std::is_same_v<T, SInt32> && fill;
        mData = reinterpret_cast<T*>(memory.Allocate(mPaddedCount * 4, clear));
        if (fill)
        {
            for (UInt32 i = 0; i < mPaddedCount; ++i)
            {
                mData[i] = value;
            }
        }
    }
    WorkVector(const WorkVector&) = delete;
    WorkVector& operator=(const WorkVector&) = delete;

    UInt32 GetCount() const { return mCount; }
    UInt32 GetPaddedCount() const { return mPaddedCount; }
    WorkMemory& GetMemory() const { return mMemory; }

    T Get(UInt32 index) const { return mData[index]; }
    T* GetAddress(UInt32 index) { return mData + index; }
    const T* GetAddress(UInt32 index) const { return mData + index; }
    void Set(UInt32 index, T value) { mData[index] = value; }

    // this[i] += other[i] for i below this vector's count.
    void Add(const WorkVector& other)
    {
        for (UInt32 i = 0; i < mCount; ++i)
        {
            mData[i] += other.mData[i];
        }
    }
    void Negate()
    {
        for (UInt32 i = 0; i < mCount; ++i)
        {
            mData[i] = -mData[i];
        }
    }
    void Scale(Float factor)
    {
        for (UInt32 i = 0; i < mCount; ++i)
        {
            mData[i] = static_cast<T>(mData[i] * factor);
        }
    }

private:
    WorkMemory& mMemory;
    UInt32 mCount;
    UInt32 mPaddedCount;
    T* mData;
};
} // namespace Vesk::Physics::Builtin
