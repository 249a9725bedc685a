// Vesk::Core::Engine: the engine object (see engine/core/i_engine.h). It owns every engine subsystem: Init builds
// them from the three linked configurations, the application and the device handler in a fixed order, and DeInit
// takes them down in the reverse order (engine_init.cpp); Start, Stop, Pause, Continue, Suspend and Resume run the
// life cycle (engine.cpp); BeginFrame and EndFrame drive one frame and the engine's messages (engine_frame.cpp).
//
// Threads: the thread that calls Start becomes the render thread and every later life-cycle and frame operation
// checks its caller. The logic runs on its own thread ("INTERLEAVED", the logic step N+1 overlapping the rendering
// of step N) or inside BeginFrame ("SEQUENTIAL"); the loader thread loads packages beside both. They talk to the
// render thread through the engine message queue (EngineMessage ids), the logic and config events and two locks:
// the logic state's before the graph root's.
//
// Subsystems whose classes are not built into the program (the logic layer, input and output devices) are left out
// with a debug line at Init; the engine runs without them. The video and the audio renderer are always there: Init
// fails without either.
#pragma once

#include "engine/base/enums.h"
#include "engine/base/event.h"
#include "engine/base/message.h"
#include "engine/base/message_dispatch.h"
#include "engine/base/message_queue.h"
#include "engine/base/time.h"
#include "engine/core/app_addon_registry.h"
#include "engine/core/i_engine.h"
#include "engine/core/i_graph_root_host.h"

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace Vesk
{
class IAppConfiguration;
class IPlatformConfiguration;
class IMethodCall;
} // namespace Vesk

namespace Vesk::Audio
{
class IRenderer;
}

namespace Vesk::Graph
{
class Factory;
}

namespace Vesk::Logic
{
class IDeviceHandler;
class IEngineFactory;
class IEngineState;
} // namespace Vesk::Logic

namespace Vesk::Net
{
class IFactory;
}

namespace Vesk::Physics
{
class ISimulator;
}

namespace Vesk::Resource
{
class ICollection;
class IFactory;
} // namespace Vesk::Resource

namespace Vesk::Video
{
class IRenderer;
}

namespace Vesk::Util
{
class IFactory;
}

namespace Vesk::Core
{
class AppState;
class Clock;
class DebugOverlay;
class DeviceHandler;
class GraphConfigChangedTracker;
class GraphDeInitTracker;
class GraphFinishInputTracker;
class GraphFinishLogicTracker;
class GraphFinishOutputTracker;
class GraphInitTracker;
class GraphProcessInputTracker;
class GraphProcessLogicTracker;
class GraphProcessOutputTracker;
class GraphRoot;
class Loader;
class LoaderThread;
class LogicThread;
class ScreenshotControl;
class Statistics;
struct EngineFactories;

// The engine's own messages and their ids.
enum EngineMessage : SInt32
{
    LOGIC_FINISHED_MESSAGE = 1,
    LOGIC_TERMINATED_MESSAGE = 2,
    LOGIC_CONFIG_CHANGED_MESSAGE = 3,
    LOADER_TERMINATED_MESSAGE = 4,
    RENDERING_FINISHED_MESSAGE = 5,
    INVOKE_METHOD_CALL_MESSAGE = 6
};

class Engine final : public IEngine, public IGraphRootHost
{
public:
    explicit Engine(void* platformHandle);
    ~Engine() override;
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Bool Init(IApp* app, IEngineConfiguration* engineConfiguration, IDeviceHandler* deviceHandler) override;
    Bool DeInit() override;
    Bool Start() override;
    Bool Stop() override;
    Bool Pause() override;
    Bool Continue() override;
    Bool Suspend() override;
    Bool Resume() override;
    Bool BeginFrame() override;
    Bool EndFrame() override;
    Bool InvokeMethodCall(const IMethodCall* call, Bool drain) override;
    IClock* GetClock() override;

    // ---- what the engine's own parts use
    GraphRoot* GetGraphRoot() const { return mRoot.get(); }
    Logic::IEngineState* GetLogicState() const { return mLogicState; }
    Statistics* GetStatistics() const { return mStatistics.get(); }
    DebugOverlay* GetDebugOverlay() const { return mDebugOverlay.get(); }
    Loader* GetLoader() const { return mLoader.get(); }
    ScreenshotControl* GetScreenshotControl() const { return mScreenshotControl.get(); }
    LogicThread* GetLogicThread() const { return mLogicThread.get(); }
    GraphProcessLogicTracker* GetProcessLogicTracker() const { return mProcessLogic; }
    GraphFinishLogicTracker* GetFinishLogicTracker() const { return mFinishLogic; }
    GraphProcessInputTracker* GetProcessInputTracker() const { return mProcessInput; }
    GraphFinishInputTracker* GetFinishInputTracker() const { return mFinishInput; }
    GraphProcessOutputTracker* GetProcessOutputTracker() const { return mProcessOutput; }
    GraphFinishOutputTracker* GetFinishOutputTracker() const { return mFinishOutput; }
    // Put a tracker of the host's (not owned; it must outlive the engine's use of it) in place of the engine's own
    // pass tracker, between Init and Start; null puts the engine's own back. False, changing nothing, before Init
    // and once the engine is started. The replacement is used as it is: the host initialises it and hands it what
    // the engine's own was given (the other trackers keep referring to the engine's own).
    Bool SetProcessLogicTracker(GraphProcessLogicTracker* tracker)
    {
        return ReplaceTracker(mProcessLogic, mOwnProcessLogic, tracker);
    }
    Bool SetFinishLogicTracker(GraphFinishLogicTracker* tracker)
    {
        return ReplaceTracker(mFinishLogic, mOwnFinishLogic, tracker);
    }
    Bool SetProcessInputTracker(GraphProcessInputTracker* tracker)
    {
        return ReplaceTracker(mProcessInput, mOwnProcessInput, tracker);
    }
    Bool SetFinishInputTracker(GraphFinishInputTracker* tracker)
    {
        return ReplaceTracker(mFinishInput, mOwnFinishInput, tracker);
    }
    Bool SetProcessOutputTracker(GraphProcessOutputTracker* tracker)
    {
        return ReplaceTracker(mProcessOutput, mOwnProcessOutput, tracker);
    }
    Bool SetFinishOutputTracker(GraphFinishOutputTracker* tracker)
    {
        return ReplaceTracker(mFinishOutput, mOwnFinishOutput, tracker);
    }
    GraphInitTracker* GetAsyncInitTracker() const { return mAsyncInit.get(); }
    GraphDeInitTracker* GetAsyncDeInitTracker() const { return mAsyncDeInit.get(); }
    GraphConfigChangedTracker* GetConfigChangedLogicTracker() const { return mConfigChangedLogic.get(); }
    GraphConfigChangedTracker* GetConfigChangedOutputTracker() const { return mConfigChangedOutput.get(); }
    IAppConfiguration* GetAppConfiguration() const { return mAppConfiguration; }
    IEngineConfiguration* GetEngineConfiguration() const { return mEngineConfiguration; }
    Video::IRenderer* GetVideoRenderer() const { return mVideoRenderer; }
    Physics::ISimulator* GetPhysicsSimulator() const { return mPhysicsSimulator; }
    Resource::ICollection* GetResourceCollection() const { return mCollection; }
    Resource::IFactory* GetResourceFactory() const { return mResourceFactory; }
    IEnums::RunLoopMode GetLogicRunLoopMode() const { return mLogicMode; }
    IEnums::RunLoopMode GetLoaderRunLoopMode() const { return mLoaderMode; }
    Bool IsInitialized() const { return mInitialized; }
    Bool IsStarted() const { return mStarted; }
    Bool IsPaused() const { return mPaused; }
    Bool IsSuspended() const { return mSuspended; }
    UInt64 GetRenderThreadId() const { return mRenderThreadId; }
    const System::Time& GetMethodCallDrainTime() const { return mDrainTime; }
    // The statistics text of the last frame ("FPS:", "TPF:" and the statistics object's figures).
    const String& GetSystemStatisticsText() const { return mSystemText; }

    // ---- thread hooks of the logic and loader threads
    void RegisterLogicThread();
    void UnregisterLogicThread();
    Bool PostLogicFinished();
    Bool PostLogicTerminated();
    void SignalConfigChanged();
    void WaitForLogicEvent();
    void SignalLogicEvent();
    void WaitForConfigChangedOutput();
    // Before a logic step: waits while the render thread draws the frame of the previous step, so that the step
    // writes the cameras, lights and constants only once that frame no longer reads them.
    void WaitForFrameDrawn();
    void RegisterLoaderThread();
    void UnregisterLoaderThread();
    Bool PostLoaderTerminated();

    // ---- the graph root's host
    Bool LockLogicState() override;
    Bool UnlockLogicState() override;
    Bool HoldsLogicState() override;
    void WaitForRenderThread() override;

private:
    class InvokeMethodCallMessage;

    // Init's and DeInit's parts (engine_init.cpp).
    Bool InitFactories();
    Bool InitRenderers();
    Bool InitTrackers();
    Bool InitLogic();
    Bool DeInitTrackers();
    // Start's and Stop's parts (engine.cpp).
    Bool ActivateRenderContexts();
    Bool DeactivateRenderContexts();
    template <class Tracker> Bool ReplaceTracker(Tracker*& inUse, const std::unique_ptr<Tracker>& own, Tracker* tracker)
    {
        if (!mInitialized || mStarted)
        {
            return false;
        }
        inUse = tracker != nullptr ? tracker : own.get();
        return true;
    }
    Bool RegisterModules();
    // The graphics back end's process-wide setting and platform record, from the engine configuration.
    void StartGraphicsPlatform();
    void StopGraphicsPlatform();
    void ReleaseStartLeftovers();
    void GiveRootToTrackers(GraphRoot* root);
    Bool WaitForThreads(Bool waitLogic, Bool waitLoader);
    void HandleThreadMessage(SInt32 id);
    Bool IsCallerThreadValid() const;
    // Frame parts (engine_frame.cpp).
    Bool BeginFrameOpening();
    Bool BeginFrameInterleaved();
    // Signals the logic event for this frame's logic step and notes that EndFrame waits for it.
    void WakeLogic();
    // Marks the time in which the render thread draws a frame while the logic thread runs the next step.
    void SetDrawing(Bool drawing);
    Bool BeginFrameSequential();
    Bool EndFrameInterleaved();
    Bool EndFrameSequential();
    Bool RenderOutput(Bool lockLogicState);
    // Starts rendering what the last output pass built, copies the renderers' counters, takes a screenshot.
    Bool StartRendering(Bool manualSuspend);
    // Waits for the video and then the audio renderer to finish the frame.
    Bool EndRendering();
    void BeginLogicTrackers();
    // Takes over the packages the loader initialised and hands it those to remove, then begins the logic trackers
    // and runs the logic part of a pending configuration change.
    Bool BeginLogicFrame();
    void EndLogicTrackers();
    Bool CheckConfig();
    Bool DoConfigChangedLogic();
    Bool DoConfigChangedOutput();
    Bool WaitForLogic();
    Bool UpdateSystemStatistics();
    Bool AddAndRemovePackages();
    void InvokeMethodCallMessageReceived(AutoPointer<InvokeMethodCallMessage> message);
    Bool PostMessage(SInt32 id);

    IApp* mApp = nullptr;
    Util::IFactory* mUtilFactory = nullptr;
    std::unique_ptr<EngineFactories> mFactories;
    Physics::ISimulator* mPhysicsSimulator = nullptr;
    Video::IRenderer* mVideoRenderer = nullptr;
    Audio::IRenderer* mAudioRenderer = nullptr;
    Resource::IFactory* mResourceFactory = nullptr;
    Resource::ICollection* mCollection = nullptr;
    Logic::IEngineFactory* mLogicFactory = nullptr;
    Net::IFactory* mNetFactory = nullptr;
    Logic::IDeviceHandler* mLogicDeviceHandler = nullptr;
    AppAddonRegistry mAddonRegistry;
    std::unique_ptr<GraphRoot> mRoot;
    std::unique_ptr<GraphProcessLogicTracker> mOwnProcessLogic;
    std::unique_ptr<GraphFinishLogicTracker> mOwnFinishLogic;
    std::unique_ptr<GraphProcessInputTracker> mOwnProcessInput;
    std::unique_ptr<GraphFinishInputTracker> mOwnFinishInput;
    std::unique_ptr<GraphProcessOutputTracker> mOwnProcessOutput;
    std::unique_ptr<GraphFinishOutputTracker> mOwnFinishOutput;
    // The pass trackers in use: the engine's own, or those a host put in their place.
    GraphProcessLogicTracker* mProcessLogic = nullptr;
    GraphFinishLogicTracker* mFinishLogic = nullptr;
    GraphProcessInputTracker* mProcessInput = nullptr;
    GraphFinishInputTracker* mFinishInput = nullptr;
    GraphProcessOutputTracker* mProcessOutput = nullptr;
    GraphFinishOutputTracker* mFinishOutput = nullptr;
    std::unique_ptr<GraphInitTracker> mAsyncInit;
    std::unique_ptr<GraphInitTracker> mSyncInit;
    std::unique_ptr<GraphDeInitTracker> mAsyncDeInit;
    std::unique_ptr<GraphDeInitTracker> mSyncDeInit;
    std::unique_ptr<GraphConfigChangedTracker> mConfigChangedLogic;
    std::unique_ptr<GraphConfigChangedTracker> mConfigChangedOutput;
    Logic::IEngineState* mLogicState = nullptr;
    std::unique_ptr<LoaderThread> mLoaderThread;
    std::unique_ptr<LogicThread> mLogicThread;
    Util::MessageQueue mQueue;
    Util::MessageDispatch mDispatch;
    System::Event mLogicEvent;
    System::Event mConfigEvent;
    // Set while the render thread draws a frame in "INTERLEAVED" mode (SetDrawing, WaitForFrameDrawn).
    std::mutex mDrawingLock;
    std::condition_variable mDrawingEnded;
    Bool mDrawing = false;
    IPlatformConfiguration* mPlatformConfiguration = nullptr;
    IEngineConfiguration* mEngineConfiguration = nullptr;
    IAppConfiguration* mAppConfiguration = nullptr;
    DeviceHandler* mDeviceHandler = nullptr;
    std::unique_ptr<Loader> mLoader;
    std::unique_ptr<ScreenshotControl> mScreenshotControl;
    std::unique_ptr<Statistics> mStatistics;
    std::unique_ptr<DebugOverlay> mDebugOverlay;
    std::unique_ptr<AppState> mAppState;
    std::unique_ptr<Clock> mClock;
    UInt32 mConfigCount = 0;
    UInt32 mDisplaySizeCount = 0;
    UInt32 mClockCount = 0;
    System::Time mDrainTime;
    String mSystemText;
    Bool mInitialized = false;
    Bool mFirstFramePending = false;
    Bool mStarted = false;
    std::atomic<Bool> mLogicThreadRunning{false};
    std::atomic<Bool> mLoaderThreadRunning{false};
    Bool mPaused = false;
    Bool mSuspended = false;
    Bool mSuspendedWithoutUnloading = false;
    Bool mFrameBegun = false;
    // Whether this frame's BeginFrame woke the logic thread: only then has EndFrame a step to wait for.
    Bool mLogicStepWoken = false;
    std::atomic<Bool> mConfigurationChanged{false};
    Bool mDrainAfterMethodCall = false;
    Bool mMultiThreading = true;
    // Whether Start took a reference on the GL platform record.
    Bool mGraphicsPlatformStarted = false;
    IEnums::RunLoopMode mLogicMode = IEnums::RunLoopMode::DEFAULT;
    IEnums::RunLoopMode mLoaderMode = IEnums::RunLoopMode::INTERLEAVED;
    std::atomic<UInt64> mRenderThreadId{0};
};
} // namespace Vesk::Core
