#include "engine/physics/work_memory.h"

#include <cstdlib>
#include <cstring>

namespace Vesk::Physics::Builtin
{
WorkMemory::WorkMemory(UInt32 minimumSize) : mPeak(minimumSize) {}

WorkMemory::~WorkMemory()
{
    for (UInt8* block : mOverflowBlocks)
    {
        FreeBlock(block);
    }
    FreeBlock(mMainBlock);
}

UInt8* WorkMemory::AllocateBlock(UInt32 size)
{
    // Sizes are multiples of the granule, as aligned_alloc wants; a zero size still gets a block of its own.
    return static_cast<UInt8*>(std::aligned_alloc(kGranule, size == 0 ? kGranule : size));
}

void WorkMemory::FreeBlock(UInt8* block)
{
    std::free(block);
}

UInt8* WorkMemory::Allocate(UInt32 size, Bool clear)
{
    const UInt32 granules = RoundUp(size, kGranule);
    mOutstanding += granules;
    mPeak = mOutstanding > mPeak ? mOutstanding : mPeak;

    UInt8* block = nullptr;
    if (mMainBlock == nullptr)
    {
        // The first block of a step after Trim dropped the old one: sized from the largest step seen.
        mCapacity = RoundUp(mPeak, kMainBlockUnit);
        mMainBlock = AllocateBlock(mCapacity);
        block = mMainBlock;
        mUsed += granules;
        mLastIndex = -1;
    }
    else if (mUsed + granules <= mCapacity)
    {
        block = mMainBlock + mUsed;
        mUsed += granules;
        mLastIndex = -1;
    }
    else
    {
        block = AllocateBlock(granules);
        mOverflowBlocks.Add(block);
        mLastIndex = mOverflowBlocks.GetCount() - 1;
    }
    if (clear)
    {
        std::memset(block, 0, size);
    }
    mLastBlock = block;
    mLastSize = size;
    return block;
}

void WorkMemory::Free(const void* block)
{
    if (block == nullptr || block != mLastBlock)
    {
        return;
    }
    const UInt32 granules = RoundUp(mLastSize, kGranule);
    if (mLastIndex < 0)
    {
        mUsed -= granules;
        mOutstanding -= granules;
    }
    else if (mLastIndex == mOverflowBlocks.GetCount() - 1)
    {
        FreeBlock(mOverflowBlocks[mLastIndex]);
        mOverflowBlocks.RemoveItems(mLastIndex, 1);
        mOutstanding -= granules;
    }
    ForgetLastBlock();
}

void WorkMemory::Trim()
{
    for (UInt8* block : mOverflowBlocks)
    {
        FreeBlock(block);
    }
    mOverflowBlocks.Clear();
    if (mCapacity < mPeak)
    {
        FreeBlock(mMainBlock);
        mMainBlock = nullptr;
        mCapacity = 0;
    }
}

void WorkMemory::Reset()
{
    Trim();
    mUsed = 0;
    mOutstanding = 0;
    ForgetLastBlock();
}

void WorkMemory::Release(const Mark& mark)
{
    for (SInt32 i = mOverflowBlocks.GetCount() - 1; i >= mark.overflowBlocks; --i)
    {
        FreeBlock(mOverflowBlocks[i]);
    }
    if (mOverflowBlocks.GetCount() > mark.overflowBlocks)
    {
        mOverflowBlocks.Truncate(mark.overflowBlocks);
    }
    // A Trim or Reset since the mark may have dropped the main block; then nothing of it is in use.
    mUsed = mMainBlock != nullptr && mark.used <= mCapacity ? mark.used : 0;
    mOutstanding = mark.outstanding;
    ForgetLastBlock();
}

void WorkMemory::ForgetLastBlock()
{
    mLastBlock = nullptr;
    mLastSize = 0;
    mLastIndex = -1;
}
} // namespace Vesk::Physics::Builtin
