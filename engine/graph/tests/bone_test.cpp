// Bones: the bone matrix from the world transform and the offset, the video bone's transform after the pass, the
// unit binding around the bone's own subtree, the untouched bone that pushes nothing, and the unit range.
#include "engine/graph/bone.h"
#include "engine/graph/tests/graph_fixtures.h"
#include "engine/graph/tests/graph_test_support.h"
#include "engine/graph/tests/recording_renderer.h"

namespace Vesk::Graph
{
namespace
{
using namespace Testing;

Math::Matrix<Float> Translation(Float x)
{
    Math::Matrix<Float> matrix;
    matrix.Set(0, 3, x);
    matrix.SetFlags(Math::Matrix<Float>::kFlagTranslation);
    return matrix;
}

using BoneTest = RecordedGraphTest<>;

TEST_F(BoneTest, TheBoneMatrixIsTheWorldTransformTimesTheOffset)
{
    DescribedScene scene(mEnvironment);
    ASSERT_TRUE(scene.Build(Describe("Transform", {"id", "parent", "posX", "2"},
                                     Describe("Bone", {"id", "bone", "owx", "9", "oxw", "1", "unit", "5"}))));
    ASSERT_TRUE(scene.Attach()) << testing::PrintToString(scene.mInitResults);
    auto* bone = scene.Get<Bone>("bone");
    auto* video = dynamic_cast<RecordedBone*>(bone->GetBoneObject());
    ASSERT_NE(video, nullptr);
    EXPECT_TRUE(video->mInitialized);
    EXPECT_EQ(video->GetOffsetMatrix().Get(0, 3), 1.0f) << "the offset reaches the video bone at Init";
    const Bone& readOnly = *bone;
    EXPECT_EQ(readOnly.GetOffsetMatrix().Get(3, 0), 9.0f) << "owx is row w, column x";
    EXPECT_EQ(bone->GetUnit(), 5u);

    ASSERT_TRUE(mEnvironment.RunFrame());
    EXPECT_EQ(bone->GetWorldTransform().Get(0, 3), 2.0f);
    EXPECT_FLOAT_EQ(bone->GetBoneMatrix().Get(0, 3), 3.0f);
    // The finish-output step hands the world transform to the video bone, which forms the same bone matrix.
    EXPECT_EQ(video->GetTransform().Get(0, 3), 2.0f);
    EXPECT_FLOAT_EQ(video->GetBoneMatrix().Get(0, 3), 3.0f);
    EXPECT_TRUE(bone->IsUntouched()) << "offset attributes do not touch the transform";

    scene.Get<ITransform>("parent")->SetPositionX(5.0f);
    ASSERT_TRUE(mEnvironment.RunFrame());
    EXPECT_FLOAT_EQ(video->GetBoneMatrix().Get(0, 3), 6.0f);
}

TEST_F(BoneTest, ABoneWithChildrenIsInstalledAtItsUnitForThemOnly)
{
    DescribedScene scene(mEnvironment);
    ASSERT_TRUE(
        scene.Build(Describe("Container", {"id", "scene"},
                             Describe("Bone", {"id", "outer", "unit", "2"}, Describe("Container", {"id", "in"})),
                             Describe("Bone", {"id", "leaf", "unit", "2"}), Describe("Container", {"id", "after"}))));
    std::vector<IBone*> inside;
    std::vector<IBone*> after;
    scene.AddProbe("in", "probe-in")->mOnOutput = [&](IProcessOutputTracker* tracker)
    { inside.push_back(tracker->GetBone(2)); };
    scene.AddProbe("after", "probe-after")->mOnOutput = [&](IProcessOutputTracker* tracker)
    { after.push_back(tracker->GetBone(2)); };
    ASSERT_TRUE(scene.Attach()) << testing::PrintToString(scene.mInitResults);
    ASSERT_TRUE(mEnvironment.RunFrame());
    EXPECT_EQ(inside, (std::vector<IBone*>{scene.Get<IBone>("outer")}));
    EXPECT_EQ(after, (std::vector<IBone*>{nullptr})) << "the empty unit comes back; the childless bone binds nothing";
}

TEST_F(BoneTest, OffsetAndPoseSetThroughTheInterfaceTouchTheTransform)
{
    DescribedScene scene(mEnvironment);
    ASSERT_TRUE(scene.Build(Describe("Bone", {"id", "bone"}, Describe("Container", {"id", "in"}))));
    std::vector<Float> seen;
    scene.AddProbe("in", "probe")->mOnOutput = [&](IProcessOutputTracker* tracker)
    { seen.push_back(tracker->GetWorldTransform().Get(1, 3)); };
    ASSERT_TRUE(scene.Attach());
    auto* bone = scene.Get<Bone>("bone");

    ASSERT_TRUE(mEnvironment.RunFrame());
    EXPECT_TRUE(bone->IsUntouched());

    // A pose within the float epsilon of the stored one changes nothing.
    Math::Matrix<Float> nearIdentity;
    nearIdentity.Set(1, 3, 1.0e-8f);
    EXPECT_TRUE(bone->SetPoseMatrix(nearIdentity));
    EXPECT_TRUE(bone->IsUntouched());

    // The pose is applied after the node's own matrix, from the next logic pass on.
    Math::Matrix<Float> pose;
    pose.Set(1, 3, 4.0f);
    EXPECT_TRUE(bone->SetPoseMatrix(pose));
    EXPECT_FALSE(bone->IsUntouched());
    bone->SetPositionY(1.0f);
    ASSERT_TRUE(mEnvironment.RunFrame());
    EXPECT_EQ(seen, (std::vector<Float>{0.0f, 5.0f}));

    EXPECT_TRUE(bone->SetOffsetMatrix(Translation(7.0f)));
    ASSERT_TRUE(mEnvironment.RunFrame());
    EXPECT_FLOAT_EQ(bone->GetBoneMatrix().Get(0, 3), 7.0f);
    EXPECT_FLOAT_EQ(bone->GetBoneMatrix().Get(1, 3), 5.0f);
    // The video bone skins with the same matrix: an offset changed after Init reaches it after the pass.
    auto* video = dynamic_cast<RecordedBone*>(bone->GetBoneObject());
    ASSERT_NE(video, nullptr);
    EXPECT_FLOAT_EQ(video->GetBoneMatrix().Get(0, 3), 7.0f);
    EXPECT_FLOAT_EQ(video->GetBoneMatrix().Get(1, 3), 5.0f);
    // Also when the offset is changed in place through the writable accessor.
    bone->GetOffsetMatrix().Set(0, 3, 2.0f);
    ASSERT_TRUE(mEnvironment.RunFrame());
    EXPECT_FLOAT_EQ(bone->GetBoneMatrix().Get(0, 3), 2.0f);
    EXPECT_FLOAT_EQ(video->GetBoneMatrix().Get(0, 3), 2.0f);
}

TEST_F(BoneTest, UnitsAndVideoObjectFailures)
{
    Bone bone(mEnvironment.mFactory);
    EXPECT_FALSE(bone.SetUnit(64));
    EXPECT_EQ(bone.GetUnit(), 0u);
    EXPECT_TRUE(bone.SetUnit(63));

    const struct
    {
        const char* what;
        const Char* unit;
        std::string refused;
        std::string failingInit;
        std::string message;
    } cases[] = {
        {"unit above 63", "64", "", "", "Unit index 64 out of range (max. 63)"},
        {"no video bone", "0", "Bone", "", "Failed to create bone object"},
        {"the video bone fails", "0", "", "Bone", "Failed to initialize bone object"},
    };
    for (const auto& row : cases)
    {
        SCOPED_TRACE(row.what);
        mRenderer.mRefused = row.refused;
        mRenderer.mFailingInit = row.failingInit;
        DescribedScene scene(mEnvironment);
        ASSERT_TRUE(scene.Build(Describe("Bone", {"id", "bone", "unit", row.unit})));
        EXPECT_TRUE(scene.AttachFailsWith(row.message));
    }
    mRenderer.mRefused.clear();
    mRenderer.mFailingInit.clear();
    EXPECT_TRUE(mRenderer.mLive.empty()) << "a failed Init leaves no video bone behind";
}

TEST_F(BoneTest, SuspendAndResumeKeepTheVideoBone)
{
    DescribedScene scene(mEnvironment);
    ASSERT_TRUE(scene.Build(Describe("Bone", {"id", "bone"})));
    ASSERT_TRUE(scene.Attach());
    auto* video = dynamic_cast<RecordedBone*>(scene.Get<Bone>("bone")->GetBoneObject());
    ASSERT_NE(video, nullptr);
    ASSERT_TRUE(mEnvironment.mRoot->Suspend(mEnvironment.mDeInit.get()));
    EXPECT_FALSE(video->mInitialized);
    ASSERT_TRUE(mEnvironment.mRoot->Resume(mEnvironment.mInit.get()));
    EXPECT_TRUE(video->mInitialized);
    EXPECT_EQ(scene.Get<Bone>("bone")->GetBoneObject(), video);
}
} // namespace
} // namespace Vesk::Graph
