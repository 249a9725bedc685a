// Vesk::Core::LogicThread: the engine's logic ("Logic"). Each time the render thread signals the logic event it
// runs one logic step (every tick the clock granted for this frame, then the frame part and the output pass) and
// reports back through the engine's message queue. With the logic run-loop mode "SEQUENTIAL" the same step runs
// on the render thread, inside BeginFrame, with input first.
//
// Threads: a step holds the graph root's lock during each tick and during the output pass, never between them,
// so the render thread's finish-output pass and the loader's graph changes slip in between. The logic state's
// lock is held for each tick and for the frame steps of the processors.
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
    // The ticks of one step; false after the first failing pass. Each tick runs, under the logic state lock and
    // the root lock: the input pass (input first), every processor's tick, the finish-input, logic and
    // finish-logic passes, every processor's finish-tick, the input pass (input last).
    Bool RunTicks(UInt32 ticks, Bool inputFirst);
    // After the ticks, under the logic state lock: every processor's frame step, then every finish-frame step.
    Bool RunFrameSteps();
    // Once per tick, after the input is finished: the debug overlay's pointer goes where the first mouse is.
    void MovePointer() const;

    Engine* mEngine;
    DeviceHandler* mDeviceHandler = nullptr;
    Statistics* mStatistics = nullptr;
    UInt32 mStepCount = 0;
    UInt32 mLastTickCount = 0;
};
} // namespace Vesk::Core
