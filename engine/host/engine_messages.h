// The engine message that carries a method call to the render thread (id INVOKE_METHOD_CALL_MESSAGE). The other
// engine messages carry nothing but their id.
#pragma once

#include "engine/base/i_method_call.h"
#include "engine/base/message.h"
#include "engine/host/engine.h"

namespace Vesk::Core
{
class Engine::InvokeMethodCallMessage final : public Util::Message
{
public:
    InvokeMethodCallMessage(const IMethodCall* call, Bool drain)
        : Util::Message(INVOKE_METHOD_CALL_MESSAGE), mCall(call), mDrain(drain)
    {
    }

    // The call stays the sender's until the render thread takes the message.
    const IMethodCall* mCall;
    Bool mDrain;
};
} // namespace Vesk::Core
