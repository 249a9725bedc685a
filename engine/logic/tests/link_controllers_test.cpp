// The link controllers on real nodes: which sources and owners PreInit accepts, the copies in the logic and output
// passes, and what Reset and de-initialisation leave.
#include "engine/graph/i_camera.h"
#include "engine/graph/i_scale.h"
#include "engine/graph/i_subject.h"
#include "engine/graph/i_switch.h"
#include "engine/graph/tests/graph_test_support.h"
#include "engine/logic/animation_classes.h"
#include "engine/logic/node_link_controllers.h"
#include "engine/video/null/renderer.h"
#include "testing/case_table.h"

#include <gtest/gtest.h>

#include <memory>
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

// Cameras and lights need a video renderer for their video objects: the null back end's.
class LinkControllersTest : public ::testing::Test
{
protected:
    LinkControllersTest()
    {
        Graph::BindAnimationClasses();
        mVideoPlatform = Util::LinkedConfigurations::Create();
        IAppConfiguration* app = mVideoPlatform->GetAppConfiguration();
        EXPECT_TRUE(mVideo.Init(nullptr, app, app->GetEngineConfiguration()->GetFeatureSet(), nullptr, 640, 480));
        mEnvironment = std::make_unique<GraphEnvironment>(&mVideo);
    }
    ~LinkControllersTest() override
    {
        mEnvironment.reset();
        mVideo.DeInit();
        Util::LinkedConfigurations::Destroy(mVideoPlatform);
    }

    // The owner's controller at index 0.
    template <class C> C* LinkOf(DescribedScene& scene, const char* id)
    {
        return dynamic_cast<C*>(scene.Find(id)->GetController(0));
    }

    IPlatformConfiguration* mVideoPlatform;
    Video::Dummy::Renderer mVideo;
    std::unique_ptr<GraphEnvironment> mEnvironment;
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
        {"subject link between a light and a camera",
         "Light",
         "Camera",
         "SubjectNodeLinkController",
         "source",
         true,
         {}},
        {"subject link without a source id", "Node", "Camera", "SubjectNodeLinkController", "", true, {}},
        {"subject link on a node that is no subject",
         "Camera",
         "Node",
         "SubjectNodeLinkController",
         "source",
         false,
         {"Owner does not implement required interface."}},
        {"subject link from a node that is no subject",
         "Node",
         "Light",
         "SubjectNodeLinkController",
         "source",
         false,
         {"Source node does not implement required interface."}},
        {"camera link between two cameras", "Camera", "Camera", "CameraNodeLinkController", "source", true, {}},
        {"camera link from a shadow camera", "ShadowCamera", "Camera", "CameraNodeLinkController", "source", true, {}},
        {"camera link without a source id",
         "Camera",
         "Camera",
         "CameraNodeLinkController",
         "",
         false,
         {"Source node does not implement required interface."}},
        {"camera link without a source id on a node that is no subject",
         "Camera",
         "Node",
         "CameraNodeLinkController",
         "",
         false,
         {"Source node does not implement required interface."}},
        {"camera link from a subject that is no camera",
         "Light",
         "Camera",
         "CameraNodeLinkController",
         "source",
         false,
         {"Source node does not implement required interface."}},
        {"camera link on a subject that is no camera",
         "Camera",
         "Light",
         "CameraNodeLinkController",
         "source",
         false,
         {"Owner does not implement required interface."}},
        {"camera link on a node that is no subject",
         "Camera",
         "Node",
         "CameraNodeLinkController",
         "source",
         false,
         {"Owner does not implement required interface."}},
    };
    TestSupport::ForEachCase(
        cases,
        [&](const Case& c)
        {
            DescribedScene scene(*mEnvironment);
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
    DescribedScene scene(*mEnvironment);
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
    ASSERT_TRUE(mEnvironment->RunFrame());
    EXPECT_EQ(owner->GetIndex(), 1);
    source->SetIndex(0);
    ASSERT_TRUE(mEnvironment->RunFrame());
    EXPECT_EQ(owner->GetIndex(), 0);
    EXPECT_EQ(LinkOf<Graph::IndexedNodeLinkController>(scene, "owner")->GetOutputMask(), 0u);
}

TEST_F(LinkControllersTest, TheScalableLinkCopiesInTheLogicAndTheOutputPass)
{
    DescribedScene scene(*mEnvironment);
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
    ASSERT_TRUE(mEnvironment->RunFrame());
    EXPECT_EQ(Components(owner->GetScaleFactor()), (std::vector<Float>{2.0f, 3.0f, 4.0f, 0.0f}));

    // A change made after the logic pass reaches the owner through the output step alone.
    source->SetScaleFactor(5.0f, 6.0f, 7.0f);
    ASSERT_TRUE(link->PreProcessOutput(mEnvironment->mOutput.get()));
    EXPECT_EQ(Components(owner->GetScaleFactor()), (std::vector<Float>{5.0f, 6.0f, 7.0f, 0.0f}));
}

// The eight settings of a camera, in the order the camera link copies them.
std::vector<Float> Settings(const Graph::ICamera* camera)
{
    return {static_cast<Float>(camera->GetProjectionType()),
            camera->GetAspectRatio(),
            camera->GetFieldOfViewX(),
            camera->GetFieldOfViewY(),
            camera->GetUnitSizeX(),
            camera->GetUnitSizeY(),
            camera->GetNearPlane(),
            camera->GetFarPlane()};
}

Math::Matrix<Float> Translation(Float x)
{
    Math::Matrix<Float> m;
    m.SetTranslationComponent(x, 0.0f, 0.0f);
    return m;
}

TEST_F(LinkControllersTest, ACameraFollowsAnotherCameraThroughItsLink)
{
    DescribedScene scene(*mEnvironment);
    ASSERT_TRUE(scene.Build(
        Describe("Namespace", {"id", "scene"},
                 Describe("Transform", {"id", "there", "posX", "4"},
                          Describe("Camera", {"id", "source", "projectionType", "ORTHOGRAPHIC", "aspectRatio", "2",
                                              "fieldOfViewX", "0.5", "fieldOfViewY", "0.25", "unitSizeX", "3",
                                              "unitSizeY", "5", "nearPlane", "0.5", "farPlane", "50"})),
                 Describe("Transform", {"id", "here", "posX", "9"},
                          Describe("Camera", {"id", "owner", "controller", "CameraNodeLinkController",
                                              "controller.sourceNodeId", "source"})))));
    ASSERT_TRUE(scene.Attach()) << testing::PrintToString(scene.mInitResults);
    auto* sourceCamera = scene.Get<Graph::ICamera>("source");
    auto* ownerCamera = scene.Get<Graph::ICamera>("owner");
    auto* ownerSubject = scene.Get<Graph::ISubject>("owner");
    auto* link = LinkOf<Graph::CameraNodeLinkController>(scene, "owner");
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->GetOutputMask(), 1u);
    const std::vector<Float> sourceSettings = Settings(sourceCamera);
    ASSERT_NE(Settings(ownerCamera), sourceSettings);

    // One frame: the settings in its logic pass, the transform in its output pass, which the owner then keeps
    // although the pass meets it elsewhere.
    ASSERT_TRUE(mEnvironment->RunFrame());
    EXPECT_EQ(Settings(ownerCamera), sourceSettings);
    EXPECT_FLOAT_EQ(ownerSubject->GetTransform().Get(0, 3), 4.0f);
    ASSERT_TRUE(mEnvironment->RunFrame());
    EXPECT_FLOAT_EQ(ownerSubject->GetTransform().Get(0, 3), 4.0f) << "followed in every frame";
}

TEST_F(LinkControllersTest, TheCameraLinkCopiesSettingsInTheLogicStepAndTheTransformInTheOutputStep)
{
    DescribedScene scene(*mEnvironment);
    ASSERT_TRUE(scene.Build(Describe("Namespace", {"id", "scene"}, Describe("Camera", {"id", "source"}),
                                     Describe("Camera", {"id", "owner", "controller", "CameraNodeLinkController",
                                                         "controller.sourceNodeId", "source"}))));
    ASSERT_TRUE(scene.Attach()) << testing::PrintToString(scene.mInitResults);
    auto* source = scene.Get<Graph::ICamera>("source");
    auto* owner = scene.Get<Graph::ICamera>("owner");
    auto* sourceSubject = scene.Get<Graph::ISubject>("source");
    auto* ownerSubject = scene.Get<Graph::ISubject>("owner");
    auto* link = LinkOf<Graph::CameraNodeLinkController>(scene, "owner");
    ASSERT_NE(link, nullptr);

    source->SetFarPlane(77.0f);
    source->SetProjectionType(IEnums::ProjectionType::ORTHOGRAPHIC);
    sourceSubject->SetTransform(Translation(3.0f));
    ASSERT_TRUE(link->PreProcessOutput(mEnvironment->mOutput.get()));
    EXPECT_FLOAT_EQ(ownerSubject->GetTransform().Get(0, 3), 3.0f);
    EXPECT_NE(owner->GetFarPlane(), 77.0f) << "no settings in the output step";

    sourceSubject->SetTransform(Translation(6.0f));
    ASSERT_TRUE(link->PreProcessLogic(mEnvironment->mLogic.get()));
    EXPECT_EQ(Settings(owner), Settings(source));
    EXPECT_FLOAT_EQ(ownerSubject->GetTransform().Get(0, 3), 3.0f) << "no transform in the logic step";
}

TEST_F(LinkControllersTest, TheSubjectLinkCopiesOnlyTheTransformAndOnlyInTheOutputStep)
{
    DescribedScene scene(*mEnvironment);
    ASSERT_TRUE(
        scene.Build(Describe("Namespace", {"id", "scene"}, Describe("Camera", {"id", "source", "farPlane", "77"}),
                             Describe("Light", {"id", "lamp", "controller", "SubjectNodeLinkController",
                                                "controller.sourceNodeId", "source"}),
                             Describe("Camera", {"id", "alone", "controller", "SubjectNodeLinkController"}))));
    ASSERT_TRUE(scene.Attach()) << testing::PrintToString(scene.mInitResults);
    auto* source = scene.Get<Graph::ISubject>("source");
    auto* lamp = scene.Get<Graph::ISubject>("lamp");
    auto* link = LinkOf<Graph::SubjectNodeLinkController>(scene, "lamp");
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->GetOutputMask(), 1u);

    source->SetTransform(Translation(5.0f));
    ASSERT_TRUE(link->PreProcessLogic(mEnvironment->mLogic.get()));
    EXPECT_FLOAT_EQ(lamp->GetTransform().Get(0, 3), 0.0f);
    ASSERT_TRUE(link->PreProcessOutput(mEnvironment->mOutput.get()));
    EXPECT_FLOAT_EQ(lamp->GetTransform().Get(0, 3), 5.0f);

    // Without a source the owner keeps following its own place in the pass, and its settings stay its own.
    ASSERT_TRUE(mEnvironment->RunFrame());
    EXPECT_FLOAT_EQ(scene.Get<Graph::ISubject>("alone")->GetTransform().Get(0, 3), 0.0f);
    EXPECT_EQ(scene.Get<Graph::ICamera>("alone")->GetFarPlane(), 1000.0f);
}

TEST_F(LinkControllersTest, ResetEmptiesTheSourceOfEveryLink)
{
    const char* const links[] = {"IndexedNodeLinkController", "ScalableNodeLinkController", "SubjectNodeLinkController",
                                 "CameraNodeLinkController"};
    for (const char* name : links)
    {
        SCOPED_TRACE(name);
        DescribedScene scene(*mEnvironment);
        ASSERT_TRUE(scene.Build(
            Describe("Namespace", {"id", "scene"},
                     Describe("Node", {"id", "owner", "controller", name, "controller.sourceNodeId", "source"}))));
        auto* link = dynamic_cast<Graph::INodeLinkController*>(scene.Find("owner")->GetController(0));
        ASSERT_NE(link, nullptr);
        EXPECT_EQ(link->GetSourceNodeTarget()->GetNodeId(0), String("source"));
        link->GetControllerInterface()->ResetToDefaults();
        EXPECT_EQ(link->GetSourceNodeTarget()->GetNumberOfNodes(), 0u);
        EXPECT_EQ(link->GetSourceNodeTarget()->GetNodeId(0), String());
    }
}

TEST_F(LinkControllersTest, ResetEmptiesTheSourceAndDeInitForgetsIt)
{
    DescribedScene scene(*mEnvironment);
    ASSERT_TRUE(scene.Build(Describe("Namespace", {"id", "scene"}, Describe("Switch", {"id", "source"}),
                                     Describe("Switch", {"id", "owner", "controller", "IndexedNodeLinkController",
                                                         "controller.sourceNodeId", "source"}))));
    INode* source = scene.Find("source");
    auto* link = LinkOf<Graph::IndexedNodeLinkController>(scene, "owner");
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->GetSourceNodeTarget()->GetNodeId(0), String("source"));
    ASSERT_TRUE(scene.Attach()) << testing::PrintToString(scene.mInitResults);
    EXPECT_EQ(link->GetSourceNodeTarget()->GetNode(0), source);
    mEnvironment->mRoot->DeInitGraph(scene.mGraph, false);
    EXPECT_EQ(link->GetSourceNodeTarget()->GetNode(0), nullptr);

    link->ResetToDefaults();
    EXPECT_EQ(link->GetSourceNodeTarget()->GetNumberOfNodes(), 0u);
    EXPECT_EQ(link->GetSourceNodeTarget()->GetNodeId(0), String());
}
} // namespace
} // namespace Vesk::Testing
