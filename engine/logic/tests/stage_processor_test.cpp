// Stages and the stage processor: the stage machine tick by tick with a stage time line that the test runs and
// stops, the switch child that a stage shows, and the stage's own Init, DeInit and callback order.
#include "engine/graph/i_switch.h"
#include "engine/graph/tests/graph_test_support.h"
#include "engine/graph/tests/tick_clock.h"
#include "engine/logic/animation_classes.h"
#include "engine/logic/self_reference.h"
#include "engine/logic/stage.h"
#include "engine/logic/stage_processor.h"
#include "engine/logic/stage_timeline.h"
#include "engine/logic/tests/logic_test_support.h"
#include "engine/logic/timeline_node.h"
#include "testing/captured_output.h"
#include "testing/case_table.h"

#include <gtest/gtest.h>

namespace Vesk::Testing
{
namespace
{
using Logic::StageState::kActive;
using Logic::StageState::kEntered;
using Logic::StageState::kEntering;
using Logic::StageState::kEnterRequested;
using Logic::StageState::kIdle;
using Logic::StageState::kLeaveRequested;
using Logic::StageState::kLeaving;

class LoggingAppStage : public Logic::IAppStage
{
public:
    explicit LoggingAppStage(CallLog& log) : mLog(log) {}
    Bool OnInit(const Logic::IState*, Logic::IStageProcessor*) override { return Log("OnInit"), mInitResult; }
    Bool OnDeInit(const Logic::IState*, Logic::IStageProcessor*) override { return Log("OnDeInit"), true; }
    void ProcessEnterRequested(const Logic::IState*, Logic::IStageProcessor*) override { Log("EnterRequested"); }
    void ProcessEntering(const Logic::IState*, Logic::IStageProcessor*) override { Log("Entering"); }
    void ProcessEntered(const Logic::IState*, Logic::IStageProcessor*) override { Log("Entered"); }
    void ProcessActive(const Logic::IState*, Logic::IStageProcessor*) override { Log("Active"); }
    void ProcessLeaveRequested(const Logic::IState*, Logic::IStageProcessor*) override { Log("LeaveRequested"); }
    void ProcessLeaving(const Logic::IState*, Logic::IStageProcessor*) override { Log("Leaving"); }
    void ProcessIdle(const Logic::IState*, Logic::IStageProcessor*) override { Log("Idle"); }
    void OnProcessTick(const Logic::IState*, Logic::IStageProcessor*) override {}
    void OnProcessFrame(const Logic::IState*, Logic::IStageProcessor*) override { Log("OnProcessFrame"); }
    void OnFinishTick(const Logic::IState*, Logic::IStageProcessor*) override { Log("OnFinishTick"); }
    void OnFinishFrame(const Logic::IState*, Logic::IStageProcessor*) override { Log("OnFinishFrame"); }
    Bool mInitResult = true;

private:
    void Log(const char* what) { mLog.push_back(what); }
    CallLog& mLog;
};

// A stage time line whose run the test stops.
class ScriptedStageTimeline : public Logic::IStageTimeline
{
public:
    explicit ScriptedStageTimeline(CallLog& log) : mLog(log) {}
    void SetEnterStartTime(Float time) override { mEnter[0] = time; }
    void SetEnterEndTime(Float time) override { mEnter[1] = time; }
    void SetEnterTimes(Float startTime, Float endTime) override { mEnter[0] = startTime, mEnter[1] = endTime; }
    Float GetEnterStartTime() const override { return mEnter[0]; }
    Float GetEnterEndTime() const override { return mEnter[1]; }
    void SetLeaveStartTime(Float time) override { mLeave[0] = time; }
    void SetLeaveEndTime(Float time) override { mLeave[1] = time; }
    void SetLeaveTimes(Float startTime, Float endTime) override { mLeave[0] = startTime, mLeave[1] = endTime; }
    Float GetLeaveStartTime() const override { return mLeave[0]; }
    Float GetLeaveEndTime() const override { return mLeave[1]; }
    Graph::ITimeline* GetTimelineNode() const override { return nullptr; }
    Bool AttachTimeline(Graph::IRoot*, const String&) override { return false; }
    Bool ReleaseTimeline() override { return true; }
    Bool StartEnter() override { return Start("StartEnter", mEnter); }
    Bool StartLeave() override { return Start("StartLeave", mLeave); }
    Bool IsRunning() const override { return mRunning; }
    Bool mRunning = false;

private:
    Bool Start(const char* what, const Float* times)
    {
        mLog.push_back(std::string(what) + "(" + std::to_string(static_cast<int>(times[0])) + "," +
                       std::to_string(static_cast<int>(times[1])) + ")");
        mRunning = true;
        return true;
    }
    CallLog& mLog;
    Float mEnter[2] = {0.0f, 0.0f};
    Float mLeave[2] = {0.0f, 0.0f};
};

struct StageFixture
{
    StageFixture()
        : processor(Logic::CreateSelfReferenced<Logic::StageProcessor, Logic::IStageProcessor>()),
          stage(Logic::CreateSelfReferenced<Logic::Stage, Logic::IStage>()), timeline(new ScriptedStageTimeline(log))
    {
        stage->SetName(String("menu"));
        stage->SetAppStage(SharedPointer<Logic::IAppStage>(new LoggingAppStage(log)));
        stage->SetStageTimeline(SharedPointer<Logic::IStageTimeline>(timeline));
        processor->AddStage(stage);
    }
    Logic::IProcessor& Processor() { return *processor->GetProcessor(); }

    CallLog log;
    Logic::State state = MakeBareState();
    SharedPointer<Logic::IStageProcessor> processor;
    SharedPointer<Logic::IStage> stage;
    ScriptedStageTimeline* timeline;
};

TEST(StageProcessorTest, EnterAndLeaveCycleTickByTick)
{
    StageFixture f;
    ASSERT_TRUE(f.Processor().Init(&f.state));
    EXPECT_EQ(f.log, (CallLog{"OnInit"}));
    EXPECT_TRUE(f.processor->EnterStage(String("menu"), 0.0f, 2.0f));
    EXPECT_FALSE(f.processor->EnterStage(String("menu")));

    struct Tick
    {
        const char* what;
        Bool stopTimelineBefore;
        const char* leaveBefore; // a leave request before the tick
        SInt32 stateAfter;
        CallLog callbacks;
    };
    const Tick ticks[] = {
        {"the enter request starts the enter run", false, nullptr, kEntering, {"StartEnter(0,2)", "EnterRequested"}},
        {"entering while the run goes on", false, nullptr, kEntering, {"Entering"}},
        {"the run stopped: entered", true, nullptr, kEntered, {"Entering"}},
        {"entered, then active", false, nullptr, kActive, {"Entered"}},
        {"active stays active", false, nullptr, kActive, {"Active"}},
        {"the leave request starts the leave run", false, "leave", kLeaving, {"StartLeave(2,5)", "LeaveRequested"}},
        {"leaving while the run goes on", false, nullptr, kLeaving, {"Leaving"}},
        {"the run stopped: idle, and a second tick callback sees it", true, nullptr, kIdle, {"Leaving", "Idle"}},
        {"idle stages are not ticked", false, nullptr, kIdle, {}},
    };
    TestSupport::ForEachCase(ticks,
                             [&](const Tick& t)
                             {
                                 if (t.stopTimelineBefore)
                                 {
                                     f.timeline->mRunning = false;
                                 }
                                 if (t.leaveBefore != nullptr)
                                 {
                                     EXPECT_TRUE(f.processor->LeaveStage(String("menu"), 2.0f, 5.0f));
                                     EXPECT_EQ(f.stage->GetStageState(), kLeaveRequested);
                                 }
                                 EXPECT_EQ(f.processor->IsAnyStageRunning(), f.timeline->mRunning);
                                 f.log.clear();
                                 f.Processor().ProcessTick(&f.state);
                                 EXPECT_EQ(f.stage->GetStageState(), t.stateAfter);
                                 EXPECT_EQ(f.log, t.callbacks);
                             });
    EXPECT_FALSE(f.processor->LeaveStage(String("menu")));

    f.log.clear();
    EXPECT_TRUE(f.Processor().DeInit(&f.state));
    EXPECT_EQ(f.log, (CallLog{"OnDeInit"}));
    EXPECT_TRUE(f.stage->GetStageTimeline().IsNull());
}

TEST(StageProcessorTest, WithoutATimeLineAStageStaysEnteringUntilSetOtherwise)
{
    StageFixture f;
    f.stage->SetStageTimeline(SharedPointer<Logic::IStageTimeline>());
    ASSERT_TRUE(f.Processor().Init(&f.state));
    EXPECT_TRUE(f.processor->EnterStage(String("menu"), 1.0f));
    for (int i = 0; i < 3; ++i)
    {
        f.Processor().ProcessTick(&f.state);
    }
    EXPECT_EQ(f.stage->GetStageState(), kEntering);
    EXPECT_TRUE(f.processor->SetStageState(String("menu"), kActive));
    f.log.clear();
    f.Processor().ProcessFrame(&f.state);
    f.Processor().FinishTick(&f.state);
    // Frames reach stages that are not idle; finish steps do not reach stages.
    EXPECT_EQ(f.log, (CallLog{"OnProcessFrame"}));
    EXPECT_TRUE(f.stage->Cancel());
    EXPECT_FALSE(f.stage->Cancel());
    EXPECT_FALSE(f.stage->Leave());
    f.log.clear();
    f.Processor().ProcessFrame(&f.state);
    EXPECT_TRUE(f.log.empty());
}

TEST(StageProcessorTest, StagesByName)
{
    StageFixture f;
    std::string printed = TestSupport::PrintedToStderr(
        [&]
        {
            EXPECT_TRUE(f.processor->GetStage(String("nothing")).IsNull());
            EXPECT_FALSE(f.processor->EnterStage(String("nothing")));
            EXPECT_FALSE(f.processor->SetStageState(String("nothing"), kActive));
        });
    EXPECT_NE(printed.find("\"nothing\" Stage object not found"), std::string::npos) << printed;
    EXPECT_EQ(f.processor->GetStage(String("menu")).Get(), f.stage.Get());
    EXPECT_FALSE(f.processor->AddStage(f.stage));
    EXPECT_FALSE(f.processor->AddStage(SharedPointer<Logic::IStage>()));

    // Not in the list: still de-initialised, but false.
    SharedPointer<Logic::IStage> other = Logic::CreateSelfReferenced<Logic::Stage, Logic::IStage>();
    EXPECT_TRUE(f.processor->InitAndAddStage(&f.state, other));
    EXPECT_TRUE(f.processor->RemoveAndDeInitStage(&f.state, other));
    EXPECT_FALSE(f.processor->RemoveAndDeInitStage(&f.state, other));
    EXPECT_FALSE(other->GetProcessor()->IsInitialized());

    // A stage whose app refuses Init is not added.
    CallLog log;
    auto* app = new LoggingAppStage(log);
    app->mInitResult = false;
    other->SetAppStage(SharedPointer<Logic::IAppStage>(app));
    EXPECT_FALSE(f.processor->InitAndAddStage(&f.state, other));
    EXPECT_EQ(f.processor->GetStage(String("menu")).Get(), f.stage.Get());
}

TEST(StageProcessorTest, TheCallbackOrderPlacesTheStageCallback)
{
    struct Case
    {
        const char* what;
        SInt32 order;
        CallLog expected;
    };
    const Case cases[] = {
        {"before the self step", 0, {"Active", "S.OnProcessTick", "C.OnProcessTick", "C.OnPostProcessTick"}},
        {"between self and children", 1, {"S.OnProcessTick", "Active", "C.OnProcessTick", "C.OnPostProcessTick"}},
        {"after the children", 2, {"S.OnProcessTick", "C.OnProcessTick", "C.OnPostProcessTick", "Active"}},
        {"never", 3, {"S.OnProcessTick", "C.OnProcessTick", "C.OnPostProcessTick"}},
    };
    TestSupport::ForEachCase(cases,
                             [](const Case& c)
                             {
                                 StageFixture f;
                                 f.stage->GetProcessor()->AddChild(MakeLoggingProcessor("C", f.log));
                                 // The stage's own app processor logs its self step (the stage's app stage logs the
                                 // state callback).
                                 f.stage->GetProcessor()->SetAppProcessor(
                                     SharedPointer<Logic::IAppProcessor>(new LoggingAppProcessor("S", f.log)));
                                 f.stage->SetCallbackOrder(c.order);
                                 f.stage->SetStageState(kActive);
                                 f.log.clear();
                                 f.stage->ProcessTick(&f.state, f.processor.Get());
                                 CallLog log;
                                 for (const std::string& entry : f.log)
                                 {
                                     if (entry.find("PostProcessTick") == std::string::npos || entry[0] == 'C')
                                     {
                                         log.push_back(entry);
                                     }
                                 }
                                 EXPECT_EQ(log, c.expected);
                             });
}

class StageSwitchTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mScene.Build(
            Describe("Switch", {"id", "switch"}, Describe("Node", {"id", "a"}), Describe("Node", {"id", "b"}))));
        ASSERT_TRUE(mScene.Attach());
        mFixture.state.SetGraphRoot(mEnvironment.mRoot.get());
        mFixture.stage->SetStageTimeline(SharedPointer<Logic::IStageTimeline>());
    }

    Graph::Testing::GraphEnvironment mEnvironment;
    Graph::Testing::DescribedScene mScene{mEnvironment};
    StageFixture mFixture;
};

TEST_F(StageSwitchTest, EnteringSelectsTheStagesSwitchChild)
{
    StageFixture& f = mFixture;
    auto* stageProcessor = dynamic_cast<Logic::StageProcessor*>(f.processor.Get());
    EXPECT_TRUE(f.processor->SetSwitchId(String("switch")));
    ASSERT_TRUE(f.Processor().Init(&f.state));
    ASSERT_NE(stageProcessor->GetSwitch(), nullptr);
    EXPECT_FALSE(f.processor->SetSwitchId(String("other")));

    f.stage->SetSwitchChildId(String("b"));
    f.processor->EnterStage(String("menu"));
    f.Processor().ProcessTick(&f.state);
    EXPECT_EQ(stageProcessor->GetSwitch()->GetSelectedChild(), mScene.Find("b"));

    // A child the switch does not know: reported, and the stage still enters.
    f.stage->SetStageState(kIdle);
    f.stage->SetSwitchChildId(String("x"));
    f.processor->EnterStage(String("menu"));
    const std::string printed = TestSupport::PrintedToStderr([&] { f.Processor().ProcessTick(&f.state); });
    EXPECT_NE(printed.find("Stage \"menu\" Switch child \"x\" not found"), std::string::npos) << printed;
    EXPECT_EQ(f.stage->GetStageState(), kEntering);

    EXPECT_TRUE(f.Processor().DeInit(&f.state));
    EXPECT_EQ(stageProcessor->GetSwitch(), nullptr);
    EXPECT_TRUE(f.processor->SetSwitchId(String("other")));
}

TEST_F(StageSwitchTest, ASwitchIdThatDoesNotResolveFailsInit)
{
    StageFixture& f = mFixture;
    f.processor->SetSwitchId(String("a")); // a plain node, no switch
    std::string printed = TestSupport::PrintedToStderr([&] { EXPECT_FALSE(f.Processor().Init(&f.state)); });
    EXPECT_NE(printed.find("Incorrect type for node \"a\""), std::string::npos) << printed;
    EXPECT_NE(printed.find("InitSelf() failed"), std::string::npos) << printed;
    EXPECT_FALSE(f.Processor().IsInitialized());
    EXPECT_FALSE(f.Processor().IsDeInitialized());
    // Tried again, it looks for the switch again and fails again rather than answering true without a switch.
    printed = TestSupport::PrintedToStderr([&] { EXPECT_FALSE(f.Processor().Init(&f.state)); });
    EXPECT_NE(printed.find("Incorrect type for node \"a\""), std::string::npos) << printed;
    EXPECT_TRUE(f.Processor().DeInit(&f.state));
    EXPECT_TRUE(f.processor->SetSwitchId(String("switch")));
    EXPECT_TRUE(f.Processor().Init(&f.state));
    EXPECT_TRUE(f.Processor().DeInit(&f.state));
}

TEST_F(StageSwitchTest, AStageTimeLineOverANodeOfTheGraph)
{
    StageFixture& f = mFixture;
    std::string printed = TestSupport::PrintedToStderr(
        [&] { EXPECT_FALSE(f.stage->SetTimeline(&f.state, String("missing"), 1.0f, 2.0f)); });
    EXPECT_NE(printed.find("Node \"missing\" not found"), std::string::npos) << printed;
    EXPECT_TRUE(f.stage->GetStageTimeline().IsNull());

    Logic::StageTimeline timeline;
    printed = TestSupport::PrintedToStderr(
        [&] { EXPECT_FALSE(timeline.AttachTimeline(mEnvironment.mRoot.get(), String("a"))); });
    EXPECT_NE(printed.find("Incorrect type for node \"a\""), std::string::npos) << printed;
    EXPECT_FALSE(timeline.StartEnter());
    EXPECT_FALSE(timeline.IsRunning());
    EXPECT_TRUE(timeline.ReleaseTimeline());
}

// A stage over a time line node of a graph: the enter run starts the node's clock, the stage enters while it runs
// and is entered once the node reached the enter end time; the leave run goes on from there.
TEST(StageTimelineNodeTest, TheStageFollowsATimeLineNodeOfTheGraph)
{
    Graph::BindAnimationClasses();
    Graph::Testing::TickClock clock(0.5);
    Graph::Testing::GraphEnvironment environment(nullptr, nullptr, &clock);
    Graph::Testing::DescribedScene scene(environment);
    ASSERT_TRUE(scene.Build(Describe("Namespace", {"id", "n"}, Describe("Timeline", {"id", "t"}))));
    ASSERT_TRUE(scene.Attach()) << testing::PrintToString(scene.mInitResults);
    auto* node = scene.Get<Graph::Timeline>("t");
    StageFixture f;
    f.state.SetGraphRoot(environment.mRoot.get());
    ASSERT_TRUE(f.stage->SetTimeline(&f.state, String("/n/t"), 1.0f, 2.0f));
    ASSERT_EQ(f.stage->GetStageTimeline()->GetTimelineNode(), node);
    ASSERT_TRUE(f.Processor().Init(&f.state));
    ASSERT_TRUE(f.processor->EnterStage(String("menu")));

    // One logic tick: the stage processor, then the graph's logic pass.
    auto tick = [&]
    {
        f.Processor().ProcessTick(&f.state);
        ASSERT_TRUE(environment.RunFrame());
        ++clock.mTicks;
    };
    tick();
    EXPECT_EQ(f.stage->GetStageState(), kEntering);
    EXPECT_TRUE(node->IsRunning());
    EXPECT_EQ(0.0f, node->GetStartTime());
    EXPECT_EQ(1.0f, node->GetEndTime());
    EXPECT_EQ(0.5, node->GetCurrentTime());
    tick();
    EXPECT_TRUE(node->IsStopped()) << "reached the enter end time";
    EXPECT_EQ(f.stage->GetStageState(), kEntering);
    tick();
    EXPECT_EQ(f.stage->GetStageState(), kEntered);
    tick();
    EXPECT_EQ(f.stage->GetStageState(), kActive);

    ASSERT_TRUE(f.processor->LeaveStage(String("menu")));
    tick();
    EXPECT_EQ(f.stage->GetStageState(), kLeaving);
    EXPECT_EQ(1.5, node->GetCurrentTime()) << "the leave run from 1 to 2";
    tick();
    tick();
    EXPECT_EQ(f.stage->GetStageState(), kIdle);
    EXPECT_TRUE(f.Processor().DeInit(&f.state));
}
} // namespace
} // namespace Vesk::Testing
