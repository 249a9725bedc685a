#include "engine/base/array.h"

#include <cstdlib>
#include <cstring>
#include <malloc.h>

namespace Vesk::ArrayPrivate
{
namespace
{
// The heap keeps what the program frees for its next use. By default the C library hands the free top of the heap
// back to the system once it exceeds 128 KiB, and gives every block from 128 KiB up pages of its own that go back
// at release: a map, an array or a data block of that order that is made and dropped again and again (a lookup
// table per frame, a network packet per message) then pays for fresh pages (a page fault each) at every use. This
// file is linked by every program that grows an array, so the setting is made once, before main.
constexpr int kKeptFreeBytes = 64 << 20;
constexpr int kOwnPagesFrom = 32 << 20;

[[maybe_unused]] const bool kHeapKeepsFreedMemory =
    mallopt(M_TRIM_THRESHOLD, kKeptFreeBytes) == 1 && mallopt(M_MMAP_THRESHOLD, kOwnPagesFrom) == 1;
} // namespace

void* GrowBlock(void* block, UInt64 usedBytes, SInt32 count, UInt64 elementSize)
{
    const UInt64 bytes = static_cast<UInt64>(count) * elementSize;
    if (BlockHolds(block, bytes))
    {
        return block;
    }
    const UInt64 request = GrowthRequest(bytes);
    if (request > kRoundedGrowthLimit)
    {
        // A large block may grow where it lies (or have its pages moved), which saves the copy.
        void* moved = std::realloc(block, request);
        if (moved == nullptr)
        {
            CountOverflow();
        }
        return moved;
    }
    // A small block comes fastest from the allocator's per-thread cache; a reallocation would take the general
    // path of the heap, which sorts and merges free blocks, at every step.
    void* grown = std::malloc(request);
    if (grown == nullptr)
    {
        CountOverflow();
    }
    if (usedBytes > 0)
    {
        std::memcpy(grown, block, usedBytes);
    }
    std::free(block);
    return grown;
}
} // namespace Vesk::ArrayPrivate
