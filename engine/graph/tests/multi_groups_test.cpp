// The camera, light, material, texture and timeline groups: the objects they collect from their members in member
// order, the binding at their slot or unit around their own children, and the slot and unit ranges.
#include "engine/graph/i_lit_object.h"
#include "engine/graph/multi_camera.h"
#include "engine/graph/multi_light.h"
#include "engine/graph/multi_material.h"
#include "engine/graph/multi_texture.h"
#include "engine/graph/multi_timeline.h"
#include "engine/graph/tests/graph_fixtures.h"
#include "engine/graph/tests/graph_test_support.h"
#include "engine/graph/tests/recording_renderer.h"
#include "engine/video/i_light.h"

namespace Vesk::Graph
{
namespace
{
using namespace Testing;

// A timeline that counts the requests to skip its next time step.
class CountingTimeline : public MultiTimeline
{
public:
    using MultiTimeline::MultiTimeline;
    UInt32 GetNumberOfTimelines() const override { return 1; }
    ITimeline* GetTimeline(UInt32) override { return this; }
    Bool SkipNextTimeStep() override
    {
        ++mSkips;
        return true;
    }
    int mSkips = 0;

protected:
    // It stands alone: no members to resolve.
    Bool InitSelf(IInitTracker* tracker) override { return Node::InitSelf(tracker); }
};

class MultiGroupsTest : public NullVideoGraphTest<>
{
protected:
    // The members: two cameras, two lights, two materials and two textures in a namespace of their own.
    void SetUp() override
    {
        ASSERT_TRUE(mMembers.Build(Describe(
            "Namespace", {"id", "members"}, Describe("FixedProgram", {"id", "program"}),
            Describe("Camera", {"id", "c0"}), Describe("Camera", {"id", "c1"}), Describe("Light", {"id", "l0"}),
            Describe("Light", {"id", "l1"}),
            Describe("Material", {"id", "m0", "programId", "program", "layerOffset", "2"}),
            Describe("Material", {"id", "m1", "programId", "program", "lightStageUnit", "1", "textureStages", "5,6"}),
            Describe("FrameBufferTexture", {"id", "t0", "sizeX", "4", "sizeY", "4"}),
            Describe("FrameBufferTexture", {"id", "t1", "sizeX", "8", "sizeY", "8"}))));
        ASSERT_TRUE(mMembers.Attach()) << testing::PrintToString(mMembers.mInitResults);
    }
    template <class I> I* Member(const char* id) { return mMembers.Get<I>(id); }

    DescribedScene mMembers{mEnvironment};
};

TEST_F(MultiGroupsTest, GroupsCollectTheirMembersObjectsInMemberOrder)
{
    DescribedScene scene(mEnvironment);
    ASSERT_TRUE(
        scene.Build(Describe("Namespace", {"id", "scene"},
                             Describe("MultiCamera", {"id", "cameras", "cameraIds", "/members/c1, /members/c0"}),
                             Describe("MultiCamera", {"id", "nested", "cameraIds", "cameras, /members/c0"}),
                             Describe("MultiLight", {"id", "lights", "lightIds", "/members/l0, /members/l1"}),
                             Describe("MultiMaterial", {"id", "materials", "materialIds", "/members/m0, /members/m1"}),
                             Describe("MultiTexture", {"id", "textures", "textureIds", "/members/t1, /members/t0"}))));
    ASSERT_TRUE(scene.Attach()) << testing::PrintToString(scene.mInitResults);

    ICamera* cameras = scene.Get<ICamera>("cameras");
    ICamera* c0 = Member<ICamera>("c0");
    ICamera* c1 = Member<ICamera>("c1");
    ASSERT_EQ(cameras->GetNumberOfCameraObjects(), 2u);
    EXPECT_EQ(cameras->GetCameraObject(0), c1->GetCameraObject(0));
    EXPECT_EQ(cameras->GetCameraObject(1), c0->GetCameraObject(0));
    EXPECT_EQ(cameras->GetCompanionObject(1), c0->GetCompanionObject(0));
    EXPECT_EQ(cameras->GetCameraObject(2), nullptr);
    EXPECT_FALSE(cameras->SetFieldOfViewX(1.0f)) << "a group has no projection of its own";
    ICamera* nested = scene.Get<ICamera>("nested");
    ASSERT_EQ(nested->GetNumberOfCameraObjects(), 3u) << "a nested group contributes its whole list";
    EXPECT_EQ(nested->GetCameraObject(2), c0->GetCameraObject(0));

    ILight* lights = scene.Get<ILight>("lights");
    ASSERT_EQ(lights->GetNumberOfLightObjects(), 2u);
    EXPECT_EQ(lights->GetLightObject(1), Member<ILight>("l1")->GetLightObject(0));
    EXPECT_EQ(lights->GetLightObject(2), nullptr);

    IMaterial* materials = scene.Get<IMaterial>("materials");
    EXPECT_EQ(materials->GetNumberOfDetailLevels(), 1u);
    ASSERT_EQ(materials->GetNumberOfMaterialObjects(0), 2u);
    EXPECT_EQ(materials->GetMaterialObject(1), Member<IMaterial>("m1")->GetMaterialObject(0));
    EXPECT_EQ(materials->GetLayerOffset(0), 2);
    EXPECT_EQ(materials->GetLightStageUnit(1), 1);
    EXPECT_EQ(materials->GetTextureStage(1, 1), 6);
    EXPECT_EQ(materials->ClampNumberOfLightStages(1, 100), Member<IMaterial>("m1")->ClampNumberOfLightStages(0, 100));
    // Beyond the objects: none or 0, and -1 for the parameters and texture stages.
    EXPECT_EQ(materials->GetMaterialObject(2), nullptr);
    EXPECT_EQ(materials->GetLayerOffset(2), 0);
    EXPECT_EQ(materials->GetParametersStage(2), -1);
    EXPECT_EQ(materials->GetTextureStage(2, 0), -1);
    EXPECT_EQ(materials->GetTextureStage(0, 8), -1);
    EXPECT_EQ(materials->ClampNumberOfLightStages(2, 3), 0u);

    ITexture* textures = scene.Get<ITexture>("textures");
    ASSERT_EQ(textures->GetNumberOfTextureObjects(0), 2u);
    EXPECT_EQ(textures->GetTextureObject(0, 0), Member<ITexture>("t1")->GetTextureObject(0, 0));
    EXPECT_EQ(textures->GetTextureObject(0, 1), Member<ITexture>("t0")->GetTextureObject(0, 0));
    EXPECT_EQ(textures->GetTextureObject(0, 2), nullptr);
    EXPECT_EQ(textures->GetTextureNodeTarget()->GetNumberOfNodes(), 2u);
    EXPECT_EQ(Member<ITexture>("t0")->GetTextureNodeTarget(), nullptr);
}

// An object at the origin with radius 1 that refuses the lights the test names.
class LitObject : public ILitObject
{
public:
    Bool IsLitBy(const Video::ILight* light) const override
    {
        return std::find(mRefused.begin(), mRefused.end(), light) == mRefused.end();
    }
    Math::Vector<Float> GetBoundingSphere() const override { return Math::Vector<Float>(0.0f, 0.0f, 0.0f, 1.0f); }
    std::vector<const Video::ILight*> mRefused;
};

// Three lights at distances 0, 3 and 9 from the object's sphere whose attenuation there is 5, 1.9 and 4.05 (at the
// centre light c would win).
TEST_F(MultiGroupsTest, ALightGroupChoosesTheLightsForAnObject)
{
    DescribedScene scene(mEnvironment);
    ASSERT_TRUE(scene.Build(Describe("Namespace", {"id", "scene"}, Describe("Light", {"id", "a"}),
                                     Describe("Light", {"id", "b"}), Describe("Light", {"id", "c"}),
                                     Describe("MultiLight", {"id", "lights", "lightIds", "a, b, c"}))));
    ASSERT_TRUE(scene.Attach()) << testing::PrintToString(scene.mInitResults);
    const struct
    {
        const char* id;
        Float x;
        Float constant, linear, quadratic;
    } placed[] = {{"a", 1.0f, 5.0f, 0.0f, 0.0f}, {"b", 4.0f, 1.0f, 0.0f, 0.1f}, {"c", 10.0f, 0.0f, 0.0f, 0.05f}};
    Video::ILight* objects[3] = {};
    for (int i = 0; i < 3; ++i)
    {
        objects[i] = scene.Get<ILight>(placed[i].id)->GetLightObject(0);
        ASSERT_NE(objects[i], nullptr);
        Math::Matrix<Float> transform;
        transform.SetTranslationComponent(placed[i].x, 0.0f, 0.0f);
        objects[i]->SetTransform(transform);
        objects[i]->SetAttenuation(placed[i].constant, placed[i].linear, placed[i].quadratic, 100.0f);
    }
    const ILight* lights = scene.Get<ILight>("lights");
    struct Case
    {
        const char* what;
        UInt32 maximum;
        std::vector<int> refused;
        std::vector<UInt32> expected;
    };
    const Case cases[] = {
        {"all fit: every accepted light in order", 3, {}, {0, 1, 2}},
        {"all fit, one refused", 5, {1}, {0, 2}},
        {"too many: the weakest attenuation wins", 2, {}, {1}},
        {"too many, the winner refused", 2, {1}, {2}},
        {"too many, none accepted", 1, {0, 1, 2}, {}},
        {"no room", 0, {}, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        LitObject object;
        for (int refused : c.refused)
        {
            object.mRefused.push_back(objects[refused]);
        }
        Array<UInt32> indices;
        indices.Add(99);
        const UInt32 count = lights->SelectLights(&object, indices, c.maximum);
        EXPECT_EQ(count, c.expected.size());
        EXPECT_EQ(std::vector<UInt32>(indices.GetItems(), indices.GetItems() + indices.GetCount()), c.expected);
    }
    Array<UInt32> indices;
    EXPECT_EQ(lights->SelectLights(nullptr, indices, 3), 0u) << "no object";
    LitObject object;
    EXPECT_EQ(scene.Get<ILight>("b")->SelectLights(&object, indices, 1), 1u) << "a single light offers itself";
    EXPECT_EQ(indices[0], 0u);
}

TEST_F(MultiGroupsTest, AMissingMemberLeavesNoGapInTheCameraList)
{
    mEnvironment.SetAction(IEnums::ResultCode::GRAPH_NODE_NOT_FOUND_ERROR, IEnums::ResultAction::WARN);
    DescribedScene scene(mEnvironment);
    ASSERT_TRUE(
        scene.Build(Describe("Namespace", {"id", "scene"},
                             Describe("MultiCamera", {"id", "cameras", "cameraIds", "/members/none, /members/c1"}),
                             Describe("MultiLight", {"id", "empty"}))));
    PrintedToStderr([&] { ASSERT_TRUE(scene.Attach()) << testing::PrintToString(scene.mInitResults); });
    ICamera* cameras = scene.Get<ICamera>("cameras");
    ASSERT_EQ(cameras->GetNumberOfCameraObjects(), 1u);
    EXPECT_EQ(cameras->GetCameraObject(0), Member<ICamera>("c1")->GetCameraObject(0));
    EXPECT_EQ(scene.Get<ILight>("empty")->GetNumberOfLightObjects(), 0u) << "a light group may be empty";
}

TEST_F(MultiGroupsTest, GroupsBindThemselvesForTheirChildrenOnly)
{
    DescribedScene scene(mEnvironment);
    ASSERT_TRUE(scene.Build(
        Describe("Namespace", {"id", "scene"}, Describe("CameraState", {"cameraId", "/members/c0", "slot", "2"}),
                 Describe("MultiCamera", {"id", "cameras", "cameraIds", "/members/c1", "slot", "2"},
                          Describe("Container", {"id", "a"}), Describe("Container", {"id", "b"})),
                 Describe("MultiCamera", {"id", "childless", "cameraIds", "/members/c1", "slot", "2"}),
                 Describe("MultiLight", {"id", "lights", "lightIds", "/members/l0", "unit", "3"},
                          Describe("Container", {"id", "lit"})),
                 Describe("MultiMaterial", {"id", "materials", "materialIds", "/members/m0", "slot", "4"},
                          Describe("Container", {"id", "shaded"})),
                 Describe("MultiTexture", {"id", "textures", "textureIds", "/members/t0", "slot", "9", "unit", "1"},
                          Describe("Container", {"id", "textured"})),
                 Describe("Container", {"id", "after"}))));
    struct Bound
    {
        ICamera* mCamera;
        ILight* mLight;
        IMaterial* mMaterial;
        ITexture* mTexture;
        bool operator==(const Bound&) const = default;
    };
    std::map<std::string, Bound> seen;
    for (const char* place : {"a", "b", "lit", "shaded", "textured", "after"})
    {
        scene.AddProbe(place, (std::string(place) + "-probe").c_str())->mOnOutput =
            [&seen, place](IProcessOutputTracker* tracker) {
                seen[place] = {tracker->GetCamera(2), tracker->GetLight(3), tracker->GetMaterial(4),
                               tracker->GetTexture(9, 1)};
            };
    }
    ASSERT_TRUE(scene.Attach()) << testing::PrintToString(scene.mInitResults);
    ASSERT_TRUE(mEnvironment.RunFrame());
    ICamera* c0 = Member<ICamera>("c0");
    ICamera* cameras = scene.Get<ICamera>("cameras");
    EXPECT_EQ(seen["a"], (Bound{cameras, nullptr, nullptr, nullptr}));
    EXPECT_EQ(seen["b"], (Bound{cameras, nullptr, nullptr, nullptr}));
    EXPECT_EQ(seen["lit"], (Bound{c0, scene.Get<ILight>("lights"), nullptr, nullptr}));
    EXPECT_EQ(seen["shaded"], (Bound{c0, nullptr, scene.Get<IMaterial>("materials"), nullptr}));
    EXPECT_EQ(seen["textured"], (Bound{c0, nullptr, nullptr, scene.Get<ITexture>("textures")}));
    EXPECT_EQ(seen["after"], (Bound{c0, nullptr, nullptr, nullptr})) << "each group puts the previous occupant back";
}

TEST_F(MultiGroupsTest, ATimelineGroupAnswersItsMembersAndBindsForItsChildren)
{
    DescribedScene members(mEnvironment);
    ASSERT_TRUE(members.Build(Describe("Namespace", {"id", "timelines"})));
    auto* first = members.Add<CountingTimeline>("timelines", "first");
    auto* second = members.Add<CountingTimeline>("timelines", "second");
    ASSERT_TRUE(members.Attach());
    DescribedScene scene(mEnvironment);
    ASSERT_TRUE(scene.Build(Describe(
        "Namespace", {"id", "scene"},
        Describe("MultiTimeline", {"id", "group", "timelineIds", "/timelines/first, /timelines/second", "unit", "4"},
                 Describe("Container", {"id", "timed"})),
        Describe("Container", {"id", "after"}))));
    std::vector<INode*> seen;
    for (const char* place : {"timed", "after"})
    {
        scene.AddProbe(place, (std::string(place) + "-probe").c_str())->mOnLogic =
            [&seen](IProcessLogicTracker* tracker) { seen.push_back(tracker->GetTimeline(4)); };
    }
    ASSERT_TRUE(scene.Attach()) << testing::PrintToString(scene.mInitResults);
    ITimeline* group = scene.Get<ITimeline>("group");
    ASSERT_EQ(group->GetNumberOfTimelines(), 2u);
    EXPECT_EQ(group->GetTimeline(1), second);
    EXPECT_EQ(group->GetTimeline(2), nullptr);
    EXPECT_TRUE(group->SkipNextTimeStep());
    EXPECT_EQ(first->mSkips + second->mSkips, 2) << "the request reaches every member";
    ASSERT_TRUE(mEnvironment.RunFrame());
    EXPECT_EQ(seen, (std::vector<INode*>{scene.Find("group"), nullptr}));
}

// Members taken down and set up again (the host re-initialises them) while their groups stay initialised have new
// video objects. The geometry is drawn through the groups before the groups' own steps in the frame (its graph stands
// first under the root), the cameras through a group that nests the camera group and stands before it: what it is
// drawn with is what the groups answer for their members as they are now, never the destroyed objects.
TEST(RecordedMultiGroupsTest, AMemberSetUpAgainIsDrawnWithItsNewObjectThroughItsGroup)
{
    RecordingRenderer renderer;
    GraphEnvironment environment(&renderer);
    DescribedScene members(environment);
    ASSERT_TRUE(members.Build(
        Describe("Namespace", {"id", "members"}, Describe("View", {"id", "view"}),
                 Describe("FixedProgram", {"id", "program"}), Describe("Camera", {"id", "camera", "viewId", "view"}),
                 Describe("Material", {"id", "material", "programId", "program", "lightStageUnit", "0"}),
                 Describe("FrameBufferTexture", {"id", "texture", "sizeX", "4", "sizeY", "4"}),
                 Describe("Light", {"id", "light"}))));
    ASSERT_TRUE(members.Attach()) << testing::PrintToString(members.mInitResults);
    DescribedScene groups(environment);
    ASSERT_TRUE(groups.Build(Describe(
        "Namespace", {"id", "groups"}, Describe("MultiCamera", {"id", "cameras", "cameraIds", "/members/camera"}),
        Describe("MultiMaterial", {"id", "materials", "materialIds", "/members/material"}),
        Describe("MultiTexture", {"id", "textures", "textureIds", "/members/texture"}),
        Describe("MultiLight", {"id", "lights", "lightIds", "/members/light"}))));
    ASSERT_TRUE(groups.Attach()) << testing::PrintToString(groups.mInitResults);
    DescribedScene nesting(environment);
    ASSERT_TRUE(nesting.Build(Describe("Namespace", {"id", "nesting"},
                                       Describe("MultiCamera", {"id", "cameras", "cameraIds", "/groups/cameras"}))));
    ASSERT_TRUE(environment.mRoot->InitGraph(nesting.mGraph, environment.mRoot->GetRootNode(), 0, false));
    DescribedScene drawn(environment);
    ASSERT_TRUE(drawn.Build(Describe(
        "Namespace", {"id", "drawn"}, Describe("CameraState", {"cameraId", "/nesting/cameras", "slot", "0"}),
        Describe("MaterialState", {"materialId", "/groups/materials", "slot", "0"}),
        Describe("TextureState", {"textureId", "/groups/textures", "slot", "0", "unit", "0"}),
        Describe("LightState", {"lightId", "/groups/lights", "unit", "0"}), Describe("CubeGeometry", {"id", "cube"}))));
    ASSERT_TRUE(environment.mRoot->InitGraph(drawn.mGraph, environment.mRoot->GetRootNode(), 0, false));
    ASSERT_TRUE(environment.RunFrame());

    for (const char* member : {"camera", "material", "texture", "light"})
    {
        SCOPED_TRACE(member);
        ASSERT_TRUE(environment.mRoot->DeInitNode(members.Find(member), false));
        ASSERT_TRUE(environment.mRoot->InitNode(members.Find(member), false));
        renderer.mDraws.clear();
        ASSERT_TRUE(environment.RunFrame());
        ASSERT_EQ(renderer.mDraws.size(), 1u);
        const RecordingRenderer::DrawState& draw = renderer.mDraws[0];
        EXPECT_EQ(draw.mCamera, members.Get<ICamera>("camera")->GetCameraObject(0));
        EXPECT_EQ(draw.mMaterial, members.Get<IMaterial>("material")->GetMaterialObject(0));
        EXPECT_EQ(draw.mTextures[0], members.Get<ITexture>("texture")->GetTextureObject(0, 0));
        EXPECT_EQ(draw.mLights, std::vector<Video::ILight*>{members.Get<ILight>("light")->GetLightObject(0)});
    }
    // The light group's choice for an object offers it the light as it is now: refused, none is chosen.
    LitObject refusing;
    refusing.mRefused.push_back(members.Get<ILight>("light")->GetLightObject(0));
    Array<UInt32> indices;
    EXPECT_EQ(groups.Get<ILight>("lights")->SelectLights(&refusing, indices, 1), 0u);
}

TEST_F(MultiGroupsTest, SlotsAndUnitsOutOfRange)
{
    MultiLight light(mEnvironment.mFactory);
    EXPECT_FALSE(light.SetUnit(4));
    EXPECT_TRUE(light.SetUnit(3));
    MultiTexture texture(mEnvironment.mFactory);
    EXPECT_FALSE(texture.SetSlot(256));
    EXPECT_FALSE(texture.SetUnit(8));
    MultiMaterial material(mEnvironment.mFactory);
    EXPECT_TRUE(material.SetSlot(-5));
    EXPECT_EQ(material.GetSlot(), -5);
    MultiCamera camera(mEnvironment.mFactory);
    EXPECT_FALSE(camera.SetSlot(8));
    MultiTimeline timeline(mEnvironment.mFactory);
    EXPECT_FALSE(timeline.SetUnit(16));

    const InitFailureCase cases[] = {
        {"camera slot 8",
         "MultiCamera",
         {"cameraId", "/members/c0", "slot", "8"},
         "Slot index 8 out of range (max. 7)"},
        {"light unit 4", "MultiLight", {"unit", "4"}, "Unit index 4 out of range (max. 3)"},
        {"material slot 256",
         "MultiMaterial",
         {"materialId", "/members/m0", "slot", "256"},
         "Slot index 256 out of range (max. 255)"},
        {"texture slot before unit",
         "MultiTexture",
         {"textureId", "/members/t0", "slot", "300", "unit", "9"},
         "Slot index 300 out of range (max. 255)"},
        {"texture unit 8",
         "MultiTexture",
         {"textureId", "/members/t0", "unit", "8"},
         "Unit index 8 out of range (max. 7)"},
        {"timeline unit 16", "MultiTimeline", {"unit", "16"}, "Unit index 16 out of range (max. 15)"},
        {"no camera members", "MultiCamera", {}, "Failed to init sub camera target"},
        {"a texture member of another kind",
         "MultiTexture",
         {"textureId", "/members/c0"},
         "Failed to init sub texture target"},
        {"no timeline members", "MultiTimeline", {}, "Failed to init sub timeline target"},
    };
    for (const auto& row : cases)
    {
        SCOPED_TRACE(row.what);
        DescribedScene scene(mEnvironment);
        ASSERT_TRUE(scene.Build(Describe("Namespace", {"id", "scene"}, DescribeCase(row, "group"))));
        EXPECT_TRUE(scene.AttachFailsWith(row.message));
        const std::string other = row.message.rfind("Slot", 0) == 0 ? "Unit" : "Slot";
        EXPECT_EQ(std::count_if(scene.mInitResults.begin(), scene.mInitResults.end(),
                                [&](const std::string& text) { return text.rfind(other, 0) == 0; }),
                  0)
            << "one range message only";
    }

    // With slot -1 the camera group initialises; its binding goes to a slot the tracker ignores.
    DescribedScene scene(mEnvironment);
    ASSERT_TRUE(scene.Build(Describe("Namespace", {"id", "scene"},
                                     Describe("MultiCamera", {"id", "group", "cameraId", "/members/c0", "slot", "-1"},
                                              Describe("Container", {"id", "inside"})))));
    ASSERT_TRUE(scene.Attach());
    ASSERT_TRUE(mEnvironment.RunFrame());
}
} // namespace
} // namespace Vesk::Graph
