#include "engine/base/event.h"
#include "engine/base/mutex.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace Vesk::System;

TEST(Mutex, IsReentrantAndExcludesOtherThreadsUntilFullyReleased)
{
    const Mutex mutex;
    ASSERT_TRUE(mutex.Lock());
    ASSERT_TRUE(mutex.Lock());

    int stage = 0;
    std::atomic<int> seen{-1};
    Event aboutToLock;
    std::thread other(
        [&]
        {
            aboutToLock.Signal();
            mutex.Lock();
            seen = stage;
            mutex.Unlock();
        });
    aboutToLock.Wait();
    stage = 1;
    EXPECT_TRUE(mutex.Unlock());
    stage = 2; // still held once: the other thread cannot have entered yet
    EXPECT_TRUE(mutex.Unlock());
    other.join();
    EXPECT_EQ(seen.load(), 2);
}

TEST(Mutex, SerialisesCountersOfManyThreads)
{
    Mutex mutex;
    long long total = 0;
    std::thread threads[4];
    for (std::thread& thread : threads)
    {
        thread = std::thread(
            [&]
            {
                for (int i = 0; i < 20000; ++i)
                {
                    mutex.Lock();
                    ++total;
                    mutex.Unlock();
                }
            });
    }
    for (std::thread& thread : threads)
    {
        thread.join();
    }
    EXPECT_EQ(total, 80000);
}

// Unlocking is the holder's: another thread's unlock is refused and changes nothing (for the standard mutex
// underneath it would be undefined), and so is an unlock beyond the levels taken.
TEST(Mutex, OnlyTheHolderUnlocksAndOnlyAsOftenAsItLocked)
{
    const Mutex mutex;
    EXPECT_FALSE(mutex.IsHeldByCurrentThread());
    EXPECT_FALSE(mutex.Unlock());
    ASSERT_TRUE(mutex.Lock());
    EXPECT_TRUE(mutex.IsHeldByCurrentThread());
    std::thread other(
        [&]
        {
            EXPECT_FALSE(mutex.IsHeldByCurrentThread());
            EXPECT_FALSE(mutex.Unlock());
        });
    other.join();
    EXPECT_TRUE(mutex.IsHeldByCurrentThread());
    EXPECT_TRUE(mutex.Unlock());
    EXPECT_FALSE(mutex.IsHeldByCurrentThread());
    EXPECT_FALSE(mutex.Unlock());

    std::atomic<bool> taken{false};
    std::thread next([&] { taken = mutex.Lock() && mutex.Unlock(); });
    next.join();
    EXPECT_TRUE(taken.load());
}
