// The server's timing against the process clock, replaced by a virtual one. Announcements: one at once, the next
// only when more than the interval has passed on that clock, none while no listen address is known; they go to a
// plain UDP socket of the test on 127.0.0.1. Connections that never identify themselves are closed once their time
// is up on that clock. The test knows the server has looked at the clock once it has seen the server's loop pass
// twice after moving the clock.
#include "engine/net/socket_data.h"
#include "engine/net/socket_packet.h"
#include "engine/net/socket_server.h"

#include "engine/net/tests/loopback.h"
#include "testing/vesk/virtual_clock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <sys/socket.h>

namespace Vesk::Testing
{
namespace
{
class LoopCountingServer final : public Net::SocketServer
{
public:
    LoopCountingServer() : SocketServer(String("Server"), String("srv")) {}
    ~LoopCountingServer() override
    {
        Stop();
        Join();
    }

    void Idle() override
    {
        mPasses.fetch_add(1);
        SocketServer::Idle();
    }

    // Returns once a whole loop pass, with its announcement check, began after the call: the second pass that
    // ends after it was woken twice.
    bool Settle()
    {
        for (int round = 0; round < 2; ++round)
        {
            const int before = mPasses.load();
            if (!PostMessage(CLIENTS_CHANGED_MESSAGE) || !WaitUntil([&] { return mPasses.load() > before; }))
            {
                return false;
            }
        }
        return true;
    }

private:
    std::atomic<int> mPasses{0};
};

// A UDP socket on 127.0.0.1 that counts the datagrams waiting for it.
class Receiver
{
public:
    Receiver()
    {
        mHandle = ::socket(AF_INET, SOCK_DGRAM, 0);
        mPort = BindToLoopback(mHandle);
    }
    ~Receiver() { ::close(mHandle); }
    Receiver(const Receiver&) = delete;
    Receiver& operator=(const Receiver&) = delete;

    // Takes every waiting datagram; how many there were. The port the last one announced goes to lastPort.
    int Take()
    {
        int count = 0;
        UInt8 bytes[2048];
        ssize_t size = 0;
        while ((size = ::recv(mHandle, bytes, sizeof(bytes), MSG_DONTWAIT)) > 0)
        {
            Net::SocketData frame;
            if (frame.AddData(ConstData(bytes, static_cast<UInt64>(size))) && frame.IsComplete())
            {
                std::unique_ptr<Net::SocketPacket> packet(frame.GetIdentifyPacket());
                lastPort = packet ? packet->GetAddress()->GetPort() : 0;
            }
            ++count;
        }
        return count;
    }

    UInt16 lastPort = 0;

    UInt16 mPort = 0;

private:
    int mHandle = -1;
};

class BroadcastTimingTest : public testing::Test
{
protected:
    BroadcastTimingTest()
    {
        // Far from zero: a last announcement at time zero would read as none.
        mClock.AdvanceSeconds(1000.0);
    }

    VirtualClock mClock;
    ScopedClockSource mSource{mClock};
    Receiver mReceiver;
    LoopCountingServer mServer;
};

TEST_F(BroadcastTimingTest, AnnouncementsFollowTheIntervalOnTheServersClock)
{
    ASSERT_TRUE(mServer.StartListening(LoopbackAddress(FreeLoopbackPort())));
    mServer.SetBroadcastInterval(10.0);
    ASSERT_TRUE(mServer.StartBroadcasting(LoopbackAddress(mReceiver.mPort)));
    const struct
    {
        const char* what;
        double advance;
        double interval; // 0: unchanged
        int announcements;
    } steps[] = {
        {"the first at once", 0.0, 0.0, 1},
        {"none while no time passes", 0.0, 0.0, 0},
        {"none before the interval is over", 9.9, 0.0, 0},
        {"one once it is over", 0.2, 0.0, 1},
        {"the interval counts from that one", 9.95, 0.0, 0},
        {"a shorter interval counts from the last one", 0.0, 1.0, 1},
        {"the shorter interval, not yet over", 0.5, 0.0, 0},
        {"the shorter interval, over", 0.6, 0.0, 1},
        {"a long step sends one, not the ones missed", 30.0, 0.0, 1},
    };
    for (const auto& step : steps)
    {
        SCOPED_TRACE(step.what);
        if (step.interval > 0.0)
        {
            mServer.SetBroadcastInterval(step.interval);
        }
        mClock.AdvanceSeconds(step.advance);
        ASSERT_TRUE(mServer.Settle());
        EXPECT_EQ(mReceiver.Take(), step.announcements);
    }
    ASSERT_TRUE(mServer.StopBroadcasting());
    mClock.AdvanceSeconds(5.0);
    ASSERT_TRUE(mServer.Settle());
    EXPECT_EQ(mReceiver.Take(), 0) << "stopped";
}

TEST_F(BroadcastTimingTest, AnnouncementsNameWhereTheServerListensNow)
{
    const UInt16 first = FreeLoopbackPort();
    ASSERT_TRUE(mServer.StartListening(LoopbackAddress(first)));
    mServer.SetBroadcastInterval(10.0);
    ASSERT_TRUE(mServer.StartBroadcasting(LoopbackAddress(mReceiver.mPort)));
    ASSERT_TRUE(mServer.Settle());
    ASSERT_EQ(mReceiver.Take(), 1);
    EXPECT_EQ(mReceiver.lastPort, first);

    // Listening again elsewhere while announcing: the next announcement names the new port.
    UInt16 second = FreeLoopbackPort();
    while (second == first)
    {
        second = FreeLoopbackPort();
    }
    ASSERT_TRUE(mServer.StopListening());
    ASSERT_TRUE(mServer.StartListening(LoopbackAddress(second)));
    mClock.AdvanceSeconds(10.5);
    ASSERT_TRUE(mServer.Settle());
    ASSERT_EQ(mReceiver.Take(), 1);
    EXPECT_EQ(mReceiver.lastPort, second);
}

TEST_F(BroadcastTimingTest, BroadcastingBeforeListeningSendsNothing)
{
    mServer.SetBroadcastInterval(1.0);
    ASSERT_TRUE(mServer.StartBroadcasting(LoopbackAddress(mReceiver.mPort)));
    ASSERT_TRUE(mServer.Settle());
    mClock.AdvanceSeconds(5.0);
    ASSERT_TRUE(mServer.Settle());
    EXPECT_EQ(mReceiver.Take(), 0) << "no listen address to announce";

    ASSERT_TRUE(mServer.StartListening(LoopbackAddress(FreeLoopbackPort())));
    mClock.AdvanceSeconds(5.0);
    ASSERT_TRUE(mServer.Settle());
    EXPECT_EQ(mReceiver.Take(), 0) << "listening later does not start the announcements";

    ASSERT_TRUE(mServer.StopBroadcasting());
    ASSERT_TRUE(mServer.StartBroadcasting(LoopbackAddress(mReceiver.mPort)));
    ASSERT_TRUE(mServer.Settle());
    EXPECT_EQ(mReceiver.Take(), 1) << "started again while listening";
}

TEST_F(BroadcastTimingTest, AConnectionThatNeverIdentifiesItselfIsClosedWhenItsTimeIsUp)
{
    const UInt16 port = FreeLoopbackPort();
    ASSERT_TRUE(mServer.StartListening(LoopbackAddress(port)));
    ASSERT_TRUE(WaitUntil([&] { return RawConnection(port).IsConnected(); }));
    RawConnection silent(port);
    ASSERT_TRUE(silent.IsConnected());
    ASSERT_TRUE(mServer.Settle());
    mClock.AdvanceSeconds(Net::SocketServer::kPendingTimeoutSeconds - 1.0);
    ASSERT_TRUE(mServer.Settle());
    EXPECT_TRUE(silent.IsOpenNow()) << "not yet";
    // A client that identifies itself late, but in time, is still heard.
    RawConnection slow(port);
    ASSERT_TRUE(slow.IsConnected());
    ASSERT_TRUE(mServer.Settle());
    mClock.AdvanceSeconds(2.0);
    ASSERT_TRUE(mServer.Settle());
    EXPECT_TRUE(silent.WaitForClose());
    EXPECT_TRUE(slow.IsOpenNow());
    ASSERT_TRUE(slow.Send(Net::BuildIdentifyFrame(System::SocketAddress(), String("slow"), String("slow"))));
    EXPECT_TRUE(WaitUntil([&] { return !mServer.GetConnectionRequest().IsNull(); }));
}
} // namespace
} // namespace Vesk::Testing
