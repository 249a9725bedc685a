// The link controllers on real nodes: which sources and owners PreInit accepts, the copies in the logic and output
// passes, and what Reset and de-initialisation leave.
#include "engine/graph/i_scale.h"
#include "engine/graph/i_switch.h"
#include "engine/graph/tests/graph_test_support.h"
#include "engine/logic/animation_classes.h"
#include "engine/logic/node_link_controllers.h"
#include "testing/case_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vesk::Testing
{
namespace
{
using namespace Graph::Testing;
using Graph::INode;

std::vector<Float> Components(const Math::Vector<Float>& v)
{
    return {v.x, v.y, v.z, v.w};
}

class LinkControllersTest : public ::testing::Test
{
protected:
    LinkControllersTest() { Graph::BindAnimationClasses(); }

    // The owner's controller at index 0.
    template <class C> C* LinkOf(DescribedScene& scene, const char* id)
    {
        return dynamic_cast<C*>(scene.Find(id)->GetController(0));
    }

    GraphEnvironment mEnvironment;
};

TEST_F(LinkControllersTest, PreInitTakesTheInterfaceOfSourceAndOwner)
{
    struct Case
    {
        const char* what;
        const char* sourceClass;
        const char* ownerClass;
        const char* controller;
        const char* sourceId;
        Bool attached;
        std::vector<std::string> results;
    };
    const Case cases[] = {
        {"indexed link between two switches", "Switch", "Switch", "IndexedNodeLinkController", "source", true, {}},
        {"without a source id nothing is needed of a source",
         "Node",
         "Switch",
         "IndexedNodeLinkController",
         "",
         true,
         {}},
        {"a source that is no indexed node",
         "Node",
         "Switch",
         "IndexedNodeLinkController",
         "source",
         false,
         {"Source node does not implement required interface."}},
        {"an owner that is no indexed node",
         "Switch",
         "Node",
         "IndexedNodeLinkController",
         "source",
         false,
         {"Owner does not implement required interface."}},
        {"a source id that names no node",
         "Switch",
         "Switch",
         "IndexedNodeLinkController",
         "missing",
         false,
         {"Failed to init source node target"}},
        {"scalable link between two scales", "Scale", "Scale", "ScalableNodeLinkController", "source", true, {}},
        {"scalable link on a switch",
         "Scale",
         "Switch",
         "ScalableNodeLinkController",
         "source",
         false,
         {"Owner does not implement required interface."}},
    };
    TestSupport::ForEachCase(
        cases,
        [&](const Case& c)
        {
            DescribedScene scene(mEnvironment);
            ASSERT_TRUE(scene.Build(Describe("Namespace", {"id", "scene"}, Describe(c.sourceClass, {"id", "source"}),
                                             Describe(c.ownerClass, {"id", "owner", "controller", c.controller,
                                                                     "controller.sourceNodeId", c.sourceId}))));
            Bool attached = false;
            PrintedToStderr([&] { attached = scene.Attach(); });
            EXPECT_EQ(c.attached, attached);
            std::vector<std::string> results;
            for (const std::string& text : scene.mInitResults)
            {
                if (text.find("controller #0") == std::string::npos)
                {
                    results.push_back(text);
                }
            }
            EXPECT_EQ(c.results, results) << testing::PrintToString(scene.mInitResults);
        });
}

TEST_F(LinkControllersTest, TheIndexedLinkCopiesTheSourceIndexInEveryLogicPass)
{
    DescribedScene scene(mEnvironment);
    ASSERT_TRUE(scene.Build(Describe(
        "Namespace", {"id", "scene"},
        Describe("Switch", {"id", "source", "index", "1"}, Describe("Node", {"id", "s0"}),
                 Describe("Node", {"id", "s1"})),
        Describe("Switch",
                 {"id", "owner", "controller", "IndexedNodeLinkController", "controller.sourceNodeId", "source"},
                 Describe("Node", {"id", "o0"}), Describe("Node", {"id", "o1"})))));
    ASSERT_TRUE(scene.Attach()) << testing::PrintToString(scene.mInitResults);
    auto* source = scene.Get<Graph::ISwitch>("source");
    auto* owner = scene.Get<Graph::ISwitch>("owner");
    EXPECT_EQ(owner->GetIndex(), -1) << "nothing is copied before the first logic pass";
    ASSERT_TRUE(mEnvironment.RunFrame());
    EXPECT_EQ(owner->GetIndex(), 1);
    source->SetIndex(0);
    ASSERT_TRUE(mEnvironment.RunFrame());
    EXPECT_EQ(owner->GetIndex(), 0);
    EXPECT_EQ(LinkOf<Graph::IndexedNodeLinkController>(scene, "owner")->GetOutputMask(), 0u);
}

TEST_F(LinkControllersTest, TheScalableLinkCopiesInTheLogicAndTheOutputPass)
{
    DescribedScene scene(mEnvironment);
    ASSERT_TRUE(scene.Build(
        Describe("Namespace", {"id", "scene"},
                 Describe("Scale", {"id", "source", "scaleFactorX", "2", "scaleFactorY", "3", "scaleFactorZ", "4"}),
                 Describe("Scale", {"id", "owner", "controller", "ScalableNodeLinkController",
                                    "controller.sourceNodeId", "source"}))));
    ASSERT_TRUE(scene.Attach()) << testing::PrintToString(scene.mInitResults);
    auto* source = scene.Get<Graph::IScalable>("source");
    auto* owner = scene.Get<Graph::IScalable>("owner");
    auto* link = LinkOf<Graph::ScalableNodeLinkController>(scene, "owner");
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->GetOutputMask(), 1u);
    ASSERT_TRUE(mEnvironment.RunFrame());
    EXPECT_EQ(Components(owner->GetScaleFactor()), (std::vector<Float>{2.0f, 3.0f, 4.0f, 0.0f}));

    // A change made after the logic pass reaches the owner through the output step alone.
    source->SetScaleFactor(5.0f, 6.0f, 7.0f);
    ASSERT_TRUE(link->PreProcessOutput(mEnvironment.mOutput.get()));
    EXPECT_EQ(Components(owner->GetScaleFactor()), (std::vector<Float>{5.0f, 6.0f, 7.0f, 0.0f}));
}

TEST_F(LinkControllersTest, ResetEmptiesTheSourceAndDeInitForgetsIt)
{
    DescribedScene scene(mEnvironment);
    ASSERT_TRUE(scene.Build(Describe("Namespace", {"id", "scene"}, Describe("Switch", {"id", "source"}),
                                     Describe("Switch", {"id", "owner", "controller", "IndexedNodeLinkController",
                                                         "controller.sourceNodeId", "source"}))));
    INode* source = scene.Find("source");
    auto* link = LinkOf<Graph::IndexedNodeLinkController>(scene, "owner");
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->GetSourceNodeTarget()->GetNodeId(0), String("source"));
    ASSERT_TRUE(scene.Attach()) << testing::PrintToString(scene.mInitResults);
    EXPECT_EQ(link->GetSourceNodeTarget()->GetNode(0), source);
    mEnvironment.mRoot->DeInitGraph(scene.mGraph, false);
    EXPECT_EQ(link->GetSourceNodeTarget()->GetNode(0), nullptr);

    link->ResetToDefaults();
    EXPECT_EQ(link->GetSourceNodeTarget()->GetNumberOfNodes(), 0u);
    EXPECT_EQ(link->GetSourceNodeTarget()->GetNodeId(0), String());
}
} // namespace
} // namespace Vesk::Testing
