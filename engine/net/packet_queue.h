// Vesk::Net::PacketQueue<T>: a fixed-capacity ring of shared entries, oldest first. When full, a push either
// replaces the oldest entry (overwrite) or is dropped. No lock: its owner guards it.
#pragma once

#include "engine/base/array.h"
#include "engine/base/shared_pointer.h"
#include "engine/base/types.h"

namespace Vesk::Net
{
template <typename T> class PacketQueue
{
public:
    PacketQueue(UInt32 capacity, Bool overwrite) : mOverwrite(overwrite) { SetCapacity(capacity); }

    // False when the queue is full and does not overwrite: the entry is then dropped.
    Bool Push(const SharedPointer<T>& entry)
    {
        if (mCount < mCapacity)
        {
            ++mCount;
        }
        else if (mOverwrite)
        {
            mHead = Next(mHead);
        }
        else
        {
            return false;
        }
        mEntries[mTail] = entry;
        mTail = Next(mTail);
        return true;
    }

    SharedPointer<T> Pop()
    {
        SharedPointer<T> entry;
        if (mCount > 0)
        {
            entry = static_cast<SharedPointer<T>&&>(mEntries[mHead]);
            mEntries[mHead].Reset();
            mHead = Next(mHead);
            --mCount;
        }
        return entry;
    }

    SharedPointer<T> Peek() const { return mCount > 0 ? mEntries[mHead] : SharedPointer<T>(); }

    void Clear()
    {
        for (SharedPointer<T>& entry : mEntries)
        {
            entry.Reset();
        }
        mHead = 0;
        mTail = 0;
        mCount = 0;
    }

    // 0 counts as 1. A smaller capacity empties the queue; a larger one keeps the entries in their order.
    void SetCapacity(UInt32 capacity)
    {
        const SInt32 n = capacity == 0 ? 1 : static_cast<SInt32>(capacity > 0x10000u ? 0x10000u : capacity);
        if (n < mCapacity)
        {
            Clear();
            mEntries.Truncate(n);
            mCapacity = n;
            return;
        }
        Array<SharedPointer<T>> entries;
        entries.SetCount(n);
        for (SInt32 i = 0; i < mCount; ++i)
        {
            entries[i] = mEntries[(mHead + i) % mCapacity];
        }
        mEntries.Swap(entries);
        mCapacity = n;
        mHead = 0;
        mTail = mCount % n;
    }

    UInt32 GetCapacity() const { return static_cast<UInt32>(mCapacity); }
    SInt32 GetCount() const { return mCount; }
    Bool IsEmpty() const { return mCount == 0; }
    // The entry at a position counted from the oldest.
    const SharedPointer<T>& Get(SInt32 position) const { return mEntries[(mHead + position) % mCapacity]; }

private:
    SInt32 Next(SInt32 index) const { return index + 1 == mCapacity ? 0 : index + 1; }

    Array<SharedPointer<T>> mEntries;
    SInt32 mCapacity = 0;
    SInt32 mHead = 0;
    SInt32 mTail = 0;
    SInt32 mCount = 0;
    Bool mOverwrite;
};
} // namespace Vesk::Net
