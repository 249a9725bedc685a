// Vesk::Util::MessageDispatch: hands a message to the callback registered for its id, or to a default callback.
// Callbacks are owned by the dispatch. No lock: a dispatch is used by its owner thread only.
#pragma once

#include "engine/base/auto_pointer.h"
#include "engine/base/map.h"
#include "engine/base/message.h"
#include "engine/base/message_call_back.h"
#include "engine/base/types.h"

namespace Vesk::Util
{
class MessageDispatch
{
public:
    MessageDispatch() = default;
    MessageDispatch(const MessageDispatch&) = delete;
    MessageDispatch& operator=(const MessageDispatch&) = delete;
    // Destroys the time-out callback, the default callback, then the registered ones.
    virtual ~MessageDispatch();

    // False when the id has a callback already; the new callback is then destroyed.
    virtual Bool AddCallBack(SInt32 id, AutoPointer<MessageCallBack> callBack);
    // Replaces and destroys the previous default callback (unless it is the same object).
    virtual Bool SetDefaultCallBack(AutoPointer<MessageCallBack> callBack);
    virtual Bool SetTimeoutCallBack(AutoPointer<MessageCallBack> callBack);
    // False for an unknown id; otherwise destroys its callback, keeping the order of the others.
    virtual Bool RemoveCallBack(SInt32 id);
    // False for a null message or when no callback takes its id (the message then stays with the caller);
    // otherwise the result of the callback.
    virtual Bool Dispatch(AutoPointer<Message>& message);
    // Hands a message with the time-out id to the time-out callback; false without one.
    virtual Bool DispatchTimeout();

private:
    Map<SInt32, MessageCallBack*> mCallBacks;
    AutoPointer<MessageCallBack> mDefaultCallBack;
    AutoPointer<MessageCallBack> mTimeoutCallBack;
};
} // namespace Vesk::Util
