#include "engine/base/message_dispatch.h"

#include <utility>

namespace Vesk::Util
{
MessageDispatch::~MessageDispatch()
{
    mTimeoutCallBack.Reset();
    mDefaultCallBack.Reset();
    for (SInt32 i = 0; i < mCallBacks.GetCount(); ++i)
    {
        delete mCallBacks.GetValue(i);
    }
}

Bool MessageDispatch::AddCallBack(SInt32 id, AutoPointer<MessageCallBack> callBack)
{
    if (callBack.IsNull() || mCallBacks.Find(id) >= 0)
    {
        return false;
    }
    mCallBacks.Add(id, callBack.Detach());
    return true;
}

Bool MessageDispatch::SetDefaultCallBack(AutoPointer<MessageCallBack> callBack)
{
    if (callBack.Get() == mDefaultCallBack.Get())
    {
        callBack.Detach();
        return true;
    }
    mDefaultCallBack = std::move(callBack);
    return true;
}

Bool MessageDispatch::SetTimeoutCallBack(AutoPointer<MessageCallBack> callBack)
{
    if (callBack.Get() == mTimeoutCallBack.Get())
    {
        callBack.Detach();
        return true;
    }
    mTimeoutCallBack = std::move(callBack);
    return true;
}

Bool MessageDispatch::RemoveCallBack(SInt32 id)
{
    const SInt32 index = mCallBacks.Find(id);
    if (index < 0)
    {
        return false;
    }
    delete mCallBacks.GetValue(index);
    mCallBacks.Remove(index);
    return true;
}

Bool MessageDispatch::Dispatch(AutoPointer<Message>& message)
{
    if (message.IsNull())
    {
        return false;
    }
    MessageCallBack* const* registered = mCallBacks.FindValue(message->GetId());
    MessageCallBack* callBack = registered != nullptr ? *registered : mDefaultCallBack.Get();
    if (callBack == nullptr)
    {
        return false;
    }
    return callBack->Invoke(message);
}

Bool MessageDispatch::DispatchTimeout()
{
    if (mTimeoutCallBack.IsNull())
    {
        return false;
    }
    AutoPointer<Message> message(new Message(Message::TIMEOUT_MESSAGE_ID));
    return mTimeoutCallBack->Invoke(message);
}
} // namespace Vesk::Util
