// What the output pass hands the video renderer through the tracker: the world transform and depth order, the camera
// of a slot (once while it stays applied at pass 0) and of its other passes, and the bones of the bone slots.
#include "engine/graph/bone.h"
#include "engine/graph/camera.h"
#include "engine/graph/material.h"
#include "engine/graph/tests/graph_fixtures.h"
#include "engine/graph/tests/graph_test_support.h"
#include "engine/graph/tests/recording_renderer.h"
#include "engine/graph/view.h"

#include <vector>

namespace Vesk::Graph
{
namespace
{
using namespace Testing;

using OutputHandOverTest = RecordedGraphTest<>;

TEST_F(OutputHandOverTest, TransformCameraPassesAndBonesReachTheRenderer)
{
    DescribedScene scene(mEnvironment);
    ASSERT_TRUE(scene.Build(Describe("Container", {"id", "scene"}, Describe("View", {"id", "view"}),
                                     Describe("Camera", {"id", "camera", "viewId", "view"},
                                              Describe("Transform", {"id", "place", "posX", "4", "depthOrder", "3"},
                                                       Describe("Bone", {"id", "first", "unit", "0"},
                                                                Describe("Bone", {"id", "third", "unit", "2"})))))));
    Probe* drawn = scene.AddProbe("third", "drawn");
    Probe* outside = scene.AddProbe("", "outside");
    struct Seen
    {
        std::vector<Bool> answers;
        int handOvers = 0;
        Video::ICamera* camera = nullptr;
        std::vector<Video::IBone*> bones;
        UInt32 passes = 0;
    } seen;
    drawn->mOnOutput = [&](IProcessOutputTracker* tracker)
    {
        EXPECT_TRUE(tracker->ApplyTransform());
        const int before = mRenderer.mCameraHandOvers;
        seen.answers.push_back(tracker->ApplyCamera(0));
        seen.answers.push_back(tracker->ApplyCamera(0));
        seen.handOvers = mRenderer.mCameraHandOvers - before;
        seen.camera = mRenderer.mState.mCamera;
        seen.passes = tracker->GetCameraPassCount();
        // Another pass of the same camera (it has one: none), then pass 0 again is handed again.
        EXPECT_TRUE(tracker->ApplyCameraPass(1));
        EXPECT_EQ(mRenderer.mState.mCamera, nullptr);
        seen.answers.push_back(tracker->ApplyCamera(0));
        EXPECT_EQ(mRenderer.mState.mCamera, seen.camera);
        seen.answers.push_back(tracker->ApplyBones(3));
        seen.bones = mRenderer.mState.mBones;
        seen.answers.push_back(tracker->ApplyBones(0));
        seen.answers.push_back(tracker->ApplyBones(100));
        EXPECT_EQ(mRenderer.mState.mBones.size(), 64u) << "at most the renderer's bones";
        seen.answers.push_back(tracker->ApplyCamera(-1));
    };
    outside->mOnOutput = [&](IProcessOutputTracker* tracker)
    {
        seen.answers.push_back(tracker->ApplyCamera(0));
        seen.answers.push_back(tracker->GetCameraPassCount() == 0);
    };
    ASSERT_TRUE(scene.Attach()) << testing::PrintToString(scene.mInitResults);
    ASSERT_TRUE(mEnvironment.RunFrame());

    EXPECT_EQ(seen.answers, (std::vector<Bool>{true, true, true, true, false, true, false, false, true}));
    EXPECT_EQ(seen.handOvers, 1) << "the same camera at pass 0 is handed once";
    EXPECT_EQ(seen.camera, scene.Get<Camera>("camera")->GetCameraObject(0));
    EXPECT_EQ(seen.passes, 1u);
    EXPECT_EQ(seen.bones, (std::vector<Video::IBone*>{scene.Get<Bone>("first")->GetBoneObject(), nullptr,
                                                      scene.Get<Bone>("third")->GetBoneObject()}));
    EXPECT_FLOAT_EQ(mRenderer.mState.mWorld.Get(0, 3), 4.0f) << "the transform handed under the Transform";
    EXPECT_EQ(mRenderer.mState.mDepthOrder, 3);
    EXPECT_EQ(mRenderer.mState.mCamera, nullptr) << "the empty slot outside the camera hands none";
}
} // namespace
} // namespace Vesk::Graph

namespace Vesk::Graph
{
namespace
{
TEST_F(OutputHandOverTest, AMaterialPassHandsItsCameraMaterialAndLayer)
{
    DescribedScene scene(mEnvironment);
    ASSERT_TRUE(scene.Build(Describe(
        "Container", {"id", "scene"}, Describe("View", {"id", "view"}), Describe("FixedProgram", {"id", "program"}),
        Describe("Camera", {"id", "camera", "viewId", "view"}, Describe("LayerState", {"id", "layer", "index", "5"}),
                 Describe("Material", {"id", "material", "programId", "program", "layerOffset", "2"})))));
    Probe* drawn = scene.AddProbe("material", "drawn");
    Probe* outside = scene.AddProbe("", "outside");
    std::vector<Bool> answers;
    std::vector<UInt32> passes;
    Video::IMaterial* handedMaterial = nullptr;
    Video::ICamera* handedCamera = nullptr;
    UInt32 handedLayer = 0;
    drawn->mOnOutput = [&](IProcessOutputTracker* tracker)
    {
        const SInt32 noTextures[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
        passes.push_back(tracker->GetMaterialPassCount(0));
        passes.push_back(tracker->GetMaterialPassCount(3));
        answers.push_back(tracker->ApplyMaterial(0, 0, -1, noTextures));
        handedMaterial = mRenderer.mState.mMaterial;
        handedCamera = mRenderer.mState.mCamera;
        handedLayer = mRenderer.mState.mLayer;
        answers.push_back(tracker->ApplyMaterial(0, -1, -1, nullptr));
        answers.push_back(tracker->ApplyMaterial(0, 3, -1, nullptr));
        EXPECT_EQ(mRenderer.mState.mMaterial, nullptr) << "an empty slot leaves no material";
    };
    outside->mOnOutput = [&](IProcessOutputTracker* tracker)
    { answers.push_back(tracker->ApplyMaterial(0, 0, -1, nullptr)); };
    ASSERT_TRUE(scene.Attach()) << testing::PrintToString(scene.mInitResults);
    ASSERT_TRUE(mEnvironment.RunFrame());

    EXPECT_EQ(passes, (std::vector<UInt32>{1, 0}));
    EXPECT_EQ(answers, (std::vector<Bool>{true, false, false, false}));
    EXPECT_EQ(handedMaterial, scene.Get<Material>("material")->GetMaterialObject(0));
    EXPECT_NE(handedMaterial, nullptr);
    EXPECT_EQ(handedCamera, scene.Get<Camera>("camera")->GetCameraObject(0));
    EXPECT_EQ(handedLayer, 7u) << "the material's offset 2 over layer 5";
}
} // namespace
} // namespace Vesk::Graph
