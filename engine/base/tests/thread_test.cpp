#include "engine/base/event.h"
#include "engine/base/string.h"
#include "engine/base/thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <pthread.h>
#include <thread>

using namespace Vesk;
using namespace Vesk::System;

namespace
{
// A body that loops on the running flag, one pass per signal of its wake event.
class LoopingThread : public Thread
{
public:
    LoopingThread() : Thread(String("Logic")) {}
    ~LoopingThread() override
    {
        Stop();
        mWake.Signal();
        Join();
    }

    Bool Run() override
    {
        Char name[16] = {};
        pthread_getname_np(pthread_self(), name, sizeof(name));
        mOsName = name;
        mStarted.Signal();
        while (IsRunning())
        {
            mWake.Wait();
            ++mPasses;
            mPassed.Signal();
            LoopHook();
        }
        return true;
    }

    Event mWake;
    Event mStarted;
    Event mPassed;
    std::atomic<int> mPasses{0};
    std::string mOsName;
};

class ImmediateThread : public Thread
{
public:
    ImmediateThread() : Thread(String("A name longer than fifteen characters")) {}
    ~ImmediateThread() override { Join(); }
    Bool Run() override
    {
        mRan = true;
        return false;
    }
    std::atomic<bool> mRan{false};
};
} // namespace

TEST(Thread, RunsTheBodyUntilStoppedAndJoined)
{
    LoopingThread thread;
    EXPECT_FALSE(thread.IsRunning());
    EXPECT_EQ(thread.GetThreadId(), 0u);
    ASSERT_TRUE(thread.Start());
    thread.mStarted.Wait();
    EXPECT_TRUE(thread.IsRunning());
    EXPECT_NE(thread.GetThreadId(), 0u);
    EXPECT_NE(thread.GetThreadId(), Thread::GetCurrentThreadId());
    EXPECT_EQ(thread.mOsName, "Logic");
    EXPECT_EQ(thread.GetName(), "Logic");

    EXPECT_FALSE(thread.Start()) << "a started thread is not started twice";
    thread.mWake.Signal();
    thread.mPassed.Wait();
    EXPECT_EQ(thread.mPasses.load(), 1);

    EXPECT_TRUE(thread.Stop());
    EXPECT_FALSE(thread.IsRunning());
    thread.mWake.Signal();
    EXPECT_TRUE(thread.Join());
    EXPECT_GE(thread.mPasses.load(), 1);
    EXPECT_FALSE(thread.IsRunning());
}

TEST(Thread, CanStartAgainAfterJoin)
{
    LoopingThread thread;
    ASSERT_TRUE(thread.Start());
    thread.mStarted.Wait();
    thread.Stop();
    thread.mWake.Signal();
    thread.Join();

    ASSERT_TRUE(thread.Start());
    thread.mStarted.Wait();
    EXPECT_TRUE(thread.IsRunning());
}

TEST(Thread, BodyThatEndsClearsTheRunningFlag)
{
    ImmediateThread thread;
    thread.Start(); // true or false, depending on whether the body has ended already
    thread.Join();
    EXPECT_TRUE(thread.mRan.load());
    EXPECT_FALSE(thread.IsRunning());
}

TEST(Thread, JoinWithoutStartDoesNothing)
{
    ImmediateThread thread;
    EXPECT_TRUE(thread.Join());
    EXPECT_FALSE(thread.mRan.load());
    EXPECT_FALSE(thread.IsRunning());
}

namespace
{
// Touched by the body below only through these globals: the base destructor joins after the derived part is
// gone, so a body that the base destructor may still have to wait for uses no members of the derived class.
std::atomic<bool> gBodyEntered{false};
std::atomic<bool> gBodyLeft{false};

class UnjoinedThread : public Thread
{
public:
    UnjoinedThread() : Thread(String("Loader")) {}
    Bool Run() override
    {
        gBodyEntered = true;
        while (IsRunning())
        {
            std::this_thread::yield();
        }
        gBodyLeft = true;
        return true;
    }
};
} // namespace

TEST(Thread, DestructorStopsAndJoinsAStartedThread)
{
    gBodyEntered = false;
    gBodyLeft = false;
    {
        UnjoinedThread thread;
        ASSERT_TRUE(thread.Start());
        while (!gBodyEntered)
        {
            std::this_thread::yield();
        }
    }
    EXPECT_TRUE(gBodyLeft.load());
}

TEST(Thread, LowestPriorityIsAccepted)
{
    bool accepted = false;
    std::thread([&] { accepted = Thread::SetCurrentPriority(0); }).join();
    EXPECT_TRUE(accepted);
}
