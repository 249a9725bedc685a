// What the output pass hands the video renderer of the lights bound at the light units: the entries each light chooses
// for a node's bounding volume (per node instance for a light group, shared by every node for single lights), the
// light passes of the applied material and, per light pass, one video light per light unit of the current program
// with the shadow textures of those lights.
#include "engine/graph/bounding_volume.h"
#include "engine/graph/i_handle.h"
#include "engine/graph/i_light.h"
#include "engine/graph/i_texture.h"
#include "engine/graph/i_transform.h"
#include "engine/graph/light.h"
#include "engine/graph/tests/graph_fixtures.h"
#include "engine/graph/tests/graph_test_support.h"
#include "engine/graph/tests/recording_renderer.h"

#include <functional>
#include <vector>

namespace Vesk::Graph
{
namespace
{
using namespace Testing;

// The scenes of the tests. Those that check the lights and shadow textures handed to the renderer for each draw
// watch a recording renderer; the others run on the null back end's renderer core.
class LightHandOverScenes : public testing::Test
{
protected:
    // Two point lights ten units either side of the origin on x, whose attenuation grows with the distance so that
    // the nearer one is chosen when only one fits.
    static std::unique_ptr<DescribedElement> TwoLights()
    {
        return Describe(
            "Node", {"id", "lights"},
            Describe("Transform", {"posX", "-10"}, Describe("Light", {"id", "a", "linearAttenuation", "1"})),
            Describe("Transform", {"posX", "10"}, Describe("Light", {"id", "b", "linearAttenuation", "1"})));
    }
    // A volume of radius 1 around x in the probe's space, pointed at the probe's world transform.
    static BoundingVolume& VolumeAt(IProcessOutputTracker* tracker, BoundingVolume& volume, Float x)
    {
        volume.SetSphere(Math::Vector<Float>(x, 0.0f, 0.0f, 1.0f), 1.0f);
        tracker->UpdateBoundingVolume(&volume);
        return volume;
    }
    static Video::ILight* VideoLight(DescribedScene& scene, const char* id)
    {
        return scene.Get<ILight>(id)->GetLightObject(0);
    }
};

using LightHandOverTest = NullVideoGraphTest<LightHandOverScenes>;
using RecordedLightHandOverTest = RecordedGraphTest<LightHandOverScenes>;

TEST_F(RecordedLightHandOverTest, EachLightPassHandsTheEntriesOfThatPassAndTheirShadowTextures)
{
    DescribedScene scene(mEnvironment);
    ASSERT_TRUE(scene.Build(Describe(
        "Namespace", {"id", "scene"}, Describe("View", {"id", "view"}), Describe("FixedProgram", {"id", "program"}),
        Describe("FrameBufferTexture", {"id", "shadow", "sizeX", "16", "sizeY", "16"}), TwoLights(),
        Describe(
            "Camera", {"id", "camera", "viewId", "view"},
            Describe(
                "Material", {"id", "unlit", "programId", "program", "slot", "1"},
                Describe(
                    "Material",
                    {"id", "material", "programId", "program", "lightStageUnit", "1", "maxNumberOfLightStages", "3"},
                    Describe("Light", {"id", "sun", "type", "DIRECTIONAL", "unit", "0", "textureId", "shadow"},
                             Describe("MultiLight", {"id", "pair", "lightIds", "a, b", "unit", "1"}))))))));
    Probe* lit = scene.AddProbe("pair", "lit");
    ASSERT_TRUE(scene.Attach()) << testing::PrintToString(scene.mInitResults);
    mRenderer.mShadowTextureUnits[0] = 5;

    struct Pass
    {
        const char* what;
        UInt32 pass;
        UInt32 programLights;
        std::vector<const char*> lights;
        std::vector<SInt32> entries;
        Bool shadow;
    };
    const std::vector<Pass> passes = {
        {"pass 0: the sun, a and an empty unit", 0, 3, {"sun", "a", nullptr}, {0, 0, -1, -1}, true},
        {"pass 1: the sun has no second entry", 1, 3, {nullptr, "b", nullptr}, {-1, 1, -1, -1}, false},
        {"a program of one light takes unit 0 only", 0, 1, {"sun"}, {0, 0, -1, -1}, true},
        {"at most the four light units", 0, 8, {"sun", "a", nullptr, nullptr}, {0, 0, -1, -1}, true},
        {"a program without lights", 0, 0, {}, {0, 0, -1, -1}, false},
    };
    std::vector<UInt32> counts;
    std::vector<std::vector<Video::ILight*>> handed;
    std::vector<std::vector<SInt32>> entries;
    std::vector<Video::ITexture*> shadows;
    BoundingVolume volume;
    lit->mOnOutput = [&](IProcessOutputTracker* tracker)
    {
        const SInt32 noTextures[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
        counts.push_back(tracker->GetLightPassCount());
        counts.push_back(tracker->UpdateLights(&VolumeAt(tracker, volume, 0.0f), 2));
        EXPECT_TRUE(tracker->ApplyMaterial(0, 1, -1, noTextures));
        counts.push_back(tracker->GetLightPassCount());
        EXPECT_TRUE(tracker->ApplyMaterial(0, 0, -1, noTextures));
        counts.push_back(tracker->GetLightPassCount());
        for (const Pass& p : passes)
        {
            mRenderer.mProgramLights = p.programLights;
            mRenderer.mState.mTextures[5] = nullptr;
            EXPECT_TRUE(tracker->ApplyLightPass(p.pass));
            handed.push_back(mRenderer.mState.mLights);
            shadows.push_back(mRenderer.mState.mTextures[5]);
            std::vector<SInt32> seen;
            for (UInt32 unit = 0; unit < 4; ++unit)
            {
                seen.push_back(tracker->GetLightPassEntry(unit));
            }
            EXPECT_EQ(tracker->GetLightPassEntry(4), -1);
            entries.push_back(seen);
        }
    };
    ASSERT_TRUE(mEnvironment.RunFrame());

    EXPECT_EQ(counts, (std::vector<UInt32>{0, 1, 1, 2}))
        << "no material, then a material without a light unit, then both lights of the pair as light passes";
    ASSERT_EQ(handed.size(), passes.size());
    Video::ITexture* shadow = scene.Get<ITexture>("shadow")->GetTextureObject(0, 0);
    ASSERT_NE(shadow, nullptr);
    for (size_t i = 0; i < passes.size(); ++i)
    {
        const Pass& p = passes[i];
        SCOPED_TRACE(p.what);
        std::vector<Video::ILight*> expected;
        for (const char* id : p.lights)
        {
            expected.push_back(id == nullptr ? nullptr : VideoLight(scene, id));
        }
        EXPECT_EQ(handed[i], expected);
        EXPECT_EQ(entries[i], p.entries);
        EXPECT_EQ(shadows[i], p.shadow ? shadow : nullptr) << "the sun's texture on the unit its program names";
    }
}

// A light group chooses its entries per node instance, and again only when the instance moved or the group's node
// was marked changed; the volume moves freely in between, so an entry kept shows that nothing was chosen.
TEST_F(LightHandOverTest, AGroupChoosesAgainOnlyForAMovedInstanceOrAChangedLight)
{
    DescribedScene scene(mEnvironment);
    // The transform that moves the probe sits above the group: a change below a node marks the node changed too.
    ASSERT_TRUE(scene.Build(
        Describe("Namespace", {"id", "scene"}, TwoLights(),
                 Describe("Transform", {"id", "place"},
                          Describe("MultiLight", {"id", "pair", "lightIds", "a, b"}, Describe("Node", {"id", "holder"}),
                                   Describe("Reference", {"id", "again", "targetId", "holder"}))))));
    Probe* lit = scene.AddProbe("holder", "lit");
    ASSERT_TRUE(scene.Attach()) << testing::PrintToString(scene.mInitResults);
    struct Visit
    {
        SInt32 entry;
        IHandle* handle;
        IHandleInstance* instance;
    };
    std::vector<Visit> visits;
    Float volumeX = 0.0f;
    BoundingVolume volume;
    lit->mOnOutput = [&](IProcessOutputTracker* tracker)
    {
        EXPECT_EQ(tracker->UpdateLights(&VolumeAt(tracker, volume, volumeX), 1), 1u);
        visits.push_back({tracker->GetLightPassEntry(0), tracker->GetNodeHandle(), tracker->GetNodeHandleInstance()});
    };
    struct Frame
    {
        const char* what;
        Float volumeX;
        Float placeX;
        Bool lightChanged;
        SInt32 entry;
    };
    const Frame frames[] = {
        {"the first visit chooses, at the origin too: a is nearer", -8.0f, 0.0f, false, 0},
        {"unmoved: a is kept although the volume is nearer b now", 8.0f, 0.0f, false, 0},
        {"moved by less than 2^-23: kept", 8.0f, 1e-8f, false, 0},
        {"moved by a thousandth: chosen again", 8.0f, 1e-3f, false, 1},
        {"the group's node marked changed: chosen again unmoved", -8.0f, 1e-3f, true, 0},
    };
    ITransform* place = scene.Get<ITransform>("place");
    for (const Frame& f : frames)
    {
        SCOPED_TRACE(f.what);
        volumeX = f.volumeX;
        place->SetPosition(f.placeX, 0.0f, 0.0f);
        if (f.lightChanged)
        {
            scene.Find("pair")->MarkChanged(true);
        }
        visits.clear();
        ASSERT_TRUE(mEnvironment.RunFrame());
        ASSERT_EQ(visits.size(), 2u) << "once on its own path and once through the reference";
        EXPECT_EQ(visits[0].entry, f.entry);
        EXPECT_EQ(visits[1].entry, f.entry);
        EXPECT_EQ(visits[0].handle, visits[1].handle) << "one handle per node";
        EXPECT_NE(visits[0].instance, visits[1].instance) << "one instance per path";
        EXPECT_EQ(static_cast<IUserObject*>(visits[0].handle), scene.Find("lit")->GetUserObject());
        EXPECT_EQ(visits[0].handle->GetNode(), scene.Find("lit"));
        EXPECT_FLOAT_EQ(visits[0].instance->GetWorldTransform().Get(0, 3), f.placeX == 1e-8f ? 0.0f : f.placeX)
            << "the instance keeps the transform it chose for";
    }
}

// The host changes a light's settings through its setters; a group holding the light chooses again, as it does for
// a member changed through its attributes.
TEST_F(LightHandOverTest, AGroupChoosesAgainWhenTheHostChangesAMembersSettings)
{
    DescribedScene scene(mEnvironment);
    ASSERT_TRUE(scene.Build(
        Describe("Namespace", {"id", "scene"}, TwoLights(),
                 Describe("MultiLight", {"id", "pair", "lightIds", "a, b"}, Describe("Node", {"id", "holder"})))));
    Probe* lit = scene.AddProbe("holder", "lit");
    ASSERT_TRUE(scene.Attach()) << testing::PrintToString(scene.mInitResults);
    std::vector<SInt32> entries;
    BoundingVolume volume;
    lit->mOnOutput = [&](IProcessOutputTracker* tracker)
    {
        EXPECT_EQ(tracker->UpdateLights(&VolumeAt(tracker, volume, -8.0f), 1), 1u);
        entries.push_back(tracker->GetLightPassEntry(0));
    };
    auto* a = scene.Get<Light>("a");
    auto* b = scene.Get<Light>("b");
    struct Step
    {
        const char* what;
        std::function<void()> change;
        SInt32 entry;
    };
    const Step steps[] = {
        {"a is nearer", [] {}, 0},
        {"nothing changed: a is kept", [] {}, 0},
        {"a's constant attenuation outweighs its nearness", [&] { a->SetConstantAttenuation(100.0f); }, 1},
        {"b reaches no further than 1", [&] { b->SetMaxDistance(1.0f); }, 0},
        {"b becomes a directional light, which reaches everything", [&] { b->SetType(IEnums::LightType::DIRECTIONAL); },
         1},
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.what);
        step.change();
        entries.clear();
        ASSERT_TRUE(mEnvironment.RunFrame());
        EXPECT_EQ(entries, std::vector<SInt32>{step.entry});
    }
}

TEST_F(RecordedLightHandOverTest, SingleLightsAreSharedByEveryNodeAndAPopRestoresTheLightsNotes)
{
    DescribedScene scene(mEnvironment);
    ASSERT_TRUE(scene.Build(Describe("Namespace", {"id", "scene"}, TwoLights(),
                                     Describe("MultiLight", {"id", "pair", "lightIds", "a, b"}))));
    Probe* lit = scene.AddProbe("", "lit");
    ASSERT_TRUE(scene.Attach()) << testing::PrintToString(scene.mInitResults);
    ILight* single = scene.Get<ILight>("a");
    ILight* pair = scene.Get<ILight>("pair");
    struct Step
    {
        const char* what;
        UInt32 updated;
        SInt32 entry;
        Video::ILight* handed;
    };
    std::vector<Step> seen;
    Bool handleMadeForSingleLights = true;
    BoundingVolume volume;
    lit->mOnOutput = [&](IProcessOutputTracker* tracker)
    {
        mRenderer.mProgramLights = 1;
        auto step = [&](const char* what)
        {
            const UInt32 updated = tracker->UpdateLights(&VolumeAt(tracker, volume, 8.0f), 1);
            tracker->ApplyLightPass(0);
            seen.push_back({what, updated, tracker->GetLightPassEntry(0), mRenderer.mState.mLights.at(0)});
        };
        step("no light");
        tracker->SetLight(single, 0);
        step("a single light");
        handleMadeForSingleLights = scene.Find("lit")->GetUserObject() != nullptr;
        tracker->PushLightLevel(0);
        tracker->SetLight(pair, 0);
        step("the group above it: b is nearer");
        tracker->PopLightLevel(0);
        step("popped: the single light again");
        tracker->PopLightLevel(0);
        step("a pop at the first level keeps it");
        tracker->SetLight(nullptr, 0);
        step("null set");
        tracker->SetLight(single, 2);
        tracker->ClearLight(2);
        step("cleared");
    };
    ASSERT_TRUE(mEnvironment.RunFrame());

    EXPECT_FALSE(handleMadeForSingleLights) << "single lights need no node handle";
    Video::ILight* a = single->GetLightObject(0);
    Video::ILight* b = scene.Get<ILight>("b")->GetLightObject(0);
    const Step expected[] = {
        {"no light", 0, -1, nullptr},
        {"a single light", 1, 0, a},
        {"the group above it: b is nearer", 1, 1, b},
        {"popped: the single light again", 1, 0, a},
        {"a pop at the first level keeps it", 1, 0, a},
        {"null set", 0, -1, nullptr},
        {"cleared", 0, -1, nullptr},
    };
    ASSERT_EQ(seen.size(), std::size(expected));
    for (size_t i = 0; i < seen.size(); ++i)
    {
        SCOPED_TRACE(expected[i].what);
        EXPECT_EQ(seen[i].updated, expected[i].updated);
        EXPECT_EQ(seen[i].entry, expected[i].entry);
        EXPECT_EQ(seen[i].handed, expected[i].handed);
    }
}

// A light reaches a node's volume when the volume's world sphere comes within the light's range; a directional light
// reaches every volume.
TEST_F(LightHandOverTest, ALightOutsideItsRangeIsNotChosen)
{
    DescribedScene scene(mEnvironment);
    ASSERT_TRUE(scene.Build(
        Describe("Namespace", {"id", "scene"},
                 Describe("Transform", {"posX", "10"}, Describe("Light", {"id", "near", "maxDistance", "5"}),
                          Describe("Light", {"id", "sun", "type", "DIRECTIONAL", "maxDistance", "5"})),
                 Describe("Transform", {"id", "place"}))));
    Probe* lit = scene.AddProbe("place", "lit");
    ASSERT_TRUE(scene.Attach()) << testing::PrintToString(scene.mInitResults);
    struct Case
    {
        const char* what;
        const char* light;
        Float volumeX;
        Float placeX;
        SInt32 entry;
    };
    const Case cases[] = {
        {"9 from the sphere, range 5", "near", 0.0f, 0.0f, -1},
        {"exactly at the range", "near", 4.0f, 0.0f, 0},
        {"3 from the sphere", "near", 6.0f, 0.0f, 0},
        {"moved there by the node's transform", "near", 0.0f, 6.0f, 0},
        {"on the far side, out of range again", "near", 22.0f, 0.0f, -1},
        {"a directional light, far away", "sun", -100.0f, 0.0f, 0},
    };
    const Case* current = nullptr;
    std::vector<SInt32> entries;
    BoundingVolume volume;
    lit->mOnOutput = [&](IProcessOutputTracker* tracker)
    {
        tracker->SetLight(scene.Get<ILight>(current->light), 0);
        tracker->UpdateLights(&VolumeAt(tracker, volume, current->volumeX), 1);
        entries.push_back(tracker->GetLightPassEntry(0));
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        current = &c;
        scene.Get<ITransform>("place")->SetPosition(c.placeX, 0.0f, 0.0f);
        entries.clear();
        ASSERT_TRUE(mEnvironment.RunFrame());
        EXPECT_EQ(entries, std::vector<SInt32>{c.entry});
    }
}

TEST_F(LightHandOverTest, TheReservedObjectsOfTheLogicAndInputPassesAreNull)
{
    DescribedScene scene(mEnvironment);
    ASSERT_TRUE(scene.Build(Describe("Namespace", {"id", "scene"})));
    Probe* probe = scene.AddProbe("", "probe");
    std::vector<const void*> reserved;
    probe->mOnLogic = [&](IProcessLogicTracker* tracker)
    {
        reserved.push_back(tracker->GetReservedObjectA());
        reserved.push_back(tracker->GetReservedObjectB());
    };
    probe->mOnInput = [&](IProcessInputTracker* tracker)
    {
        reserved.push_back(tracker->GetReservedObjectA());
        reserved.push_back(tracker->GetReservedObjectB());
    };
    ASSERT_TRUE(scene.Attach()) << testing::PrintToString(scene.mInitResults);
    ASSERT_TRUE(mEnvironment.RunFrame());
    ASSERT_FALSE(reserved.empty());
    EXPECT_EQ(reserved, std::vector<const void*>(reserved.size(), nullptr));
}
} // namespace
} // namespace Vesk::Graph
