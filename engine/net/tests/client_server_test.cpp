#include "engine/net/socket_client.h"
#include "engine/net/socket_data.h"
#include "engine/net/socket_packet.h"
#include "engine/net/socket_server.h"

#include "engine/net/tests/loopback.h"
#include "testing/captured_output.h"
#include "testing/full_descriptor_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <dirent.h>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace Vesk::Testing
{
namespace
{
using Net::FrameLayout::kMaxPayloadSize;

enum Notice : SInt32
{
    SERVER_REQUEST = 1,
    SERVER_DATA = 2,
    SERVER_DISCONNECT = 3,
    CLIENT_ADDRESS = 4,
    CLIENT_DISCONNECT = 5,
    CLIENT_DATA = 10, // + the client's index
};

std::string Text(const String& text)
{
    return std::string(text.Begin(), static_cast<size_t>(text.GetLength()));
}

// Bytes that differ from frame to frame: a frame is a window into one long pseudo-random block.
const std::vector<UInt8>& PatternBlock()
{
    static const std::vector<UInt8> block = []
    {
        std::vector<UInt8> bytes(kMaxPayloadSize + 4096);
        UInt32 state = 0x12345678u;
        UInt32* words = reinterpret_cast<UInt32*>(bytes.data());
        for (size_t i = 0, n = bytes.size() / 4; i < n; ++i)
        {
            state = state * 1664525u + 1013904223u;
            words[i] = state;
        }
        return bytes;
    }();
    return block;
}

ConstData Payload(UInt32 size, UInt32 seed)
{
    return ConstData(PatternBlock().data() + (seed * 131u) % 4096u, size);
}

bool IsPayload(const ISocketPacket& packet, UInt32 size, UInt32 seed)
{
    const ConstData expected = Payload(size, seed);
    return packet.GetData().GetByteSize() == size &&
           std::memcmp(packet.GetData().GetData(), expected.GetData(), size) == 0;
}

int CountThreads()
{
    int count = 0;
    if (DIR* tasks = ::opendir("/proc/self/task"))
    {
        while (dirent* entry = ::readdir(tasks))
        {
            count += entry->d_name[0] != '.' ? 1 : 0;
        }
        ::closedir(tasks);
    }
    return count;
}

// A server listening on a free loopback port, its notifications in one queue.
class ServerFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mQueue.SetMaxNumberOfMessages(100000);
        mPort = FreeLoopbackPort();
        mServer = std::make_unique<Net::SocketServer>(String("Server"), String("srv"));
        mServer->SetConnectionRequestNotification(&mQueue, SERVER_REQUEST);
        mServer->SetDataPacketNotification(&mQueue, SERVER_DATA);
        mServer->SetDisconnectNotification(&mQueue, SERVER_DISCONNECT);
        ASSERT_TRUE(mServer->StartListening(LoopbackAddress(mPort)));
        // The listening socket is open once a probe gets through (the probe itself is dropped unidentified).
        ASSERT_TRUE(WaitUntil([&] { return RawConnection(mPort).IsConnected(); }));
    }

    std::unique_ptr<Net::SocketClient> Connect(const char* name, const char* id, SInt32 index)
    {
        auto client = std::make_unique<Net::SocketClient>(String(name), String(id));
        client->SetDataPacketNotification(&mQueue, CLIENT_DATA + index);
        client->SetDisconnectNotification(&mQueue, CLIENT_DISCONNECT);
        EXPECT_TRUE(client->Connect(LoopbackAddress(mPort), String("Server"), String("srv")));
        EXPECT_TRUE(client->IsConnected());
        EXPECT_TRUE(WaitForMessage(mQueue, SERVER_REQUEST));
        EXPECT_TRUE(AcceptOldest(id));
        return client;
    }

    bool AcceptOldest(const char* expectedId)
    {
        SharedPointer<ISocketPacket> request = mServer->GetConnectionRequest();
        return !request.IsNull() && Text(request->GetId()) == expectedId && mServer->AcceptConnectionRequest(request);
    }

    // A raw peer that identifies itself and is accepted; the server keys it by its id, or by its name without one.
    std::unique_ptr<RawConnection> ConnectRaw(const char* name, const char* id)
    {
        auto raw = std::make_unique<RawConnection>(mPort);
        EXPECT_TRUE(raw->Send(Net::BuildIdentifyFrame(System::SocketAddress(), String(name), String(id))));
        EXPECT_TRUE(WaitForMessage(mQueue, SERVER_REQUEST));
        EXPECT_TRUE(AcceptOldest(id[0] != '\0' ? id : name));
        return raw;
    }

    // Sends a frame from the server to the client and waits until the client has it.
    bool RoundTrip(Net::SocketClient& client, const char* id, SInt32 index)
    {
        if (!mServer->SendData(Payload(100, 5), String(id)) || !WaitForMessage(mQueue, CLIENT_DATA + index))
        {
            return false;
        }
        SharedPointer<ISocketPacket> packet = client.ReceiveDataPacket();
        return !packet.IsNull() && IsPayload(*packet, 100, 5);
    }

    Util::MessageQueue mQueue;
    UInt16 mPort = 0;
    std::unique_ptr<Net::SocketServer> mServer;
};

TEST_F(ServerFixture, ThreeClientsExchangeFramesOfEverySizeUpToTheLimit)
{
    // Every size up to 300 and each power of two up to 1 MiB; the first client also sends the neighbours of
    // those powers and larger frames up to the limit itself.
    std::vector<UInt32> sizes;
    for (UInt32 size = 1; size <= 300; ++size)
    {
        sizes.push_back(size);
    }
    std::vector<UInt32> largest = sizes;
    for (UInt32 size = 512; size <= (1u << 20); size *= 2)
    {
        sizes.push_back(size);
        largest.insert(largest.end(), {size - 1, size, size + 1});
    }
    largest.insert(largest.end(), {(1u << 21) + 1, kMaxPayloadSize});
    const std::vector<UInt32>* plan[3] = {&largest, &sizes, &sizes};

    std::unique_ptr<Net::SocketClient> clients[3];
    const char* ids[3] = {"one", "two", "three"};
    for (SInt32 c = 0; c < 3; ++c)
    {
        clients[c] = Connect((std::string("client ") + ids[c]).c_str(), ids[c], c);
        clients[c]->SetMaxNumberOfDataPackets(1000);
    }
    mServer->SetMaxNumberOfDataPackets(1000);
    ASSERT_TRUE(WaitUntil([&] { return mServer->GetNumberOfClients() == 3; }));
    for (SInt32 c = 0; c < 3; ++c)
    {
        ASSERT_TRUE(WaitUntil([&] { return clients[c]->IsSocketConnected(); }));
    }
    // A frame beyond the limit is refused at once.
    EXPECT_FALSE(clients[0]->SendData(Payload(kMaxPayloadSize + 1, 0)));
    EXPECT_FALSE(clients[0]->SendData(ConstData()));

    // Each client posts all its frames at once; the server echoes every frame to its sender, and each client
    // checks that the echoes come back complete and in order.
    for (SInt32 c = 0; c < 3; ++c)
    {
        for (size_t i = 0; i < plan[c]->size(); ++i)
        {
            ASSERT_TRUE(clients[c]->SendData(Payload((*plan[c])[i], static_cast<UInt32>(i + 1000 * c))));
        }
    }
    size_t serverNext[3] = {0, 0, 0};
    size_t clientNext[3] = {0, 0, 0};
    const auto done = [&]
    {
        for (SInt32 c = 0; c < 3; ++c)
        {
            if (clientNext[c] < plan[c]->size())
            {
                return false;
            }
        }
        return true;
    };
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done() && std::chrono::steady_clock::now() < end)
    {
        AutoPointer<Util::Message> message;
        mQueue.WaitForMessageWithTimeout(message, System::Time(0.5), Util::MessageQueue::kAnyId,
                                         Util::MessageQueue::kAnyId);
        for (SharedPointer<ISocketPacket> packet = mServer->ReceiveDataPacket(); !packet.IsNull();
             packet = mServer->ReceiveDataPacket())
        {
            const SInt32 c = static_cast<SInt32>(std::find(ids, ids + 3, Text(packet->GetId())) - ids);
            ASSERT_LT(c, 3) << Text(packet->GetId());
            ASSERT_LT(serverNext[c], plan[c]->size());
            const UInt32 size = (*plan[c])[serverNext[c]];
            ASSERT_TRUE(IsPayload(*packet, size, static_cast<UInt32>(serverNext[c] + 1000 * c)))
                << "client " << c << " frame " << serverNext[c] << " of " << size << " bytes";
            EXPECT_EQ(packet->GetNumberOfBytesReceived(), size);
            ++serverNext[c];
            ASSERT_TRUE(mServer->SendData(packet->GetData(), packet->GetId()));
        }
        for (SInt32 c = 0; c < 3; ++c)
        {
            for (SharedPointer<ISocketPacket> packet = clients[c]->ReceiveDataPacket(); !packet.IsNull();
                 packet = clients[c]->ReceiveDataPacket())
            {
                ASSERT_LT(clientNext[c], plan[c]->size());
                const UInt32 size = (*plan[c])[clientNext[c]];
                ASSERT_TRUE(IsPayload(*packet, size, static_cast<UInt32>(clientNext[c] + 1000 * c)))
                    << "echo to client " << c << " frame " << clientNext[c];
                EXPECT_EQ(Text(packet->GetId()), "srv");
                ++clientNext[c];
            }
        }
    }
    EXPECT_TRUE(done());
    Array<String> clientIds;
    mServer->GetClientIds(clientIds);
    ASSERT_EQ(clientIds.GetCount(), 3);
    EXPECT_EQ(clientIds[0], String("one"));
    EXPECT_EQ(clientIds[2], String("three"));
}

TEST_F(ServerFixture, AClientThatDropsMidFrameIsRemovedAndTheOthersGoOn)
{
    std::unique_ptr<Net::SocketClient> good = Connect("good", "good", 0);
    std::unique_ptr<RawConnection> raw = ConnectRaw("dropper", "dropper");
    ASSERT_TRUE(WaitUntil([&] { return mServer->GetNumberOfClients() == 2; }));
    ASSERT_TRUE(RoundTrip(*good, "good", 0));
    const Data frame = Net::BuildFrame(Payload(5000, 1));
    const std::string printed = TestSupport::PrintedToStderr(
        [&]
        {
            ASSERT_TRUE(raw->Send(frame.GetData(), 2000));
            raw->Close();
            ASSERT_TRUE(WaitForMessage(mQueue, SERVER_DISCONNECT));
        });
    EXPECT_NE(printed.find("closed inside a frame"), std::string::npos) << printed;
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << printed;
    EXPECT_EQ(mServer->GetNumberOfClients(), 1u);
    EXPECT_TRUE(mServer->GetClientStatusPacket(String("dropper")).IsNull());
    EXPECT_TRUE(RoundTrip(*good, "good", 0));
    ASSERT_TRUE(good->SendData(Payload(77, 3)));
    ASSERT_TRUE(WaitForMessage(mQueue, SERVER_DATA));
    SharedPointer<ISocketPacket> packet = mServer->ReceiveDataPacket();
    ASSERT_FALSE(packet.IsNull());
    EXPECT_TRUE(IsPayload(*packet, 77, 3));
}

TEST_F(ServerFixture, PeersSendingGarbageAreClosedAndTheServerGoesOn)
{
    std::unique_ptr<Net::SocketClient> good = Connect("good", "good", 0);
    std::unique_ptr<RawConnection> accepted = ConnectRaw("noisy", "noisy");
    const char garbage[] = "GET / HTTP/1.1\r\nHost: x\r\n\r\n";
    std::string printed = TestSupport::PrintedToStderr(
        [&]
        {
            // Before identifying: the connection is closed and never becomes a request.
            RawConnection stranger(mPort);
            ASSERT_TRUE(stranger.Send(garbage, sizeof(garbage)));
            EXPECT_TRUE(stranger.WaitForClose());
        });
    EXPECT_NE(printed.find("Invalid frame header"), std::string::npos) << printed;
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << printed;
    EXPECT_TRUE(mServer->GetConnectionRequest().IsNull());

    printed = TestSupport::PrintedToStderr(
        [&]
        {
            // An accepted client that sends garbage is dropped from the table.
            ASSERT_TRUE(accepted->Send(garbage, sizeof(garbage)));
            EXPECT_TRUE(accepted->WaitForClose());
            ASSERT_TRUE(WaitForMessage(mQueue, SERVER_DISCONNECT));
        });
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << printed;
    EXPECT_EQ(mServer->GetNumberOfClients(), 1u);
    EXPECT_TRUE(RoundTrip(*good, "good", 0));
}

TEST_F(ServerFixture, DiscoveryOverUdpLeadsToAConnection)
{
    const UInt16 udpPort = FreeLoopbackPort(SOCK_DGRAM);
    Net::SocketClient client(String("finder"), String("f1"));
    client.SetAddressPacketNotification(&mQueue, CLIENT_ADDRESS);
    client.SetDataPacketNotification(&mQueue, CLIENT_DATA);
    ASSERT_TRUE(client.StartListening(LoopbackAddress(udpPort)));
    EXPECT_TRUE(client.IsListening());
    // Announce to the client's loopback port only, several times a second until it has listened.
    mServer->SetBroadcastInterval(0.01);
    ASSERT_TRUE(mServer->StartBroadcasting(LoopbackAddress(udpPort)));
    ASSERT_TRUE(WaitForMessage(mQueue, CLIENT_ADDRESS));
    SharedPointer<ISocketPacket> announcement = client.GetAddressPacket();
    ASSERT_FALSE(announcement.IsNull());
    EXPECT_EQ(Text(announcement->GetName()), "Server");
    EXPECT_EQ(Text(announcement->GetId()), "srv");
    EXPECT_EQ(announcement->GetAddress()->ToString(), LoopbackAddress(mPort)->ToString());
    mServer->StopBroadcasting();

    // Only the oldest announcement can be used.
    SharedPointer<ISocketPacket> stranger(new Net::SocketPacket());
    EXPECT_FALSE(client.ConnectAddressPacket(stranger));
    EXPECT_FALSE(client.RemoveAddressPacket(stranger));
    ASSERT_TRUE(client.ConnectAddressPacket(client.GetAddressPacket()));
    ASSERT_TRUE(WaitForMessage(mQueue, SERVER_REQUEST));
    SharedPointer<ISocketPacket> request = mServer->GetConnectionRequest();
    ASSERT_FALSE(request.IsNull());
    EXPECT_EQ(Text(request->GetName()), "finder");
    EXPECT_EQ(Text(request->GetId()), "f1");
    ASSERT_TRUE(mServer->AcceptConnectionRequest(request));
    ASSERT_TRUE(WaitUntil([&] { return client.IsSocketConnected() && !client.IsListening(); }));
    EXPECT_TRUE(client.GetAddressPacket().IsNull());
    EXPECT_TRUE(RoundTrip(client, "f1", 0));
}

TEST_F(ServerFixture, ClientQueueKeepsTheNewestPackets)
{
    std::unique_ptr<Net::SocketClient> client = Connect("reader", "r", 0);
    for (UInt32 i = 0; i < 21; ++i)
    {
        ASSERT_TRUE(mServer->SendData(Payload(10 + i, i), String("r")));
    }
    for (int i = 0; i < 21; ++i)
    {
        ASSERT_TRUE(WaitForMessage(mQueue, CLIENT_DATA));
    }
    for (UInt32 i = 1; i < 21; ++i)
    {
        SharedPointer<ISocketPacket> packet = client->ReceiveDataPacket();
        ASSERT_FALSE(packet.IsNull());
        EXPECT_TRUE(IsPayload(*packet, 10 + i, i)) << i;
    }
    EXPECT_TRUE(client->ReceiveDataPacket().IsNull());

    ASSERT_TRUE(mServer->SendData(Payload(3, 3), String("r")));
    ASSERT_TRUE(WaitForMessage(mQueue, CLIENT_DATA));
    client->SetMaxNumberOfDataPackets(0);
    EXPECT_EQ(client->GetMaxNumberOfDataPackets(), 1u);
    EXPECT_TRUE(client->ReceiveDataPacket().IsNull()) << "lowering the capacity drops the queued packets";
}

TEST_F(ServerFixture, AClientWhosePeerGoesMidFrameIsToldOnceAndSendsOnItsNextConnection)
{
    // A peer that takes the connection and never reads; its small receive buffer keeps most of a long frame on
    // the client's side.
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    const int smallBuffer = 64 << 10;
    ::setsockopt(listener, SOL_SOCKET, SO_RCVBUF, &smallBuffer, sizeof(smallBuffer));
    const UInt16 silentPort = BindToLoopback(listener);
    ASSERT_NE(silentPort, 0);
    ASSERT_EQ(::listen(listener, 1), 0);

    Net::SocketClient client(String("mover"), String("m"));
    client.SetDisconnectNotification(&mQueue, CLIENT_DISCONNECT);
    ASSERT_TRUE(client.Connect(LoopbackAddress(silentPort), String("Silent"), String("quiet")));
    ASSERT_TRUE(WaitUntil([&] { return client.IsSocketConnected(); }));
    ASSERT_TRUE(client.SendData(Payload(kMaxPayloadSize, 9)));
    ASSERT_TRUE(WaitUntil([&] { return client.GetStatusPacket()->GetNumberOfBytesSent() > 0; }));
    // Closing with unread bytes resets the connection while the frame is half out.
    const int peer = ::accept(listener, nullptr, nullptr);
    ASSERT_GE(peer, 0);
    ::close(peer);
    ::close(listener);

    SInt32 disconnects = 0;
    // Takes the fixture's messages until one with the id arrives, counting the client's disconnection notices.
    const auto waitCounting = [&](SInt32 id)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(kWaitSeconds);
        while (std::chrono::steady_clock::now() < end)
        {
            AutoPointer<Util::Message> message;
            if (mQueue.WaitForMessageWithTimeout(message, System::Time(0.1), Util::MessageQueue::kAnyId,
                                                 Util::MessageQueue::kAnyId) != Util::MessageQueue::MESSAGE_RECEIVED)
            {
                continue;
            }
            disconnects += message->GetId() == CLIENT_DISCONNECT ? 1 : 0;
            if (message->GetId() == id)
            {
                return true;
            }
        }
        return false;
    };
    ASSERT_TRUE(waitCounting(CLIENT_DISCONNECT));
    EXPECT_FALSE(client.IsSocketConnected());
    EXPECT_FALSE(client.IsConnected());
    EXPECT_LT(client.GetStatusPacket()->GetNumberOfBytesSent(), UInt64(kMaxPayloadSize)) << "the frame was cut";

    // The next connection carries the frames sent on it, and nothing of the frame that was lost.
    ASSERT_TRUE(client.Connect(LoopbackAddress(mPort), String("Server"), String("srv")));
    ASSERT_TRUE(waitCounting(SERVER_REQUEST));
    ASSERT_TRUE(AcceptOldest("m"));
    ASSERT_TRUE(WaitUntil([&] { return client.IsSocketConnected(); }));
    ASSERT_TRUE(client.SendData(Payload(100, 4)));
    ASSERT_TRUE(waitCounting(SERVER_DATA));
    SharedPointer<ISocketPacket> packet = mServer->ReceiveDataPacket();
    ASSERT_FALSE(packet.IsNull());
    EXPECT_TRUE(IsPayload(*packet, 100, 4));
    EXPECT_TRUE(mServer->ReceiveDataPacket().IsNull());
    EXPECT_EQ(disconnects, 1);
}

TEST_F(ServerFixture, ServerKeysIdentifiedConnectionsAndAnswersRequests)
{
    UInt32 revision = 12345;
    EXPECT_TRUE(mServer->HasClientsChanged(revision));
    EXPECT_FALSE(mServer->HasClientsChanged(revision));

    // An empty id is keyed by the name.
    std::unique_ptr<RawConnection> alice = ConnectRaw("alice", "");
    EXPECT_EQ(mServer->GetNumberOfClients(), 1u);
    ASSERT_TRUE(WaitUntil([&] { return mServer->HasClientsChanged(revision); }));
    EXPECT_FALSE(mServer->HasClientsChanged(revision));
    Array<String> ids;
    mServer->GetClientIds(ids);
    ASSERT_EQ(ids.GetCount(), 1);
    EXPECT_EQ(ids[0], String("alice"));

    // A second client with the same id replaces the first, whose connection closes.
    std::unique_ptr<RawConnection> second = ConnectRaw("alice 2", "alice");
    EXPECT_TRUE(alice->WaitForClose());
    mServer->GetClientIds(ids);
    EXPECT_EQ(ids.GetCount(), 1);
    EXPECT_EQ(Text(mServer->GetClientStatusPacket(String("alice"))->GetName()), "alice 2");

    // A rejected request closes; a request waits for an answer and is counted meanwhile.
    RawConnection bob(mPort);
    ASSERT_TRUE(bob.Send(Net::BuildIdentifyFrame(System::SocketAddress(), String("bob"), String("b"))));
    ASSERT_TRUE(WaitForMessage(mQueue, SERVER_REQUEST));
    EXPECT_EQ(mServer->GetNumberOfClients(), 2u);
    SharedPointer<ISocketPacket> wrong(new Net::SocketPacket());
    wrong->SetId(String("x"));
    EXPECT_FALSE(mServer->AcceptConnectionRequest(wrong));
    EXPECT_FALSE(mServer->RejectConnectionRequest(wrong));
    EXPECT_TRUE(mServer->RejectConnectionRequest(mServer->GetConnectionRequest()));
    EXPECT_TRUE(bob.WaitForClose());
    EXPECT_EQ(mServer->GetNumberOfClients(), 1u);
    EXPECT_FALSE(mServer->SendData(ConstData("x", 1), String("b")));

    // A client that disconnects is removed with one notification.
    mServer->DisconnectClient(String("alice"));
    ASSERT_TRUE(WaitForMessage(mQueue, SERVER_DISCONNECT));
    EXPECT_TRUE(second->WaitForClose());
    EXPECT_EQ(mServer->GetNumberOfClients(), 0u);
}

TEST_F(ServerFixture, IdleUnidentifiedConnectionsDoNotKeepANewClientOut)
{
    // More connections that never identify themselves than one wait of the server takes sockets: the oldest of
    // them make room, so a client that connects after them is still heard.
    std::vector<std::unique_ptr<RawConnection>> idle;
    for (int batch = 0; batch < 16; ++batch)
    {
        for (int i = 0; i < 4; ++i)
        {
            idle.push_back(std::make_unique<RawConnection>(mPort));
            ASSERT_TRUE(idle.back()->IsConnected());
        }
        // A peer that identifies itself after them: once it is heard, the server has taken all connections so
        // far (the listen backlog of 5 would otherwise overflow and the system's connects wait a second).
        RawConnection probe(mPort);
        ASSERT_TRUE(probe.Send(Net::BuildIdentifyFrame(System::SocketAddress(), String("probe"), String("p"))));
        ASSERT_TRUE(WaitForMessage(mQueue, SERVER_REQUEST)) << "batch " << batch;
        ASSERT_TRUE(mServer->RejectConnectionRequest(mServer->GetConnectionRequest()));
    }
    EXPECT_TRUE(idle.front()->WaitForClose());
    std::unique_ptr<Net::SocketClient> client = Connect("late", "late", 0);
    ASSERT_TRUE(WaitUntil([&] { return client->IsSocketConnected(); }));
    EXPECT_TRUE(RoundTrip(*client, "late", 0));
    EXPECT_EQ(mServer->GetNumberOfClients(), 1u);
}

TEST_F(ServerFixture, TheFiftyFirstWaitingRequestIsDropped)
{
    std::vector<std::unique_ptr<RawConnection>> peers;
    for (int i = 0; i <= 50; ++i)
    {
        peers.push_back(std::make_unique<RawConnection>(mPort));
        const std::string id = "peer" + std::to_string(i);
        ASSERT_TRUE(peers.back()->Send(
            Net::BuildIdentifyFrame(System::SocketAddress(), String(id.c_str()), String(id.c_str()))));
        if (i < 50)
        {
            ASSERT_TRUE(WaitForMessage(mQueue, SERVER_REQUEST)) << i;
        }
    }
    EXPECT_TRUE(peers.back()->WaitForClose());
    EXPECT_EQ(mServer->GetNumberOfClients(), 50u);
    EXPECT_EQ(Text(mServer->GetConnectionRequest()->GetId()), "peer0");
}

// A server that counts the passes of its receiver thread (the loop hook runs once per pass).
class CountingServer : public Net::SocketServer
{
public:
    using Net::SocketServer::SocketServer;
    // The thread calls the hook: it ends before the counter goes.
    ~CountingServer() override
    {
        Stop();
        Join();
    }
    void LoopHook() override { mPasses.fetch_add(1); }
    std::atomic<UInt64> mPasses{0};
};

TEST(SocketServerTest, WithoutAFreeDescriptorTheServerWaitsAndTakesTheConnectionOnceOneIsFree)
{
    Util::MessageQueue queue;
    const UInt16 port = FreeLoopbackPort();
    CountingServer server(String("Server"), String("srv"));
    server.SetConnectionRequestNotification(&queue, SERVER_REQUEST);
    ASSERT_TRUE(server.StartListening(LoopbackAddress(port)));
    ASSERT_TRUE(WaitUntil([&] { return RawConnection(port).IsConnected(); }));
    // A connection heard and refused before the descriptors run out: the undefined-behaviour sanitizer checks an
    // object's type the first time through a pipe of its own, which it cannot make later.
    RawConnection early(port);
    ASSERT_TRUE(early.Send(Net::BuildIdentifyFrame(System::SocketAddress(), String("early"), String("early"))));
    ASSERT_TRUE(WaitForMessage(queue, SERVER_REQUEST));
    ASSERT_TRUE(server.RejectConnectionRequest(server.GetConnectionRequest()));
    ASSERT_TRUE(early.WaitForClose());

    // The peer connects and identifies itself while the server's process has no descriptor left: every accept fails
    // with EMFILE and the connection stays waiting on the listening socket, which stays readable.
    RawConnection peer(port, false);
    const Data identification = Net::BuildIdentifyFrame(System::SocketAddress(), String("late"), String("late"));
    TestSupport::FullDescriptorTable full;
    ASSERT_TRUE(full.IsFull());
    ASSERT_TRUE(peer.Connect());
    ASSERT_TRUE(peer.Send(identification));
    const UInt64 before = server.mPasses.load();
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const UInt64 passes = server.mPasses.load() - before;
    full.Release();
    // Half a second holds about five retries, each with the pass that waits after it; a thread that retried at once
    // made tens of thousands of passes.
    EXPECT_LT(passes, 50u);

    // Once a descriptor is free the next retry takes the connection and hears the peer.
    ASSERT_TRUE(WaitForMessage(queue, SERVER_REQUEST));
    SharedPointer<ISocketPacket> request = server.GetConnectionRequest();
    ASSERT_FALSE(request.IsNull());
    EXPECT_EQ(Text(request->GetId()), "late");
}

TEST(SocketThreadsTest, AllThreadsStopWhenTheObjectsGo)
{
    // A thread started and joined first, so that helper threads of the runtime that appear with the first thread
    // (ThreadSanitizer's) are counted in both figures.
    std::thread([] {}).join();
    const int before = CountThreads();
    {
        Util::MessageQueue queue;
        const UInt16 port = FreeLoopbackPort();
        Net::SocketServer server(String("S"), String("s"));
        Net::SocketClient client(String("C"), String("c"));
        server.SetConnectionRequestNotification(&queue, SERVER_REQUEST);
        ASSERT_TRUE(server.StartListening(LoopbackAddress(port)));
        ASSERT_TRUE(WaitUntil([&] { return RawConnection(port).IsConnected(); }));
        EXPECT_EQ(client.GetName(), String("C"));
        // Connect starts the client's thread by itself.
        ASSERT_TRUE(client.Connect(LoopbackAddress(port), String("S"), String("s")));
        ASSERT_TRUE(WaitForMessage(queue, SERVER_REQUEST));
        EXPECT_EQ(CountThreads(), before + 2);
        EXPECT_EQ(client.GetName(), String("C"));
        EXPECT_TRUE(client.IsRunning());
        EXPECT_TRUE(server.IsRunning());
        EXPECT_EQ(server.System::Thread::GetName(), String("SReceiverThread"));
        // Not listening: nothing to stop, which is success.
        EXPECT_FALSE(client.IsListening());
        EXPECT_TRUE(client.StopListening());
    }
    EXPECT_EQ(CountThreads(), before);
}

TEST(SocketThreadsTest, ASentMessageWakesTheThreadAndReturnsOnceHandled)
{
    Net::SocketServer server(String("S"), String("s"));
    ASSERT_TRUE(server.StartListening(LoopbackAddress(FreeLoopbackPort())));
    // The thread waits on its sockets without a time limit: only the message itself may end that wait.
    std::atomic<bool> returned{false};
    std::atomic<bool> sent{false};
    std::thread sender(
        [&]
        {
            sent = server.SendMessage(
                AutoPointer<Util::Message>(new Util::Message(Net::SocketServer::CLIENTS_CHANGED_MESSAGE)));
            returned = true;
        });
    const bool inTime = WaitUntil([&] { return returned.load(); });
    if (!inTime)
    {
        // Frees the sender for the join; the send itself has failed the test.
        server.PostMessage(Net::SocketServer::CLIENTS_CHANGED_MESSAGE);
    }
    sender.join();
    EXPECT_TRUE(inTime);
    EXPECT_TRUE(sent);
}

TEST(SocketClientTest, CallsBeforeTheThreadRunsFail)
{
    Net::SocketClient client(String("C"), String("c"));
    EXPECT_FALSE(client.Disconnect());
    EXPECT_FALSE(client.StopListening());
    EXPECT_FALSE(client.SendData(ConstData("x", 1)));
    EXPECT_FALSE(client.StartListening(SharedPointer<ISocketAddress>()));
    EXPECT_FALSE(client.Connect(LoopbackAddress(1), String(), String()));
    EXPECT_FALSE(client.IsConnected());
    EXPECT_EQ(client.GetMaxNumberOfAddressPackets(), 10u);
    EXPECT_EQ(client.GetMaxNumberOfDataPackets(), 20u);
    // A client without name and id cannot identify itself.
    Net::SocketClient anonymous{String(), String()};
    EXPECT_FALSE(anonymous.Connect(LoopbackAddress(1), String("S"), String("s")));
    // A refused connect is over at once: the client does not stay "connected".
    Net::SocketClient refused(String("C"), String("c"));
    ASSERT_TRUE(refused.Connect(LoopbackAddress(FreeLoopbackPort()), String("S"), String("s")));
    EXPECT_TRUE(WaitUntil([&] { return !refused.IsConnected(); }));
}
} // namespace
} // namespace Vesk::Testing
