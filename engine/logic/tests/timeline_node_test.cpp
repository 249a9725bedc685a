// The timeline node: its checks at initialisation, the loop section taken from an animation's clip, stepping once
// per logic pass on the tick clock, publishing itself at its unit for its children, following a parent timeline,
// the combined getters, and the logic passes it asks for.
#include "engine/graph/deserialize_attribute_tracker.h"
#include "engine/logic/tests/logic_test_support.h"
#include "engine/logic/timeline_node.h"
#include "engine/resource/animation_writer.h"
#include "engine/resource/native_animation.h"
#include "testing/case_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace Vesk::Testing
{
namespace
{
using Graph::Timeline;
using Graph::Testing::Describe;
using Graph::Testing::WithId;
using State = IEnums::AnimationState;

// An animation with the clips "intro" (index 0, 1 to 3) and "loop" (index 1, 4 to 6).
std::unique_ptr<Resource::IObject> MakeClipAnimation()
{
    Resource::AnimationWriter writer;
    writer.AddClip(0, String("intro"), 1.0f, 3.0f);
    writer.AddClip(1, String("loop"), 4.0f, 6.0f);
    Data file;
    if (!writer.Write(file))
    {
        return nullptr;
    }
    Bool releasable = false;
    Result result;
    return std::unique_ptr<Resource::IObject>(
        Resource::NativeAnimation::Create(nullptr, nullptr, IEnums::ResourceType::ANIMATION, nullptr, String(),
                                          String(), IEnums::FileCategory::ROOT, file, releasable, result));
}

// Reads name/value pairs into the node as a description would give them.
void ReadAttributes(Graph::INode* node, std::vector<const Char*> pairs)
{
    auto attributes = MakeAttributes(std::move(pairs));
    const String basePath;
    Graph::DeserializeAttributeTracker tracker(nullptr, nullptr, basePath, attributes.get(), nullptr);
    for (UInt32 i = 0; i < attributes->GetNumberOfAttributes(); ++i)
    {
        tracker.SetCurrentIndex(i);
        EXPECT_TRUE(node->DeserializeAttribute(&tracker));
    }
}

Bool Contains(const std::vector<std::string>& texts, const std::string& text)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

class TimelineNodeTest : public TickedSceneTest
{
protected:
    Timeline* Get(const char* id) { return mScene.Get<Timeline>(id); }
};

TEST_F(TimelineNodeTest, InitialisationChecks)
{
    struct Case
    {
        const char* what;
        std::vector<const Char*> attributes;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {"scale 0 and unit 16 are both reported",
         {"timeScale", "0", "unit", "16"},
         {"timeScale must be greater than 0.", "Unit 16 out of range (max 15)."}},
        {"a negative scale", {"timeScale", "-1"}, {"timeScale must be greater than 0."}},
        {"clip name and index", {"clipName", "intro", "clipIndex", "0"}, {"Cannot set both clip name and index"}},
        {"its own parent", {"parentTimelineId", "t"}, {"Parent timeline chain leads back to this timeline."}},
        {"a clip name without an animation",
         {"clipName", "intro"},
         {"Cannot use clip name 'intro': no animation given."}},
    };
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 Graph::Testing::DescribedScene scene(mEnvironment);
                                 const std::vector<const Char*> attributes = WithId("t", c.attributes);
                                 ASSERT_TRUE(scene.Build(Describe("Timeline", attributes)));
                                 EXPECT_FALSE(scene.Attach());
                                 for (const std::string& message : c.messages)
                                 {
                                     EXPECT_TRUE(Contains(scene.mInitResults, message))
                                         << message << " in " << testing::PrintToString(scene.mInitResults);
                                 }
                                 // The clock was not configured: it keeps the scale it was made with.
                                 EXPECT_EQ(1.0f, scene.Get<Timeline>("t")->GetTimeScale());
                             });
}

TEST_F(TimelineNodeTest, AClipOfTheAnimationGivesTheLoopSectionAndTheEndTime)
{
    std::unique_ptr<Resource::IObject> object = MakeClipAnimation();
    const auto* animation = dynamic_cast<const Resource::IAnimation*>(object.get());
    ASSERT_NE(animation, nullptr);
    struct Case
    {
        const char* what;
        const char* clipName;
        UInt32 clipIndex;
        Bool initialises;
        UInt32 index;
        Float loopStart;
        Float loopEnd;
        std::string message;
    };
    const Case cases[] = {
        {"neither name nor index: clip 0", "", Timeline::kNoClip, true, 0, 1.0f, 3.0f, ""},
        {"by name", "loop", Timeline::kNoClip, true, 1, 4.0f, 6.0f, ""},
        {"by index", "", 1, true, 1, 4.0f, 6.0f, ""},
        {"an index beyond the clips is not reported", "", 7, true, 7, 0.0f, 0.0f, ""},
        {"an unknown name", "outro", Timeline::kNoClip, false, Timeline::kNoClip, 0.0f, 0.0f,
         "Cannot find clip name 'outro' in given animation."},
    };
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 Graph::Testing::DescribedScene scene(mEnvironment);
                                 ASSERT_TRUE(scene.Build(Describe("Namespace", {"id", "n"})));
                                 Timeline* timeline = scene.Add<Timeline>("n", "t");
                                 timeline->GetAnimationResourceTarget()->SetNumberOfResources(1);
                                 timeline->GetAnimationResourceTarget()->SetResource(animation, 0);
                                 timeline->SetStartTime(2.0f);
                                 timeline->SetTimeOffset(1.0);
                                 timeline->SetTimeShift(0.5);
                                 timeline->SetEndTime(100.0f);
                                 if (*c.clipName != 0)
                                 {
                                     ReadAttributes(timeline, {"clipName", c.clipName});
                                 }
                                 if (c.clipIndex != Timeline::kNoClip)
                                 {
                                     ReadAttributes(timeline, {"clipIndex", std::to_string(c.clipIndex).c_str()});
                                 }
                                 EXPECT_EQ(c.initialises, scene.Attach()) << testing::PrintToString(scene.mInitResults);
                                 if (!c.message.empty())
                                 {
                                     EXPECT_TRUE(Contains(scene.mInitResults, c.message))
                                         << testing::PrintToString(scene.mInitResults);
                                     return;
                                 }
                                 EXPECT_EQ(c.index, timeline->GetClipIndex());
                                 EXPECT_EQ(c.loopStart, timeline->GetLoopStartTime());
                                 EXPECT_EQ(c.loopEnd, timeline->GetLoopEndTime());
                                 EXPECT_EQ(c.loopEnd, timeline->GetEndTime());
                                 EXPECT_EQ(1, timeline->GetStartLoop());
                                 // The start time stays the configured one with offset and shift.
                                 EXPECT_EQ(2.5f, timeline->GetStartTime());
                                 EXPECT_EQ(2.5, timeline->GetCurrentTime()) << "reset to the start time";
                                 EXPECT_EQ(1, timeline->GetCurrentLoop());

                                 // Initialised again after a de-init, it chooses the same clip.
                                 ASSERT_TRUE(mEnvironment.mRoot->DeInitGraph(scene.mGraph, false));
                                 EXPECT_TRUE(scene.Attach()) << testing::PrintToString(scene.mInitResults);
                                 EXPECT_EQ(c.index, timeline->GetClipIndex());
                                 EXPECT_EQ(c.loopStart, timeline->GetLoopStartTime());
                                 EXPECT_EQ(c.loopEnd, timeline->GetEndTime());
                             });
}

TEST_F(TimelineNodeTest, StepsOncePerPassAndAsksForPassesWhileItRuns)
{
    ASSERT_TRUE(mScene.Build(
        Describe("Namespace", {"id", "n"},
                 Describe("Timeline", {"id", "t", "endTime", "1", "startOnActivate", "true", "unit", "3"}))));
    ASSERT_TRUE(mScene.Attach()) << testing::PrintToString(mScene.mInitResults);
    Timeline* timeline = Get("t");
    EXPECT_TRUE(timeline->IsRunning()) << "started at init: active with start-on-activate";
    struct Row
    {
        Double time;
        State state;
        Bool justStarted;
        Bool justStopped;
        Bool logicActive;
    };
    // Ticks of 0.5 s: running, reaching the end, the pass that clears the stop flag, released.
    const Row rows[] = {
        {0.5, State::RUNNING_FORWARD, true, false, true},
        {1.0, State::STOPPED, false, true, true},
        {1.0, State::STOPPED, false, false, true},
        {1.0, State::STOPPED, false, false, false},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.time);
        ASSERT_TRUE(Step());
        EXPECT_EQ(row.time, timeline->GetCurrentTime());
        EXPECT_EQ(row.state, timeline->GetState());
        EXPECT_EQ(row.justStarted, timeline->HasJustStarted());
        EXPECT_EQ(row.justStopped, timeline->HasJustStopped());
        EXPECT_EQ(row.logicActive, timeline->IsLogicActive());
    }
    EXPECT_EQ(0u, timeline->GetTimelineMask(0x800u)) << "released: no timeline bit";

    // Starting again asks for the passes again, and the node is reached.
    ASSERT_TRUE(timeline->Start(0.0f, 2.0f));
    EXPECT_TRUE(timeline->IsLogicActive());
    EXPECT_EQ(0x800u, timeline->GetTimelineMask(0x800u));
    ASSERT_TRUE(Step());
    EXPECT_EQ(0.5, timeline->GetCurrentTime());
}

TEST_F(TimelineNodeTest, PublishedAtItsUnitForItsChildrenOnly)
{
    ASSERT_TRUE(mScene.Build(Describe(
        "Namespace", {"id", "n"},
        Describe("Timeline", {"id", "t", "unit", "5", "endTime", "4"}, Describe("Container", {"id", "inside"})),
        Describe("Container", {"id", "after"}))));
    std::vector<Graph::INode*> seen;
    for (const char* place : {"inside", "after"})
    {
        mScene.AddProbe(place, (std::string(place) + "-probe").c_str())->mOnLogic =
            [&seen](Graph::IProcessLogicTracker* tracker) { seen.push_back(tracker->GetTimeline(5)); };
    }
    ASSERT_TRUE(mScene.Attach()) << testing::PrintToString(mScene.mInitResults);
    ASSERT_TRUE(Step());
    EXPECT_EQ(seen, (std::vector<Graph::INode*>{mScene.Find("t"), nullptr}));
}

TEST_F(TimelineNodeTest, AChildFollowsItsParentsRunState)
{
    ASSERT_TRUE(mScene.Build(Describe(
        "Namespace", {"id", "n"}, Describe("Timeline", {"id", "parent", "endTime", "100", "timeScale", "2"}),
        Describe("Timeline", {"id", "child", "endTime", "100", "autoRewind", "true", "parentTimelineId", "parent"}))));
    ASSERT_TRUE(mScene.Attach()) << testing::PrintToString(mScene.mInitResults);
    Timeline* parent = Get("parent");
    Timeline* child = Get("child");

    // Without a running parent the child does not run.
    ASSERT_TRUE(child->Start());
    ASSERT_TRUE(Step());
    EXPECT_TRUE(child->IsStopped());

    // The parent has just started: the child is stopped (rewound) and started in the same pass, stepping by the
    // parent's scale.
    ASSERT_TRUE(parent->Start());
    ASSERT_TRUE(child->Start());
    ASSERT_TRUE(child->SetCurrentTime(5.0));
    ASSERT_TRUE(Step());
    EXPECT_TRUE(parent->HasJustStarted());
    EXPECT_EQ(1.0, child->GetCurrentTime()) << "rewound to 0 and stepped by 0.5 s at twice the speed";
    EXPECT_TRUE(child->HasJustStarted());

    // A paused parent: the child steps once more, then pauses; it goes on from there when the parent runs again.
    ASSERT_TRUE(Step());
    ASSERT_TRUE(parent->Pause());
    ASSERT_TRUE(Step());
    EXPECT_TRUE(child->IsPaused());
    EXPECT_EQ(3.0, child->GetCurrentTime());
    ASSERT_TRUE(Step());
    EXPECT_EQ(3.0, child->GetCurrentTime());
    ASSERT_TRUE(parent->Start());
    ASSERT_TRUE(Step());
    EXPECT_TRUE(child->IsRunning());
    EXPECT_EQ(4.0, child->GetCurrentTime());

    // A stopped parent stops the child after its step.
    ASSERT_TRUE(parent->Stop());
    ASSERT_TRUE(Step());
    EXPECT_TRUE(child->IsStopped());
    EXPECT_EQ(0.0, child->GetCurrentTime()) << "rewound by its stop";
}

TEST_F(TimelineNodeTest, ResetAfterDeInitForgetsTheParentTimeline)
{
    ASSERT_TRUE(
        mScene.Build(Describe("Namespace", {"id", "n"}, Describe("Timeline", {"id", "parent", "timeScale", "2"}),
                              Describe("Timeline", {"id", "child", "parentTimelineId", "parent"}))));
    ASSERT_TRUE(mScene.Attach()) << testing::PrintToString(mScene.mInitResults);
    Timeline* child = Get("child");
    EXPECT_EQ(2.0f, child->GetTimeScale());
    ASSERT_TRUE(mEnvironment.mRoot->DeInitGraph(mScene.mGraph, false));

    // De-initialised, the target keeps the id for a next Init; the defaults have no parent at all.
    child->ResetToDefaults();
    EXPECT_EQ(String(), child->GetParentTimelineNodeTarget()->GetNodeId(0));
    ASSERT_TRUE(mScene.Attach()) << testing::PrintToString(mScene.mInitResults);
    EXPECT_EQ(nullptr, child->GetParentTimelineNodeTarget()->GetNode(0));
    EXPECT_EQ(1.0f, child->GetTimeScale());
}

TEST_F(TimelineNodeTest, GettersCombineWithTheParentAndSettersRefuseBadIndices)
{
    Timeline parent(mEnvironment.mFactory);
    Timeline child(mEnvironment.mFactory);
    child.GetParentTimelineNodeTarget()->SetNumberOfNodes(1);
    child.GetParentTimelineNodeTarget()->SetNode(&parent, 0);
    parent.SetBlendFactor(0, 0.5f);
    child.SetBlendFactor(0, 0.5f);
    EXPECT_EQ(0.25f, child.GetBlendFactor(0));
    EXPECT_EQ(0.0f, child.GetBlendFactor(1));
    EXPECT_FALSE(child.SetBlendFactor(1, 2.0f));
    parent.SetTimeShift(1.0);
    child.SetTimeShift(0.25);
    EXPECT_EQ(1.25, child.GetTimeShift());
    parent.SetTimeOffset(2.0);
    EXPECT_EQ(2.0, child.GetTimeOffset());
    parent.SetTimeScale(3.0f);
    child.SetTimeScale(0.5f);
    EXPECT_EQ(1.5f, child.GetTimeScale());

    Timeline alone(mEnvironment.mFactory);
    alone.SetTimeOffset(1.0);
    alone.SetTimeShift(0.5);
    alone.SetStartTime(2.0f);
    EXPECT_EQ(2.5f, alone.GetStartTime());
    EXPECT_FALSE(alone.SetUnit(16));
    EXPECT_TRUE(alone.SetUnit(15));
    EXPECT_EQ(15u, alone.GetUnit());
    EXPECT_EQ(1u, alone.GetNumberOfTimelines());
    EXPECT_EQ(&alone, alone.GetTimeline(7));
    EXPECT_EQ(nullptr, alone.GetTimelineNodeTarget());
    EXPECT_FALSE(alone.SetClipName(String("intro"))) << "no animation";
    EXPECT_EQ(String(), alone.GetClipName());
}

TEST_F(TimelineNodeTest, ReachedAlongTwoPathsItAdvancesOnce)
{
    ASSERT_TRUE(mScene.Build(
        Describe("Namespace", {"id", "n"}, Describe("Container", {"id", "a"}), Describe("Container", {"id", "b"}))));
    Timeline* timeline = mScene.Add<Timeline>("a", "t");
    mScene.Find("b")->AddChild(timeline);
    timeline->SetEndTime(10.0f);
    ASSERT_TRUE(mScene.Attach()) << testing::PrintToString(mScene.mInitResults);
    ASSERT_TRUE(timeline->Start());
    ASSERT_TRUE(Step());
    EXPECT_EQ(0.5, timeline->GetCurrentTime());
}

TEST_F(TimelineNodeTest, SkippingATimeStepAndActivation)
{
    ASSERT_TRUE(mScene.Build(Describe(
        "Namespace", {"id", "n"},
        Describe("Timeline", {"id", "t", "endTime", "10", "startOnActivate", "true", "stopOnDeactivate", "true"}))));
    ASSERT_TRUE(mScene.Attach()) << testing::PrintToString(mScene.mInitResults);
    Timeline* timeline = Get("t");
    ASSERT_TRUE(timeline->SkipNextTimeStep());
    ASSERT_TRUE(Step());
    EXPECT_EQ(State::RUNNING_FORWARD, timeline->GetState()) << "started and running";
    EXPECT_EQ(0.0, timeline->GetCurrentTime()) << "without moving";
    ASSERT_TRUE(Step());
    EXPECT_EQ(0.5, timeline->GetCurrentTime());

    ASSERT_TRUE(timeline->SetActive(false));
    EXPECT_TRUE(timeline->IsStopped());
    ASSERT_TRUE(timeline->SetActive(true));
    EXPECT_TRUE(timeline->IsRunning());
    EXPECT_EQ(0.5, timeline->GetCurrentTime()) << "started from where it stood";
    ASSERT_TRUE(timeline->SetActiveAndVisible(false));
    EXPECT_FALSE(timeline->IsVisible());
    EXPECT_TRUE(timeline->IsStopped());
}

TEST_F(TimelineNodeTest, TheClassTreeCreatesItFromADescription)
{
    ASSERT_TRUE(mScene.Build(Describe(
        "Namespace", {"id", "n"},
        Describe("Timeline", {"id", "t", "isInfinite", "true", "triggerGroups", "1,3", "blendFactor", "0.5"}))));
    ASSERT_TRUE(mScene.Attach()) << testing::PrintToString(mScene.mInitResults);
    Timeline* timeline = Get("t");
    ASSERT_NE(timeline, nullptr);
    EXPECT_STREQ("Vesk::Graph::Timeline", timeline->GetClassInfo().GetClassName().Begin());
    EXPECT_EQ(0xAu, timeline->GetTriggerGroups());
    EXPECT_EQ(0.5f, timeline->GetBlendFactor(0));
    EXPECT_EQ(-1, timeline->GetNumberOfLoops()) << "endless";
    ASSERT_TRUE(timeline->Start());
    for (int i = 0; i < 4; ++i)
    {
        ASSERT_TRUE(Step());
    }
    EXPECT_EQ(2.0, timeline->GetCurrentTime());
    EXPECT_TRUE(timeline->IsRunning());
}

TEST_F(TimelineNodeTest, AnInfiniteTimelineRunsOnFromItsStartTime)
{
    ASSERT_TRUE(mScene.Build(Describe("Namespace", {"id", "n"},
                                      Describe("Timeline", {"id", "t", "isInfinite", "true", "startTime", "1",
                                                            "timeOffset", "2", "startOnActivate", "true"}))));
    ASSERT_TRUE(mScene.Attach()) << testing::PrintToString(mScene.mInitResults);
    Timeline* timeline = Get("t");
    EXPECT_EQ(3.0, timeline->GetCurrentTime());
    std::vector<Double> times;
    for (int i = 0; i < 4; ++i)
    {
        ASSERT_TRUE(Step());
        times.push_back(timeline->GetCurrentTime());
    }
    EXPECT_EQ(times, (std::vector<Double>{3.5, 4.0, 4.5, 5.0}));
    EXPECT_EQ(State::RUNNING_FORWARD, timeline->GetState());
}
} // namespace
} // namespace Vesk::Testing
