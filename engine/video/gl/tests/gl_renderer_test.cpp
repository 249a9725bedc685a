#include "engine/video/gl/gl_renderer.h"

#include "engine/base/feature_set.h"
#include "engine/base/thread.h"
#include "engine/imaging/video_stream.h"
#include "engine/video/core/frame_context.h"
#include "engine/video/core/light.h"
#include "engine/video/core/tests/light_stage_steps.h"
#include "engine/video/gl/gl_color_converter.h"
#include "engine/video/gl/gl_fixed_program.h"
#include "engine/video/gl/gl_material.h"
#include "engine/video/gl/gl_state.h"
#include "engine/video/gl/gl_texture.h"
#include "engine/video/gl/gl_texture_toucher.h"
#include "engine/video/gl/gl_validator.h"
#include "engine/video/gl/tests/gl_test_context.h"
#include "testing/captured_output.h"
#include "testing/case_table.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace
{
using namespace Vesk;
using namespace Vesk::Video;
using F = IEnums::Feature;
using SL = IEnums::ShaderLanguage;
using PF = IEnums::PixelFormat;

// A started renderer of either flavour in a real context, with a feature set of its own.
template <class RendererClass> class StartedRenderer
{
public:
    Bool Start(UInt32 width, UInt32 height)
    {
        mRenderer.RegisterRenderThread(System::Thread::GetCurrentThreadId());
        return mRenderer.Init(nullptr, nullptr, &mFeatures, nullptr, width, height) && mRenderer.Start();
    }
    void Stop()
    {
        mRenderer.Stop();
        mRenderer.DeInit();
    }

    RendererClass mRenderer;
    Util::FeatureSet mFeatures;
};

class GlBackEndRendererTest : public GlTest::GlContextTest
{
};

TEST_F(GlBackEndRendererTest, Es20StartReadsTheCapabilitiesIntoTheFeatureSet)
{
    StartedRenderer<GlEs20::Renderer> started;
    ASSERT_TRUE(started.Start(kWidth, kHeight));
    const Util::FeatureSet& features = started.mFeatures;
    EXPECT_TRUE(features.IsFeatureAvailable(F::FLAT_COLOR_TEXTURES));
    EXPECT_TRUE(features.IsFeatureAvailable(F::INDEX_BUFFER_FORMAT_UINT16));
    EXPECT_TRUE(features.IsFeatureAvailable(F::MAX_VERTEX_SHADER_ATTRIBUTE_COUNT_1));
    EXPECT_TRUE(features.IsFeatureAvailable(F::FRAGMENT_SHADERS));
    EXPECT_FALSE(features.IsFeatureAvailable(F::CUBE_MAP_DEPTH_TEXTURES));
    EXPECT_FALSE(features.IsFeatureAvailable(F::CLIENT_SIDE_ARRAYS));
    EXPECT_EQ(features.IsFeatureAvailable(F::FLAT_ARRAY_COLOR_TEXTURES), GlPlatform::IsTextureArraySupported());
    EXPECT_TRUE(started.mRenderer.GetValidator()->IsInitialized());
    EXPECT_NE(started.mRenderer.GetColorConverter()->GetProgram(0), 0u);
    EXPECT_NE(started.mRenderer.GetTextureToucher()->GetProgramRecord(0).mProgram, 0u);
    EXPECT_NE(started.mRenderer.GetDefaultConstants(), nullptr);
    // A texture made by class name is the renderer's GL texture.
    IObject* texture = started.mRenderer.CreateObject(String("Vesk::Video::GlEs20::Texture"));
    EXPECT_NE(dynamic_cast<GlEs20::Texture*>(texture), nullptr);
    started.mRenderer.DestroyObject(texture);
    started.Stop();
}

TEST_F(GlBackEndRendererTest, Es30HasNoClientSideArraysAndItsDefaultVertexArrayLivesFromStartToStop)
{
    StartedRenderer<GlEs30::Renderer> started;
    started.mFeatures.SetFeatureSupported(F::CLIENT_SIDE_ARRAYS, true);
    ASSERT_TRUE(started.Start(kWidth, kHeight));
    EXPECT_FALSE(started.mFeatures.IsFeatureAvailable(F::CLIENT_SIDE_ARRAYS));
    const GLuint vertexArray = started.mRenderer.GetDefaultVertexArray();
    ASSERT_NE(vertexArray, 0u);
    GLint bound = 0;
    GlPlatform::glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &bound);
    EXPECT_EQ(static_cast<GLuint>(bound), vertexArray);
    // The state cache's reset binds it again.
    GlPlatform::glBindVertexArray(0);
    started.mRenderer.GetState()->Reset();
    GlPlatform::glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &bound);
    EXPECT_EQ(static_cast<GLuint>(bound), vertexArray);
    IObject* texture = started.mRenderer.CreateObject(String("Vesk::Video::GlEs30::Texture"));
    EXPECT_NE(dynamic_cast<GlEs30::Texture*>(texture), nullptr);
    started.mRenderer.DestroyObject(texture);
    started.Stop();
    EXPECT_EQ(started.mRenderer.GetDefaultVertexArray(), 0u);
    EXPECT_FALSE(GlPlatform::glIsVertexArray(vertexArray));
}

struct LanguageCase
{
    const char* what;
    Bool es30;
    UInt32 index;
    SL language;
};

TEST(GlRendererLanguages, ShaderLanguagesInOrder)
{
    const LanguageCase cases[] = {
        {"ES 2.0 first", false, 0, SL::GLSL_ES_120}, {"ES 2.0 second", false, 1, SL::UNDEFINED},
        {"ES 3.0 first", true, 0, SL::GLSL_ES_300},  {"ES 3.0 second", true, 1, SL::GLSL_ES_120},
        {"ES 3.0 third", true, 2, SL::UNDEFINED},
    };
    GlEs20::Renderer es20;
    GlEs30::Renderer es30;
    TestSupport::ForEachCase(cases,
                             [&](const LanguageCase& c)
                             {
                                 const GlEs20::Renderer& renderer = c.es30 ? es30 : es20;
                                 EXPECT_EQ(renderer.GetShaderLanguage(c.index), c.language);
                             });
    EXPECT_EQ(es20.GetNumberOfShaderLanguages(), 1u);
    EXPECT_EQ(es30.GetNumberOfShaderLanguages(), 2u);
    EXPECT_EQ(es20.GetVideoApi(), IEnums::VideoApi::GLES20);
    EXPECT_EQ(es30.GetVideoApi(), IEnums::VideoApi::GLES30);
    EXPECT_EQ(es30.GetClassInfo().GetClassName(), "Vesk::Video::GlEs30::Renderer");
}

TEST_F(GlBackEndRendererTest, ViewportOfWidthZeroHasAReciprocalOfZero)
{
    StartedRenderer<GlEs20::Renderer> started;
    ASSERT_TRUE(started.Start(kWidth, kHeight));
    started.mRenderer.SetViewport(0, 0, 0, 8);
    const Video::State& state = *started.mRenderer.GetState();
    EXPECT_EQ(state.mViewportInverseWidth, 0.0f);
    EXPECT_EQ(state.mViewportInverseHeight, 0.125f);
    started.Stop();
}

using Vesk::Video::Testing::BoundedLight;

// A keyed light stage bounds the light rectangle in pixels of the viewport drawn into (here 64 x 32, not the
// display's size), clamped to the camera's rectangle; the scissor box is the camera's until an item narrows it.
TEST_F(GlBackEndRendererTest, AKeyLightStageBoundsTheLightRectangleInViewportPixels)
{
    StartedRenderer<GlEs20::Renderer> started;
    ASSERT_TRUE(started.Start(kWidth, kHeight));
    GlEs20::Renderer& renderer = started.mRenderer;
    Video::State& state = *renderer.GetState();
    renderer.SetViewport(0, 0, 64, 32);
    state.mCameraRect = {8, 0, 56, 32};
    state.mLightScissorActive = true;
    {
        BoundedLight light(&renderer, Math::Vector<Float>(-0.5f, -1.0f, 0.75f, 2.0f));
        Frame::LightStageItem stage;
        stage.mKeyLight = &light;
        renderer.ApplyLightStage(&stage);
    }
    EXPECT_TRUE(state.mLightRectValid);
    const Video::State::Rect& rect = state.mLightRect;
    EXPECT_THAT((std::vector<SInt32>{rect.mLeft, rect.mBottom, rect.mRight, rect.mTop}),
                testing::ElementsAre(16, 0, 56, 32));
    GLint box[4] = {};
    GlPlatform::glGetIntegerv(GL_SCISSOR_BOX, box);
    EXPECT_THAT(box, testing::ElementsAre(8, 0, 48, 32));
    EXPECT_FALSE(state.mLightScissorActive);

    renderer.ApplyLightStage(nullptr);
    EXPECT_FALSE(state.mLightRectValid) << "the default stage has no light rectangle";
    started.Stop();
}

// Each light stage starts from the camera's box: a stage whose light lies outside the view skips its light-masked
// items, and the next stage, lit inside the view, draws its items again (with the same material still current),
// inside its own light's rectangle.
TEST_F(GlBackEndRendererTest, ALightStageAfterOneWhoseLightIsOutsideTheViewDrawsWithinItsOwnLight)
{
    StartedRenderer<GlEs20::Renderer> started;
    ASSERT_TRUE(started.Start(kWidth, kHeight));
    GlEs20::Renderer& renderer = started.mRenderer;
    Video::State& state = *renderer.GetState();
    renderer.SetViewport(0, 0, 64, 32);
    state.mCameraRect = {0, 0, 64, 32};
    {
        GlEs20::Material material(&renderer);
        material.SetLightMaskEnabled(true);
        Vesk::Video::Testing::OutsideThenRightHalfStages stages(&renderer);

        renderer.ApplyLightStage(&stages.mFirst);
        ASSERT_TRUE(material.Enable());
        EXPECT_TRUE(state.mScissorEmpty) << "the light outside the view leaves nothing to draw";

        renderer.ApplyLightStage(&stages.mSecond);
        ASSERT_TRUE(material.Enable());
        EXPECT_FALSE(state.mScissorEmpty);
        GLint box[4] = {};
        GlPlatform::glGetIntegerv(GL_SCISSOR_BOX, box);
        EXPECT_THAT(box, testing::ElementsAre(32, 0, 32, 32));
    }
    started.Stop();
}

// Stop keeps the colour converter's and the texture toucher's GL programs, so a second Start uses them again
// instead of making (and leaking) a new set.
TEST_F(GlBackEndRendererTest, ARestartedRendererKeepsItsHelperPrograms)
{
    StartedRenderer<GlEs20::Renderer> started;
    ASSERT_TRUE(started.Start(kWidth, kHeight));
    GlEs20::Renderer& renderer = started.mRenderer;
    const GLuint converter = renderer.GetColorConverter()->GetProgram(3);
    const GLuint toucher = renderer.GetTextureToucher()->GetProgramRecord(1).mProgram;
    ASSERT_TRUE(renderer.Stop());
    ASSERT_TRUE(renderer.Start());
    EXPECT_EQ(renderer.GetColorConverter()->GetProgram(3), converter);
    EXPECT_EQ(renderer.GetTextureToucher()->GetProgramRecord(1).mProgram, toucher);
    started.Stop();
}

TEST_F(GlBackEndRendererTest, SecondBranchUnderAKeyIsRefused)
{
    StartedRenderer<GlEs20::Renderer> started;
    ASSERT_TRUE(started.Start(kWidth, kHeight));
    GlEs20::Renderer& renderer = started.mRenderer;
    auto* first = new GlEs20::FixedProgramBranch(&renderer, 0, 0);
    auto* second = new GlEs20::FixedProgramBranch(&renderer, 0, 0);
    EXPECT_TRUE(renderer.SetFixedProgramBranch(3, first));
    const std::string printed =
        TestSupport::PrintedToStderr([&] { EXPECT_FALSE(renderer.SetFixedProgramBranch(3, second)); });
    EXPECT_THAT(printed, testing::HasSubstr("Branch 3 already set"));
    EXPECT_EQ(renderer.GetFixedProgramBranch(3), first);
    EXPECT_EQ(renderer.GetFixedProgramBranch(2), nullptr);
    EXPECT_EQ(renderer.GetFixedProgramBranch(40), nullptr);
    second->Destroy();
    // Stop destroys the branches it keeps.
    started.Stop();
}

struct ScreenshotCase
{
    const char* what;
    IEnums::Orientation orientation;
    UInt32 width;
    UInt32 height;
    // Window pixel (x, y from the bottom) expected at stream pixel (0, 0).
    UInt32 windowX;
    UInt32 windowY;
};

// The window is 16 x 8 with a distinct colour per pixel; each orientation puts a known window pixel first.
TEST_F(GlBackEndRendererTest, ScreenshotOrientations)
{
    StartedRenderer<GlEs20::Renderer> started;
    ASSERT_TRUE(started.Start(16, 8));
    GlPlatform::glEnable(GL_SCISSOR_TEST);
    GlPlatform::glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    for (UInt32 y = 0; y < 8; ++y)
    {
        for (UInt32 x = 0; x < 16; ++x)
        {
            GlPlatform::glScissor(static_cast<GLint>(x), static_cast<GLint>(y), 1, 1);
            GlPlatform::glClearColor(Float(x) / 255.0f, Float(y) / 255.0f, 0.5f, 1.0f);
            GlPlatform::glClear(GL_COLOR_BUFFER_BIT);
        }
    }
    using O = IEnums::Orientation;
    const ScreenshotCase cases[] = {
        {"upright: the top window row first", O::ROTATE_0, 16, 8, 0, 7},
        {"upside down: the bottom row, mirrored", O::ROTATE_180, 16, 8, 15, 0},
        {"quarter turn counter-clockwise", O::ROTATE_90_CCW, 8, 16, 0, 0},
        {"quarter turn clockwise", O::ROTATE_90_CW, 8, 16, 15, 7},
    };
    TestSupport::ForEachCase(cases,
                             [&](const ScreenshotCase& c)
                             {
                                 Util::VideoStream stream(PF::R8_G8_B8_A8, c.width, c.height,
                                                          IEnums::MipMapGenerationMode::NONE);
                                 ASSERT_TRUE(stream.CreateDecodedData());
                                 ASSERT_TRUE(started.mRenderer.GetScreenshot(&stream, c.orientation));
                                 const UInt8* first = stream.GetPixels(0, 0).GetData();
                                 EXPECT_EQ(first[0], c.windowX);
                                 EXPECT_EQ(first[1], c.windowY);
                             });
    Util::VideoStream wrongSize(PF::R8_G8_B8_A8, 8, 16, IEnums::MipMapGenerationMode::NONE);
    wrongSize.CreateDecodedData();
    EXPECT_FALSE(started.mRenderer.GetScreenshot(&wrongSize, O::ROTATE_0));
    Util::VideoStream wrongFormat(PF::R8_G8_B8, 16, 8, IEnums::MipMapGenerationMode::NONE);
    wrongFormat.CreateDecodedData();
    EXPECT_FALSE(started.mRenderer.GetScreenshot(&wrongFormat, O::ROTATE_0));
    started.Stop();
}

// After an item with three textures, an item with one texture leaves units 1 and 2 empty; while the scissor box is
// empty only vertices, constants and material switch.
TEST_F(GlBackEndRendererTest, DrawItemsDisablesTheTexturesBeyondTheItemsCount)
{
    StartedRenderer<GlEs20::Renderer> started;
    ASSERT_TRUE(started.Start(kWidth, kHeight));
    GlEs20::Renderer& renderer = started.mRenderer;
    std::unique_ptr<GlEs20::Texture> textures[3];
    Frame::TextureSet three;
    Frame::TextureSet one;
    for (UInt32 i = 0; i < 3; ++i)
    {
        textures[i] = std::make_unique<GlEs20::Texture>(&renderer);
        textures[i]->SetMipMapsEnabled(false);
        textures[i]->SetTargetFormat(0, 2, 2, PF::R8_G8_B8_A8, true);
        ASSERT_TRUE(textures[i]->Init());
        three.mEntries[i] = textures[i].get();
    }
    three.mCount = 3;
    one.mEntries[0] = textures[0].get();
    one.mCount = 1;
    Frame::ItemState first;
    first.mTextureSet = &three;
    Frame::ItemState second;
    second.mTextureSet = &one;
    Frame::ItemState* items[2] = {&first, &second};
    auto& state = static_cast<GlEs20::State&>(*renderer.GetState());
    state.Reset();
    renderer.DrawItems(items, 1);
    EXPECT_EQ(state.mCurrentTextures[2], textures[2].get());
    EXPECT_EQ(state.mNumberOfEnabledTextureUnits, 3u);
    renderer.DrawItems(items + 1, 1);
    EXPECT_EQ(state.mCurrentTextures[0], textures[0].get());
    EXPECT_EQ(state.mCurrentTextures[1], nullptr);
    EXPECT_EQ(state.mCurrentTextures[2], nullptr);
    EXPECT_EQ(state.mBoundTextures[GlEs20::State::Texture2D][2], 0u);
    EXPECT_EQ(state.mNumberOfEnabledTextureUnits, 1u);

    state.mScissorEmpty = true;
    renderer.DrawItems(items, 1);
    EXPECT_EQ(state.mCurrentTextures[1], nullptr) << "no texture is enabled while the scissor box is empty";
    state.mScissorEmpty = false;
    for (auto& texture : textures)
    {
        texture->DeInit();
    }
    started.Stop();
}
} // namespace
