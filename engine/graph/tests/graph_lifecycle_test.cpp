// A graph from a description, through the graph factory, with real nodes: attached under the root, run through
// frames, configuration changes, suspend and resume, detached and destroyed with every reference given back.
#include "engine/graph/tests/graph_test_support.h"

namespace Vesk::Graph
{
namespace
{
using namespace Testing;

TEST(GraphLifecycleTest, ADescribedGraphRunsItsPassesAndIsTornDownCleanly)
{
    GraphEnvironment environment;
    gSteps.clear();
    const DescribedGraph graph(Describe(
        "Namespace", {"id", "scene"},
        Describe("Container", {"id", "car", "controller", "AnimationTimeController"},
                 Describe("Node", {"id", "lamp", "controller.0.speed", "fast"}),
                 Describe("Node", {"id", "sleeper", "active", "false", "controller", "AnimationTimeController"})),
        Describe("Node", {"id", "other", "includeForLanguages", "KOREAN"})));
    INode* scene = environment.mFactory->CreateGraph(&graph, nullptr);
    ASSERT_NE(scene, nullptr);
    Core::GraphRoot& root = *environment.mRoot;
    ASSERT_TRUE(root.InitGraph(scene, root.GetRootNode(), -1, false));
    EXPECT_EQ(root.FindNode(String("scene/lamp")), scene->GetChild(0)->GetChild(0));
    EXPECT_EQ(root.FindNode(String("scene/other")), nullptr) << "dropped by its condition";

    gSteps.clear();
    EXPECT_TRUE(environment.RunFrame());
    EXPECT_EQ(gSteps,
              (std::vector<std::string>{"car.PreProcessInput", "lamp.PreProcessInput", "lamp.PostProcessInput",
                                        "car.PostProcessInput", "car.PreProcessLogic", "lamp.PreProcessLogic",
                                        "lamp.PostProcessLogic", "sleeper.PreProcessLogic", "sleeper.PostProcessLogic",
                                        "car.PostProcessLogic", "car.PreProcessOutput", "lamp.PreProcessOutput",
                                        "lamp.PostProcessOutput", "sleeper.PreProcessOutput",
                                        "sleeper.PostProcessOutput", "car.PostProcessOutput"}));
    EXPECT_EQ(environment.mOutput->GetNodeCount(), 5u) << "both namespaces, scene, car, lamp and sleeper: "
                                                          "the system namespace has nothing to do";

    environment.mConfigChanged->Begin();
    EXPECT_TRUE(root.ConfigChangedLogic(environment.mConfigChanged.get()));
    EXPECT_TRUE(root.Suspend(environment.mDeInit.get()));
    EXPECT_TRUE(root.Resume(environment.mInit.get()));
    EXPECT_TRUE(root.IsIdle());

    const std::string printed = PrintedToStderr(
        [&]
        {
            EXPECT_TRUE(root.DeInitGraph(scene, false));
            EXPECT_TRUE(root.DestroyGraph(scene));
        });
    EXPECT_EQ(printed, "") << "no reference count left, nothing refused";
    EXPECT_EQ(root.GetRootNode()->GetNumberOfChildren(), 0u);
}
} // namespace
} // namespace Vesk::Graph
