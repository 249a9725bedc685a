// Shadow cameras and the camera and light transforms: the settings they read and the targets they resolve.
#include "engine/graph/shadow_camera.h"
#include "engine/graph/subject_transforms.h"
#include "engine/graph/tests/graph_test_support.h"
#include "engine/video/null/tests/null_video.h"

namespace Vesk::Graph
{
namespace
{
using namespace Testing;

std::vector<Float> Components(const Math::Vector<Float>& v)
{
    return {v.x, v.y, v.z, v.w};
}

TEST(SubjectNodesTest, TheNodesReadTheirSettingsAndResolveTheirTargets)
{
    Video::Testing::NullVideo video;
    GraphEnvironment environment(&video.renderer);
    DescribedScene scene(environment);
    ASSERT_TRUE(scene.Build(
        Describe("Container", {"id", "scene"}, Describe("Camera", {"id", "cam"}), Describe("Light", {"id", "sun"}),
                 Describe("CameraTransform", {"id", "follow", "cameraId", "cam", "upX", "1", "upY", "0"}),
                 Describe("LightTransform", {"id", "aim", "lightId", "sun", "upZ", "1"}),
                 Describe("ShadowCamera", {"id", "shadow", "lightId", "sun", "cameraId", "cam", "placementMode",
                                           "CAMERA_BOUNDING_SPHERE", "alignmentMode", "LIGHT_DIRECTION", "upVectorZ",
                                           "1", "useStabilization", "false", "sphereScaleFactor", "2.5"}))));
    ASSERT_TRUE(scene.Attach()) << ::testing::PrintToString(scene.mInitResults);

    auto* follow = scene.Get<CameraTransform>("follow");
    EXPECT_EQ(follow->GetSubjectNodeTarget()->GetNode(0), scene.Get<ICamera>("cam"));
    EXPECT_EQ(Components(follow->GetUpVector()), (std::vector<Float>{1.0f, 0.0f, 0.0f, 0.0f}));
    auto* aim = scene.Get<LightTransform>("aim");
    EXPECT_EQ(aim->GetSubjectNodeTarget()->GetNode(0), scene.Get<ILight>("sun"));
    EXPECT_EQ(Components(aim->GetUpVector()), (std::vector<Float>{0.0f, 1.0f, 1.0f, 0.0f}));

    auto* shadow = scene.Get<ShadowCamera>("shadow");
    EXPECT_EQ(shadow->GetLightNodeTarget()->GetNode(0), scene.Get<ILight>("sun"));
    EXPECT_EQ(shadow->GetViewingCameraNodeTarget()->GetNode(0), scene.Get<ICamera>("cam"));
    EXPECT_EQ(shadow->GetPlacementMode(), IEnums::ShadowMapPlacementMode::CAMERA_BOUNDING_SPHERE);
    EXPECT_EQ(shadow->GetAlignmentMode(), IEnums::ShadowMapAlignmentMode::LIGHT_DIRECTION);
    EXPECT_EQ(Components(shadow->GetUpVector()), (std::vector<Float>{0.0f, 1.0f, 1.0f, 0.0f}));
    EXPECT_FALSE(shadow->IsStabilizationUsed());
    EXPECT_FLOAT_EQ(shadow->GetSphereScaleFactor(), 2.5f);
    EXPECT_NE(shadow->GetCameraObject(0), nullptr) << "a shadow camera is a camera with its video camera";

    shadow->ResetToDefaults();
    EXPECT_EQ(shadow->GetPlacementMode(), IEnums::ShadowMapPlacementMode::DEFAULT);
    EXPECT_TRUE(shadow->IsStabilizationUsed());
    EXPECT_FLOAT_EQ(shadow->GetSphereScaleFactor(), 1.0f);
}

TEST(SubjectNodesTest, ACameraOrLightTransformNeedsItsSubject)
{
    struct Case
    {
        const char* what;
        const char* className;
        const char* expected;
    };
    const Case cases[] = {
        {"camera transform", "CameraTransform", "Failed to init camera target"},
        {"light transform", "LightTransform", "Failed to init light target"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        GraphEnvironment environment;
        DescribedScene scene(environment);
        ASSERT_TRUE(scene.Build(Describe(c.className, {"id", "t"})));
        PrintedToStderr([&] { EXPECT_FALSE(scene.Attach()); });
        const std::vector<std::string>& results = scene.mInitResults;
        EXPECT_NE(std::find(results.begin(), results.end(), c.expected), results.end())
            << ::testing::PrintToString(results);
    }
}
} // namespace
} // namespace Vesk::Graph
