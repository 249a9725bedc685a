// Vesk::Util::MessageThread: a thread with its own message queue and dispatch. Its loop takes messages from the
// queue and hands each to the callback registered for its id; other threads reach it only by posting or sending
// messages. The socket client and server derive from it and replace the loop and the posting, so that their
// thread waits on sockets and messages at once.
#pragma once

#include "engine/base/auto_pointer.h"
#include "engine/base/message.h"
#include "engine/base/message_dispatch.h"
#include "engine/base/message_queue.h"
#include "engine/base/string.h"
#include "engine/base/thread.h"
#include "engine/base/time.h"
#include "engine/base/types.h"

namespace Vesk::Util
{
class MessageThread : public System::Thread
{
public:
    MessageThread() : MessageThread(String()) {}
    explicit MessageThread(const String& name);
    // Stops and joins the thread. A derived class whose loop uses its own members stops and joins in its own
    // destructor, before those members go.
    ~MessageThread() override;

    Bool Start() override;
    // Posts the quit message, then clears the running flag; the result of the posting.
    Bool Stop() override;
    // Called once per loop pass.
    virtual void Idle() { LoopHook(); }
    Bool Run() override;
    // Stores the wait limit of one loop pass, then starts.
    virtual Bool Start(const System::Time& timeout);
    virtual Bool PostQuitMessage();
    virtual Bool PostMessage(SInt32 id);
    // Ownership passes; false, with the message deleted, when the queue is full.
    virtual Bool PostMessage(AutoPointer<Message> message);
    // On the message thread itself the message is dispatched at once; from another thread the call returns once
    // the message thread has let go of the message.
    virtual Bool SendMessage(AutoPointer<Message> message);
    // 1 message, 2 time-out, 3 quit message, 0 none.
    virtual SInt32 WaitForMessageWithTimeout(AutoPointer<Message>& message, const System::Time& timeout);
    virtual SInt32 WaitForMessage(AutoPointer<Message>& message);
    virtual SInt32 PeekMessage(AutoPointer<Message>& message);
    // The first waiting message, left in the queue (null with 0).
    virtual SInt32 QueryMessage(const Message*& message);
    // As the waits, then dispatches a received message; a message that no callback took stays with the caller.
    virtual SInt32 ProcessMessageWithTimeout(AutoPointer<Message>& message, const System::Time& timeout);
    virtual SInt32 ProcessMessage(AutoPointer<Message>& message);

    void SetTimeout(const System::Time& timeout) { mTimeout = timeout; }
    const System::Time& GetTimeout() const { return mTimeout; }
    MessageQueue& GetMessageQueue() { return mQueue; }
    MessageDispatch& GetMessageDispatch() { return mDispatch; }

protected:
    using System::Thread::SetRunning;
    // Dispatches every waiting message without waiting; the quit message clears the running flag and the draining
    // goes on. A message that no callback took is deleted.
    void ProcessWaitingMessages();

private:
    MessageQueue mQueue;
    MessageDispatch mDispatch;
    System::Time mTimeout = System::Time::GetInfinite();
};
} // namespace Vesk::Util
