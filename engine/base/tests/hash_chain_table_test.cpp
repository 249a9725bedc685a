#include "engine/base/hash_chain_table.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace
{
using Vesk::HashChainTable;
using Vesk::SInt32;
using Vesk::UInt32;

// Every entry is reachable from its bucket's head, each chain runs in ascending order, and together the chains hold
// every entry exactly once.
void ExpectConsistent(const HashChainTable& table)
{
    const SInt32 count = table.GetEntryCount();
    ASSERT_EQ(table.GetLinkedCount(), count);
    if (count > 0)
    {
        ASSERT_GE(table.GetBucketCount(), 1);
    }
    std::vector<int> seen(static_cast<size_t>(count), 0);
    for (SInt32 i = 0; i < count; ++i)
    {
        const UInt32 hash = table.GetHash(i);
        ASSERT_EQ(hash & 0x80000000u, 0u);
        SInt32 previous = -1;
        bool found = false;
        for (SInt32 e = table.GetFirst(hash); e >= 0; e = table.GetNext(e))
        {
            ASSERT_GT(e, previous);
            ASSERT_LT(e, count);
            previous = e;
            found = found || e == i;
        }
        EXPECT_TRUE(found) << "entry " << i;
    }
    std::vector<SInt32> heads;
    for (SInt32 i = 0; i < count; ++i)
    {
        const SInt32 head = table.GetFirst(table.GetHash(i));
        if (head == i)
        {
            for (SInt32 e = head; e >= 0; e = table.GetNext(e))
            {
                ++seen[static_cast<size_t>(e)];
            }
        }
    }
    for (SInt32 i = 0; i < count; ++i)
    {
        EXPECT_EQ(seen[static_cast<size_t>(i)], 1) << "entry " << i;
    }
}

TEST(HashChainTable, EmptyTableHasNoHeads)
{
    HashChainTable table;
    EXPECT_EQ(table.GetFirst(123), -1);
    EXPECT_EQ(table.GetBucketCount(), 0);
    EXPECT_TRUE(table.SetCount(0));
    EXPECT_FALSE(table.SetCount(1));
    EXPECT_FALSE(table.Remove(0));
}

TEST(HashChainTable, BucketCountGrowsToPowersOfTwo)
{
    const SInt32 expected[] = {1, 2, 4, 4, 8, 8, 8, 8, 16, 16};
    HashChainTable table;
    for (SInt32 n = 1; n <= 10; ++n)
    {
        table.Add(static_cast<UInt32>(n * 2654435761u));
        EXPECT_EQ(table.GetBucketCount(), expected[n - 1]) << n << " entries";
        ExpectConsistent(table);
    }
    const SInt32 counts[][2] = {{0, 1}, {1, 1}, {2, 2}, {3, 4}, {4, 4}, {5, 8}, {17, 32}, {0x40000000, 0x40000000}};
    for (const auto& c : counts)
    {
        EXPECT_EQ(HashChainTable::BucketCountFor(c[0]), c[1]) << c[0];
    }
    EXPECT_EQ(static_cast<UInt32>(HashChainTable::BucketCountFor(0x40000001)), 0x80000000u);
}

TEST(HashChainTable, BucketFormula)
{
    HashChainTable table;
    for (int i = 0; i < 9; ++i)
    {
        table.Add(0x12345678u);
    }
    ASSERT_EQ(table.GetBucketCount(), 16);
    // ((h >> 23) - (h >> 15) - (h >> 7) - h) mod 2^32, low four bits, worked out by hand.
    SInt32* heads = table.GetBucket(0);
    EXPECT_EQ(table.GetBucket(0x12345678u) - heads, 8);
    EXPECT_EQ(*table.GetBucket(0x12345678u), 0);
}

TEST(HashChainTable, EqualHashesChainInInsertionOrder)
{
    HashChainTable table;
    for (int i = 0; i < 6; ++i)
    {
        table.Add(77);
    }
    std::vector<SInt32> walk;
    for (SInt32 e = table.GetFirst(77); e >= 0; e = table.GetNext(e))
    {
        walk.push_back(e);
    }
    EXPECT_EQ(walk, (std::vector<SInt32>{0, 1, 2, 3, 4, 5}));
}

TEST(HashChainTable, BitThirtyOneIsDropped)
{
    HashChainTable table;
    table.Add(0x80000005u);
    table.Add(5u);
    EXPECT_EQ(table.GetHash(0), 5u);
    EXPECT_EQ(table.GetFirst(5u), 0);
    EXPECT_EQ(table.GetFirst(0x80000005u), 0);
    EXPECT_EQ(table.GetNext(0), 1);
}

TEST(HashChainTable, RemovingTheLastEntryLeavesOneBucket)
{
    HashChainTable table;
    table.Add(1);
    table.Add(2);
    table.Add(3);
    EXPECT_TRUE(table.Remove(1));
    EXPECT_EQ(table.GetEntryCount(), 2);
    EXPECT_EQ(table.GetHash(1), 3u);
    ExpectConsistent(table);
    EXPECT_TRUE(table.Remove(0));
    EXPECT_TRUE(table.Remove(0));
    EXPECT_EQ(table.GetEntryCount(), 0);
    EXPECT_EQ(table.GetBucketCount(), 1);
    EXPECT_EQ(table.GetFirst(3), -1);
    table.Add(3);
    ExpectConsistent(table);
}

TEST(HashChainTable, SetCountUnlinksTheDroppedEntries)
{
    HashChainTable table;
    for (UInt32 i = 0; i < 12; ++i)
    {
        table.Add(i % 3); // three long chains
    }
    EXPECT_TRUE(table.SetCount(12));
    EXPECT_FALSE(table.SetCount(13));
    EXPECT_FALSE(table.SetCount(-1));
    ExpectConsistent(table);
    EXPECT_TRUE(table.SetCount(5));
    EXPECT_EQ(table.GetEntryCount(), 5);
    ExpectConsistent(table);
    table.Add(1);
    ExpectConsistent(table);
    EXPECT_TRUE(table.SetCount(0));
    EXPECT_EQ(table.GetFirst(1), -1);
}

TEST(HashChainTable, RandomOperationsKeepTheChainsConsistent)
{
    std::mt19937 random(1234);
    HashChainTable table;
    for (int step = 0; step < 2000; ++step)
    {
        const int op = static_cast<int>(random() % 10);
        const SInt32 count = table.GetEntryCount();
        if (op < 7 || count == 0)
        {
            table.Add(static_cast<UInt32>(random() % 50) * 0x9E3779B9u);
        }
        else if (op < 9)
        {
            EXPECT_TRUE(table.Remove(static_cast<SInt32>(random() % static_cast<UInt32>(count))));
        }
        else
        {
            EXPECT_TRUE(table.SetCount(static_cast<SInt32>(random() % static_cast<UInt32>(count + 1))));
        }
        if (step % 50 == 0)
        {
            ExpectConsistent(table);
        }
    }
    ExpectConsistent(table);
    HashChainTable copy(table);
    ExpectConsistent(copy);
    table.Clear();
    EXPECT_EQ(table.GetEntryCount(), 0);
    EXPECT_EQ(table.GetFirst(0), -1);
}
} // namespace
