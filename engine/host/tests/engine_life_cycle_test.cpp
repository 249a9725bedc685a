#include "engine/base/shared_pointer.h"
#include "engine/core/app_addon_registry.h"
#include "engine/core/graph_process_trackers.h"
#include "engine/core/graph_root.h"
#include "engine/core/graph_service_tracker.h"
#include "engine/core/i_addon.h"
#include "engine/graph/i_node.h"
#include "engine/graph/node.h"
#include "engine/host/headless_host.h"
#include "engine/host/logic_thread.h"
#include "engine/host/tests/engine_fixture.h"
#include "engine/video/gl/gl_platform.h"
#include "platform/egl/egl_context.h"
#include "testing/captured_output.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using namespace Vesk;
using namespace Vesk::Core;
using namespace Vesk::Core::Testing;

namespace
{
// The lines of the captured text that contain the marker, with everything before the marker cut off.
std::vector<std::string> LinesWith(const std::string& text, const std::string& marker)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
    {
        const size_t at = line.find(marker);
        if (at != std::string::npos)
        {
            lines.push_back(line.substr(at));
        }
    }
    return lines;
}

using LifeCycleTest = EngineFixture;

TEST_F(LifeCycleTest, OperationsOutOfOrderAnswerAsTheStateMachineSays)
{
    std::string printed = TestSupport::PrintedToStderr([&] { EXPECT_FALSE(mEngine->Start()); });
    EXPECT_NE(printed.find("Engine is not initialized"), std::string::npos);
    printed = TestSupport::PrintedToStderr([&] { EXPECT_FALSE(mEngine->Stop()); });
    EXPECT_NE(printed.find("Engine is not initialized"), std::string::npos);
    printed = TestSupport::PrintedToStderr([&] { EXPECT_FALSE(mEngine->DeInit()); });
    EXPECT_EQ(printed, "") << "a DeInit of an engine never initialised is silent";

    ASSERT_TRUE(InitEngine());
    printed = TestSupport::PrintedToStderr([&] { EXPECT_FALSE(InitEngine()); });
    EXPECT_EQ(printed, "") << "a second Init is refused without a line";
    EXPECT_TRUE(mEngine->Stop()) << "Stop before Start";
    printed = TestSupport::PrintedToStderr([&] { EXPECT_FALSE(mEngine->Pause()); });
    EXPECT_NE(printed.find("Engine is not started"), std::string::npos);

    ASSERT_TRUE(mEngine->Start());
    EXPECT_TRUE(mEngine->Start()) << "a second Start does nothing";
    EXPECT_TRUE(mEngine->Continue()) << "Continue on a running engine";
    EXPECT_TRUE(mEngine->Pause());
    EXPECT_TRUE(mEngine->IsPaused());
    EXPECT_EQ(mAppConfiguration->GetAppRunState(), IEnums::AppRunState::PAUSED);
    EXPECT_TRUE(mEngine->Pause()) << "Pause on a paused engine";
    EXPECT_TRUE(mEngine->Continue());
    EXPECT_FALSE(mEngine->IsPaused());
    EXPECT_EQ(mAppConfiguration->GetAppRunState(), IEnums::AppRunState::RUNNING);
    EXPECT_TRUE(mEngine->Suspend());
    EXPECT_TRUE(mEngine->IsSuspended());
    EXPECT_TRUE(mEngine->Resume()) << "a suspension without unloading only clears the flag";
    EXPECT_FALSE(mEngine->IsSuspended());
    EXPECT_TRUE(mEngine->Stop());
    EXPECT_TRUE(mEngine->DeInit());
    EXPECT_EQ(mApp.mCalls, (std::vector<std::string>{"Init", "DeInit"}));
}

using Log = std::vector<std::string>;

// The calls an application and an add-on both answer, each written as "<name> <call>" into a log they share.
template <class Base> class LoggedCalls : public Base
{
public:
    Bool RegisterCustomFactoryClasses(IAppFactoryRegistry*) override { return Note("RegisterFactories"); }
    Bool UnregisterCustomFactoryClasses(IAppFactoryRegistry*) override { return Note("UnregisterFactories"); }
    Bool RegisterCustomModuleClasses(IAppModuleRegistry*) override { return Note("RegisterModules"); }
    Bool UnregisterCustomModuleClasses(IAppModuleRegistry*) override { return Note("UnregisterModules"); }
    Bool Init(const IAppState*) override { return Note("Init"); }
    Bool DeInit(const IAppState*) override { return Note("DeInit"); }

protected:
    LoggedCalls(const char* name, Log& log) : mName(name), mLog(log) {}
    Bool Note(const char* call)
    {
        mLog.push_back(mName + " " + call);
        return true;
    }

private:
    std::string mName;
    Log& mLog;
};

// An add-on that logs its calls under its name; its Configure answers as it is told.
class LoggingAddon final : public LoggedCalls<IAddon>
{
public:
    LoggingAddon(const char* name, Log& log, Bool configures = true) : LoggedCalls(name, log), mConfigures(configures)
    {
    }
    Bool Configure(IEngineConfiguration*, IFileInterface*) override { return Note("Configure") && mConfigures; }

private:
    Bool mConfigures;
};

// An application that registers its add-ons and logs its own calls under "app".
class AddonApp final : public LoggedCalls<App::AppBase>
{
public:
    explicit AddonApp(Log& log) : LoggedCalls("app", log) {}
    Bool RegisterCustomAddonClasses(IAppAddonRegistry* registry) override
    {
        Note("RegisterAddons");
        for (const SharedPointer<IAddon>& addon : mAddons)
        {
            registry->AddAddon(addon);
        }
        return true;
    }
    Bool UnregisterCustomAddonClasses(IAppAddonRegistry* registry) override
    {
        Note("UnregisterAddons");
        for (const SharedPointer<IAddon>& addon : mAddons)
        {
            registry->RemoveAddon(addon);
        }
        return true;
    }

    std::vector<SharedPointer<IAddon>> mAddons;
};

// The application and its add-ons are called at the points of the life cycle the application interface names: the
// add-ons in registration order and before the application while the engine comes up, after it and in reverse
// order while it goes down; an add-on whose Configure fails stops Init there.
TEST_F(LifeCycleTest, AddOnsAreCalledInRegistrationOrderAndTakenDownInReverse)
{
    Log log;
    AddonApp app(log);
    app.mAddons = {SharedPointer<IAddon>(new LoggingAddon("a", log)),
                   SharedPointer<IAddon>(new LoggingAddon("b", log))};
    const auto calls = [&]
    {
        Log taken;
        taken.swap(log);
        return taken;
    };
    ASSERT_TRUE(mEngine->Init(&app, mEngineConfiguration, mDeviceHandler));
    EXPECT_EQ(calls(), (Log{"app RegisterAddons", "a Configure", "a RegisterFactories", "b Configure",
                            "b RegisterFactories", "app RegisterFactories"}));
    ASSERT_TRUE(mEngine->Start());
    EXPECT_EQ(calls(),
              (Log{"a RegisterModules", "b RegisterModules", "app RegisterModules", "a Init", "b Init", "app Init"}));
    ASSERT_TRUE(mEngine->Stop());
    EXPECT_EQ(calls(), (Log{"app DeInit", "b DeInit", "a DeInit", "app UnregisterModules", "b UnregisterModules",
                            "a UnregisterModules"}));
    ASSERT_TRUE(mEngine->DeInit());
    EXPECT_EQ(calls(), (Log{"app UnregisterFactories", "b UnregisterFactories", "a UnregisterFactories",
                            "app UnregisterAddons"}));

    app.mAddons = {SharedPointer<IAddon>(new LoggingAddon("refusing", log, false)),
                   SharedPointer<IAddon>(new LoggingAddon("after", log))};
    const std::string printed =
        TestSupport::PrintedToStderr([&] { EXPECT_FALSE(mEngine->Init(&app, mEngineConfiguration, mDeviceHandler)); });
    EXPECT_NE(printed.find("Failed to configure add-on"), std::string::npos) << printed;
    EXPECT_EQ(calls(), (Log{"app RegisterAddons", "refusing Configure"}));
    ASSERT_TRUE(mEngine->DeInit()) << "a failed Init is taken down";
    calls();
}

// A frame asked of an engine that has no graph root and no threads (initialised but not started yet, or stopped
// again; a repaint can come at any time) is refused, and the frames of a new Start run.
TEST_F(LifeCycleTest, FramesOfAnEngineThatIsNotStartedAreRefused)
{
    ASSERT_TRUE(InitEngine());
    const auto refused = [&](const char* what)
    {
        SCOPED_TRACE(what);
        mClock.AdvanceSeconds(1.0 / 60.0);
        const std::string printed = TestSupport::PrintedToStderr(
            [&]
            {
                EXPECT_FALSE(mEngine->BeginFrame());
                EXPECT_FALSE(mEngine->EndFrame());
            });
        EXPECT_NE(printed.find("Engine is not started"), std::string::npos) << printed;
    };
    refused("initialised");
    ASSERT_TRUE(mEngine->Start()) << "the refused frame left no frame begun";
    ASSERT_TRUE(RunFrame());
    ASSERT_TRUE(mEngine->Stop());
    refused("stopped");

    // A Stop between BeginFrame and EndFrame (the logic on the render thread, so that no step is under way): the
    // EndFrame that follows is refused, and that frame does not hold up the next run.
    UseSequentialLogic();
    ASSERT_TRUE(mEngine->Start());
    mClock.AdvanceSeconds(1.0 / 60.0);
    ASSERT_TRUE(mEngine->BeginFrame());
    ASSERT_TRUE(mEngine->Stop());
    TestSupport::PrintedToStderr([&] { EXPECT_FALSE(mEngine->EndFrame()); });
    ASSERT_TRUE(mEngine->Start());
    EXPECT_TRUE(RunFrame());
}

TEST_F(LifeCycleTest, InitAndDeInitBuildAndTakeDownTheSubsystemsInOrder)
{
    mAppConfiguration->SetDebugLevel(2);
    const std::string init = TestSupport::PrintedToStderr([&] { ASSERT_TRUE(InitEngine()); });
    EXPECT_EQ(LinesWith(init, "Init: "),
              (std::vector<std::string>{
                  "Init: statistics, debug overlay, clock", "Init: util factory", "Init: resource factory",
                  "Init: physics factory", "Init: video factory", "Init: audio factory", "Init: graph factory",
                  "Init: application add-ons and factory classes", "Init: resource collection and built-in packages",
                  "Init: physics simulator", "Init: video renderer", "Init: audio renderer", "Init: graph trackers",
                  "Init: screenshot control", "Init: loader", "Init: net factory", "Init: logic factory",
                  "Init: logic device handler and logic state", "Init: done"}));
    const std::string start = TestSupport::PrintedToStderr([&] { ASSERT_TRUE(mEngine->Start()); });
    EXPECT_EQ(
        LinesWith(start, "Start: "),
        (std::vector<std::string>{"Start: renderers", "Start: logic and loader threads", "Start: graph root",
                                  "Start: application modules", "Start: start-up packages", "Start: first frame"}));
    const std::string stop = TestSupport::PrintedToStderr([&] { ASSERT_TRUE(mEngine->Stop()); });
    EXPECT_EQ(LinesWith(stop, "Stop: "),
              (std::vector<std::string>{"Stop: debug overlay and statistics", "Stop: logic thread",
                                        "Stop: loader thread", "Stop: packages", "Stop: application modules",
                                        "Stop: graph root", "Stop: threads and renderers"}));
    const std::string deInit = TestSupport::PrintedToStderr([&] { ASSERT_TRUE(mEngine->DeInit()); });
    EXPECT_EQ(
        LinesWith(deInit, "DeInit: "),
        (std::vector<std::string>{"DeInit: application state and logic", "DeInit: loader", "DeInit: screenshot control",
                                  "DeInit: graph trackers", "DeInit: renderers", "DeInit: resource collection",
                                  "DeInit: application factory classes and add-ons", "DeInit: factories",
                                  "DeInit: clock, debug overlay, statistics"}));
    EXPECT_FALSE(mEngine->IsInitialized());
}

// A stopped engine is started again and runs frames with both threads: the loader's shutdown at Stop ended.
TEST_F(LifeCycleTest, AStoppedEngineStartsAgain)
{
    ASSERT_TRUE(StartEngine());
    ASSERT_TRUE(RunFrame());
    ASSERT_TRUE(mEngine->Stop());
    ASSERT_TRUE(mEngine->Start());
    EXPECT_TRUE(RunFrame());
    EXPECT_TRUE(RunFrame());
}

// The logic thread of a restarted engine runs one step per frame from the first frame on: the signal with which the
// last run's thread was sent off does not start a step of its own, out of step with the frames.
TEST_F(LifeCycleTest, ARestartedEnginesLogicRunsOneStepPerFrame)
{
    ASSERT_TRUE(StartEngine());
    ASSERT_TRUE(RunFrame());
    ASSERT_TRUE(mEngine->Stop());
    ASSERT_TRUE(mEngine->Start());
    EXPECT_EQ(mEngine->GetLogicThread()->GetStepCount(), 1u);
    for (UInt32 frame = 2; frame <= 5; ++frame)
    {
        ASSERT_TRUE(RunFrame());
        EXPECT_EQ(mEngine->GetLogicThread()->GetStepCount(), frame);
    }
}

TEST_F(LifeCycleTest, MethodCallDrainTimeIsTruncatedToWholeMicroseconds)
{
    struct Case
    {
        const char* what;
        Double seconds;
        UInt64 microSeconds;
    };
    const Case cases[] = {{"the default", 0.015, 15000}, {"below a microsecond", 0.0000005, 0}, {"none", 0.0, 0}};
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.what);
        mEngineConfiguration->SetMethodCallDrainTime(row.seconds);
        ASSERT_TRUE(InitEngine());
        EXPECT_EQ(mEngine->GetMethodCallDrainTime().GetMicroSeconds(), row.microSeconds);
        ASSERT_TRUE(mEngine->DeInit());
    }
}

TEST_F(LifeCycleTest, AFailingApplicationInitStopsStartAndEverythingIsStillReleased)
{
    mApp.mInitResult = false;
    const std::string printed = TestSupport::PrintedToStderr([&] { EXPECT_FALSE(StartEngine()); });
    EXPECT_NE(printed.find("Failed to init app"), std::string::npos);
    // The fixture's Stop and DeInit release what Start made; ASan reports anything left behind.
}

// The factory's destroy operations and their free forms refuse an object of another class and keep the pointer.
TEST_F(LifeCycleTest, DestroyEngineRefusesAnotherClassAndKeepsThePointer)
{
    class OtherEngine final : public IEngine
    {
    public:
        Bool InvokeMethodCall(const IMethodCall*, Bool) override { return false; }
    } other;
    IEngine* pointer = &other;
    EXPECT_FALSE(mFactory.DestroyEngine(pointer));
    EXPECT_EQ(pointer, &other);
    EXPECT_FALSE(DeleteEngine(pointer)) << "the free form";
    EXPECT_EQ(pointer, &other);
    IDeviceHandler* handler = nullptr;
    EXPECT_FALSE(mFactory.DestroyDeviceHandler(handler));
    EXPECT_FALSE(DeleteDeviceHandler(handler));
    IPlatformConfiguration* none = nullptr;
    EXPECT_FALSE(mFactory.DestroyPlatformConfiguration(none));

    // The free forms delete the factory's own objects and clear the pointer.
    IEngine* engine = mFactory.CreateEngine();
    ASSERT_NE(engine, nullptr);
    EXPECT_TRUE(DeleteEngine(engine));
    EXPECT_EQ(engine, nullptr);
    handler = mFactory.CreateDeviceHandler();
    ASSERT_NE(handler, nullptr);
    EXPECT_TRUE(DeleteDeviceHandler(handler));
    EXPECT_EQ(handler, nullptr);
}

TEST_F(LifeCycleTest, WithoutMultiThreadingBothLoopsRunOnTheRenderThread)
{
    mPlatform->SetMultiThreadingAvailable(false);
    ASSERT_TRUE(StartEngine());
    EXPECT_EQ(mEngine->GetLogicRunLoopMode(), IEnums::RunLoopMode::SEQUENTIAL);
    EXPECT_EQ(mEngine->GetLoaderRunLoopMode(), IEnums::RunLoopMode::SEQUENTIAL);
    EXPECT_FALSE(mEngine->GetLogicThread()->IsRunning());
    EXPECT_TRUE(RunFrame());
    EXPECT_TRUE(mEngine->Stop());
}

// A process-logic tracker of the host's that counts the ticks it prepares.
class CountingProcessLogicTracker final : public GraphProcessLogicTracker
{
public:
    using GraphProcessLogicTracker::GraphProcessLogicTracker;
    Bool BeginTick() override
    {
        ++mTicks;
        return GraphProcessLogicTracker::BeginTick();
    }
    UInt32 mTicks = 0;
};

TEST_F(LifeCycleTest, PassTrackersAreReplacedOnlyBetweenInitAndStart)
{
    // Each setter with null: the engine's own tracker (again).
    Bool (*const setters[])(Engine&) = {
        [](Engine& e) { return e.SetProcessLogicTracker(nullptr); },
        [](Engine& e) { return e.SetFinishLogicTracker(nullptr); },
        [](Engine& e) { return e.SetProcessInputTracker(nullptr); },
        [](Engine& e) { return e.SetFinishInputTracker(nullptr); },
        [](Engine& e) { return e.SetProcessOutputTracker(nullptr); },
        [](Engine& e) { return e.SetFinishOutputTracker(nullptr); },
    };
    for (auto set : setters)
    {
        EXPECT_FALSE(set(*mEngine)) << "before Init there is nothing to replace";
    }
    ASSERT_TRUE(InitEngine());
    GraphProcessLogicTracker* own = mEngine->GetProcessLogicTracker();
    CountingProcessLogicTracker replacement(mEngine->GetClock(), mAppConfiguration, mEngine->GetPhysicsSimulator(),
                                            mEngine->GetResourceCollection());
    ASSERT_TRUE(replacement.Init());
    replacement.mTicks = 0;
    ASSERT_TRUE(mEngine->SetProcessLogicTracker(&replacement));
    EXPECT_EQ(mEngine->GetProcessLogicTracker(), &replacement);

    UseSequentialLogic();
    ASSERT_TRUE(mEngine->Start());
    for (auto set : setters)
    {
        EXPECT_FALSE(set(*mEngine)) << "a started engine keeps its trackers";
    }
    EXPECT_EQ(mEngine->GetProcessLogicTracker(), &replacement);
    const UInt32 before = replacement.mTicks;
    ASSERT_TRUE(RunFrame());
    ASSERT_TRUE(RunFrame());
    EXPECT_EQ(replacement.mTicks, before + 2) << "one tick a frame, prepared by the host's tracker";
    ASSERT_TRUE(mEngine->Stop());
    EXPECT_EQ(replacement.GetGraphRoot(), nullptr) << "Stop takes the root away from the tracker in use";

    EXPECT_TRUE(mEngine->SetProcessLogicTracker(nullptr)) << "stopped: null puts the engine's own back";
    EXPECT_EQ(mEngine->GetProcessLogicTracker(), own);
    for (auto set : setters)
    {
        EXPECT_TRUE(set(*mEngine));
    }
    replacement.DeInit();
}

// Start hands the graphics flags to the GL back end and takes a reference on its platform record, which probes the
// render context's driver; Stop drops that reference only, so a host's own stays. Without a GL context (the null
// renderer) the probe finds no driver and the engine runs on without a record.
TEST(GraphicsPlatformTest, StartTakesAndStopDropsOneReferenceOnTheGlPlatformRecord)
{
    namespace GL = Video::GlPlatform;
    {
        HeadlessHost host;
        host.GetEngineConfiguration()->SetGraphicsGlobalFlag(true);
        ASSERT_TRUE(host.Init(nullptr));
        ASSERT_TRUE(host.GetEngine()->Start());
        EXPECT_TRUE(GL::GetGraphicsGlobalFlag());
        EXPECT_EQ(GL::GetInfo(), nullptr) << "no GL context, no record";
        EXPECT_TRUE(host.GetEngine()->Stop());
        host.GetEngineConfiguration()->SetGraphicsGlobalFlag(false);
        ASSERT_TRUE(host.GetEngine()->Start());
        EXPECT_FALSE(GL::GetGraphicsGlobalFlag());
    }
    if (!Platform::EglContext::HasFormat(Platform::EglFrameBufferFormat()))
    {
        GTEST_SKIP() << "No EGL device; the Debian packages libegl-mesa0 and libgl1-mesa-dri bring Mesa's llvmpipe";
    }
    {
        HeadlessHost host(IEnums::VideoApi::GLES20);
        host.GetAppConfiguration()->SetDisplaySize(64, 32);
        ASSERT_TRUE(host.Init(nullptr)) << "the host's window holds a reference of its own";
        ASSERT_NE(GL::GetInfo(), nullptr);
        ASSERT_TRUE(host.GetEngine()->Start());
        ASSERT_TRUE(host.GetEngine()->Stop());
        EXPECT_NE(GL::GetInfo(), nullptr) << "Stop left the host's reference";
        ASSERT_TRUE(host.GetEngine()->DeInit());
    }
    EXPECT_EQ(GL::GetInfo(), nullptr) << "the last reference went with the host";
}

TEST_F(LifeCycleTest, TheDefaultLogicModeRunsTheLogicOnItsOwnThread)
{
    ASSERT_TRUE(StartEngine());
    EXPECT_EQ(mEngine->GetLogicRunLoopMode(), IEnums::RunLoopMode::INTERLEAVED);
    EXPECT_TRUE(mEngine->GetLogicThread()->IsRunning());
    EXPECT_TRUE(RunFrame());
}
} // namespace

namespace
{
TEST_F(LifeCycleTest, TheGraphRootOfAStartedEngineMakesTheAudioNodes)
{
    ASSERT_TRUE(StartEngine());
    GraphRoot* root = mEngine->GetGraphRoot();
    ASSERT_NE(root, nullptr);
    for (const char* name : {"AudioSource", "AudioSequence", "Listener", "ListenerTransform"})
    {
        SCOPED_TRACE(name);
        Graph::INode* node = root->CreateNode(String(name), String("sound"));
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(std::string(node->GetClassInfo().GetClassName().Begin()), std::string("Vesk::Graph::") + name);
        EXPECT_TRUE(root->DestroyGraph(node));
    }
}
} // namespace

namespace
{
// A graph init or de-init asked to release the logic state lock releases it only for a caller that holds it: a
// window's command outside the logic steps holds nothing, and taking the lock again afterwards would leave the
// window's thread holding it for good (the logic and loader threads then wait on it for ever).
TEST_F(LifeCycleTest, AGraphInitAskedToReleaseTheLogicStateLeavesTheLockAsItFoundIt)
{
    ASSERT_TRUE(StartEngine());
    GraphRoot* root = mEngine->GetGraphRoot();
    Graph::INode* node = root->CreateNode(String("Transform"), String("window"));
    ASSERT_NE(node, nullptr);

    ASSERT_FALSE(mEngine->HoldsLogicState());
    EXPECT_TRUE(root->InitGraph(node, root->GetRootNode(), -1, true));
    EXPECT_FALSE(mEngine->HoldsLogicState());
    EXPECT_TRUE(root->DeInitGraph(node, true));
    EXPECT_FALSE(mEngine->HoldsLogicState());

    ASSERT_TRUE(mEngine->LockLogicState());
    EXPECT_TRUE(root->InitGraph(node, root->GetRootNode(), -1, true));
    EXPECT_TRUE(mEngine->HoldsLogicState());
    EXPECT_TRUE(mEngine->UnlockLogicState());
    EXPECT_FALSE(mEngine->HoldsLogicState());

    EXPECT_TRUE(RunFrame());
    EXPECT_TRUE(root->DeInitGraph(node, false));
    EXPECT_TRUE(root->DestroyGraph(node));
}

// A node that records, as it initialises and de-initialises, whether its thread holds the logic state lock.
class LockWitness final : public Graph::Node
{
public:
    LockWitness(const Graph::IFactory* factory, Engine* engine) : Graph::Node(factory), mEngine(engine) {}
    Bool mHeldInInit = false;
    Bool mHeldInDeInit = false;

protected:
    Bool InitSelf(Graph::IInitTracker* tracker) override
    {
        mHeldInInit = mEngine->HoldsLogicState();
        return Graph::Node::InitSelf(tracker);
    }
    Bool DeInitSelf(Graph::IDeInitTracker* tracker) override
    {
        mHeldInDeInit = mEngine->HoldsLogicState();
        return Graph::Node::DeInitSelf(tracker);
    }

private:
    Engine* mEngine;
};

// A logic tick holds the logic state and then the root. A graph init or de-init asked from there to release the
// logic state keeps it: taking it again while holding the root would reverse the tick's order, and a package's
// logic initialised meanwhile on the loader thread (logic state, then root) would leave both threads waiting.
// With the logic state alone held, as in a package's logic init, the release stands.
TEST_F(LifeCycleTest, AGraphInitInsideALogicTickKeepsTheLogicState)
{
    ASSERT_TRUE(StartEngine());
    GraphRoot* root = mEngine->GetGraphRoot();
    auto* node = new LockWitness(mEngine->GetAsyncInitTracker()->GetGraphFactory(), mEngine);

    ASSERT_TRUE(mEngine->LockLogicState());
    ASSERT_TRUE(root->Lock());
    EXPECT_TRUE(root->InitGraph(node, root->GetRootNode(), -1, true));
    EXPECT_TRUE(node->mHeldInInit);
    EXPECT_TRUE(root->DeInitGraph(node, true));
    EXPECT_TRUE(node->mHeldInDeInit);
    EXPECT_TRUE(root->Unlock());

    EXPECT_TRUE(root->InitGraph(node, root->GetRootNode(), -1, true));
    EXPECT_FALSE(node->mHeldInInit);
    EXPECT_TRUE(root->DeInitGraph(node, true));
    EXPECT_FALSE(node->mHeldInDeInit);
    EXPECT_TRUE(mEngine->HoldsLogicState());
    EXPECT_TRUE(mEngine->UnlockLogicState());
    EXPECT_TRUE(root->DestroyGraph(node));
}
} // namespace
