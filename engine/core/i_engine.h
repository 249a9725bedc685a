// Vesk::IEngine: the engine object that a host creates through Vesk::Factory and drives through its life cycle
// (Init, Start, frames, Pause/Continue, Suspend/Resume, Stop, DeInit), and that the subsystems below it call back
// into to run a call on the render thread. Vesk::Core::Engine (engine/host/engine.h) implements it.
//
// The life-cycle operations answer false in this base, so that a subsystem's test engine only implements the
// call-back it uses.
#pragma once

#include "engine/base/types.h"

namespace Vesk
{
class IApp;
class IDeviceHandler;
class IEngineConfiguration;
class IMethodCall;

namespace Core
{
class IClock;
}

class IEngine
{
public:
    virtual Bool Init(IApp* app, IEngineConfiguration* engineConfiguration, IDeviceHandler* deviceHandler)
    {
        return false;
    }
    virtual Bool DeInit() { return false; }
    virtual Bool Start() { return false; }
    virtual Bool Stop() { return false; }
    virtual Bool Pause() { return false; }
    virtual Bool Continue() { return false; }
    virtual Bool Suspend() { return false; }
    virtual Bool Resume() { return false; }
    virtual Bool BeginFrame() { return false; }
    virtual Bool EndFrame() { return false; }
    // Runs the call on the render thread: at once when the render thread calls, otherwise posted to the engine's
    // message queue, which the render thread pumps; a caller on another thread waits until the render thread has
    // run it. With drain set the render thread drains its queue after the call. An accepted call belongs to the
    // engine, which runs it once; false when the call was not accepted, and it stays the caller's.
    virtual Bool InvokeMethodCall(const IMethodCall* call, Bool drain) = 0;
    virtual Core::IClock* GetClock() { return nullptr; }
    virtual ~IEngine() = default;
};
} // namespace Vesk
