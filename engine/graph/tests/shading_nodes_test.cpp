// Material, camera, view, light and fixed-parameters nodes: what their attributes hand to their video objects, the
// material's write masks by name or number, the camera's rectangle, projection and frustum planes, and values that
// reach the renderer after Init. The tests run on the null back end's renderer core; those that check what a node
// hands its video objects call by call, or make the renderer refuse an object, watch a recording renderer.
#include "engine/graph/camera.h"
#include "engine/graph/fixed_parameters.h"
#include "engine/graph/fixed_program.h"
#include "engine/graph/frame_buffer.h"
#include "engine/graph/light.h"
#include "engine/graph/material.h"
#include "engine/graph/tests/graph_fixtures.h"
#include "engine/graph/tests/graph_test_support.h"
#include "engine/graph/tests/recording_renderer.h"
#include "engine/graph/view.h"
#include "engine/video/core/tests/glm_convert.h"
#include "engine/video/i_camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <cstring>

namespace Vesk::Graph
{
namespace
{
using namespace Testing;
using Video::Testing::ToGlm;

using ShadingNodesTest = NullVideoGraphTest<>;
using RecordedShadingNodesTest = RecordedGraphTest<>;

TEST_F(RecordedShadingNodesTest, AMaterialHandsEverySettingAndItsProgramToItsVideoMaterial)
{
    DescribedScene scene(mEnvironment);
    ASSERT_TRUE(scene.Build(Describe(
        "Container", {"id", "scene"}, Describe("FixedProgram", {"id", "program"}),
        Describe("Material", {"id", "plain", "programId", "program"}),
        Describe("Material", {"id", "blended", "programId", "program", "blendMode", "ALPHA", "depthBufferMode", "NONE",
                              "frontStencilTestReferenceValue", "7", "colorClearValue", "0.5f,0.25f,0f,1f",
                              "clearDepthBuffer", "true", "lightStageUnit", "2", "textureStages", "3,4"}))));
    ASSERT_TRUE(scene.Attach());
    auto* video = dynamic_cast<RecordedMaterial*>(scene.Get<Material>("plain")->GetMaterialObject(0));
    ASSERT_NE(video, nullptr);
    EXPECT_TRUE(video->mInitialized);
    EXPECT_EQ(video->mProgram, scene.Get<FixedProgram>("program")->GetProgramObject());
    ASSERT_NE(video->mProgram, nullptr);
    using IEnums::ObjectSortMode;
    const std::map<std::string, Double> defaults = {
        {"visibleFaces", static_cast<Double>(IEnums::PolygonFaces::FRONT_ONLY)},
        {"colorBufferMask", 15},
        {"depthBufferMode", static_cast<Double>(IEnums::DepthBufferMode::READ_AND_WRITE)},
        {"depthBufferMask", 1},
        {"stencilBufferMask", 255},
        {"depthTestFunction", static_cast<Double>(IEnums::DepthTestFunction::LESS_OR_EQUAL)},
        {"frontStencilTestMask", 0xFFFFFFFFu},
        {"blendMode", static_cast<Double>(IEnums::BlendMode::NONE)},
        {"dstColorBlend", static_cast<Double>(IEnums::BlendFunction::ONE_MINUS_SRC_ALPHA)},
        {"lightStageUnit", -1},
        {"clearDepth", 0},
        {"objectSortMode", static_cast<Double>(ObjectSortMode::BY_MATERIAL)},
    };
    for (const auto& [name, value] : defaults)
    {
        EXPECT_EQ(video->mValues[name], value) << name;
    }

    Material* blended = scene.Get<Material>("blended");
    auto* blendedVideo = dynamic_cast<RecordedMaterial*>(blended->GetMaterialObject(0));
    ASSERT_NE(blendedVideo, nullptr);
    EXPECT_EQ(blendedVideo->mValues["blendMode"], static_cast<Double>(IEnums::BlendMode::ALPHA));
    EXPECT_EQ(blendedVideo->mValues["frontStencilReference"], 7);
    EXPECT_EQ(blendedVideo->mValues["clearDepth"], 1);
    EXPECT_EQ(blendedVideo->mColorClearValue.green, 0.25f);
    EXPECT_EQ(blendedVideo->mValues["objectSortMode"], static_cast<Double>(ObjectSortMode::BY_DEPTH))
        << "a material that writes no depth sorts by depth";
    EXPECT_EQ(blended->GetLightStageUnit(0), 2);
    EXPECT_EQ(blended->GetTextureStage(0, 1), 4);
    EXPECT_EQ(blended->GetTextureStage(0, 2), 0);
    EXPECT_EQ(blended->GetTextureStage(0, 8), -1) << "the renderer has eight texture units";
    EXPECT_EQ(blended->GetMaterialObject(1), nullptr);
}

TEST_F(ShadingNodesTest, WriteMasksAreReadByNameOrNumber)
{
    mEnvironment.SetAction(IEnums::ResultCode::ATTRIBUTE_ENUM_CONVERSION_ERROR, IEnums::ResultAction::WARN);
    const struct
    {
        const char* what;
        const Char* attribute;
        const Char* text;
        UInt32 mask;
        const char* printed;
    } cases[] = {
        {"the stencil default by number", "stencilBufferMask", "255", 255, ""},
        {"a hexadecimal number", "stencilBufferMask", "0x0F", 15, ""},
        {"the depth default by number", "depthBufferMask", "1", 1, ""},
        {"a name of the colour mask", "depthBufferMask", "ALL", 15, ""},
        {"none by name", "stencilBufferMask", "NONE", 0, ""},
        {"an unknown name gives 0", "stencilBufferMask", "SOME", 0, "Failed to get enum value for name 'SOME'"},
        {"a number with a tail is a name", "depthBufferMask", "1x", 0, "Failed to get enum value for name '1x'"},
    };
    for (const auto& row : cases)
    {
        SCOPED_TRACE(row.what);
        DescribedScene scene(mEnvironment);
        const std::string printed = PrintedToStderr(
            [&] {
                ASSERT_TRUE(scene.Build(Describe("Material", {"id", "m", row.attribute, row.text})));
            });
        const Material* material = scene.Get<Material>("m");
        ASSERT_NE(material, nullptr);
        const Bool depth = std::strcmp(row.attribute, "depthBufferMask") == 0;
        EXPECT_EQ(depth ? material->GetDepthBufferMask() : material->GetStencilBufferMask(), row.mask);
        EXPECT_EQ(depth ? material->GetStencilBufferMask() : material->GetDepthBufferMask(), depth ? 255u : 1u)
            << "the other mask keeps its default";
        EXPECT_NE(printed.find(row.printed), std::string::npos) << printed;
    }
}

TEST_F(RecordedShadingNodesTest, MaterialInitFailuresAreReported)
{
    const struct
    {
        const char* what;
        std::vector<const Char*> attributes;
        const char* refused;
        std::string message;
    } cases[] = {
        {"a slot beyond 255", {"id", "m", "slot", "256"}, "", "Material slot index 256 out of range (max. 255)"},
        {"no video material", {"id", "m"}, "Material", "Failed to create material object"},
    };
    for (const auto& row : cases)
    {
        SCOPED_TRACE(row.what);
        mRenderer.mRefused = row.refused;
        DescribedScene scene(mEnvironment);
        ASSERT_TRUE(scene.Build(Describe("Material", row.attributes)));
        EXPECT_TRUE(scene.AttachFailsFirstWith(row.message));
    }
}

TEST_F(ShadingNodesTest, LightStagesAreClampedIntoTheMaterialsBounds)
{
    Material material(mEnvironment.mFactory);
    EXPECT_EQ(material.ClampNumberOfLightStages(0, 0), 1u);
    EXPECT_EQ(material.ClampNumberOfLightStages(0, 5), 1u);
    EXPECT_EQ(material.ClampNumberOfLightStages(1, 5), 0u) << "a single material has one object";
}

// A perspective projection with a right angle both ways, near 1 and far 3: the side planes lean at 45 degrees, the
// near plane faces forward at distance 1 and the far plane backward at distance 3.
TEST(CameraTest, FrustumPlanesOfAProjection)
{
    Math::Matrix<Float> m(Math::Matrix<Float>::kZero);
    m.Set(0, 0, 1.0f);
    m.Set(1, 1, 1.0f);
    m.Set(2, 2, -2.0f);
    m.Set(2, 3, -3.0f);
    m.Set(3, 2, -1.0f);
    const Math::Vector<Float> zero(0.0f, 0.0f, 0.0f, 0.0f);
    Math::Vector<Float> planes[6] = {zero, zero, zero, zero, zero, zero};
    Camera::ExtractFrustumPlanes(planes, m);
    const Float h = std::sqrt(0.5f);
    const struct
    {
        const char* what;
        Float a, b, c, d;
    } expected[] = {
        {"left", h, 0.0f, -h, 0.0f},   {"right", -h, 0.0f, -h, 0.0f},      {"top", 0.0f, -h, -h, 0.0f},
        {"bottom", 0.0f, h, -h, 0.0f}, {"near", 0.0f, 0.0f, -1.0f, -1.0f}, {"far", 0.0f, 0.0f, 1.0f, 3.0f},
    };
    for (int i = 0; i < 6; ++i)
    {
        SCOPED_TRACE(expected[i].what);
        EXPECT_NEAR(planes[i].x, expected[i].a, 1e-6f);
        EXPECT_NEAR(planes[i].y, expected[i].b, 1e-6f);
        EXPECT_NEAR(planes[i].z, expected[i].c, 1e-6f);
        EXPECT_NEAR(planes[i].w, expected[i].d, 1e-6f);
    }
}

TEST_F(ShadingNodesTest, ClipPlanePartsMakeAPoint)
{
    DescribedScene scene(mEnvironment);
    ASSERT_TRUE(scene.Build(Describe("Container", {"id", "scene"},
                                     Describe("Camera", {"id", "normal", "clipPlaneNormalY", "1", "clipPlaneA", "2"}),
                                     Describe("Camera", {"id", "position", "clipPlanePosZ", "-4"}))));
    const Camera* normal = scene.Get<Camera>("normal");
    EXPECT_EQ(normal->GetClipPlaneNormal().y, 1.0f);
    EXPECT_EQ(normal->GetClipPlaneNormal().w, 1.0f);
    EXPECT_EQ(normal->GetClipPlanePos().w, 0.0f) << "only the vector read gets w = 1";
    EXPECT_EQ(normal->GetClipPlane().x, 2.0f);
    EXPECT_EQ(normal->GetClipPlane().w, 0.0f) << "the plane's components are plain values";
    const Camera* position = scene.Get<Camera>("position");
    EXPECT_EQ(position->GetClipPlanePos().z, -4.0f);
    EXPECT_EQ(position->GetClipPlanePos().w, 1.0f);
}

// The renderer makes every layer up to the one a material draws to: an offset from a description reaches no further
// than a layer state can (255 layers up); below the first layer draws land on it.
TEST_F(RecordedShadingNodesTest, AMaterialsLayerOffsetStaysWithinTheLayers)
{
    const struct
    {
        const Char* offset;
        const char* failure;
    } cases[] = {
        {"255", nullptr},
        {"-7", nullptr},
        {"256", "Layer offset 256 out of range (max. 255)"},
        {"2147483647", "Layer offset 2147483647 out of range (max. 255)"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.offset);
        DescribedScene scene(mEnvironment);
        ASSERT_TRUE(scene.Build(Describe("Material", {"id", "material", "layerOffset", c.offset})));
        if (c.failure == nullptr)
        {
            EXPECT_TRUE(scene.Attach()) << ::testing::PrintToString(scene.mInitResults);
            continue;
        }
        PrintedToStderr([&] { EXPECT_FALSE(scene.Attach()); });
        EXPECT_EQ(scene.mInitResults, std::vector<std::string>{c.failure});
    }
}

TEST_F(RecordedShadingNodesTest, ANodeWhoseTargetFailsToLetGoIsStillTakenDown)
{
    struct Case
    {
        const char* what;
        const char* targetClass;
        std::vector<const Char*> targetAttributes;
        const char* holderClass;
        std::vector<const Char*> holderAttributes;
    };
    const Case cases[] = {
        {"shadow camera", "Light", {"id", "target"}, "ShadowCamera", {"id", "holder", "lightId", "target"}},
        {"shader",
         "Shader",
         {"id", "target", "type", "VERTEX", "source", "void main() {}"},
         "Shader",
         {"id", "holder", "type", "VERTEX", "source", "void main() {}", "fallbackShaderId", "target"}},
        {"parameter",
         "GenericParameter",
         {"id", "target", "name", "p", "type", "FLOAT"},
         "GenericParameter",
         {"id", "holder", "name", "c", "type", "FLOAT", "parentParameterId", "target"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        DescribedScene scene(mEnvironment);
        ASSERT_TRUE(scene.Build(Describe("Namespace", {"id", "scene"}, Describe(c.targetClass, c.targetAttributes),
                                         Describe(c.holderClass, c.holderAttributes))));
        ASSERT_TRUE(scene.Attach()) << ::testing::PrintToString(scene.mInitResults);
        INamespace* space = scene.Find("holder")->GetNamespace();
        ASSERT_NE(space, nullptr);
        ASSERT_EQ(space->FindNode(String("holder")), scene.Find("holder"));
        // Someone gave the holder's reference back already: the holder's target cannot let go of its node.
        ASSERT_TRUE(scene.Find("target")->RemoveReference());

        EXPECT_FALSE(mEnvironment.mRoot->DeInitGraph(scene.mGraph, false)) << "the failure is reported";
        EXPECT_EQ(space->FindNode(String("holder")), nullptr) << "the holder left its namespace";
        EXPECT_TRUE(mRenderer.mLive.empty()) << "every video object is destroyed";
    }
}

TEST_F(RecordedShadingNodesTest, AViewPlacesEachEdgeAtItsAnchorAndFollowsTheTargetSize)
{
    struct Case
    {
        const char* what;
        std::vector<const Char*> attributes;
        std::vector<SInt32> rect;  // left, right, bottom, top on an 801 x 600 target
        std::vector<SInt32> grown; // the same on a 1000 x 700 target
    };
    const Case cases[] = {
        {"the whole target", {}, {0, 801, 0, 600}, {0, 1000, 0, 700}},
        {"offsets from the edges",
         {"leftMaskCoord", "10", "rightMaskCoord", "-20", "bottomMaskCoord", "30", "topMaskCoord", "-40"},
         {10, 781, 30, 560},
         {10, 980, 30, 660}},
        {"the right half, from the centre",
         {"leftMaskAnchor", "CENTER", "bottomMaskAnchor", "CENTER", "bottomMaskCoord", "-5"},
         {400, 801, 295, 600},
         {500, 1000, 345, 700}},
        {"both edges at the far side",
         {"leftMaskAnchor", "RIGHT", "leftMaskCoord", "-100", "bottomMaskAnchor", "TOP", "bottomMaskCoord", "-50"},
         {701, 801, 550, 600},
         {900, 1000, 650, 700}},
        {"undefined anchors count from the low end",
         {"rightMaskAnchor", "UNDEFINED", "rightMaskCoord", "64", "topMaskAnchor", "UNDEFINED", "topMaskCoord", "32"},
         {0, 64, 0, 32},
         {0, 64, 0, 32}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        DescribedScene scene(mEnvironment);
        ASSERT_TRUE(
            scene.Build(Describe("Container", {"id", "scene"}, Describe("View", WithId("view", c.attributes)))));
        View* node = scene.Get<View>("view");
        node->SetTargetSize(801, 600);
        ASSERT_TRUE(scene.Attach()) << ::testing::PrintToString(scene.mInitResults);
        auto* view = dynamic_cast<RecordedView*>(node->GetViewObject());
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->mRect, c.rect);
        node->SetTargetSize(1000, 700);
        ASSERT_TRUE(mEnvironment.RunFrame());
        EXPECT_EQ(view->mRect, c.grown) << "the next frame takes the new size";
    }
}

// A view or frame buffer node taken down and set up again (the host re-initialises it) has a new video object: the
// camera drawing through the view and the view drawing into the frame buffer take the new one in the next frame,
// instead of keeping the destroyed one.
TEST_F(RecordedShadingNodesTest, ANodeSetUpAgainIsFollowedByTheNodesThatDrawThroughIt)
{
    DescribedScene scene(mEnvironment);
    ASSERT_TRUE(scene.Build(Describe("Namespace", {"id", "scene"},
                                     Describe("FrameBufferTexture", {"id", "color", "sizeX", "64", "sizeY", "32"}),
                                     Describe("FrameBuffer", {"id", "target", "colorTextureId", "color"}),
                                     Describe("View", {"id", "view", "frameBufferId", "target"}),
                                     Describe("Camera", {"id", "camera", "viewId", "view"}))));
    ASSERT_TRUE(scene.Attach()) << ::testing::PrintToString(scene.mInitResults);
    ASSERT_TRUE(mEnvironment.RunFrame());
    for (const char* id : {"target", "view"})
    {
        SCOPED_TRACE(id);
        ASSERT_TRUE(mEnvironment.mRoot->DeInitNode(scene.Find(id), false));
        ASSERT_TRUE(mEnvironment.mRoot->InitNode(scene.Find(id), false));
        ASSERT_TRUE(mEnvironment.RunFrame());
        auto* view = dynamic_cast<RecordedView*>(scene.Get<View>("view")->GetViewObject());
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->mFrameBuffer, scene.Get<FrameBuffer>("target")->GetFrameBufferObject(0));
        auto* camera = dynamic_cast<RecordedCamera*>(scene.Get<Camera>("camera")->GetCameraObject(0));
        ASSERT_NE(camera, nullptr);
        EXPECT_EQ(camera->mView, view);
    }
}

// The same for a program node: the material draws with the program's new video object.
TEST_F(RecordedShadingNodesTest, AMaterialFollowsAProgramSetUpAgain)
{
    DescribedScene scene(mEnvironment);
    ASSERT_TRUE(scene.Build(Describe("Namespace", {"id", "scene"}, Describe("FixedProgram", {"id", "program"}),
                                     Describe("Material", {"id", "material", "programId", "program"}))));
    ASSERT_TRUE(scene.Attach()) << ::testing::PrintToString(scene.mInitResults);
    ASSERT_TRUE(mEnvironment.RunFrame());
    ASSERT_TRUE(mEnvironment.mRoot->DeInitNode(scene.Find("program"), false));
    ASSERT_TRUE(mEnvironment.mRoot->InitNode(scene.Find("program"), false));
    ASSERT_TRUE(mEnvironment.RunFrame());
    auto* material = dynamic_cast<RecordedMaterial*>(scene.Get<Material>("material")->GetMaterialObject(0));
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->mProgram, scene.Get<FixedProgram>("program")->GetProgramObject());
}

TEST_F(RecordedShadingNodesTest, EdgesFarOutsideTheTargetStopAtTheLimitInsteadOfOverflowing)
{
    DescribedScene scene(mEnvironment);
    ASSERT_TRUE(scene.Build(Describe(
        "Container", {"id", "scene"},
        Describe("View", {"id", "view", "leftMaskCoord", "-2147483648", "rightMaskCoord", "2147483647", "topMaskAnchor",
                          "CENTER", "topMaskCoord", "2147483647"}),
        Describe("Camera", {"id", "camera", "viewId", "view", "leftBorderAnchor", "RIGHT", "leftBorderCoord",
                            "2147483647", "rightBorderCoord", "2147483647", "bottomBorderCoord", "-2147483648"}))));
    scene.Get<View>("view")->SetTargetSize(800, 600);
    ASSERT_TRUE(scene.Attach());
    constexpr SInt32 kLimit = 1 << 29;
    auto* view = dynamic_cast<RecordedView*>(scene.Get<View>("view")->GetViewObject());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->mRect, (std::vector<SInt32>{-kLimit, kLimit, 0, kLimit}));
    auto* camera = dynamic_cast<RecordedCamera*>(scene.Get<Camera>("camera")->GetCameraObject(0));
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->mRect, (std::vector<SInt32>{kLimit, kLimit, -kLimit, kLimit}));
}

TEST_F(RecordedShadingNodesTest, ACameraDrawsIntoItsViewsRectangleWithItsProjection)
{
    DescribedScene scene(mEnvironment);
    ASSERT_TRUE(scene.Build(Describe(
        "Container", {"id", "scene"}, Describe("View", {"id", "view", "depthOrder", "3", "topMaskCoord", "-100"}),
        Describe("Camera", {"id", "camera", "viewId", "view", "projectionType", "ORTHOGRAPHIC", "leftBorderCoord", "10",
                            "rightBorderAnchor", "CENTER", "nearPlane", "-1", "farPlane", "1", "depthOrder", "5",
                            "colorClearValue", "0f,0f,1f,1f"}))));
    scene.Get<View>("view")->SetTargetSize(800, 600);
    ASSERT_TRUE(scene.Attach());

    auto* view = dynamic_cast<RecordedView*>(scene.Get<View>("view")->GetViewObject());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->mDepthOrder, 3);
    EXPECT_EQ(view->mRect, (std::vector<SInt32>{0, 800, 0, 500})) << "the top edge 100 pixels below the screen's";
    EXPECT_EQ(view->mFrameBuffer, nullptr) << "the screen";

    Camera* camera = scene.Get<Camera>("camera");
    auto* video = dynamic_cast<RecordedCamera*>(camera->GetCameraObject(0));
    ASSERT_NE(video, nullptr);
    EXPECT_TRUE(video->mInitialized);
    EXPECT_EQ(video->mView, view);
    EXPECT_EQ(camera->GetCompanionObject(0), view);
    EXPECT_EQ(video->mValues["depthOrder"], 5.0f);
    EXPECT_EQ(video->mValues["clearColor"], 1.0f);
    EXPECT_EQ(video->mValues["clearStencil"], 0.0f);
    EXPECT_EQ(video->mColorClearValue.blue, 1.0f);
    EXPECT_EQ(video->mRect, (std::vector<SInt32>{10, 400, 0, 500}));
    EXPECT_TRUE(video->mOrthographic);
    // 390 x 500 pixels, one unit a pixel: x from -195 to 195, y from -250 to 250; depth -1 to 1 onto 1 to -1.
    EXPECT_FLOAT_EQ(video->mProjection.Get(0, 0), 2.0f / 390.0f);
    EXPECT_FLOAT_EQ(video->mProjection.Get(1, 1), 2.0f / 500.0f);
    EXPECT_FLOAT_EQ(video->mProjection.Get(2, 2), -1.0f);
    EXPECT_FLOAT_EQ(video->mProjection.Get(3, 3), 1.0f);
    EXPECT_EQ(video->mProjections, 1);

    ASSERT_TRUE(mEnvironment.RunFrame());
    EXPECT_EQ(video->mProjections, 1) << "nothing changed";
    EXPECT_GE(video->mTransforms, 1) << "the transform reaches the camera every frame";
    camera->SetUnitSizeX(2.0f);
    EXPECT_TRUE(camera->IsProjectionChanged());
    ASSERT_TRUE(mEnvironment.RunFrame());
    EXPECT_EQ(video->mProjections, 2);
    EXPECT_FALSE(camera->IsProjectionChanged());
    EXPECT_FLOAT_EQ(video->mProjection.Get(0, 0), 4.0f / 390.0f) << "two pixels to the unit";
}

// The fields of view are extents at the near plane: the diagonal entries of the projection are 2 x near / extent.
TEST_F(ShadingNodesTest, PerspectiveFieldsOfViewAreExtentsAtTheNearPlane)
{
    const struct
    {
        const char* what;
        Float fovX, fovY, nearPlane;
        SInt32 sizeX, sizeY;
        Float scaleX, scaleY;
    } cases[] = {
        {"both given: a quarter turn across, tan(22.5 degrees) x 2 upward", 2.0f, 0.82842714f, 1.0f, 0, 0, 1.0f,
         2.41421356f},
        {"the same extents seen from a nearer plane open wider", 2.0f, 1.0f, 0.5f, 0, 0, 0.5f, 1.0f},
        {"x from y and the rectangle", 0.0f, 2.0f, 1.0f, 200, 100, 0.5f, 1.0f},
        {"y from x and the rectangle", 2.0f, 0.0f, 1.0f, 200, 100, 1.0f, 2.0f},
        {"a quarter turn upward when neither is given", 0.0f, 0.0f, 1.0f, 100, 100, 1.0f, 1.0f},
        {"a quarter turn upward when the near plane gives no opening", 2.0f, 2.0f, 0.0f, 100, 100, 1.0f, 1.0f},
    };
    for (const auto& row : cases)
    {
        SCOPED_TRACE(row.what);
        Camera camera(mEnvironment.mFactory);
        camera.SetFieldOfViewX(row.fovX);
        camera.SetFieldOfViewY(row.fovY);
        camera.SetNearPlane(row.nearPlane);
        camera.SetFarPlane(3.0f);
        const Math::Matrix<Float> projection = camera.ComputeProjection(row.sizeX, row.sizeY);
        EXPECT_NEAR(projection.Get(0, 0), row.scaleX, 1e-5f);
        EXPECT_NEAR(projection.Get(1, 1), row.scaleY, 1e-5f);
        // The depth range stays the usual perspective one from near to far.
        EXPECT_FLOAT_EQ(projection.Get(2, 2), -(3.0f + row.nearPlane) / (3.0f - row.nearPlane));
        EXPECT_FLOAT_EQ(projection.Get(2, 3), -2.0f * 3.0f * row.nearPlane / (3.0f - row.nearPlane));
        EXPECT_FLOAT_EQ(projection.Get(3, 2), -1.0f);
    }
}

// The node's projection and the video camera's matrices against GLM's: a perspective with the vertical field of view
// and the view's aspect, and orthographic ones over the view's pixels and over a field of view in scene units.
TEST_F(ShadingNodesTest, TheVideoCameraProjectsAsGlm)
{
    // 0.8 radians upward seen at a near plane of 0.5: 2 x 0.5 x tan(0.4).
    const char* const kExtentOf08At05 = "0.42279322";
    DescribedScene scene(mEnvironment);
    ASSERT_TRUE(scene.Build(
        Describe("Container", {"id", "scene"}, Describe("View", {"id", "view"}),
                 Describe("Camera", {"id", "perspective", "viewId", "view", "projectionType", "PERSPECTIVE",
                                     "fieldOfViewY", kExtentOf08At05, "nearPlane", "0.5", "farPlane", "250"}),
                 Describe("Camera", {"id", "orthographic", "viewId", "view", "projectionType", "ORTHOGRAPHIC",
                                     "nearPlane", "-2", "farPlane", "30"}),
                 Describe("Camera", {"id", "orthographicWide", "viewId", "view", "projectionType", "ORTHOGRAPHIC",
                                     "fieldOfViewX", "40", "nearPlane", "-2", "farPlane", "30"}),
                 Describe("Camera", {"id", "orthographicHigh", "viewId", "view", "projectionType", "ORTHOGRAPHIC",
                                     "fieldOfViewY", "6", "nearPlane", "-2", "farPlane", "30"}))));
    scene.Get<View>("view")->SetTargetSize(800, 600);
    ASSERT_TRUE(scene.Attach());
    ASSERT_TRUE(mEnvironment.RunFrame());

    const struct
    {
        const char* what;
        const char* id;
        glm::mat4 expected;
    } cases[] = {
        {"perspective", "perspective", glm::perspective(0.8f, 800.0f / 600.0f, 0.5f, 250.0f)},
        {"orthographic", "orthographic", glm::ortho(-400.0f, 400.0f, -300.0f, 300.0f, -2.0f, 30.0f)},
        {"orthographic 40 units wide", "orthographicWide", glm::ortho(-20.0f, 20.0f, -15.0f, 15.0f, -2.0f, 30.0f)},
        {"orthographic 6 units high", "orthographicHigh", glm::ortho(-4.0f, 4.0f, -3.0f, 3.0f, -2.0f, 30.0f)},
    };
    for (const auto& row : cases)
    {
        SCOPED_TRACE(row.what);
        const Video::ICamera* video = scene.Get<Camera>(row.id)->GetCameraObject(0);
        ASSERT_NE(video, nullptr);
        const glm::mat4 view = glm::inverse(ToGlm(video->GetWorldMatrix()));
        for (int column = 0; column < 4; ++column)
        {
            for (int line = 0; line < 4; ++line)
            {
                const auto r = static_cast<UInt32>(line);
                const auto c = static_cast<UInt32>(column);
                EXPECT_NEAR(video->GetProjectionMatrix().Get(r, c), row.expected[column][line], 1e-5f);
                EXPECT_NEAR(video->GetViewMatrix().Get(r, c), view[column][line], 1e-5f);
            }
        }
    }
}

TEST_F(RecordedShadingNodesTest, ALightHandsItsSettingsToItsVideoLight)
{
    DescribedScene scene(mEnvironment);
    ASSERT_TRUE(scene.Build(Describe(
        "Container", {"id", "scene"},
        Describe("Light", {"id", "spot", "type", "SPOT", "diffuseColor", "1f,0.5f,0f,1f", "linearAttenuation", "0.25",
                           "maxDistance", "50", "spotCutoffAngle", "45d", "spotExponent", "2", "unit", "3"}),
        Describe("Light", {"id", "point", "intensity", "0.5"}))));
    ASSERT_TRUE(scene.Attach());

    auto* spot = dynamic_cast<RecordedLight*>(scene.Get<Light>("spot")->GetLightObject(0));
    ASSERT_NE(spot, nullptr);
    EXPECT_TRUE(spot->mInitialized);
    EXPECT_EQ(spot->mType, IEnums::LightType::SPOT);
    EXPECT_EQ(spot->mColors.size(), 4u);
    EXPECT_EQ(spot->mColors.at(1).green, 0.5f);
    EXPECT_EQ(spot->mColors.at(0).red, 0.2f) << "the ambient default";
    EXPECT_EQ(spot->mAttenuation.y, 0.25f);
    EXPECT_EQ(spot->mAttenuation.w, 50.0f);
    EXPECT_EQ(spot->mSpot.x, 2.0f);
    EXPECT_NEAR(spot->mSpot.y, 0.7853982f, 1e-6f) << "the cutoff angle is read in degrees";
    EXPECT_NEAR(spot->mProjection.Get(1, 1), 1.0f, 1e-5f) << "the cone of 90 degrees";
    EXPECT_NEAR(spot->mProjection.Get(2, 2), -51.0f / 49.0f, 1e-5f) << "from the least distance to the reach";

    auto* point = dynamic_cast<RecordedLight*>(scene.Get<Light>("point")->GetLightObject(0));
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->mIntensity, 0.5f);
    EXPECT_EQ(point->mSpot.x, 0.0f);
    EXPECT_NEAR(point->mSpot.y, 3.1415927f, 1e-6f) << "a light that is no spot shines all around";
    EXPECT_EQ(point->mProjection.GetFlags() & Math::Matrix<Float>::kContentFlags, 0) << "identity";
    EXPECT_EQ(point->mAttenuation.w, Math::FloatLimits::Max) << "an endless reach by default";

    ASSERT_TRUE(mEnvironment.RunFrame());
    EXPECT_GE(point->mTransforms, 1);
}

TEST_F(RecordedShadingNodesTest, ARunningLightTakesNewColoursAtOnce)
{
    DescribedScene scene(mEnvironment);
    ASSERT_TRUE(scene.Build(Describe("Light", {"id", "sun"})));
    Light* sun = scene.Get<Light>("sun");
    // Before Init there is no video light: the colour is kept for it.
    EXPECT_TRUE(sun->SetColor(0, Color(0.1f, 0.2f, 0.3f, 1.0f)));
    ASSERT_TRUE(scene.Attach());
    auto* video = dynamic_cast<RecordedLight*>(sun->GetLightObject(0));
    ASSERT_NE(video, nullptr);
    EXPECT_EQ(video->mColors.at(0).blue, 0.3f);

    IColored* colored = sun;
    EXPECT_TRUE(colored->SetColor(2, Color(2.0f, 1.6f, 1.2f, 2.0f)));
    EXPECT_EQ(video->mColors.at(2).green, 1.6f) << "handed over without another Init";
    EXPECT_EQ(sun->GetColor(IEnums::LightingComponent::SPECULAR).alpha, 2.0f);
    EXPECT_FALSE(colored->SetColor(4, Color(1.0f, 1.0f, 1.0f, 1.0f)));
    EXPECT_EQ(video->mColors.count(4), 0u);
}

TEST_F(ShadingNodesTest, ALightUnitBeyondThreeFailsInit)
{
    DescribedScene scene(mEnvironment);
    ASSERT_TRUE(scene.Build(Describe("Light", {"id", "light", "unit", "4"})));
    EXPECT_TRUE(scene.AttachFailsFirstWith("Unit index 4 out of range (max. 3)"));
}

TEST_F(RecordedShadingNodesTest, FixedParametersFillTheMaterialItemsAndUploadChanges)
{
    DescribedScene scene(mEnvironment);
    ASSERT_TRUE(scene.Build(Describe(
        "FixedParameters", {"id", "parameters", "diffuseColor", "1f,1f,1f,0f", "shininess", "8", "slot", "2"})));
    ASSERT_TRUE(scene.Attach());
    FixedParameters* parameters = scene.Get<FixedParameters>("parameters");
    auto* constants = dynamic_cast<RecordedConstants*>(parameters->GetParametersObject(0, 0));
    ASSERT_NE(constants, nullptr);
    EXPECT_TRUE(constants->mInitialized);
    ASSERT_EQ(constants->mPredefined.size(), 1u);
    EXPECT_EQ(constants->mPredefined[0].first, IEnums::ConstantBufferItem::MATERIAL);
    auto* buffer = dynamic_cast<RecordedConstantBuffer*>(constants->mPredefined[0].second);
    ASSERT_NE(buffer, nullptr);
    EXPECT_TRUE(buffer->mInitialized);
    using IEnums::UniformItem;
    const UniformItem items[] = {UniformItem::MATERIAL_COLOR_AMBIENT, UniformItem::MATERIAL_COLOR_DIFFUSE,
                                 UniformItem::MATERIAL_COLOR_SPECULAR, UniformItem::MATERIAL_COLOR_EMISSIVE,
                                 UniformItem::MATERIAL_SHININESS};
    ASSERT_EQ(buffer->mItems.size(), 5u);
    for (size_t i = 0; i < 5; ++i)
    {
        EXPECT_EQ(buffer->mItems[i].mItem, items[i]);
        EXPECT_EQ(buffer->mItems[i].mOffset, 16u * i);
    }
    EXPECT_EQ(buffer->mSize, 68u);
    const auto* values = static_cast<const float*>(buffer->mData);
    EXPECT_EQ(values[7], 0.0f) << "the diffuse alpha";
    EXPECT_EQ(values[12], 0.0f) << "the emissive default is black";
    EXPECT_EQ(values[16], 8.0f);

    ASSERT_TRUE(mEnvironment.RunFrame());
    EXPECT_EQ(buffer->mInvalidations, 0) << "nothing to upload";
    parameters->SetColor(IEnums::LightingComponent::DIFFUSE, Color(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(values[7], 1.0f);
    ASSERT_TRUE(mEnvironment.RunFrame());
    EXPECT_EQ(buffer->mInvalidations, 1);
    ASSERT_FALSE(mRenderer.mUpdates.empty());
    EXPECT_EQ(mRenderer.mUpdates.back(), buffer);
}
} // namespace
} // namespace Vesk::Graph
