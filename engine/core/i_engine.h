// Vesk::IEngine: the engine as the subsystems below it call back into it. Declared so far: what the video
// renderer uses to run a call on the render thread.
#pragma once

#include "engine/base/types.h"

namespace Vesk
{
class IMethodCall;

class IEngine
{
public:
    // Runs the call on the render thread: at once when the render thread calls, otherwise posted to the engine's
    // message queue, which the render thread pumps; a caller on another thread waits until the render thread has
    // run it. With drain set the render thread drains its queue after the call. An accepted call belongs to the
    // engine, which runs it once; false when the call was not accepted, and it stays the caller's.
    virtual Bool InvokeMethodCall(const IMethodCall* call, Bool drain) = 0;
    virtual ~IEngine() = default;
};
} // namespace Vesk
