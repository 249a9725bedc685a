// Namespaces register the nodes below them and find them again by paths; containers group without complaint.
#include "engine/graph/container.h"
#include "engine/graph/namespace.h"
#include "engine/graph/tests/graph_test_support.h"

namespace Vesk::Graph
{
namespace
{
using namespace Testing;

class NamespaceTest : public testing::Test
{
protected:
    INode* Make(const char* className, const char* id, INode* parent)
    {
        INode* node = mEnvironment.mFactory->CreateNode(String(className));
        node->SetId(String(id));
        if (parent != nullptr)
        {
            parent->AddChild(node);
        }
        return node;
    }
    void TearDown() override
    {
        for (INode* graph : mGraphs)
        {
            mEnvironment.mRoot->DeInitGraph(graph, false);
            mEnvironment.mRoot->DestroyGraph(graph);
        }
    }
    Bool Attach(INode* graph)
    {
        mGraphs.push_back(graph);
        return mEnvironment.mRoot->InitGraph(graph, mEnvironment.mRoot->GetRootNode(), -1, false);
    }

    GraphEnvironment mEnvironment;
    std::vector<INode*> mGraphs;
};

TEST_F(NamespaceTest, PathsFindRegisteredNodesThroughNamespaces)
{
    // /lamp, /scene/lamp, /scene/cars/lamp, and an unnamed node below the cars.
    INode* top = Make("Container", "top", nullptr);
    INode* rootLamp = Make("Node", "lamp", top);
    INode* scene = Make("Namespace", "scene", top);
    INode* sceneLamp = Make("Node", "lamp", scene);
    INode* cars = Make("Namespace", "cars", scene);
    INode* carLamp = Make("Node", "lamp", cars);
    Make("Node", "", cars);
    ASSERT_TRUE(Attach(top));

    auto* inScene = dynamic_cast<INamespace*>(scene);
    auto* inCars = dynamic_cast<INamespace*>(cars);
    struct Case
    {
        const char* what;
        INamespace* from;
        const char* path;
        const INode* found;
    };
    const std::vector<Case> cases = {
        {"a plain id", inScene, "lamp", sceneLamp},
        {"the current namespace", inScene, "./lamp", sceneLamp},
        {"the namespace around", inCars, "../lamp", sceneLamp},
        {"the root namespace", inCars, "/lamp", rootLamp},
        {"a sub-namespace", inScene, "cars/lamp", carLamp},
        {"an absolute path through namespaces", inCars, "/scene/cars/lamp", carLamp},
        {"a namespace is a node of the one around it", inScene, "cars", cars},
        {"an unknown sub-namespace", inScene, "trucks/lamp", nullptr},
        {"no namespace above the root", mEnvironment.mRoot->GetRootNamespace(), "../lamp", nullptr},
        {"an empty id is never registered", inCars, "", nullptr},
        {"children are not path segments", inScene, "top/lamp", nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.from->FindNode(String(c.path)), c.found);
    }
    EXPECT_EQ(mEnvironment.mRoot->FindNode(String("scene/cars/lamp")), carLamp);
    EXPECT_EQ(ToStd(carLamp->GetNamespacePath()), "/scene/cars/");
}

TEST_F(NamespaceTest, ASecondNodeWithTheSameIdFailsToInitialise)
{
    INode* top = Make("Container", "", nullptr);
    INode* first = Make("Node", "lamp", top);
    INode* second = Make("Node", "lamp", top);
    const std::string printed = PrintedToStderr([&] { EXPECT_FALSE(Attach(top)); });
    const std::vector<std::string> messages = Messages(printed);
    ASSERT_GE(messages.size(), 3u);
    EXPECT_EQ(messages[0], "ID=, Duplicate node \"lamp\"");
    EXPECT_EQ(messages[1], "ID=lamp, Failed registering node");
    EXPECT_EQ(messages[2], "ID=lamp, InitSelf() failed");
    EXPECT_EQ(mEnvironment.mRoot->FindNode(String("lamp")), first);
    EXPECT_FALSE(second->IsInitialized());

    // Taking both down leaves the namespace empty, and unregisters nothing that was not registered.
    EXPECT_EQ(PrintedToStderr([&] { EXPECT_TRUE(mEnvironment.mRoot->DeInitGraph(top, false)); }), "");
    EXPECT_EQ(mEnvironment.mRoot->FindNode(String("lamp")), nullptr);
    mGraphs.clear();
    mEnvironment.mRoot->DestroyGraph(top);
}

TEST_F(NamespaceTest, NamedNamespacesRegisterTwiceAndUnregisterOnDeInit)
{
    INode* cars = Make("Namespace", "cars", nullptr);
    ASSERT_TRUE(Attach(cars));
    auto* root = dynamic_cast<Namespace*>(mEnvironment.mRoot->GetRootNode());
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->FindRegisteredNode(String("cars")), cars);
    EXPECT_EQ(root->FindSubNamespace(String("cars")), dynamic_cast<INamespace*>(cars));
    ASSERT_TRUE(mEnvironment.mRoot->DeInitGraph(cars, false));
    EXPECT_EQ(root->FindRegisteredNode(String("cars")), nullptr);
    EXPECT_EQ(root->FindSubNamespace(String("cars")), nullptr);
    mGraphs.clear();
    mEnvironment.mRoot->DestroyGraph(cars);

    const std::string printed = PrintedToStderr(
        [&]
        {
            EXPECT_FALSE(root->UnregisterNode(String("ghost"), nullptr));
            EXPECT_FALSE(root->UnregisterSubNamespace(String("ghost"), nullptr));
        });
    EXPECT_EQ(Messages(printed),
              (std::vector<std::string>{"ID=, Node \"ghost\" not found", "ID=, Sub-namespace \"ghost\" not found"}));
}

TEST_F(NamespaceTest, ANodeRenamedWhileInitialisedTakesItsRegistrationAlong)
{
    // Renamed nodes and namespaces are found by their new ids, and their DeInit unregisters what is registered, so
    // that no entry names them once they are destroyed.
    INode* top = Make("Container", "", nullptr);
    INode* lamp = Make("Node", "lamp", top);
    INode* torch = Make("Node", "torch", top);
    INode* cars = Make("Namespace", "cars", top);
    INode* carLamp = Make("Node", "lamp", cars);
    ASSERT_TRUE(Attach(top));
    Core::GraphRoot& root = *mEnvironment.mRoot;
    EXPECT_TRUE(lamp->SetId(String("light")));
    EXPECT_TRUE(cars->SetId(String("trucks")));
    struct Case
    {
        const char* what;
        const char* path;
        const INode* found;
    };
    const std::vector<Case> cases = {
        {"the old id", "lamp", nullptr},
        {"the new id", "light", lamp},
        {"through the old namespace id", "cars/lamp", nullptr},
        {"through the new namespace id", "trucks/lamp", carLamp},
        {"the namespace as a node", "trucks", cars},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(root.FindNode(String(c.path)), c.found);
    }
    // An id that another node holds: that node keeps it and the renamed one is registered no more.
    const std::string printed = PrintedToStderr([&] { EXPECT_TRUE(lamp->SetId(String("torch"))); });
    EXPECT_EQ(Messages(printed), std::vector<std::string>{"ID=, Duplicate node \"torch\""});
    EXPECT_EQ(root.FindNode(String("torch")), torch);
    EXPECT_EQ(root.FindNode(String("light")), nullptr);

    EXPECT_EQ(PrintedToStderr([&] { EXPECT_TRUE(root.DeInitGraph(top, false)); }), "");
    for (const char* path : {"torch", "trucks", "trucks/lamp"})
    {
        EXPECT_EQ(root.FindNode(String(path)), nullptr) << path;
    }
    mGraphs.clear();
    root.DestroyGraph(top);
}

TEST_F(NamespaceTest, AContainerOfPlainNodesIsNoContainer)
{
    INode* box = Make("Container", "box", nullptr);
    Make("Node", "a", box);
    ASSERT_TRUE(Attach(box));
    EXPECT_FALSE(box->IsContainer());
    INode* empty = Make("Container", "empty", nullptr);
    ASSERT_TRUE(Attach(empty));
    EXPECT_FALSE(empty->IsContainer());
}
} // namespace
} // namespace Vesk::Graph
