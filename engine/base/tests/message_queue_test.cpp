#include "engine/base/message_queue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

namespace
{
using Vesk::AutoPointer;
using Vesk::SInt32;
using Vesk::UInt32;
using Vesk::System::Event;
using Vesk::System::Time;
using Vesk::Util::Message;
using Vesk::Util::MessageQueue;

std::atomic<int> gDestroyed{0};

struct Counted : Message
{
    explicit Counted(SInt32 id, int payload = 0) : Message(id), payload(payload) {}
    ~Counted() override { ++gDestroyed; }
    int payload;
};

AutoPointer<Message> Make(SInt32 id, int payload = 0)
{
    return AutoPointer<Message>(new Counted(id, payload));
}

int PayloadOf(const AutoPointer<Message>& message)
{
    return static_cast<const Counted*>(message.Get())->payload;
}

// Virtual time: a wait that is not signalled lets the whole time pass at once.
class VirtualClock : public MessageQueue::IWaitClock
{
public:
    Time GetNow() override { return now; }
    bool Wait(Event& event, const Time& timeOut) override
    {
        waits.push_back(timeOut.GetMilliSeconds());
        if (duringWait)
        {
            duringWait();
        }
        if (event.TryWait())
        {
            return true;
        }
        now += timeOut;
        return false;
    }
    Time now = Time::FromSeconds(1000);
    std::vector<Vesk::UInt64> waits;
    std::function<void()> duringWait;
};

class MessageQueueTest : public ::testing::Test
{
protected:
    void SetUp() override { gDestroyed = 0; }
};

TEST_F(MessageQueueTest, HoldsAtMostTheMaximum)
{
    MessageQueue queue;
    EXPECT_EQ(queue.GetMaxNumberOfMessages(), 1000);
    for (int i = 0; i < 1000; ++i)
    {
        ASSERT_TRUE(queue.PostMessage(Make(1, i)));
    }
    EXPECT_FALSE(queue.PostMessage(Make(1, 1000)));
    EXPECT_EQ(gDestroyed, 1);
    AutoPointer<Message> taken;
    EXPECT_EQ(queue.PeekMessage(taken, MessageQueue::kAnyId, 0), MessageQueue::MESSAGE_RECEIVED);
    EXPECT_EQ(PayloadOf(taken), 0);
    EXPECT_TRUE(queue.PostMessage(Make(1, 1001)));
    EXPECT_EQ(queue.GetNumberOfMessages(), 1000);

    queue.SetMaxNumberOfMessages(2);
    EXPECT_FALSE(queue.PostMessage(Make(1)));
    queue.RemoveAllMessages();
    EXPECT_EQ(queue.GetNumberOfMessages(), 0);
    EXPECT_EQ(gDestroyed, 1002);
}

TEST_F(MessageQueueTest, QuitMatchesEveryRange)
{
    MessageQueue queue;
    queue.PostMessage(Make(5));
    queue.PostMessage(Make(Message::QUIT_MESSAGE_ID));
    queue.PostMessage(Make(7));
    AutoPointer<Message> taken;
    EXPECT_EQ(queue.PeekMessage(taken, 7, 7), MessageQueue::MESSAGE_QUIT);
    EXPECT_EQ(taken->GetId(), -2);
    EXPECT_EQ(queue.PeekMessage(taken, 7, 7), MessageQueue::MESSAGE_RECEIVED);
    EXPECT_EQ(taken->GetId(), 7);
    EXPECT_EQ(gDestroyed, 1); // the quit message, replaced in the caller's pointer
    EXPECT_EQ(queue.PeekMessage(taken, 7, 7), MessageQueue::MESSAGE_NONE);
    EXPECT_EQ(taken->GetId(), 7); // unchanged
    EXPECT_EQ(queue.GetNumberOfMessages(), 1);
}

TEST_F(MessageQueueTest, RangesCompareUnsigned)
{
    struct Case
    {
        SInt32 id;
        UInt32 minimum, maximum;
        bool matches;
    };
    const Case cases[] = {
        {4, 0xFFFFFFFFu, 0, true},  // any id, whatever the maximum
        {-5, 0xFFFFFFFFu, 3, true}, //
        {-2, 10, 20, true},         // the quit message
        {-3, 0, 0x7FFFFFFF, false}, // a negative id is a large unsigned one
        {-3, 0x80000000u, 0xFFFFFFFEu, true},
        {3, 3, 3, true},
        {3, 4, 2, false}, // an empty range
        {0, 1, 6, false},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(MessageQueue::Matches(c.id, c.minimum, c.maximum), c.matches) << c.id << " " << c.minimum;
    }
}

TEST_F(MessageQueueTest, TakesTheOldestMatchInArrivalOrder)
{
    MessageQueue queue;
    for (int i = 0; i < 6; ++i)
    {
        queue.PostMessage(Make(i % 2 ? 20 : 10, i));
    }
    AutoPointer<Message> taken;
    EXPECT_EQ(queue.PeekMessage(taken, 20, 20), MessageQueue::MESSAGE_RECEIVED);
    EXPECT_EQ(PayloadOf(taken), 1);
    std::vector<int> rest;
    while (queue.PeekMessage(taken, MessageQueue::kAnyId, 0) == MessageQueue::MESSAGE_RECEIVED)
    {
        rest.push_back(PayloadOf(taken));
    }
    EXPECT_EQ(rest, (std::vector<int>{0, 2, 3, 4, 5}));
}

TEST_F(MessageQueueTest, RawAndLookOnlyPeeks)
{
    MessageQueue queue;
    const Message* look = reinterpret_cast<const Message*>(1);
    EXPECT_EQ(queue.PeekMessage(look, MessageQueue::kAnyId, 0), MessageQueue::MESSAGE_NONE);
    EXPECT_EQ(look, nullptr);

    queue.PostMessage(Make(3, 33));
    EXPECT_EQ(queue.PeekMessage(look, 3, 3), MessageQueue::MESSAGE_RECEIVED);
    Message* raw = nullptr;
    EXPECT_EQ(queue.PeekMessage(raw, 3, 3, false), MessageQueue::MESSAGE_RECEIVED);
    EXPECT_EQ(raw, look);
    EXPECT_EQ(queue.GetNumberOfMessages(), 1);
    EXPECT_EQ(queue.PeekMessage(raw, 3, 3, true), MessageQueue::MESSAGE_RECEIVED);
    EXPECT_EQ(queue.GetNumberOfMessages(), 0);
    delete raw;
    EXPECT_EQ(gDestroyed, 1);
}

TEST_F(MessageQueueTest, TimedWaitOnAnEmptyQueueTimesOut)
{
    VirtualClock clock;
    MessageQueue queue(clock);
    AutoPointer<Message> taken = Make(9, 99);
    EXPECT_EQ(queue.WaitForMessageWithTimeout(taken, Time::FromMilliSeconds(50), MessageQueue::kAnyId, 0),
              MessageQueue::MESSAGE_TIMEOUT);
    EXPECT_EQ(clock.waits, (std::vector<Vesk::UInt64>{50}));
    EXPECT_EQ(clock.now, Time::FromSeconds(1000) + Time::FromMilliSeconds(50));
    EXPECT_EQ(PayloadOf(taken), 99);

    clock.waits.clear();
    EXPECT_EQ(queue.WaitForMessageWithTimeout(taken, Time(), MessageQueue::kAnyId, 0), MessageQueue::MESSAGE_TIMEOUT);
    EXPECT_TRUE(clock.waits.empty());
}

TEST_F(MessageQueueTest, TimedWaitSearchesAgainAfterEverySignal)
{
    VirtualClock clock;
    MessageQueue queue(clock);
    int round = 0;
    clock.duringWait = [&]
    {
        clock.now += Time::FromMilliSeconds(20);
        // First an id outside the range arrives, then one inside it.
        queue.PostMessage(Make(round == 0 ? 9 : 1, round));
        ++round;
    };
    AutoPointer<Message> taken;
    EXPECT_EQ(queue.WaitForMessageWithTimeout(taken, Time::FromMilliSeconds(50), 1, 1), MessageQueue::MESSAGE_RECEIVED);
    EXPECT_EQ(taken->GetId(), 1);
    EXPECT_EQ(clock.waits, (std::vector<Vesk::UInt64>{50, 30}));
    EXPECT_EQ(queue.GetNumberOfMessages(), 1);
}

TEST_F(MessageQueueTest, WaitTakesAMessageThatArrivedBeforeTheWait)
{
    MessageQueue queue;
    queue.PostMessage(Make(4));
    AutoPointer<Message> taken;
    EXPECT_EQ(queue.WaitForMessage(taken, 4, 4), MessageQueue::MESSAGE_RECEIVED);
    std::thread poster([&] { queue.PostMessage(Make(Message::QUIT_MESSAGE_ID)); });
    EXPECT_EQ(queue.WaitForMessage(taken, 4, 4), MessageQueue::MESSAGE_QUIT);
    poster.join();
}

TEST_F(MessageQueueTest, SendWaitsUntilTheReceiverDestroysTheMessage)
{
    MessageQueue queue;
    std::atomic<bool> returned{false};
    bool sent = false;
    std::thread sender(
        [&]
        {
            sent = queue.SendMessage(Make(1));
            returned = true;
        });
    AutoPointer<Message> taken;
    ASSERT_EQ(queue.WaitForMessage(taken, 1, 1), MessageQueue::MESSAGE_RECEIVED);
    EXPECT_FALSE(returned);
    taken.Reset();
    sender.join();
    EXPECT_TRUE(sent);
    EXPECT_TRUE(returned);
}

TEST_F(MessageQueueTest, ReplyReleasesTheSenderEarly)
{
    MessageQueue queue;
    std::thread sender([&] { EXPECT_TRUE(queue.SendMessage(Make(1))); });
    AutoPointer<Message> taken;
    ASSERT_EQ(queue.WaitForMessage(taken, 1, 1), MessageQueue::MESSAGE_RECEIVED);
    EXPECT_TRUE(taken->Reply());
    sender.join(); // returns while the message is still alive
    EXPECT_FALSE(taken->Reply());
    EXPECT_EQ(gDestroyed, 0);
}

TEST_F(MessageQueueTest, SendIsRefusedForAFullQueueOrAnAttachedEvent)
{
    MessageQueue queue;
    queue.SetMaxNumberOfMessages(0);
    EXPECT_FALSE(queue.SendMessage(Make(1)));
    EXPECT_EQ(gDestroyed, 1);

    queue.SetMaxNumberOfMessages(10);
    Event senderEvent;
    AutoPointer<Message> message = Make(2);
    EXPECT_TRUE(message->SetReplyEvent(&senderEvent));
    EXPECT_FALSE(message->SetReplyEvent(&senderEvent));
    EXPECT_FALSE(queue.SendMessage(std::move(message)));
    EXPECT_EQ(gDestroyed, 2);
    EXPECT_TRUE(senderEvent.TryWait()); // the destroyed message signalled its own event
    EXPECT_EQ(queue.GetNumberOfMessages(), 0);
}

TEST_F(MessageQueueTest, DestroyingTheQueueReleasesAWaitingSender)
{
    auto queue = std::make_unique<MessageQueue>();
    std::thread sender([&] { EXPECT_TRUE(queue->SendMessage(Make(1))); });
    const Message* look = nullptr;
    while (queue->PeekMessage(look, MessageQueue::kAnyId, 0) == MessageQueue::MESSAGE_NONE)
    {
        std::this_thread::yield();
    }
    queue.reset();
    sender.join();
    EXPECT_EQ(gDestroyed, 1);
}

// Four producers and one consumer: every message arrives exactly once and, per producer, in order, and the queue
// never holds more than its maximum.
TEST_F(MessageQueueTest, FourProducersOneConsumerLoseNothing)
{
    constexpr int producerCount = 4;
    constexpr int perProducer = 250000;
    MessageQueue queue;
    std::vector<std::thread> producers;
    for (int p = 0; p < producerCount; ++p)
    {
        producers.emplace_back(
            [&queue, p]
            {
                for (int i = 0; i < perProducer; ++i)
                {
                    // A full queue refuses and destroys the message, so it is made again and offered again; waiting
                    // for room first keeps the refusals few.
                    do
                    {
                        while (queue.GetNumberOfMessages() >= queue.GetMaxNumberOfMessages())
                        {
                            std::this_thread::yield();
                        }
                    } while (!queue.PostMessage(AutoPointer<Message>(new Message(p * perProducer + i))));
                }
            });
    }
    std::vector<int> next(producerCount, 0);
    int received = 0;
    int largest = 0;
    bool inOrder = true;
    AutoPointer<Message> taken;
    while (received < producerCount * perProducer)
    {
        const int held = queue.GetNumberOfMessages();
        largest = held > largest ? held : largest;
        if (queue.WaitForMessage(taken, MessageQueue::kAnyId, 0) != MessageQueue::MESSAGE_RECEIVED)
        {
            break;
        }
        const int id = taken->GetId();
        const int producer = id / perProducer;
        inOrder = inOrder && producer >= 0 && producer < producerCount && id % perProducer == next[producer];
        if (!inOrder)
        {
            break;
        }
        ++next[producer];
        ++received;
    }
    for (std::thread& producer : producers)
    {
        producer.join();
    }
    EXPECT_TRUE(inOrder);
    EXPECT_EQ(received, producerCount * perProducer);
    EXPECT_EQ(next, std::vector<int>(producerCount, perProducer));
    EXPECT_LE(largest, 1000);
    EXPECT_EQ(queue.GetNumberOfMessages(), 0);
}
} // namespace
