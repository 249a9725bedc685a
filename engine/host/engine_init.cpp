// Engine Init and DeInit: every subsystem built in a fixed order, and taken down in the reverse order. Each step
// prints a debug line (level 2) as it starts, so that the log shows the order.
#include "engine/audio/i_audio_interface.h"
#include "engine/base/built_in_packages.h"
#include "engine/base/error_output.h"
#include "engine/core/app_factory_registry.h"
#include "engine/core/app_state.h"
#include "engine/core/clock.h"
#include "engine/core/graph_finish_trackers.h"
#include "engine/core/graph_process_trackers.h"
#include "engine/core/graph_service_tracker.h"
#include "engine/core/i_addon.h"
#include "engine/core/i_app.h"
#include "engine/core/i_app_configuration.h"
#include "engine/core/i_engine_configuration.h"
#include "engine/core/i_video_interface.h"
#include "engine/core/logic_factory.h"
#include "engine/core/net_factory.h"
#include "engine/core/statistics.h"
#include "engine/core/util_factory.h"
#include "engine/host/built_in_classes.h"
#include "engine/host/debug_overlay.h"
#include "engine/host/device_handler.h"
#include "engine/host/engine.h"
#include "engine/host/engine_factories.h"
#include "engine/host/engine_messages.h"
#include "engine/host/loader.h"
#include "engine/host/screenshot_control.h"
#include "engine/resource/factory.h"
#include "engine/resource/i_factories.h"
#include "engine/resource/i_package.h"

namespace Vesk::Core
{
namespace
{
// The debug line of one step, at level 2.
#define VESK_ENGINE_STEP(...) VESK_PRINT_DEBUG(2, __VA_ARGS__)
} // namespace

Bool Engine::Init(IApp* app, IEngineConfiguration* engineConfiguration, IDeviceHandler* deviceHandler)
{
    if (mInitialized || engineConfiguration == nullptr)
    {
        return false;
    }
    mAppConfiguration = engineConfiguration->GetAppConfiguration();
    mEngineConfiguration = engineConfiguration;
    mPlatformConfiguration = engineConfiguration->GetPlatformConfiguration();
    if (app != nullptr)
    {
        mAppConfiguration->RegisterApp(app);
    }
    mApp = app;
    BindBuiltInClasses();
    System::SetDebugLevel(mAppConfiguration->GetDebugLevel());
    System::SetSignatureFlags(mAppConfiguration->GetSignatureFlags());
    System::SetLogFileName(mEngineConfiguration->GetLogFileName());
    VESK_ENGINE_STEP("Init: statistics, debug overlay, clock");
    mDeviceHandler = dynamic_cast<DeviceHandler*>(deviceHandler);
    if (mDeviceHandler == nullptr)
    {
        VESK_PRINT_ERROR("No device handler of the engine's class");
        return false;
    }
    mStatistics = std::make_unique<Statistics>();
    mDebugOverlay = std::make_unique<DebugOverlay>();
    mClock = std::make_unique<Clock>(mEngineConfiguration);
    const Double drainSeconds = mEngineConfiguration->GetMethodCallDrainTime();
    const UInt64 drainMicroSeconds = drainSeconds > 0.0 ? static_cast<UInt64>(drainSeconds * 1e6) : 0;
    mDrainTime = System::Time::FromMicroSeconds(drainMicroSeconds);
    return InitFactories() && InitRenderers() && InitTrackers() && InitLogic();
}

Bool Engine::InitFactories()
{
    VESK_ENGINE_STEP("Init: util factory");
    mUtilFactory = Util::GetUtilFactory();
    if (mUtilFactory == nullptr || !mUtilFactory->Init())
    {
        VESK_PRINT_ERROR("Failed to initialize util factory");
        return false;
    }
    VESK_ENGINE_STEP("Init: resource factory");
    mResourceFactory = Resource::Factory::Create(mAppConfiguration, mDeviceHandler->GetOutputDeviceHandler(),
                                                 mDeviceHandler->GetFileInterface());
    if (mResourceFactory == nullptr || !mResourceFactory->Init())
    {
        VESK_PRINT_ERROR("Failed to initialize resource factory");
        return false;
    }
    mFactories = std::make_unique<EngineFactories>();
    VESK_ENGINE_STEP("Init: physics factory");
    mFactories->mPhysics = Physics::CreateFactory(mAppConfiguration);
    if (mFactories->mPhysics == nullptr || !mFactories->mPhysics->Init())
    {
        VESK_PRINT_ERROR("Failed to initialize physics factory");
        return false;
    }
    VESK_ENGINE_STEP("Init: video factory");
    mFactories->mVideo = Video::CreateFactory(mAppConfiguration);
    if (mFactories->mVideo == nullptr || !mFactories->mVideo->Init())
    {
        VESK_PRINT_ERROR("Failed to initialize video factory");
        return false;
    }
    VESK_ENGINE_STEP("Init: audio factory");
    mFactories->mAudio = Audio::CreateFactory(mAppConfiguration);
    if (mFactories->mAudio == nullptr || !mFactories->mAudio->Init())
    {
        VESK_PRINT_ERROR("Failed to initialize audio factory");
        return false;
    }
    VESK_ENGINE_STEP("Init: graph factory");
    mFactories->mGraph = Graph::Factory::Create(mAppConfiguration);
    if (mFactories->mGraph == nullptr || !mFactories->mGraph->Init())
    {
        VESK_PRINT_ERROR("Failed to initialize graph factory");
        return false;
    }
    VESK_ENGINE_STEP("Init: application add-ons and factory classes");
    if (mApp != nullptr && !mApp->RegisterCustomAddonClasses(&mAddonRegistry))
    {
        VESK_PRINT_ERROR("Failed to register custom add-on classes");
        return false;
    }
    AppFactoryRegistry registry(mFactories->mGraph, mResourceFactory, mFactories->mAudio, mFactories->mVideo,
                                mFactories->mPhysics);
    for (UInt32 i = 0; i < mAddonRegistry.GetNumberOfAddons(); ++i)
    {
        SharedPointer<IAddon> addon = mAddonRegistry.GetAddon(i);
        if (!addon->Configure(mEngineConfiguration, mDeviceHandler->GetFileInterface()))
        {
            VESK_PRINT_ERROR("Failed to configure add-on");
            return false;
        }
        if (!addon->RegisterCustomFactoryClasses(&registry))
        {
            VESK_PRINT_ERROR("Failed to register custom add-on factory classes");
            return false;
        }
    }
    if (mApp != nullptr && !mApp->RegisterCustomFactoryClasses(&registry))
    {
        VESK_PRINT_ERROR("Failed to register custom app factory classes");
        return false;
    }
    VESK_ENGINE_STEP("Init: resource collection and built-in packages");
    mCollection = mResourceFactory->CreateCollection();
    if (mCollection == nullptr || !mCollection->Init())
    {
        VESK_PRINT_ERROR("Failed to initialize resource collection");
        return false;
    }
    for (SInt32 i = 0; i < BuiltInPackages::GetCount(); ++i)
    {
        if (!BuiltInPackages::GetData(i).IsEmpty())
        {
            mCollection->RegisterPackageData(BuiltInPackages::GetName(i), BuiltInPackages::GetData(i));
        }
    }
    return true;
}

Bool Engine::InitRenderers()
{
    VESK_ENGINE_STEP("Init: physics simulator");
    mPhysicsSimulator = mFactories->mPhysics->CreateSimulator();
    if (mPhysicsSimulator != nullptr && !mPhysicsSimulator->Init())
    {
        VESK_PRINT_ERROR("Failed to initialize physics simulator");
        return false;
    }
    VESK_ENGINE_STEP("Init: video renderer");
    mVideoRenderer = mFactories->mVideo->CreateRenderer();
    if (mVideoRenderer == nullptr ||
        !mVideoRenderer->Init(this, mAppConfiguration, mEngineConfiguration->GetFeatureSet(),
                              mDeviceHandler->GetVideoInterface(), mAppConfiguration->GetDisplaySizeX(),
                              mAppConfiguration->GetDisplaySizeY()))
    {
        VESK_PRINT_ERROR("Failed to initialize video renderer");
        return false;
    }
    VESK_ENGINE_STEP("Init: audio renderer");
    mAudioRenderer = mFactories->mAudio->CreateRenderer();
    if (mAudioRenderer == nullptr ||
        !mAudioRenderer->Init(this, mAppConfiguration, mEngineConfiguration->GetFeatureSet(),
                              mDeviceHandler->GetAudioInterface()))
    {
        VESK_PRINT_ERROR("Failed to initialize audio renderer");
        return false;
    }
    return true;
}

Bool Engine::InitTrackers()
{
    VESK_ENGINE_STEP("Init: graph trackers");
    GraphTrackerServices services;
    services.mFactory = mFactories->mGraph;
    services.mTouchableHandler = mDeviceHandler->GetTouchableHandler();
    services.mOutputDeviceHandler = mDeviceHandler->GetOutputDeviceHandler();
    services.mVideoRenderer = mVideoRenderer;
    services.mAudioRenderer = mAudioRenderer;
    services.mPhysicsSimulator = mPhysicsSimulator;
    services.mResourceCollection = mCollection;
    const Clock* clock = mClock.get();
    struct Step
    {
        Graph::ITracker* tracker;
        const Char* failure;
    };
    mAsyncInit = std::make_unique<GraphInitTracker>(clock, mAppConfiguration, services);
    mSyncInit = std::make_unique<GraphInitTracker>(clock, mAppConfiguration, services);
    mAsyncDeInit = std::make_unique<GraphDeInitTracker>(clock, mAppConfiguration, services);
    mSyncDeInit = std::make_unique<GraphDeInitTracker>(clock, mAppConfiguration, services);
    mConfigChangedLogic = std::make_unique<GraphConfigChangedTracker>(clock, mAppConfiguration, services);
    mConfigChangedOutput = std::make_unique<GraphConfigChangedTracker>(clock, mAppConfiguration, services);
    mOwnProcessLogic =
        std::make_unique<GraphProcessLogicTracker>(clock, mAppConfiguration, mPhysicsSimulator, mCollection);
    mOwnFinishLogic =
        std::make_unique<GraphFinishLogicTracker>(clock, mAppConfiguration, mOwnProcessLogic.get(), mPhysicsSimulator);
    mOwnProcessInput = std::make_unique<GraphProcessInputTracker>(clock, mAppConfiguration,
                                                                  mDeviceHandler->GetTouchableHandler(), mCollection);
    mOwnFinishInput = std::make_unique<GraphFinishInputTracker>(clock, mAppConfiguration, mOwnProcessInput.get(),
                                                                mDeviceHandler->GetTouchableHandler());
    mOwnProcessOutput = std::make_unique<GraphProcessOutputTracker>(clock, mAppConfiguration, mVideoRenderer,
                                                                    mAudioRenderer, mCollection);
    mOwnFinishOutput = std::make_unique<GraphFinishOutputTracker>(clock, mAppConfiguration, mOwnProcessOutput.get(),
                                                                  mVideoRenderer, mAudioRenderer);
    mProcessLogic = mOwnProcessLogic.get();
    mFinishLogic = mOwnFinishLogic.get();
    mProcessInput = mOwnProcessInput.get();
    mFinishInput = mOwnFinishInput.get();
    mProcessOutput = mOwnProcessOutput.get();
    mFinishOutput = mOwnFinishOutput.get();
    const Step steps[] = {
        {mAsyncInit.get(), "Failed to initialize async graph init tracker"},
        {mSyncInit.get(), "Failed to initialize sync graph init tracker"},
        {mAsyncDeInit.get(), "Failed to initialize graph deinit tracker"},
        {mSyncDeInit.get(), "Failed to initialize graph deinit tracker"},
        {mConfigChangedLogic.get(), "Failed to initialize graph config changed logic tracker"},
        {mConfigChangedOutput.get(), "Failed to initialize graph config changed output tracker"},
        {mOwnProcessLogic.get(), "Failed to initialize graph prepare logic tracker"},
        {mOwnFinishLogic.get(), "Failed to initialize graph finish logic tracker"},
        {mOwnProcessInput.get(), "Failed to initialize graph process input tracker"},
        {mOwnFinishInput.get(), "Failed to initialize graph finish input tracker"},
        {mOwnProcessOutput.get(), "Failed to initialize graph process output tracker"},
        {mOwnFinishOutput.get(), "Failed to initialize graph update output tracker"},
    };
    for (const Step& step : steps)
    {
        if (!step.tracker->Init())
        {
            VESK_PRINT_ERROR("%s", step.failure);
            return false;
        }
    }
    VESK_ENGINE_STEP("Init: screenshot control");
    mScreenshotControl = std::make_unique<ScreenshotControl>(mAppConfiguration, mResourceFactory, mVideoRenderer);
    if (!mDeviceHandler->AddScreenshotControl(mScreenshotControl.get()))
    {
        VESK_PRINT_ERROR("Failed to add screenshot control");
        return false;
    }
    VESK_ENGINE_STEP("Init: loader");
    mLoader = std::make_unique<Loader>();
    if (!mLoader->Init(this, mDeviceHandler, mCollection, mFactories->mGraph))
    {
        VESK_PRINT_ERROR("Failed to initialize loader");
        return false;
    }
    return true;
}

Bool Engine::InitLogic()
{
    VESK_ENGINE_STEP("Init: net factory");
    mNetFactory = Net::Factory::Create();
    if (mNetFactory == nullptr || !mNetFactory->Init())
    {
        VESK_PRINT_ERROR("Failed to initialize net factory");
        return false;
    }
    VESK_ENGINE_STEP("Init: logic factory");
    mLogicFactory = Logic::Factory::Create();
    if (mLogicFactory == nullptr || !mLogicFactory->Init())
    {
        VESK_PRINT_ERROR("Failed to initialize logic factory");
        return false;
    }
    if (Logic::Factory::StateClass().IsBound())
    {
        VESK_ENGINE_STEP("Init: logic device handler and logic state");
        if (Logic::Factory::DeviceHandlerClass().IsBound())
        {
            mLogicDeviceHandler = mLogicFactory->CreateDeviceHandler(
                mDeviceHandler->GetInputDeviceHandler(), mDeviceHandler->GetOutputDeviceHandler(), mDeviceHandler);
            if (mLogicDeviceHandler == nullptr || !mLogicDeviceHandler->Init())
            {
                VESK_PRINT_ERROR("Failed to initialize logic device handler");
                return false;
            }
        }
        else
        {
            // Processors then find no device handler in the state.
            VESK_PRINT_DEBUG(1, "No logic device handler built in");
        }
        mLogicState = mLogicFactory->CreateState(mLogicDeviceHandler, mAppConfiguration, mLoader.get(),
                                                 mDeviceHandler->GetFileInterface(), mResourceFactory, mNetFactory,
                                                 mStatistics.get());
        if (mLogicState == nullptr || !mLogicState->Init())
        {
            VESK_PRINT_ERROR("Failed to initialize logic state");
            return false;
        }
    }
    else
    {
        VESK_PRINT_DEBUG(1, "No logic layer built in: running without logic processors");
    }
    for (GraphTracker* tracker :
         std::initializer_list<GraphTracker*>{mOwnProcessLogic.get(), mAsyncInit.get(), mAsyncDeInit.get(),
                                              mSyncInit.get(), mSyncDeInit.get(), mConfigChangedLogic.get()})
    {
        tracker->SetLogicState(mLogicState);
    }
    mAppState =
        std::make_unique<AppState>(mAppConfiguration, mLogicDeviceHandler, mLoader.get(),
                                   mDeviceHandler->GetFileInterface(), mLogicFactory->GetFactory(), mNetFactory);
    mDispatch.AddCallBack(INVOKE_METHOD_CALL_MESSAGE, Util::MakeMessageMethod<InvokeMethodCallMessage>(
                                                          this, &Engine::InvokeMethodCallMessageReceived));
    mInitialized = true;
    VESK_ENGINE_STEP("Init: done");
    return true;
}

Bool Engine::DeInitTrackers()
{
    GraphTracker* const trackers[] = {mOwnFinishOutput.get(), mOwnProcessOutput.get(),   mOwnFinishInput.get(),
                                      mOwnProcessInput.get(), mOwnFinishLogic.get(),     mOwnProcessLogic.get(),
                                      mAsyncInit.get(),       mAsyncDeInit.get(),        mSyncInit.get(),
                                      mSyncDeInit.get(),      mConfigChangedLogic.get(), mConfigChangedOutput.get()};
    for (GraphTracker* tracker : trackers)
    {
        if (tracker != nullptr)
        {
            tracker->DeInit();
        }
    }
    mOwnFinishOutput.reset();
    mFinishOutput = nullptr;
    mOwnProcessOutput.reset();
    mProcessOutput = nullptr;
    mOwnFinishInput.reset();
    mFinishInput = nullptr;
    mOwnProcessInput.reset();
    mProcessInput = nullptr;
    mOwnFinishLogic.reset();
    mFinishLogic = nullptr;
    mOwnProcessLogic.reset();
    mProcessLogic = nullptr;
    mAsyncInit.reset();
    mAsyncDeInit.reset();
    mSyncInit.reset();
    mSyncDeInit.reset();
    mConfigChangedLogic.reset();
    mConfigChangedOutput.reset();
    return true;
}

Bool Engine::DeInit()
{
    if (!mInitialized && mAppConfiguration == nullptr)
    {
        return false;
    }
    if (mStarted)
    {
        VESK_PRINT_ERROR("Engine is still started");
        return false;
    }
    ReleaseStartLeftovers();
    VESK_ENGINE_STEP("DeInit: application state and logic");
    mDispatch.RemoveCallBack(INVOKE_METHOD_CALL_MESSAGE);
    mAppState.reset();
    if (mLogicFactory != nullptr)
    {
        if (mLogicState != nullptr)
        {
            mLogicState->DeInit();
            mLogicFactory->DestroyState(mLogicState);
        }
        if (mLogicDeviceHandler != nullptr)
        {
            mLogicFactory->DestroyDeviceHandler(mLogicDeviceHandler);
        }
        mLogicFactory->DeInit();
        Logic::Factory::Destroy(mLogicFactory);
    }
    if (mNetFactory != nullptr)
    {
        mNetFactory->DeInit();
        Net::Factory::Destroy(mNetFactory);
    }
    VESK_ENGINE_STEP("DeInit: loader");
    if (mLoader != nullptr)
    {
        mLoader->DeInit();
        mLoader.reset();
    }
    VESK_ENGINE_STEP("DeInit: screenshot control");
    if (mScreenshotControl != nullptr)
    {
        mDeviceHandler->RemoveScreenshotControl(mScreenshotControl.get());
        mScreenshotControl.reset();
    }
    VESK_ENGINE_STEP("DeInit: graph trackers");
    DeInitTrackers();
    VESK_ENGINE_STEP("DeInit: renderers");
    if (mFactories != nullptr)
    {
        if (mAudioRenderer != nullptr)
        {
            mAudioRenderer->DeInit();
            mFactories->mAudio->DestroyRenderer(mAudioRenderer);
        }
        if (mVideoRenderer != nullptr)
        {
            mVideoRenderer->DeInit();
            mFactories->mVideo->DestroyRenderer(mVideoRenderer);
        }
        if (mPhysicsSimulator != nullptr)
        {
            mPhysicsSimulator->DeInit();
            mFactories->mPhysics->DestroySimulator(mPhysicsSimulator);
        }
    }
    VESK_ENGINE_STEP("DeInit: resource collection");
    if (mCollection != nullptr)
    {
        for (SInt32 i = 0; i < BuiltInPackages::GetCount(); ++i)
        {
            mCollection->UnregisterPackageData(BuiltInPackages::GetName(i));
        }
        mCollection->DeInit();
        mResourceFactory->DestroyCollection(mCollection);
    }
    VESK_ENGINE_STEP("DeInit: application factory classes and add-ons");
    if (mFactories != nullptr && mFactories->mGraph != nullptr)
    {
        AppFactoryRegistry registry(mFactories->mGraph, mResourceFactory, mFactories->mAudio, mFactories->mVideo,
                                    mFactories->mPhysics);
        if (mApp != nullptr && !mApp->UnregisterCustomFactoryClasses(&registry))
        {
            VESK_PRINT_ERROR("Failed to unregister custom app factory classes");
        }
        for (UInt32 i = mAddonRegistry.GetNumberOfAddons(); i-- > 0;)
        {
            if (!mAddonRegistry.GetAddon(i)->UnregisterCustomFactoryClasses(&registry))
            {
                VESK_PRINT_ERROR("Failed to unregister custom add-on factory classes");
                return false;
            }
        }
        if (mApp != nullptr && !mApp->UnregisterCustomAddonClasses(&mAddonRegistry))
        {
            VESK_PRINT_ERROR("Failed to unregister custom add-on classes");
            return false;
        }
    }
    VESK_ENGINE_STEP("DeInit: factories");
    if (mFactories != nullptr)
    {
        if (mFactories->mGraph != nullptr)
        {
            mFactories->mGraph->DeInit();
            Graph::IFactory* graph = mFactories->mGraph;
            Graph::Factory::Destroy(graph);
        }
        if (mFactories->mAudio != nullptr)
        {
            mFactories->mAudio->DeInit();
            Audio::DestroyFactory(mFactories->mAudio);
        }
        if (mFactories->mVideo != nullptr)
        {
            mFactories->mVideo->DeInit();
            Video::DestroyFactory(mFactories->mVideo);
        }
        if (mFactories->mPhysics != nullptr)
        {
            mFactories->mPhysics->DeInit();
            Physics::DestroyFactory(mFactories->mPhysics);
        }
        mFactories.reset();
    }
    if (mResourceFactory != nullptr)
    {
        mResourceFactory->DeInit();
        Resource::Factory::Destroy(mResourceFactory);
    }
    if (mUtilFactory != nullptr)
    {
        mUtilFactory->DeInit();
        mUtilFactory = nullptr;
    }
    VESK_ENGINE_STEP("DeInit: clock, debug overlay, statistics");
    mClock.reset();
    mDebugOverlay.reset();
    mStatistics.reset();
    if (mApp != nullptr)
    {
        mAppConfiguration->UnregisterApp(mApp);
    }
    mApp = nullptr;
    mAppConfiguration = nullptr;
    mEngineConfiguration = nullptr;
    mPlatformConfiguration = nullptr;
    mDeviceHandler = nullptr;
    mInitialized = false;
    return true;
}
} // namespace Vesk::Core
