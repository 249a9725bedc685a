#include "engine/video/core/state.h"

#include "engine/base/vector.h"
#include "testing/case_table.h"

#include <gtest/gtest.h>

#include <limits>
#include <tuple>

namespace Vesk::Video
{
namespace
{
ICamera* const kSomeCamera = reinterpret_cast<ICamera*>(0x10);
IVertices* const kSomeVertices = reinterpret_cast<IVertices*>(0x20);
IBone* const kSomeBone = reinterpret_cast<IBone*>(0x30);

TEST(StateTest, NewStateHoldsZeroMasksAndUnknownReferences)
{
    State state(nullptr);
    EXPECT_EQ(state.GetFrameCounter(), 0u);
    EXPECT_EQ(state.mRenderStates.mColorBufferMask, 0u);
    EXPECT_EQ(state.mRenderStates.mDepthBufferMask, 0u);
    EXPECT_EQ(state.mRenderStates.mStencilWriteMask, 0u);
    EXPECT_EQ(state.mRenderStates.mStencilReference[0], -1);
    EXPECT_EQ(state.mRenderStates.mStencilReference[1], -1);
    EXPECT_EQ(state.mNativeBinding[0], -1);
    EXPECT_EQ(state.mNativeBinding[1], -1);
}

TEST(StateTest, ResetClearsBindingsAndAdvancesFrame)
{
    State state(nullptr);
    state.mCurrentCamera = kSomeCamera;
    state.mPreviousVertices = kSomeVertices;
    state.mCurrentBones[63] = kSomeBone;
    state.mPreviousBones[5] = kSomeBone;
    state.mRenderStates.mBlendMode = 2;
    state.mRenderStates.mColorBufferMask = 15;
    state.mRenderStates.mStencilReference[1] = 7;
    state.mLightScissorActive = true;
    state.mCameraRect.mRight = 640;
    state.mDepthOffsets[1] = 0.5f;
    state.mSamplerSlots.Add(3);
    state.mSamplerSlots.Add(4);
    state.mNumberOfBoundSamplers = 2;
    state.mTextureUnits[15].mBound = true;
    state.mNumberOfEnabledLights = 3;
    state.SetViewportSize(640, 480);

    state.Reset();
    state.Reset();

    EXPECT_EQ(state.GetFrameCounter(), 2u);
    EXPECT_EQ(state.mCurrentCamera, nullptr);
    EXPECT_EQ(state.mPreviousVertices, nullptr);
    EXPECT_EQ(state.mCurrentBones[63], nullptr);
    EXPECT_EQ(state.mPreviousBones[5], kSomeBone) << "the previous bones are kept";
    EXPECT_EQ(state.mRenderStates.mBlendMode, 0u);
    EXPECT_EQ(state.mRenderStates.mColorBufferMask, State::kUndefinedMask);
    EXPECT_EQ(state.mRenderStates.mDepthBufferMask, State::kUndefinedMask);
    EXPECT_EQ(state.mRenderStates.mStencilWriteMask, State::kUndefinedMask);
    EXPECT_EQ(state.mRenderStates.mStencilReference[1], -1);
    EXPECT_FALSE(state.mLightScissorActive);
    EXPECT_EQ(state.mCameraRect.mRight, 0);
    EXPECT_EQ(state.mDepthOffsets[1], 0.0f);
    ASSERT_EQ(state.mSamplerSlots.GetCount(), 2);
    EXPECT_EQ(state.mSamplerSlots[0], -1);
    EXPECT_EQ(state.mSamplerSlots[1], -1);
    EXPECT_EQ(state.mNumberOfBoundSamplers, 0u);
    EXPECT_FALSE(state.mTextureUnits[15].mBound);
    EXPECT_EQ(state.mNumberOfEnabledLights, 0u);
    EXPECT_EQ(state.mViewportWidth, 0.0f);
}

TEST(StateTest, ResetTextureUnitsTouchesOnlyTextureBindings)
{
    State state(nullptr);
    state.mCurrentCamera = kSomeCamera;
    state.mCurrentVertices = kSomeVertices;
    state.mTextureUnits[2].mBound = true;
    state.mSamplerSlots.Add(1);
    state.mNumberOfBoundSamplers = 1;

    state.ResetTextureUnits();

    EXPECT_EQ(state.mCurrentCamera, kSomeCamera);
    EXPECT_EQ(state.mCurrentVertices, kSomeVertices);
    EXPECT_FALSE(state.mTextureUnits[2].mBound);
    EXPECT_EQ(state.mSamplerSlots[0], -1);
    EXPECT_EQ(state.mNumberOfBoundSamplers, 0u);
    EXPECT_EQ(state.GetFrameCounter(), 0u);
}

TEST(StateTest, ViewportReciprocalsAreZeroForZeroSize)
{
    State state(nullptr);
    state.SetViewportSize(0, 4);
    EXPECT_EQ(state.mViewportInverseWidth, 0.0f);
    EXPECT_EQ(state.mViewportInverseHeight, 0.25f);
}

TEST(StateTest, ResetBufferMasksForgetsModesAndMasks)
{
    State state(nullptr);
    state.mRenderStates.mDepthBufferMode = 4;
    state.mRenderStates.mDepthBufferMask = 1;
    state.mRenderStates.mBlendMode = 2;
    state.mRenderStates.ResetBufferMasks();
    EXPECT_EQ(state.mRenderStates.mDepthBufferMode, 0u);
    EXPECT_EQ(state.mRenderStates.mDepthBufferMask, State::kUndefinedMask);
    EXPECT_EQ(state.mRenderStates.mBlendMode, 2u);
}

TEST(StateTest, KeepsVideoInterface)
{
    IVideoInterface* const host = reinterpret_cast<IVideoInterface*>(0x40);
    State state(host);
    EXPECT_EQ(state.GetVideoInterface(), host);
}
std::tuple<SInt32, SInt32, SInt32, SInt32> Edges(const State::Rect& rect)
{
    return {rect.mLeft, rect.mBottom, rect.mRight, rect.mTop};
}

TEST(StateTest, CameraRectIsTheCameraInsideTheViewAndEmptyOutsideIt)
{
    struct Case
    {
        const char* what;
        State::Rect screen;
        std::tuple<SInt32, SInt32, SInt32, SInt32> expected;
        Bool empty;
    };
    const Case cases[] = {
        {"inside the view", {20, 10, 200, 100}, {20, 10, 200, 100}, false},
        {"over every edge", {-50, -40, 900, 700}, {0, 0, 640, 480}, false},
        {"right of the view: empty at the view's edge, not inverted", {700, 10, 800, 100}, {700, 10, 700, 100}, true},
        {"below the view", {20, -90, 200, -10}, {20, 0, 200, 0}, true},
        {"of no width", {30, 10, 30, 100}, {30, 10, 30, 100}, true},
    };
    TestSupport::ForEachCase(cases,
                             [](const Case& c)
                             {
                                 State state(nullptr);
                                 state.mViewRect = State::Rect{0, 0, 640, 480};
                                 EXPECT_EQ(state.ClampCameraRect(c.screen), c.empty);
                                 EXPECT_EQ(Edges(state.mCameraRect), c.expected);
                             });
}

TEST(StateTest, LightRectIsTheLightsBoundsInPixelsInsideTheCamera)
{
    State state(nullptr);
    state.mCameraRect = State::Rect{100, 50, 500, 400};
    // Bounds -1..1 span the display: -0.5 is a quarter of the way, 0.75 seven eighths.
    state.SetLightRect(Math::Vector<Float>(-0.5f, -1.0f, 0.75f, 2.0f), 640, 480);
    EXPECT_TRUE(state.mLightRectValid);
    EXPECT_EQ(Edges(state.mLightRect), std::make_tuple(160, 50, 500, 400))
        << "left at 160 pixels, bottom and top and right clamped to the camera";
}

// A degenerate light's bounds (infinite, or not a number) give the camera's edges, never an undefined conversion.
TEST(StateTest, LightBoundsOutOfAnyRangeGiveTheCamerasEdges)
{
    State state(nullptr);
    state.mCameraRect = State::Rect{100, 50, 500, 400};
    const Float inf = std::numeric_limits<Float>::infinity();
    const Float nan = std::numeric_limits<Float>::quiet_NaN();
    state.SetLightRect(Math::Vector<Float>(-inf, nan, 1e30f, inf), 640, 480);
    EXPECT_EQ(Edges(state.mLightRect), std::make_tuple(100, 50, 500, 400));
    state.SetLightRect(Math::Vector<Float>(nan, -inf, nan, -1e30f), 640, 480);
    EXPECT_EQ(Edges(state.mLightRect), std::make_tuple(100, 50, 500, 50));
}
} // namespace
} // namespace Vesk::Video
