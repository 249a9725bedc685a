// Creation and destruction through the graph factory, with stand-in node and controller classes bound to the
// records of built-in classes the way the scene-graph classes will bind themselves when they land.
#include "engine/core/engine_configuration.h"
#include "engine/core/graph_factory.h"
#include "engine/core/i_graph_root.h"
#include "engine/core/linked_configurations.h"
#include "engine/core/tests/fake_graph_objects.h"
#include "engine/graph/i_controller.h"
#include "engine/graph/i_node.h"
#include "engine/reflection/graph_class_tree.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Vesk::Graph
{
namespace
{
using namespace Testing;

// A class outside the node tree whose create function still hands out an INode.
const NodeClassInfo& RogueRecord()
{
    static const NodeClassInfo record(
        "Custom::Rogue",
        [](const IFactory* factory) -> INode*
        {
            static const NodeClassInfo foreign("Custom::Foreign", nullptr, nullptr, nullptr, nullptr);
            return new FakeNode(foreign, factory);
        },
        nullptr, nullptr, nullptr);
    return record;
}
const ControllerClassInfo& RogueControllerRecord()
{
    static const ControllerClassInfo record(
        "Custom::RogueController", [](const IFactory*, INode*) -> IController* { return nullptr; }, nullptr, nullptr,
        nullptr);
    return record;
}

class RecordingRoot : public NullRoot
{
public:
    Bool CancelFinishLogic(INode*) override { return mCalls.push_back("logic"), true; }
    Bool CancelFinishInput(INode*) override { return mCalls.push_back("input"), true; }
    Bool CancelFinishOutput(INode*) override { return mCalls.push_back("output"), true; }
    std::vector<std::string> mCalls;
};

class GraphFactoryCreationTest : public FakeGraphFactoryTest
{
protected:
    FakeNode* Make(const char* id, const char* className = "Transform")
    {
        auto* node = static_cast<FakeNode*>(mFactory->CreateNode(String(className)));
        node->mId = id;
        return node;
    }
};

TEST_F(GraphFactoryCreationTest, NodesByAnyNameFormOfALandedClass)
{
    for (const char* name : {"Namespace", "Graph::Namespace", "Vesk::Graph::Namespace"})
    {
        INode* node = mFactory->CreateNode(String(name));
        ASSERT_NE(node, nullptr) << name;
        EXPECT_EQ(&node->GetClassInfo(), &ClassRecord<ClassId::Namespace>::GetStaticClassInfo());
        EXPECT_EQ(static_cast<FakeNode*>(node)->mFactory, mFactory);
        EXPECT_TRUE(mFactory->DestroyGraph(node));
        EXPECT_EQ(node, nullptr);
    }
    // Unknown names, abstract classes and classes that have not landed give null without a message.
    EXPECT_EQ(PrintedToStderr(
                  [&]
                  {
                      for (const char* name : {"namespace", "Texture", "Aligner", ""})
                      {
                          EXPECT_EQ(mFactory->CreateNode(String(name)), nullptr) << name;
                      }
                      EXPECT_EQ(mFactory->CreateNode(*ClassTree::FindNodeClassInfo("Texture")), nullptr);
                  }),
              "");
    INode* fromRecord = mFactory->CreateNode(ClassRecord<ClassId::Transform>::GetStaticClassInfo());
    ASSERT_NE(fromRecord, nullptr);
    mFactory->DestroyGraph(fromRecord);
}

TEST_F(GraphFactoryCreationTest, ObjectsOutsideTheClassTreeAreRefused)
{
    ASSERT_TRUE(mFactory->RegisterNodeClass(RogueRecord()));
    std::string printed = PrintedToStderr([&] { EXPECT_EQ(mFactory->CreateNode(String("Rogue")), nullptr); });
    EXPECT_NE(printed.find(": Class 'Rogue' is not derived from Graph::Node\n"), std::string::npos) << printed;
    // The refused object is not leaked.
    EXPECT_EQ(gDeleted.size(), 1u);
    printed = PrintedToStderr([&] { EXPECT_EQ(mFactory->CreateNode(RogueRecord()), nullptr); });
    EXPECT_NE(printed.find(": Class 'Custom::Rogue' is not derived from Graph::Node\n"), std::string::npos);
    EXPECT_TRUE(mFactory->UnregisterNodeClass(RogueRecord()));

    ASSERT_TRUE(mFactory->RegisterControllerClass(RogueControllerRecord()));
    printed =
        PrintedToStderr([&] { EXPECT_EQ(mFactory->CreateController(String("RogueController"), nullptr), nullptr); });
    EXPECT_NE(printed.find(": Class 'RogueController' is not derived from Graph::Controller\n"), std::string::npos);
    EXPECT_TRUE(mFactory->UnregisterControllerClass(RogueControllerRecord()));
}

TEST_F(GraphFactoryCreationTest, ControllersKnowTheirOwner)
{
    FakeNode* owner = Make("owner");
    IController* controller = mFactory->CreateController(String("AnimationTimeController"), owner);
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->GetNode(), owner);
    EXPECT_EQ(mFactory->CreateController(String("TimeController"), owner), nullptr);
    EXPECT_EQ(mFactory->CreateController(String("Transform"), owner), nullptr);

    EXPECT_TRUE(mFactory->DestroyController(controller));
    EXPECT_EQ(controller, nullptr);
    const std::string printed = PrintedToStderr([&] { EXPECT_FALSE(mFactory->DestroyController(controller)); });
    EXPECT_NE(printed.find(": Controller is not derived from Graph::Controller\n"), std::string::npos);
    INode* node = owner;
    mFactory->DestroyGraph(node);
}

TEST_F(GraphFactoryCreationTest, GraphsAreDestroyedFromTheLastChildDown)
{
    FakeNode* root = Make("root");
    FakeNode* a = Make("a");
    FakeNode* b = Make("b");
    root->AddChild(a);
    root->AddChild(b);
    a->AddChild(Make("a1"));
    a->mChildren.push_back(nullptr); // an empty child slot

    // A node with a parent is left untouched.
    INode* attached = a;
    std::string printed = PrintedToStderr([&] { EXPECT_FALSE(mFactory->DestroyGraph(attached)); });
    EXPECT_NE(printed.find(": Node 'a' is still attached to 1 parents\n"), std::string::npos) << printed;
    EXPECT_EQ(attached, a);

    INode* top = root;
    printed = PrintedToStderr([&] { EXPECT_TRUE(mFactory->DestroyGraph(top)); });
    EXPECT_NE(printed.find(": Child 1 of node 'a' is empty\n"), std::string::npos) << printed;
    EXPECT_EQ(top, nullptr);
    EXPECT_EQ(gDeleted, (std::vector<std::string>{"b", "a1", "a", "root"}));

    INode* none = nullptr;
    EXPECT_EQ(PrintedToStderr([&] { EXPECT_FALSE(mFactory->DestroyGraph(none)); }), "");
}

TEST_F(GraphFactoryCreationTest, DestroyedNodesLeaveTheFinishSteps)
{
    RecordingRoot root;
    mFactory->SetRoot(&root);
    FakeNode* node = Make("queued");
    node->mFinishFlags = 0x800 | 0x2000;
    INode* pointer = node;
    EXPECT_TRUE(mFactory->DestroyNode(pointer));
    EXPECT_EQ(root.mCalls, (std::vector<std::string>{"logic", "output"}));

    pointer = nullptr;
    const std::string printed = PrintedToStderr([&] { EXPECT_FALSE(mFactory->DestroyNode(pointer)); });
    EXPECT_NE(printed.find(": Node is not derived from Graph::Node\n"), std::string::npos);
    mFactory->SetRoot(nullptr);
}

TEST_F(GraphFactoryCreationTest, ResultsAreJudgedByTheConfiguredActions)
{
    FakeNode* node = Make("n1");
    FakeController controller(ClassRecord<ClassId::AnimationTimeController>::GetStaticClassInfo(), node);
    FakeController ownerless(ClassRecord<ClassId::AnimationTimeController>::GetStaticClassInfo(), nullptr);
    IEngineConfiguration* engine = mPlatform->GetEngineConfiguration();
    using Code = IEnums::ResultCode;
    using Action = IEnums::ResultAction;

    struct Case
    {
        Action action; // for ATTRIBUTE_UNKNOWN_ERROR
        const INode* node;
        const IController* controller;
        Bool accepted;
        std::string line;
    };
    const Case cases[] = {
        {Action::WARN, node, nullptr, true, ": Warning: Node 'n1', Unknown attribute 'x'\n"},
        {Action::ABORT, node, nullptr, false, ": Error: Node 'n1', Unknown attribute 'x'\n"},
        {Action::UNDEFINED, node, nullptr, false, ": Error: Node 'n1', Unknown attribute 'x'\n"},
        {Action::IGNORE, node, nullptr, true, ""},
        {Action::WARN, node, &controller, true, ": Warning: Controller at node 'n1', Unknown attribute 'x'\n"},
        {Action::WARN, nullptr, &ownerless, true, ": Warning: Controller, Unknown attribute 'x'\n"},
        {Action::WARN, nullptr, nullptr, true, ": Warning: Unknown attribute 'x'\n"},
    };
    for (const Case& c : cases)
    {
        engine->SetResultAction(Code::ATTRIBUTE_UNKNOWN_ERROR, c.action);
        Result result;
        result.Add(static_cast<SInt32>(Code::ATTRIBUTE_UNKNOWN_ERROR), "Unknown attribute '%s'", "x");
        result.Add(static_cast<SInt32>(Code::UNSPECIFIED_INFO), "never printed");
        const std::string printed = PrintedToStderr(
            [&] { EXPECT_EQ(mFactory->ProcessObjectResult(result, c.node, c.controller), c.accepted); });
        if (c.line.empty())
        {
            EXPECT_EQ(printed, "");
        }
        else
        {
            EXPECT_NE(printed.find(c.line), std::string::npos) << printed;
            EXPECT_EQ(printed.find("never printed"), std::string::npos);
        }
    }

    // Warnings are printed and never fatal; a '%' in a text is printed as it stands.
    Result result;
    result.Add(static_cast<SInt32>(Code::UNSPECIFIED_WARNING), "50%% done");
    result.Add(static_cast<SInt32>(Code::PARSING_ERROR), "bad %s", "100%");
    engine->SetResultAction(Code::PARSING_ERROR, Action::ABORT);
    const std::string printed =
        PrintedToStderr([&] { EXPECT_FALSE(mFactory->ProcessObjectResult(result, node, nullptr)); });
    EXPECT_NE(printed.find(": Error: Node 'n1', bad 100%\n"), std::string::npos) << printed;
    EXPECT_NE(printed.find(": Warning: Node 'n1', 50% done\n"), std::string::npos) << printed;

    Result clean;
    clean.Add(static_cast<SInt32>(Code::UNSPECIFIED_INFO), "info");
    EXPECT_EQ(PrintedToStderr([&] { EXPECT_TRUE(mFactory->ProcessObjectResult(clean, node, nullptr)); }), "");
    INode* pointer = node;
    mFactory->DestroyGraph(pointer);
}
} // namespace
} // namespace Vesk::Graph
