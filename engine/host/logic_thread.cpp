#include "engine/host/logic_thread.h"

#include "engine/base/error_output.h"
#include "engine/core/graph_finish_trackers.h"
#include "engine/core/graph_process_trackers.h"
#include "engine/core/graph_root.h"
#include "engine/core/statistics.h"
#include "engine/host/debug_overlay.h"
#include "engine/host/device_handler.h"
#include "engine/host/engine.h"
#include "engine/input/i_device_handler.h"
#include "engine/input/i_pointer_devices.h"
#include "engine/logic/i_state.h"
#include "engine/physics/i_simulator.h"

namespace Vesk::Core
{
LogicThread::~LogicThread()
{
    Stop();
    if (mEngine != nullptr && GetThreadId() != 0)
    {
        mEngine->SignalLogicEvent();
    }
    Join();
}

Bool LogicThread::Init(DeviceHandler* deviceHandler)
{
    mDeviceHandler = deviceHandler;
    mStatistics = mEngine->GetStatistics();
    return true;
}

Bool LogicThread::DeInit()
{
    mDeviceHandler = nullptr;
    return true;
}

Bool LogicThread::Run()
{
    mEngine->RegisterLogicThread();
    mStepCount = 0;
    while (IsRunning())
    {
        mEngine->WaitForLogicEvent();
        if (!ProcessLoop(false))
        {
            break;
        }
        mEngine->PostLogicFinished();
        LoopHook();
    }
    SetRunning(false);
    mEngine->PostLogicTerminated();
    mEngine->UnregisterLogicThread();
    return true;
}

namespace
{
// One step of every registered processor; the count is read again after each call, since a processor may
// register or unregister others.
template <class Step> void ForEachProcessor(Logic::IEngineState* state, Step&& step)
{
    if (state == nullptr)
    {
        return;
    }
    for (UInt32 i = 0; i < state->GetNumberOfProcessors(); ++i)
    {
        step(state, i);
    }
}

void SetTickTime(Logic::IEngineState* state, const GraphProcessInputTracker* input)
{
    if (state != nullptr)
    {
        state->SetCurrentTickTime(input->GetLogicTime());
        state->SetCurrentTickDuration(input->GetTickDuration());
    }
}
} // namespace

Bool LogicThread::RunTicks(UInt32 ticks, Bool inputFirst)
{
    Logic::IEngineState* state = mEngine->GetLogicState();
    GraphRoot* root = mEngine->GetGraphRoot();
    GraphProcessLogicTracker* processLogic = mEngine->GetProcessLogicTracker();
    GraphFinishLogicTracker* finishLogic = mEngine->GetFinishLogicTracker();
    GraphProcessInputTracker* processInput = mEngine->GetProcessInputTracker();
    GraphFinishInputTracker* finishInput = mEngine->GetFinishInputTracker();
    Physics::ISimulator* simulator = processLogic->GetPhysicsSimulator();
    for (UInt32 tick = 0; tick < ticks; ++tick)
    {
        if (!mEngine->LockLogicState())
        {
            VESK_PRINT_ERROR("Failed to lock logic state for tick");
            return false;
        }
        if (!root->Lock())
        {
            VESK_PRINT_ERROR("Failed to lock root for tick");
            mEngine->UnlockLogicState();
            return false;
        }
        processLogic->BeginTick();
        finishLogic->BeginTick();
        processInput->BeginTick();
        finishInput->BeginTick();
        SetTickTime(state, processInput);
        const char* failure = nullptr;
        if (inputFirst && !root->ProcessInput(processInput))
        {
            failure = "ProcessInput() failed";
        }
        if (failure == nullptr && mDeviceHandler != nullptr)
        {
            mDeviceHandler->UpdateInput();
        }
        if (failure == nullptr)
        {
            mStatistics->BeginProcessLogicTick();
            ForEachProcessor(state, [](Logic::IEngineState* s, UInt32 i) { s->ProcessTick(i); });
            mStatistics->EndProcessLogicTick();
        }
        if (failure == nullptr && !root->FinishInput(finishInput))
        {
            failure = "FinishInput() failed";
        }
        if (failure == nullptr && mDeviceHandler != nullptr)
        {
            mDeviceHandler->FinishInput();
            MovePointer();
        }
        if (failure == nullptr)
        {
            if (simulator != nullptr)
            {
                simulator->BeginStep();
            }
            mStatistics->BeginProcessLogic();
            const Bool processed = root->ProcessLogic(processLogic);
            mStatistics->EndProcessLogic();
            if (!processed)
            {
                failure = "ProcessLogic() failed";
            }
            else if (simulator != nullptr)
            {
                simulator->PrepareStep();
                mStatistics->BeginSimulation();
                simulator->Step(static_cast<Float>(processLogic->GetTickDuration()));
                mStatistics->EndSimulation();
                simulator->FinishStep();
            }
        }
        if (failure == nullptr)
        {
            mStatistics->BeginFinishLogic();
            const Bool finished = root->FinishLogic(finishLogic);
            mStatistics->EndFinishLogic();
            if (!finished)
            {
                failure = "FinishLogic() failed";
            }
        }
        if (failure == nullptr)
        {
            mStatistics->BeginFinishLogicTick();
            ForEachProcessor(state, [](Logic::IEngineState* s, UInt32 i) { s->FinishTick(i); });
            mStatistics->EndFinishLogicTick();
        }
        if (failure == nullptr && !inputFirst && !root->ProcessInput(processInput))
        {
            failure = "ProcessInput() failed";
        }
        if (failure != nullptr)
        {
            VESK_PRINT_ERROR("%s", failure);
            root->Unlock();
            mEngine->UnlockLogicState();
            return false;
        }
        finishInput->EndTick();
        processInput->EndTick();
        finishLogic->EndTick();
        processLogic->EndTick();
        if (!root->Unlock())
        {
            VESK_PRINT_ERROR("Failed to unlock root for tick");
            mEngine->UnlockLogicState();
            return false;
        }
        if (!mEngine->UnlockLogicState())
        {
            VESK_PRINT_ERROR("Failed to unlock logic state for tick");
            return false;
        }
    }
    return true;
}

void LogicThread::MovePointer() const
{
    DebugOverlay* overlay = mEngine->GetDebugOverlay();
    const Input::IDeviceHandler* input = mDeviceHandler->GetInputDeviceHandler();
    if (overlay == nullptr || !overlay->HasMouseLayer() || input == nullptr)
    {
        return;
    }
    if (const Input::IMouseDevice* mouse = input->GetMouse(0); mouse != nullptr)
    {
        overlay->SetMousePosition(mouse->GetPositionX(), mouse->GetPositionY());
    }
}

Bool LogicThread::ProcessLoop(Bool inputFirst)
{
    // The ticks' controllers and the output pass write the cameras, lights and material colours that the frame
    // being drawn reads: the step begins once that frame has been drawn.
    mEngine->WaitForFrameDrawn();
    ++mStepCount;
    const UInt32 ticks = mEngine->GetProcessInputTracker()->GetNumberOfTicks();
    const Bool ticked = RunTicks(ticks, inputFirst);
    mLastTickCount = ticks;
    if (!ticked || !RunFrameSteps())
    {
        return false;
    }
    mEngine->SignalConfigChanged();
    mEngine->WaitForConfigChangedOutput();
    GraphRoot* root = mEngine->GetGraphRoot();
    if (!root->Lock())
    {
        VESK_PRINT_ERROR("Failed to lock root for frame");
        return false;
    }
    mStatistics->BeginProcessOutput();
    const Bool processed = root->ProcessOutput(mEngine->GetProcessOutputTracker());
    mStatistics->EndProcessOutput();
    if (!processed)
    {
        VESK_PRINT_ERROR("ProcessOutput() failed");
        root->Unlock();
        return false;
    }
    if (!root->Unlock())
    {
        VESK_PRINT_ERROR("Failed to unlock root for frame");
        return false;
    }
    return true;
}

Bool LogicThread::RunFrameSteps()
{
    Logic::IEngineState* state = mEngine->GetLogicState();
    SetTickTime(state, mEngine->GetProcessInputTracker());
    if (!mEngine->LockLogicState())
    {
        VESK_PRINT_ERROR("Failed to lock logic state for frame");
        return false;
    }
    mStatistics->BeginProcessLogicFrame();
    ForEachProcessor(state, [](Logic::IEngineState* s, UInt32 i) { s->ProcessFrame(i); });
    mStatistics->EndProcessLogicFrame();
    mStatistics->BeginFinishLogicFrame();
    ForEachProcessor(state, [](Logic::IEngineState* s, UInt32 i) { s->FinishFrame(i); });
    mStatistics->EndFinishLogicFrame();
    if (!mEngine->UnlockLogicState())
    {
        VESK_PRINT_ERROR("Failed to unlock logic state for frame");
        return false;
    }
    return true;
}

Bool LogicThread::RunStateChanged(IEnums::AppRunState currentState, IEnums::AppRunState previousState)
{
    if (!mEngine->LockLogicState())
    {
        VESK_PRINT_ERROR("Failed to lock logic state");
        return false;
    }
    ForEachProcessor(mEngine->GetLogicState(),
                     [&](Logic::IEngineState* s, UInt32 i) { s->RunStateChanged(i, currentState, previousState); });
    if (!mEngine->UnlockLogicState())
    {
        VESK_PRINT_ERROR("Failed to unlock logic state");
        return false;
    }
    return true;
}
} // namespace Vesk::Core
