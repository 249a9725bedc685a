// The clip node on timeline nodes and a blendable: the weight ramps of its triggers as its blendables receive them
// pass by pass, the alternation of triggers, the timelines it starts and stops, and the remaining durations the clip
// sequencer asks for.
#include "engine/graph/tests/graph_test_support.h"
#include "engine/graph/tests/tick_clock.h"
#include "engine/logic/animation_classes.h"
#include "engine/logic/clip.h"
#include "engine/logic/tests/animation_test_support.h"
#include "engine/logic/timeline_node.h"
#include "testing/case_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace Vesk::Testing
{
namespace
{
using namespace Graph::Testing;
using Graph::Clip;

class ClipTest : public ::testing::Test
{
protected:
    ClipTest() { Graph::BindAnimationClasses(); }

    // The scene: a holder of the blendable, the timelines, then the clip with the given attributes.
    void Build(std::vector<const Char*> clipAttributes,
               std::vector<const Char*> timeline = {"id", "t", "endTime", "100"})
    {
        std::vector<const Char*> attributes{"id", "clip"};
        attributes.insert(attributes.end(), clipAttributes.begin(), clipAttributes.end());
        ASSERT_TRUE(mScene.Build(Describe("Namespace", {"id", "scene"}, Describe("Node", {"id", "holder"}),
                                          Describe("Timeline", timeline), Describe("Clip", attributes))));
        mBlendable = mScene.Add<AnimatedNode>("holder", "b");
        ASSERT_TRUE(mScene.Attach()) << testing::PrintToString(mScene.mInitResults);
        mClip = mScene.Get<Clip>("clip");
        mTimeline = mScene.Get<Graph::ITimeline>("t");
    }
    // One logic pass at the clock's time, then the clock moves on by half a second.
    void Step()
    {
        ASSERT_TRUE(mEnvironment.RunFrame());
        ++mClock.mTicks;
    }

    TickClock mClock{0.5};
    GraphEnvironment mEnvironment{nullptr, nullptr, &mClock};
    DescribedScene mScene{mEnvironment};
    AnimatedNode* mBlendable = nullptr;
    Clip* mClip = nullptr;
    Graph::ITimeline* mTimeline = nullptr;
};

TEST_F(ClipTest, OverlappingRampsAddUpPassByPass)
{
    Build({"blendableIds", "b", "timelineIds", "t"});
    EXPECT_EQ(mBlendable->GetBlendFactor(0), 0.0f) << "initialisation applies weight 0";
    ASSERT_TRUE(mClip->TriggerInTransition(0.0, 2.0));
    ASSERT_TRUE(mClip->TriggerOutTransition(1.0, 2.0));
    struct Case
    {
        const char* what;
        Float weight;
        UInt32 ramps;
    };
    // Logic times 0, 0.5, ... 3.5: in at 0 for 2, out at 1 for 2.
    const Case cases[] = {
        {"t = 0", 0.0f, 2},
        {"t = 0.5", 0.25f, 2},
        {"t = 1: the out ramp starts", 0.5f, 2},
        {"t = 1.5: both ramps move, the sum stays", 0.5f, 2},
        {"t = 2: the in ramp ends into the base weight", 0.5f, 1},
        {"t = 2.5", 0.25f, 1},
        {"t = 3: the out ramp ends", 0.0f, 0},
        {"t = 3.5", 0.0f, 0},
    };
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 Step();
                                 EXPECT_FLOAT_EQ(mBlendable->GetBlendFactor(0), c.weight);
                                 EXPECT_EQ(mClip->GetNumberOfRamps(), c.ramps);
                             });
    EXPECT_EQ(mClip->GetNumberOfSpareRamps(), 2u) << "finished ramps are kept for reuse";
    EXPECT_TRUE(mClip->IsOutTransitionFinished());
    EXPECT_FALSE(mTimeline->IsRunning()) << "the pass in which the out ramp ended stops the timelines";
}

TEST_F(ClipTest, AZeroDurationSetsTheWeightAtOnceOrCompletesInTheNextPass)
{
    Build({"blendableIds", "b"});
    ASSERT_TRUE(mClip->TriggerInTransition(0.0, 0.0));
    EXPECT_EQ(mClip->GetNumberOfRamps(), 0u);
    EXPECT_TRUE(mClip->IsInTransitionFinished());
    Step();
    EXPECT_EQ(mBlendable->GetBlendFactor(0), 1.0f);

    ASSERT_TRUE(mClip->TriggerOutTransition(0.5, 2.0));
    ASSERT_TRUE(mClip->TriggerInTransition(0.5, 0.0));
    EXPECT_EQ(mClip->GetNumberOfRamps(), 2u) << "with a running ramp even a zero-length one is a ramp";
    Step();
    EXPECT_EQ(mClip->GetNumberOfRamps(), 1u);
    EXPECT_EQ(mBlendable->GetBlendFactor(0), 1.0f) << "base 2 and the out ramp at 0: 2, clamped to 1";
}

TEST_F(ClipTest, TriggersAlternateAndAClipWithoutBlendablesKeepsNoRamps)
{
    Build({"timelineIds", "t"});
    std::string printed = PrintedToStderr([&] { EXPECT_FALSE(mClip->TriggerOutTransition(0.0, 1.0)); });
    EXPECT_EQ(Messages(printed), (std::vector<std::string>{"ID=clip, Already triggered out transition"}));
    ASSERT_TRUE(mClip->TriggerInTransition(0.0, 2.0));
    EXPECT_EQ(mClip->GetNumberOfRamps(), 0u);
    EXPECT_TRUE(mClip->IsInTransitionFinished());
    EXPECT_TRUE(mTimeline->IsRunning());
    printed = PrintedToStderr([&] { EXPECT_FALSE(mClip->TriggerInTransition(0.0, 1.0)); });
    EXPECT_EQ(Messages(printed), (std::vector<std::string>{"ID=clip, Already triggered in transition"}));
    Step();
    EXPECT_TRUE(mTimeline->IsRunning());
    ASSERT_TRUE(mClip->TriggerOutTransition(0.5, 1.0));
    EXPECT_TRUE(mClip->IsOutTransitionFinished());
    Step();
    EXPECT_FALSE(mTimeline->IsRunning());

    ASSERT_TRUE(mClip->TriggerInTransition(1.0, 0.0));
    ASSERT_TRUE(mClip->Reset());
    EXPECT_TRUE(mClip->IsOutTransitionFinished());
    EXPECT_FALSE(mTimeline->IsRunning());
}

TEST_F(ClipTest, RemainingDurations)
{
    struct Case
    {
        const char* what;
        std::vector<const Char*> timeline;
        Double remaining;
        Double remainingLoop;
    };
    const Double infinity = std::numeric_limits<Double>::infinity();
    const Case cases[] = {
        {"no loops: the remaining time over the scale", {"id", "t", "endTime", "4", "timeScale", "2"}, 2.0, 2.0},
        {"before the loop section: end, two loops and the way to the loop",
         {"id", "t", "endTime", "4", "loopStartTime", "1", "loopEndTime", "3", "numberOfLoops", "2"},
         6.0,
         3.0},
        {"endless loops",
         {"id", "t", "endTime", "4", "loopStartTime", "1", "loopEndTime", "3", "numberOfLoops", "-1"},
         infinity,
         3.0},
        {"a start loop far below 0 counts its loops without overflowing",
         {"id", "t", "endTime", "4", "loopStartTime", "1", "loopEndTime", "3", "numberOfLoops", "2", "startLoop",
          "-2147483648"},
         1.0 + 2.0 * (2.0 + 2147483648.0) + 3.0,
         3.0},
    };
    TestSupport::ForEachCase(
        cases,
        [&](const Case& c)
        {
            DescribedScene scene(mEnvironment);
            ASSERT_TRUE(scene.Build(Describe("Namespace", {"id", "scene"}, Describe("Timeline", c.timeline),
                                             Describe("Clip", {"id", "clip", "timelineIds", "t"}),
                                             Describe("Clip", {"id", "empty"}))));
            ASSERT_TRUE(scene.Attach()) << testing::PrintToString(scene.mInitResults);
            auto* clip = scene.Get<Clip>("clip");
            EXPECT_DOUBLE_EQ(clip->GetRemainingDuration(), c.remaining);
            EXPECT_DOUBLE_EQ(clip->GetRemainingLoopDuration(), c.remainingLoop);
            EXPECT_EQ(scene.Get<Clip>("empty")->GetRemainingDuration(), 0.0) << "no timelines";
        });
}
} // namespace
} // namespace Vesk::Testing
