#include "engine/base/atomic.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using namespace Vesk;

TEST(Atomic, EachOperationReturnsTheValueItPromises)
{
    struct Case
    {
        const char* name;
        SInt32 (*operation)(SInt32*);
        SInt32 start;
        SInt32 result;
        SInt32 after;
    };
    const Case cases[] = {
        {"increment", System::AtomicIncrement, 5, 5, 6},
        {"pre-increment", System::AtomicPreIncrement, 5, 6, 6},
        {"decrement", System::AtomicDecrement, 1, 0, 0},
        {"post-decrement", System::AtomicPostDecrement, 1, 1, 0},
        {"add 0", [](SInt32* counter) { return System::AtomicAdd(counter, 0); }, 7, 7, 7},
        {"add -3", [](SInt32* counter) { return System::AtomicAdd(counter, -3); }, 7, 7, 4},
    };
    for (const Case& c : cases)
    {
        SInt32 counter = c.start;
        EXPECT_EQ(c.operation(&counter), c.result) << c.name;
        EXPECT_EQ(counter, c.after) << c.name;
    }
}

TEST(Atomic, ConcurrentChangesAreNeverLost)
{
    SInt32 counter = 0;
    SInt32 releases = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
    {
        threads.emplace_back(
            [&]
            {
                for (int i = 0; i < 50000; ++i)
                {
                    System::AtomicIncrement(&counter);
                    System::AtomicAdd(&counter, 2);
                    System::AtomicDecrement(&counter);
                    System::AtomicPostDecrement(&counter);
                }
            });
    }
    for (std::thread& thread : threads)
    {
        thread.join();
    }
    EXPECT_EQ(counter, 4 * 50000);

    // Exactly one of many holders sees the count reach 0.
    counter = 64;
    threads.clear();
    for (int t = 0; t < 4; ++t)
    {
        threads.emplace_back(
            [&]
            {
                for (int i = 0; i < 16; ++i)
                {
                    if (System::AtomicDecrement(&counter) == 0)
                    {
                        System::AtomicIncrement(&releases);
                    }
                }
            });
    }
    for (std::thread& thread : threads)
    {
        thread.join();
    }
    EXPECT_EQ(releases, 1);
}
