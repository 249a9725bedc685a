#include "engine/video/gl/gl_material.h"

#include "engine/video/gl/gl_camera.h"
#include "engine/video/gl/tests/gl_test_renderer.h"
#include "testing/case_table.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
using namespace Vesk;
using namespace Vesk::Video;
using GlPlatform::EntryPoint;
using GlPlatform::GetCallCount;
using GlPlatform::GetTotalCallCount;

GLint GetInteger(GLenum name)
{
    GLint value = -1;
    GlPlatform::glGetIntegerv(name, &value);
    return value;
}

Bool IsCapabilityOn(GLenum capability)
{
    return GlPlatform::glIsEnabled(capability) == GL_TRUE;
}

UInt32 ColorWriteBits()
{
    GLboolean mask[4] = {GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE};
    GlPlatform::glGetBooleanv(GL_COLOR_WRITEMASK, mask);
    return (mask[0] ? 1u : 0u) | (mask[1] ? 2u : 0u) | (mask[2] ? 4u : 0u) | (mask[3] ? 8u : 0u);
}

class GlMaterialTest : public GlTest::GlRendererTest
{
protected:
    void PrepareTest() override
    {
        GlTest::GlRendererTest::PrepareTest();
        // The whole surface as view and scissor, as the renderer leaves it before the first camera.
        GlEs20::View view(&mRenderer);
        view.SetScreenRect(0, kWidth, 0, kHeight);
        view.Enable();
        mRenderer.mState.mCameraRect = mRenderer.mState.mViewRect;
        GlPlatform::ResetCallCounts();
    }

    GlEs20::Material mMaterial{&mRenderer};
};

struct StateCase
{
    const char* what;
    std::function<void(GlEs20::Material&)> configure;
    std::function<void()> check;
};

// Each engine value reaches the context as its GL counterpart: the driver's own answers show it.
TEST_F(GlMaterialTest, EnableBringsTheContextInLineWithTheMaterial)
{
    using SBA = IEnums::StencilBufferAction;
    using BF = IEnums::BlendFunction;
    const StateCase cases[] = {
        {"defaults: back faces culled, colour and depth writes, LEQUAL, no stencil, no blending",
         [](GlEs20::Material&) {},
         []
         {
             EXPECT_TRUE(IsCapabilityOn(GL_CULL_FACE));
             EXPECT_EQ(GetInteger(GL_CULL_FACE_MODE), GL_BACK);
             EXPECT_EQ(ColorWriteBits(), 15u);
             EXPECT_TRUE(IsCapabilityOn(GL_DEPTH_TEST));
             EXPECT_EQ(GetInteger(GL_DEPTH_WRITEMASK), GL_TRUE);
             EXPECT_EQ(GetInteger(GL_DEPTH_FUNC), GL_LEQUAL);
             EXPECT_FALSE(IsCapabilityOn(GL_STENCIL_TEST));
             EXPECT_FALSE(IsCapabilityOn(GL_BLEND));
             EXPECT_FALSE(IsCapabilityOn(GL_POLYGON_OFFSET_FILL));
         }},
        {"visible faces NONE culls both faces",
         [](GlEs20::Material& m) { m.SetVisibleFaces(IEnums::PolygonFaces::NONE); },
         []
         {
             EXPECT_TRUE(IsCapabilityOn(GL_CULL_FACE));
             EXPECT_EQ(GetInteger(GL_CULL_FACE_MODE), GL_FRONT_AND_BACK);
         }},
        {"visible faces BACK_ONLY culls front faces",
         [](GlEs20::Material& m) { m.SetVisibleFaces(IEnums::PolygonFaces::BACK_ONLY); },
         []
         {
             EXPECT_TRUE(IsCapabilityOn(GL_CULL_FACE));
             EXPECT_EQ(GetInteger(GL_CULL_FACE_MODE), GL_FRONT);
         }},
        {"visible faces FRONT_AND_BACK disables culling",
         [](GlEs20::Material& m) { m.SetVisibleFaces(IEnums::PolygonFaces::FRONT_AND_BACK); },
         [] { EXPECT_FALSE(IsCapabilityOn(GL_CULL_FACE)); }},
        {"colour mask red and alpha",
         [](GlEs20::Material& m) { m.SetColorBufferMask(static_cast<IEnums::ColorBufferMask>(9)); },
         [] { EXPECT_EQ(ColorWriteBits(), 9u); }},
        {"colour mode NONE writes no channel",
         [](GlEs20::Material& m) { m.SetColorBufferMode(IEnums::ColorBufferMode::NONE); },
         [] { EXPECT_EQ(ColorWriteBits(), 0u); }},
        {"depth NONE disables the depth test",
         [](GlEs20::Material& m) { m.SetDepthBufferMode(IEnums::DepthBufferMode::NONE); },
         [] { EXPECT_FALSE(IsCapabilityOn(GL_DEPTH_TEST)); }},
        {"depth READ_ONLY tests without writing",
         [](GlEs20::Material& m)
         {
             m.SetDepthBufferMode(IEnums::DepthBufferMode::READ_ONLY);
             m.SetDepthTestFunction(IEnums::DepthTestFunction::GREATER);
         },
         []
         {
             EXPECT_TRUE(IsCapabilityOn(GL_DEPTH_TEST));
             EXPECT_EQ(GetInteger(GL_DEPTH_WRITEMASK), GL_FALSE);
             EXPECT_EQ(GetInteger(GL_DEPTH_FUNC), GL_GREATER);
         }},
        {"depth function outside the table falls back to LEQUAL",
         [](GlEs20::Material& m)
         {
             m.SetDepthTestFunction(IEnums::DepthTestFunction::NEVER);
             m.SetDepthTestFunction(static_cast<IEnums::DepthTestFunction>(42));
         },
         [] { EXPECT_EQ(GetInteger(GL_DEPTH_FUNC), GL_LEQUAL); }},
        {"stencil READ_AND_WRITE with separate faces",
         [](GlEs20::Material& m)
         {
             m.SetStencilBufferMode(IEnums::StencilBufferMode::READ_AND_WRITE);
             m.SetStencilBufferMask(0x0F);
             m.SetStencilTestFunction(IEnums::StencilTestFunction::EQUAL, IEnums::StencilTestFunction::NOT_EQUAL);
             m.SetStencilTestReferenceValue(3, 5);
             m.SetStencilTestMask(0xF0, 0x0F);
             m.SetStencilBufferActionForFailedStencilTest(SBA::REPLACE, SBA::INVERT);
             m.SetStencilBufferActionForFailedDepthTest(SBA::WRAPPED_INCREMENT, SBA::CLAMPED_DECREMENT);
             m.SetStencilBufferActionForPassedDepthTest(SBA::CLAMPED_INCREMENT, SBA::WRAPPED_DECREMENT);
         },
         []
         {
             EXPECT_TRUE(IsCapabilityOn(GL_STENCIL_TEST));
             EXPECT_EQ(GetInteger(GL_STENCIL_WRITEMASK), 0x0F);
             EXPECT_EQ(GetInteger(GL_STENCIL_FUNC), GL_EQUAL);
             EXPECT_EQ(GetInteger(GL_STENCIL_BACK_FUNC), GL_NOTEQUAL);
             EXPECT_EQ(GetInteger(GL_STENCIL_REF), 3);
             EXPECT_EQ(GetInteger(GL_STENCIL_BACK_REF), 5);
             EXPECT_EQ(GetInteger(GL_STENCIL_VALUE_MASK), 0xF0);
             EXPECT_EQ(GetInteger(GL_STENCIL_BACK_VALUE_MASK), 0x0F);
             EXPECT_EQ(GetInteger(GL_STENCIL_FAIL), GL_REPLACE);
             EXPECT_EQ(GetInteger(GL_STENCIL_BACK_FAIL), GL_INVERT);
             EXPECT_EQ(GetInteger(GL_STENCIL_PASS_DEPTH_FAIL), GL_INCR_WRAP);
             EXPECT_EQ(GetInteger(GL_STENCIL_BACK_PASS_DEPTH_FAIL), GL_DECR);
             EXPECT_EQ(GetInteger(GL_STENCIL_PASS_DEPTH_PASS), GL_INCR);
             EXPECT_EQ(GetInteger(GL_STENCIL_BACK_PASS_DEPTH_PASS), GL_DECR_WRAP);
         }},
        {"stencil READ_ONLY writes nothing",
         [](GlEs20::Material& m) { m.SetStencilBufferMode(IEnums::StencilBufferMode::READ_ONLY); },
         []
         {
             EXPECT_TRUE(IsCapabilityOn(GL_STENCIL_TEST));
             EXPECT_EQ(GetInteger(GL_STENCIL_WRITEMASK), 0);
         }},
        {"alpha blending with separate factors and equations",
         [](GlEs20::Material& m)
         {
             m.SetBlendMode(IEnums::BlendMode::ALPHA);
             m.SetBlendFunction(BF::ONE, BF::ZERO, BF::DST_COLOR, BF::ONE_MINUS_CONSTANT_ALPHA);
             m.SetBlendEquation(IEnums::BlendEquation::SUBTRACT, IEnums::BlendEquation::REVERSE_SUBTRACT);
         },
         []
         {
             EXPECT_TRUE(IsCapabilityOn(GL_BLEND));
             EXPECT_EQ(GetInteger(GL_BLEND_SRC_RGB), GL_ONE);
             EXPECT_EQ(GetInteger(GL_BLEND_SRC_ALPHA), GL_ZERO);
             EXPECT_EQ(GetInteger(GL_BLEND_DST_RGB), GL_DST_COLOR);
             EXPECT_EQ(GetInteger(GL_BLEND_DST_ALPHA), GL_ONE_MINUS_CONSTANT_ALPHA);
             EXPECT_EQ(GetInteger(GL_BLEND_EQUATION_RGB), GL_FUNC_SUBTRACT);
             EXPECT_EQ(GetInteger(GL_BLEND_EQUATION_ALPHA), GL_FUNC_REVERSE_SUBTRACT);
         }},
        {"depth offsets (0, 1) enable polygon offset", [](GlEs20::Material& m) { m.SetConstantDepthOffset(1.0f); },
         []
         {
             EXPECT_TRUE(IsCapabilityOn(GL_POLYGON_OFFSET_FILL));
             GLfloat units = 0;
             GlPlatform::glGetFloatv(GL_POLYGON_OFFSET_UNITS, &units);
             EXPECT_EQ(units, 1.0f);
         }},
    };
    TestSupport::ForEachCase(cases,
                             [&](const StateCase& c)
                             {
                                 mRenderer.mState.Reset();
                                 GlEs20::Material material(&mRenderer);
                                 c.configure(material);
                                 EXPECT_TRUE(material.Enable());
                                 EXPECT_EQ(mRenderer.mState.mCurrentMaterial, &material);
                                 c.check();
                                 EXPECT_EQ(GlPlatform::glGetError(), static_cast<GLenum>(GL_NO_ERROR));
                             });
}

// Enabling the current material again costs no GL call at all, and in particular does not clear again.
TEST_F(GlMaterialTest, EnablingTheCurrentMaterialAgainCallsNoGlFunction)
{
    mMaterial.SetClearColorBuffer(true);
    mMaterial.SetColorClearValue(Color(1.0f, 0.0f, 0.0f, 1.0f));
    ASSERT_TRUE(mMaterial.Enable());
    EXPECT_EQ(GetCallCount(EntryPoint::Clear), 1u);
    EXPECT_EQ(GlTest::ReadPixel(3, 3), 0xFF0000FFu);
    GlPlatform::glClearColor(0.0f, 0.0f, 1.0f, 1.0f);
    GlPlatform::glClear(GL_COLOR_BUFFER_BIT);
    GlPlatform::ResetCallCounts();
    ASSERT_TRUE(mMaterial.Enable());
    EXPECT_EQ(GetTotalCallCount(), 0u);
    EXPECT_EQ(GlTest::ReadPixel(3, 3), 0x0000FFFFu);
    EXPECT_EQ(mRenderer.mState.mPreviousMaterial, &mMaterial);
}

// A second material with equal settings calls nothing either: every value is compared with the cache.
TEST_F(GlMaterialTest, AnEqualMaterialCallsNoGlFunction)
{
    ASSERT_TRUE(mMaterial.Enable());
    GlEs20::Material same(&mRenderer);
    GlPlatform::ResetCallCounts();
    ASSERT_TRUE(same.Enable());
    EXPECT_EQ(GetTotalCallCount(), 0u);
    EXPECT_EQ(mRenderer.mState.mPreviousMaterial, &mMaterial);
    EXPECT_EQ(mRenderer.mState.mCurrentMaterial, &same);
}

// WRITE_ONLY depth forces ALWAYS; the cache then holds ALWAYS, so the way back re-issues LEQUAL.
TEST_F(GlMaterialTest, DepthWriteOnlyForcesAlwaysAndTheWayBackRestoresTheFunction)
{
    ASSERT_TRUE(mMaterial.Enable());
    GlEs20::Material writeOnly(&mRenderer);
    writeOnly.SetDepthBufferMode(IEnums::DepthBufferMode::WRITE_ONLY);
    GlPlatform::ResetCallCounts();
    ASSERT_TRUE(writeOnly.Enable());
    EXPECT_EQ(GetInteger(GL_DEPTH_FUNC), GL_ALWAYS);
    EXPECT_EQ(GetInteger(GL_DEPTH_WRITEMASK), GL_TRUE);
    EXPECT_EQ(GetCallCount(EntryPoint::DepthFunc), 1u);
    GlPlatform::ResetCallCounts();
    ASSERT_TRUE(mMaterial.Enable());
    EXPECT_EQ(GetInteger(GL_DEPTH_FUNC), GL_LEQUAL);
    EXPECT_EQ(GetCallCount(EntryPoint::DepthFunc), 1u);
}

// WRITE_ONLY stencil lets every fragment through and keeps whatever the buffer holds, whatever the material's own
// functions and actions say.
TEST_F(GlMaterialTest, StencilWriteOnlyKeepsTheStencilContents)
{
    using SBA = IEnums::StencilBufferAction;
    GlEs20::Material replacing(&mRenderer);
    replacing.SetStencilBufferMode(IEnums::StencilBufferMode::READ_AND_WRITE);
    replacing.SetStencilTestFunction(IEnums::StencilTestFunction::LESS, IEnums::StencilTestFunction::LESS);
    replacing.SetStencilBufferActionForPassedDepthTest(SBA::REPLACE, SBA::REPLACE);
    ASSERT_TRUE(replacing.Enable());
    EXPECT_EQ(GetInteger(GL_STENCIL_PASS_DEPTH_PASS), GL_REPLACE);

    mMaterial.SetStencilBufferMode(IEnums::StencilBufferMode::WRITE_ONLY);
    mMaterial.SetStencilBufferActionForPassedDepthTest(SBA::INVERT, SBA::INVERT);
    ASSERT_TRUE(mMaterial.Enable());
    EXPECT_TRUE(IsCapabilityOn(GL_STENCIL_TEST));
    EXPECT_EQ(GetInteger(GL_STENCIL_WRITEMASK), 255);
    for (GLenum name : {GL_STENCIL_FUNC, GL_STENCIL_BACK_FUNC})
    {
        EXPECT_EQ(GetInteger(name), GL_ALWAYS);
    }
    for (GLenum name : {GL_STENCIL_FAIL, GL_STENCIL_PASS_DEPTH_FAIL, GL_STENCIL_PASS_DEPTH_PASS, GL_STENCIL_BACK_FAIL,
                        GL_STENCIL_BACK_PASS_DEPTH_FAIL, GL_STENCIL_BACK_PASS_DEPTH_PASS})
    {
        EXPECT_EQ(GetInteger(name), GL_KEEP);
    }
    // The cache agrees: the replacing material sends its functions and actions again.
    GlPlatform::ResetCallCounts();
    ASSERT_TRUE(replacing.Enable());
    EXPECT_EQ(GetCallCount(EntryPoint::StencilFuncSeparate), 2u);
    EXPECT_EQ(GetCallCount(EntryPoint::StencilOpSeparate), 2u);
    EXPECT_EQ(GetInteger(GL_STENCIL_PASS_DEPTH_PASS), GL_REPLACE);
}

// Blend functions changed while blending is off reach GL only when blending is on again.
TEST_F(GlMaterialTest, BlendFunctionsWaitUntilBlendingIsOn)
{
    mMaterial.SetBlendMode(IEnums::BlendMode::ALPHA);
    ASSERT_TRUE(mMaterial.Enable());
    GlEs20::Material opaque(&mRenderer);
    opaque.SetBlendFunction(IEnums::BlendFunction::ONE, IEnums::BlendFunction::ONE, IEnums::BlendFunction::ZERO,
                            IEnums::BlendFunction::ZERO);
    GlPlatform::ResetCallCounts();
    ASSERT_TRUE(opaque.Enable());
    EXPECT_FALSE(IsCapabilityOn(GL_BLEND));
    EXPECT_EQ(GetCallCount(EntryPoint::BlendFuncSeparate), 0u);
    EXPECT_EQ(GetInteger(GL_BLEND_SRC_RGB), GL_SRC_ALPHA);

    opaque.SetBlendMode(IEnums::BlendMode::ALPHA);
    mRenderer.mState.mCurrentMaterial = nullptr;
    ASSERT_TRUE(opaque.Enable());
    EXPECT_TRUE(IsCapabilityOn(GL_BLEND));
    EXPECT_EQ(GetCallCount(EntryPoint::BlendFuncSeparate), 1u);
    EXPECT_EQ(GetInteger(GL_BLEND_SRC_RGB), GL_ONE);
    EXPECT_EQ(GetInteger(GL_BLEND_DST_RGB), GL_ZERO);
}

// Offsets back to (0, 0) switch polygon offset off again.
TEST_F(GlMaterialTest, ZeroDepthOffsetsDisablePolygonOffset)
{
    mMaterial.SetVariableDepthOffset(2.0f);
    ASSERT_TRUE(mMaterial.Enable());
    EXPECT_TRUE(IsCapabilityOn(GL_POLYGON_OFFSET_FILL));
    GLfloat factor = 0;
    GlPlatform::glGetFloatv(GL_POLYGON_OFFSET_FACTOR, &factor);
    EXPECT_EQ(factor, 2.0f);
    GlEs20::Material flat(&mRenderer);
    ASSERT_TRUE(flat.Enable());
    EXPECT_FALSE(IsCapabilityOn(GL_POLYGON_OFFSET_FILL));
}

// A clear that a material asks for covers the whole frame buffer, not only the scissor rectangle, through the masks
// that the material has just set.
TEST_F(GlMaterialTest, MaterialClearCoversTheWholeFrameBufferThroughItsMasks)
{
    GlPlatform::glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    GlPlatform::glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    GlPlatform::glClear(GL_COLOR_BUFFER_BIT);
    GlPlatform::glScissor(2, 2, 4, 4);
    mMaterial.SetClearColorBuffer(true);
    mMaterial.SetColorClearValue(Color(1.0f, 1.0f, 1.0f, 1.0f));
    mMaterial.SetColorBufferMask(static_cast<IEnums::ColorBufferMask>(1));
    ASSERT_TRUE(mMaterial.Enable());
    EXPECT_EQ(GlTest::ReadPixel(0, 0), 0xFF000000u);
    EXPECT_EQ(GlTest::ReadPixel(kWidth - 1, kHeight - 1), 0xFF000000u);
    EXPECT_TRUE(IsCapabilityOn(GL_SCISSOR_TEST));
}

// With the light mask on and a valid light rectangle the scissor narrows to it; a material without the mask puts the
// camera rectangle back.
TEST_F(GlMaterialTest, LightMaskNarrowsTheScissorToTheLightRectangle)
{
    State& state = mRenderer.mState;
    state.mCameraRect = {1, 2, 13, 14};
    state.mLightRect = {4, 5, 4, 9};
    state.mLightRectValid = true;
    GlEs20::Material masked(&mRenderer);
    masked.SetLightMaskEnabled(true);
    ASSERT_TRUE(masked.Enable());
    GLint box[4] = {};
    GlPlatform::glGetIntegerv(GL_SCISSOR_BOX, box);
    EXPECT_EQ((std::vector<GLint>(box, box + 4)), (std::vector<GLint>{4, 5, 0, 4}));
    EXPECT_TRUE(state.mLightScissorActive);
    EXPECT_TRUE(state.mScissorEmpty);

    ASSERT_TRUE(mMaterial.Enable());
    GlPlatform::glGetIntegerv(GL_SCISSOR_BOX, box);
    EXPECT_EQ((std::vector<GLint>(box, box + 4)), (std::vector<GLint>{1, 2, 12, 12}));
    EXPECT_FALSE(state.mLightScissorActive);
    EXPECT_FALSE(state.mScissorEmpty);
}

TEST_F(GlMaterialTest, DisableLeavesNoCurrentMaterial)
{
    ASSERT_TRUE(mMaterial.Enable());
    ASSERT_TRUE(mMaterial.Disable());
    EXPECT_EQ(mRenderer.mState.mCurrentMaterial, nullptr);
    EXPECT_EQ(mRenderer.mState.mPreviousMaterial, &mMaterial);
}

// Values outside the mapping tables give the tables' defaults.
TEST(GlMaterialMapping, ValuesOutsideTheTablesMapToTheDefaults)
{
    EXPECT_EQ(GlEs20::ToGlBlendFunction(static_cast<IEnums::BlendFunction>(99)), static_cast<GLenum>(GL_ONE));
    EXPECT_EQ(GlEs20::ToGlStencilFunction(static_cast<IEnums::StencilTestFunction>(0)), static_cast<GLenum>(GL_ALWAYS));
    EXPECT_EQ(GlEs20::ToGlStencilAction(static_cast<IEnums::StencilBufferAction>(9)), static_cast<GLenum>(GL_KEEP));
    EXPECT_EQ(GlEs20::ToGlBlendEquation(static_cast<IEnums::BlendEquation>(0)), static_cast<GLenum>(GL_FUNC_ADD));
}
} // namespace
