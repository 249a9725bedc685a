// The Direct3D 11 renderer on a recording device: the features of the device's feature level, the rasterizer state
// table and how a state is chosen, the vertex formats, and the pools of per-draw constant buffers.
#include "engine/video/core/frame_context.h"
#include "engine/video/core/light.h"
#include "engine/video/core/tests/light_stage_steps.h"
#include "engine/video/d3d11/dx111_constant_buffer.h"
#include "engine/video/d3d11/tests/dx111_test_context.h"
#include "engine/video/i_bone.h"
#include "engine/video/i_material.h"
#include "testing/captured_output.h"
#include "testing/case_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>

namespace Vesk::Video::Dx111
{
namespace
{
using Testing::Dx111Context;
using Testing::StoredFloats;
using F = IEnums::Feature;

TEST(Dx111Renderer, FeatureLevelTenAllowsAnySizeBelowItOnlyLimitedOnes)
{
    struct Case
    {
        const char* what;
        D3D_FEATURE_LEVEL level;
        Bool full;
    };
    const Case cases[] = {{"level 9.3", D3D_FEATURE_LEVEL_9_3, false},
                          {"level 10.0", D3D_FEATURE_LEVEL_10_0, true},
                          {"level 11.0", D3D_FEATURE_LEVEL_11_0, true}};
    TestSupport::ForEachCase(cases,
                             [](const Case& c)
                             {
                                 Dx111Context context(c.level);
                                 ASSERT_TRUE(context.mStarted);
                                 const Util::FeatureSet& f = context.mFeatures;
                                 EXPECT_TRUE(f.IsFeatureAvailable(F::LIMITED_NON_POWER_OF_TWO_TEXTURES));
                                 EXPECT_TRUE(f.IsFeatureAvailable(F::LIMITED_NON_POWER_OF_TWO_FRAMEBUFFERS));
                                 EXPECT_EQ(f.IsFeatureAvailable(F::FULL_NON_POWER_OF_TWO_TEXTURES), c.full);
                                 EXPECT_EQ(f.IsFeatureAvailable(F::FULL_NON_POWER_OF_TWO_FRAMEBUFFERS), c.full);
                                 EXPECT_TRUE(f.IsFeatureAvailable(F::TEXTURE_FILTER_ANISOTROPIC));
                                 EXPECT_TRUE(f.IsFeatureAvailable(F::MAX_VERTEX_SHADER_UNIFORM_VECTOR_COUNT_256));
                                 EXPECT_FALSE(f.IsFeatureAvailable(F::MAX_VERTEX_SHADER_UNIFORM_VECTOR_COUNT_512));
                             });
}

TEST(Dx111Renderer, ShaderLanguagesFromLevelNinePointThreeDown)
{
    Dx111Context context;
    using L = IEnums::ShaderLanguage;
    EXPECT_EQ(context.mRenderer.GetVideoApi(), IEnums::VideoApi::DX111);
    EXPECT_EQ(context.mRenderer.GetNumberOfShaderLanguages(), 4u);
    EXPECT_EQ(context.mRenderer.GetShaderLanguage(0), L::HLSL_40_93);
    EXPECT_EQ(context.mRenderer.GetShaderLanguage(3), L::HLSL_40);
    EXPECT_EQ(context.mRenderer.GetShaderLanguage(4), L::UNDEFINED);
    EXPECT_FALSE(context.mRenderer.CaptureScreenshot(nullptr, IEnums::ScreenOrientation::PORTRAIT_1));
}

TEST(Dx111Renderer, StartMakesTheSixteenRasterizerStatesOfTheTable)
{
    Dx111Context context;
    ASSERT_TRUE(context.mStarted);
    // Bit 0 scissor, bit 1 cull front, bit 2 cull back (both bits: no culling), bit 3 counter-clockwise fronts.
    struct Case
    {
        const char* what;
        UInt32 index;
        D3D11_CULL_MODE cull;
        BOOL counterClockwise;
        BOOL scissor;
    };
    const Case cases[] = {
        {"nothing", 0, D3D11_CULL_NONE, FALSE, FALSE},
        {"scissor", 1, D3D11_CULL_NONE, FALSE, TRUE},
        {"front faces", 2, D3D11_CULL_FRONT, FALSE, FALSE},
        {"back faces with scissor", 5, D3D11_CULL_BACK, FALSE, TRUE},
        {"both cull bits cull nothing", 6, D3D11_CULL_NONE, FALSE, FALSE},
        {"counter-clockwise, front faces, scissor", 11, D3D11_CULL_FRONT, TRUE, TRUE},
        {"everything", 15, D3D11_CULL_NONE, TRUE, TRUE},
    };
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 ID3D11RasterizerState* state = context.mRenderer.GetRasterizerState(c.index);
                                 ASSERT_NE(state, nullptr);
                                 const D3D11_RASTERIZER_DESC& d = D3dLayer::RecordOf11(state)->rasterizer;
                                 EXPECT_EQ(d.FillMode, D3D11_FILL_SOLID);
                                 EXPECT_EQ(d.CullMode, c.cull);
                                 EXPECT_EQ(d.FrontCounterClockwise, c.counterClockwise);
                                 EXPECT_EQ(d.ScissorEnable, c.scissor);
                                 EXPECT_EQ(d.DepthClipEnable, TRUE);
                                 EXPECT_EQ(d.MultisampleEnable, TRUE);
                                 EXPECT_EQ(d.AntialiasedLineEnable, FALSE);
                                 EXPECT_EQ(d.DepthBias, 0);
                             });
}

TEST(Dx111Renderer, RasterizerStateIndexIgnoresTheWindingInsideAFrameBuffer)
{
    struct Case
    {
        const char* what;
        Bool scissor;
        UInt32 cull;
        Bool counterClockwise;
        Bool frameBuffer;
        UInt32 expected;
    };
    const Case cases[] = {
        {"defaults", false, 1, false, false, 0},
        {"cull front, scissor, counter-clockwise, window", true, 2, true, false, 11},
        {"the same inside a frame buffer", true, 2, true, true, 3},
        {"cull back", false, 3, false, false, 4},
        {"counter-clockwise alone", false, 1, true, false, 8},
    };
    TestSupport::ForEachCase(
        cases,
        [](const Case& c) {
            EXPECT_EQ(Renderer::GetRasterizerStateIndex(c.scissor, c.cull, c.counterClockwise, c.frameBuffer),
                      c.expected);
        });
}

TEST(Dx111Renderer, AChangedSettingSelectsItsStateOnceAndTheSameSettingNothing)
{
    Dx111Context context;
    ASSERT_TRUE(context.mStarted);
    context.mDevice->ClearCalls();
    context.mRenderer.SetCullMode(2);
    context.mRenderer.SetCullMode(2);
    context.mRenderer.SetScissorEnabled(true);
    context.mRenderer.SetFrontFaceCounterClockwise(true);
    context.GetState().mFrameBufferTarget = true;
    context.mRenderer.SetFrontFaceCounterClockwise(false);
    const std::vector<std::string> expected = {
        "RSSetState(" + Testing::IdText(context.mRenderer.GetRasterizerState(2)) + ")",
        "RSSetState(" + Testing::IdText(context.mRenderer.GetRasterizerState(3)) + ")",
        "RSSetState(" + Testing::IdText(context.mRenderer.GetRasterizerState(11)) + ")",
        "RSSetState(" + Testing::IdText(context.mRenderer.GetRasterizerState(3)) + ")"};
    EXPECT_EQ(context.Calls(), expected);
}

using Video::Testing::OutsideThenRightHalfStages;
using Video::Testing::RendererSteps;

// Each light stage starts from the camera's box: after a stage whose light lies outside the view (an empty box), the
// next stage's box is not empty, and a light-masked material still current narrows it to the new stage's light.
TEST(Dx111Renderer, ALightStageAfterOneWhoseLightIsOutsideTheViewScissorsToItsOwnLight)
{
    Dx111Context context;
    ASSERT_TRUE(context.mStarted);
    RendererSteps::SetViewportOf(context.mRenderer, 0, 0, 64, 32);
    State& state = context.GetState();
    state.mCameraRect = State::Rect{0, 0, 64, 32};
    auto* masked = context.Create<IMaterial>("Material");
    masked->SetLightMaskEnabled(true);
    ASSERT_TRUE(masked->GetObjectInterface()->Init());
    OutsideThenRightHalfStages stages(&context.mRenderer);

    RendererSteps::ApplyStage(context.mRenderer, &stages.mFirst);
    ASSERT_TRUE(masked->Enable());
    EXPECT_TRUE(state.mScissorEmpty) << "the light outside the view leaves nothing to draw";

    RendererSteps::ApplyStage(context.mRenderer, &stages.mSecond);
    EXPECT_FALSE(state.mScissorEmpty) << "the stage starts from the camera's rectangle";
    context.mDevice->ClearCalls();
    ASSERT_TRUE(masked->Enable());
    const std::vector<std::string> calls = context.Calls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "RSSetScissorRects(1, 32, 0, 64, 32)"), calls.end())
        << "the second light's right half";
    EXPECT_FALSE(state.mScissorEmpty);
    EXPECT_TRUE(context.AllCallsSucceeded());
}

// A renderer of its own on a new recording device, from Init to DeInit, with `body` run between Init and Stop;
// answers the device's live objects once the renderer is gone.
int LiveObjectsAfterOwnRenderer(const std::function<void(Renderer&, D3dLayer::RecordingDevice11&)>& body)
{
    D3dLayer::RecordingDevice11* device = new D3dLayer::RecordingDevice11(64, 64);
    Testing::RecordingVideoInterface video(device->Context());
    Util::FeatureSet features;
    IPlatformConfiguration* platform = Util::LinkedConfigurations::Create();
    {
        Renderer renderer;
        EXPECT_TRUE(renderer.Init(nullptr, platform->GetAppConfiguration(), &features, &video, 64, 64));
        renderer.RegisterRenderThread(System::Thread::GetCurrentThreadId());
        body(renderer, *device);
        renderer.Stop();
        renderer.DeInit();
    }
    Util::LinkedConfigurations::Destroy(platform);
    const int live = device->LiveObjects();
    device->Release();
    return live;
}

TEST(Dx111Renderer, AFailedRasterizerStateFailsStart)
{
    const int live = LiveObjectsAfterOwnRenderer(
        [](Renderer& renderer, D3dLayer::RecordingDevice11& device)
        {
            device.FailNext("CreateRasterizerState", E_OUTOFMEMORY);
            EXPECT_FALSE(renderer.Start());
            EXPECT_EQ(renderer.GetRasterizerState(0), nullptr);
        });
    EXPECT_EQ(live, 4) << "every state made before the failure was released";
}

// Formats of the vertex attribute types: the numbers are the API's own (the DXGI_FORMAT enumeration).
TEST(Dx111Renderer, VertexAttributeTypesTakeTheDxgiFormatsOfTheApi)
{
    using T = IEnums::AttributeType;
    struct Case
    {
        const char* what;
        T type;
        UInt32 expected;
    };
    const Case cases[] = {
        {"float", T::FLOAT, 41},
        {"float2", T::FLOAT_VECTOR_2, 16},
        {"float3", T::FLOAT_VECTOR_3, 6},
        {"float4", T::FLOAT_VECTOR_4, 2},
        {"ubyte", T::UINT8, 62},
        {"ubyte2", T::UINT8_VECTOR_2, 50},
        {"ubyte3 has no format", T::UINT8_VECTOR_3, 0},
        {"ubyte4", T::UINT8_VECTOR_4, 30},
        {"byte", T::SINT8, 64},
        {"byte4", T::SINT8_VECTOR_4, 32},
        {"ushort", T::UINT16, 57},
        {"ushort2", T::UINT16_VECTOR_2, 36},
        {"ushort4", T::UINT16_VECTOR_4, 12},
        {"short", T::SINT16, 59},
        {"short2", T::SINT16_VECTOR_2, 38},
        {"short3 has no format", T::SINT16_VECTOR_3, 0},
        {"short4", T::SINT16_VECTOR_4, 14},
        {"normalized ubyte", T::NORMALIZED_UINT8, 61},
        {"normalized ubyte2", T::NORMALIZED_UINT8_VECTOR_2, 49},
        {"normalized ubyte4", T::NORMALIZED_UINT8_VECTOR_4, 28},
        {"normalized byte", T::NORMALIZED_SINT8, 63},
        {"normalized byte2", T::NORMALIZED_SINT8_VECTOR_2, 51},
        {"normalized byte4", T::NORMALIZED_SINT8_VECTOR_4, 31},
        {"normalized ushort", T::NORMALIZED_UINT16, 56},
        {"normalized ushort2", T::NORMALIZED_UINT16_VECTOR_2, 35},
        {"normalized ushort4", T::NORMALIZED_UINT16_VECTOR_4, 11},
        {"normalized short", T::NORMALIZED_SINT16, 58},
        {"normalized short2", T::NORMALIZED_SINT16_VECTOR_2, 37},
        {"normalized short3 has no format", T::NORMALIZED_SINT16_VECTOR_3, 0},
        {"normalized short4", T::NORMALIZED_SINT16_VECTOR_4, 13},
        {"undefined", T::UNDEFINED, 0},
        {"past the last type", static_cast<T>(37), 0},
    };
    TestSupport::ForEachCase(cases,
                             [](const Case& c) { EXPECT_EQ(static_cast<UInt32>(GetDxgiFormat(c.type)), c.expected); });
}

TEST(Dx111Renderer, PoolsHandOutTheirBuffersInOrderAndStartOverEachFrame)
{
    Dx111Context context;
    ASSERT_TRUE(context.mStarted);
    Math::Matrix<Float> matrix;
    IConstantBuffer* first = context.mRenderer.AcquireModelConstantBuffer(matrix);
    IConstantBuffer* second = context.mRenderer.AcquireModelConstantBuffer(matrix);
    matrix.Set(0, 3, 5.0f);
    IConstantBuffer* third = context.mRenderer.AcquireModelConstantBuffer(matrix);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(second, first);
    EXPECT_NE(third, second);
    EXPECT_NE(third, first);
    EXPECT_EQ(StoredFloats(third, 0, 16)[12], 5.0f) << "the matrix in the engine's memory order";
    ASSERT_TRUE(context.mRenderer.BeginRendering(false));
    context.mRenderer.EndRendering();
    EXPECT_EQ(context.mRenderer.AcquireModelConstantBuffer(matrix), first);
    EXPECT_EQ(context.mRenderer.AcquireModelConstantBuffer(matrix), second);

    IConstantBuffer* viewport = context.mRenderer.AcquireViewportConstantBuffer(640, 480, 1.0f / 640, 1.0f / 480);
    ASSERT_NE(viewport, nullptr);
    EXPECT_EQ(StoredFloats(viewport, 0, 4), (std::vector<Float>{640, 480, 1.0f / 640, 1.0f / 480}));
    EXPECT_EQ(viewport->GetSize(), 16u);
    const ID3D11Buffer* gpu = dynamic_cast<ConstantBuffer*>(viewport)->GetDxBuffer();
    const std::vector<UInt8>& bytes = D3dLayer::RecordOf11(const_cast<ID3D11Buffer*>(gpu))->subresources[0];
    EXPECT_EQ(std::memcmp(bytes.data(), viewport->GetStore(), 16), 0) << "the GPU buffer holds the values";
}

// A pool buffer whose Init failed stays in the pool; a later request updates it, which makes its GPU buffer
// without initialising it. Stop releases that GPU buffer too.
TEST(Dx111Renderer, StopReleasesAPoolBufferWhoseInitFailed)
{
    const int live = LiveObjectsAfterOwnRenderer(
        [](Renderer& renderer, D3dLayer::RecordingDevice11& device)
        {
            ASSERT_TRUE(renderer.Start());
            Math::Matrix<Float> matrix;
            device.FailNext("CreateBuffer", E_OUTOFMEMORY);
            TestSupport::PrintedToStderr([&] { EXPECT_EQ(renderer.AcquireModelConstantBuffer(matrix), nullptr); });
            EXPECT_NE(renderer.AcquireModelConstantBuffer(matrix), nullptr);
        });
    EXPECT_EQ(live, 4) << "as after a renderer that made no pool buffer";
}

TEST(Dx111Renderer, BoneBufferSlotsTakeTheBonesAndZerosForMissingOnes)
{
    Dx111Context context;
    ASSERT_TRUE(context.mStarted);
    struct FixedBone final : IBone
    {
        IObject* GetObjectInterface() override { return nullptr; }
        const IObject* GetObjectInterface() const override { return nullptr; }
        Bool Enable(UInt32) override { return true; }
        Bool Disable(UInt32) override { return true; }
        Bool ApplyToProgram(IProgram*, UInt32) override { return true; }
        const Math::Matrix<Float>& GetBoneMatrix() const override { return mMatrix; }
        Bool SetTransform(const Math::Matrix<Float>&) override { return true; }
        const Math::Matrix<Float>& GetTransform() const override { return mMatrix; }
        Bool SetOffsetMatrix(const Math::Matrix<Float>&) override { return true; }
        const Math::Matrix<Float>& GetOffsetMatrix() const override { return mMatrix; }
        Math::Matrix<Float> mMatrix;
    } bone;
    bone.mMatrix.Set(1, 3, 7.0f);
    IBone* bones[2] = {nullptr, &bone};
    IConstantBuffer* buffer = context.mRenderer.AcquireBoneConstantBuffer(bones, 2);
    ASSERT_NE(buffer, nullptr);
    EXPECT_EQ(buffer->GetSize(), 64u * 64u);
    const std::vector<Float> values = StoredFloats(buffer, 0, 48);
    EXPECT_EQ(std::vector<Float>(values.begin(), values.begin() + 16), std::vector<Float>(16, 0.0f));
    EXPECT_EQ(values[16], 1.0f) << "bone 1's identity diagonal";
    EXPECT_EQ(values[16 + 13], 7.0f);
    EXPECT_EQ(values[32], 0.0f) << "slot 2 is past the count and keeps its zeros";

    // The next frame hands the same buffer out again: a slot whose bone is missing now holds zeros, not the bone it
    // held in the frame before.
    ASSERT_TRUE(context.mRenderer.BeginRendering(false));
    context.mRenderer.EndRendering();
    IBone* swapped[2] = {&bone, nullptr};
    ASSERT_EQ(context.mRenderer.AcquireBoneConstantBuffer(swapped, 2), buffer);
    const std::vector<Float> reused = StoredFloats(buffer, 0, 32);
    EXPECT_EQ(reused[13], 7.0f);
    EXPECT_EQ(std::vector<Float>(reused.begin() + 16, reused.end()), std::vector<Float>(16, 0.0f));
}

// The items of a camera whose rectangle lies outside its view are counted as drawn items but not drawn: the camera
// leaves an empty scissor rectangle behind.
TEST(Dx111Renderer, ItemsOfACameraOutsideItsViewAreCountedButNotDrawn)
{
    struct Case
    {
        const char* what;
        Bool outside;
        size_t draws;
    };
    const Case cases[] = {{"a camera over its view", false, 1}, {"a camera beside its view", true, 0}};
    TestSupport::ForEachCase(cases,
                             [](const Case& c)
                             {
                                 Dx111Context context;
                                 ASSERT_TRUE(context.mStarted);
                                 IMaterial* material = context.MakeFixedMaterial();
                                 IVertices* vertices = context.MakeTriangle();
                                 ICamera* camera = context.MakePerspectiveCamera(nullptr, 64, 64);
                                 if (c.outside)
                                 {
                                     camera->SetScreenRect(100, 164, 0, 64);
                                 }
                                 context.mDevice->ClearCalls();
                                 ASSERT_TRUE(context.DrawOnce(camera, material, nullptr, vertices));
                                 EXPECT_EQ(context.CallsNamed({"Draw"}).size(), c.draws);
                                 EXPECT_EQ(context.mRenderer.GetNumberOfDrawnItems(), 1u);
                             });
}
} // namespace
} // namespace Vesk::Video::Dx111
