#include "engine/net/system_socket.h"

#include "engine/net/tests/loopback.h"
#include "testing/case_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <functional>
#include <memory>
#include <pthread.h>
#include <string>
#include <thread>
#include <vector>

namespace Vesk::Testing
{
namespace
{
using System::Socket;

System::SocketAddress Loopback(UInt16 port)
{
    System::SocketAddress address;
    address.SetLoopbackAddress();
    address.SetPort(port);
    return address;
}

TEST(SystemSocketTest, OperationsOnAClosedSocketFailWithNotConnected)
{
    struct Case
    {
        const char* what;
        std::function<bool(Socket&)> operation;
    };
    const Case cases[] = {
        {"Bind", [](Socket& s) { return s.Bind(Loopback(0)); }},
        {"Connect", [](Socket& s) { return s.Connect(Loopback(1)); }},
        {"Listen", [](Socket& s) { return s.Listen(1); }},
        {"SetBroadcast", [](Socket& s) { return s.SetBroadcast(true); }},
        {"SetKeepAlive", [](Socket& s) { return s.SetKeepAlive(true); }},
        {"SetReuseAddress", [](Socket& s) { return s.SetReuseAddress(true); }},
        {"SetNoDelay", [](Socket& s) { return s.SetNoDelay(true); }},
        {"SetNonBlocking", [](Socket& s) { return s.SetNonBlocking(true); }},
        {"Receive",
         [](Socket& s)
         {
             Data d;
             return s.Receive(d);
         }},
        {"ReceiveFrom",
         [](Socket& s)
         {
             Data d;
             System::SocketAddress a;
             return s.ReceiveFrom(d, a);
         }},
        {"Close", [](Socket& s) { return s.Close(); }},
        {"HasPendingError", [](Socket& s) { return s.HasPendingError(); }},
    };
    TestSupport::ForEachCase(cases,
                             [](const Case& c)
                             {
                                 Socket socket;
                                 EXPECT_FALSE(c.operation(socket));
                                 EXPECT_EQ(socket.GetError(), Socket::NOT_CONNECTED);
                             });
    Socket socket;
    EXPECT_EQ(socket.Send(ConstData("x", 1), 0), -1);
    EXPECT_EQ(socket.SendTo(ConstData("x", 1), 0, Loopback(1)), -1);
    EXPECT_EQ(socket.GetError(), Socket::NOT_CONNECTED);
}

TEST(SystemSocketTest, CreateOnAnOpenSocketFailsAndKeepsIt)
{
    Socket socket;
    ASSERT_TRUE(socket.Create(String("udp")));
    EXPECT_FALSE(socket.Create(String("tcp")));
    EXPECT_EQ(socket.GetError(), Socket::FAILED);
    EXPECT_TRUE(socket.IsOpen());
    EXPECT_TRUE(socket.Bind(Loopback(0)));
    Socket other;
    EXPECT_FALSE(socket.CreatePair(other));
    EXPECT_EQ(socket.GetError(), Socket::FAILED);
}

TEST(SystemSocketTest, PairCarriesBytesBothWaysAndReportsThePeerClosing)
{
    Socket a;
    Socket b;
    ASSERT_TRUE(a.CreatePair(b));
    EXPECT_EQ(a.GetAddress().ToString(), String("127.0.0.1:0000"));
    EXPECT_EQ(a.Send(ConstData("ping", 4), 0), 4);
    EXPECT_EQ(a.Send(ConstData("ping", 4), 4), 0);
    Data received;
    ASSERT_TRUE(b.Receive(received));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(received.GetData()), received.GetByteSize()), "ping");
    // A buffer with storage is used at its size.
    EXPECT_EQ(b.Send(ConstData("abcdef", 6), 0), 6);
    Data two;
    two.Resize(2);
    ASSERT_TRUE(a.Receive(two));
    EXPECT_EQ(two.GetByteSize(), 2u);
    // The rest is read too: closing with unread bytes would reset the connection instead of ending it.
    ASSERT_TRUE(WaitUntil(
        [&]
        {
            Data rest;
            rest.Resize(4);
            return a.Receive(rest) && rest.GetData()[3] == 'f';
        }));

    EXPECT_TRUE(a.Close());
    Data none;
    EXPECT_FALSE(b.Receive(none));
    EXPECT_EQ(b.GetError(), Socket::RESET_BY_PEER);
    EXPECT_FALSE(b.IsOpen());
    EXPECT_EQ(none.GetByteSize(), 0u);
}

TEST(SystemSocketTest, DatagramsLongerThanTheBufferFailAndEmptyOnesDoNot)
{
    Socket receiver;
    Socket sender;
    const UInt16 port = FreeLoopbackPort(SOCK_DGRAM);
    ASSERT_TRUE(receiver.Create(String("udp")));
    ASSERT_TRUE(receiver.Bind(Loopback(port)));
    ASSERT_TRUE(sender.Create(String("udp")));

    // An empty datagram is legal and anybody may send one: it must not stop the receiver.
    const int raw = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    to.sin_port = htons(port);
    ASSERT_EQ(::sendto(raw, "", 0, 0, reinterpret_cast<sockaddr*>(&to), sizeof(to)), 0);
    ::close(raw);
    Data empty;
    System::SocketAddress from;
    EXPECT_TRUE(receiver.ReceiveFrom(empty, from));
    EXPECT_EQ(empty.GetByteSize(), 0u);
    EXPECT_TRUE(receiver.IsOpen());

    std::vector<UInt8> big(2000, 7);
    EXPECT_EQ(sender.SendTo(ConstData(big.data(), 1500), 0, Loopback(port)), 1500);
    Data datagram;
    ASSERT_TRUE(receiver.ReceiveFrom(datagram, from));
    EXPECT_EQ(datagram.GetByteSize(), 1500u);
    EXPECT_EQ(from.GetIpAddress(), 0x7F000001u);

    EXPECT_EQ(sender.SendTo(ConstData(big.data(), big.size()), 0, Loopback(port)), 2000);
    Data small;
    EXPECT_FALSE(receiver.ReceiveFrom(small, from));
    EXPECT_EQ(receiver.GetError(), Socket::RECEIVE_FAILED);
    EXPECT_FALSE(receiver.IsOpen());
}

TEST(SystemSocketTest, NonBlockingConnectCountsAsStarted)
{
    Socket listener;
    const UInt16 port = FreeLoopbackPort();
    ASSERT_TRUE(listener.Create(String("tcp")));
    ASSERT_TRUE(listener.Bind(Loopback(port)));
    ASSERT_TRUE(listener.Listen(1));
    Socket client;
    ASSERT_TRUE(client.Create(String("tcp")));
    ASSERT_TRUE(client.SetNonBlocking(true));
    EXPECT_TRUE(client.Connect(Loopback(port)));
    EXPECT_TRUE(client.GetError() == Socket::NONE || client.GetError() == Socket::IN_PROGRESS ||
                client.GetError() == Socket::WOULD_BLOCK);
    EXPECT_EQ(client.GetAddress().GetPort(), port);
    Array<Socket*> none;
    Array<Socket*> write;
    write.Add(&client);
    EXPECT_EQ(client.Select(none, write, System::Time(kWaitSeconds)), 1);
    EXPECT_TRUE(client.IsWritable());
    EXPECT_FALSE(client.HasPendingError());
    Socket accepted;
    EXPECT_TRUE(accepted.Accept(listener));
    EXPECT_EQ(accepted.GetAddress().GetIpAddress(), 0x7F000001u);
}

TEST(SystemSocketTest, SelectSkipsClosedSocketsAndWaitsOnDuplicatesOnce)
{
    Socket closed;
    Array<Socket*> read;
    Array<Socket*> none;
    read.Add(&closed);
    EXPECT_EQ(closed.Select(read, none, System::Time()), -1);
    EXPECT_EQ(closed.GetError(), Socket::FAILED);

    Socket a;
    Socket b;
    ASSERT_TRUE(a.CreatePair(b));
    read.Clear();
    read.Add(&b);
    read.Add(&b);
    EXPECT_EQ(a.Select(read, none, System::Time()), 0);
    EXPECT_FALSE(b.IsReadable());
    a.Send(ConstData("x", 1), 0);
    EXPECT_EQ(a.Select(read, none, System::Time(kWaitSeconds)), 1);
    EXPECT_TRUE(b.IsReadable());

    // Every socket of a long list takes part: of 100 readable ones, each is reported.
    constexpr SInt32 kListed = 100;
    std::vector<std::unique_ptr<Socket>> writers;
    std::vector<std::unique_ptr<Socket>> readers;
    read.Clear();
    for (SInt32 i = 0; i < kListed; ++i)
    {
        writers.push_back(std::make_unique<Socket>());
        readers.push_back(std::make_unique<Socket>());
        ASSERT_TRUE(writers.back()->CreatePair(*readers.back()));
        ASSERT_EQ(writers.back()->Send(ConstData("x", 1), 0), 1);
        read.Add(readers.back().get());
    }
    ASSERT_TRUE(WaitUntil([&] { return a.Select(read, none, System::Time()) == kListed; }));
    EXPECT_TRUE(readers[kListed - 1]->IsReadable());
}

TEST(SystemSocketTest, NothingToReadOnANonBlockingSocketKeepsItOpen)
{
    Socket a;
    Socket b;
    ASSERT_TRUE(a.CreatePair(b));
    ASSERT_TRUE(b.SetNonBlocking(true));
    Data nothing;
    EXPECT_FALSE(b.Receive(nothing));
    EXPECT_EQ(b.GetError(), Socket::WOULD_BLOCK);
    EXPECT_TRUE(b.IsOpen());
    UInt8 byte = 0;
    EXPECT_EQ(b.ReceiveInto(&byte, 1), -1);
    EXPECT_EQ(b.GetError(), Socket::WOULD_BLOCK);
    EXPECT_TRUE(b.IsOpen());

    ASSERT_EQ(a.Send(ConstData("late", 4), 0), 4);
    ASSERT_TRUE(WaitUntil(
        [&]
        {
            Data received;
            return b.Receive(received) && received.GetByteSize() == 4;
        }));
}

// Reads from the socket until it has `total` bytes or the connection ends.
std::vector<UInt8> ReadAll(Socket& reader, size_t total)
{
    std::vector<UInt8> bytes(total);
    size_t have = 0;
    while (have < total)
    {
        const SInt64 count = reader.ReceiveInto(bytes.data() + have, total - have);
        if (count <= 0)
        {
            break;
        }
        have += static_cast<size_t>(count);
    }
    bytes.resize(have);
    return bytes;
}

TEST(SystemSocketTest, SendingWithABriefWaitGoesOnAsTheReaderMakesRoomAndStopsWhenTheTimeIsUp)
{
    // Small buffers, so that the payload is many times what the system holds.
    struct Case
    {
        const char* what;
        bool fullBefore;  // the system's buffers already full when the call starts
        bool readerReads; // a thread reads while the call runs
        bool readerClosed;
        UInt64 maxWait;
        bool allSent;
    };
    const UInt64 kLong = static_cast<UInt64>(kWaitSeconds * 1e9);
    const Case cases[] = {
        {"a reader that keeps up takes all of it", false, true, false, kLong, true},
        {"with no room at the start the first block waits for room too", true, true, false, kLong, true},
        {"a reader that reads nothing: part is sent when the time runs out", false, false, false, 1000000, false},
        {"a closed reader: the call ends without the rest", false, false, true, kLong, false},
    };
    TestSupport::ForEachCase(
        cases,
        [](const Case& c)
        {
            Socket writer;
            Socket reader;
            ASSERT_TRUE(writer.CreatePair(reader));
            ASSERT_TRUE(writer.SetBufferSizes(64 << 10));
            ASSERT_TRUE(reader.SetBufferSizes(64 << 10));
            std::vector<UInt8> expected;
            if (c.fullBefore)
            {
                const std::vector<UInt8> filler(16 << 10, 0xF1);
                for (SInt64 sent = 1; sent > 0;)
                {
                    sent = writer.SendWithoutWaiting(ConstData(filler.data(), filler.size()), ConstData());
                    expected.insert(expected.end(), filler.begin(), filler.begin() + sent);
                }
            }
            if (c.readerClosed)
            {
                reader.Close();
            }
            const UInt8 first[12] = {'h', 'e', 'a', 'd', 'e', 'r', ' ', 'b', 'y', 't', 'e', 's'};
            std::vector<UInt8> second(4 << 20);
            for (size_t i = 0; i < second.size(); ++i)
            {
                second[i] = static_cast<UInt8>(i * 7 + (i >> 12));
            }
            expected.insert(expected.end(), first, first + sizeof(first));
            expected.insert(expected.end(), second.begin(), second.end());
            std::vector<UInt8> received;
            std::thread reading;
            if (c.readerReads)
            {
                reading = std::thread([&] { received = ReadAll(reader, expected.size()); });
            }
            const SInt64 sent = writer.SendWaitingBriefly(ConstData(first, sizeof(first)),
                                                          ConstData(second.data(), second.size()), c.maxWait);
            const size_t prefilled = expected.size() - sizeof(first) - second.size();
            if (!c.readerReads && !c.readerClosed)
            {
                reading = std::thread([&] { received = ReadAll(reader, prefilled + static_cast<size_t>(sent)); });
            }
            if (reading.joinable())
            {
                reading.join();
            }
            EXPECT_EQ(sent == static_cast<SInt64>(sizeof(first) + second.size()), c.allSent) << sent;
            EXPECT_GE(sent, 0);
            if (!c.readerClosed)
            {
                EXPECT_GT(sent, 0);
                // Whatever was sent arrived in order, behind what was there before.
                ASSERT_EQ(received.size(), prefilled + static_cast<size_t>(sent));
                EXPECT_TRUE(std::equal(received.begin(), received.end(), expected.begin()));
            }
        });
}

// A handler for SIGUSR1 installed without SA_RESTART, so that a signal ends a blocking call with EINTR; the old
// one comes back at the end of the scope.
class InterruptingSignal
{
public:
    InterruptingSignal()
    {
        struct sigaction action
        {
        };
        action.sa_handler = [](int) { sCaught.fetch_add(1); };
        sigemptyset(&action.sa_mask);
        action.sa_flags = 0;
        ::sigaction(SIGUSR1, &action, &mPrevious);
    }
    ~InterruptingSignal() { ::sigaction(SIGUSR1, &mPrevious, nullptr); }
    InterruptingSignal(const InterruptingSignal&) = delete;
    InterruptingSignal& operator=(const InterruptingSignal&) = delete;

    // Signals the thread until it has handled three signals, or its call has returned.
    static void Interrupt(std::thread& thread, const std::atomic<bool>& returned)
    {
        const int before = sCaught.load();
        WaitUntil(
            [&]
            {
                if (returned.load())
                {
                    return true;
                }
                ::pthread_kill(thread.native_handle(), SIGUSR1);
                return sCaught.load() >= before + 3;
            });
    }

private:
    static inline std::atomic<int> sCaught{0};
    struct sigaction mPrevious
    {
    };
};

TEST(SystemSocketTest, AHandledSignalEndsNeitherABlockingReceiveNorAWait)
{
    InterruptingSignal signal;
    struct Case
    {
        const char* what;
        std::function<bool(Socket& reader)> blockingCall;
    };
    const Case cases[] = {
        {"Receive",
         [](Socket& reader)
         {
             Data received;
             return reader.Receive(received) && received.GetByteSize() == 4;
         }},
        {"Select",
         [](Socket& reader)
         {
             Array<Socket*> read;
             read.Add(&reader);
             return reader.Select(read, Array<Socket*>(), System::Time(kWaitSeconds)) == 1 && reader.IsReadable();
         }},
    };
    TestSupport::ForEachCase(cases,
                             [](const Case& c)
                             {
                                 Socket writer;
                                 Socket reader;
                                 ASSERT_TRUE(writer.CreatePair(reader));
                                 std::atomic<bool> result{false};
                                 std::atomic<bool> returned{false};
                                 std::thread waiting(
                                     [&]
                                     {
                                         result.store(c.blockingCall(reader));
                                         returned.store(true);
                                     });
                                 InterruptingSignal::Interrupt(waiting, returned);
                                 EXPECT_FALSE(returned.load()) << "the call returned before any data was sent";
                                 writer.Send(ConstData("data", 4), 0);
                                 waiting.join();
                                 EXPECT_TRUE(result.load());
                                 EXPECT_TRUE(reader.IsOpen());
                             });
}

TEST(SystemSocketTest, AddressTexts)
{
    struct Case
    {
        const char* what;
        UInt32 address;
        UInt16 port;
        const char* text;
    };
    const Case cases[] = {{"short port", 0xC0A80005u, 7, "192.168.0.5:0007"},
                          {"four digits", 0x0A000001u, 80, "10.0.0.1:0080"},
                          {"parts of one to three digits", 0x64090AC8u, 1, "100.9.10.200:0001"},
                          {"five digits", 0xFFFFFFFFu, 65535, "255.255.255.255:65535"}};
    TestSupport::ForEachCase(cases,
                             [](const Case& c)
                             {
                                 System::SocketAddress address(c.address);
                                 address.SetPort(c.port);
                                 EXPECT_EQ(address.ToString(), String(c.text));
                                 EXPECT_EQ(address.GetRawPort(), htons(c.port));
                                 EXPECT_EQ(address.GetRawIpAddress(), htonl(c.address));
                             });
}

TEST(SystemSocketTest, HostNamesResolveOrLeaveTheAddress)
{
    // The system's resolver, asked only what the machine itself answers.
    System::SocketAddress address;
    EXPECT_EQ(address.SetHostName(String("255.255.255.255")), String("255.255.255.255"));
    EXPECT_EQ(address.GetIpAddress(), 0xFFFFFFFFu);
    EXPECT_EQ(address.SetHostName(String("localhost")), String("localhost"));
    EXPECT_EQ(address.GetIpAddress() >> 24, 127u);
    // The loopback address has a name of its own, not its dotted text, and that name leads back to it.
    const String name = System::SocketAddress(0x7F000001u).GetHostName();
    EXPECT_NE(name, String("127.0.0.1"));
    EXPECT_EQ(System::SocketAddress(name).GetIpAddress() >> 24, 127u) << name.Begin();

    // Names that no one knows, through a resolver of the test's own.
    LocalResolver resolver;
    address.SetIpAddress(0x0A0B0C0Du);
    EXPECT_EQ(address.SetHostName(String("no-such-host.invalid")).GetLength(), 0);
    EXPECT_EQ(address.GetIpAddress(), 0x0A0B0C0Du) << "a failed look-up leaves the address";
    EXPECT_EQ(address.SetHostName(String("known.test")), String("known.test"));
    EXPECT_EQ(address.GetIpAddress(), LocalResolver::kKnownAddress);
    EXPECT_EQ(address.GetHostName(), String("known.test"));
    address.SetIpAddress(0x0A0B0C0Du);
    EXPECT_EQ(address.GetHostName(), String("10.11.12.13")) << "an address without a name gives its dotted text";
    const int lookups = LocalResolver::Lookups();
    EXPECT_EQ(address.SetHostName(String("10.0.0.7")), String("10.0.0.7"));
    EXPECT_EQ(address.GetIpAddress(), 0x0A000007u);
    EXPECT_EQ(LocalResolver::Lookups(), lookups) << "a dotted address is never looked up";
}
} // namespace
} // namespace Vesk::Testing
