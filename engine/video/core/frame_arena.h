// Vesk::Video::Frame::Arena (Renderer::FrameArena): the renderer's per-frame linear allocator for back ends. It
// grows one main block to the largest frame seen and serves each frame from it, so a steady frame makes no heap
// call; an allocation that does not fit gets an overflow block of its own until the next reset, which replaces the
// main block with one that holds the whole peak. Pointers stay valid until the next reset.
//
// Render thread only; no lock.
#pragma once

#include "engine/base/array.h"
#include "engine/base/non_copyable.h"
#include "engine/base/types.h"

namespace Vesk::Video::Frame
{
class Arena : public NonCopyable
{
public:
    // The peak starts at the initial reserve, so the first main block holds at least that much.
    explicit Arena(UInt32 initialReserve);
    ~Arena();

    // A block of size bytes, 16-byte aligned within its block; zeroed when asked. Never null.
    void* Allocate(UInt32 size, Bool zero);
    // Takes back the most recent allocation; any other pointer changes nothing.
    void TakeBack(void* pointer);
    // Frees the overflow blocks, and the main block when the peak outgrew it.
    void Reset();
    // Reset, and forgets every allocation of the frame.
    void FullReset();

    UInt32 GetCapacity() const { return mCapacity; }
    UInt32 GetUsed() const { return mUsed; }
    UInt32 GetTotal() const { return mTotal; }
    UInt32 GetPeakTotal() const { return mPeakTotal; }
    UInt32 GetNumberOfAllocations() const { return mAllocations; }
    UInt32 GetPeakNumberOfAllocations() const { return mPeakAllocations; }
    SInt32 GetNumberOfOverflowBlocks() const { return mOverflowBlocks.GetCount(); }

private:
    static constexpr UInt32 kAlignment = 16;
    static constexpr UInt32 kBlockGranularity = 65536;

    static void* AllocateBlock(UInt32 size);
    static void FreeBlock(void* block);

    UInt32 mCapacity = 0;
    UInt32 mUsed = 0;
    UInt32 mTotal = 0;
    UInt32 mPeakTotal = 0;
    UInt32 mAllocations = 0;
    UInt32 mPeakAllocations = 0;
    UInt8* mMainBlock = nullptr;
    Array<UInt8*> mOverflowBlocks;
    void* mLastAllocation = nullptr;
    SInt32 mLastBlockIndex = -1;
    UInt32 mLastSize = 0;
};
} // namespace Vesk::Video::Frame
