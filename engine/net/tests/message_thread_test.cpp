#include "engine/net/message_thread.h"

#include "engine/base/message_call_back.h"
#include "engine/net/tests/loopback.h"
#include "testing/captured_output.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>

namespace Vesk::Testing
{
namespace
{
class CountingThread : public Util::MessageThread
{
public:
    static constexpr SInt32 kCounted = 1;
    static constexpr SInt32 kBlock = 2;

    CountingThread() : Util::MessageThread(String("Counting"))
    {
        GetMessageDispatch().AddCallBack(kCounted, Util::MakeMessageMethod(this, &CountingThread::OnCounted));
        GetMessageDispatch().AddCallBack(kBlock, Util::MakeMessageMethod(this, &CountingThread::OnBlock));
        GetMessageDispatch().SetTimeoutCallBack(Util::MakeMessageMethod(this, &CountingThread::OnTimeout));
    }
    ~CountingThread() override
    {
        Stop();
        Join();
    }

    void OnCounted(AutoPointer<Util::Message>) { ++mCounted; }
    void OnTimeout(AutoPointer<Util::Message> message) { mTimeoutIds += message->GetId() == -3 ? 1 : 100; }
    // Holds the thread until released, so that messages pile up behind it.
    void OnBlock(AutoPointer<Util::Message>)
    {
        mBlocked = true;
        WaitUntil([this] { return mRelease.load(); });
    }

    std::atomic<int> mCounted{0};
    std::atomic<int> mTimeoutIds{0};
    std::atomic<bool> mBlocked{false};
    std::atomic<bool> mRelease{false};
};

TEST(MessageThreadTest, DispatchesPostedAndSentMessages)
{
    CountingThread thread;
    ASSERT_TRUE(thread.Start());
    EXPECT_TRUE(thread.PostMessage(CountingThread::kCounted));
    EXPECT_TRUE(thread.SendMessage(AutoPointer<Util::Message>(new Util::Message(CountingThread::kCounted))));
    // The send returns only after the callback has let go of the message, after the post before it.
    EXPECT_EQ(thread.mCounted.load(), 2);
    EXPECT_TRUE(thread.Stop());
    EXPECT_TRUE(thread.Join());
    EXPECT_FALSE(thread.IsRunning());
}

TEST(MessageThreadTest, UndispatchedMessagePrintsOneLine)
{
    CountingThread thread;
    ASSERT_TRUE(thread.Start());
    const std::string printed = TestSupport::PrintedToStderr(
        [&]
        {
            thread.PostMessage(77);
            thread.SendMessage(AutoPointer<Util::Message>(new Util::Message(CountingThread::kCounted)));
        });
    EXPECT_EQ(printed, "MessageThread 'Counting': Non-dispatched message id 77 received\n");
}

TEST(MessageThreadTest, StopEndsTheLoopWithMessagesStillQueued)
{
    CountingThread thread;
    ASSERT_TRUE(thread.Start());
    thread.PostMessage(CountingThread::kBlock);
    ASSERT_TRUE(WaitUntil([&] { return thread.mBlocked.load(); }));
    EXPECT_TRUE(thread.Stop());
    for (int i = 0; i < 5; ++i)
    {
        thread.PostMessage(CountingThread::kCounted);
    }
    thread.mRelease = true;
    thread.Join();
    EXPECT_EQ(thread.mCounted.load(), 0);
    EXPECT_FALSE(thread.IsRunning());
}

TEST(MessageThreadTest, TimeoutCallbackRunsWhileTheQueueIsEmpty)
{
    CountingThread thread;
    ASSERT_TRUE(thread.Start(System::Time::FromMilliSeconds(1)));
    ASSERT_TRUE(WaitUntil([&] { return thread.mTimeoutIds.load() >= 3; }));
    thread.Stop();
    thread.Join();
    EXPECT_EQ(thread.mTimeoutIds.load() % 100, thread.mTimeoutIds.load()) << "every time-out message has id -3";
}

TEST(MessageThreadTest, PostingToAFullQueueFails)
{
    // Not started: nothing takes messages out.
    CountingThread thread;
    for (int i = 0; i < 1000; ++i)
    {
        ASSERT_TRUE(thread.PostMessage(CountingThread::kCounted));
    }
    EXPECT_FALSE(thread.PostMessage(CountingThread::kCounted));
    EXPECT_EQ(thread.GetMessageQueue().GetNumberOfMessages(), 1000);
}
} // namespace
} // namespace Vesk::Testing
