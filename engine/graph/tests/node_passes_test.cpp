// The passes of a node: the order of controller, Self and Children steps, who takes part, the traversal masks,
// pending events and flags, and what survives a failing step.
#include "engine/graph/container.h"
#include "engine/graph/i_pass_trackers.h"
#include "engine/graph/tests/graph_test_support.h"
#include "engine/graph/transform.h"

#include <algorithm>
#include <iterator>

namespace Vesk::Graph
{
namespace
{
using namespace Testing;

// A node that records its Self steps in gSteps and fails the one named in mFailing.
class StepNode : public Node
{
public:
    using Node::Node;
    std::string mFailing;
    Bool mReleased = false;

protected:
    Bool InitSelf(IInitTracker* t) override { return Node::InitSelf(t) && Step("InitSelf"); }
    Bool DeInitSelf(IDeInitTracker* t) override
    {
        mReleased = true;
        return Step("DeInitSelf") && Node::DeInitSelf(t);
    }
    Bool ProcessLogicSelf(IProcessLogicTracker*) override { return Step("ProcessLogicSelf"); }
    Bool ProcessInputSelf(IProcessInputTracker*) override { return Step("ProcessInputSelf"); }
    Bool ProcessOutputSelf(IProcessOutputTracker*) override { return Step("ProcessOutputSelf"); }
    UInt32 GetLogicControllerMask() const override { return Node::GetLogicControllerMask() | mOwnLogicNeed; }

public:
    UInt32 mOwnLogicNeed = 0;

private:
    Bool Step(const char* step)
    {
        gSteps.push_back(ToStd(GetId()) + "." + step);
        return mFailing != step;
    }
};

// A class that states its plain steps while its base overrides the Self steps: those still run, and the Children
// steps go without a virtual call.
class StatedStepNode : public StepNode
{
public:
    using StepNode::StepNode;
    UInt32 GetStatedSteps() const { return GetPlainSteps().mSteps; }

protected:
    VESK_GRAPH_PLAIN_STEPS(StatedStepNode)
};

// A container (whose class states its plain steps) that records its logic steps without stating its own.
class TracingContainer : public Container
{
public:
    using Container::Container;

protected:
    UInt32 GetLogicControllerMask() const override { return TraversalMask::kEveryStep; }
    Bool ProcessLogicSelf(IProcessLogicTracker* t) override
    {
        gSteps.push_back(ToStd(GetId()) + ".ProcessLogicSelf");
        return Container::ProcessLogicSelf(t);
    }
    Bool ProcessLogicChildren(IProcessLogicTracker* t) override
    {
        gSteps.push_back(ToStd(GetId()) + ".ProcessLogicChildren");
        return Container::ProcessLogicChildren(t);
    }
};

// A logic tracker that keeps the stage numbers a tracing node reports.
class StageTracker : public Core::GraphProcessLogicTracker
{
public:
    using GraphProcessLogicTracker::GraphProcessLogicTracker;
    Bool MarkStage(UInt32 stage) override
    {
        mStages.push_back(stage);
        return true;
    }
    std::vector<UInt32> mStages;
};

// A transform that states its plain steps and has a Self step of its own, as drawn nodes have: what its output
// visit sees, and a failure on request.
class OutputProbe : public Transform
{
public:
    using Transform::Transform;
    struct Seen
    {
        Bool mCurrent;
        Float mWorldX;
        Bool mChangeEvent;
        UInt32 mNodeChanges;
    };
    std::vector<Seen> mSeen;
    Bool mFailing = false;
    void MarkMaskDirty() { MarkOutputMaskDirty(); }

protected:
    VESK_GRAPH_PLAIN_STEPS(OutputProbe)
    UInt32 GetOutputControllerMask() const override { return TraversalMask::kEveryStep | TraversalMask::kChangeEvent; }
    Bool ProcessOutputSelf(IProcessOutputTracker* tracker) override
    {
        Transform::ProcessOutputSelf(tracker);
        ITracker* common = tracker->GetTracker();
        mSeen.push_back({common->GetCurrentNode() == this, tracker->GetWorldTransform().Get(0, 3),
                         tracker->TestMask(TraversalMask::kChangeEvent) != 0, common->GetNodeChangeCount()});
        return !mFailing;
    }
};

class NodePassesTest : public testing::Test
{
protected:
    void SetUp() override { gSteps.clear(); }
    void TearDown() override
    {
        for (INode* graph : mGraphs)
        {
            if (graph->GetNumberOfParents() != 0)
            {
                mEnvironment.mRoot->DeInitGraph(graph, false);
            }
            mEnvironment.mRoot->DestroyGraph(graph);
        }
    }
    template <class T = StepNode> T* Make(const char* id, INode* parent = nullptr)
    {
        auto* node = new T(mEnvironment.mFactory);
        node->SetId(String(id));
        if (parent != nullptr)
        {
            parent->AddChild(node);
        }
        else
        {
            mGraphs.push_back(node);
        }
        return node;
    }
    RecordingController* Control(INode* node, UInt32 mask = 0x1)
    {
        auto* controller = new RecordingController(mEnvironment.mFactory, node);
        controller->mMask = mask;
        node->AddController(controller);
        return controller;
    }
    Bool Attach(INode* graph)
    {
        return mEnvironment.mRoot->InitGraph(graph, mEnvironment.mRoot->GetRootNode(), -1, false);
    }

    GraphEnvironment mEnvironment;
    std::vector<INode*> mGraphs;
};

TEST_F(NodePassesTest, InitRunsControllersAroundSelfAndChildrenAndDeInitReversesIt)
{
    StepNode* parent = Make("p");
    Control(parent);
    Control(parent);
    Make("c", parent);
    ASSERT_TRUE(Attach(parent));
    EXPECT_EQ(gSteps, (std::vector<std::string>{"p.PreInit", "p.PreInit", "p.InitSelf", "c.InitSelf", "p.PostInit",
                                                "p.PostInit"}));
    EXPECT_TRUE(static_cast<RecordingController*>(parent->GetController(0))->mEnabled);
    gSteps.clear();
    EXPECT_TRUE(parent->Init(mEnvironment.mInit.get())) << "a second Init changes nothing";
    EXPECT_TRUE(gSteps.empty());

    ASSERT_TRUE(mEnvironment.mRoot->DeInitGraph(parent, false));
    EXPECT_EQ(gSteps, (std::vector<std::string>{"p.PreDeInit", "p.PreDeInit", "c.DeInitSelf", "p.DeInitSelf",
                                                "p.PostDeInit", "p.PostDeInit"}));
    EXPECT_FALSE(static_cast<RecordingController*>(parent->GetController(0))->mEnabled);
    gSteps.clear();
    EXPECT_TRUE(parent->DeInit(mEnvironment.mDeInit.get())) << "DeInit of an uninitialised node";
    EXPECT_TRUE(gSteps.empty());
}

TEST_F(NodePassesTest, ANodeWhoseInitSelfFailsStaysUninitialisedButIsReleased)
{
    StepNode* parent = Make("p");
    StepNode* broken = Make("broken", parent);
    broken->mFailing = "InitSelf";
    StepNode* child = Make("child", broken);
    StepNode* sibling = Make("sibling", parent);
    std::string printed;
    printed = PrintedToStderr([&] { EXPECT_FALSE(Attach(parent)); });
    EXPECT_EQ(Messages(printed), (std::vector<std::string>{"ID=broken, InitSelf() failed", "ID=p, Failed for child 0",
                                                           "ID=p, InitChildren() failed", "Failed to init child."}));
    EXPECT_FALSE(broken->IsInitialized());
    EXPECT_TRUE(child->IsInitialized()) << "the children are initialised all the same";
    EXPECT_TRUE(sibling->IsInitialized()) << "a failing child does not stop the next";
    EXPECT_TRUE(parent->IsInitialized());

    // No pass runs the half-built node or its subtree.
    broken->SetPendingFlags(NodeFlag::kForceLogic);
    gSteps.clear();
    mEnvironment.RunFrame();
    EXPECT_EQ(std::count(gSteps.begin(), gSteps.end(), "broken.ProcessLogicSelf"), 0);

    ASSERT_TRUE(mEnvironment.mRoot->DeInitGraph(parent, false));
    EXPECT_TRUE(broken->mReleased);
    EXPECT_FALSE(child->IsInitialized());
}

TEST_F(NodePassesTest, StageTracesOfActiveAndInactiveNodes)
{
    StageTracker tracker(nullptr, mEnvironment.mPlatform->GetAppConfiguration(), nullptr, nullptr);
    tracker.Init();
    struct Case
    {
        const char* what;
        Bool active;
        Bool withController;
        std::vector<UInt32> stages;
        std::vector<std::string> steps;
    };
    const std::vector<Case> cases = {
        {"active, no controllers", true, false, {0, 1, 2, 3, 4, 5, 6, 7}, {"n.ProcessLogicSelf"}},
        {"inactive, no controllers", false, false, {0, 1, 6, 7}, {}},
        {"active with a controller",
         true,
         true,
         {0, 1, 2, 3, 4, 5, 6, 7},
         {"n.PreProcessLogic", "n.ProcessLogicSelf", "n.PostProcessLogic"}},
        {"inactive with a controller: only the controller runs",
         false,
         true,
         {0, 1, 6, 7},
         {"n.PreProcessLogic", "n.PostProcessLogic"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        StepNode* node = Make("n");
        if (c.withController)
        {
            Control(node);
        }
        ASSERT_TRUE(Attach(node));
        node->SetActive(c.active);
        node->SetStageTracingEnabled(true);
        node->SetPendingFlags(NodeFlag::kForceLogic);
        tracker.BeginTick();
        tracker.mStages.clear();
        gSteps.clear();
        EXPECT_TRUE(node->ProcessLogic(&tracker));
        EXPECT_EQ(tracker.mStages, c.stages);
        EXPECT_EQ(gSteps, c.steps);
        mEnvironment.mRoot->DeInitGraph(node, false);
    }
}

TEST_F(NodePassesTest, EachProcessPassTakesPartByItsOwnFlags)
{
    struct Case
    {
        const char* what;
        Bool active;
        Bool visible;
        std::vector<std::string> steps;
    };
    const std::vector<Case> cases = {
        {"active and visible",
         true,
         true,
         {"n.PreProcessInput", "n.ProcessInputSelf", "n.PostProcessInput", "n.PreProcessLogic", "n.ProcessLogicSelf",
          "n.PostProcessLogic", "n.PreProcessOutput", "n.ProcessOutputSelf", "n.PostProcessOutput"}},
        {"inactive: no input pass, only the logic controllers",
         false,
         true,
         {"n.PreProcessLogic", "n.PostProcessLogic", "n.PreProcessOutput", "n.ProcessOutputSelf",
          "n.PostProcessOutput"}},
        {"invisible: no output pass",
         true,
         false,
         {"n.PreProcessInput", "n.ProcessInputSelf", "n.PostProcessInput", "n.PreProcessLogic", "n.ProcessLogicSelf",
          "n.PostProcessLogic"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        StepNode* node = Make("n");
        Control(node, TraversalMask::kEveryStep);
        ASSERT_TRUE(Attach(node));
        node->SetActive(c.active);
        node->SetVisible(c.visible);
        gSteps.clear();
        EXPECT_TRUE(mEnvironment.RunFrame());
        EXPECT_EQ(gSteps, c.steps);
        mEnvironment.mRoot->DeInitGraph(node, false);
    }
}

TEST_F(NodePassesTest, AnInactiveParentShowsOnlyTimelineBitsOfItsLogicMask)
{
    StepNode* parent = Make("p");
    StepNode* child = Make("c", parent);
    child->mOwnLogicNeed = TraversalMask::kEveryStep | 0x800;
    ASSERT_TRUE(Attach(parent));
    EXPECT_EQ(parent->GetLogicMask(), 0x801u);
    parent->SetActive(false);
    EXPECT_EQ(parent->GetLogicMask(), 0x800u);
    EXPECT_EQ(parent->GetInputMask(), 0u);
    gSteps.clear();
    mEnvironment.RunFrame();
    EXPECT_EQ(std::count(gSteps.begin(), gSteps.end(), "c.ProcessLogicSelf"), 0);
}

TEST_F(NodePassesTest, PendingFlagsReachEveryAncestorAndAreClearedAfterTheFrame)
{
    StepNode* top = Make("top");
    StepNode* middle = Make("middle", top);
    StepNode* leaf = Make("leaf", middle);
    Control(leaf, TraversalMask::kEveryStep | TraversalMask::kActivationEvent | TraversalMask::kChangeEvent);
    ASSERT_TRUE(Attach(top));
    mEnvironment.RunFrame();
    for (const Node* node : {top, middle, leaf})
    {
        EXPECT_EQ(node->GetFlags() & NodeFlag::kPending, 0u) << ToStd(node->GetId());
    }

    leaf->SetActive(false);
    leaf->SetActive(true);
    // The controller asks for the change event in every pass, so the output pass is forced as well.
    const UInt32 expected = NodeFlag::kChanged | NodeFlag::kForceLogic | NodeFlag::kForceInput | NodeFlag::kForceOutput;
    for (const INode* node : {static_cast<INode*>(leaf), static_cast<INode*>(middle), static_cast<INode*>(top),
                              mEnvironment.mRoot->GetRootNode()})
    {
        EXPECT_EQ(node->GetFlags() & NodeFlag::kPending, expected) << ToStd(node->GetId());
    }
    mEnvironment.RunFrame();
    EXPECT_EQ(leaf->GetFlags() & NodeFlag::kPending, 0u);

    // An excluded node keeps its flags, and hands them up when it is included again.
    leaf->SetExcluded(true);
    leaf->MarkChanged(true);
    mEnvironment.RunFrame();
    EXPECT_EQ(leaf->GetFlags() & NodeFlag::kChanged, NodeFlag::kChanged);
    EXPECT_EQ(middle->GetFlags() & NodeFlag::kChanged, 0u);
    leaf->SetExcluded(false);
    EXPECT_EQ(middle->GetFlags() & NodeFlag::kChanged, NodeFlag::kChanged);
    EXPECT_EQ(top->GetFlags() & NodeFlag::kChanged, NodeFlag::kChanged);
}

TEST_F(NodePassesTest, AChangeEventReachesTheDescendantsThatAskForIt)
{
    StepNode* top = Make("top");
    StepNode* listener = Make("listener", top);
    StepNode* bystander = Make("bystander", top);
    listener->mOwnLogicNeed = TraversalMask::kChangeEvent;
    bystander->mOwnLogicNeed = 0x10;
    ASSERT_TRUE(Attach(top));
    mEnvironment.RunFrame();
    gSteps.clear();
    mEnvironment.RunFrame();
    EXPECT_TRUE(gSteps.empty()) << "nothing asks for every step";

    top->MarkChanged(true);
    mEnvironment.RunFrame();
    EXPECT_EQ(std::count(gSteps.begin(), gSteps.end(), "listener.ProcessLogicSelf"), 1);
    EXPECT_EQ(std::count(gSteps.begin(), gSteps.end(), "bystander.ProcessLogicSelf"), 0);
}

TEST_F(NodePassesTest, AFailingChildStopsAProcessPassButNotInit)
{
    StepNode* parent = Make("p");
    StepNode* first = Make("first", parent);
    StepNode* second = Make("second", parent);
    first->mOwnLogicNeed = second->mOwnLogicNeed = TraversalMask::kEveryStep;
    ASSERT_TRUE(Attach(parent));
    first->mFailing = "ProcessLogicSelf";
    gSteps.clear();
    std::string printed = PrintedToStderr([&] { EXPECT_FALSE(mEnvironment.RunFrame()); });
    EXPECT_EQ(Messages(printed),
              (std::vector<std::string>{"ID=first, ProcessLogicSelf() failed", "ID=p, Failed for child 0",
                                        "ID=p, ProcessLogicChildren() failed", "ID=, Failed for child 0",
                                        "ID=, ProcessLogicChildren() failed"}));
    EXPECT_EQ(std::count(gSteps.begin(), gSteps.end(), "second.ProcessLogicSelf"), 0);
    EXPECT_TRUE(mEnvironment.mRoot->IsIdle());
}

TEST_F(NodePassesTest, DeInitRefusesARemainingSubGraphInstance)
{
    StepNode* node = Make("holder");
    ASSERT_TRUE(Attach(node));
    node->SetSubGraphInstance(true);
    const std::string printed = PrintedToStderr([&] { EXPECT_FALSE(node->DeInit(mEnvironment.mDeInit.get())); });
    EXPECT_EQ(Messages(printed), std::vector<std::string>{"ID=holder, Remaining sub-graph instance"});
    EXPECT_TRUE(node->IsInitialized());
    node->SetSubGraphInstance(false);
}

TEST_F(NodePassesTest, ConfigChangedPassesReachNodesWhoseMaskMeetsTheChanges)
{
    StepNode* node = Make("n");
    Control(node, 0x2);
    StepNode* deaf = Make("deaf");
    Control(deaf, 0x100);
    ASSERT_TRUE(Attach(node));
    ASSERT_TRUE(Attach(deaf));
    mEnvironment.mConfigChanged->Begin();
    EXPECT_EQ(mEnvironment.mConfigChanged->TestMask(8), 0u);
    EXPECT_EQ(mEnvironment.mConfigChanged->TestMask(2), 2u);
    gSteps.clear();
    EXPECT_TRUE(mEnvironment.mRoot->ConfigChangedLogic(mEnvironment.mConfigChanged.get()));
    EXPECT_TRUE(mEnvironment.mRoot->ConfigChangedOutput(mEnvironment.mConfigChanged.get()));
    EXPECT_EQ(gSteps, (std::vector<std::string>{"n.PreConfigChangedLogic", "n.PostConfigChangedLogic",
                                                "n.PreConfigChangedOutput", "n.PostConfigChangedOutput"}));
}
TEST_F(NodePassesTest, OverriddenStepsRunWhetherOrNotTheClassStatesItsPlainSteps)
{
    auto* container = Make<TracingContainer>("container");
    auto* stated = Make<StatedStepNode>("stated", container);
    StepNode* leaf = Make("leaf", stated);
    stated->mOwnLogicNeed = leaf->mOwnLogicNeed = TraversalMask::kEveryStep;
    EXPECT_EQ(stated->GetStatedSteps(), 0x02u | 0x08u | 0x20u) << "the Children steps only";
    ASSERT_TRUE(Attach(container));
    gSteps.clear();
    EXPECT_TRUE(mEnvironment.RunFrame());
    std::vector<std::string> logic;
    std::copy_if(gSteps.begin(), gSteps.end(), std::back_inserter(logic),
                 [](const std::string& step) { return step.find("Logic") != std::string::npos; });
    EXPECT_EQ(logic, (std::vector<std::string>{"container.ProcessLogicSelf", "container.ProcessLogicChildren",
                                               "stated.ProcessLogicSelf", "leaf.ProcessLogicSelf"}));
}

TEST_F(NodePassesTest, AControllerAddedAfterInitRunsInTheNextPass)
{
    StepNode* node = Make("n");
    node->mOwnLogicNeed = TraversalMask::kEveryStep;
    ASSERT_TRUE(Attach(node));
    Control(node);
    gSteps.clear();
    EXPECT_TRUE(mEnvironment.RunFrame());
    EXPECT_EQ(gSteps, (std::vector<std::string>{"n.PreProcessLogic", "n.ProcessLogicSelf", "n.PostProcessLogic"}));
}

// Nodes without children of their own are visited in their parent's loop when their parent is a plain node or a
// transform: each takes every step of a visit there.
TEST_F(NodePassesTest, ALeafInAPlainOrTransformParentTakesEveryStepOfAVisit)
{
    auto* container = Make<Container>("c");
    auto* first = Make<OutputProbe>("first", container);
    auto* second = Make<OutputProbe>("second", container);
    auto* third = Make<OutputProbe>("third", container);
    first->SetPosition(1.0f, 0.0f, 0.0f);
    ASSERT_TRUE(Attach(container));
    auto output = [&]
    {
        mEnvironment.mOutput->Begin();
        for (OutputProbe* probe : {first, second, third})
        {
            probe->mSeen.clear();
        }
        return mEnvironment.mRoot->ProcessOutput(mEnvironment.mOutput.get());
    };
    ASSERT_TRUE(output());
    first->MarkMaskDirty();
    second->MarkChanged(true);

    ASSERT_TRUE(output());
    const OutputProbe::Seen& a = first->mSeen.at(0);
    const OutputProbe::Seen& b = second->mSeen.at(0);
    const OutputProbe::Seen& c = third->mSeen.at(0);
    EXPECT_TRUE(a.mCurrent && b.mCurrent && c.mCurrent);
    // first popped its matrix: the others see their own alone.
    EXPECT_EQ(a.mWorldX, 1.0f);
    EXPECT_EQ(b.mWorldX, 0.0f);
    EXPECT_EQ(c.mWorldX, 0.0f);
    EXPECT_EQ(first->GetOwnOutputMask() & TraversalMask::kRecompute, 0u) << "first recomputed its mask";
    EXPECT_TRUE(b.mChangeEvent) << "the pending event of second";
    EXPECT_FALSE(a.mChangeEvent || c.mChangeEvent);
    // The current node went back to the container after first and after second, then to the next probe.
    EXPECT_EQ(b.mNodeChanges - a.mNodeChanges, 2u);
    EXPECT_EQ(c.mNodeChanges - b.mNodeChanges, 2u);

    ASSERT_TRUE(output());
    EXPECT_FALSE(second->mSeen.at(0).mChangeEvent) << "an event is handed on once";

    first->mFailing = true;
    const std::string printed = PrintedToStderr([&] { EXPECT_FALSE(output()); });
    EXPECT_EQ(Messages(printed),
              (std::vector<std::string>{"ID=first, ProcessOutputSelf() failed", "ID=c, Failed for child 0",
                                        "ID=c, ProcessOutputChildren() failed", "ID=, Failed for child 0",
                                        "ID=, ProcessOutputChildren() failed"}));
    EXPECT_TRUE(second->mSeen.empty()) << "a failing child stops the pass";
}
} // namespace
} // namespace Vesk::Graph
