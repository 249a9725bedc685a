#include "engine/base/message_queue.h"

#include "engine/base/atomic.h"

namespace Vesk::Util
{
namespace
{
class SystemWaitClock final : public MessageQueue::IWaitClock
{
public:
    System::Time GetNow() override { return System::Time::GetNow(); }
    Bool Wait(System::Event& event, const System::Time& timeOut) override { return event.Wait(timeOut); }
};

// The reply event of a synchronous send is shared by the sender and the message: the message's signal may still be
// running inside the event when the sender wakes, so whichever of the two lets go last frees it.
struct SharedReplyEvent : System::Event
{
    SInt32 holders = 2;
};

void ReleaseSharedReplyEvent(System::Event* event)
{
    SharedReplyEvent* shared = static_cast<SharedReplyEvent*>(event);
    if (System::AtomicDecrement(&shared->holders) == 0)
    {
        delete shared;
    }
}

class LockGuard
{
public:
    explicit LockGuard(const System::Mutex& lock) : mLock(lock) { mLock.Lock(); }
    LockGuard(const LockGuard&) = delete;
    LockGuard& operator=(const LockGuard&) = delete;
    ~LockGuard() { mLock.Unlock(); }

private:
    const System::Mutex& mLock;
};

SInt32 StatusOf(const Message* message)
{
    return message->GetId() == Message::QUIT_MESSAGE_ID ? MessageQueue::MESSAGE_QUIT : MessageQueue::MESSAGE_RECEIVED;
}
} // namespace

MessageQueue::IWaitClock& MessageQueue::GetSystemWaitClock()
{
    static SystemWaitClock clock;
    return clock;
}

MessageQueue::MessageQueue() : mClock(&GetSystemWaitClock()) {}

MessageQueue::MessageQueue(IWaitClock& clock) : mClock(&clock) {}

MessageQueue::~MessageQueue()
{
    RemoveAllMessages();
}

Bool MessageQueue::Matches(SInt32 id, UInt32 minimumId, UInt32 maximumId)
{
    if (id == Message::QUIT_MESSAGE_ID || minimumId == kAnyId)
    {
        return true;
    }
    const UInt32 value = static_cast<UInt32>(id);
    return value >= minimumId && value <= maximumId;
}

SInt32 MessageQueue::FindMatch(UInt32 minimumId, UInt32 maximumId) const
{
    for (SInt32 i = mHead; i < mMessages.GetCount(); ++i)
    {
        if (Matches(mMessages[i]->GetId(), minimumId, maximumId))
        {
            return i;
        }
    }
    return -1;
}

Message* MessageQueue::TakeAt(SInt32 index)
{
    Message* message = mMessages[index];
    if (index == mHead)
    {
        ++mHead;
        if (mHead == mMessages.GetCount())
        {
            mMessages.Clear();
            mHead = 0;
        }
    }
    else
    {
        mMessages.RemoveItems(index, 1);
    }
    return message;
}

Bool MessageQueue::Store(Message* message)
{
    if (mMessages.GetCount() - mHead >= mMaxNumberOfMessages)
    {
        return false;
    }
    if (mHead > 0 && mMessages.GetCount() == mMessages.GetCapacity())
    {
        mMessages.RemoveItems(0, mHead);
        mHead = 0;
    }
    mMessages.Add(message);
    mAvailable.Signal();
    return true;
}

Bool MessageQueue::PostMessage(AutoPointer<Message> message)
{
    if (message.IsNull())
    {
        return false;
    }
    Bool stored;
    {
        LockGuard guard(mLock);
        stored = Store(message.Get());
    }
    if (stored)
    {
        message.Detach();
    }
    return stored;
}

Bool MessageQueue::SendMessage(AutoPointer<Message> message)
{
    if (message.IsNull())
    {
        return false;
    }
    SharedReplyEvent* reply = new SharedReplyEvent();
    if (!message->AttachSharedReplyEvent(reply, &ReleaseSharedReplyEvent))
    {
        delete reply;
        return false;
    }
    Bool stored;
    {
        LockGuard guard(mLock);
        stored = Store(message.Get());
    }
    if (!stored)
    {
        // Its destructor signals the event with nobody waiting and lets go of its share.
        message.Reset();
        ReleaseSharedReplyEvent(reply);
        return false;
    }
    message.Detach();
    reply->Wait();
    ReleaseSharedReplyEvent(reply);
    return true;
}

SInt32 MessageQueue::Take(AutoPointer<Message>& message, UInt32 minimumId, UInt32 maximumId)
{
    Message* taken = nullptr;
    {
        LockGuard guard(mLock);
        const SInt32 index = FindMatch(minimumId, maximumId);
        if (index >= 0)
        {
            taken = TakeAt(index);
        }
    }
    if (taken == nullptr)
    {
        return MESSAGE_NONE;
    }
    const SInt32 status = StatusOf(taken);
    message.Reset(taken);
    return status;
}

SInt32 MessageQueue::PeekMessage(AutoPointer<Message>& message, UInt32 minimumId, UInt32 maximumId)
{
    return Take(message, minimumId, maximumId);
}

SInt32 MessageQueue::PeekMessage(Message*& message, UInt32 minimumId, UInt32 maximumId, Bool remove)
{
    LockGuard guard(mLock);
    const SInt32 index = FindMatch(minimumId, maximumId);
    if (index < 0)
    {
        return MESSAGE_NONE;
    }
    message = remove ? TakeAt(index) : mMessages[index];
    return StatusOf(message);
}

SInt32 MessageQueue::PeekMessage(const Message*& message, UInt32 minimumId, UInt32 maximumId)
{
    LockGuard guard(mLock);
    const SInt32 index = FindMatch(minimumId, maximumId);
    if (index < 0)
    {
        message = nullptr;
        return MESSAGE_NONE;
    }
    message = mMessages[index];
    return StatusOf(message);
}

SInt32 MessageQueue::WaitForMessage(AutoPointer<Message>& message, UInt32 minimumId, UInt32 maximumId)
{
    for (;;)
    {
        const SInt32 status = Take(message, minimumId, maximumId);
        if (status != MESSAGE_NONE)
        {
            return status;
        }
        if (!mAvailable.Wait())
        {
            return MESSAGE_NONE;
        }
    }
}

SInt32 MessageQueue::WaitForMessageWithTimeout(AutoPointer<Message>& message, const System::Time& timeOut,
                                               UInt32 minimumId, UInt32 maximumId)
{
    // A message that is there already is taken without asking the clock: a thread that works through its queue
    // calls this once per message.
    SInt32 status = Take(message, minimumId, maximumId);
    if (status != MESSAGE_NONE)
    {
        return status;
    }
    const System::Time start = mClock->GetNow();
    for (;;)
    {
        const System::Time elapsed = mClock->GetNow() - start;
        if (!(elapsed < timeOut))
        {
            return MESSAGE_TIMEOUT;
        }
        if (!mClock->Wait(mAvailable, timeOut - elapsed))
        {
            return MESSAGE_TIMEOUT;
        }
        status = Take(message, minimumId, maximumId);
        if (status != MESSAGE_NONE)
        {
            return status;
        }
    }
}

void MessageQueue::SetMaxNumberOfMessages(SInt32 maximum)
{
    LockGuard guard(mLock);
    mMaxNumberOfMessages = maximum;
}

SInt32 MessageQueue::GetMaxNumberOfMessages() const
{
    LockGuard guard(mLock);
    return mMaxNumberOfMessages;
}

SInt32 MessageQueue::GetNumberOfMessages() const
{
    LockGuard guard(mLock);
    return mMessages.GetCount() - mHead;
}

void MessageQueue::RemoveAllMessages()
{
    LockGuard guard(mLock);
    for (SInt32 i = mHead; i < mMessages.GetCount(); ++i)
    {
        delete mMessages[i];
    }
    mMessages.Clear();
    mHead = 0;
}
} // namespace Vesk::Util
