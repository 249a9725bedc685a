#include "engine/net/socket.h"

#include "engine/net/socket_packet.h"
#include "engine/net/tests/loopback.h"
#include "testing/captured_output.h"
#include "testing/case_table.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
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
