// Vesk::Util::MessageQueue: the queue through which engine threads hand messages to one consumer thread.
//
// Any number of threads may post or send; exactly one thread (the owner) takes messages out, because one signal of
// the available event wakes one waiter. Messages are taken in arrival order, optionally limited to an id range; the
// quit message matches every range. The queue refuses (and destroys) a message while it holds the maximum number,
// 1000 after construction. The lock is held only while the message list is touched: waits and message destruction
// for refused messages happen outside it.
//
// The clock and the timed wait behind WaitForMessageWithTimeout are injectable, so that time-outs can be tested on a
// virtual clock.
#pragma once

#include "engine/base/array.h"
#include "engine/base/auto_pointer.h"
#include "engine/base/event.h"
#include "engine/base/message.h"
#include "engine/base/mutex.h"
#include "engine/base/time.h"
#include "engine/base/types.h"

namespace Vesk::Util
{
class MessageQueue
{
public:
    enum Status : SInt32
    {
        MESSAGE_NONE = 0,
        MESSAGE_RECEIVED = 1,
        MESSAGE_TIMEOUT = 2,
        MESSAGE_QUIT = 3,
    };

    static constexpr UInt32 kAnyId = 0xFFFFFFFFu;
    static constexpr SInt32 kDefaultMaxNumberOfMessages = 1000;

    class IWaitClock
    {
    public:
        virtual ~IWaitClock() = default;
        virtual System::Time GetNow() = 0;
        // Waits at most timeOut for the event; true when it was signalled.
        virtual Bool Wait(System::Event& event, const System::Time& timeOut) = 0;
    };

    // The system clock and real waits.
    static IWaitClock& GetSystemWaitClock();

    MessageQueue();
    // The clock is not owned and must outlive the queue.
    explicit MessageQueue(IWaitClock& clock);
    MessageQueue(const MessageQueue&) = delete;
    MessageQueue& operator=(const MessageQueue&) = delete;
    // Destroys the stored messages, which releases any synchronous sender waiting on them.
    virtual ~MessageQueue();

    // True when stored; false when the queue is full (the message is destroyed).
    Bool PostMessage(AutoPointer<Message> message);
    // Posts, then blocks until the receiver has destroyed the message (or replied). Never call it from the queue's
    // own consumer thread. False when the message was refused or already carries a reply event.
    Bool SendMessage(AutoPointer<Message> message);

    // Take the first message whose id matches, without waiting. 0, 1 or 3; the caller's pointer changes only with
    // 1 or 3 (its previous message is destroyed first).
    SInt32 PeekMessage(AutoPointer<Message>& message, UInt32 minimumId, UInt32 maximumId);
    // With remove the caller owns the returned message; without, it stays queued and the pointer only refers to it.
    SInt32 PeekMessage(Message*& message, UInt32 minimumId, UInt32 maximumId, Bool remove);
    // Finds the first match without removing it; 0 sets the pointer to null.
    SInt32 PeekMessage(const Message*& message, UInt32 minimumId, UInt32 maximumId);

    // 1 or 3, or 0 when the wait itself fails.
    SInt32 WaitForMessage(AutoPointer<Message>& message, UInt32 minimumId, UInt32 maximumId);
    // 1 or 3, or 2 when the time-out passes first (the caller's pointer is then unchanged).
    SInt32 WaitForMessageWithTimeout(AutoPointer<Message>& message, const System::Time& timeOut, UInt32 minimumId,
                                     UInt32 maximumId);

    void SetMaxNumberOfMessages(SInt32 maximum);
    SInt32 GetMaxNumberOfMessages() const;
    SInt32 GetNumberOfMessages() const;
    void RemoveAllMessages();

    static Bool Matches(SInt32 id, UInt32 minimumId, UInt32 maximumId);

private:
    // Under the lock: the absolute index of the first match, or -1.
    SInt32 FindMatch(UInt32 minimumId, UInt32 maximumId) const;
    // Under the lock: takes the message at an absolute index out of the list.
    Message* TakeAt(SInt32 index);
    // Under the lock: false when full.
    Bool Store(Message* message);
    // Takes the first match into the caller's pointer; the status, or MESSAGE_NONE when there is none.
    SInt32 Take(AutoPointer<Message>& message, UInt32 minimumId, UInt32 maximumId);

    System::Mutex mLock;
    System::Event mAvailable;
    SInt32 mMaxNumberOfMessages = kDefaultMaxNumberOfMessages;
    // Stored messages are mMessages[mHead] to the end; taking the oldest only advances mHead, so the usual
    // first-in-first-out traffic does not shift the list.
    Array<Message*> mMessages;
    SInt32 mHead = 0;
    IWaitClock* mClock;
};
} // namespace Vesk::Util
