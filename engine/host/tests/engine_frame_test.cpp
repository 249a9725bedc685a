#include "engine/base/c_runtime.h"
#include "engine/base/i_method_call.h"
#include "engine/base/message_queue.h"
#include "engine/base/thread.h"
#include "engine/core/graph_finish_trackers.h"
#include "engine/core/graph_root.h"
#include "engine/core/graph_service_tracker.h"
#include "engine/core/i_graph_root.h"
#include "engine/core/i_package.h"
#include "engine/core/i_video_interface.h"
#include "engine/core/logic_factory.h"
#include "engine/graph/i_node.h"
#include "engine/host/debug_overlay.h"
#include "engine/host/loader.h"
#include "engine/host/logic_thread.h"
#include "engine/host/tests/engine_fixture.h"
#include "engine/logic/base_processor.h"
#include "engine/logic/i_state.h"
#include "engine/resource/i_package.h"
#include "engine/video/i_renderer.h"
#include "testing/captured_output.h"
#include "testing/vesk/graph_description.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

using namespace Vesk;
using namespace Vesk::Core;
using namespace Vesk::Core::Testing;

namespace
{
// A call that records the thread it ran on; its result is what the test asks for. Like every method call it
// deletes itself when it runs, so the engine must not delete it again.
class RecordingCall final : public IMethodCall
{
public:
    RecordingCall(std::atomic<UInt64>& threadId, Bool result) : mThreadId(threadId), mResult(result) {}
    Bool Invoke() const override
    {
        mThreadId.store(System::Thread::GetCurrentThreadId());
        const Bool result = mResult;
        delete this;
        return result;
    }

private:
    std::atomic<UInt64>& mThreadId;
    Bool mResult;
};

// A headless video interface whose render context refuses to be made current while the test asks it to.
class RefusingVideoInterface final : public IVideoInterface
{
public:
    Bool IsAnyThreadAllowed() const override { return true; }
    void* GetNativeDevice() const override { return nullptr; }
    Bool ActivateRenderContext() override { return !mRefuse.load(); }
    Bool DeactivateRenderContext() override { return true; }
    Bool ActivateLoaderContext() override { return true; }
    Bool DeactivateLoaderContext() override { return true; }
    Bool BeginWindowTarget() override { return true; }
    Bool EndWindowTarget() override { return true; }

    std::atomic<Bool> mRefuse{false};
};

class FrameTest : public EngineFixture, public ::testing::WithParamInterface<IEnums::RunLoopMode>
{
protected:
    void SetUp() override { mEngineConfiguration->SetLogicThreadMode(GetParam()); }
};

TEST_P(FrameTest, EveryFrameRunsOneLogicStepWithTheClocksTicks)
{
    ASSERT_TRUE(StartEngine());
    const UInt32 stepsAfterStart = mEngine->GetLogicThread()->GetStepCount();
    EXPECT_EQ(stepsAfterStart, 1u) << "the first frame pair starts exactly one step";
    for (int i = 0; i < 10; ++i)
    {
        ASSERT_TRUE(RunFrame(0.02));
    }
    EXPECT_EQ(mEngine->GetLogicThread()->GetStepCount(), stepsAfterStart + 10);
    EXPECT_EQ(mEngine->GetLogicThread()->GetLastTickCount(), 1u) << "the default limits give one tick a frame";
    EXPECT_EQ(mEngine->GetClock()->GetTotalTickCount(), 10u);
}

TEST_P(FrameTest, AFixedTickDurationCatchesUpWithRealTime)
{
    // Powers of two, so that the sums of tick durations are exact.
    mEngineConfiguration->SetTickDurationRange(1.0 / 64.0, 1.0 / 64.0);
    mEngineConfiguration->SetTickCountRange(1, 10);
    mAppConfiguration->SetSmoothingFactor(1.0);
    ASSERT_TRUE(StartEngine());
    ASSERT_TRUE(RunFrame(4.0 / 64.0));
    EXPECT_EQ(mEngine->GetLogicThread()->GetLastTickCount(), 3u) << "the start frame's one tick counts";
    for (int i = 0; i < 4; ++i)
    {
        ASSERT_TRUE(RunFrame(4.0 / 64.0));
        EXPECT_EQ(mEngine->GetLogicThread()->GetLastTickCount(), 4u);
    }
    ASSERT_TRUE(RunFrame(10.0));
    EXPECT_EQ(mEngine->GetLogicThread()->GetLastTickCount(), 10u) << "a long stall runs at most the maximum";
}

TEST_P(FrameTest, FixedFramesUseTheirRateAndARateOfZeroKeepsTheMeasuredDelta)
{
    mAppConfiguration->SetSmoothingFactor(0.5);
    ASSERT_TRUE(StartEngine());
    struct Case
    {
        const char* what;
        UInt32 rate;
        Double advanced;
        Double delta;
    };
    const Case cases[] = {
        {"30 frames a second, whatever the measured time", 30, 0.25, 1.0 / 30.0},
        {"a rate of 0: the measured delta, unsmoothed", 0, 0.125, 0.125},
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.what);
        mAppConfiguration->SetFixedFrames(row.rate, 3);
        for (int i = 0; i < 3; ++i)
        {
            ASSERT_TRUE(RunFrame(row.advanced));
            EXPECT_NEAR(mEngine->GetClock()->GetFrameDeltaSeconds(), row.delta, 1e-9);
        }
    }
}

TEST_P(FrameTest, TheStatisticsTextStartsWithFramesPerSecondAndTicks)
{
    mAppConfiguration->SetSmoothingFactor(1.0);
    ASSERT_TRUE(StartEngine());
    ASSERT_TRUE(RunFrame(0.0));
    EXPECT_EQ(std::string(mEngine->GetSystemStatisticsText().Begin()).rfind("FPS:0\nTPF:", 0), 0u);
    ASSERT_TRUE(RunFrame(0.02));
    EXPECT_EQ(std::string(mEngine->GetSystemStatisticsText().Begin()).rfind("FPS:50\nTPF:1\n", 0), 0u);
}

// The statistics take the resource collection's data size each frame: the built-in debug package is about 18 KB.
TEST_P(FrameTest, TheStatisticsTextShowsTheResourceCollectionsData)
{
    ASSERT_TRUE(InitEngine());
    ASSERT_NE(mEngine->GetLoader()->AddPackage("debug", IPackage::STARTUP), nullptr);
    ASSERT_TRUE(mEngine->Start());
    ASSERT_TRUE(RunFrame());
    const UInt32 bytes = mEngine->GetResourceCollection()->GetTotalDataSize();
    EXPECT_GT(bytes, 10000u);
    const std::string line = System::PrintToString("MB RCol: %6.2f\n", Double(bytes) / 1048576.0).Begin();
    EXPECT_NE(std::string(mEngine->GetSystemStatisticsText().Begin()).find(line), std::string::npos)
        << line << mEngine->GetSystemStatisticsText().Begin();
}

// Every cube of a scene under a camera and a material is a draw item of the null renderer's frame, and the frame's
// statistics count them, whichever thread builds the frame.
TEST_P(FrameTest, TheStatisticsCountTheNullRenderersDrawItems)
{
    mEngineConfiguration->SetVideoApi(IEnums::VideoApi::DUMMY);
    ASSERT_TRUE(StartEngine());
    ASSERT_EQ(mEngine->GetVideoRenderer()->GetVideoApi(), IEnums::VideoApi::DUMMY);
    using Vesk::Testing::Describe;
    auto material = Describe("MaterialState", {"materialId", "material"});
    for (const char* x : {"0", "2"})
    {
        material->Add(Describe("Transform", {"posX", x, "posZ", "-5"}, Describe("CubeGeometry", {}),
                               Describe("CubeGeometry", {}), Describe("CubeGeometry", {})));
    }
    Vesk::Testing::DescribedGraph description(Describe(
        "Namespace", {"id", "counted"}, Describe("View", {"id", "view"}),
        Describe("Camera", {"id", "camera", "viewId", "view", "projectionType", "PERSPECTIVE"}),
        Describe("FixedProgram", {"id", "program"}), Describe("Material", {"id", "material", "programId", "program"}),
        Describe("CameraState", {"cameraId", "camera"}, std::move(material))));
    GraphRoot* root = mEngine->GetGraphRoot();
    Graph::INode* scene = root->CreateGraph(&description);
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(root->InitGraph(scene, root->GetRootNode(), -1, false));
    for (int i = 0; i < 3; ++i)
    {
        ASSERT_TRUE(RunFrame());
    }
    EXPECT_EQ(mEngine->GetVideoRenderer()->GetNumberOfSubmittedItems(), 6u);
    EXPECT_NE(std::string(mEngine->GetSystemStatisticsText().Begin()).find("# VObj:      6\n"), std::string::npos)
        << mEngine->GetSystemStatisticsText().Begin();
}

TEST_P(FrameTest, FramesMustPairUp)
{
    ASSERT_TRUE(StartEngine());
    std::string printed = TestSupport::PrintedToStderr([&] { EXPECT_FALSE(mEngine->EndFrame()); });
    EXPECT_NE(printed.find("Not started"), std::string::npos);
    ASSERT_TRUE(mEngine->BeginFrame());
    printed = TestSupport::PrintedToStderr([&] { EXPECT_FALSE(mEngine->BeginFrame()); });
    EXPECT_NE(printed.find("Already started"), std::string::npos);
    EXPECT_TRUE(mEngine->EndFrame());
    EXPECT_TRUE(RunFrame());
}

TEST_P(FrameTest, AMethodCallOnTheRenderThreadRunsAtOnceWhateverItAnswers)
{
    ASSERT_TRUE(StartEngine());
    std::atomic<UInt64> ranOn{0};
    std::string printed = TestSupport::PrintedToStderr(
        [&] { EXPECT_TRUE(mEngine->InvokeMethodCall(new RecordingCall(ranOn, false), false)); });
    EXPECT_EQ(ranOn.load(), System::Thread::GetCurrentThreadId());
    EXPECT_NE(printed.find("Call invocation failed"), std::string::npos);
}

TEST_P(FrameTest, AMethodCallFromAnotherThreadRunsOnTheRenderThreadDuringAFrame)
{
    ASSERT_TRUE(StartEngine());
    std::atomic<UInt64> ranOn{0};
    std::atomic<Bool> accepted{false};
    std::thread caller([&] { accepted.store(mEngine->InvokeMethodCall(new RecordingCall(ranOn, true), true)); });
    EXPECT_TRUE(RunFramesUntil([&] { return ranOn.load() != 0; }));
    caller.join();
    EXPECT_TRUE(accepted.load());
    EXPECT_EQ(ranOn.load(), System::Thread::GetCurrentThreadId());
}

// A changed application configuration, or a configuration change that the graph root was asked for, runs both
// configuration passes over the graph in the next frame: the logic side before the logic step, the output side
// after it; a frame without either runs neither.
TEST_P(FrameTest, AConfigurationChangeRunsBothConfigurationPassesInTheNextFrame)
{
    ASSERT_TRUE(InitEngine());
    mEngine->GetLoader()->AddPackage(TestPackage("scene"), static_cast<SInt32>(IEnums::FileCategory::ROOT),
                                     IPackage::STARTUP);
    ASSERT_TRUE(mEngine->Start());
    GraphConfigChangedTracker* logic = mEngine->GetConfigChangedLogicTracker();
    GraphConfigChangedTracker* output = mEngine->GetConfigChangedOutputTracker();
    ASSERT_TRUE(RunFrame());
    const auto passes = [&](const char* what, auto change, Bool expected)
    {
        SCOPED_TRACE(what);
        // A pass begins with the full mask: an emptied one shows whether a pass ran.
        logic->SetMask(0);
        output->SetMask(0);
        change();
        ASSERT_TRUE(RunFrame());
        EXPECT_EQ(logic->TestMask(7) == 7, expected);
        EXPECT_EQ(output->TestMask(7) == 7, expected);
    };
    passes(
        "nothing changed", [] {}, false);
    passes(
        "a new display size", [&] { mAppConfiguration->SetDisplaySize(640, 480); }, true);
    passes(
        "the frame after it", [] {}, false);
    passes(
        "a request of the graph root", [&] { mEngine->GetGraphRoot()->RequestConfigChanged(); }, true);
    passes(
        "and again nothing", [] {}, false);
}

// A logic step that fails (a scene whose logic pass fails joins the running engine) ends the logic: that frame and
// every later one answers false, without a line of its own and without waiting for a step that never comes.
TEST_P(FrameTest, AFailedLogicStepEndsTheLogicAndEveryLaterFrameAnswersFalse)
{
    ASSERT_TRUE(StartEngine());
    const IPackage* failing = mEngine->GetLoader()->AddPackage(
        TestPackage("failing_logic"), static_cast<SInt32>(IEnums::FileCategory::ROOT), IPackage::BACKGROUND);
    ASSERT_NE(failing, nullptr);
    Bool ended = false;
    std::string printed;
    for (UInt32 frame = 0; frame < 2000 && !ended; ++frame)
    {
        mClock.AdvanceSeconds(1.0 / 60.0);
        printed = TestSupport::PrintedToStderr(
            [&]
            {
                ASSERT_TRUE(mEngine->BeginFrame());
                ended = !mEngine->EndFrame();
            });
    }
    ASSERT_TRUE(ended) << "the package's logic pass failed";
    EXPECT_TRUE(failing->IsLoaded());
    EXPECT_NE(printed.find("ProcessLogic() failed"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("EndFrame"), std::string::npos) << printed;
    // More frames than the engine's queue holds messages: no frame leaves a report behind that no one takes, so
    // the queue still has room for the threads' messages (the loader's end report, which Stop waits for).
    TestSupport::PrintedToStderr(
        [&]
        {
            for (SInt32 i = 0; i <= Util::MessageQueue::kDefaultMaxNumberOfMessages; ++i)
            {
                mClock.AdvanceSeconds(1.0 / 60.0);
                mEngine->BeginFrame();
                EXPECT_FALSE(mEngine->EndFrame());
            }
        });
    EXPECT_TRUE(mEngine->PostLogicFinished()) << "the queue takes messages";
    EXPECT_TRUE(mEngine->Stop());
}

// A package's logic that adds a graph in one tick and takes it away in the next, asking the root to release the
// logic state for both, as the 3D view's logic does for its items; it records whether its thread still held the
// logic state afterwards.
class GraphTogglingLogic final : public Logic::BaseProcessor
{
public:
    explicit GraphTogglingLogic(Engine* engine) : Logic::BaseProcessor(nullptr), mEngine(engine)
    {
        SetProcessor(Logic::Factory::ProcessorClass().Create());
    }
    void OnProcessTick(const Logic::IState* state) override
    {
        mRoot = state->GetGraphRoot();
        if (mNode == nullptr)
        {
            mNode = mRoot->CreateNode(String("Transform"), String("toggled"));
        }
        const Bool done = mNode->IsInitialized() ? mRoot->DeInitGraph(mNode, true)
                                                 : mRoot->InitGraph(mNode, mRoot->GetRootNode(), -1, true);
        mToggles += done ? 1 : 0;
        mHeldThroughout = mHeldThroughout && mEngine->HoldsLogicState();
    }

    Engine* mEngine;
    Graph::IRoot* mRoot = nullptr;
    Graph::INode* mNode = nullptr;
    UInt32 mToggles = 0;
    Bool mHeldThroughout = true;
};

// A graph init and de-init inside a tick keep the logic state (the de-init waits for the render thread with it
// held: the render thread takes neither lock while the logic runs), so the frames go on in both modes.
TEST_P(FrameTest, AGraphAddedAndTakenAwayInEachTickLeavesTheFramesRunning)
{
    ASSERT_TRUE(StartEngine());
    GraphTogglingLogic logic(mEngine);
    IPackage* package = mEngine->GetLoader()->AddPackage(
        TestPackage("scene"), static_cast<SInt32>(IEnums::FileCategory::ROOT), IPackage::MANUAL, logic.GetProcessor());
    ASSERT_NE(package, nullptr);
    package->Load();
    ASSERT_TRUE(RunFramesUntil([&] { return package->IsLoaded(); }));
    const UInt32 before = logic.mToggles;
    for (int i = 0; i < 8; ++i)
    {
        ASSERT_TRUE(RunFrame(1.0 / 60.0));
    }
    EXPECT_GE(logic.mToggles, before + 8) << "one toggle a tick, at least one tick a frame";
    EXPECT_TRUE(logic.mHeldThroughout);
    package->Unload();
    ASSERT_TRUE(RunFramesUntil([&] { return package->IsUnloaded(); }));
    if (logic.mNode->IsInitialized())
    {
        EXPECT_TRUE(logic.mRoot->DeInitGraph(logic.mNode, false));
    }
    EXPECT_TRUE(logic.mRoot->DestroyGraph(logic.mNode));
    logic.mNode = nullptr;
}

// A host that always closes a frame (the program's 3D view does) calls EndFrame after a BeginFrame that failed
// before the logic step began: EndFrame returns instead of waiting for that step, and the frames after it run.
TEST_P(FrameTest, AFrameWhoseBeginFailedEndsWithoutWaitingForALogicStep)
{
    RefusingVideoInterface video;
    mDeviceHandler->SetVideoInterface(&video);
    ASSERT_TRUE(StartEngine());
    ASSERT_TRUE(RunFrame());
    video.mRefuse = true;
    mClock.AdvanceSeconds(1.0 / 60.0);
    const std::string printed = TestSupport::PrintedToStderr(
        [&]
        {
            EXPECT_FALSE(mEngine->BeginFrame());
            mEngine->EndFrame();
        });
    EXPECT_NE(printed.find("Failed to activate video render context"), std::string::npos) << printed;
    video.mRefuse = false;
    EXPECT_TRUE(RunFrame());
    EXPECT_TRUE(RunFrame());
    // The engine keeps the interface until DeInit.
    ASSERT_TRUE(mEngine->Stop());
    ASSERT_TRUE(mEngine->DeInit());
}

// A Stop whose render context is refused reports it and still stops: the threads end, the packages and the graph
// go, the application is de-initialised and the debug overlay lets go of the nodes of its package before that
// package is unloaded, so that the DeInit after it frees nothing twice.
TEST_P(FrameTest, AStopWhoseRenderContextIsRefusedStillStopsEverything)
{
    RefusingVideoInterface video;
    mDeviceHandler->SetVideoInterface(&video);
    ASSERT_TRUE(InitEngine());
    IPackage* debug = mEngine->GetLoader()->AddPackage("debug", IPackage::STARTUP);
    ASSERT_NE(debug, nullptr);
    ASSERT_TRUE(mEngine->Start());
    ASSERT_TRUE(mEngine->GetDebugOverlay()->HasSystemLayer());
    ASSERT_TRUE(RunFrame());
    video.mRefuse = true;
    const std::string printed = TestSupport::PrintedToStderr([&] { EXPECT_FALSE(mEngine->Stop()); });
    EXPECT_NE(printed.find("Failed to activate video render context"), std::string::npos) << printed;
    EXPECT_FALSE(mEngine->IsStarted());
    EXPECT_EQ(mEngine->GetLogicThread(), nullptr) << "the logic thread ended";
    EXPECT_EQ(mEngine->GetGraphRoot(), nullptr);
    EXPECT_TRUE(debug->IsUnloaded());
    EXPECT_FALSE(mEngine->GetDebugOverlay()->HasSystemLayer());
    EXPECT_EQ(mApp.mCalls, (std::vector<std::string>{"Init", "DeInit"}));
    video.mRefuse = false;
    EXPECT_TRUE(mEngine->DeInit());
}

// A finish-output tracker that, once armed, lets go of the graph root's lock while the output pass runs under it,
// as a node that unlocks the root once too often would: the engine's own unlock after the pass then fails.
class RootReleasingFinishOutputTracker final : public GraphFinishOutputTracker
{
public:
    RootReleasingFinishOutputTracker(Engine* engine, const IAppConfiguration* appConfiguration)
        : GraphFinishOutputTracker(engine->GetClock(), appConfiguration, engine->GetProcessOutputTracker(),
                                   engine->GetVideoRenderer(), engine->GetFinishOutputTracker()->GetAudioRenderer()),
          mEngine(engine)
    {
    }
    Graph::IProcessOutputTracker* GetProcessOutputTracker() override
    {
        if (mArmed.exchange(false))
        {
            mEngine->GetGraphRoot()->Unlock();
        }
        return GraphFinishOutputTracker::GetProcessOutputTracker();
    }

    Engine* mEngine;
    std::atomic<Bool> mArmed{false};
};

// A frame whose output pass cannot give the graph root back fails, and still releases the logic state it took
// for the pass: the logic thread can take it again and the frames after it run.
TEST_P(FrameTest, AFrameThatCannotUnlockTheRootReleasesTheLogicState)
{
    ASSERT_TRUE(InitEngine());
    RootReleasingFinishOutputTracker tracker(mEngine, mAppConfiguration);
    ASSERT_TRUE(tracker.Init());
    ASSERT_TRUE(mEngine->SetFinishOutputTracker(&tracker));
    ASSERT_TRUE(mEngine->Start());
    ASSERT_TRUE(RunFrame());
    ASSERT_TRUE(RunFrame());
    tracker.mArmed = true;
    mClock.AdvanceSeconds(1.0 / 60.0);
    Bool held = false;
    const std::string printed = TestSupport::PrintedToStderr(
        [&]
        {
            EXPECT_FALSE(mEngine->BeginFrame());
            held = mEngine->HoldsLogicState();
            if (held)
            {
                // Let go here, so that a failure of this test does not leave the logic thread waiting forever.
                mEngine->UnlockLogicState();
            }
            mEngine->EndFrame();
        });
    EXPECT_NE(printed.find("Failed to unlock root"), std::string::npos) << printed;
    EXPECT_FALSE(held) << "the failed frame kept the logic state";
    EXPECT_TRUE(RunFrame());
    EXPECT_TRUE(RunFrame());
    ASSERT_TRUE(mEngine->Stop());
    ASSERT_TRUE(mEngine->SetFinishOutputTracker(nullptr));
    ASSERT_TRUE(mEngine->DeInit());
    EXPECT_TRUE(tracker.DeInit());
}

INSTANTIATE_TEST_SUITE_P(BothLogicModes, FrameTest,
                         ::testing::Values(IEnums::RunLoopMode::INTERLEAVED, IEnums::RunLoopMode::SEQUENTIAL),
                         [](const ::testing::TestParamInfo<IEnums::RunLoopMode>& info)
                         { return info.param == IEnums::RunLoopMode::INTERLEAVED ? "LogicThread" : "RenderThread"; });
} // namespace
