#include "engine/net/packet_pool.h"

#include "engine/net/socket_address.h"
#include "engine/net/socket_packet.h"

#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

namespace Vesk::Testing
{
namespace
{
using Net::ISocketAddress;
using Net::ISocketPacket;
using Net::PacketPool;
using Net::SocketAddress;
using Net::SocketPacket;

SocketAddress Loopback(UInt16 port)
{
    SocketAddress address;
    address.SetLoopbackAddress();
    address.SetPort(port);
    return address;
}

TEST(PacketPoolTest, OnlyAPacketNobodyHoldsIsHandedOutAgainAndItComesBackBlank)
{
    PacketPool pool;
    SharedPointer<SocketPacket> first = pool.Take(Loopback(5000));
    first->SetData(ConstData("sixty-four", 10));
    first->SetName(String("name"));
    first->SetNumberOfBytesReceived(10);
    const SocketPacket* firstObject = first.Get();
    const ISocketAddress* firstAddress = first->GetAddress().Get();
    const UInt8* firstBlock = first->GetData().GetData();

    SharedPointer<SocketPacket> second = pool.Take(Loopback(5000));
    EXPECT_NE(second.Get(), firstObject) << "a held packet is not handed out";

    first.Reset();
    EXPECT_EQ(pool.GetNumberOfKeptPackets(), 1);
    SharedPointer<SocketPacket> again = pool.Take(Loopback(6000));
    ASSERT_EQ(again.Get(), firstObject);
    EXPECT_EQ(again->GetAddress().Get(), firstAddress) << "nobody held the address: it is reused";
    EXPECT_EQ(again->GetAddress()->GetPort(), 6000);
    EXPECT_EQ(again->GetName().GetLength(), 0);
    EXPECT_EQ(again->GetNumberOfBytesReceived(), 0u);
    EXPECT_EQ(again->GetData().GetData(), firstBlock) << "the payload block stays for the next frame";

    // The address outlives the packet in the application's hands: the packet gets a new one.
    SharedPointer<ISocketAddress> heldAddress = again->GetAddress();
    again.Reset();
    SharedPointer<SocketPacket> third = pool.Take(Loopback(7000));
    ASSERT_EQ(third.Get(), firstObject);
    EXPECT_NE(third->GetAddress().Get(), heldAddress.Get());
    EXPECT_EQ(heldAddress->GetPort(), 6000);
    EXPECT_EQ(third->GetAddress()->GetPort(), 7000);

    // A copy held through the interface keeps the packet out of the pool; a large block goes back to the heap.
    Data large;
    large.Resize(PacketPool::kMaxKeptPayloadSize + 1);
    third->TakeData(large);
    SharedPointer<ISocketPacket> copy(third);
    third.Reset();
    EXPECT_EQ(pool.GetNumberOfKeptPackets(), 0);
    copy.Reset();
    SharedPointer<SocketPacket> fourth = pool.Take(Loopback(7000));
    ASSERT_EQ(fourth.Get(), firstObject);
    EXPECT_EQ(fourth->GetData().GetByteSize(), 0u);
}

TEST(PacketPoolTest, PacketsOutliveTheirPool)
{
    auto pool = std::make_unique<PacketPool>();
    SharedPointer<SocketPacket> held = pool->Take(Loopback(5000));
    SharedPointer<SocketPacket> returned = pool->Take(Loopback(5000));
    returned.Reset();
    held->SetData(ConstData("kept", 4));
    pool.reset();
    // The sanitizer of the checking build reports a use after free or a leak of either.
    EXPECT_EQ(std::memcmp(held->GetData().GetData(), "kept", 4), 0);
    EXPECT_EQ(held->GetAddress()->GetPort(), 5000);
    held.Reset();
}

TEST(PacketPoolTest, PacketsLetGoOnAnotherThreadComeBackWhole)
{
    // One thread fills packets as the receiver does, another checks and lets them go, as the application does.
    constexpr UInt32 kPackets = 20000;
    PacketPool pool;
    std::mutex lock;
    std::deque<SharedPointer<SocketPacket>> handed;
    std::thread application(
        [&]
        {
            for (UInt32 expected = 0; expected < kPackets;)
            {
                SharedPointer<SocketPacket> packet;
                {
                    std::lock_guard<std::mutex> guard(lock);
                    if (!handed.empty())
                    {
                        packet = handed.front();
                        handed.pop_front();
                    }
                }
                if (packet.IsNull())
                {
                    std::this_thread::yield();
                    continue;
                }
                UInt32 value = 0;
                ASSERT_EQ(packet->GetData().GetByteSize(), sizeof(value));
                std::memcpy(&value, packet->GetData().GetData(), sizeof(value));
                ASSERT_EQ(value, expected);
                ASSERT_EQ(packet->GetNumberOfBytesReceived(), expected);
                ++expected;
            }
        });
    for (UInt32 i = 0; i < kPackets; ++i)
    {
        SharedPointer<SocketPacket> packet = pool.Take(Loopback(5000));
        ASSERT_EQ(packet->GetNumberOfBytesReceived(), 0u);
        packet->SetData(ConstData(&i, sizeof(i)));
        packet->SetNumberOfBytesReceived(i);
        std::lock_guard<std::mutex> guard(lock);
        handed.push_back(static_cast<SharedPointer<SocketPacket>&&>(packet));
    }
    application.join();
    EXPECT_GT(pool.GetNumberOfKeptPackets(), 0);
    EXPECT_LE(pool.GetNumberOfKeptPackets(), 2 * PacketPool::kMaxKeptPackets);
}
} // namespace
} // namespace Vesk::Testing
