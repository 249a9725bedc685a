// One frame (BeginFrame and EndFrame), the configuration check, the render thread's message pump and the method
// calls that other threads run on the render thread.
#include "engine/audio/i_renderer.h"
#include "engine/base/error_output.h"
#include "engine/base/thread.h"
#include "engine/core/clock.h"
#include "engine/core/graph_finish_trackers.h"
#include "engine/core/graph_process_trackers.h"
#include "engine/core/graph_root.h"
#include "engine/core/graph_service_tracker.h"
#include "engine/core/i_app_configuration.h"
#include "engine/core/statistics.h"
#include "engine/host/debug_overlay.h"
#include "engine/host/device_handler.h"
#include "engine/host/engine.h"
#include "engine/host/engine_messages.h"
#include "engine/host/loader.h"
#include "engine/host/loader_thread.h"
#include "engine/host/logic_thread.h"
#include "engine/host/screenshot_control.h"
#include "engine/logic/i_state.h"
#include "engine/resource/i_package.h"
#include "engine/video/i_renderer.h"

#include <mutex>
#include <string>

namespace Vesk::Core
{
Bool Engine::BeginFrame()
{
    // Without Start there is no graph root, renderer thread or logic to run a frame on.
    if (!mStarted)
    {
        VESK_PRINT_ERROR("Engine is not started");
        return false;
    }
    if (mLoaderMode == IEnums::RunLoopMode::SEQUENTIAL && mLoaderThread != nullptr)
    {
        mLoaderThread->ProcessLoop(true);
    }
    return mLogicMode == IEnums::RunLoopMode::SEQUENTIAL ? BeginFrameSequential() : BeginFrameInterleaved();
}

Bool Engine::EndFrame()
{
    if (!mStarted)
    {
        VESK_PRINT_ERROR("Engine is not started");
        return false;
    }
    return mLogicMode == IEnums::RunLoopMode::SEQUENTIAL ? EndFrameSequential() : EndFrameInterleaved();
}

Bool Engine::BeginFrameOpening()
{
    if (mFrameBegun)
    {
        VESK_PRINT_ERROR("Already started");
        return false;
    }
    mFrameBegun = true;
    if (!IsCallerThreadValid())
    {
        VESK_PRINT_ERROR("Illegal caller thread");
        return false;
    }
    if (mAppConfiguration->HasFixedFramesChanged(mClockCount))
    {
        // A rate of 0 asks for no fixed frame time: the measured delta stays in use while the count runs down.
        const UInt32 rate = mAppConfiguration->GetFixedFrameRate();
        const System::Time frameTime = rate == 0 ? System::Time() : System::Time::FromNanoSeconds(1000000000ull / rate);
        mClock->SetFixedFrames(frameTime, mAppConfiguration->GetFixedFrameCount());
    }
    const Double maxFrameTime = mAppConfiguration->GetMaxFrameTime();
    mClock->SetMaxDeltaTime(System::Time::FromMicroSeconds(maxFrameTime > 0.0 ? UInt64(maxFrameTime * 1e6) : 0));
    mClock->SetTimeScale(mAppConfiguration->GetTimeScale());
    mClock->SetSmoothingFactor(mAppConfiguration->GetSmoothingFactor());
    mClock->Update();
    if (!ActivateRenderContexts())
    {
        return false;
    }
    mStatistics->BeginFrame();
    if (!CheckConfig())
    {
        VESK_PRINT_ERROR("Failed to check for changed config");
        return false;
    }
    return true;
}

void Engine::BeginLogicTrackers()
{
    mProcessLogic->Begin();
    mFinishLogic->Begin();
    mProcessInput->Begin();
    mFinishInput->Begin();
    mProcessOutput->Begin();
}

void Engine::EndLogicTrackers()
{
    mProcessOutput->End();
    mFinishInput->End();
    mProcessInput->End();
    mFinishLogic->End();
    mProcessLogic->End();
}

// Hands the output of the last logic step to the renderer and starts rendering it.
Bool Engine::RenderOutput(Bool lockLogicState)
{
    mFinishOutput->Begin();
    mAudioRenderer->RegisterRenderThread(System::Thread::GetCurrentThreadId());
    mVideoRenderer->RegisterRenderThread(System::Thread::GetCurrentThreadId());
    if (!mVideoRenderer->BeginSubmission())
    {
        VESK_PRINT_ERROR("Video renderer BeginSubmission() failed");
        return false;
    }
    if (!mAudioRenderer->BeginSubmission())
    {
        VESK_PRINT_ERROR("Audio renderer BeginSubmission() failed");
        return false;
    }
    if (lockLogicState && !LockLogicState())
    {
        VESK_PRINT_ERROR("Failed to lock logic state");
        return false;
    }
    if (!mRoot->Lock())
    {
        VESK_PRINT_ERROR("Failed to lock root");
        if (lockLogicState)
        {
            UnlockLogicState();
        }
        return false;
    }
    mStatistics->BeginFinishOutput();
    const Bool finished = mRoot->FinishOutput(mFinishOutput);
    mStatistics->EndFinishOutput();
    if (!mRoot->Unlock())
    {
        VESK_PRINT_ERROR("Failed to unlock root");
        if (lockLogicState)
        {
            UnlockLogicState();
        }
        return false;
    }
    if (lockLogicState && !UnlockLogicState())
    {
        VESK_PRINT_ERROR("Failed to unlock logic state");
        return false;
    }
    if (!finished)
    {
        VESK_PRINT_ERROR("FinishOutput() failed");
        return false;
    }
    if (!mVideoRenderer->EndSubmission())
    {
        VESK_PRINT_ERROR("Video renderer EndSubmission() failed");
        return false;
    }
    if (!mAudioRenderer->EndSubmission())
    {
        VESK_PRINT_ERROR("Audio renderer EndSubmission() failed");
        return false;
    }
    mFinishOutput->End();
    return true;
}

Bool Engine::StartRendering(Bool manualSuspend)
{
    mStatistics->BeginRendering();
    const Bool video = mVideoRenderer->BeginRendering(manualSuspend);
    const Bool audio = video && mAudioRenderer->BeginRendering(manualSuspend);
    mStatistics->EndRendering();
    if (!video)
    {
        VESK_PRINT_ERROR("Video renderer BeginRendering() failed");
        return false;
    }
    if (!audio)
    {
        VESK_PRINT_ERROR("Audio renderer BeginRendering() failed");
        return false;
    }
    mStatistics->SetVideoObjectCount(mVideoRenderer->GetNumberOfSubmittedItems());
    mStatistics->SetVideoBatchCount(mVideoRenderer->GetNumberOfDrawnItems());
    mStatistics->SetVideoSuspendedCount(mVideoRenderer->GetNumberOfSuspendedObjects());
    mStatistics->SetVideoRendererBytes(mVideoRenderer->GetMemoryUsage());
    mStatistics->SetAudioObjectCount(mAudioRenderer->GetNumberOfProcessedObjects());
    mStatistics->SetAudioBatchCount(mAudioRenderer->GetNumberOfRenderedObjects());
    mStatistics->SetAudioSuspendedCount(static_cast<UInt32>(mAudioRenderer->GetNumberOfSwappedObjects()));
    mStatistics->SetAudioRendererBytes(static_cast<UInt32>(mAudioRenderer->GetNumberOfResidentBytes()));
    mStatistics->SetResourceCollectionBytes(mCollection->GetTotalDataSize());
    mScreenshotControl->ProcessFrame();
    return true;
}

Bool Engine::BeginFrameInterleaved()
{
    if (!BeginFrameOpening())
    {
        return false;
    }
    if (mFirstFramePending)
    {
        BeginLogicTrackers();
        WakeLogic();
        return true;
    }
    if (!RenderOutput(true))
    {
        return false;
    }
    if (!BeginLogicFrame())
    {
        return false;
    }
    const Bool manualSuspend = mRoot->IsManualSuspendRequested();
    mRoot->ClearManualSuspendRequest();
    // The logic thread is woken for the next step now, but the step, whose controllers and output pass write the
    // cameras, lights and constants that the frame's items use, begins once the frame has been drawn.
    SetDrawing(true);
    WakeLogic();
    const Bool rendering = StartRendering(manualSuspend);
    SetDrawing(false);
    return rendering;
}

void Engine::WakeLogic()
{
    mLogicStepWoken = true;
    mLogicEvent.Signal();
}

void Engine::SetDrawing(Bool drawing)
{
    {
        const std::lock_guard<std::mutex> hold(mDrawingLock);
        mDrawing = drawing;
    }
    if (!drawing)
    {
        mDrawingEnded.notify_all();
    }
}

void Engine::WaitForFrameDrawn()
{
    std::unique_lock<std::mutex> hold(mDrawingLock);
    mDrawingEnded.wait(hold, [this] { return !mDrawing; });
}

Bool Engine::BeginFrameSequential()
{
    if (!BeginFrameOpening())
    {
        return false;
    }
    if (!BeginLogicFrame())
    {
        return false;
    }
    // The step's report goes to the queue only while the logic has not ended: only then does the wait below take
    // it, and reports left behind would fill the queue, which then drops every later message, the loader thread's
    // end report that Stop waits for among them.
    const Bool stepped = mLogicThread->ProcessLoop(true);
    if (mLogicThreadRunning.load())
    {
        PostMessage(stepped ? LOGIC_FINISHED_MESSAGE : LOGIC_TERMINATED_MESSAGE);
        WaitForLogic();
    }
    const Bool manualSuspend = mRoot->IsManualSuspendRequested();
    mRoot->ClearManualSuspendRequest();
    if (!RenderOutput(false))
    {
        return false;
    }
    if (!StartRendering(manualSuspend))
    {
        return false;
    }
    mStatistics->EndFrame();
    EndLogicTrackers();
    return true;
}

Bool Engine::BeginLogicFrame()
{
    if (!mLoader->UnlockInitializedPackages(false))
    {
        VESK_PRINT_ERROR("Unlocking initialized packages failed");
        return false;
    }
    if (!mLoader->LockPackagesToRemove(false))
    {
        VESK_PRINT_ERROR("Locking packages to remove failed");
        return false;
    }
    BeginLogicTrackers();
    return !mConfigurationChanged.load() || DoConfigChangedLogic();
}

Bool Engine::AddAndRemovePackages()
{
    if (mLogicThread->GetLastTickCount() == 0)
    {
        return true;
    }
    if (!mLoader->AddPackagesToInitialize(false))
    {
        VESK_PRINT_ERROR("Adding packages to initialize failed");
        return false;
    }
    if (!mLoader->RemovePackagesToDeInitialize(false))
    {
        VESK_PRINT_ERROR("Removing packages to deinitialize failed");
        return false;
    }
    return true;
}

Bool Engine::EndRendering()
{
    if (!mVideoRenderer->EndRendering())
    {
        VESK_PRINT_ERROR("Video renderer EndRendering() failed");
        return false;
    }
    if (!mAudioRenderer->EndRendering())
    {
        VESK_PRINT_ERROR("Audio renderer EndRendering() failed");
        return false;
    }
    return true;
}

Bool Engine::EndFrameInterleaved()
{
    if (!mFrameBegun)
    {
        VESK_PRINT_ERROR("Not started");
        return false;
    }
    mFrameBegun = false;
    if (!IsCallerThreadValid())
    {
        VESK_PRINT_ERROR("Illegal caller thread");
        return false;
    }
    // A BeginFrame that failed before it woke the logic thread left no step to wait for: the wait would never end.
    if (mLogicStepWoken)
    {
        mLogicStepWoken = false;
        WaitForLogic();
    }
    if (!EndRendering())
    {
        return false;
    }
    mStatistics->EndFrame();
    EndLogicTrackers();
    if (!DeactivateRenderContexts())
    {
        return false;
    }
    if (mFirstFramePending)
    {
        mFirstFramePending = false;
    }
    else if (!AddAndRemovePackages())
    {
        return false;
    }
    if (!UpdateSystemStatistics())
    {
        VESK_PRINT_ERROR("Failed to update system statistics");
        return false;
    }
    return mLogicThreadRunning.load() && mLoaderThreadRunning.load();
}

Bool Engine::EndFrameSequential()
{
    if (!mFrameBegun)
    {
        VESK_PRINT_ERROR("Not started");
        return false;
    }
    mFrameBegun = false;
    if (!IsCallerThreadValid())
    {
        VESK_PRINT_ERROR("Illegal caller thread");
        return false;
    }
    if (!EndRendering())
    {
        return false;
    }
    if (!DeactivateRenderContexts() || !AddAndRemovePackages())
    {
        return false;
    }
    if (!UpdateSystemStatistics())
    {
        VESK_PRINT_ERROR("Failed to update system statistics");
        return false;
    }
    return mLogicThreadRunning.load() && mLoaderThreadRunning.load();
}

Bool Engine::CheckConfig()
{
    const Bool changed = mAppConfiguration->HasChanged(mConfigCount);
    if (changed)
    {
        mDebugOverlay->ConfigChanged(mAppConfiguration);
        if (mDeviceHandler != nullptr)
        {
            mDeviceHandler->ConfigChanged(mAppConfiguration);
        }
        if (mAppConfiguration->HasDisplaySizeChanged(mDisplaySizeCount))
        {
            mVideoRenderer->SetDisplaySize(mAppConfiguration->GetDisplaySizeX(), mAppConfiguration->GetDisplaySizeY());
        }
    }
    if (!mRoot->Lock())
    {
        VESK_PRINT_ERROR("Failed to lock root");
        return false;
    }
    const Bool requested = mRoot->IsConfigChangedRequested();
    mConfigurationChanged.store(changed || requested);
    if (requested)
    {
        mRoot->ClearConfigChangedRequest();
    }
    if (!mRoot->Unlock())
    {
        VESK_PRINT_ERROR("Failed to unlock root");
        return false;
    }
    return true;
}

Bool Engine::DoConfigChangedLogic()
{
    if (!mRoot->Lock())
    {
        VESK_PRINT_ERROR("Failed to lock root");
        return false;
    }
    mConfigChangedLogic->Begin();
    const Bool passed = mRoot->ConfigChangedLogic(mConfigChangedLogic.get());
    mConfigChangedLogic->End();
    if (!passed)
    {
        VESK_PRINT_ERROR("ConfigChanged() failed");
        mRoot->Unlock();
        return false;
    }
    if (!mRoot->Unlock())
    {
        VESK_PRINT_ERROR("Failed to unlock root");
        return false;
    }
    return true;
}

Bool Engine::DoConfigChangedOutput()
{
    Bool passed = mRoot->Lock();
    if (!passed)
    {
        VESK_PRINT_ERROR("Failed to lock root");
    }
    else
    {
        mConfigChangedOutput->Begin();
        passed = mRoot->ConfigChangedOutput(mConfigChangedOutput.get());
        mConfigChangedOutput->End();
        if (!passed)
        {
            VESK_PRINT_ERROR("ConfigChanged() failed");
        }
        if (!mRoot->Unlock())
        {
            VESK_PRINT_ERROR("Failed to unlock root");
            passed = false;
        }
    }
    // Also after a failure: the logic thread waits for this signal and would otherwise wait for ever.
    mConfigEvent.Signal();
    return passed;
}

Bool Engine::WaitForLogic()
{
    mDrainAfterMethodCall = false;
    Bool waiting = true;
    // Only a running logic thread answers: once it has ended, a wait for its step would never end while the
    // loader thread still runs.
    while (waiting && mLogicThreadRunning.load())
    {
        AutoPointer<Util::Message> message;
        const SInt32 status = mQueue.WaitForMessage(message, Util::MessageQueue::kAnyId, Util::MessageQueue::kAnyId);
        if (status == Util::MessageQueue::MESSAGE_QUIT)
        {
            HandleThreadMessage(Util::Message::QUIT_MESSAGE_ID);
            break;
        }
        if (message.IsNull())
        {
            continue;
        }
        const SInt32 id = message->GetId();
        mDispatch.Dispatch(message);
        if (id == LOGIC_FINISHED_MESSAGE)
        {
            waiting = false;
        }
        else if (id == LOGIC_TERMINATED_MESSAGE)
        {
            HandleThreadMessage(id);
            waiting = false;
        }
        else if (id == LOGIC_CONFIG_CHANGED_MESSAGE)
        {
            DoConfigChangedOutput();
        }
        else
        {
            HandleThreadMessage(id);
        }
    }
    if (mDrainAfterMethodCall)
    {
        // The empty waits count too, so that the drain ends even when the process clock stands still (a virtual
        // clock in tests, a stalled one in a host).
        const System::Time deadline = System::Time::GetNow() + mDrainTime;
        UInt64 waitedMicroSeconds = 0;
        while ((mLogicThreadRunning.load() || mLoaderThreadRunning.load()) && System::Time::GetNow() < deadline &&
               waitedMicroSeconds < mDrainTime.GetMicroSeconds())
        {
            AutoPointer<Util::Message> message;
            const SInt32 status = mQueue.WaitForMessageWithTimeout(
                message, System::Time::FromMilliSeconds(1), Util::MessageQueue::kAnyId, Util::MessageQueue::kAnyId);
            if (status == Util::MessageQueue::MESSAGE_QUIT)
            {
                HandleThreadMessage(Util::Message::QUIT_MESSAGE_ID);
                break;
            }
            if (message.IsNull())
            {
                waitedMicroSeconds += 1000;
                continue;
            }
            const SInt32 id = message->GetId();
            mDispatch.Dispatch(message);
            if (id == LOGIC_CONFIG_CHANGED_MESSAGE)
            {
                DoConfigChangedOutput();
            }
            else
            {
                HandleThreadMessage(id);
            }
        }
    }
    return true;
}

Bool Engine::InvokeMethodCall(const IMethodCall* call, Bool drain)
{
    if (call == nullptr)
    {
        return false;
    }
    if (System::Thread::GetCurrentThreadId() == mRenderThreadId.load())
    {
        InvokeMethodCallMessageReceived(AutoPointer<InvokeMethodCallMessage>(new InvokeMethodCallMessage(call, drain)));
        return true;
    }
    return mQueue.SendMessage(AutoPointer<Util::Message>(new InvokeMethodCallMessage(call, drain)));
}

void Engine::InvokeMethodCallMessageReceived(AutoPointer<InvokeMethodCallMessage> message)
{
    if (!message->mCall->Invoke())
    {
        VESK_PRINT_ERROR("Call invocation failed");
    }
    // Invoke deleted the call (a method call goes with its one run); only the message is ours.
    if (message->mDrain)
    {
        mDrainAfterMethodCall = true;
    }
}

Bool Engine::UpdateSystemStatistics()
{
    if (!mRoot->Lock())
    {
        VESK_PRINT_ERROR("Failed to lock root");
        return false;
    }
    mStatistics->SetInitCount(mAsyncInit->GetNodeCount() - mAsyncDeInit->GetNodeCount());
    mStatistics->SetProcessLogicCount(mProcessLogic->GetNodeCount());
    mStatistics->SetFinishLogicCount(mFinishLogic->GetNodeCount());
    mStatistics->SetProcessInputCount(mProcessInput->GetNodeCount());
    mStatistics->SetFinishInputCount(mFinishInput->GetNodeCount());
    mStatistics->SetProcessOutputCount(mProcessOutput->GetNodeCount());
    mStatistics->SetFinishOutputCount(mFinishOutput->GetNodeCount());
    const Double delta = mClock->GetFrameDeltaSeconds();
    const UInt64 framesPerSecond = delta > 0.0 ? static_cast<UInt64>(1.0 / delta) : 0;
    const std::string head =
        "FPS:" + std::to_string(framesPerSecond) + "\nTPF:" + std::to_string(mClock->GetNumberOfTicks()) + "\n";
    mSystemText = String(head.c_str()) + mStatistics->GetText();
    if (mDebugOverlay->HasSystemLayer())
    {
        mDebugOverlay->SetSystemMessage(mSystemText);
    }
    if (mDebugOverlay->HasUserLayer() && mLogicState != nullptr)
    {
        mDebugOverlay->SetUserMessage(mLogicState->GetState()->GetUserDebugMessage());
    }
    if (!mRoot->Unlock())
    {
        VESK_PRINT_ERROR("Failed to unlock root");
        return false;
    }
    return true;
}
} // namespace Vesk::Core
