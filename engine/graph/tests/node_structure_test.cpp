// The node spine: construction, structure operations on both sides of each link, identity and namespace paths,
// flags, references and the tree dump.
#include "engine/graph/container.h"
#include "engine/graph/namespace.h"
#include "engine/graph/tests/graph_test_support.h"

namespace Vesk::Graph
{
namespace
{
using namespace Testing;

class NodeStructureTest : public testing::Test
{
protected:
    // A node made through the factory, destroyed with the environment's graph or by the test.
    Node* Make(const char* className, const char* id = "")
    {
        INode* node = mEnvironment.mFactory->CreateNode(String(className));
        EXPECT_NE(node, nullptr) << className;
        node->SetId(String(id));
        mMade.push_back(node);
        return static_cast<Node*>(node);
    }
    void TearDown() override
    {
        for (INode* node : mMade)
        {
            while (node->GetNumberOfChildren() != 0)
            {
                node->RemoveChild(0u);
            }
        }
        for (INode* node : mMade)
        {
            INode* copy = node;
            mEnvironment.mFactory->DestroyNode(copy);
        }
    }
    // Runs the action inside a root pass: in the logic step of a node the root holds for one frame.
    void RunInsideALogicPass(std::function<void()> action)
    {
        struct Probe : Node
        {
            using Node::Node;
            std::function<void()> mAction;

        protected:
            Bool ProcessLogicSelf(IProcessLogicTracker*) override
            {
                mAction();
                return true;
            }
        };
        Probe* probe = new Probe(mEnvironment.mFactory);
        probe->mAction = std::move(action);
        mEnvironment.mRoot->InitGraph(probe, mEnvironment.mRoot->GetRootNode(), -1, false);
        probe->SetPendingFlags(NodeFlag::kForceLogic);
        mEnvironment.RunFrame();
        mEnvironment.mRoot->DeInitGraph(probe, false);
        INode* copy = probe;
        mEnvironment.mFactory->DestroyGraph(copy);
    }
    // The ids of a list of nodes, joined by blanks.
    static std::string Ids(const Array<INode*>& nodes)
    {
        std::string text;
        for (const INode* node : nodes)
        {
            text += (text.empty() ? "" : " ") + ToStd(node->GetId());
        }
        return text;
    }

    GraphEnvironment mEnvironment;
    std::vector<INode*> mMade;
};

TEST_F(NodeStructureTest, ANewNodeIsIncludedActiveAndVisible)
{
    Node* node = Make("Node");
    EXPECT_EQ(node->GetFlags(), 0x1Au);
    EXPECT_TRUE(node->IsActiveAndVisible());
    EXPECT_FALSE(node->IsExcluded());
    EXPECT_FALSE(node->IsInitialized());
    EXPECT_EQ(node->GetNumberOfChildren() + node->GetNumberOfParents() + node->GetNumberOfControllers(), 0u);
    EXPECT_EQ(ToStd(node->GetClassInfo().GetClassName()), "Vesk::Graph::Node");
}

TEST_F(NodeStructureTest, StructureOperationsKeepBothSidesOfEveryLink)
{
    struct Case
    {
        const char* what;
        std::function<Bool(Node& p, Node& a, Node& b)> change;
        Bool result;
        const char* children;
        const char* parentsOfA;
    };
    const std::vector<Case> cases = {
        {"append", [](Node& p, Node& a, Node& b) { return p.AddChild(&a) && p.AddChild(&b); }, true, "a b", "p"},
        {"insert at the front", [](Node& p, Node& a, Node& b) { return p.AddChild(&a) && p.InsertChild(&b, 0); }, true,
         "b a", "p"},
        {"insert at the count appends",
         [](Node& p, Node& a, Node& b) { return p.AddChild(&a) && p.InsertChild(&b, 1); }, true, "a b", "p"},
        {"insert beyond the count is refused",
         [](Node& p, Node& a, Node& b) { return p.AddChild(&a) && p.InsertChild(&b, 2); }, false, "a", "p"},
        {"a duplicate child is removed from the back",
         [](Node& p, Node& a, Node& b)
         { return p.AddChild(&a) && p.AddChild(&b) && p.AddChild(&a) && p.RemoveChild(&a) == &a; },
         true, "a b", "p"},
        {"removal by index",
         [](Node& p, Node& a, Node& b) { return p.AddChild(&a) && p.AddChild(&b) && p.RemoveChild(0u) == &a; }, true,
         "b", ""},
        {"removal of an absent child",
         [](Node& p, Node& a, Node& b) { return p.AddChild(&a) && p.RemoveChild(&b) == nullptr; }, true, "a", "p"},
        {"removal beyond the count",
         [](Node& p, Node& a, Node& b) { return p.AddChild(&a) && p.RemoveChild(1u) == nullptr; }, true, "a", "p"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Node* p = Make("Node", "p");
        Node* a = Make("Node", "a");
        Node* b = Make("Node", "b");
        EXPECT_EQ(c.change(*p, *a, *b), c.result);
        EXPECT_EQ(Ids(p->GetChildren()), c.children);
        EXPECT_EQ(Ids(a->GetParents()), c.parentsOfA);
        // Every link appears on both sides as often.
        for (const INode* child : p->GetChildren())
        {
            EXPECT_GE(child->GetParentIndex(p), 0);
        }
    }
}

TEST_F(NodeStructureTest, TheNewestParentComesFirst)
{
    Node* c = Make("Node", "c");
    Node* p1 = Make("Node", "p1");
    Node* p2 = Make("Node", "p2");
    p1->AddChild(c);
    p2->AddChild(c);
    EXPECT_EQ(Ids(c->GetParents()), "p2 p1");
    EXPECT_EQ(c->FindParent(String("p1")), p1);
    EXPECT_EQ(c->GetParent(2), nullptr);
}

TEST_F(NodeStructureTest, LookupsFindTheFirstMatch)
{
    Node* p = Make("Node", "p");
    Node* first = Make("Node", "twin");
    Node* second = Make("Node", "twin");
    p->AddChild(first);
    p->AddChild(second);
    EXPECT_EQ(p->FindChild(String("twin")), first);
    EXPECT_EQ(p->GetChildIndex(String("twin")), 0);
    EXPECT_EQ(p->GetChildIndex(second), 1);
    EXPECT_EQ(p->FindChild(String("none")), nullptr);
    EXPECT_EQ(p->GetChildIndex(String("none")), -1);
    EXPECT_EQ(p->GetChild(2), nullptr);
}

TEST_F(NodeStructureTest, ControllersAreRemovedFromTheFront)
{
    Node* node = Make("Node", "n");
    auto* first = new RecordingController(nullptr, node);
    auto* second = new RecordingController(nullptr, node);
    EXPECT_TRUE(node->AddController(first));
    EXPECT_TRUE(node->AddController(second));
    EXPECT_TRUE(node->AddController(first));
    EXPECT_FALSE(node->InsertController(second, 4));
    EXPECT_EQ(node->RemoveController(first), first);
    EXPECT_EQ(node->GetController(0), second);
    EXPECT_EQ(node->GetController(1), first);
    EXPECT_EQ(node->GetControllerIndex(first), 1);
    // The node owns what stays in its list.
    EXPECT_EQ(node->RemoveController(1u), first);
    delete first;
}

TEST_F(NodeStructureTest, AnInitialisedNodeRefusesChangesWhileARootPassRuns)
{
    Node* parent = Make("Node", "busy");
    Node* child = Make("Node", "c");
    parent->SetInitialized(true);
    // A node asks its factory's root; the root is busy for the duration of a pass.
    Bool added = true;
    std::string printed;
    RunInsideALogicPass([&] { printed = PrintedToStderr([&] { added = parent->AddChild(child); }); });
    EXPECT_FALSE(added);
    EXPECT_EQ(Messages(printed), std::vector<std::string>{"ID=busy, Not allowed."});
    EXPECT_EQ(parent->GetNumberOfChildren(), 0u);
    // Idle again, the change goes through.
    EXPECT_TRUE(parent->AddChild(child));
    parent->SetInitialized(false);
}

TEST_F(NodeStructureTest, AChildThatRefusesItsSideLeavesTheLinkAsItWas)
{
    // While a pass runs an uninitialised parent may change, but an initialised child refuses its side of a link:
    // neither side changes then.
    Node* parent = Make("Node", "p");
    Node* kept = Make("Node", "kept");
    Node* added = Make("Node", "added");
    parent->AddChild(kept);
    kept->SetInitialized(true);
    added->SetInitialized(true);
    Bool addedLink = true;
    INode* removed = kept;
    std::string printed;
    RunInsideALogicPass(
        [&]
        {
            printed = PrintedToStderr(
                [&]
                {
                    addedLink = parent->AddChild(added);
                    removed = parent->RemoveChild(kept);
                });
        });
    EXPECT_FALSE(addedLink);
    EXPECT_EQ(removed, nullptr);
    EXPECT_EQ(Messages(printed), (std::vector<std::string>{"ID=added, Not allowed.", "ID=kept, Not allowed."}));
    EXPECT_EQ(Ids(parent->GetChildren()), "kept");
    EXPECT_EQ(Ids(kept->GetParents()), "p");
    EXPECT_EQ(added->GetNumberOfParents(), 0u);
    kept->SetInitialized(false);
    added->SetInitialized(false);
}

TEST_F(NodeStructureTest, SwappingFlagsAreFixedOnceInitialised)
{
    Node* node = Make("Node", "n");
    EXPECT_TRUE(node->SetSwapped(true));
    EXPECT_TRUE(node->IsSwapped());
    node->SetInitialized(true);
    EXPECT_FALSE(node->SetSwapped(false));
    EXPECT_FALSE(node->SetAutomaticSwappingEnabled(true));
    EXPECT_FALSE(node->SetManualSwappingEnabled(true));
    EXPECT_TRUE(node->IsSwapped());
    EXPECT_TRUE(node->SetStageTracingEnabled(true));
    node->SetInitialized(false);
}

TEST_F(NodeStructureTest, ReferencesCountDownToZeroAndNoFurther)
{
    Node* node = Make("Node", "lamp");
    std::string printed = PrintedToStderr([&] { EXPECT_FALSE(node->RemoveReference()); });
    EXPECT_EQ(Messages(printed), std::vector<std::string>{"ID=lamp, Reference count is already 0"});
    EXPECT_TRUE(node->AddReference());
    EXPECT_EQ(node->GetReferenceCount(), 1);
    EXPECT_TRUE(node->RemoveReference());
    EXPECT_EQ(node->GetReferenceCount(), 0);

    Node* held = new Node(mEnvironment.mFactory);
    held->SetId(String("held"));
    held->AddReference();
    printed = PrintedToStderr([&] { delete held; });
    EXPECT_EQ(Messages(printed), std::vector<std::string>{"ID=held, Reference count is not zero"});
}

TEST_F(NodeStructureTest, NamespacePathsNameTheEnclosingNamespaces)
{
    auto a = mEnvironment.mFactory->CreateNode(String("Namespace"));
    a->SetId(String("a"));
    auto unnamed = mEnvironment.mFactory->CreateNode(String("Namespace"));
    auto b = mEnvironment.mFactory->CreateNode(String("Namespace"));
    b->SetId(String("b"));
    auto leaf = mEnvironment.mFactory->CreateNode(String("Node"));
    auto other = mEnvironment.mFactory->CreateNode(String("Node"));
    a->AddChild(unnamed);
    unnamed->AddChild(b);
    b->AddChild(leaf);
    a->AddChild(other);
    EXPECT_EQ(ToStd(leaf->GetNamespacePath()), "/");
    ASSERT_TRUE(mEnvironment.mRoot->InitGraph(a, mEnvironment.mRoot->GetRootNode(), -1, false));
    EXPECT_EQ(ToStd(leaf->GetNamespacePath()), "/a/<unnamed>/b/");
    EXPECT_EQ(ToStd(other->GetNamespacePath()), "/a/");
    EXPECT_EQ(ToStd(a->GetNamespacePath()), "/a/");
    EXPECT_TRUE(mEnvironment.mRoot->DeInitGraph(a, false));
    EXPECT_TRUE(mEnvironment.mRoot->DestroyGraph(a));
}

TEST_F(NodeStructureTest, DumpTreePrintsOneLinePerNode)
{
    Node* plain = Make("Node");
    plain->SetFlags(0x1E);
    EXPECT_EQ(PrintedToStdout([&] { plain->DumpTree(2, 0xFFFFFFFF, 0); }), "   <Node flags=0000001e/>\n");

    Node* root = Make("Node", "root");
    Node* unnamed = Make("Namespace");
    Node* leaf = Make("Node", "leaf");
    Node* hidden = Make("Node", "hidden");
    root->AddChild(unnamed);
    unnamed->AddChild(leaf);
    root->AddChild(hidden);
    hidden->SetVisible(false);
    const std::string printed = PrintedToStdout([&] { root->DumpTree(0, NodeFlag::kVisible, 0); });
    EXPECT_EQ(printed, " <Node id=\"root\" flags=0001001a>\n"
                       "   <Namespace flags=0001001a>\n"
                       "     <Node id=\"leaf\" flags=0000001a/>\n"
                       "   <Namespace/>\n"
                       " <Node/> <!-- id=\"root\" -->\n");
    // Nodes with an excluded bit, and containers, print nothing below them.
    EXPECT_EQ(PrintedToStdout([&] { root->DumpTree(0, 0xFFFFFFFF, NodeFlag::kActive); }), "");
}
} // namespace
} // namespace Vesk::Graph
