// The frame as the back end receives it: the walk from frame buffers to light stages, the sorted draw lists, and
// the pools that let a steady frame allocate nothing.

#include "engine/video/core/tests/recording_frame_test.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace Vesk::Video::Testing
{
namespace
{
class FrameRenderingTest : public RecordingFrameTest
{
protected:
    // One whole frame: submission built by the function, hand-over, drawing and the end of the frame.
    void RunFrame(const std::function<void()>& build)
    {
        mRenderer.mDrawLists.clear();
        mRenderer.mLog.clear();
        ASSERT_TRUE(mRenderer.BeginSubmission());
        build();
        ASSERT_TRUE(mRenderer.EndSubmission());
        ASSERT_TRUE(mRenderer.BeginRendering(false));
        ASSERT_TRUE(mRenderer.EndRendering());
    }

    // One frame in which the camera draws one item of a plain material, untransformed.
    void RunFrameWithOneItem()
    {
        TestMaterial material;
        TestVertices vertices;
        RunFrame(
            [&]
            {
                mRenderer.SetCamera(&mCamera);
                Draw(&material, &vertices, &mIdentity);
            });
    }

    static Math::Matrix<Float> At(Float x, Float y, Float z)
    {
        Math::Matrix<Float> matrix;
        matrix.SetTranslationComponent(x, y, z);
        return matrix;
    }
};

TEST_F(FrameRenderingTest, SolidItemsComeInStateOrder)
{
    TestProgram programs[2];
    TestProgram* low = std::min(&programs[0], &programs[1], std::less<>());
    TestProgram* high = std::max(&programs[0], &programs[1], std::less<>());
    TestMaterial late(IEnums::ObjectSortMode::BY_MATERIAL, 5, low);
    TestMaterial highProgram(IEnums::ObjectSortMode::BY_MATERIAL, 0, high);
    TestMaterial lowProgram(IEnums::ObjectSortMode::BY_MATERIAL, 0, low);
    TestVertices lateVertices(1), highVertices(1), lowSignature2(2), lowSignature1(3);
    lowSignature1.mTestSignatureId = 1;
    RunFrame(
        [&]
        {
            mRenderer.SetCamera(&mCamera);
            Draw(&late, &lateVertices, &mIdentity);
            Draw(&highProgram, &highVertices, &mIdentity);
            Draw(&lowProgram, &lowSignature2, &mIdentity);
            Draw(&lowProgram, &lowSignature1, &mIdentity);
        });
    ASSERT_EQ(mRenderer.mDrawLists.size(), 1u);
    const DrawList& list = mRenderer.mDrawLists[0];
    ASSERT_EQ(list.size(), 4u);
    // Sort order first, then the program, then the drawable's signature.
    EXPECT_EQ(list[0].mVertices, &lowSignature1);
    EXPECT_EQ(list[1].mVertices, &lowSignature2);
    EXPECT_EQ(list[2].mVertices, &highVertices);
    EXPECT_EQ(list[3].mVertices, &lateVertices);
    EXPECT_EQ(mRenderer.GetNumberOfSubmittedItems(), 4u);
    EXPECT_EQ(mRenderer.GetNumberOfDrawnItems(), 4u);
    // Every item's program was asked for the variant it draws with.
    EXPECT_EQ(programs[0].mInterfaceQueries + programs[1].mInterfaceQueries, 4);
}

TEST_F(FrameRenderingTest, TransparentItemsComeBackToFront)
{
    mCamera.SetDepthSortMode(IEnums::DepthSortMode::DISTANCE);
    mCamera.SetTransform(At(0.0f, 0.0f, 0.0f));
    TestMaterial glass(IEnums::ObjectSortMode::BY_DEPTH);
    TestVertices near, far, middle;
    const Math::Matrix<Float> nearAt = At(0.0f, 0.0f, -1.0f);
    const Math::Matrix<Float> farAt = At(0.0f, 3.0f, -9.0f);
    const Math::Matrix<Float> middleAt = At(2.0f, 0.0f, -4.0f);
    RunFrame(
        [&]
        {
            mRenderer.SetCamera(&mCamera);
            Draw(&glass, &near, &nearAt);
            Draw(&glass, &far, &farAt);
            Draw(&glass, &middle, &middleAt);
        });
    ASSERT_EQ(mRenderer.mDrawLists.size(), 1u);
    const DrawList& list = mRenderer.mDrawLists[0];
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].mVertices, &far);
    EXPECT_EQ(list[1].mVertices, &middle);
    EXPECT_EQ(list[2].mVertices, &near);
    EXPECT_FLOAT_EQ(list[0].mDepth, -90.0f);
    EXPECT_FLOAT_EQ(list[2].mDepth, -1.0f);
}

TEST_F(FrameRenderingTest, SolidListIsDrawnBeforeTheTransparentOne)
{
    TestMaterial solid;
    TestMaterial glass(IEnums::ObjectSortMode::BY_DEPTH);
    TestVertices a, b;
    RunFrame(
        [&]
        {
            mRenderer.SetCamera(&mCamera);
            Draw(&glass, &a, &mIdentity);
            Draw(&solid, &b, &mIdentity);
        });
    ASSERT_EQ(mRenderer.mDrawLists.size(), 2u);
    EXPECT_EQ(mRenderer.mDrawLists[0][0].mVertices, &b);
    EXPECT_EQ(mRenderer.mDrawLists[1][0].mVertices, &a);
}

TEST_F(FrameRenderingTest, FewerTextureUnitsComeFirstThenTheSetPushedFirst)
{
    TestMaterial material;
    TestVertices one, twoHigh, twoLow;
    int textures[2];
    ITexture* low = reinterpret_cast<ITexture*>(&textures[0]);
    ITexture* high = reinterpret_cast<ITexture*>(&textures[1]);
    // A push raises the count of the set it shares and nothing lowers it, so the one-unit item is pushed first, on a
    // set of its own: were it pushed last it would share the two-unit set before it.
    RunFrame(
        [&]
        {
            mRenderer.SetCamera(&mCamera);
            mRenderer.SetNumberOfTextures(1);
            Draw(&material, &one, &mIdentity);
            mRenderer.SetTexture(high, 1);
            Draw(&material, &twoHigh, &mIdentity);
            mRenderer.SetTexture(low, 1);
            Draw(&material, &twoLow, &mIdentity);
        });
    const DrawList& list = mRenderer.mDrawLists.at(0);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].mVertices, &one);
    EXPECT_EQ(list[0].mTextureSet->mCount, 1u);
    // Of two sets of the same count the one pushed first comes first, although its texture lies higher.
    EXPECT_EQ(list[1].mVertices, &twoHigh);
    EXPECT_EQ(list[2].mVertices, &twoLow);
    // The item kept the texture it was pushed with although the unit changed afterwards.
    EXPECT_EQ(list[1].mTextureSet->mEntries[1], high);
    EXPECT_EQ(list[2].mTextureSet->mEntries[1], low);
}

TEST_F(FrameRenderingTest, FrameBuffersComeInSortOrderThenTheScreen)
{
    LoggedFrameBuffer second(&mRenderer.mLog, "two", 2);
    LoggedFrameBuffer first(&mRenderer.mLog, "one", 1, 3);
    LoggedView secondView(&mRenderer.mLog, "v2");
    LoggedView firstView(&mRenderer.mLog, "v1");
    secondView.SetFrameBuffer(&second);
    firstView.SetFrameBuffer(&first);
    LoggedCamera secondCamera(&mRenderer.mLog, "c2");
    LoggedCamera firstCamera(&mRenderer.mLog, "c1");
    secondCamera.SetView(&secondView);
    firstCamera.SetView(&firstView);
    TestMaterial material;
    TestVertices vertices;
    RunFrame(
        [&]
        {
            for (ICamera* camera : {static_cast<ICamera*>(&mCamera), static_cast<ICamera*>(&secondCamera),
                                    static_cast<ICamera*>(&firstCamera)})
            {
                mRenderer.SetCamera(camera);
                Draw(&material, &vertices, &mIdentity);
            }
        });
    const EventLog expected = {"frame buffer one enable 0",
                               "frame buffer one pass transform 0",
                               "viewport 0 0 64 32",
                               "view v1",
                               "camera c1",
                               "draw 1",
                               "frame buffer one finish 0",
                               "frame buffer one enable 1",
                               "frame buffer one pass transform 1",
                               "viewport 0 0 64 32",
                               "view v1",
                               "camera c1",
                               "draw 1",
                               "frame buffer one finish 1",
                               "frame buffer one enable 2",
                               "frame buffer one pass transform 2",
                               "viewport 0 0 64 32",
                               "view v1",
                               "camera c1",
                               "draw 1",
                               "frame buffer one finish 2",
                               "frame buffer one disable 0",
                               "frame buffer two enable 0",
                               "frame buffer two pass transform 0",
                               "viewport 0 0 64 32",
                               "view v2",
                               "camera c2",
                               "draw 1",
                               "frame buffer two finish 0",
                               "frame buffer two disable 0",
                               "viewport 0 0 640 480",
                               "view v",
                               "camera c",
                               "draw 1",
                               "frame buffer one end frame 0",
                               "frame buffer two end frame 0"};
    EXPECT_EQ(mRenderer.mLog, expected);
    // The screen's masks were reset in the State before drawing to it.
    EXPECT_EQ(mRenderer.mState.mRenderStates.mColorBufferMask, State::kUndefinedMask);
}

TEST_F(FrameRenderingTest, ACameraOutlivesTheFrameBufferItDrewInto)
{
    // A render target that goes after its frame, as a package's frame buffer does, while its camera stays and is
    // moved: the camera's matrices come from what the pass transform held, not from the released frame buffer.
    auto target = std::make_unique<LoggedFrameBuffer>(&mRenderer.mLog, "t", 0);
    target->mPassTransform = At(0.0f, 0.0f, 5.0f);
    mView.SetFrameBuffer(target.get());
    RunFrameWithOneItem();
    mView.SetFrameBuffer(nullptr);
    target.reset();
    ASSERT_TRUE(mCamera.SetTransform(At(1.0f, 2.0f, 3.0f)));
    EXPECT_FLOAT_EQ(mCamera.GetWorldMatrix().Get(2, 3), 8.0f);
}

TEST_F(FrameRenderingTest, InvalidFrameBufferIsSkipped)
{
    LoggedFrameBuffer target(&mRenderer.mLog, "t", 0);
    target.mValid = false;
    mView.SetFrameBuffer(&target);
    RunFrameWithOneItem();
    EXPECT_TRUE(mRenderer.mDrawLists.empty());
    EXPECT_EQ(mRenderer.mLog, EventLog{"frame buffer t end frame 0"});
}

// A pass whose frame buffer refuses to be enabled is not drawn: its items would land in the target bound before,
// the screen's. The other passes are drawn, and the frame buffer is disabled at the end as usual.
TEST_F(FrameRenderingTest, APassWhoseFrameBufferIsNotEnabledIsNotDrawn)
{
    LoggedFrameBuffer target(&mRenderer.mLog, "t", 0, 2);
    target.mRefusedPass = 0;
    LoggedView targetView(&mRenderer.mLog, "vt");
    targetView.SetFrameBuffer(&target);
    LoggedCamera targetCamera(&mRenderer.mLog, "ct");
    targetCamera.SetView(&targetView);
    TestMaterial material;
    TestVertices vertices;
    RunFrame(
        [&]
        {
            mRenderer.SetCamera(&targetCamera);
            Draw(&material, &vertices, &mIdentity);
        });
    const EventLog expected = {"frame buffer t enable 0",
                               "frame buffer t enable 1",
                               "frame buffer t pass transform 1",
                               "viewport 0 0 64 32",
                               "view vt",
                               "camera ct",
                               "draw 1",
                               "frame buffer t finish 1",
                               "frame buffer t disable 0",
                               "frame buffer t end frame 0"};
    EXPECT_EQ(mRenderer.mLog, expected);
}

TEST_F(FrameRenderingTest, ViewsComeInDepthOrder)
{
    struct Case
    {
        const char* what;
        SInt32 firstKey;
        SInt32 secondKey;
    };
    const Case cases[] = {
        {"equal keys keep their creation order", 4, 4},
        {"the smaller key comes first", 5, 3},
        {"two largest keys: the view item made later first", 0x7FFFFFFF, 0x7FFFFFFF},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        LoggedView firstView(&mRenderer.mLog, "a");
        LoggedView secondView(&mRenderer.mLog, "b");
        firstView.SetDepthOrder(c.firstKey);
        secondView.SetDepthOrder(c.secondKey);
        LoggedCamera first(&mRenderer.mLog, "1");
        LoggedCamera second(&mRenderer.mLog, "2");
        first.SetView(&firstView);
        second.SetView(&secondView);
        TestMaterial material;
        TestVertices vertices;
        mRenderer.mLog.clear();
        ASSERT_TRUE(mRenderer.BeginSubmission());
        mRenderer.SetCamera(&first);
        Draw(&material, &vertices, &mIdentity);
        mRenderer.SetCamera(&second);
        Draw(&material, &vertices, &mIdentity);
        ASSERT_TRUE(mRenderer.EndSubmission());
        const Bool firstComesFirst =
            c.firstKey < c.secondKey || (c.firstKey == c.secondKey && c.firstKey != 0x7FFFFFFF);
        ASSERT_TRUE(mRenderer.BeginRendering(false));
        ASSERT_TRUE(mRenderer.EndRendering());
        const auto position = [&](const char* event)
        { return std::find(mRenderer.mLog.begin(), mRenderer.mLog.end(), event) - mRenderer.mLog.begin(); };
        EXPECT_EQ(position("view a") < position("view b"), firstComesFirst);
    }
}

TEST_F(FrameRenderingTest, CamerasOfOneViewShareItsItem)
{
    LoggedCamera other(&mRenderer.mLog, "o");
    other.SetView(&mView);
    other.SetDepthOrder(-1);
    TestMaterial material;
    TestVertices vertices;
    RunFrame(
        [&]
        {
            mRenderer.SetCamera(&mCamera);
            Draw(&material, &vertices, &mIdentity);
            mRenderer.SetCamera(&other);
            Draw(&material, &vertices, &mIdentity);
        });
    const EventLog expected = {"viewport 0 0 640 480", "view v", "camera o", "draw 1", "camera c", "draw 1"};
    EXPECT_EQ(mRenderer.mLog, expected);
}

TEST_F(FrameRenderingTest, LayersAreDrawnInNumberOrder)
{
    TestMaterial material;
    TestVertices inTwo, inZero;
    RunFrame(
        [&]
        {
            mRenderer.SetCamera(&mCamera);
            mRenderer.SetLayer(2);
            Draw(&material, &inTwo, &mIdentity);
            mRenderer.SetLayer(0);
            Draw(&material, &inZero, &mIdentity);
        });
    ASSERT_EQ(mRenderer.mDrawLists.size(), 2u);
    EXPECT_EQ(mRenderer.mDrawLists[0][0].mVertices, &inZero);
    EXPECT_EQ(mRenderer.mDrawLists[1][0].mVertices, &inTwo);
}

TEST_F(FrameRenderingTest, PushVerticesNeedsMaterialAndTransform)
{
    TestMaterial material;
    TestVertices vertices;
    RunFrame(
        [&]
        {
            mRenderer.SetCamera(&mCamera);
            mRenderer.PushVertices(&vertices, nullptr);
            mRenderer.SetMaterial(&material);
            mRenderer.PushVertices(&vertices, nullptr);
            mRenderer.SetTransform(&mIdentity, 0);
            mRenderer.SetMaterial(nullptr);
            mRenderer.PushVertices(&vertices, nullptr);
        });
    EXPECT_TRUE(mRenderer.mDrawLists.empty());
    EXPECT_EQ(mRenderer.GetNumberOfSubmittedItems(), 0u);
}

TEST_F(FrameRenderingTest, LightStageUnitSendsItemsToTheStageOfItsLight)
{
    TestMaterial lit(IEnums::ObjectSortMode::BY_MATERIAL, 0, nullptr, 1);
    TestMaterial unlit;
    TestVertices litVertices, unlitVertices;
    int lightAddress = 0;
    ILight* light = reinterpret_cast<ILight*>(&lightAddress);
    RunFrame(
        [&]
        {
            mRenderer.SetCamera(&mCamera);
            mRenderer.SetLight(light, 1);
            Draw(&lit, &litVertices, &mIdentity);
            Draw(&unlit, &unlitVertices, &mIdentity);
        });
    // The default stage comes first, then the stage keyed by the light.
    ASSERT_EQ(mRenderer.mDrawLists.size(), 2u);
    EXPECT_EQ(mRenderer.mDrawLists[0][0].mVertices, &unlitVertices);
    EXPECT_EQ(mRenderer.mDrawLists[1][0].mVertices, &litVertices);
    EXPECT_EQ(mRenderer.mDrawLists[1][0].mLightSet->mEntries[1], light);
}

TEST_F(FrameRenderingTest, SameMatrixPointerKeepsItsCopyUntilItsValuesChange)
{
    mCamera.SetDepthSortMode(IEnums::DepthSortMode::WORLD_Z);
    TestMaterial glass(IEnums::ObjectSortMode::BY_DEPTH);
    TestVertices a, b, c;
    Math::Matrix<Float> moving = At(0.0f, 0.0f, 3.0f);
    RunFrame(
        [&]
        {
            mRenderer.SetCamera(&mCamera);
            Draw(&glass, &a, &moving);
            Draw(&glass, &b, &moving);
            // One node drawn again through a second reference: the same matrix member, another placement.
            moving = At(0.0f, 0.0f, 7.0f);
            Draw(&glass, &c, &moving);
        });
    const DrawList& list = mRenderer.mDrawLists.at(0);
    ASSERT_EQ(list.size(), 3u);
    const auto item = [&list](const TestVertices& v)
    { return *std::find_if(list.begin(), list.end(), [&v](const auto& i) { return i.mVertices == &v; }); };
    EXPECT_EQ(item(a).mTransform, item(b).mTransform) << "unchanged values share one record";
    EXPECT_NE(item(b).mTransform, item(c).mTransform);
    EXPECT_FLOAT_EQ(item(a).mDepth, 3.0f);
    EXPECT_FLOAT_EQ(item(c).mDepth, 7.0f);
}

TEST_F(FrameRenderingTest, OutOfRangeUnitsAreRefused)
{
    TestMaterial material;
    TestVertices vertices(0, 65);
    int texture = 0;
    RunFrame(
        [&]
        {
            mRenderer.SetCamera(&mCamera);
            mRenderer.SetTexture(reinterpret_cast<ITexture*>(&texture), 8);
            mRenderer.SetNumberOfLights(5);
            mRenderer.SetBone(nullptr, 64);
            Draw(&material, &vertices, &mIdentity);
        });
    const DrawList& list = mRenderer.mDrawLists.at(0);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].mTextureSet, nullptr);
    EXPECT_EQ(list[0].mLightSet, nullptr);
    EXPECT_EQ(list[0].mBoneSet->mCount, 64u);
}

TEST_F(FrameRenderingTest, PoolsStopAllocatingAfterTheSecondIdenticalFrame)
{
    TestMaterial solid;
    TestMaterial glass(IEnums::ObjectSortMode::BY_DEPTH);
    std::vector<TestVertices> vertices(50);
    std::vector<Math::Matrix<Float>> transforms(50);
    int textures[3];
    const auto build = [&]
    {
        mRenderer.SetCamera(&mCamera);
        for (size_t i = 0; i < vertices.size(); ++i)
        {
            mRenderer.SetLayer(static_cast<UInt32>(i % 3));
            mRenderer.SetTexture(reinterpret_cast<ITexture*>(&textures[i % 3]), 0);
            Draw(i % 2 == 0 ? &solid : &glass, &vertices[i], &transforms[i]);
            mRenderer.PushObjectForUpdating(nullptr, 0.0f);
        }
    };
    const auto allocated = [&]
    {
        return mRenderer.GetLogicContext().GetNumberOfAllocatedRecords() +
               mRenderer.GetRenderContext().GetNumberOfAllocatedRecords();
    };
    RunFrame(build);
    RunFrame(build);
    const UInt32 afterTwo = allocated();
    EXPECT_GT(afterTwo, 50u);
    for (int frame = 0; frame < 5; ++frame)
    {
        RunFrame(build);
    }
    EXPECT_EQ(allocated(), afterTwo);
    EXPECT_EQ(mRenderer.GetNumberOfDrawnItems(), 50u);
}
} // namespace
} // namespace Vesk::Video::Testing
