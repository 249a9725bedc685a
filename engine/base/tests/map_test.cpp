#include "engine/base/map.h"
#include "engine/base/string.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

namespace
{
using Vesk::KeyIndex;
using Vesk::Map;
using Vesk::SInt32;
using Vesk::StdHash;
using Vesk::String;
using Vesk::UInt32;
using Vesk::UInt64;

TEST(StdHash, ByKeyType)
{
    EXPECT_EQ(StdHash<UInt32>()(0xDEADBEEFu), 0xDEADBEEFu);
    EXPECT_EQ(StdHash<SInt32>()(-1), 0xFFFFFFFFu);
    // (low XOR 0xE2F62FF2) * 17 XOR high, in 32-bit arithmetic, worked out by hand.
    EXPECT_EQ(StdHash<UInt64>()(0x0000000100000000ull), (0xE2F62FF2u * 17u) ^ 1u);
    EXPECT_EQ(StdHash<UInt64>()(0x12345678E2F62FF2ull), 0x12345678u);
    const int* pointer = reinterpret_cast<const int*>(std::uintptr_t{0x7F12345678ull});
    EXPECT_EQ(StdHash<const int*>()(pointer), ((0x12345678u ^ 0xE2F62FF2u) * 17u) ^ 0x7Fu);
    const String text("Namespace");
    EXPECT_EQ(StdHash<String>()(text), text.GetHashValue());
}

TEST(Map, FindOnEmptyMap)
{
    Map<String, int> map;
    EXPECT_EQ(map.Find("anything"), -1);
    EXPECT_EQ(map.FindValue("anything"), nullptr);
    EXPECT_EQ(map.GetCount(), 0);
}

TEST(Map, AddAndFindStrings)
{
    Map<String, int> map;
    const char* names[] = {"Node", "Vesk::Graph::Node", "", "a rather long name of more than fourteen bytes", "x"};
    for (int i = 0; i < 5; ++i)
    {
        EXPECT_EQ(map.Add(names[i], i * 10), i);
    }
    for (int i = 0; i < 5; ++i)
    {
        EXPECT_EQ(map.Find(names[i]), i) << names[i];
        EXPECT_EQ(*map.FindValue(names[i]), i * 10);
        EXPECT_EQ(map.GetKey(i), String(names[i]));
    }
    EXPECT_EQ(map.Find("node"), -1);
    EXPECT_EQ(map.Find("Node "), -1);
}

TEST(Map, EqualKeysAreFoundInInsertionOrder)
{
    Map<String, int> map;
    map.Add("other", 0);
    map.Add("key", 1);
    map.Add("more", 2);
    map.Add("key", 3);
    map.Add("key", 4);
    EXPECT_EQ(map.Find("key"), 1);
    EXPECT_EQ(map.FindNext("key", 1), 3);
    EXPECT_EQ(map.FindNext("key", 3), 4);
    EXPECT_EQ(map.FindNext("key", 4), -1);
    EXPECT_EQ(map.FindNext("key", 99), -1);

    EXPECT_TRUE(map.Remove(1));
    EXPECT_EQ(map.Find("key"), 2); // the second one, at its new lower index
    EXPECT_EQ(map.GetValue(2), 3);
}

TEST(Map, RemovingTheLastEntryLeavesAnEmptyTable)
{
    Map<UInt32, int> map;
    map.Add(7, 70);
    EXPECT_FALSE(map.Remove(1));
    EXPECT_FALSE(map.Remove(-1));
    EXPECT_TRUE(map.Remove(0));
    EXPECT_EQ(map.GetCount(), 0);
    EXPECT_EQ(map.GetKeyIndex().GetChains().GetBucketCount(), 1);
    EXPECT_EQ(map.Find(7), -1);
    map.Add(7, 71);
    EXPECT_EQ(*map.FindValue(7), 71);
}

TEST(Map, KeysDifferingOnlyInBitThirtyOneShareABucket)
{
    Map<UInt32, int> map;
    map.Add(0x80000011u, 1);
    map.Add(0x00000011u, 2);
    EXPECT_EQ(map.GetKeyIndex().GetChains().GetHash(0), 0x11u);
    EXPECT_EQ(map.GetKeyIndex().GetChains().GetHash(1), 0x11u);
    // Only keys are compared along the chain, so both are still told apart.
    EXPECT_EQ(map.Find(0x80000011u), 0);
    EXPECT_EQ(map.Find(0x11u), 1);
}

TEST(Map, ClearAndReuse)
{
    Map<String, String> map;
    for (int i = 0; i < 40; ++i)
    {
        map.Add(std::to_string(i).c_str(), std::to_string(i * i).c_str());
    }
    map.Clear();
    EXPECT_EQ(map.GetCount(), 0);
    EXPECT_EQ(map.Find("3"), -1);
    map.Add("3", "nine");
    EXPECT_EQ(map.GetValue(map.Find("3")), String("nine"));
}

// The keys' block is full each time, so adding the key moves the keys while the value still refers to one of them.
TEST(Map, ValueTakenFromTheMapsOwnKeys)
{
    Map<String, String> texts;
    Map<UInt32, UInt32> numbers;
    for (UInt32 i = 0; i < 4; ++i)
    {
        texts.Add(("a key long enough for the heap " + std::to_string(i)).c_str(), "value");
        numbers.Add(i + 100, i);
    }
    texts.Add("alias", texts.GetKey(2));
    numbers.Add(7, numbers.GetKey(2));
    EXPECT_EQ(texts.GetValue(4), String("a key long enough for the heap 2"));
    EXPECT_EQ(numbers.GetValue(4), 102u);
}

TEST(Map, TruncateKeepsStorageAndFindsOnlyTheKeptKeys)
{
    Map<UInt32, SInt32> map;
    for (UInt32 i = 0; i < 40; ++i)
    {
        map.Add(i, static_cast<SInt32>(i) * 2);
    }
    const UInt32* keys = map.GetKeys().GetItems();
    ASSERT_TRUE(map.Truncate(10));
    EXPECT_EQ(map.GetCount(), 10);
    EXPECT_EQ(map.Find(9u), 9);
    EXPECT_EQ(map.Find(10u), -1);
    EXPECT_EQ(map.Find(39u), -1);
    EXPECT_FALSE(map.Truncate(11));
    // Refilling reuses the same block and the lookups find the new entries.
    for (UInt32 i = 100; i < 130; ++i)
    {
        map.Add(i, 1);
    }
    EXPECT_EQ(map.GetKeys().GetItems(), keys);
    EXPECT_EQ(map.Find(129u), 39);
    EXPECT_EQ(map.Find(5u), 5);
    ASSERT_TRUE(map.Truncate(0));
    EXPECT_EQ(map.Find(5u), -1);
    map.Add(5u, 3);
    EXPECT_EQ(map.Find(5u), 0);
}

TEST(KeyIndex, FindOrAddReturnsTheExistingIndex)
{
    KeyIndex<const void*> set;
    int a = 0;
    int b = 0;
    EXPECT_EQ(set.FindOrAdd(&a), 0);
    EXPECT_EQ(set.FindOrAdd(&b), 1);
    EXPECT_EQ(set.FindOrAdd(&a), 0);
    EXPECT_EQ(set.GetCount(), 2);
    EXPECT_EQ(*set.Add(&a), &a); // plain Add does not look
    EXPECT_EQ(set.GetCount(), 3);
}

// Against a plain vector of pairs as the reference: insertion order, first-match lookups and the values follow every
// add, remove, copy and growth.
TEST(Map, RandomOperationsMatchAnOrderedReference)
{
    std::mt19937 random(99);
    Map<String, int> map;
    std::vector<std::pair<std::string, int>> reference;
    auto keyText = [&](UInt32 n) { return (n % 2 ? "k" : "a much longer key number ") + std::to_string(n); };
    for (int step = 0; step < 3000; ++step)
    {
        const UInt32 op = random() % 10;
        if (op < 6 || reference.empty())
        {
            const std::string key = keyText(random() % 200);
            const int value = step;
            map.Add(key.c_str(), value);
            reference.emplace_back(key, value);
        }
        else if (op < 9)
        {
            const SInt32 index = static_cast<SInt32>(random() % reference.size());
            ASSERT_TRUE(map.Remove(index));
            reference.erase(reference.begin() + index);
        }
        else
        {
            Map<String, int> copy(map);
            map = copy;
        }
        if (step % 100 == 0 || step > 2950)
        {
            ASSERT_EQ(map.GetCount(), static_cast<SInt32>(reference.size()));
            for (size_t i = 0; i < reference.size(); ++i)
            {
                ASSERT_EQ(map.GetKey(static_cast<SInt32>(i)), String(reference[i].first.c_str()));
                ASSERT_EQ(map.GetValue(static_cast<SInt32>(i)), reference[i].second);
            }
            for (UInt32 n = 0; n < 200; ++n)
            {
                const std::string key = keyText(n);
                SInt32 expected = -1;
                for (size_t i = 0; i < reference.size(); ++i)
                {
                    if (reference[i].first == key)
                    {
                        expected = static_cast<SInt32>(i);
                        break;
                    }
                }
                ASSERT_EQ(map.Find(key.c_str()), expected) << key;
            }
        }
    }
}

TEST(Map, HoldsArraysAndStringsAcrossGrowth)
{
    Map<UInt32, Vesk::Array<String>> map;
    for (UInt32 i = 0; i < 100; ++i)
    {
        Vesk::Array<String> list;
        list.Add(std::to_string(i).c_str());
        list.Add("a text long enough to live on the heap");
        map.Add(i, list);
    }
    for (UInt32 i = 0; i < 100; ++i)
    {
        const Vesk::Array<String>* list = map.FindValue(i);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ((*list)[0], String(std::to_string(i).c_str()));
        EXPECT_EQ((*list)[1], String("a text long enough to live on the heap"));
    }
}
} // namespace
