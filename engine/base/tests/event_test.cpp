#include "engine/base/event.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace Vesk;
using namespace Vesk::System;

TEST(Event, StartsUnsignalledAndCountsPendingSignalsOnce)
{
    Event event;
    EXPECT_FALSE(event.TryWait());
    EXPECT_TRUE(event.Signal());
    EXPECT_TRUE(event.Signal());
    EXPECT_TRUE(event.TryWait());
    EXPECT_FALSE(event.TryWait());

    EXPECT_TRUE(event.Signal());
    EXPECT_TRUE(event.Wait());
    EXPECT_FALSE(event.TryWait());
}

TEST(Event, TimedWaitsTakePendingSignalsAndTimeOutWithoutOne)
{
    Event event;
    EXPECT_FALSE(event.Wait(Time())) << "a zero time behaves like TryWait";
    event.Signal();
    EXPECT_TRUE(event.Wait(Time()));
    event.Signal();
    EXPECT_TRUE(event.Wait(Time::FromMilliSeconds(1500)));
    // An unlimited or absurdly long time waits without limit instead of truncating to a short wait.
    event.Signal();
    EXPECT_TRUE(event.Wait(Time::GetInfinite()));
    event.Signal();
    EXPECT_TRUE(event.Wait(Time(UInt64(1) << 62)));
    EXPECT_FALSE(event.TryWait());
}

TEST(Event, WaitTimeIsWholeMilliSeconds)
{
    EXPECT_EQ(Event::GetWaitMilliSeconds(Time(1.5)), 1500u);
    EXPECT_EQ(Event::GetWaitMilliSeconds(Time(0, 999999)), 0u);
    // Beyond the 32-bit millisecond range nothing is cut off.
    EXPECT_EQ(Event::GetWaitMilliSeconds(Time::FromSeconds(5000000)), 5000000000u);
}

TEST(Event, OneSignalReleasesExactlyOneWaiter)
{
    Event event;
    Event done;
    std::atomic<int> released{0};
    std::thread waiters[2];
    for (std::thread& waiter : waiters)
    {
        waiter = std::thread(
            [&]
            {
                event.Wait();
                ++released;
                done.Signal();
            });
    }
    event.Signal();
    done.Wait();
    EXPECT_EQ(released.load(), 1);
    event.Signal();
    for (std::thread& waiter : waiters)
    {
        waiter.join();
    }
    EXPECT_EQ(released.load(), 2);
}
