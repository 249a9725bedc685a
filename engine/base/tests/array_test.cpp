#include "engine/base/array.h"
#include "engine/base/string.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
using Vesk::Array;
using Vesk::SInt32;

// Counts lifetime events; holds its value on the heap like the String's shared form, so a byte move keeps it valid.
struct Tracked
{
    using BitwiseRelocatable = void;

    static inline int constructed = 0;
    static inline int copied = 0;
    static inline int destroyed = 0;
    static void ResetCounts() { constructed = copied = destroyed = 0; }
    static int Alive() { return constructed + copied - destroyed; }

    Tracked() : value(new int(0)) { ++constructed; }
    explicit Tracked(int v) : value(new int(v)) { ++constructed; }
    Tracked(const Tracked& other) : value(new int(*other.value)) { ++copied; }
    Tracked& operator=(const Tracked&) = delete;
    ~Tracked()
    {
        delete value;
        ++destroyed;
    }
    int* value;
};

// Refers to itself, so it must not be moved bytewise; the array has to move it element by element.
struct SelfReferencing
{
    SelfReferencing() : self(this) {}
    explicit SelfReferencing(int v) : self(this), value(v) {}
    SelfReferencing(const SelfReferencing& other) : self(this), value(other.value) {}
    SelfReferencing& operator=(const SelfReferencing& other)
    {
        value = other.value;
        return *this;
    }
    ~SelfReferencing() { EXPECT_EQ(self, this); }
    bool Valid() const { return self == this; }
    SelfReferencing* self;
    int value = 0;
};

// A tree whose nodes keep their children in an array of their own type.
struct Tree
{
    Array<Tree> children;
    Tracked value;
};

static_assert(Vesk::IsBitwiseRelocatable<int>::value);
static_assert(Vesk::IsBitwiseRelocatable<Tracked>::value);
static_assert(Vesk::IsBitwiseRelocatable<Array<Tracked>>::value);
static_assert(!Vesk::IsBitwiseRelocatable<SelfReferencing>::value);

class ArrayTest : public ::testing::Test
{
protected:
    void SetUp() override { Tracked::ResetCounts(); }
    void TearDown() override { EXPECT_EQ(Tracked::Alive(), 0); }
};

TEST_F(ArrayTest, AddGrowsByHalfAtLeastOne)
{
    const std::vector<SInt32> expected = {1, 2, 3, 4, 6, 6, 9, 9, 9, 13};
    Array<int> array;
    EXPECT_EQ(array.GetItems(), nullptr);
    EXPECT_EQ(array.GetCapacity(), 0);
    std::vector<SInt32> capacities;
    for (int i = 0; i < 10; ++i)
    {
        EXPECT_EQ(array.Add(i * 7), i * 7);
        capacities.push_back(array.GetCapacity());
    }
    EXPECT_EQ(capacities, expected);

    // The published sequence of capacities at which growth happens.
    const std::vector<SInt32> sequence = {1, 2, 3, 4, 6, 9, 13, 19, 28, 42, 63, 94, 141, 211, 316, 474};
    std::vector<SInt32> seen;
    Array<int> big;
    for (int i = 0; i < 474; ++i)
    {
        big.Add(i);
        if (seen.empty() || seen.back() != big.GetCapacity())
        {
            seen.push_back(big.GetCapacity());
        }
    }
    EXPECT_EQ(seen, sequence);
    for (int i = 0; i < 474; ++i)
    {
        ASSERT_EQ(big[i], i);
    }
}

TEST_F(ArrayTest, GrowthKeepsElementsFromAnyStartingBlock)
{
    // Small blocks move to fresh ones, large ones are reallocated; a block set exactly (not by growth) grows too.
    for (const SInt32 start : {0, 5, 1000, 20000})
    {
        Array<Vesk::UInt32> array;
        EXPECT_TRUE(array.SetCapacity(start));
        for (Vesk::UInt32 i = 0; i < 40000; ++i)
        {
            array.Add(i * 3u);
        }
        ASSERT_EQ(array.GetCount(), 40000) << start;
        for (SInt32 i = 0; i < 40000; ++i)
        {
            ASSERT_EQ(array[i], static_cast<Vesk::UInt32>(i) * 3u) << start;
        }
    }
}

TEST_F(ArrayTest, GrowthMovesBytesWithoutCopyOrDestruction)
{
    Array<Tracked> array;
    for (int i = 0; i < 100; ++i)
    {
        array.Add(Tracked(i));
    }
    // Each Add copies its temporary once; the growths in between copy and destroy nothing.
    EXPECT_EQ(Tracked::copied, 100);
    EXPECT_EQ(Tracked::destroyed, 100); // the temporaries only
    for (int i = 0; i < 100; ++i)
    {
        EXPECT_EQ(*array[i].value, i);
    }
}

TEST_F(ArrayTest, NonRelocatableElementsAreMovedOneByOne)
{
    Array<SelfReferencing> array;
    for (int i = 0; i < 50; ++i)
    {
        array.Add(SelfReferencing(i));
    }
    EXPECT_TRUE(array.RemoveItems(3, 10));
    EXPECT_TRUE(array.SetCapacity(200));
    ASSERT_EQ(array.GetCount(), 40);
    for (int i = 0; i < 40; ++i)
    {
        EXPECT_TRUE(array[i].Valid());
        EXPECT_EQ(array[i].value, i < 3 ? i : i + 10);
    }
}

TEST_F(ArrayTest, AddOfOwnElementSurvivesGrowth)
{
    Array<Tracked> array;
    array.Add(Tracked(41));
    for (int i = 0; i < 20; ++i)
    {
        // Whenever the array is full the source element lives in the block that growth releases.
        array.Add(array[0]);
    }
    for (const Tracked& t : array)
    {
        EXPECT_EQ(*t.value, 41);
    }
}

TEST_F(ArrayTest, AddOfOwnPlainOrStringElementSurvivesGrowth)
{
    Array<Vesk::UInt32> numbers;
    numbers.Add(1);
    Array<Vesk::String> texts;
    texts.Add(Vesk::String("a text long enough for a block of its own"));
    for (int i = 0; i < 40; ++i)
    {
        // Each added value is the last element, which lives in the block that growth moves whenever it is full.
        numbers.Add(numbers[numbers.GetCount() - 1] + 1);
        texts.Add(texts[texts.GetCount() - 1]);
    }
    for (int i = 0; i < numbers.GetCount(); ++i)
    {
        EXPECT_EQ(numbers[i], static_cast<Vesk::UInt32>(i + 1));
        EXPECT_TRUE(texts[i] == texts[0]);
    }
}

TEST_F(ArrayTest, CopyAllocatesExactlyTheCount)
{
    Array<Tracked> source;
    for (int i = 0; i < 5; ++i)
    {
        source.Add(Tracked(i));
    }
    ASSERT_EQ(source.GetCapacity(), 6);
    Array<Tracked> copy(source);
    EXPECT_EQ(copy.GetCount(), 5);
    EXPECT_EQ(copy.GetCapacity(), 5);
    EXPECT_NE(copy.GetItems(), source.GetItems());
    EXPECT_EQ(*copy[4].value, 4);

    // A source that holds a block but no elements copies to a null block.
    source.Clear();
    EXPECT_NE(source.GetItems(), nullptr);
    Array<Tracked> emptyCopy(source);
    EXPECT_EQ(emptyCopy.GetItems(), nullptr);
    EXPECT_EQ(emptyCopy.GetCapacity(), 0);

    Array<Tracked> assigned;
    assigned.Add(Tracked(9));
    assigned = copy;
    EXPECT_EQ(assigned.GetCount(), 5);
    const Array<Tracked>& alias = assigned;
    assigned = alias;
    EXPECT_EQ(*assigned[2].value, 2);
}

TEST_F(ArrayTest, RemoveItemsChecksRangeAndKeepsOrder)
{
    Array<int> array;
    for (int i = 0; i < 6; ++i)
    {
        array.Add(i);
    }
    struct Case
    {
        SInt32 index, n;
        bool ok;
    };
    const Case cases[] = {{6, 0, true},  {6, 1, false},          {-1, 1, false}, {0, -1, false},
                          {2, 5, false}, {0x7FFFFFFF, 2, false}, {3, 0, true}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(array.RemoveItems(c.index, c.n), c.ok) << c.index << "," << c.n;
        EXPECT_EQ(array.GetCount(), 6);
    }
    EXPECT_TRUE(array.RemoveItems(1, 2));
    ASSERT_EQ(array.GetCount(), 4);
    EXPECT_EQ(array[0], 0);
    EXPECT_EQ(array[1], 3);
    EXPECT_EQ(array[3], 5);
    EXPECT_TRUE(array.RemoveItems(2, 2));
    EXPECT_EQ(array.GetCount(), 2);
}

TEST_F(ArrayTest, RemoveItemsDestroysOnlyTheRemoved)
{
    Array<Tracked> array;
    for (int i = 0; i < 5; ++i)
    {
        array.Add(Tracked(i));
    }
    const int destroyedBefore = Tracked::destroyed;
    const int copiedBefore = Tracked::copied;
    EXPECT_TRUE(array.RemoveItems(1, 2));
    EXPECT_EQ(Tracked::destroyed - destroyedBefore, 2);
    EXPECT_EQ(Tracked::copied, copiedBefore);
    EXPECT_EQ(*array[1].value, 3);
    EXPECT_EQ(*array[2].value, 4);
}

TEST_F(ArrayTest, TruncateAndClear)
{
    Array<int> array;
    for (int i = 0; i < 4; ++i)
    {
        array.Add(i);
    }
    EXPECT_TRUE(array.Truncate(4));
    EXPECT_EQ(array.GetCount(), 4);
    EXPECT_FALSE(array.Truncate(5));
    EXPECT_FALSE(array.Truncate(-1));
    EXPECT_TRUE(array.Truncate(2));
    EXPECT_EQ(array.GetCount(), 2);
    EXPECT_TRUE(array.Clear());
    EXPECT_EQ(array.GetCount(), 0);
    EXPECT_EQ(array.GetCapacity(), 4);
    EXPECT_NE(array.GetItems(), nullptr);
    array.Empty();
    EXPECT_EQ(array.GetItems(), nullptr);
    EXPECT_EQ(array.GetCapacity(), 0);
}

TEST_F(ArrayTest, SetCountGrowsExactlyAndValueInitialises)
{
    Array<Tracked> array;
    EXPECT_FALSE(array.SetCount(-1));
    EXPECT_TRUE(array.SetCount(3));
    EXPECT_EQ(array.GetCapacity(), 3);
    EXPECT_EQ(Tracked::constructed, 3);
    EXPECT_EQ(*array[2].value, 0);
    *array[2].value = 8;
    EXPECT_TRUE(array.SetCount(3));
    EXPECT_EQ(Tracked::constructed, 3);
    EXPECT_TRUE(array.SetCount(1));
    EXPECT_EQ(Tracked::destroyed, 2);
    EXPECT_EQ(array.GetCapacity(), 3);
    EXPECT_TRUE(array.SetCount(5));
    EXPECT_EQ(array.GetCapacity(), 5);
}

TEST_F(ArrayTest, SetCountGrowingAtLeastDoublesWhenFull)
{
    struct Case
    {
        SInt32 capacity, count, request, capacityAfter;
        bool ok;
    };
    const Case cases[] = {
        {4, 4, 5, 8, true},   // the shortfall 1 is smaller than the capacity: doubles
        {0, 0, 3, 3, true},   // from nothing: exactly the shortfall
        {4, 2, 20, 22, true}, // the shortfall 18 is larger than the capacity
        {4, 4, 4, 4, true},   // fits: nothing moves
        {4, 4, -1, 4, false},
    };
    for (const Case& c : cases)
    {
        Array<int> array;
        array.SetCapacity(c.capacity);
        array.SetCount(c.count);
        EXPECT_EQ(array.SetCountGrowing(c.request), c.ok);
        EXPECT_EQ(array.GetCapacity(), c.capacityAfter) << c.capacity << "," << c.count << "," << c.request;
        EXPECT_EQ(array.GetCount(), c.ok ? c.request : c.count);
    }
}

TEST_F(ArrayTest, EnlargeAndReserve)
{
    Array<int> array;
    array.Reserve(4);
    EXPECT_EQ(array.GetCapacity(), 4);
    array.Reserve(2);
    EXPECT_EQ(array.GetCapacity(), 4);
    EXPECT_TRUE(array.Enlarge(3));
    EXPECT_EQ(array.GetCount(), 3);
    EXPECT_EQ(array.GetCapacity(), 4);
    EXPECT_TRUE(array.Enlarge(2));
    EXPECT_EQ(array.GetCount(), 5);
    EXPECT_EQ(array.GetCapacity(), 8);
    EXPECT_FALSE(array.Enlarge(-1));
    EXPECT_FALSE(array.Enlarge(0x7FFFFFFF));
    EXPECT_EQ(array.GetCount(), 5);
}

TEST_F(ArrayTest, SetCapacityBelowCountIsRefused)
{
    Array<Tracked> array;
    for (int i = 0; i < 3; ++i)
    {
        array.Add(Tracked(i));
    }
    EXPECT_FALSE(array.SetCapacity(2));
    EXPECT_FALSE(array.SetCapacity(-1));
    EXPECT_EQ(array.GetCount(), 3);
    EXPECT_EQ(array.GetCapacity(), 3);
    EXPECT_TRUE(array.SetCapacity(3));
    EXPECT_EQ(*array[2].value, 2);
}

TEST_F(ArrayTest, MoveLeavesSourceEmpty)
{
    Array<Tracked> a;
    a.Add(Tracked(1));
    Array<Tracked> b(std::move(a));
    EXPECT_EQ(a.GetCount(), 0);
    EXPECT_EQ(a.GetItems(), nullptr);
    EXPECT_EQ(b.GetCount(), 1);
    Array<Tracked> c;
    c.Add(Tracked(2));
    c = std::move(b);
    EXPECT_EQ(*c[0].value, 1);

    // Moving an array into itself keeps it; moving one of its own elements into it replaces it by that element.
    Array<Tracked>& self = c;
    c = std::move(self);
    ASSERT_EQ(c.GetCount(), 1);
    EXPECT_EQ(*c[0].value, 1);
    Tree root;
    for (int i = 0; i < 3; ++i)
    {
        Tree& child = root.children.Add(Tree{{}, Tracked(i)});
        child.children.Add(Tree{{}, Tracked(10 + i)});
        child.children.Add(Tree{{}, Tracked(20 + i)});
    }
    root.children = std::move(root.children[1].children);
    ASSERT_EQ(root.children.GetCount(), 2);
    EXPECT_EQ(*root.children[0].value.value, 11);
    EXPECT_EQ(*root.children[1].value.value, 21);
}

TEST_F(ArrayTest, AddsMovableOnlyElements)
{
    Array<std::unique_ptr<int>> array;
    for (int i = 0; i < 10; ++i)
    {
        array.Add(std::make_unique<int>(i));
    }
    EXPECT_TRUE(array.RemoveItems(0, 1));
    EXPECT_EQ(*array[0], 1);
    EXPECT_EQ(*array[8], 9);
}
} // namespace
