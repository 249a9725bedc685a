// Where a client or server tells the application that something happened: a message queue of the application's
// and the id of the message to post there. The owner guards it with its lock.
#pragma once

#include "engine/base/auto_pointer.h"
#include "engine/base/message.h"
#include "engine/base/message_queue.h"
#include "engine/base/types.h"

namespace Vesk::Net
{
struct Notification
{
    void Set(Util::MessageQueue* queue, SInt32 id)
    {
        mQueue = queue;
        mId = id;
    }
    // A full target queue drops the message.
    void Post() const
    {
        if (mQueue != nullptr)
        {
            mQueue->PostMessage(AutoPointer<Util::Message>(new Util::Message(mId)));
        }
    }

    Util::MessageQueue* mQueue = nullptr;
    SInt32 mId = 0;
};
} // namespace Vesk::Net
