// The callbacks of a MessageDispatch. A callback receives the caller's pointer to the message and may take the
// message over; MessageMethod hands it, as its derived type, to a member function of a bound object.
#pragma once

#include "engine/base/auto_pointer.h"
#include "engine/base/message.h"
#include "engine/base/types.h"

#include <utility>

namespace Vesk::Util
{
class MessageCallBack
{
public:
    MessageCallBack() = default;
    MessageCallBack(const MessageCallBack&) = delete;
    MessageCallBack& operator=(const MessageCallBack&) = delete;
    virtual ~MessageCallBack() = default;
    virtual Bool Invoke(AutoPointer<Message>& message) = 0;
};

// M is the message class registered under the id this callback is added for; the registration is what guarantees
// the type, so the message is not checked. It is destroyed when the member function's parameter goes out of scope,
// unless the function keeps it, and a synchronous sender is released at that moment.
template <typename M, typename C> class MessageMethod final : public MessageCallBack
{
public:
    using Method = void (C::*)(AutoPointer<M>);

    MessageMethod(C* object, Method method) : mObject(object), mMethod(method) {}

    Bool Invoke(AutoPointer<Message>& message) override
    {
        AutoPointer<M> typed(static_cast<M*>(message.Detach()));
        (mObject->*mMethod)(std::move(typed));
        return true;
    }

private:
    C* mObject;
    Method mMethod;
};

template <typename M, typename C>
AutoPointer<MessageCallBack> MakeMessageMethod(C* object, void (C::*method)(AutoPointer<M>))
{
    return AutoPointer<MessageCallBack>(new MessageMethod<M, C>(object, method));
}
} // namespace Vesk::Util
