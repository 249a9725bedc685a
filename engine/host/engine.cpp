// Engine life cycle: Start, Stop, Pause, Continue, Suspend and Resume, the caller check and the threads' hooks.
#include "engine/host/engine.h"

#include "engine/audio/i_audio_interface.h"
#include "engine/audio/i_renderer.h"
#include "engine/audio/i_renderer_registry.h"
#include "engine/base/error_output.h"
#include "engine/base/thread.h"
#include "engine/core/app_module_registry.h"
#include "engine/core/app_state.h"
#include "engine/core/clock.h"
#include "engine/core/graph_finish_trackers.h"
#include "engine/core/graph_process_trackers.h"
#include "engine/core/graph_root.h"
#include "engine/core/graph_service_tracker.h"
#include "engine/core/i_addon.h"
#include "engine/core/i_app.h"
#include "engine/core/i_app_configuration.h"
#include "engine/core/i_engine_configuration.h"
#include "engine/core/i_platform_configuration.h"
#include "engine/core/i_video_interface.h"
#include "engine/core/statistics.h"
#include "engine/host/debug_overlay.h"
#include "engine/host/device_handler.h"
#include "engine/host/engine_factories.h"
#include "engine/host/engine_messages.h"
#include "engine/host/loader.h"
#include "engine/host/loader_thread.h"
#include "engine/host/logic_thread.h"
#include "engine/host/screenshot_control.h"
#include "engine/logic/i_state.h"
#include "engine/physics/i_simulator_registry.h"
#include "engine/resource/i_factories.h"
#include "engine/resource/i_package.h"
#include "engine/video/gl/gl_capabilities.h"
#include "engine/video/gl/gl_platform.h"
#include "engine/video/i_renderer.h"
#include "engine/video/i_renderer_registry.h"

namespace Vesk::Core
{
Engine::Engine(void*) {}

Engine::~Engine()
{
    // A host that skipped Stop or DeInit still gets its threads joined and its subsystems released.
    if (mStarted)
    {
        Stop();
    }
    if (mAppConfiguration != nullptr)
    {
        DeInit();
    }
}

IClock* Engine::GetClock()
{
    return mClock.get();
}

Bool Engine::IsCallerThreadValid() const
{
    IVideoInterface* video = mDeviceHandler != nullptr ? mDeviceHandler->GetVideoInterface() : nullptr;
    IAudioInterface* audio = mDeviceHandler != nullptr ? mDeviceHandler->GetAudioInterface() : nullptr;
    if (video != nullptr && audio != nullptr && video->IsAnyThreadAllowed() && audio->IsAnyThreadAllowed())
    {
        return true;
    }
    if (mEngineConfiguration != nullptr && mEngineConfiguration->IsAnyCallerThreadAllowed())
    {
        return true;
    }
    return System::Thread::GetCurrentThreadId() == mRenderThreadId.load();
}

Bool Engine::ActivateRenderContexts()
{
    if (!mDeviceHandler->GetVideoInterface()->ActivateRenderContext())
    {
        VESK_PRINT_ERROR("Failed to activate video render context");
        return false;
    }
    if (!mDeviceHandler->GetAudioInterface()->ActivateRenderContext())
    {
        VESK_PRINT_ERROR("Failed to activate audio render context");
        return false;
    }
    return true;
}

Bool Engine::DeactivateRenderContexts()
{
    if (!mDeviceHandler->GetVideoInterface()->DeactivateRenderContext())
    {
        VESK_PRINT_ERROR("Failed to deactivate video render context");
        return false;
    }
    if (!mDeviceHandler->GetAudioInterface()->DeactivateRenderContext())
    {
        VESK_PRINT_ERROR("Failed to deactivate audio render context");
        return false;
    }
    return true;
}

void Engine::StartGraphicsPlatform()
{
    // The GL platform record probes the driver of the render context that is current now; without a GL context
    // (another back end, or none) the probe fails, nothing is kept and the engine runs on without it.
    Video::GlPlatform::SetGraphicsGlobalFlag(mEngineConfiguration->GetGraphicsGlobalFlag());
    const Bool option = mEngineConfiguration->GetGlPlatformFlag();
    mGraphicsPlatformStarted = Video::GlPlatform::Init(option);
    if (mGraphicsPlatformStarted)
    {
        Video::GlPlatform::InitLimits(option);
    }
}

void Engine::StopGraphicsPlatform()
{
    // Only the reference Start took is dropped: the host may hold one of its own.
    if (mGraphicsPlatformStarted)
    {
        Video::GlPlatform::DeInit();
        mGraphicsPlatformStarted = false;
    }
}

void Engine::GiveRootToTrackers(GraphRoot* root)
{
    GraphTracker* const trackers[] = {mAsyncInit.get(),
                                      mSyncInit.get(),
                                      mAsyncDeInit.get(),
                                      mSyncDeInit.get(),
                                      mConfigChangedLogic.get(),
                                      mConfigChangedOutput.get(),
                                      mProcessLogic,
                                      mFinishLogic,
                                      mProcessInput,
                                      mFinishInput,
                                      mProcessOutput,
                                      mFinishOutput};
    for (GraphTracker* tracker : trackers)
    {
        tracker->SetGraphRoot(root);
    }
    mFactories->mGraph->SetRoot(root);
}

Bool Engine::RegisterModules()
{
    AppModuleRegistry registry(dynamic_cast<Audio::IRendererRegistry*>(mAudioRenderer),
                               dynamic_cast<Video::IRendererRegistry*>(mVideoRenderer),
                               dynamic_cast<Physics::ISimulatorRegistry*>(mPhysicsSimulator));
    const UInt32 addons = mAddonRegistry.GetNumberOfAddons();
    for (UInt32 i = 0; i < addons; ++i)
    {
        if (!mAddonRegistry.GetAddon(i)->RegisterCustomModuleClasses(&registry))
        {
            VESK_PRINT_ERROR("Failed to register custom add-on module classes");
            return false;
        }
    }
    if (mApp != nullptr && !mApp->RegisterCustomModuleClasses(&registry))
    {
        VESK_PRINT_ERROR("Failed to register custom app module classes");
        return false;
    }
    for (UInt32 i = 0; i < addons; ++i)
    {
        if (!mAddonRegistry.GetAddon(i)->Init(mAppState.get()))
        {
            VESK_PRINT_ERROR("Failed to init custom add-on module classes");
            return false;
        }
    }
    if (mApp != nullptr && !mApp->Init(mAppState.get()))
    {
        VESK_PRINT_ERROR("Failed to init app");
        return false;
    }
    return true;
}

Bool Engine::Start()
{
    if (!mInitialized)
    {
        VESK_PRINT_ERROR("Engine is not initialized");
        return false;
    }
    if (mStarted)
    {
        return true;
    }
    mMultiThreading = mPlatformConfiguration->IsMultiThreadingAvailable();
    mRenderThreadId.store(System::Thread::GetCurrentThreadId());
    if (mDeviceHandler->GetVideoInterface() == nullptr)
    {
        VESK_PRINT_ERROR("No display interface available");
        return false;
    }
    if (mDeviceHandler->GetAudioInterface() == nullptr)
    {
        VESK_PRINT_ERROR("No audio interface available");
        return false;
    }
    if (!ActivateRenderContexts())
    {
        return false;
    }
    StartGraphicsPlatform();
    VESK_PRINT_DEBUG(2, "Start: renderers");
    mAudioRenderer->RegisterRenderThread(mRenderThreadId.load());
    mVideoRenderer->RegisterRenderThread(mRenderThreadId.load());
    mAudioRenderer->Start();
    mVideoRenderer->Start();
    VESK_PRINT_DEBUG(2, "Start: logic and loader threads");
    mLogicThread = std::make_unique<LogicThread>(this);
    mLogicThread->Init(mDeviceHandler);
    mLoaderThread = std::make_unique<LoaderThread>(this);
    mLoaderThread->SetLoader(mLoader.get());
    VESK_PRINT_DEBUG(2, "Start: graph root");
    mRoot = std::make_unique<GraphRoot>(this, mFactories->mGraph, mSyncInit.get(), mSyncDeInit.get());
    GiveRootToTrackers(mRoot.get());
    mRoot->InitGraph(mAsyncInit.get());
    if (mLogicState != nullptr)
    {
        mLogicState->SetGraphRoot(mRoot.get());
        mLogicState->SetResourceCollection(mCollection);
    }
    mAppConfiguration->SetAppRunState(IEnums::AppRunState::RUNNING);
    VESK_PRINT_DEBUG(2, "Start: application modules");
    if (!RegisterModules())
    {
        return false;
    }
    if (mMultiThreading)
    {
        mLogicMode = mEngineConfiguration->GetLogicThreadMode();
        if (mLogicMode == IEnums::RunLoopMode::DEFAULT)
        {
            mLogicMode = IEnums::RunLoopMode::INTERLEAVED;
        }
        mLoaderMode = IEnums::RunLoopMode::INTERLEAVED;
    }
    else
    {
        mLogicMode = IEnums::RunLoopMode::SEQUENTIAL;
        mLoaderMode = IEnums::RunLoopMode::SEQUENTIAL;
    }
    VESK_PRINT_DEBUG(2, "Start: start-up packages");
    if (!mLoader->LoadStartupPackages())
    {
        VESK_PRINT_ERROR("Loading startup packages failed");
        return false;
    }
    mDebugOverlay->Init(mAppConfiguration, mRoot.get());
    mStatistics->Init(mAppConfiguration);
    if (mLogicMode == IEnums::RunLoopMode::INTERLEAVED)
    {
        // The last run's logic thread signals the event once more as it goes; that signal is no frame of this run.
        mLogicEvent.TryWait();
        mLogicThread->Start();
    }
    if (mLoaderMode == IEnums::RunLoopMode::INTERLEAVED)
    {
        mLoaderThread->Start();
    }
    mFirstFramePending = true;
    // A frame that a Stop cut short does not belong to this run.
    mFrameBegun = false;
    mLogicStepWoken = false;
    mStarted = true;
    mLogicThreadRunning.store(true);
    mLoaderThreadRunning.store(true);
    mPaused = false;
    mSuspended = false;
    // A suspension that Stop ended leaves no note behind: the next Resume must restart what its own Suspend released.
    mSuspendedWithoutUnloading = false;
    mClock->SetMaxDeltaTime(
        System::Time::FromMicroSeconds(static_cast<UInt64>(std::max(0.0, mAppConfiguration->GetMaxFrameTime()) * 1e6)));
    mClock->SetTimeScale(mAppConfiguration->GetTimeScale());
    mClock->SetSmoothingFactor(mAppConfiguration->GetSmoothingFactor());
    mClock->SetFixedFrames(System::Time(), 0);
    mAppConfiguration->HasFixedFramesChanged(mClockCount);
    mClock->ResetTotalTime();
    mClock->Start();
    VESK_PRINT_DEBUG(2, "Start: first frame");
    if (!BeginFrame())
    {
        VESK_PRINT_ERROR("BeginFrame() failed");
        return false;
    }
    if (!EndFrame())
    {
        VESK_PRINT_ERROR("EndFrame() failed");
        return false;
    }
    return true;
}

void Engine::ReleaseStartLeftovers()
{
    // A Start that failed half way leaves its threads (never started), packages and graph root behind.
    mLogicThread.reset();
    mLoaderThread.reset();
    if (mLoader != nullptr)
    {
        mLoader->Shutdown();
    }
    if (mRoot != nullptr)
    {
        mRoot->DeInitGraph(mAsyncDeInit.get());
        GiveRootToTrackers(nullptr);
        mRoot.reset();
    }
    if (mRenderThreadId.load() != 0)
    {
        mVideoRenderer->Stop();
        mAudioRenderer->Stop();
        mRenderThreadId.store(0);
    }
    StopGraphicsPlatform();
}

Bool Engine::Stop()
{
    if (!mInitialized)
    {
        VESK_PRINT_ERROR("Engine is not initialized");
        return false;
    }
    if (!mStarted)
    {
        return true;
    }
    mStarted = false;
    mClock->Stop();
    // A refused render context is reported and answered with false, but the stop goes on: an engine that is no
    // longer started could never be stopped again, and its threads, application and debug overlay (which holds
    // nodes of a package that DeInit unloads) would be left as they are.
    const Bool activated = ActivateRenderContexts();
    VESK_PRINT_DEBUG(2, "Stop: debug overlay and statistics");
    mDebugOverlay->DeInit();
    mStatistics->DeInit();
    VESK_PRINT_DEBUG(2, "Stop: logic thread");
    if (mLogicThreadRunning.load())
    {
        if (mLogicMode == IEnums::RunLoopMode::INTERLEAVED)
        {
            mLogicThread->Stop();
            BeginLogicTrackers();
            mLogicEvent.Signal();
            WaitForLogic();
            WaitForThreads(true, false);
            mLogicThread->Join();
        }
        mLogicThreadRunning.store(false);
    }
    VESK_PRINT_DEBUG(2, "Stop: loader thread");
    if (mLoaderThreadRunning.load())
    {
        if (mLoaderMode == IEnums::RunLoopMode::INTERLEAVED)
        {
            mLoaderThread->Stop();
            mLoader->RequestStop();
            mLoader->WakeUp();
            WaitForLogic();
            WaitForThreads(true, true);
            mLoaderThread->Join();
        }
        mLoaderThreadRunning.store(false);
    }
    VESK_PRINT_DEBUG(2, "Stop: packages");
    mLoader->Shutdown();
    mLoader->WakeUp();
    mLoader->WakeUp();
    VESK_PRINT_DEBUG(2, "Stop: application modules");
    if (mApp != nullptr && !mApp->DeInit(mAppState.get()))
    {
        VESK_PRINT_ERROR("Failed to de-init app");
    }
    for (UInt32 i = mAddonRegistry.GetNumberOfAddons(); i-- > 0;)
    {
        if (!mAddonRegistry.GetAddon(i)->DeInit(mAppState.get()))
        {
            VESK_PRINT_ERROR("Failed to de-init custom add-on module classes");
            return false;
        }
    }
    AppModuleRegistry registry(dynamic_cast<Audio::IRendererRegistry*>(mAudioRenderer),
                               dynamic_cast<Video::IRendererRegistry*>(mVideoRenderer),
                               dynamic_cast<Physics::ISimulatorRegistry*>(mPhysicsSimulator));
    if (mApp != nullptr && !mApp->UnregisterCustomModuleClasses(&registry))
    {
        VESK_PRINT_ERROR("Failed to unregister custom app classes");
    }
    for (UInt32 i = mAddonRegistry.GetNumberOfAddons(); i-- > 0;)
    {
        if (!mAddonRegistry.GetAddon(i)->UnregisterCustomModuleClasses(&registry))
        {
            VESK_PRINT_ERROR("Failed to unregister custom add-on module classes");
            return false;
        }
    }
    VESK_PRINT_DEBUG(2, "Stop: graph root");
    if (!mRoot->DeInitGraph(mAsyncDeInit.get()))
    {
        VESK_PRINT_ERROR("DeInitGraph() of root failed");
        return false;
    }
    GiveRootToTrackers(nullptr);
    if (mLogicState != nullptr)
    {
        mLogicState->SetGraphRoot(nullptr);
        mLogicState->SetResourceCollection(nullptr);
    }
    mRoot.reset();
    VESK_PRINT_DEBUG(2, "Stop: threads and renderers");
    mLogicThread->DeInit();
    mLogicThread.reset();
    mLoaderThread.reset();
    // The render thread stays registered: the renderer core forgets its threads at Stop, and registering the same
    // thread again at the next Start changes nothing.
    mVideoRenderer->Stop();
    mAudioRenderer->Stop();
    StopGraphicsPlatform();
    mRenderThreadId.store(0);
    return activated;
}

namespace
{
// The checks that Pause, Continue, Suspend and Resume share.
#define VESK_ENGINE_RUN_STATE_CHECKS()                                                                                 \
    if (!mInitialized)                                                                                                 \
    {                                                                                                                  \
        VESK_PRINT_ERROR("Engine is not initialized");                                                                 \
        return false;                                                                                                  \
    }                                                                                                                  \
    if (!mStarted)                                                                                                     \
    {                                                                                                                  \
        VESK_PRINT_ERROR("Engine is not started");                                                                     \
        return false;                                                                                                  \
    }
} // namespace

Bool Engine::Pause()
{
    VESK_ENGINE_RUN_STATE_CHECKS()
    if (mPaused)
    {
        return true;
    }
    if (!IsCallerThreadValid())
    {
        VESK_PRINT_ERROR("Illegal caller thread");
        return false;
    }
    mClock->Pause();
    mAppConfiguration->SetAppRunState(IEnums::AppRunState::PAUSED);
    mLogicThread->RunStateChanged(IEnums::AppRunState::PAUSED, IEnums::AppRunState::RUNNING);
    if (!mVideoRenderer->Pause() || !mAudioRenderer->Pause())
    {
        return false;
    }
    mPaused = true;
    return true;
}

Bool Engine::Continue()
{
    VESK_ENGINE_RUN_STATE_CHECKS()
    if (!mPaused)
    {
        return true;
    }
    if (!IsCallerThreadValid())
    {
        VESK_PRINT_ERROR("Illegal caller thread");
        return false;
    }
    if (!mVideoRenderer->Continue() || !mAudioRenderer->Continue())
    {
        return false;
    }
    mLogicThread->RunStateChanged(IEnums::AppRunState::RUNNING, IEnums::AppRunState::PAUSED);
    mAppConfiguration->SetAppRunState(IEnums::AppRunState::RUNNING);
    mClock->Continue();
    mPaused = false;
    return true;
}

Bool Engine::Suspend()
{
    VESK_ENGINE_RUN_STATE_CHECKS()
    if (mSuspended)
    {
        return true;
    }
    if (!IsCallerThreadValid())
    {
        VESK_PRINT_ERROR("Illegal caller thread");
        return false;
    }
    mClock->Pause();
    mAppConfiguration->SetAppRunState(IEnums::AppRunState::SUSPENDED);
    mLogicThread->RunStateChanged(IEnums::AppRunState::SUSPENDED, IEnums::AppRunState::RUNNING);
    if (mEngineConfiguration->GetReleaseResourcesOnSuspend())
    {
        if (!ActivateRenderContexts())
        {
            return false;
        }
        if (!mLoader->LockPackagesToRemove(false))
        {
            VESK_PRINT_ERROR("Locking packages to remove failed");
            return false;
        }
        if (!mLoader->RemovePackagesToDeInitialize(false))
        {
            VESK_PRINT_ERROR("Removing packages to deinitialize failed");
            return false;
        }
        if (!mLoader->Suspend())
        {
            VESK_PRINT_ERROR("Failed to suspend loader");
            return false;
        }
        // Only a running loader thread can report its end; in the sequential mode there is none.
        if (mLoaderMode == IEnums::RunLoopMode::INTERLEAVED && mLoaderThreadRunning.load())
        {
            mLoaderThread->Stop();
            mLoader->RequestStop();
            mLoader->WakeUp();
            WaitForThreads(false, true);
            mLoaderThread->Join();
        }
        if (!mLoader->UnlockInitializedPackages(false))
        {
            VESK_PRINT_ERROR("Unlocking initialized packages failed");
            return false;
        }
        if (!mRoot->Suspend(mAsyncDeInit.get()))
        {
            VESK_PRINT_ERROR("Failed to suspend root");
        }
        if (!DeactivateRenderContexts())
        {
            return false;
        }
    }
    else
    {
        mSuspendedWithoutUnloading = true;
    }
    if (!mVideoRenderer->Suspend() || !mAudioRenderer->Suspend())
    {
        return false;
    }
    mSuspended = true;
    return true;
}

Bool Engine::Resume()
{
    VESK_ENGINE_RUN_STATE_CHECKS()
    if (!mSuspended)
    {
        return true;
    }
    if (!IsCallerThreadValid())
    {
        VESK_PRINT_ERROR("Illegal caller thread");
        return false;
    }
    if (!mVideoRenderer->Resume() || !mAudioRenderer->Resume())
    {
        return false;
    }
    mAppConfiguration->SetAppRunState(IEnums::AppRunState::RUNNING);
    if (mSuspendedWithoutUnloading)
    {
        mSuspendedWithoutUnloading = false;
    }
    else
    {
        if (!ActivateRenderContexts())
        {
            return false;
        }
        if (!mRoot->Resume(mAsyncInit.get()))
        {
            VESK_PRINT_ERROR("Failed to resume root");
        }
        if (mLoaderMode == IEnums::RunLoopMode::INTERLEAVED)
        {
            mLoaderThread->Start();
            mLoaderThreadRunning.store(true);
        }
        if (!mLoader->Resume())
        {
            VESK_PRINT_ERROR("Failed to resume loader");
            return false;
        }
        if (!DeactivateRenderContexts())
        {
            return false;
        }
    }
    mLogicThread->RunStateChanged(IEnums::AppRunState::RUNNING, IEnums::AppRunState::SUSPENDED);
    mClock->Continue();
    mSuspended = false;
    return true;
}

void Engine::HandleThreadMessage(SInt32 id)
{
    if (id == LOGIC_TERMINATED_MESSAGE)
    {
        mLogicThreadRunning.store(false);
    }
    else if (id == LOADER_TERMINATED_MESSAGE)
    {
        mLoaderThreadRunning.store(false);
    }
    else if (id == Util::Message::QUIT_MESSAGE_ID)
    {
        mLogicThreadRunning.store(false);
        mLoaderThreadRunning.store(false);
    }
}

Bool Engine::WaitForThreads(Bool waitLogic, Bool waitLoader)
{
    while ((mLogicThreadRunning.load() || mLoaderThreadRunning.load()) &&
           ((waitLogic && mLogicThreadRunning.load()) || (waitLoader && mLoaderThreadRunning.load())))
    {
        AutoPointer<Util::Message> message;
        const SInt32 status = mQueue.WaitForMessageWithTimeout(message, System::Time::FromMilliSeconds(10),
                                                               Util::MessageQueue::kAnyId, Util::MessageQueue::kAnyId);
        if (status == Util::MessageQueue::MESSAGE_QUIT)
        {
            HandleThreadMessage(Util::Message::QUIT_MESSAGE_ID);
            continue;
        }
        if (message.IsNull())
        {
            continue;
        }
        const SInt32 id = message->GetId();
        mDispatch.Dispatch(message);
        HandleThreadMessage(id);
    }
    return true;
}

// ---- the threads' hooks

void Engine::RegisterLogicThread()
{
    mVideoRenderer->RegisterLogicThread(System::Thread::GetCurrentThreadId());
    mAudioRenderer->RegisterLogicThread(System::Thread::GetCurrentThreadId());
}

void Engine::UnregisterLogicThread()
{
    mVideoRenderer->UnregisterLogicThread(System::Thread::GetCurrentThreadId());
    mAudioRenderer->UnregisterLogicThread(System::Thread::GetCurrentThreadId());
}

void Engine::RegisterLoaderThread()
{
    mVideoRenderer->RegisterLoaderThread(System::Thread::GetCurrentThreadId());
    mAudioRenderer->RegisterLoaderThread(System::Thread::GetCurrentThreadId());
}

void Engine::UnregisterLoaderThread()
{
    mVideoRenderer->UnregisterLoaderThread(System::Thread::GetCurrentThreadId());
    mAudioRenderer->UnregisterLoaderThread(System::Thread::GetCurrentThreadId());
}

Bool Engine::PostMessage(SInt32 id)
{
    return mQueue.PostMessage(AutoPointer<Util::Message>(new Util::Message(id)));
}

Bool Engine::PostLogicFinished()
{
    return PostMessage(LOGIC_FINISHED_MESSAGE);
}

Bool Engine::PostLogicTerminated()
{
    return PostMessage(LOGIC_TERMINATED_MESSAGE);
}

Bool Engine::PostLoaderTerminated()
{
    return PostMessage(LOADER_TERMINATED_MESSAGE);
}

void Engine::SignalConfigChanged()
{
    if (!mConfigurationChanged.load())
    {
        return;
    }
    if (mLogicMode == IEnums::RunLoopMode::INTERLEAVED)
    {
        PostMessage(LOGIC_CONFIG_CHANGED_MESSAGE);
    }
    else
    {
        DoConfigChangedOutput();
    }
}

void Engine::WaitForConfigChangedOutput()
{
    if (mLogicMode == IEnums::RunLoopMode::INTERLEAVED && mConfigurationChanged.load())
    {
        mConfigEvent.Wait();
    }
}

void Engine::WaitForLogicEvent()
{
    mLogicEvent.Wait();
}

void Engine::SignalLogicEvent()
{
    mLogicEvent.Signal();
}

// The logic layer's state has no lock of its own until the logic layer is built in; the root lock alone orders
// the threads meanwhile.
Bool Engine::LockLogicState()
{
    return mLogicState == nullptr || mLogicState->Lock();
}

Bool Engine::UnlockLogicState()
{
    return mLogicState == nullptr || mLogicState->Unlock();
}

Bool Engine::HoldsLogicState()
{
    return mLogicState != nullptr && mLogicState->IsHeldByCurrentThread();
}

void Engine::WaitForRenderThread()
{
    if (mLogicMode == IEnums::RunLoopMode::SEQUENTIAL ||
        System::Thread::GetCurrentThreadId() == mRenderThreadId.load() || mRenderThreadId.load() == 0)
    {
        return;
    }
    mQueue.SendMessage(AutoPointer<Util::Message>(new Util::Message(RENDERING_FINISHED_MESSAGE)));
}
} // namespace Vesk::Core
