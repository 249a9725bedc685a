// Vesk::Physics::Builtin::WorkMemory: the scratch memory of one simulation step. Every vector and matrix of the
// island's constraint system and of the LCP solver is carved from one main block by advancing a counter; what does
// not fit goes to overflow blocks, and the next step gets a main block as large as the largest step so far, so a
// steady scene takes nothing from the heap per step.
//
// The simulator resets it at the start of each step (Reset) and gives the overflow back at the end (Trim). Blocks
// are 16-byte granules; only the most recent one can be given back early (Free). A failed heap allocation is not
// handled. Used only on the stepping thread.
#pragma once

#include "engine/base/array.h"
#include "engine/base/non_copyable.h"
#include "engine/base/types.h"

namespace Vesk::Physics::Builtin
{
class WorkMemory : private NonCopyable
{
public:
    // No block is allocated until the first Allocate; the first main block holds at least minimumSize bytes.
    explicit WorkMemory(UInt32 minimumSize);
    ~WorkMemory();

    // A block of at least size bytes, 16-byte aligned; with clear its first size bytes are zero.
    UInt8* Allocate(UInt32 size, Bool clear);
    // Gives back the most recent block; any other pointer (null included) is ignored.
    void Free(const void* block);
    // Frees the overflow blocks, and the main block when it is smaller than the peak.
    void Trim();
    // Trim, then forgets every allocation.
    void Reset();

    // The state of the memory at one moment; Release gives back every block taken since then, so that work done
    // in a loop (one system after another) reuses the same, cache-warm memory.
    struct Mark
    {
        UInt32 used;
        UInt32 outstanding;
        SInt32 overflowBlocks;
    };
    Mark GetMark() const { return {mUsed, mOutstanding, mOverflowBlocks.GetCount()}; }
    void Release(const Mark& mark);

    UInt32 GetCapacity() const { return mCapacity; }
    UInt32 GetUsed() const { return mUsed; }
    UInt32 GetOutstanding() const { return mOutstanding; }
    UInt32 GetPeak() const { return mPeak; }
    SInt32 GetNumberOfOverflowBlocks() const { return mOverflowBlocks.GetCount(); }

private:
    static constexpr UInt32 kGranule = 16;
    static constexpr UInt32 kMainBlockUnit = 65536;

    static UInt32 RoundUp(UInt32 value, UInt32 unit) { return (value + unit - 1) / unit * unit; }
    static UInt8* AllocateBlock(UInt32 size);
    static void FreeBlock(UInt8* block);
    void ForgetLastBlock();

    UInt32 mCapacity = 0;
    UInt32 mUsed = 0;
    UInt32 mOutstanding = 0;
    UInt32 mPeak;
    UInt8* mMainBlock = nullptr;
    Array<UInt8*> mOverflowBlocks;
    UInt8* mLastBlock = nullptr;
    SInt32 mLastIndex = -1;
    UInt32 mLastSize = 0;
};
} // namespace Vesk::Physics::Builtin
