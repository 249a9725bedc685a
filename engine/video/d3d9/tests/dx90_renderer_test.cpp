// The Direct3D 9 renderer on a recording device: what the capabilities declare, how a frame is framed in scenes,
// and that per-item state reaches the device only where it changed.
#include "engine/base/i_feature_set.h"
#include "engine/video/core/frame_context.h"
#include "engine/video/core/light.h"
#include "engine/video/core/tests/light_stage_steps.h"
#include "engine/video/d3d9/dx90_camera.h"
#include "engine/video/d3d9/dx90_fixed_program.h"
#include "engine/video/d3d9/dx90_material.h"
#include "engine/video/d3d9/dx90_vertex_buffer.h"
#include "engine/video/d3d9/tests/dx90_test_context.h"
#include "testing/case_table.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Vesk::Video::Dx90
{
namespace
{
using Testing::Dx90Context;
using F = IEnums::Feature;

TEST(Dx90RendererCaps, NonPowerOfTwoFeaturesFollowTheTextureCaps)
{
    struct Case
    {
        const char* what;
        DWORD textureCaps;
        Bool limited;
        Bool full;
    };
    const Case cases[] = {
        {"POW2 only: powers of two only", D3DPTEXTURECAPS_POW2, false, false},
        {"NONPOW2CONDITIONAL only: powers of two only", D3DPTEXTURECAPS_NONPOW2CONDITIONAL, false, false},
        {"both: other sizes with restrictions", D3DPTEXTURECAPS_POW2 | D3DPTEXTURECAPS_NONPOW2CONDITIONAL, true, false},
        {"neither: any size", 0, true, true},
    };
    TestSupport::ForEachCase(
        cases,
        [](const Case& c)
        {
            D3DCAPS9 caps = D3dLayer::RecordingDevice9::DefaultCaps();
            caps.TextureCaps = c.textureCaps;
            Dx90Context context(caps);
            ASSERT_TRUE(context.mStarted);
            const IFeatureSet& features = context.mFeatures;
            EXPECT_EQ(features.IsFeatureAvailable(F::LIMITED_NON_POWER_OF_TWO_TEXTURES), c.limited);
            EXPECT_EQ(features.IsFeatureAvailable(F::FULL_NON_POWER_OF_TWO_TEXTURES), c.full);
            EXPECT_EQ(features.IsFeatureAvailable(F::LIMITED_NON_POWER_OF_TWO_FRAMEBUFFERS), c.limited);
            EXPECT_EQ(features.IsFeatureAvailable(F::FULL_NON_POWER_OF_TWO_FRAMEBUFFERS), c.full);
            EXPECT_EQ(context.mRenderer.HasLimitedNpotTextures(), c.limited);
            EXPECT_EQ(context.mRenderer.HasFullNpotTextures(), c.full);
        });
}

TEST(Dx90RendererCaps, AnisotropyAndShaderConstantsGradeTheirFeatures)
{
    D3DCAPS9 caps = D3dLayer::RecordingDevice9::DefaultCaps();
    caps.MaxAnisotropy = 1;
    caps.MaxVertexShaderConst = 256;
    {
        Dx90Context context(caps);
        ASSERT_TRUE(context.mStarted);
        EXPECT_FALSE(context.mFeatures.IsFeatureAvailable(F::TEXTURE_FILTER_ANISOTROPIC));
        EXPECT_FLOAT_EQ(context.mRenderer.GetMaxAnisotropy(), 1.0f);
        const UInt32 first = static_cast<UInt32>(F::MAX_VERTEX_SHADER_UNIFORM_VECTOR_COUNT_16);
        for (UInt32 step = 0; step < 5; ++step)
        {
            EXPECT_TRUE(context.mFeatures.IsFeatureAvailable(static_cast<F>(first + step))) << 16u << "<<" << step;
        }
        EXPECT_FALSE(context.mFeatures.IsFeatureAvailable(static_cast<F>(first + 5))) << "512 vectors";
        EXPECT_TRUE(context.mFeatures.IsFeatureAvailable(F::VERTEX_SHADERS));
        EXPECT_FALSE(context.mFeatures.IsFeatureAvailable(F::PIXEL_FORMAT_B8_G8_R8_A8));
    }
    caps.MaxAnisotropy = 16;
    Dx90Context context(caps);
    EXPECT_TRUE(context.mFeatures.IsFeatureAvailable(F::TEXTURE_FILTER_ANISOTROPIC));
    EXPECT_FLOAT_EQ(context.mRenderer.GetMaxAnisotropy(), 16.0f);
}

TEST(Dx90RendererCaps, StartWithoutCapabilitiesDeclaresNothing)
{
    Dx90Context context(D3dLayer::RecordingDevice9::DefaultCaps(), false);
    context.mDevice->FailNext("GetDeviceCaps");
    EXPECT_FALSE(context.mRenderer.Start());
    EXPECT_EQ(context.mRenderer.GetDefaultConstants(), nullptr);
    EXPECT_FALSE(context.mFeatures.IsFeatureAvailable(F::VERTEX_SHADERS));
}

TEST(Dx90RendererCaps, ShaderLanguagesFromModelThreeDown)
{
    Dx90Context context;
    using L = IEnums::ShaderLanguage;
    const L expected[] = {L::HLSL_30, L::HLSL_20B, L::HLSL_20A, L::HLSL_20, L::UNDEFINED};
    for (UInt32 i = 0; i < 5; ++i)
    {
        EXPECT_EQ(context.mRenderer.GetShaderLanguage(i), expected[i]) << i;
    }
    EXPECT_EQ(context.mRenderer.GetVideoApi(), IEnums::VideoApi::DX90);
}

TEST(Dx90RendererClasses, EveryObjectIsTheDirect3D9ClassOfItsKind)
{
    Dx90Context context;
    const char* const names[] = {"Bone",         "Camera",       "ConstantBuffer", "Constants",
                                 "FixedProgram", "FrameBuffer",  "IndexBuffer",    "Indices",
                                 "Light",        "Material",     "Shader",         "ShaderProgram",
                                 "Texture",      "VertexBuffer", "Vertices",       "View"};
    EXPECT_EQ(context.mRenderer.GetNumberOfObjectClasses(), 4u * Renderer::kNumberOfObjectClasses)
        << "every class of the fixed list, under its four name forms";
    for (const char* name : names)
    {
        IObject* object = context.mRenderer.CreateObject(String(name));
        ASSERT_NE(object, nullptr) << name;
        EXPECT_EQ(object->GetClassInfo().GetClassName(), String("Vesk::Video::Dx90::") + String(name));
        context.mRenderer.DestroyObject(object);
    }
}

// One triangle list with the fixed-function program, drawn by a camera through a view of the whole back buffer.
class Dx90SceneTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(context.mStarted);
        view = context.Create<IView>("View");
        view->SetScreenRect(0, 640, 0, 480);
        camera = context.Create<ICamera>("Camera");
        camera->SetView(view);
        camera->SetScreenRect(0, 640, 0, 480);
        camera->SetClearStencilBuffer(false);
        program = context.Create<FixedProgram>("FixedProgram");
        ASSERT_TRUE(program->Init());
        material = context.Create<IMaterial>("Material");
        material->SetProgram(program);
        ASSERT_TRUE(material->GetObjectInterface()->Init());
        buffer = context.Create<IVertexBuffer>("VertexBuffer");
        UInt32 offset = 0;
        buffer->AddPredefinedAttribute(IEnums::AttributeItem::COORD, IEnums::AttributeType::FLOAT_VECTOR_3, offset);
        buffer->SetData(positions, 3, offset);
        buffer->SetNumberOfVertices(3);
        ASSERT_TRUE(buffer->GetObjectInterface()->Init());
        vertices = context.Create<IVertices>("Vertices");
        vertices->AddVertexBuffer(buffer);
        ASSERT_TRUE(vertices->GetObjectInterface()->Init());
    }

    void BuildFrame(UInt32 items)
    {
        context.mRenderer.BeginSubmission();
        context.mRenderer.SetCamera(camera);
        context.mRenderer.SetMaterial(material);
        for (UInt32 i = 0; i < items; ++i)
        {
            context.mRenderer.SetTransform(&transform, 0);
            context.mRenderer.PushVertices(vertices, nullptr);
        }
        context.mRenderer.EndSubmission();
    }
    void RenderFrame()
    {
        context.mRenderer.BeginRendering(false);
        context.mRenderer.EndRendering();
    }

    Dx90Context context;
    IView* view = nullptr;
    ICamera* camera = nullptr;
    FixedProgram* program = nullptr;
    IMaterial* material = nullptr;
    IVertexBuffer* buffer = nullptr;
    IVertices* vertices = nullptr;
    Math::Matrix<Float> transform;
    const Float positions[9] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
};

TEST_F(Dx90SceneTest, BackBufferFrameIsOneSceneWithViewportClearAndDraw)
{
    BuildFrame(1);
    context.mDevice->ClearCalls();
    RenderFrame();
    const std::vector<std::string> framing = {"BeginScene", "SetViewport", "Clear", "DrawPrimitive", "EndScene"};
    EXPECT_EQ(context.CallNames(framing), framing);
    EXPECT_TRUE(context.AllCallsSucceeded());
    const D3DVIEWPORT9& viewport = context.mDevice->GetState().viewport;
    EXPECT_EQ(viewport.Width, 640u);
    EXPECT_EQ(viewport.Height, 480u);
    EXPECT_FALSE(context.mDevice->GetState().inScene);
}

TEST_F(Dx90SceneTest, TwoIdenticalItemsHaveOnlyTheProgramsEnableBetweenTheirDraws)
{
    BuildFrame(2);
    context.mDevice->ClearCalls();
    RenderFrame();
    ASSERT_TRUE(context.AllCallsSucceeded());
    const std::vector<std::string> calls = context.Calls();
    std::vector<size_t> draws;
    for (size_t i = 0; i < calls.size(); ++i)
    {
        if (calls[i].rfind("DrawPrimitive", 0) == 0)
        {
            draws.push_back(i);
        }
    }
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(context.mRenderer.GetNumberOfDrawnItems(), 2u) << "the drawn-item statistic";
    // The fixed program's Enable for the second item: only its texture stages, which follow the settings every time.
    const std::vector<std::string> between(calls.begin() + static_cast<long>(draws[0]) + 1,
                                           calls.begin() + static_cast<long>(draws[1]));
    const std::vector<std::string> expected = {"SetTextureStageState(0, 1, 1)", "SetTextureStageState(1, 1, 1)"};
    EXPECT_EQ(between, expected);
}

TEST_F(Dx90SceneTest, ViewRectangleBecomesTheScissorRectangleUnderTheViewportHeight)
{
    State& state = context.GetState();
    state.mViewportPixelHeight = 600;
    view->SetScreenRect(10, 210, 20, 120);
    context.mDevice->ClearCalls();
    ASSERT_TRUE(view->Enable());
    const std::vector<std::string> expected = {"SetScissorRect(10, 480, 210, 580)",
                                               Testing::RenderState(D3DRS_SCISSORTESTENABLE, TRUE)};
    EXPECT_EQ(context.Calls(), expected);
    EXPECT_FALSE(state.mEmptyView);

    view->SetScreenRect(10, 10, 20, 120);
    ASSERT_TRUE(view->Enable());
    EXPECT_TRUE(state.mEmptyView);
    EXPECT_EQ(context.Calls().back(), Testing::RenderState(D3DRS_SCISSORTESTENABLE, TRUE));
}

TEST_F(Dx90SceneTest, ResetForgetsTheViewportSizeAndZeroesTheDepthBiases)
{
    BuildFrame(1);
    RenderFrame();
    State& state = context.GetState();
    EXPECT_EQ(state.mViewportPixelHeight, 480u);
    context.mDevice->ClearCalls();
    state.Reset();
    EXPECT_EQ(state.mViewportPixelHeight, 0u);
    const std::vector<std::string> expected = {Testing::RenderState(D3DRS_SLOPESCALEDEPTHBIAS, 0),
                                               Testing::RenderState(D3DRS_DEPTHBIAS, 0)};
    EXPECT_EQ(context.Calls(), expected);
}

} // namespace
} // namespace Vesk::Video::Dx90

namespace Vesk::Video::Dx90
{
namespace
{
using Video::Testing::OutsideThenRightHalfStages;
using Video::Testing::RendererSteps;

// Each light stage starts from the camera's box: a light-masked material still current from the stage before narrows
// the box to the new stage's light when its items come, not keeping the camera's whole rectangle.
TEST_F(Dx90SceneTest, ALightStageAfterOneWhoseLightIsOutsideTheViewScissorsToItsOwnLight)
{
    RendererSteps::SetViewportOf(context.mRenderer, 0, 0, 64, 32);
    State& state = context.GetState();
    state.mCameraRect = State::Rect{0, 0, 64, 32};
    auto* masked = context.Create<Material>("Material");
    masked->SetLightMaskEnabled(true);
    OutsideThenRightHalfStages stages(&context.mRenderer);

    RendererSteps::ApplyStage(context.mRenderer, &stages.mFirst);
    ASSERT_TRUE(masked->Enable());
    EXPECT_TRUE(state.mEmptyCamera) << "the light outside the view leaves nothing to draw";

    RendererSteps::ApplyStage(context.mRenderer, &stages.mSecond);
    EXPECT_FALSE(state.mEmptyCamera) << "the stage starts from the camera's rectangle";
    context.mDevice->ClearCalls();
    ASSERT_TRUE(masked->Enable());
    const std::vector<std::string> calls = context.Calls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "SetScissorRect(32, 0, 64, 32)"), calls.end())
        << "the second light's right half";
    EXPECT_EQ(context.mDevice->GetState().scissor.left, 32);
    EXPECT_FALSE(state.mEmptyCamera);
    EXPECT_TRUE(context.AllCallsSucceeded());
}

TEST_F(Dx90SceneTest, KeyLightStageClampsTheLightToTheCameraRectangle)
{
    camera->SetScreenRect(100, 300, 50, 250);
    auto* light = context.Create<ILight>("Light");
    ASSERT_TRUE(light->GetObjectInterface()->Init());
    material->SetLightStageUnit(0);
    context.mRenderer.BeginSubmission();
    context.mRenderer.SetCamera(camera);
    context.mRenderer.SetMaterial(material);
    context.mRenderer.SetLight(light, 0);
    context.mRenderer.SetTransform(&transform, 0);
    context.mRenderer.PushVertices(vertices, nullptr);
    context.mRenderer.EndSubmission();
    context.mDevice->ClearCalls();
    RenderFrame();
    EXPECT_TRUE(context.AllCallsSucceeded());
    const State& state = context.GetState();
    ASSERT_TRUE(state.mLightRectValid) << "the stage has a key light";
    // A point light reaches the whole screen; clamped, that is the camera's rectangle.
    EXPECT_EQ(state.mLightRect.mLeft, 100);
    EXPECT_EQ(state.mLightRect.mBottom, 50);
    EXPECT_EQ(state.mLightRect.mRight, 300);
    EXPECT_EQ(state.mLightRect.mTop, 250);
    const std::vector<std::string> calls = context.Calls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "SetScissorRect(100, 230, 300, 430)"), 3)
        << "the camera's rectangle, then each light stage's: the default stage and the light's";
}
} // namespace
} // namespace Vesk::Video::Dx90
