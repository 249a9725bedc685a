#include "engine/physics/work_memory.h"
#include "engine/physics/work_vector.h"

#include <gtest/gtest.h>

namespace Vesk::Physics::Builtin
{
namespace
{
constexpr UInt32 kMinimum = 65536;

TEST(WorkMemoryTest, FirstAllocationMakesTheMainBlockAndClears)
{
    WorkMemory memory(kMinimum);
    EXPECT_EQ(memory.GetCapacity(), 0u);
    const UInt8* block = memory.Allocate(10, true);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(memory.GetCapacity(), 65536u);
    EXPECT_EQ(memory.GetUsed(), 16u);
    EXPECT_EQ(memory.GetOutstanding(), 16u);
    for (UInt32 i = 0; i < 10; ++i)
    {
        EXPECT_EQ(block[i], 0) << i;
    }
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % 16, 0u);
}

TEST(WorkMemoryTest, ReleaseGivesBackEveryBlockSinceTheMark)
{
    WorkMemory memory(kMinimum);
    memory.Allocate(32, false);
    const WorkMemory::Mark mark = memory.GetMark();
    const UInt8* first = memory.Allocate(40000, false);
    memory.Allocate(40000, false); // past the main block: an overflow block
    ASSERT_EQ(memory.GetNumberOfOverflowBlocks(), 1);
    memory.Release(mark);
    EXPECT_EQ(memory.GetUsed(), 32u);
    EXPECT_EQ(memory.GetOutstanding(), 32u);
    EXPECT_EQ(memory.GetNumberOfOverflowBlocks(), 0);
    // The peak stays, and the next block starts where the first one after the mark did.
    EXPECT_EQ(memory.GetPeak(), 80032u);
    EXPECT_EQ(memory.Allocate(16, false), first);
}

TEST(WorkMemoryTest, ZeroSizeDoesNotAdvance)
{
    WorkMemory memory(kMinimum);
    memory.Allocate(32, false);
    const UInt8* empty = memory.Allocate(0, false);
    const UInt8* next = memory.Allocate(16, false);
    EXPECT_EQ(empty, next);
    EXPECT_EQ(memory.GetUsed(), 48u);
}

TEST(WorkMemoryTest, OverflowGrowsTheNextStepsMainBlock)
{
    WorkMemory memory(kMinimum);
    UInt8* blocks[7];
    for (UInt8*& block : blocks)
    {
        block = memory.Allocate(10000, false);
    }
    // 6 x 10000 (rounded to 10000) fit; the seventh would end at 70000 > 65536.
    EXPECT_EQ(memory.GetUsed(), 60000u);
    EXPECT_EQ(memory.GetNumberOfOverflowBlocks(), 1);
    EXPECT_EQ(memory.GetPeak(), 70000u);
    memory.Trim();
    EXPECT_EQ(memory.GetCapacity(), 0u);
    EXPECT_EQ(memory.GetNumberOfOverflowBlocks(), 0);
    memory.Reset();
    memory.Allocate(16, false);
    EXPECT_EQ(memory.GetCapacity(), 131072u);
    // A step of the same size now fits without overflow.
    for (UInt32 i = 1; i < 7; ++i)
    {
        memory.Allocate(10000, false);
    }
    EXPECT_EQ(memory.GetNumberOfOverflowBlocks(), 0);
}

TEST(WorkMemoryTest, OnlyTheMostRecentBlockCanBeGivenBackOnce)
{
    WorkMemory memory(kMinimum);
    const UInt8* first = memory.Allocate(100, false);
    const UInt8* second = memory.Allocate(100, false);
    memory.Free(first);
    EXPECT_EQ(memory.GetUsed(), 224u);
    memory.Free(second);
    EXPECT_EQ(memory.GetUsed(), 112u);
    EXPECT_EQ(memory.GetOutstanding(), 112u);
    memory.Free(second);
    EXPECT_EQ(memory.GetUsed(), 112u);
    EXPECT_EQ(memory.Allocate(100, false), second);
}

TEST(WorkMemoryTest, FreeingAnOverflowBlockReleasesIt)
{
    WorkMemory memory(kMinimum);
    memory.Allocate(65536, false);
    const UInt8* overflow = memory.Allocate(64, false);
    EXPECT_EQ(memory.GetNumberOfOverflowBlocks(), 1);
    memory.Free(overflow);
    EXPECT_EQ(memory.GetNumberOfOverflowBlocks(), 0);
    EXPECT_EQ(memory.GetOutstanding(), 65536u);
}

TEST(WorkVectorTest, PaddedFillAndElementwiseOperationsOnValidElementsOnly)
{
    WorkMemory memory(kMinimum);
    WorkVector<Float> a(memory, 5, true, 0);
    EXPECT_EQ(a.GetPaddedCount(), 8u);
    EXPECT_EQ(memory.GetUsed(), 32u);
    for (UInt32 i = 0; i < 8; ++i)
    {
        EXPECT_EQ(a.Get(i), 0.0f);
    }
    WorkVector<Float> b(memory, 8, true, 2);
    a.Add(b);
    a.Negate();
    a.Scale(3);
    for (UInt32 i = 0; i < 8; ++i)
    {
        EXPECT_EQ(a.Get(i), i < 5 ? -6.0f : 0.0f) << i;
    }
    WorkVector<SInt32> index(memory, 3, true, -1);
    EXPECT_EQ(index.GetPaddedCount(), 4u);
    EXPECT_EQ(index.Get(3), -1);
}
} // namespace
} // namespace Vesk::Physics::Builtin
