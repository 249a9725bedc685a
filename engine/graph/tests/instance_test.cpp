// Instances and templates: copies of a template's body and of a graph resource with their replication parameters,
// parameters overridden by the instance, user attributes, and fresh copies after every initialisation.
#include "engine/graph/container.h"
#include "engine/graph/i_instance.h"
#include "engine/graph/tests/graph_test_support.h"

namespace Vesk::Graph
{
namespace
{
using namespace Testing;

class InstanceTest : public testing::Test
{
protected:
    InstanceTest() { mCollection.mGraphs["pkg:parts"] = &mParts; }

    // A graph resource whose copies name themselves after their replication.
    DescribedGraph mParts{
        Describe("Transform", {"id", "part{replication}"},
                 Describe("Node", {"id", "inner{replication}", "controller", "AnimationTimeController",
                                   "controller.0.speed", "{replication}of{replications}:{tint}"}))};
    GraphCollection mCollection;
    GraphEnvironment mEnvironment{nullptr, nullptr, nullptr, &mCollection};
};

TEST_F(InstanceTest, GraphResourceCopiesSeeTheirIndexAndCount)
{
    DescribedScene scene(mEnvironment);
    ASSERT_TRUE(scene.Build(Describe(
        "Namespace", {"id", "scene"},
        Describe("Instance", {"id", "copies", "graphResourceId", "pkg:parts", "replications", "2", "tint", "red"}))));
    ASSERT_TRUE(scene.Attach()) << testing::PrintToString(scene.mInitResults);

    IInstance* instance = scene.Get<IInstance>("copies");
    INode* node = scene.Find("copies");
    ASSERT_EQ(node->GetNumberOfChildren(), 2u);
    for (UInt32 i = 0; i < 2; ++i)
    {
        SCOPED_TRACE(i);
        INode* copy = node->GetChild(i);
        EXPECT_EQ(ToStd(copy->GetId()), "part" + std::to_string(i));
        EXPECT_EQ(instance->GetReplicationNode(i), copy) << "the sub-graph's root";
        ASSERT_EQ(copy->GetNumberOfChildren(), 1u);
        EXPECT_EQ(ToStd(copy->GetChild(0)->GetId()), "inner" + std::to_string(i));
        const auto* controller = static_cast<const RecordingController*>(copy->GetChild(0)->GetController(0));
        EXPECT_EQ(controller->mSpeed, std::to_string(i) + "of2:red");
    }
    EXPECT_EQ(instance->GetReplicationNode(2), nullptr);

    // De-initialising destroys the copies; initialising again builds new ones from the resource.
    ASSERT_TRUE(mEnvironment.mRoot->DeInitGraph(scene.mGraph, false));
    EXPECT_EQ(node->GetNumberOfChildren(), 0u);
    ASSERT_TRUE(scene.Attach());
    ASSERT_EQ(node->GetNumberOfChildren(), 2u);
    EXPECT_EQ(ToStd(node->GetChild(1)->GetChild(0)->GetId()), "inner1");
}

TEST_F(InstanceTest, TemplateCopiesSeeTheirIndexAndCount)
{
    DescribedScene scene(mEnvironment);
    ASSERT_TRUE(scene.Build(
        Describe("Namespace", {"id", "scene"},
                 Describe("Template", {"id", "body", "size", "4", "colour", "red"},
                          Describe("Node", {"id", "first{replication}", "controller", "AnimationTimeController",
                                            "controller.0.speed", "{replication}of{replications}:{size}:{colour}"}),
                          Describe("Node", {"id", "second{replication}"})),
                 Describe("Instance", {"id", "copies", "templateId", "body", "replications", "3", "size", "5"}))));
    ASSERT_EQ(scene.Find("body")->GetNumberOfChildren(), 0u) << "the body is not created in place";
    ASSERT_TRUE(scene.Attach()) << testing::PrintToString(scene.mInitResults);

    IInstance* instance = scene.Get<IInstance>("copies");
    INode* node = scene.Find("copies");
    ASSERT_EQ(node->GetNumberOfChildren(), 3u);
    for (UInt32 i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(i);
        INode* copy = node->GetChild(i);
        EXPECT_NE(dynamic_cast<Container*>(copy), nullptr);
        ASSERT_EQ(copy->GetNumberOfChildren(), 2u);
        EXPECT_EQ(ToStd(copy->GetChild(0)->GetId()), "first" + std::to_string(i));
        EXPECT_EQ(instance->GetReplicationNode(i), copy->GetChild(0)) << "the copy's first element";
        const auto* controller = static_cast<const RecordingController*>(copy->GetChild(0)->GetController(0));
        EXPECT_EQ(controller->mSpeed, std::to_string(i) + "of3:5:red") << "the instance overrides size";
    }
    EXPECT_EQ(instance->GetReplicationNode(3), nullptr);
    EXPECT_FALSE(instance->SetNumberOfReplications(2)) << "refused while initialised";
    EXPECT_FALSE(instance->AddUserAttribute(String("a"), String("b"))) << "made from a description";
    EXPECT_FALSE(node->AddChild(scene.Find("body")));

    // De-initialising destroys the copies; initialising again builds new ones.
    ASSERT_TRUE(mEnvironment.mRoot->DeInitGraph(scene.mGraph, false));
    EXPECT_EQ(node->GetNumberOfChildren(), 0u);
    ASSERT_TRUE(scene.Attach());
    ASSERT_EQ(node->GetNumberOfChildren(), 3u);
    EXPECT_EQ(ToStd(node->GetChild(2)->GetChild(1)->GetId()), "second2");
}

TEST_F(InstanceTest, AnInstanceMadeInCodeTakesUserAttributes)
{
    DescribedGraph resource(Describe("Node", {"id", "part{replication}"}));
    INode* node = mEnvironment.mFactory->CreateNode(String("Instance"));
    ASSERT_NE(node, nullptr);
    IInstance* instance = dynamic_cast<IInstance*>(node);
    EXPECT_TRUE(instance->AddUserAttribute(String("tint"), String("blue")));
    EXPECT_FALSE(instance->AddUserAttribute(String("tint"), String("green"))) << "the name exists";
    EXPECT_EQ(instance->GetNumberOfUserAttributes(), 1u);
    EXPECT_EQ(instance->GetUserAttributeValue(0), String("blue"));
    EXPECT_EQ(instance->GetUserAttributeName(5), String());
    ASSERT_TRUE(instance->SetNumberOfReplications(2));
    instance->GetGraphResourceTarget()->SetNumberOfResources(1);
    instance->GetGraphResourceTarget()->SetResource(&resource, 0);
    // An object given directly has no id, which the instance needs to name the resource.
    ASSERT_TRUE(
        PrintedToStderr(
            [&] { EXPECT_FALSE(mEnvironment.mRoot->InitGraph(node, mEnvironment.mRoot->GetRootNode(), -1, false)); })
            .size() != 0);
    EXPECT_NE(std::find(ResultTexts(mEnvironment.mRoot->GetInitResults()).begin(),
                        ResultTexts(mEnvironment.mRoot->GetInitResults()).end(),
                        "Must specify either graph resource ID or template node ID."),
              ResultTexts(mEnvironment.mRoot->GetInitResults()).end());
    mEnvironment.mRoot->DeInitGraph(node, false);
    mEnvironment.mRoot->DestroyGraph(node);
}

TEST_F(InstanceTest, WhatAnInstanceNeeds)
{
    struct Case
    {
        const char* what;
        std::vector<const Char*> attributes;
        Bool attached;
        std::string message;
        UInt32 children;
    };
    const Case cases[] = {
        {"no copies", {"templateId", "body", "replications", "0"}, true, "", 0},
        {"condition false", {"templateId", "body", "condition", "false"}, true, "", 0},
        {"neither", {}, false, "Must specify either graph resource ID or template node ID.", 0},
        {"both",
         {"templateId", "body", "graphResourceId", "pkg:graph"},
         false,
         "Cannot specify both graph resource ID and template node ID.",
         0},
        {"no such template", {"templateId", "nothing"}, false, "Template node not found.", 0},
        {"no such graph", {"graphResourceId", "pkg:none"}, false, "Graph resource not found.", 0},
        {"too many",
         {"templateId", "body", "replications", "70000"},
         false,
         "Too many replications (70000) or instances nested too deep",
         0},
    };
    // Missing referents leave the targets empty, so the instance's own checks speak.
    mEnvironment.SetAction(IEnums::ResultCode::GRAPH_NODE_NOT_FOUND_ERROR, IEnums::ResultAction::IGNORE);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        DescribedScene scene(mEnvironment);
        ASSERT_TRUE(scene.Build(Describe("Namespace", {"id", "scene"},
                                         Describe("Template", {"id", "body"}, Describe("Node", {})),
                                         Describe("Instance", WithId("copies", c.attributes)))));
        PrintedToStderr([&] { EXPECT_EQ(scene.Attach(), c.attached); });
        if (!c.message.empty())
        {
            EXPECT_NE(std::find(scene.mInitResults.begin(), scene.mInitResults.end(), c.message),
                      scene.mInitResults.end())
                << testing::PrintToString(scene.mInitResults);
        }
        EXPECT_EQ(scene.Find("copies")->GetNumberOfChildren(), c.children);
    }
}

TEST_F(InstanceTest, ATemplateCanAlsoStandInPlace)
{
    DescribedScene scene(mEnvironment);
    ASSERT_TRUE(scene.Build(Describe("Template", {"id", "body", "createInstance", "true", "depth", "2"},
                                     Describe("Node", {"id", "shown"}))));
    EXPECT_EQ(scene.mGraph->GetNumberOfChildren(), 1u);
    const ITemplate* body = scene.Get<ITemplate>("body");
    ASSERT_NE(body->GetParameters(), nullptr);
    EXPECT_EQ(std::string(body->GetParameters()->GetFullAttributeValue(0)), "2");
    EXPECT_NE(body->GetGraphNode(), nullptr);
}
} // namespace
} // namespace Vesk::Graph
