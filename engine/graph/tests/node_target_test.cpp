// Node targets: resolving ids through the holder's namespace, the result actions for missing and unsuitable
// referents, the counts, and the references that a target holds and gives back.
#include "engine/graph/namespace.h"
#include "engine/graph/node_target.h"
#include "engine/graph/tests/graph_test_support.h"
#include "testing/case_table.h"

#include <functional>

namespace Vesk::Graph
{
namespace
{
using namespace Testing;
using Code = IEnums::ResultCode;
using Action = IEnums::ResultAction;

// A node that refers to one namespace and to a list of nodes, resolved in its InitSelf.
class Holder : public Node
{
public:
    using Node::Node;
    NodeTarget<INamespace, 0> mSpace;
    NodeArrayTarget<INode, 1, 16, 0> mList;
    Bool mUseList = false;

protected:
    Bool InitSelf(IInitTracker* tracker) override
    {
        if (!Node::InitSelf(tracker))
        {
            return false;
        }
        return mUseList ? mList.Init(tracker) : mSpace.Init(tracker);
    }
    Bool DeInitSelf(IDeInitTracker* tracker) override
    {
        const Bool released = mSpace.DeInit(tracker) && mList.DeInit(tracker);
        return Node::DeInitSelf(tracker) && released;
    }
};

class NodeTargetTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Referents initialised before the holder: a namespace "garage" and a plain node "lamp".
        mGarage = mEnvironment.mFactory->CreateNode(String("Namespace"));
        mGarage->SetId(String("garage"));
        mLamp = mEnvironment.mFactory->CreateNode(String("Node"));
        mLamp->SetId(String("lamp"));
        ASSERT_TRUE(Attach(mGarage));
        ASSERT_TRUE(Attach(mLamp));
    }
    void TearDown() override
    {
        for (INode* node : {mHolder, mLamp, mGarage})
        {
            if (node != nullptr)
            {
                mEnvironment.mRoot->DeInitGraph(node, false);
                mEnvironment.mRoot->DestroyGraph(node);
            }
        }
    }
    Bool Attach(INode* node)
    {
        return mEnvironment.mRoot->InitGraph(node, mEnvironment.mRoot->GetRootNode(), -1, false);
    }
    Holder* MakeHolder()
    {
        auto* holder = new Holder(mEnvironment.mFactory);
        holder->SetId(String("holder"));
        mHolder = holder;
        return holder;
    }
    SInt32 References(INode* node) { return static_cast<Node*>(node)->GetReferenceCount(); }

    GraphEnvironment mEnvironment;
    INode* mGarage = nullptr;
    INode* mLamp = nullptr;
    INode* mHolder = nullptr;
};

TEST_F(NodeTargetTest, ReferentsAreJudgedByTheResultActions)
{
    struct Case
    {
        const char* what;
        const char* id;
        Action notFound;
        Action wrongInterface;
        Bool initialised;
        std::string printed;
        Bool resolved;
    };
    std::vector<Case> cases = {
        {"found by an absolute path", "/garage", Action::ABORT, Action::ABORT, true, "", true},
    };
    // The table that resource targets follow too.
    for (const ResultActionCase& row : ResultActionCases())
    {
        const char* id = row.referent == Referent::SUITABLE  ? "garage"
                         : row.referent == Referent::MISSING ? "attic"
                                                             : "lamp";
        const std::string message =
            row.referent == Referent::MISSING ? "Failed to get node \"attic\"" : "Failed to get interface \"lamp\"";
        cases.push_back({row.what, id, row.notFound, row.wrongInterface, row.initialised,
                         row.printed ? message : std::string(), row.referent == Referent::SUITABLE});
    }
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        mEnvironment.SetAction(Code::GRAPH_NODE_NOT_FOUND_ERROR, c.notFound);
        mEnvironment.SetAction(Code::GRAPH_NODE_WRONG_INTERFACE_ERROR, c.wrongInterface);
        Holder* holder = MakeHolder();
        holder->mSpace.SetNumberOfNodes(1);
        holder->mSpace.SetNodeId(String(c.id), 0);
        const std::string printed = PrintedToStderr([&] { Attach(holder); });
        const std::vector<std::string> messages = Messages(printed);
        if (c.printed.empty())
        {
            EXPECT_TRUE(messages.empty()) << printed;
        }
        else
        {
            ASSERT_FALSE(messages.empty());
            EXPECT_EQ(messages[0], c.printed);
        }
        EXPECT_EQ(holder->mSpace.IsInitialized(), c.initialised);
        EXPECT_EQ(holder->mSpace.GetNumberOfNodes(), 1u);
        EXPECT_EQ(holder->mSpace.GetNode(0) != nullptr, c.resolved);
        EXPECT_EQ(References(mGarage), c.resolved ? 1 : 0);
        mEnvironment.mRoot->DeInitGraph(holder, false);
        EXPECT_EQ(References(mGarage), 0);
        mEnvironment.mRoot->DestroyGraph(holder);
        mHolder = nullptr;
    }
}

TEST_F(NodeTargetTest, ReferencesCountBackToTheBaselineOverInitDeInitInit)
{
    Holder* holder = MakeHolder();
    holder->mUseList = true;
    holder->mList.SetNumberOfNodes(3);
    holder->mList.SetNodeId(String("lamp"), 0);
    holder->mList.SetNodeId(String("garage"), 2);
    ASSERT_TRUE(Attach(holder));
    EXPECT_EQ(holder->mList.GetNode(0), mLamp);
    EXPECT_EQ(holder->mList.GetNode(1), nullptr) << "an entry without an id is skipped";
    EXPECT_EQ(References(mLamp), 1);
    EXPECT_TRUE(holder->mList.Init(mEnvironment.mInit.get())) << "a second Init takes nothing more";
    EXPECT_EQ(References(mLamp), 1);
    ASSERT_TRUE(mEnvironment.mRoot->DeInitGraph(holder, false));
    EXPECT_EQ(References(mLamp), 0);
    EXPECT_EQ(References(mGarage), 0);
    ASSERT_TRUE(Attach(holder));
    EXPECT_EQ(References(mLamp), 1);
    EXPECT_EQ(References(mGarage), 1);
}

TEST_F(NodeTargetTest, ASetterThatReplacesAResolvedEntryGivesItsReferenceBack)
{
    // Each case changes an entry that Init resolved by its id; the reference goes back at once, and the DeInit
    // that follows gives back nothing twice.
    struct Case
    {
        const char* what;
        Bool list;
        std::function<void(Holder&, INode* lamp)> change;
    };
    const Case cases[] = {
        {"single: another id", false, [](Holder& h, INode*) { h.mSpace.SetNodeId(String("cellar"), 0); }},
        {"single: a node instead", false, [](Holder& h, INode*) { h.mSpace.SetNode(nullptr, 0); }},
        {"single: no entry", false, [](Holder& h, INode*) { h.mSpace.SetNumberOfNodes(0); }},
        {"list: another id", true, [](Holder& h, INode*) { h.mList.SetNodeId(String("cellar"), 1); }},
        {"list: a node instead", true, [](Holder& h, INode* lamp) { h.mList.SetNode(lamp, 1); }},
        {"list: fewer entries", true, [](Holder& h, INode*) { h.mList.SetNumberOfNodes(1); }},
    };
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 Holder* holder = MakeHolder();
                                 holder->mUseList = c.list;
                                 holder->mSpace.SetNumberOfNodes(1);
                                 holder->mSpace.SetNodeId(String("garage"), 0);
                                 holder->mList.SetNumberOfNodes(2);
                                 holder->mList.SetNodeId(String("lamp"), 0);
                                 holder->mList.SetNodeId(String("garage"), 1);
                                 ASSERT_TRUE(Attach(holder));
                                 ASSERT_EQ(References(mGarage), 1);
                                 c.change(*holder, mLamp);
                                 EXPECT_EQ(References(mGarage), 0);
                                 const std::string printed = PrintedToStderr(
                                     [&]
                                     {
                                         EXPECT_TRUE(mEnvironment.mRoot->DeInitGraph(holder, false));
                                         mEnvironment.mRoot->DestroyGraph(holder);
                                     });
                                 mHolder = nullptr;
                                 EXPECT_EQ(printed, "");
                                 EXPECT_EQ(References(mGarage), 0);
                                 EXPECT_EQ(References(mLamp), 0);
                             });
}

TEST_F(NodeTargetTest, AFailedListUnderAbortGivesBackWhatItTook)
{
    Holder* holder = MakeHolder();
    holder->mUseList = true;
    holder->mList.SetNumberOfNodes(2);
    holder->mList.SetNodeId(String("lamp"), 0);
    holder->mList.SetNodeId(String("attic"), 1);
    const std::string printed = PrintedToStderr([&] { EXPECT_FALSE(Attach(holder)); });
    EXPECT_EQ(Messages(printed).at(0), "Failed to get node \"attic\"");
    EXPECT_EQ(References(mLamp), 0);
    EXPECT_EQ(holder->mList.GetNode(0), nullptr);
    EXPECT_FALSE(holder->mList.IsInitialized());
}

TEST_F(NodeTargetTest, AFailedListGivesBackOnlyTheReferencesItTook)
{
    // Entry 1 names garage and holds it as set by code, as when a description's ids are written beside an instance:
    // Init stops there, gives back the reference it took for lamp and leaves garage's count (another holder's) alone.
    mGarage->AddReference();
    Holder* holder = MakeHolder();
    holder->mUseList = true;
    holder->mList.SetNumberOfNodes(2);
    holder->mList.SetNodeId(String("lamp"), 0);
    holder->mList.SetNode(mGarage, 1);
    holder->mList.GetNodeIdsField()[1] = String("garage");
    const std::string printed = PrintedToStderr([&] { EXPECT_FALSE(Attach(holder)); });
    EXPECT_EQ(Messages(printed).at(0), "Cannot specify both node ID and object for index 1");
    EXPECT_EQ(References(mLamp), 0);
    EXPECT_EQ(References(mGarage), 1);
    EXPECT_EQ(holder->mList.GetNode(1), nullptr) << "a named entry is emptied for the next Init";
    EXPECT_FALSE(holder->mList.IsInitialized());
    mGarage->RemoveReference();
}

TEST_F(NodeTargetTest, CountsAndSettersFollowTheirRules)
{
    NodeTarget<INode, 1> single;
    EXPECT_FALSE(single.SetNumberOfNodes(2));
    EXPECT_FALSE(single.SetNodeId(String("a"), 0)) << "no entry yet";
    EXPECT_TRUE(single.SetNumberOfNodes(1));
    single.SetChanged(false);
    EXPECT_TRUE(single.SetNodeId(String("a"), 0));
    EXPECT_TRUE(single.IsChanged());
    single.SetChanged(false);
    EXPECT_TRUE(single.SetNodeId(String("a"), 0));
    EXPECT_FALSE(single.IsChanged()) << "the same id changes nothing";

    NodeArrayTarget<INode, 1, 1024, 0> list;
    EXPECT_TRUE(list.SetNumberOfNodes(5000)) << "the maximum is only reported";
    EXPECT_EQ(list.GetNumberOfNodes(), 5000u);
    EXPECT_TRUE(list.SetNumberOfNodes(2));
    EXPECT_EQ(ToStd(list.GetNodeId(3)), "");
    EXPECT_EQ(list.GetNode(3), nullptr);

    Holder* holder = MakeHolder();
    holder->mUseList = true;
    const std::string printed = PrintedToStderr([&] { EXPECT_FALSE(Attach(holder)); });
    EXPECT_EQ(Messages(printed).at(0), "Need at least 1 nodes");
}
} // namespace
} // namespace Vesk::Graph
