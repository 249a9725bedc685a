// The graph root: attaching and detaching graphs and nodes, destruction guards, user data ids, finish steps and
// the timeline slots of the logic tracker.
#include "engine/graph/tests/graph_test_support.h"
#include "engine/graph/tests/tick_clock.h"

namespace Vesk::Graph
{
namespace
{
using namespace Testing;

// A node that asks for every finish step and records being finished.
class FinishingNode : public Node
{
public:
    using Node::Node;
    std::vector<std::string> mFinished;
    UInt32 mTimelineBits = 0;
    UInt32 GetTimelineMask(UInt32 mask) const override { return mask & mTimelineBits; }
    Bool FinishLogic(IFinishLogicTracker*) override { return mFinished.push_back("logic"), true; }
    Bool FinishInput(IFinishInputTracker*) override { return mFinished.push_back("input"), true; }
    Bool FinishOutput(IFinishOutputTracker*) override { return mFinished.push_back("output"), true; }

protected:
    UInt32 GetLogicControllerMask() const override { return TraversalMask::kEveryStep; }
    UInt32 GetInputControllerMask() const override { return TraversalMask::kEveryStep; }
    UInt32 GetOutputControllerMask() const override { return TraversalMask::kEveryStep; }
    Bool ProcessLogicSelf(IProcessLogicTracker* t) override { return t->AddFinishLogicNode(this), true; }
    Bool ProcessInputSelf(IProcessInputTracker* t) override { return t->AddFinishInputNode(this), true; }
    Bool ProcessOutputSelf(IProcessOutputTracker* t) override { return t->AddFinishOutputNode(this), true; }
};

// A node that notes the tick count and logic time that its process and finish steps of input and logic see.
class TimedNode : public Node
{
public:
    using Node::Node;
    std::vector<std::string> mSeen;
    Bool FinishInput(IFinishInputTracker* t) override { return Note("finish input", t), true; }
    Bool FinishLogic(IFinishLogicTracker* t) override { return Note("finish logic", t), true; }

protected:
    UInt32 GetLogicControllerMask() const override { return TraversalMask::kEveryStep; }
    UInt32 GetInputControllerMask() const override { return TraversalMask::kEveryStep; }
    Bool ProcessInputSelf(IProcessInputTracker* t) override
    {
        Note("input", t);
        return t->AddFinishInputNode(this), true;
    }
    Bool ProcessLogicSelf(IProcessLogicTracker* t) override
    {
        Note("logic", t);
        return t->AddFinishLogicNode(this), true;
    }

private:
    template <class Tracker> void Note(const std::string& step, const Tracker* t)
    {
        mSeen.push_back(step + " " + std::to_string(t->GetTickCount()) + " " + std::to_string(t->GetLogicTime()) + " " +
                        std::to_string(t->GetTickDuration()));
    }
};

// A node that runs an action of the test in its logic step, while the root's pass runs.
class ActingNode : public Node
{
public:
    using Node::Node;
    std::function<void()> mAction;

protected:
    UInt32 GetLogicControllerMask() const override { return TraversalMask::kEveryStep; }
    Bool ProcessLogicSelf(IProcessLogicTracker*) override
    {
        if (mAction)
        {
            mAction();
        }
        return true;
    }
};

class GraphRootTest : public testing::Test
{
protected:
    INode* Make(const char* id)
    {
        INode* node = mEnvironment.mFactory->CreateNode(String("Node"));
        node->SetId(String(id));
        mMade.push_back(node);
        return node;
    }
    void TearDown() override
    {
        for (INode* node : mMade)
        {
            if (node->GetNumberOfParents() != 0)
            {
                mEnvironment.mRoot->DeInitGraph(node, false);
            }
            mEnvironment.mRoot->DestroyGraph(node);
        }
    }
    Core::GraphRoot& Root() { return *mEnvironment.mRoot; }

    GraphEnvironment mEnvironment;
    std::vector<INode*> mMade;
};

TEST_F(GraphRootTest, InitGraphAttachesAtTheIndexOrAtTheEnd)
{
    INode* top = Root().GetRootNode();
    INode* a = Make("a");
    INode* b = Make("b");
    INode* c = Make("c");
    INode* d = Make("d");
    EXPECT_TRUE(Root().InitGraph(a, top, -1, false));
    EXPECT_TRUE(Root().InitGraph(b, top, 0, false));
    EXPECT_TRUE(Root().InitGraph(c, top, 2, false));
    EXPECT_TRUE(Root().InitGraph(d, top, 99, false));
    std::string order;
    for (const INode* child : top->GetChildren())
    {
        order += ToStd(child->GetId());
    }
    EXPECT_EQ(order, "bacd");
    EXPECT_TRUE(a->IsInitialized());
    EXPECT_FALSE(a->IsExcluded());
    EXPECT_TRUE(Root().IsConfigChangedRequested());
    EXPECT_EQ(Root().FindNode(String("c")), c);
}

TEST_F(GraphRootTest, InitGraphRefusesWhatItCannotAttach)
{
    INode* top = Root().GetRootNode();
    INode* attached = Make("attached");
    ASSERT_TRUE(Root().InitGraph(attached, top, -1, false));
    INode* loose = Make("loose");
    INode* other = Make("other");
    struct Case
    {
        const char* what;
        INode* graph;
        INode* parent;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"no parent", loose, nullptr, "Parent node is null."},
        {"an uninitialised parent", loose, other, "Parent node is not initialized."},
        {"no graph", nullptr, top, "Root node is null."},
        {"a graph that has a parent", attached, top, "Root node already has a parent."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const std::string printed =
            PrintedToStderr([&] { EXPECT_FALSE(Root().InitGraph(c.graph, c.parent, -1, false)); });
        EXPECT_EQ(Messages(printed), std::vector<std::string>{c.message});
    }
    EXPECT_EQ(loose->GetNumberOfParents(), 0u);
    EXPECT_EQ(top->GetNumberOfChildren(), 1u);
}

TEST_F(GraphRootTest, DeInitGraphDetachesAndDeInitNodeLeavesAttached)
{
    INode* top = Root().GetRootNode();
    INode* graph = Make("graph");
    INode* child = Make("child");
    graph->AddChild(child);
    mMade.pop_back();
    ASSERT_TRUE(Root().InitGraph(graph, top, -1, false));
    EXPECT_TRUE(Root().DeInitNode(child, false));
    EXPECT_FALSE(child->IsInitialized());
    EXPECT_TRUE(graph->IsInitialized()) << "only the node itself";
    EXPECT_EQ(child->GetNumberOfParents(), 1u);
    EXPECT_TRUE(Root().InitNode(child, false));
    EXPECT_TRUE(child->IsInitialized());

    const std::string printed = PrintedToStderr([&] { EXPECT_FALSE(Root().DestroyGraph(graph)); });
    EXPECT_EQ(Messages(printed), std::vector<std::string>{"Node 'graph' is still initialized."});
    EXPECT_TRUE(Root().DeInitGraph(graph, false));
    EXPECT_EQ(graph->GetNumberOfParents(), 0u);
    EXPECT_FALSE(graph->IsExcluded());
    EXPECT_FALSE(child->IsInitialized());
    EXPECT_EQ(Messages(PrintedToStderr([&] { EXPECT_FALSE(Root().DestroyNode(graph)); })),
              std::vector<std::string>{"Node 'graph' still has children."});
}

TEST_F(GraphRootTest, DeInitGraphDuringAPassLeavesTheGraphAttachedAndInitialised)
{
    INode* top = Root().GetRootNode();
    INode* graph = Make("graph");
    ASSERT_TRUE(Root().InitGraph(graph, top, -1, false));
    auto* actor = new ActingNode(mEnvironment.mFactory);
    mMade.push_back(actor);
    ASSERT_TRUE(Root().InitGraph(actor, top, -1, false));
    Bool detached = true;
    std::string printed;
    actor->mAction = [&] { printed = PrintedToStderr([&] { detached = Root().DeInitGraph(graph, false); }); };
    EXPECT_TRUE(mEnvironment.RunFrame());
    EXPECT_FALSE(detached);
    EXPECT_EQ(Messages(printed), (std::vector<std::string>{"ID=, Not allowed.", "Failed to remove child."}));
    EXPECT_EQ(graph->GetParent(0), top);
    EXPECT_TRUE(graph->IsInitialized());
    EXPECT_FALSE(graph->IsExcluded());
    EXPECT_EQ(Root().FindNode(String("graph")), graph);
    actor->mAction = nullptr;
    EXPECT_TRUE(Root().DeInitGraph(graph, false)) << "outside a pass";
    EXPECT_EQ(graph->GetNumberOfParents(), 0u);
}

TEST_F(GraphRootTest, UserDataIdsAreCountedAndReused)
{
    EXPECT_EQ(Root().AcquireUserDataId(String("first")), 0);
    EXPECT_EQ(Root().AcquireUserDataId(String("second")), 1);
    EXPECT_EQ(Root().AcquireUserDataId(String("first")), 0);
    EXPECT_TRUE(Root().ReleaseUserDataId(String("first")));
    EXPECT_FALSE(Root().ReleaseUserDataId(String("first")));
    EXPECT_EQ(PrintedToStderr([&] { EXPECT_FALSE(Root().ReleaseUserDataId(String("first"))); }), "");
    EXPECT_EQ(Root().AcquireUserDataId(String("third")), 0);

    int value = 0;
    Root().PushUserData(1, &value);
    EXPECT_EQ(Root().GetUserData(1), &value);
    EXPECT_EQ(mEnvironment.mDeInit->GetUserData(1), &value);
    Root().PopUserData(1);
    EXPECT_EQ(Root().GetUserData(1), nullptr);
}

TEST_F(GraphRootTest, FinishStepsRunOnceForQueuedNodesAndSkipCancelledOnes)
{
    auto* node = new FinishingNode(mEnvironment.mFactory);
    node->SetId(String("finisher"));
    mMade.push_back(node);
    ASSERT_TRUE(Root().InitGraph(node, Root().GetRootNode(), -1, false));
    EXPECT_TRUE(mEnvironment.RunFrame());
    EXPECT_EQ(node->mFinished, (std::vector<std::string>{"input", "logic", "output"}));
    EXPECT_FALSE(node->IsFinishLogicPending() || node->IsFinishInputPending() || node->IsFinishOutputPending());

    node->mFinished.clear();
    mEnvironment.mLogic->BeginTick();
    EXPECT_TRUE(Root().ProcessLogic(mEnvironment.mLogic.get()));
    EXPECT_TRUE(node->IsFinishLogicPending());
    Root().CancelFinishLogic(node);
    EXPECT_TRUE(Root().FinishLogic(mEnvironment.mFinishLogic.get()));
    EXPECT_TRUE(node->mFinished.empty());
    EXPECT_EQ(mEnvironment.mLogic->GetFinishList().GetCount(), 0);
    node->SetFinishLogicPending(false);

    // An empty list finishes at once and counts nothing.
    EXPECT_TRUE(Root().FinishOutput(mEnvironment.mFinishOutput.get()));
    EXPECT_EQ(mEnvironment.mFinishOutput->GetNodeCount(), 0u);
    EXPECT_TRUE(Root().IsIdle());
}

TEST(GraphRootTickTest, FinishStepsSeeTheTimeValuesOfTheirTick)
{
    TickClock clock(0.25);
    clock.mTicks = 7;
    GraphEnvironment environment(nullptr, nullptr, &clock);
    Core::GraphRoot& root = *environment.mRoot;
    auto* node = new TimedNode(environment.mFactory);
    ASSERT_TRUE(root.InitGraph(node, root.GetRootNode(), -1, false));
    // One frame of three ticks, driven as the logic thread drives them.
    environment.mLogic->Begin();
    environment.mFinishLogic->Begin();
    environment.mInput->Begin();
    environment.mFinishInput->Begin();
    for (int tick = 0; tick < 3; ++tick)
    {
        environment.mLogic->BeginTick();
        environment.mFinishLogic->BeginTick();
        environment.mInput->BeginTick();
        environment.mFinishInput->BeginTick();
        EXPECT_TRUE(root.ProcessInput(environment.mInput.get()) && root.FinishInput(environment.mFinishInput.get()) &&
                    root.ProcessLogic(environment.mLogic.get()) && root.FinishLogic(environment.mFinishLogic.get()));
        environment.mFinishInput->EndTick();
        environment.mInput->EndTick();
        environment.mFinishLogic->EndTick();
        environment.mLogic->EndTick();
    }
    std::vector<std::string> expected;
    for (int tick = 0; tick < 3; ++tick)
    {
        const std::string time =
            " " + std::to_string(7 + tick) + " " + std::to_string(1.75 + 0.25 * tick) + " " + std::to_string(0.25);
        for (const char* step : {"input", "finish input", "logic", "finish logic"})
        {
            expected.push_back(step + time);
        }
    }
    EXPECT_EQ(node->mSeen, expected);
    EXPECT_TRUE(root.DeInitGraph(node, false));
    EXPECT_TRUE(root.DestroyGraph(node));
}

TEST_F(GraphRootTest, TimelineSlotsSetTheirBitsOfThePassMask)
{
    FinishingNode timeline(mEnvironment.mFactory);
    timeline.mTimelineBits = 0x800;
    Core::GraphProcessLogicTracker& tracker = *mEnvironment.mLogic;
    tracker.BeginTick();
    tracker.SetTimeline(&timeline, 16);
    EXPECT_EQ(tracker.GetTimeline(16), nullptr);
    tracker.SetTimeline(&timeline, 3);
    EXPECT_EQ(tracker.TestMask(0x800), 0x800u);
    tracker.SetTimeline(nullptr, 3);
    EXPECT_EQ(tracker.TestMask(0x800), 0u);
    tracker.SetTimeline(&timeline, 2);
    EXPECT_EQ(tracker.TestMask(0x400), 0u) << "a timeline that does not run in that slot";
}
} // namespace
} // namespace Vesk::Graph
