#include "engine/net/socket.h"

#include "engine/net/socket_packet.h"
#include "engine/net/tests/loopback.h"
#include "testing/captured_output.h"
#include "testing/case_table.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace Vesk::Testing
{
namespace
{
using Net::Socket;

// A listening engine socket on a free loopback port and a connected pair of engine sockets through it.
struct Connection
{
    Connection()
    {
        port = FreeLoopbackPort();
        EXPECT_TRUE(listener->ListenTcp(LoopbackAddress(port), 1));
        EXPECT_TRUE(client->ConnectTcp(LoopbackAddress(port)));
        EXPECT_TRUE(server->Accept(SharedPointer<ISocket>(listener)));
    }
    UInt16 port = 0;
    SharedPointer<Socket> listener{new Socket()};
    SharedPointer<Socket> client{new Socket()};
    SharedPointer<Socket> server{new Socket()};
};

// Reads until a packet completes or the connection ends.
std::unique_ptr<Net::SocketPacket> ReadPacket(Socket& socket)
{
    for (;;)
    {
        std::unique_ptr<Net::SocketPacket> packet(socket.ReceiveDataPacket());
        if (packet || !socket.IsConnected())
        {
            return packet;
        }
    }
}

// A payload whose bytes tell its size and number apart from every other.
std::vector<UInt8> Numbered(UInt32 size, UInt32 number)
{
    std::vector<UInt8> bytes(size);
    for (UInt32 i = 0; i < size; ++i)
    {
        bytes[i] = static_cast<UInt8>((i * 31u + number * 7u + size) >> (i % 3));
    }
    return bytes;
}

// Sends what waits on the sender and reads on the receiver (both non-blocking) until `total` bytes have arrived,
// the connection ends or the wait limit passes.
std::vector<UInt8> Pump(Socket& sender, Socket& receiver, size_t total)
{
    std::vector<UInt8> received;
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(kWaitSeconds);
    while (received.size() < total && receiver.IsConnected() && std::chrono::steady_clock::now() < end)
    {
        sender.SendPending();
        Data chunk;
        chunk.ResizeUninitialized(256 << 10);
        if (receiver.Receive(chunk))
        {
            received.insert(received.end(), chunk.GetData(), chunk.GetData() + chunk.GetByteSize());
        }
    }
    return received;
}

TEST(NetSocketTest, NonBlockingConnectCompletesOnce)
{
    const UInt16 port = FreeLoopbackPort();
    SharedPointer<Socket> listener(new Socket());
    ASSERT_TRUE(listener->ListenTcp(LoopbackAddress(port), 1));
    Socket client;
    ASSERT_TRUE(client.ConnectTcpNonBlocking(LoopbackAddress(port)));
    EXPECT_TRUE(client.IsConnecting());
    EXPECT_FALSE(client.IsConnected());
    EXPECT_FALSE(client.ConnectTcpNonBlocking(LoopbackAddress(port)));
    // Close during the connect allows a new one.
    EXPECT_TRUE(client.Close());
    EXPECT_FALSE(client.IsConnecting());
    ASSERT_TRUE(client.ConnectTcpNonBlocking(LoopbackAddress(port)));
    Array<SharedPointer<ISocket>> none;
    Array<SharedPointer<ISocket>> write;
    write.Add(SharedPointer<ISocket>(new Socket()));
    Socket& self = client;
    SharedPointer<ISocket> shared(&self, NoDeleter());
    write.Add(shared);
    EXPECT_EQ(client.Select(none, write, kWaitSeconds), 1);
    EXPECT_TRUE(client.FinishConnect());
    EXPECT_TRUE(client.IsConnected());
    EXPECT_FALSE(client.FinishConnect());
}

TEST(NetSocketTest, RefusedConnectFailsAtFinish)
{
    Socket client;
    // Nobody listens on this port.
    ASSERT_TRUE(client.ConnectTcpNonBlocking(LoopbackAddress(FreeLoopbackPort())));
    Array<SharedPointer<ISocket>> none;
    Array<SharedPointer<ISocket>> write;
    write.Add(SharedPointer<ISocket>(&client, NoDeleter()));
    EXPECT_EQ(client.Select(none, write, kWaitSeconds), 1);
    EXPECT_FALSE(client.FinishConnect());
    EXPECT_FALSE(client.IsConnected());
    EXPECT_FALSE(client.GetSystemSocket().IsOpen());
}

TEST(NetSocketTest, AddressesThatAreMissingOrUnresolvedAreRefused)
{
    const LocalResolver resolver;
    Socket socket;
    SharedPointer<ISocketAddress> unknown(new Net::SocketAddress());
    unknown->SetHostName(String("no-such-host.invalid"));
    unknown->SetPort(80);
    EXPECT_FALSE(socket.ConnectTcp(unknown));
    EXPECT_FALSE(socket.BindUdp(unknown));
    EXPECT_FALSE(socket.ListenTcp(SharedPointer<ISocketAddress>(), 1));
    EXPECT_FALSE(socket.GetSystemSocket().IsOpen());
    ASSERT_TRUE(socket.OpenUdpBroadcast());
    EXPECT_EQ(socket.SendTo(ConstData("x", 1), 0, SharedPointer<ISocketAddress>()), 0);
    EXPECT_FALSE(socket.SendDataTo(ConstData("x", 1), SharedPointer<ISocketAddress>()));
    EXPECT_FALSE(socket.SendDataTo(ConstData("x", 1), unknown));
}

TEST(NetSocketTest, WholeBlocksAndFramesArriveWhole)
{
    Connection connection;
    EXPECT_TRUE(connection.client->SendData(ConstData()));
    std::vector<UInt8> payload(300000);
    for (size_t i = 0; i < payload.size(); ++i)
    {
        payload[i] = static_cast<UInt8>(i % 251);
    }
    const Data frame = Net::BuildFrame(ConstData(payload.data(), payload.size()));
    ASSERT_TRUE(connection.client->SendData(frame));
    std::unique_ptr<Net::SocketPacket> packet = ReadPacket(*connection.server);
    ASSERT_TRUE(packet);
    EXPECT_EQ(packet->GetNumberOfBytesToReceive(), payload.size());
    EXPECT_EQ(packet->GetNumberOfBytesReceived(), payload.size());
    ASSERT_EQ(packet->GetData().GetByteSize(), payload.size());
    EXPECT_EQ(std::memcmp(packet->GetData().GetData(), payload.data(), payload.size()), 0);
    EXPECT_EQ(packet->GetAddress()->GetIpAddress(), 0x7F000001u);
}

TEST(NetSocketTest, AStreamOfSingleBytesGivesOnePacket)
{
    Connection connection;
    const Data frame = Net::BuildFrame(ConstData("abcde", 5));
    int packets = 0;
    for (UInt64 i = 0; i < frame.GetByteSize(); ++i)
    {
        ASSERT_TRUE(connection.client->SendData(ConstData(frame.GetData() + i, 1)));
        std::unique_ptr<Net::SocketPacket> packet(connection.server->ReceiveDataPacket());
        packets += packet ? 1 : 0;
        EXPECT_EQ(packet != nullptr, i + 1 == frame.GetByteSize());
    }
    EXPECT_EQ(packets, 1);
}

TEST(NetSocketTest, OneReadTakesEveryFrameThatArrivedAndAHalfFrameWaitsForItsRest)
{
    Connection connection;
    ASSERT_TRUE(connection.server->GetSystemSocket().SetNonBlocking(true));
    // Three short frames and the first part of a fourth, long one, in one block.
    std::vector<UInt8> stream;
    const auto append = [&](const Data& frame)
    { stream.insert(stream.end(), frame.GetData(), frame.GetData() + frame.GetByteSize()); };
    for (const char* text : {"one", "two", "three"})
    {
        append(Net::BuildFrame(ConstData(text, std::strlen(text))));
    }
    const std::vector<UInt8> longPayload(200000, 0x3C);
    const Data longFrame = Net::BuildFrame(ConstData(longPayload.data(), longPayload.size()));
    const UInt64 firstPart = 1000;
    stream.insert(stream.end(), longFrame.GetData(), longFrame.GetData() + firstPart);
    ASSERT_TRUE(connection.client->SendData(ConstData(stream.data(), stream.size())));

    Array<SharedPointer<Net::SocketPacket>> packets;
    ASSERT_TRUE(WaitUntil(
        [&]
        {
            connection.server->ReceiveDataPackets(packets);
            return packets.GetCount() == 3;
        }));
    const char* expected[] = {"one", "two", "three"};
    for (SInt32 i = 0; i < 3; ++i)
    {
        const SharedPointer<Net::SocketPacket>& packet = packets[i];
        EXPECT_EQ(
            std::string(reinterpret_cast<const char*>(packet->GetData().GetData()), packet->GetData().GetByteSize()),
            expected[i]);
        // Each packet carries the peer's address in an object of its own.
        EXPECT_EQ(packet->GetAddress()->GetHostName(), String("127.0.0.1"));
        EXPECT_EQ(packet->GetAddress()->GetPort(), connection.server->GetSystemSocket().GetAddress().GetPort());
        EXPECT_NE(packet->GetAddress().Get(), packets[(i + 1) % 3]->GetAddress().Get());
    }
    packets.Clear();
    // Nothing more has arrived: the read finds nothing, and the connection and the half frame stay.
    EXPECT_FALSE(connection.server->ReceiveDataPackets(packets));
    EXPECT_TRUE(connection.server->IsConnected());
    EXPECT_EQ(connection.server->GetStatusPacket()->GetNumberOfBytesToReceive(), longPayload.size());

    ASSERT_TRUE(
        connection.client->SendData(ConstData(longFrame.GetData() + firstPart, longFrame.GetByteSize() - firstPart)));
    ASSERT_TRUE(WaitUntil(
        [&]
        {
            connection.server->ReceiveDataPackets(packets);
            return packets.GetCount() == 1 || !connection.server->IsConnected();
        }));
    ASSERT_EQ(packets.GetCount(), 1);
    const SharedPointer<Net::SocketPacket>& whole = packets[0];
    ASSERT_EQ(whole->GetData().GetByteSize(), longPayload.size());
    EXPECT_EQ(std::memcmp(whole->GetData().GetData(), longPayload.data(), longPayload.size()), 0);
}

TEST(NetSocketTest, PacketsOfAClosedConnectionStayWholeAndTheNextConnectionReusesTheOnesLetGo)
{
    Connection connection;
    const auto receive = [&](SInt32 count)
    {
        Array<SharedPointer<Net::SocketPacket>> packets;
        EXPECT_TRUE(WaitUntil(
            [&]
            {
                connection.server->ReceiveDataPackets(packets);
                return packets.GetCount() >= count || !connection.server->IsConnected();
            }));
        return packets;
    };
    const Data one = Net::BuildFrame(ConstData("first", 5));
    const Data two = Net::BuildFrame(ConstData("other", 5));
    ASSERT_TRUE(connection.client->SendData(one));
    ASSERT_TRUE(connection.client->SendData(two));
    Array<SharedPointer<Net::SocketPacket>> first = receive(2);
    ASSERT_EQ(first.GetCount(), 2);
    const UInt16 firstPort = first[0]->GetAddress()->GetPort();
    SharedPointer<Net::SocketPacket> held = first[0];
    const Net::SocketPacket* letGo = first[1].Get();
    first.Clear();

    // The same engine sockets carry a second connection.
    connection.server->Close();
    connection.client->Close();
    ASSERT_TRUE(connection.client->ConnectTcp(LoopbackAddress(connection.port)));
    ASSERT_TRUE(connection.server->Accept(SharedPointer<ISocket>(connection.listener)));
    const Data three = Net::BuildFrame(ConstData("third", 5));
    ASSERT_TRUE(connection.client->SendData(three));
    ASSERT_TRUE(connection.client->SendData(three));
    Array<SharedPointer<Net::SocketPacket>> second = receive(2);
    ASSERT_EQ(second.GetCount(), 2);
    EXPECT_TRUE(second[0].Get() == letGo || second[1].Get() == letGo) << "the packet let go was not reused";
    for (const SharedPointer<Net::SocketPacket>& packet : second)
    {
        EXPECT_NE(packet.Get(), held.Get());
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(packet->GetData().GetData()), 5), "third");
        EXPECT_EQ(packet->GetAddress()->GetPort(), connection.server->GetSystemSocket().GetAddress().GetPort());
    }
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(held->GetData().GetData()), 5), "first");
    EXPECT_EQ(held->GetAddress()->GetPort(), firstPort);
}

TEST(NetSocketTest, QueuedFramesLeaveWholeAndInOrderWhetherSentAtOnceOrLater)
{
    // Small system buffers: a frame of a few MiB does not fit, so the system takes part of it at once.
    struct Case
    {
        const char* what;
        bool direct;
        std::vector<UInt32> sizes;
    };
    const Case cases[] = {
        {"short frames wait and leave joined", true, {10, 300, 5000}},
        {"a long frame leaves at once and the part the system did not take waits", true, {3u << 20}},
        {"frames behind waiting bytes wait too, long ones included", true, {3u << 20, 20, 2u << 20, 100000}},
        {"a socket that does not allow it sends nothing on the queuing thread", false, {100000, 3u << 20}},
    };
    TestSupport::ForEachCase(cases,
                             [](const Case& c)
                             {
                                 Connection connection;
                                 // An accepted socket allows sending on the queuing thread; a connected one not until
                                 // told.
                                 Socket& sender = c.direct ? *connection.server : *connection.client;
                                 Socket& receiver = c.direct ? *connection.client : *connection.server;
                                 for (Socket* socket : {&sender, &receiver})
                                 {
                                     ASSERT_TRUE(socket->GetSystemSocket().SetNonBlocking(true));
                                     ASSERT_TRUE(socket->GetSystemSocket().SetBufferSizes(64 << 10));
                                 }
                                 std::vector<UInt8> expected;
                                 UInt64 payloads = 0;
                                 for (size_t i = 0; i < c.sizes.size(); ++i)
                                 {
                                     const std::vector<UInt8> payload = Numbered(c.sizes[i], static_cast<UInt32>(i));
                                     Bool waiting = false;
                                     ASSERT_TRUE(sender.QueueFrame(ConstData(payload.data(), payload.size()), waiting));
                                     EXPECT_TRUE(waiting);
                                     const Data frame = Net::BuildFrame(ConstData(payload.data(), payload.size()));
                                     expected.insert(expected.end(), frame.GetData(),
                                                     frame.GetData() + frame.GetByteSize());
                                     payloads += payload.size();
                                 }
                                 // Only a long frame queued with nothing before it goes out on the queuing thread.
                                 const Bool sentAtOnce = c.direct && c.sizes[0] >= Socket::kMinDirectSendSize;
                                 EXPECT_EQ(sender.GetStatusPacket()->GetNumberOfBytesSent() > 0, sentAtOnce);
                                 EXPECT_EQ(sender.GetStatusPacket()->GetNumberOfBytesToSend(), payloads);
                                 EXPECT_TRUE(Pump(sender, receiver, expected.size()) == expected);
                                 EXPECT_FALSE(sender.HasSendData());
                                 EXPECT_EQ(sender.GetStatusPacket()->GetNumberOfBytesSent(), payloads);
                             });
}

TEST(NetSocketTest, LongFramesQueuedWhileTheReaderKeepsUpArriveWholeAndInOrder)
{
    // A thread reads packets while long frames, larger than the system's buffers, are queued with short ones
    // between them: each long one queued with nothing waiting goes out from the caller's bytes as the reader
    // makes room, the rest of any that did not is sent from where it waits.
    Connection connection;
    Socket& sender = *connection.server;
    ASSERT_TRUE(sender.GetSystemSocket().SetNonBlocking(true));
    for (Socket* socket : {&sender, connection.client.Get()})
    {
        ASSERT_TRUE(socket->GetSystemSocket().SetBufferSizes(64 << 10));
    }
    const UInt32 sizes[] = {3u << 20, 100, 1u << 20, 20000, 2u << 20};
    std::vector<std::unique_ptr<Net::SocketPacket>> packets;
    std::thread reading(
        [&]
        {
            while (packets.size() < std::size(sizes))
            {
                std::unique_ptr<Net::SocketPacket> packet = ReadPacket(*connection.client);
                if (!packet)
                {
                    return;
                }
                packets.push_back(std::move(packet));
            }
        });
    for (UInt32 i = 0; i < std::size(sizes); ++i)
    {
        const std::vector<UInt8> payload = Numbered(sizes[i], i);
        Bool waiting = false;
        ASSERT_TRUE(sender.QueueFrame(ConstData(payload.data(), payload.size()), waiting));
    }
    EXPECT_TRUE(WaitUntil(
        [&]
        {
            sender.SendPending();
            return !sender.HasSendData();
        }));
    reading.join();
    ASSERT_EQ(packets.size(), std::size(sizes));
    for (UInt32 i = 0; i < std::size(sizes); ++i)
    {
        const Data& data = packets[i]->GetData();
        EXPECT_TRUE(std::vector<UInt8>(data.GetData(), data.GetData() + data.GetByteSize()) == Numbered(sizes[i], i))
            << "frame " << i;
    }
    const SharedPointer<ISocketPacket> status = sender.GetStatusPacket();
    EXPECT_EQ(status->GetNumberOfBytesSent(), status->GetNumberOfBytesToSend());
}

TEST(NetSocketTest, QueuingIsRefusedWithoutAConnectionOrAFrameOrWhenTooManyWait)
{
    Socket unconnected;
    Bool waiting = true;
    EXPECT_FALSE(unconnected.QueueFrame(ConstData("x", 1), waiting));
    EXPECT_FALSE(waiting);

    Connection connection;
    Socket& sender = *connection.client;
    ASSERT_TRUE(sender.GetSystemSocket().SetNonBlocking(true));
    ASSERT_TRUE(connection.server->GetSystemSocket().SetNonBlocking(true));
    EXPECT_FALSE(sender.QueueFrame(ConstData(), waiting));
    const std::vector<UInt8> tooLong(Net::FrameLayout::kMaxPayloadSize + 1);
    EXPECT_FALSE(sender.QueueFrame(ConstData(tooLong.data(), tooLong.size()), waiting));
    EXPECT_FALSE(sender.HasSendData());

    // The receiver thread has not come round yet: the frames wait, up to the limit.
    for (UInt32 i = 0; i < Socket::kMaxWaitingFrames; ++i)
    {
        ASSERT_TRUE(sender.QueueFrame(ConstData("frame", 5), waiting)) << i;
    }
    EXPECT_FALSE(sender.QueueFrame(ConstData("frame", 5), waiting));
    EXPECT_TRUE(waiting);
    const size_t frameSize = 5 + Net::FrameLayout::kHeaderSize;
    EXPECT_EQ(Pump(sender, *connection.server, Socket::kMaxWaitingFrames * frameSize).size(),
              Socket::kMaxWaitingFrames * frameSize);
    EXPECT_TRUE(sender.QueueFrame(ConstData("frame", 5), waiting));
    EXPECT_EQ(Pump(sender, *connection.server, frameSize).size(), frameSize);

    // The limit counts the frames still waiting, not those of a run that went out while later ones queued: a
    // sender that keeps the connection busy for many times the limit is refused only while the limit waits.
    for (Socket* socket : {&sender, connection.server.Get()})
    {
        ASSERT_TRUE(socket->GetSystemSocket().SetBufferSizes(64 << 10));
    }
    const std::vector<UInt8> payload = Numbered(1000, 0);
    size_t queued = 0;
    size_t received = 0;
    for (int round = 0; round < 20; ++round)
    {
        size_t added = 0;
        while (sender.QueueFrame(ConstData(payload.data(), payload.size()), waiting))
        {
            ++added;
        }
        ASSERT_GT(added, 0u) << "round " << round;
        ASSERT_TRUE(sender.HasSendData());
        queued += added;
        sender.SendPending();
        Data chunk;
        chunk.ResizeUninitialized(256 << 10);
        received += connection.server->Receive(chunk) ? chunk.GetByteSize() : 0;
    }
    EXPECT_GT(queued, 2u * Socket::kMaxWaitingFrames);
    const size_t total = queued * (payload.size() + Net::FrameLayout::kHeaderSize);
    EXPECT_EQ(received + Pump(sender, *connection.server, total - received).size(), total);

    // A closed socket drops what waited and takes nothing more.
    sender.Close();
    EXPECT_FALSE(sender.HasSendData());
    EXPECT_FALSE(sender.QueueFrame(ConstData("frame", 5), waiting));
}

TEST(NetSocketTest, FramesQueuedOnTwoThreadsArriveWholeInEachThreadsOrderUntilTheSocketCloses)
{
    // Two threads queue on the accepted socket (which may send on their threads), one of short frames and one of
    // long ones, while this thread drives it as the receiver thread does; a third reads them as packets.
    Connection connection;
    Socket& sender = *connection.server;
    ASSERT_TRUE(sender.GetSystemSocket().SetNonBlocking(true));
    constexpr UInt32 kFrames = 300;
    const auto sizeOf = [](UInt32 thread, UInt32 number)
    { return thread == 0 ? 20 + number % 200 : 20000 + (number * 7919u) % 60000; };
    const auto queue = [&](UInt32 thread)
    {
        for (UInt32 number = 0; number < kFrames;)
        {
            std::vector<UInt8> payload = Numbered(sizeOf(thread, number), number);
            payload[0] = static_cast<UInt8>(thread);
            Bool waiting = false;
            if (sender.QueueFrame(ConstData(payload.data(), payload.size()), waiting))
            {
                ++number;
            }
            else
            {
                std::this_thread::yield();
            }
        }
    };
    // The frames are kept by the reading thread alone; the sending loop watches only their count.
    std::vector<std::vector<SharedPointer<Net::SocketPacket>>> arrived(2);
    std::atomic<size_t> arrivedCount{0};
    std::thread reading(
        [&]
        {
            Array<SharedPointer<Net::SocketPacket>> packets;
            while (arrivedCount.load() < 2 * kFrames && connection.client->IsConnected())
            {
                packets.Clear();
                connection.client->ReceiveDataPackets(packets);
                for (const SharedPointer<Net::SocketPacket>& packet : packets)
                {
                    arrived[packet->GetData().GetData()[0] == 0 ? 0 : 1].push_back(packet);
                    arrivedCount.fetch_add(1);
                }
            }
        });
    std::thread shortFrames(queue, 0);
    std::thread longFrames(queue, 1);
    while (arrivedCount.load() < 2 * kFrames && connection.client->IsConnected())
    {
        sender.SendPending();
        std::this_thread::yield();
    }
    shortFrames.join();
    longFrames.join();
    while (sender.HasSendData())
    {
        sender.SendPending();
    }
    reading.join();
    for (UInt32 thread = 0; thread < 2; ++thread)
    {
        ASSERT_EQ(arrived[thread].size(), kFrames);
        for (UInt32 number = 0; number < kFrames; ++number)
        {
            std::vector<UInt8> expected = Numbered(sizeOf(thread, number), number);
            expected[0] = static_cast<UInt8>(thread);
            const Data& data = arrived[thread][number]->GetData();
            ASSERT_TRUE(std::vector<UInt8>(data.GetData(), data.GetData() + data.GetByteSize()) == expected)
                << "thread " << thread << " frame " << number;
        }
    }

    // The socket closes while a thread goes on queuing long frames: the queuing is refused from then on.
    std::atomic<bool> refused{false};
    std::thread late(
        [&]
        {
            const std::vector<UInt8> payload = Numbered(20000, 1);
            Bool waiting = false;
            while (sender.QueueFrame(ConstData(payload.data(), payload.size()), waiting))
            {
            }
            refused = true;
        });
    sender.Close();
    late.join();
    EXPECT_TRUE(refused);
}

TEST(NetSocketTest, FramesSplitAcrossReadsArriveWholeInReusedBlocks)
{
    // Frames of a size that the pool keeps blocks for, with others between them, in pieces of 7000 bytes; each
    // packet is let go once checked, so that later frames are read into the blocks of earlier ones.
    Connection connection;
    const UInt32 sizes[] = {60000, 60000, 5000, 60000, 1u << 20, 60000, 60000};
    std::vector<UInt8> stream;
    for (UInt32 i = 0; i < std::size(sizes); ++i)
    {
        const std::vector<UInt8> payload = Numbered(sizes[i], i);
        const Data frame = Net::BuildFrame(ConstData(payload.data(), payload.size()));
        stream.insert(stream.end(), frame.GetData(), frame.GetData() + frame.GetByteSize());
    }
    std::thread sending(
        [&]
        {
            for (size_t at = 0; at < stream.size(); at += 7000)
            {
                connection.client->SendData(ConstData(stream.data() + at, std::min<size_t>(7000, stream.size() - at)));
            }
        });
    UInt32 next = 0;
    Array<SharedPointer<Net::SocketPacket>> packets;
    while (next < std::size(sizes) && connection.server->IsConnected())
    {
        packets.Clear();
        connection.server->ReceiveDataPackets(packets);
        for (const SharedPointer<Net::SocketPacket>& packet : packets)
        {
            ASSERT_LT(next, std::size(sizes));
            const std::vector<UInt8> expected = Numbered(sizes[next], next);
            const Data& data = packet->GetData();
            ASSERT_TRUE(std::vector<UInt8>(data.GetData(), data.GetData() + data.GetByteSize()) == expected)
                << "frame " << next;
            EXPECT_EQ(packet->GetNumberOfBytesReceived(), sizes[next]);
            ++next;
        }
    }
    sending.join();
    EXPECT_EQ(next, std::size(sizes));
}

TEST(NetSocketTest, StatusReportsTheFrameBeingSent)
{
    Connection connection;
    std::vector<UInt8> payload(1000, 1);
    Data frame = Net::BuildFrame(ConstData(payload.data(), payload.size()));
    connection.client->SetName(String("peer"));
    connection.client->SetId(String("7"));
    ASSERT_TRUE(connection.client->SetSendData(frame));
    EXPECT_EQ(frame.GetByteSize(), 0u);
    SharedPointer<ISocketPacket> before = connection.client->GetStatusPacket();
    EXPECT_EQ(before->GetNumberOfBytesToSend(), 1000u);
    EXPECT_EQ(before->GetNumberOfBytesSent(), 0u);
    EXPECT_EQ(before->GetName(), String("peer"));
    EXPECT_EQ(before->GetId(), String("7"));
    EXPECT_EQ(before->GetAddress()->GetPort(), connection.port);
    while (connection.client->HasSendData())
    {
        ASSERT_TRUE(connection.client->SendPending());
    }
    EXPECT_FALSE(connection.client->SendPending());
    EXPECT_EQ(connection.client->GetStatusPacket()->GetNumberOfBytesSent(), 1000u);
    EXPECT_TRUE(ReadPacket(*connection.server));
}

TEST(NetSocketTest, PeersThatBreakTheFormatAreDroppedWithOneLine)
{
    struct Case
    {
        const char* what;
        std::vector<UInt8> bytes;
        std::string line;
    };
    const Data good = Net::BuildFrame(ConstData("abcdef", 6));
    std::vector<UInt8> truncated(good.GetData(), good.GetData() + 5);
    std::vector<UInt8> shortPayload(good.GetData(), good.GetData() + 15);
    std::vector<UInt8> tooLong(good.GetData(), good.GetData() + 12);
    tooLong[10] = 0x00;
    tooLong[11] = 0x02; // 32 MiB
    std::vector<UInt8> garbage = {'G', 'E', 'T', ' ', '/', ' ', 'H', 'T', 'T', 'P', '/', '1'};
    const Case cases[] = {
        {"a truncated header", truncated, "closed inside a frame"},
        {"a payload cut short", shortPayload, "closed inside a frame"},
        {"a length beyond the limit", tooLong, "Invalid frame header"},
        {"garbage", garbage, "Invalid frame header"},
    };
    TestSupport::ForEachCase(cases,
                             [](const Case& c)
                             {
                                 Connection connection;
                                 ASSERT_TRUE(connection.client->SendData(ConstData(c.bytes.data(), c.bytes.size())));
                                 connection.client->Close();
                                 const std::string printed = TestSupport::PrintedToStderr(
                                     [&] { EXPECT_FALSE(ReadPacket(*connection.server)); });
                                 EXPECT_FALSE(connection.server->IsConnected());
                                 EXPECT_NE(printed.find(c.line), std::string::npos) << printed;
                                 EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << printed;
                             });
}

TEST(NetSocketTest, EachDatagramIsAFrameOfItsOwn)
{
    const UInt16 port = FreeLoopbackPort(SOCK_DGRAM);
    Socket receiver;
    ASSERT_TRUE(receiver.BindUdp(LoopbackAddress(port)));
    Socket sender;
    ASSERT_TRUE(sender.OpenUdpBroadcast());
    System::SocketAddress announced(0x7F000001u);
    announced.SetPort(1234);
    const Data frame = Net::BuildIdentifyFrame(announced, String("server"), String("id"));
    // Another program's datagram on the same port, longer than any identification, is no packet and leaves the
    // socket listening.
    const std::vector<UInt8> stray(2000, 0xA5);
    ASSERT_TRUE(sender.SendDataTo(ConstData(stray.data(), stray.size()), LoopbackAddress(port)));
    EXPECT_EQ(receiver.ReceiveIdentifyPacketFrom(), nullptr);
    EXPECT_TRUE(receiver.IsConnected());
    // The first part of a frame in one datagram and the rest in another make no packet.
    ASSERT_TRUE(sender.SendDataTo(ConstData(frame.GetData(), 20), LoopbackAddress(port)));
    ASSERT_TRUE(sender.SendDataTo(ConstData(frame.GetData() + 20, frame.GetByteSize() - 20), LoopbackAddress(port)));
    ASSERT_TRUE(sender.SendDataTo(frame, LoopbackAddress(port)));
    EXPECT_EQ(receiver.ReceiveIdentifyPacketFrom(), nullptr);
    EXPECT_EQ(receiver.ReceiveIdentifyPacketFrom(), nullptr);
    std::unique_ptr<ISocketPacket> packet(receiver.ReceiveIdentifyPacketFrom());
    ASSERT_TRUE(packet);
    EXPECT_EQ(packet->GetName(), String("server"));
    EXPECT_EQ(packet->GetAddress()->ToString(), String("127.0.0.1:1234"));
    EXPECT_TRUE(receiver.IsConnected());
}

TEST(NetSocketTest, AnAnnouncementNamesItsSenderOrIsDropped)
{
    // A server listening on every interface announces 0.0.0.0, where a client would reach only itself; the
    // address the announcement came from stands in its place, with the announced port. An announcement of the
    // address it came from is taken as it is; one that names another host is dropped, for anyone may send one.
    const UInt16 port = FreeLoopbackPort(SOCK_DGRAM);
    Socket receiver;
    ASSERT_TRUE(receiver.BindUdp(LoopbackAddress(port)));
    Socket sender;
    ASSERT_TRUE(sender.OpenUdpBroadcast());
    struct Case
    {
        const char* what;
        UInt32 announced;
        const char* expected; // null: no packet
    };
    const Case cases[] = {
        {"any-address", 0u, "127.0.0.1:4321"},
        {"the sender's own address", 0x7F000001u, "127.0.0.1:4321"},
        {"another host", 0x0A010203u, nullptr},
        {"another loopback address", 0x7F000002u, nullptr},
    };
    for (const Case& c : cases)
    {
        System::SocketAddress announced(c.announced);
        announced.SetPort(4321);
        ASSERT_TRUE(sender.SendDataTo(Net::BuildIdentifyFrame(announced, String("server"), String("id")),
                                      LoopbackAddress(port)));
        std::unique_ptr<ISocketPacket> packet(receiver.ReceiveIdentifyPacketFrom());
        if (c.expected == nullptr)
        {
            EXPECT_FALSE(packet) << c.what;
            EXPECT_TRUE(receiver.IsConnected()) << c.what;
            continue;
        }
        ASSERT_TRUE(packet) << c.what;
        EXPECT_EQ(packet->GetAddress()->ToString(), String(c.expected)) << c.what;
    }
}
} // namespace
} // namespace Vesk::Testing
