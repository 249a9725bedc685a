// Vesk::Core::LogicThread: the engine's logic ("Logic"). Each time the render thread signals the logic event it
// runs one logic step (every tick the clock granted for this frame, then the frame part and the output pass) and
// reports back through the engine's message queue. With the logic run-loop mode "SEQUENTIAL" the same step runs
// on the render thread, inside BeginFrame, with input first.
//
// Threads: a step holds the graph root's lock during each tick and during the output pass, never between them,
// so the render thread's finish-output pass and the loader's graph changes slip in between.
#pragma once

#include "engine/base/enums.h"
#include "engine/base/thread.h"

namespace Vesk::Core
{
class DeviceHandler;
class Engine;
class Statistics;

class LogicThread final : public System::Thread
{
public:
    explicit LogicThread(Engine* engine) : System::Thread("Logic"), mEngine(engine) {}
    ~LogicThread() override;

    Bool Init(DeviceHandler* deviceHandler);
    Bool DeInit();
    Bool Run() override;
    // One logic step; false after a failed pass, with its line printed.
    Bool ProcessLoop(Bool inputFirst);
    Bool RunStateChanged(IEnums::AppRunState current, IEnums::AppRunState previous);

    UInt32 GetLastTickCount() const { return mLastTickCount; }
    UInt32 GetStepCount() const { return mStepCount; }

private:
    // The ticks of one step; false after the first failing pass.
    Bool RunTicks(UInt32 ticks, Bool inputFirst);

    Engine* mEngine;
    DeviceHandler* mDeviceHandler = nullptr;
    Statistics* mStatistics = nullptr;
    UInt32 mStepCount = 0;
    UInt32 mLastTickCount = 0;
};
} // namespace Vesk::Core
