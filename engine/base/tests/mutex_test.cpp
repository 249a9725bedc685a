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
