#include "engine/video/core/frame_arena.h"

#include <cstdlib>
#include <cstring>

namespace Vesk::Video::Frame
{
namespace
{
UInt32 RoundUp(UInt32 value, UInt32 multiple)
{
    return (value + multiple - 1) / multiple * multiple;
}
} // namespace

Arena::Arena(UInt32 initialReserve) : mPeakTotal(initialReserve) {}

Arena::~Arena()
{
    FullReset();
    FreeBlock(mMainBlock);
}

void* Arena::AllocateBlock(UInt32 size)
{
    void* block = std::aligned_alloc(kAlignment, RoundUp(size == 0 ? kAlignment : size, kAlignment));
    if (block == nullptr)
    {
        // As for every engine container: running out of memory ends the program.
        std::abort();
    }
    return block;
}

void Arena::FreeBlock(void* block)
{
    std::free(block);
}

void* Arena::Allocate(UInt32 size, Bool zero)
{
    ++mAllocations;
    mPeakAllocations = mAllocations > mPeakAllocations ? mAllocations : mPeakAllocations;
    const UInt32 aligned = RoundUp(size, kAlignment);
    mTotal += aligned;
    mPeakTotal = mTotal > mPeakTotal ? mTotal : mPeakTotal;
    void* result = nullptr;
    if (mMainBlock == nullptr)
    {
        mCapacity = RoundUp(mPeakTotal, kBlockGranularity);
        mMainBlock = static_cast<UInt8*>(AllocateBlock(mCapacity));
        result = mMainBlock + mUsed;
        mUsed += aligned;
        mLastBlockIndex = -1;
    }
    else if (mCapacity < mUsed + aligned)
    {
        UInt8* block = static_cast<UInt8*>(AllocateBlock(aligned));
        mOverflowBlocks.Add(block);
        result = block;
        mLastBlockIndex = mOverflowBlocks.GetCount() - 1;
    }
    else
    {
        result = mMainBlock + mUsed;
        mUsed += aligned;
        mLastBlockIndex = -1;
    }
    if (zero && size > 0)
    {
        std::memset(result, 0, size);
    }
    mLastAllocation = result;
    mLastSize = size;
    return result;
}

void Arena::TakeBack(void* pointer)
{
    if (pointer == nullptr || pointer != mLastAllocation)
    {
        return;
    }
    const UInt32 aligned = RoundUp(mLastSize, kAlignment);
    if (mLastBlockIndex < 0)
    {
        mUsed -= aligned;
        mTotal -= aligned;
    }
    else
    {
        const SInt32 last = mOverflowBlocks.GetCount() - 1;
        FreeBlock(mOverflowBlocks[last]);
        mOverflowBlocks.Truncate(last);
        mTotal -= aligned;
    }
    mLastAllocation = nullptr;
    mLastBlockIndex = -1;
    mLastSize = 0;
}

void Arena::Reset()
{
    for (UInt8* block : mOverflowBlocks)
    {
        FreeBlock(block);
    }
    mOverflowBlocks.Clear();
    if (mPeakTotal > mCapacity)
    {
        FreeBlock(mMainBlock);
        mMainBlock = nullptr;
        mCapacity = 0;
    }
}

void Arena::FullReset()
{
    Reset();
    mUsed = 0;
    mTotal = 0;
    mAllocations = 0;
    mLastAllocation = nullptr;
    mLastBlockIndex = -1;
    mLastSize = 0;
}
} // namespace Vesk::Video::Frame
