// The clip sequencer over described clips and transitions: building the items (and the failures of building), the
// start clip, transitions chained within one pass, the finished-clip bound with an out offset, trigger variables,
// the out-ramping clips it keeps processing, and Reset.
#include "engine/graph/i_traversable.h"
#include "engine/graph/tests/graph_test_support.h"
#include "engine/graph/tests/tick_clock.h"
#include "engine/logic/animation_classes.h"
#include "engine/logic/clip_sequencer.h"
#include "engine/logic/i_variable.h"
#include "engine/logic/tests/animation_test_support.h"
#include "testing/case_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vesk::Testing
{
namespace
{
using namespace Graph::Testing;
using Graph::ClipSequencer;
using Graph::IClip;

class ClipSequencerTest : public ::testing::Test
{
protected:
    ClipSequencerTest() { Graph::BindAnimationClasses(); }

    void Build(std::unique_ptr<DescribedElement> sequencer)
    {
        ASSERT_TRUE(mScene.Build(
            Describe("Namespace", {"id", "scene"}, Describe("Node", {"id", "holder"}),
                     Describe("Variable", {"id", "go", "type", "BOOL", "operation", "COPY", "inputConstants", "0"}),
                     std::move(sequencer))));
        mBlendable = mScene.Add<AnimatedNode>("holder", "blend");
        ASSERT_TRUE(mScene.Attach()) << testing::PrintToString(mScene.mInitResults);
        mSequencer = mScene.Get<ClipSequencer>("sequencer");
    }
    // One logic pass at the clock's time; the clock then moves on by a quarter second.
    void Step()
    {
        mEnvironment.RunFrame();
        ++mClock.mTicks;
    }
    IClip* Clip(const char* id) { return mScene.Get<IClip>(id); }
    std::vector<std::string> ActiveClips() const
    {
        std::vector<std::string> ids;
        for (UInt32 i = 0; i < mSequencer->GetNumberOfActiveClips(); ++i)
        {
            ids.push_back(ToStd(mSequencer->GetActiveClip(i)->GetNodeInterface()->GetId()));
        }
        return ids;
    }
    std::vector<std::string> LogicResults() { return ResultTexts(mEnvironment.mLogic->GetTracker()->GetResults()); }

    TickClock mClock{0.25};
    GraphEnvironment mEnvironment{nullptr, nullptr, &mClock};
    DescribedScene mScene{mEnvironment};
    AnimatedNode* mBlendable = nullptr;
    ClipSequencer* mSequencer = nullptr;
};

std::unique_ptr<DescribedElement> Transition(const char* from, const char* to, std::vector<const Char*> more = {})
{
    std::vector<const Char*> attributes{"fromClipId", from, "toClipId", to};
    attributes.insert(attributes.end(), more.begin(), more.end());
    return Describe("ClipTransition", attributes);
}

TEST_F(ClipSequencerTest, TransitionsWithoutConditionsChainWithinOnePass)
{
    Build(Describe("ClipSequencer", {"id", "sequencer", "startClipId", "a"}, Describe("Clip", {"id", "a"}),
                   Describe("Clip", {"id", "b"}), Describe("Clip", {"id", "c"}),
                   Transition("a", "b", {"triggerConditions", "NONE"}),
                   Transition("b", "c", {"triggerConditions", "NONE"})));
    EXPECT_EQ(mSequencer->GetCurrentClip(), nullptr) << "the items are built in the first logic pass";
    Step();
    EXPECT_EQ(mSequencer->GetCurrentClip(), Clip("c"));
    EXPECT_EQ(ActiveClips(), (std::vector<std::string>{"a", "b", "c"})) << "left clips stay until their ramps end";
    Step();
    EXPECT_EQ(ActiveClips(), (std::vector<std::string>{"c"}));
    EXPECT_FALSE(mScene.Get<Graph::ITraversable>("a")->IsActive());
    EXPECT_FALSE(mScene.Get<Graph::ITraversable>("b")->IsVisible());
    EXPECT_TRUE(mScene.Get<Graph::ITraversable>("c")->IsActive());

    ASSERT_TRUE(mSequencer->Reset());
    EXPECT_EQ(mSequencer->GetCurrentClip(), Clip("a")) << "the start clip was evaluated at time 0 already";
    EXPECT_EQ(ActiveClips(), (std::vector<std::string>{"a"}));
    EXPECT_FALSE(mScene.Get<Graph::ITraversable>("c")->IsActive());
    Step();
    EXPECT_EQ(mSequencer->GetCurrentClip(), Clip("c")) << "the next pass follows the chain again";
}

TEST_F(ClipSequencerTest, ARemovedChildLeavesTheItemsAtOnceSoItsOwnerMayDestroyIt)
{
    Build(Describe("ClipSequencer", {"id", "sequencer", "startClipId", "a"}, Describe("Clip", {"id", "a"}),
                   Describe("Clip", {"id", "b"}), Transition("a", "b", {"id", "ab", "triggerConditions", "NONE"})));
    Step();
    ASSERT_EQ(mSequencer->GetCurrentClip(), Clip("b"));
    ASSERT_EQ(ActiveClips(), (std::vector<std::string>{"a", "b"}));

    // Between two ticks the application takes the transition and the current clip out and destroys them; the
    // input and output passes of the next tick must not reach them.
    for (const char* id : {"ab", "b"})
    {
        Graph::INode* child = mScene.Find(id);
        ASSERT_EQ(mSequencer->RemoveChild(child), child);
        ASSERT_TRUE(child->DeInit(mEnvironment.mDeInit.get()));
        ASSERT_TRUE(mEnvironment.mFactory->DestroyNode(child));
    }
    EXPECT_EQ(mSequencer->GetCurrentClip(), nullptr);
    EXPECT_EQ(ActiveClips(), (std::vector<std::string>{"a"}));

    Step();
    EXPECT_EQ(mSequencer->GetCurrentClip(), Clip("a")) << "rebuilt from the remaining children";
    EXPECT_EQ(ActiveClips(), (std::vector<std::string>{"a"}));
}

TEST_F(ClipSequencerTest, BuildingFailures)
{
    struct Case
    {
        const char* what;
        std::function<std::unique_ptr<DescribedElement>()> sequencer;
        std::string result;
    };
    const Case cases[] = {
        {"a transition before its from clip",
         []
         {
             return Describe("ClipSequencer", {"id", "sequencer", "startClipId", "a"}, Describe("Clip", {"id", "a"}),
                             Describe("Node", {"id", "n"}, Describe("Clip", {"id", "b"})), Transition("b", "a"));
         },
         "'From' clip from transition child 2 not found among children"},
        {"a start clip that is no child",
         [] {
             return Describe("ClipSequencer", {"id", "sequencer", "startClipId", "x"}, Describe("Clip", {"id", "a"}));
         },
         "Start clip not found among children"},
    };
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 DescribedScene scene(mEnvironment);
                                 ASSERT_TRUE(scene.Build(Describe("Namespace", {"id", "scene"},
                                                                  Describe("Clip", {"id", "x"}), c.sequencer())));
                                 ASSERT_TRUE(scene.Attach()) << testing::PrintToString(scene.mInitResults);
                                 mEnvironment.RunFrame();
                                 const std::vector<std::string> results = LogicResults();
                                 EXPECT_NE(std::find(results.begin(), results.end(), c.result), results.end())
                                     << testing::PrintToString(results);
                                 EXPECT_EQ(scene.Get<ClipSequencer>("sequencer")->GetCurrentClip(), nullptr);
                             });
}

TEST_F(ClipSequencerTest, AVariableConditionWithoutVariablesFailsTheTransition)
{
    DescribedScene scene(mEnvironment);
    ASSERT_TRUE(scene.Build(Describe("Namespace", {"id", "scene"}, Describe("Clip", {"id", "a"}),
                                     Transition("a", "a", {"triggerConditions", "VARIABLE"}))));
    Bool attached = true;
    PrintedToStderr([&] { attached = scene.Attach(); });
    EXPECT_FALSE(attached);
    EXPECT_NE(std::find(scene.mInitResults.begin(), scene.mInitResults.end(),
                        "Must specify 'triggerVariableIds' attribute when using 'VARIABLE' trigger condition"),
              scene.mInitResults.end())
        << testing::PrintToString(scene.mInitResults);
}

TEST_F(ClipSequencerTest, ATriggerVariableHoldsTheTransitionUntilItIsTrue)
{
    Build(Describe("ClipSequencer", {"id", "sequencer", "startClipId", "a"}, Describe("Clip", {"id", "a"}),
                   Describe("Clip", {"id", "b"}),
                   Transition("a", "b", {"triggerConditions", "VARIABLE", "triggerVariableIds", "go"})));
    Step();
    Step();
    EXPECT_EQ(mSequencer->GetCurrentClip(), Clip("a"));
    auto* go = mScene.Get<Graph::IVariable>("go");
    ASSERT_TRUE(go->SetInputValue(0, true));
    Step();
    Step();
    EXPECT_EQ(mSequencer->GetCurrentClip(), Clip("b"));
}

TEST_F(ClipSequencerTest, AFinishedClipLeavesWithinTheOutBoundAndTheNextClipRampsInAfterTheOffset)
{
    Build(
        Describe("ClipSequencer", {"id", "sequencer", "startClipId", "a"},
                 Describe("Clip", {"id", "a", "timelineIds", "ta"}, Describe("Timeline", {"id", "ta", "endTime", "2"})),
                 Describe("Clip", {"id", "b", "blendableIds", "blend"}),
                 Transition("a", "b", {"outDuration", "0.5", "outOffset", "-0.25", "inDuration", "0.5"})));
    IClip* a = Clip("a");
    // The sequencer evaluates before the clip's timeline steps, so a pass sees the remaining time the pass before
    // left.
    Double seenWhenFired = -1.0;
    Double seenBefore = -1.0;
    Double seen = a->GetRemainingDuration();
    for (int pass = 0; pass < 20 && seenWhenFired < 0.0; ++pass)
    {
        const Double previous = seen;
        seen = a->GetRemainingDuration();
        Step();
        if (mSequencer->GetCurrentClip() == Clip("b"))
        {
            seenWhenFired = seen;
            seenBefore = previous;
        }
    }
    ASSERT_GE(seenWhenFired, 0.0) << "the transition never fired";
    EXPECT_LE(seenWhenFired, 0.75);
    EXPECT_GT(seenBefore, 0.75) << "it did not fire a pass early";
    // The in ramp of b starts 0.25 after the pass that fired and lasts 0.5.
    EXPECT_EQ(mBlendable->GetBlendFactor(0), 0.0f);
    Step();
    EXPECT_EQ(mBlendable->GetBlendFactor(0), 0.0f) << "at the start of the in ramp";
    Step();
    EXPECT_FLOAT_EQ(mBlendable->GetBlendFactor(0), 0.5f);
    Step();
    EXPECT_FLOAT_EQ(mBlendable->GetBlendFactor(0), 1.0f);
}
} // namespace
} // namespace Vesk::Testing
