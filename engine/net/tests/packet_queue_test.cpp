#include "engine/net/packet_queue.h"

#include <gtest/gtest.h>

#include <vector>

namespace Vesk::Testing
{
namespace
{
struct Item
{
    explicit Item(int v) : value(v) {}
    int value;
};

std::vector<int> Drain(Net::PacketQueue<Item>& queue)
{
    std::vector<int> values;
    for (SharedPointer<Item> item = queue.Pop(); !item.IsNull(); item = queue.Pop())
    {
        values.push_back(item->value);
    }
    return values;
}

TEST(PacketQueueTest, OverwritingKeepsTheNewestAndDroppingKeepsTheOldest)
{
    Net::PacketQueue<Item> overwriting(3, true);
    Net::PacketQueue<Item> dropping(3, false);
    for (int i = 1; i <= 5; ++i)
    {
        EXPECT_TRUE(overwriting.Push(SharedPointer<Item>(new Item(i))));
        EXPECT_EQ(dropping.Push(SharedPointer<Item>(new Item(i))), i <= 3);
    }
    EXPECT_EQ(overwriting.Peek()->value, 3);
    EXPECT_EQ(Drain(overwriting), (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(Drain(dropping), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(overwriting.Peek().IsNull());
}

TEST(PacketQueueTest, GrowingAWrappedQueueKeepsTheOrder)
{
    Net::PacketQueue<Item> queue(4, true);
    for (int i = 1; i <= 6; ++i)
    {
        queue.Push(SharedPointer<Item>(new Item(i)));
    }
    queue.SetCapacity(8);
    queue.Push(SharedPointer<Item>(new Item(7)));
    EXPECT_EQ(queue.GetCapacity(), 8u);
    EXPECT_EQ(Drain(queue), (std::vector<int>{3, 4, 5, 6, 7}));

    queue.Push(SharedPointer<Item>(new Item(1)));
    queue.SetCapacity(0);
    EXPECT_EQ(queue.GetCapacity(), 1u);
    EXPECT_TRUE(queue.IsEmpty());
}
} // namespace
} // namespace Vesk::Testing
