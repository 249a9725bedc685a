#include "engine/net/message_thread.h"

#include "engine/base/c_runtime.h"
#include "engine/base/error_output.h"

namespace Vesk::Util
{
MessageThread::MessageThread(const String& name) : System::Thread(name) {}

MessageThread::~MessageThread()
{
    MessageThread::Stop();
    Join();
}

Bool MessageThread::Start()
{
    return System::Thread::Start();
}

Bool MessageThread::Start(const System::Time& timeout)
{
    mTimeout = timeout;
    return Start();
}

Bool MessageThread::Stop()
{
    const Bool posted = PostQuitMessage();
    System::Thread::Stop();
    return posted;
}

Bool MessageThread::PostQuitMessage()
{
    return PostMessage(Message::QUIT_MESSAGE_ID);
}

Bool MessageThread::PostMessage(SInt32 id)
{
    return PostMessage(AutoPointer<Message>(new Message(id)));
}

Bool MessageThread::PostMessage(AutoPointer<Message> message)
{
    return mQueue.PostMessage(std::move(message));
}

Bool MessageThread::SendMessage(AutoPointer<Message> message)
{
    if (message.IsNull())
    {
        return false;
    }
    if (System::Thread::GetCurrentThreadId() == GetThreadId())
    {
        mDispatch.Dispatch(message);
        return true;
    }
    return mQueue.SendMessage(std::move(message));
}

SInt32 MessageThread::WaitForMessageWithTimeout(AutoPointer<Message>& message, const System::Time& timeout)
{
    return mQueue.WaitForMessageWithTimeout(message, timeout, MessageQueue::kAnyId, MessageQueue::kAnyId);
}

SInt32 MessageThread::WaitForMessage(AutoPointer<Message>& message)
{
    return mQueue.WaitForMessage(message, MessageQueue::kAnyId, MessageQueue::kAnyId);
}

SInt32 MessageThread::PeekMessage(AutoPointer<Message>& message)
{
    return mQueue.PeekMessage(message, MessageQueue::kAnyId, MessageQueue::kAnyId);
}

SInt32 MessageThread::QueryMessage(const Message*& message)
{
    return mQueue.PeekMessage(message, MessageQueue::kAnyId, MessageQueue::kAnyId);
}

SInt32 MessageThread::ProcessMessageWithTimeout(AutoPointer<Message>& message, const System::Time& timeout)
{
    const SInt32 result = WaitForMessageWithTimeout(message, timeout);
    if (result == MessageQueue::MESSAGE_RECEIVED)
    {
        mDispatch.Dispatch(message);
    }
    return result;
}

SInt32 MessageThread::ProcessMessage(AutoPointer<Message>& message)
{
    const SInt32 result = WaitForMessage(message);
    if (result == MessageQueue::MESSAGE_RECEIVED)
    {
        mDispatch.Dispatch(message);
    }
    return result;
}

void MessageThread::ProcessWaitingMessages()
{
    for (;;)
    {
        AutoPointer<Message> message;
        const SInt32 result = ProcessMessageWithTimeout(message, System::Time());
        if (result == MessageQueue::MESSAGE_QUIT)
        {
            SetRunning(false);
        }
        else if (result != MessageQueue::MESSAGE_RECEIVED)
        {
            return;
        }
    }
}

Bool MessageThread::Run()
{
    while (IsRunning())
    {
        AutoPointer<Message> message;
        const SInt32 result =
            mTimeout.IsInfinite() ? ProcessMessage(message) : ProcessMessageWithTimeout(message, mTimeout);
        if (result == MessageQueue::MESSAGE_RECEIVED && !message.IsNull())
        {
            System::PrintErrorMessage(Util::PrintToString("MessageThread '%s': Non-dispatched message id %d received",
                                                          GetName().Begin(), message->GetId())
                                          .Begin());
        }
        else if (result == MessageQueue::MESSAGE_TIMEOUT)
        {
            mDispatch.DispatchTimeout();
        }
        else if (result == MessageQueue::MESSAGE_QUIT)
        {
            SetRunning(false);
        }
        Idle();
    }
    return true;
}
} // namespace Vesk::Util
