// Direct3D 9 cameras, lights, constant buffers, materials and the fixed-function program on a recording device: the
// device calls and values they produce.
#include "engine/video/d3d9/dx90_camera.h"
#include "engine/video/d3d9/dx90_constant_buffer.h"
#include "engine/video/d3d9/dx90_fixed_program.h"
#include "engine/video/d3d9/dx90_material.h"
#include "engine/video/d3d9/tests/dx90_test_context.h"
#include "testing/case_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace Vesk::Video::Dx90
{
namespace
{
using Testing::Dx90Context;
using Testing::RenderState;
using U = IEnums::UniformItem;
using UT = IEnums::UniformType;

class Dx90ObjectsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(context.mStarted);
        program = context.Create<FixedProgram>("FixedProgram");
        State& state = context.GetState();
        state.Reset();
        state.mViewportPixelWidth = 640;
        state.mViewportPixelHeight = 480;
        state.mViewRect = State::Rect{0, 0, 640, 480};
        context.mDevice->ClearCalls();
    }
    const D3dLayer::Call9* LastCall(const char* name) const
    {
        const std::vector<D3dLayer::Call9>& calls = context.mDevice->Calls();
        for (auto it = calls.rbegin(); it != calls.rend(); ++it)
        {
            if (it->name == name)
            {
                return &*it;
            }
        }
        return nullptr;
    }

    Dx90Context context;
    FixedProgram* program = nullptr;
};

TEST_F(Dx90ObjectsTest, ProjectionMapsDepthToZeroOneAndFlipsYIntoAFrameBuffer)
{
    auto* camera = context.Create<Camera>("Camera");
    const Math::Matrix<Float> projection = Testing::HandWorkedProjection();
    ASSERT_TRUE(camera->SetProjection(projection, 1.0f, 10.0f, false));
    ASSERT_TRUE(camera->SetTransform(Math::Matrix<Float>()));

    struct Case
    {
        const char* what;
        Bool frameBuffer;
        std::vector<float> expected;
    };
    // A x P by hand, A = depth 0.5 z + 0.5 w (and y negated into a frame buffer); Direct3D reads it row-vector.
    const Case cases[] = {
        {"back buffer", false, {2, 0, 0, 0, 0, 3, 0, 0, 0, 0, -1.25f, -1, 0, 0, -2, 0}},
        {"frame buffer object", true, {2, 0, 0, 0, 0, -3, 0, 0, 0, 0, -1.25f, -1, 0, 0, -2, 0}},
    };
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 context.GetState().mFrameBufferTarget = c.frameBuffer;
                                 ASSERT_TRUE(camera->ApplyToProgram(program));
                                 const D3dLayer::Call9* call = LastCall("SetTransform");
                                 ASSERT_NE(call, nullptr);
                                 EXPECT_EQ(call->args[0], D3DTS_PROJECTION);
                                 EXPECT_EQ(call->floats, c.expected);
                             });
}

TEST_F(Dx90ObjectsTest, CameraClearsInsideItsRectangleWithTheRoundedColour)
{
    auto* camera = context.Create<Camera>("Camera");
    camera->SetScreenRect(10, 110, 20, 220);
    camera->SetClearColorBuffer(true);
    camera->SetClearDepthBuffer(false);
    camera->SetClearStencilBuffer(false);
    camera->SetColorClearValue(Color(1.0f, 0.5f, 0.0f, 1.0f));
    ASSERT_TRUE(camera->Enable());
    const std::vector<std::string> expected = {
        RenderState(D3DRS_COLORWRITEENABLE, 0xF), "SetScissorRect(10, 260, 110, 460)",
        RenderState(D3DRS_SCISSORTESTENABLE, FALSE), "Clear(0, 1, " + std::to_string(0xFFFF8000u) + ", 0)",
        RenderState(D3DRS_SCISSORTESTENABLE, TRUE)};
    EXPECT_EQ(context.Calls(), expected);
    EXPECT_TRUE(context.AllCallsSucceeded());
    EXPECT_EQ(context.GetState().mCurrentCamera, camera);

    EXPECT_EQ(ToD3dColor(Color(1.5f, 0.0f, 0.0f, 0.0f)), 0x007F0000u) << "383 cut to its low 8 bits";
    EXPECT_EQ(ToD3dColor(Color(-0.002f, 0.0f, 0.0f, 0.0f)), 0x00FF0000u) << "-0.51 rounds away from zero to -1";
}

TEST_F(Dx90ObjectsTest, CameraOutsideTheViewIsEmptyAndClearsNothingItIsNotAskedTo)
{
    auto* camera = context.Create<Camera>("Camera");
    camera->SetScreenRect(700, 800, 20, 220);
    camera->SetClearColorBuffer(false);
    camera->SetClearDepthBuffer(false);
    camera->SetClearStencilBuffer(false);
    ASSERT_TRUE(camera->Enable());
    EXPECT_TRUE(context.GetState().mEmptyCamera);
    const std::vector<std::string> expected = {"SetScissorRect(700, 260, 700, 460)",
                                               RenderState(D3DRS_SCISSORTESTENABLE, FALSE),
                                               RenderState(D3DRS_SCISSORTESTENABLE, TRUE)};
    EXPECT_EQ(context.Calls(), expected);
    EXPECT_TRUE(context.AllCallsSucceeded());
}

TEST_F(Dx90ObjectsTest, FixedFunctionLightsAreDeviceLightsTheDeviceAccepts)
{
    auto* light = context.Create<Light>("Light");
    light->SetType(IEnums::LightType::DIRECTIONAL);
    light->SetAttenuation(1.0f, 0.5f, 0.25f, 0.0f);
    ASSERT_TRUE(light->ApplyToProgram(program, 1));
    EXPECT_TRUE(context.AllCallsSucceeded());
    const D3DLIGHT9& stored = context.mDevice->GetState().lights.at(1);
    EXPECT_EQ(stored.Type, D3DLIGHT_DIRECTIONAL);
    EXPECT_FLOAT_EQ(stored.Attenuation1, 0.5f);
    EXPECT_FALSE(light->IsChanged());

    auto* spot = context.Create<Light>("Light");
    spot->SetType(IEnums::LightType::SPOT);
    ASSERT_TRUE(spot->ApplyToProgram(program, 0));
    EXPECT_TRUE(context.AllCallsSucceeded()) << "a spot light's range stays within the API's limit";
    const D3DLIGHT9& spotStored = context.mDevice->GetState().lights.at(0);
    EXPECT_EQ(spotStored.Type, D3DLIGHT_SPOT);
    EXPECT_FLOAT_EQ(spotStored.Theta, 3.14159265f / 4.0f);
    EXPECT_FLOAT_EQ(spotStored.Range, std::sqrt(std::numeric_limits<float>::max()));
}

TEST_F(Dx90ObjectsTest, ConstantBufferItemsArePackedAndTyped)
{
    auto* buffer = context.Create<ConstantBuffer>("ConstantBuffer");
    UInt32 offset = 0;
    EXPECT_EQ(buffer->AddPredefinedItem(U::MATERIAL_COLOR_DIFFUSE, UT::FLOAT_VECTOR_3, offset), 0);
    EXPECT_EQ(buffer->AddCustomItem(String("uGlow"), UT::FLOAT, offset), 1);
    EXPECT_EQ(buffer->AddPredefinedItem(U::MODEL_MATRIX, UT::FLOAT_MATRIX_4, offset), 2);
    EXPECT_EQ(offset, 80u);
    EXPECT_EQ(buffer->GetItemByteOffset(1), 12);
    EXPECT_EQ(buffer->GetItemByteOffset(2), 16);
    EXPECT_EQ(buffer->AddPredefinedItem(U::SAMPLER_0, UT::SAMPLER_FLAT, offset), -1);
    EXPECT_EQ(offset, 80u);
    EXPECT_EQ(buffer->GetItemUniformItem(1), U::CUSTOM);
    EXPECT_EQ(buffer->GetItemCustomIndex(0), -1);
    EXPECT_EQ(buffer->GetFloatVector4Item(0), nullptr) << "a FLOAT_VECTOR_3 item";
    EXPECT_NE(buffer->GetFloatVector3Item(0), nullptr);
    EXPECT_EQ(buffer->GetItemType(3), UT::UNDEFINED);
    EXPECT_EQ(buffer->GetCustomItemIndex(String("uGlow")), 1);
}

TEST_F(Dx90ObjectsTest, FixedFunctionMaterialComesFromTheMaterialItems)
{
    struct Case
    {
        const char* what;
        UT shininessType;
        float power;
    };
    const Case cases[] = {{"shininess as a float", UT::FLOAT, 8.0f},
                          {"shininess as a vector is no shininess", UT::FLOAT_VECTOR_4, 0.0f}};
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 auto* buffer = context.Create<ConstantBuffer>("ConstantBuffer");
                                 UInt32 offset = 0;
                                 buffer->AddPredefinedItem(U::MATERIAL_COLOR_DIFFUSE, UT::FLOAT_VECTOR_4, offset);
                                 buffer->AddPredefinedItem(U::MATERIAL_SHININESS, c.shininessType, offset);
                                 const Float data[8] = {0.25f, 0.5f, 0.75f, 1.0f, 8.0f, 8.0f, 8.0f, 8.0f};
                                 buffer->SetData(data, sizeof(data));
                                 buffer->SetSize(offset);
                                 ASSERT_TRUE(buffer->Init());
                                 ASSERT_TRUE(buffer->ApplyToProgram(program, 0, nullptr));
                                 const D3DMATERIAL9& material = context.mDevice->GetState().material;
                                 EXPECT_FLOAT_EQ(material.Diffuse.b, 0.75f);
                                 EXPECT_FLOAT_EQ(material.Ambient.r, 0.0f) << "no ambient item";
                                 EXPECT_FLOAT_EQ(material.Power, c.power);
                             });

    auto* empty = context.Create<ConstantBuffer>("ConstantBuffer");
    ASSERT_TRUE(empty->ApplyToProgram(program, 0, nullptr));
    const std::vector<float> zeros(17, 0.0f);
    EXPECT_EQ(LastCall("SetMaterial")->floats, zeros);
}

TEST_F(Dx90ObjectsTest, ItemsOutsideTheStoreAreNeverRead)
{
    // The diffuse colour lies past the four floats stored so far; a size that reaches it before the next Update
    // must not have it read from past the store.
    auto* buffer = context.Create<ConstantBuffer>("ConstantBuffer");
    UInt32 offset = 16;
    buffer->AddPredefinedItem(U::MATERIAL_COLOR_DIFFUSE, UT::FLOAT_VECTOR_4, offset);
    const Float data[8] = {9, 9, 9, 9, 0.25f, 0.5f, 0.75f, 1.0f};
    buffer->SetData(data, 16);
    buffer->SetSize(16);
    ASSERT_TRUE(buffer->Init());
    buffer->SetData(data, sizeof(data));
    buffer->SetSize(sizeof(data));
    ASSERT_TRUE(buffer->ApplyToProgram(program, 0, nullptr));
    EXPECT_FLOAT_EQ(context.mDevice->GetState().material.Diffuse.b, 0.0f) << "not stored yet";
    ASSERT_TRUE(buffer->Update(0.0f));
    ASSERT_TRUE(buffer->ApplyToProgram(program, 0, nullptr));
    EXPECT_FLOAT_EQ(context.mDevice->GetState().material.Diffuse.b, 0.75f) << "stored by the Update";
}

TEST_F(Dx90ObjectsTest, CompatibleBuffersHoldTheSameBytes)
{
    auto* a = context.Create<ConstantBuffer>("ConstantBuffer");
    auto* b = context.Create<ConstantBuffer>("ConstantBuffer");
    UInt32 offset = 0;
    a->AddPredefinedItem(U::MATERIAL_COLOR_DIFFUSE, UT::FLOAT_VECTOR_4, offset);
    const Float data[4] = {1, 2, 3, 4};
    for (ConstantBuffer* buffer : {a, b})
    {
        buffer->SetData(data, sizeof(data));
        buffer->SetSize(sizeof(data));
        ASSERT_TRUE(buffer->Init());
    }
    EXPECT_TRUE(a->IsCompatible(b)) << "whatever their items";
    EXPECT_TRUE(a->IsCompatible(a));

    // A size beyond the data: only the stored bytes are compared, never read past the store.
    for (ConstantBuffer* buffer : {a, b})
    {
        buffer->SetSize(64);
    }
    EXPECT_TRUE(a->IsCompatible(b));
}

class Dx90MaterialTest : public Dx90ObjectsTest
{
protected:
    Material* MakeMaterial()
    {
        auto* material = context.Create<Material>("Material");
        material->SetVisibleFaces(IEnums::PolygonFaces::FRONT_AND_BACK);
        return material;
    }
    std::vector<std::string> EnableAfter(Material* before, Material* after)
    {
        before->Enable();
        context.mDevice->ClearCalls();
        after->Enable();
        EXPECT_TRUE(context.AllCallsSucceeded());
        return context.Calls();
    }
};

TEST_F(Dx90MaterialTest, TransitionsSendOnlyWhatChanged)
{
    Material* plain = MakeMaterial();
    EXPECT_EQ(EnableAfter(plain, plain), std::vector<std::string>{}) << "the current material again";

    Material* writeOnly = MakeMaterial();
    writeOnly->SetDepthBufferMode(IEnums::DepthBufferMode::WRITE_ONLY);
    EXPECT_EQ(EnableAfter(plain, writeOnly), (std::vector<std::string>{RenderState(D3DRS_ZENABLE, D3DZB_TRUE),
                                                                       RenderState(D3DRS_ZFUNC, D3DCMP_ALWAYS)}));
    const DWORD function = ToDxDepthFunction(plain->GetDepthTestFunction());
    EXPECT_EQ(EnableAfter(writeOnly, plain),
              (std::vector<std::string>{RenderState(D3DRS_ZENABLE, D3DZB_TRUE), RenderState(D3DRS_ZFUNC, function)}));

    Material* stencil = MakeMaterial();
    stencil->SetStencilBufferMode(IEnums::StencilBufferMode::WRITE_ONLY);
    stencil->SetStencilBufferMask(0x0F);
    stencil->SetStencilTestFunction(IEnums::StencilTestFunction::LESS, IEnums::StencilTestFunction::NEVER);
    EXPECT_EQ(EnableAfter(plain, stencil),
              (std::vector<std::string>{
                  RenderState(D3DRS_TWOSIDEDSTENCILMODE, TRUE), RenderState(D3DRS_STENCILENABLE, TRUE),
                  RenderState(D3DRS_STENCILWRITEMASK, 0x0F), RenderState(D3DRS_STENCILFUNC, D3DCMP_ALWAYS),
                  RenderState(D3DRS_CCW_STENCILFUNC, D3DCMP_ALWAYS), RenderState(D3DRS_STENCILFAIL, D3DSTENCILOP_KEEP),
                  RenderState(D3DRS_STENCILZFAIL, D3DSTENCILOP_KEEP), RenderState(D3DRS_STENCILPASS, D3DSTENCILOP_KEEP),
                  RenderState(D3DRS_CCW_STENCILFAIL, D3DSTENCILOP_KEEP),
                  RenderState(D3DRS_CCW_STENCILZFAIL, D3DSTENCILOP_KEEP),
                  RenderState(D3DRS_CCW_STENCILPASS, D3DSTENCILOP_KEEP)}));

    Material* blended = MakeMaterial();
    blended->SetBlendMode(IEnums::BlendMode::ALPHA);
    blended->SetBlendFunction(IEnums::BlendFunction::SRC_ALPHA, IEnums::BlendFunction::ONE,
                              IEnums::BlendFunction::ONE_MINUS_SRC_ALPHA, IEnums::BlendFunction::CONSTANT_ALPHA);
    EXPECT_EQ(EnableAfter(plain, blended),
              (std::vector<std::string>{
                  RenderState(D3DRS_ALPHABLENDENABLE, TRUE), RenderState(D3DRS_SEPARATEALPHABLENDENABLE, TRUE),
                  RenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA), RenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA),
                  RenderState(D3DRS_SRCBLENDALPHA, D3DBLEND_ONE), RenderState(D3DRS_DESTBLENDALPHA, D3DBLEND_ONE),
                  RenderState(D3DRS_BLENDOP, D3DBLENDOP_ADD), RenderState(D3DRS_BLENDOPALPHA, D3DBLENDOP_ADD)}))
        << "a constant colour factor has no Direct3D 9 form and falls back to ONE";

    Material* clearing = MakeMaterial();
    clearing->SetClearColorBuffer(true);
    clearing->SetColorClearValue(Color(1.0f, 0.5f, 0.0f, 1.0f));
    EXPECT_EQ(EnableAfter(plain, clearing),
              (std::vector<std::string>{RenderState(D3DRS_SCISSORTESTENABLE, FALSE),
                                        "Clear(0, 1, " + std::to_string(0xFFFF8000u) + ", 0)",
                                        RenderState(D3DRS_SCISSORTESTENABLE, TRUE)}));
}

TEST_F(Dx90MaterialTest, BlendEquationsReachTheDevice)
{
    Material* adding = MakeMaterial();
    adding->SetBlendMode(IEnums::BlendMode::ALPHA);
    Material* subtracting = MakeMaterial();
    subtracting->SetBlendMode(IEnums::BlendMode::ALPHA);
    subtracting->SetBlendEquation(IEnums::BlendEquation::REVERSE_SUBTRACT, IEnums::BlendEquation::SUBTRACT);
    EXPECT_EQ(EnableAfter(adding, subtracting),
              (std::vector<std::string>{RenderState(D3DRS_BLENDOP, D3DBLENDOP_REVSUBTRACT),
                                        RenderState(D3DRS_BLENDOPALPHA, D3DBLENDOP_SUBTRACT)}));
    Material* both = MakeMaterial();
    both->SetBlendMode(IEnums::BlendMode::ALPHA);
    both->SetBlendEquation(IEnums::BlendEquation::REVERSE_SUBTRACT, IEnums::BlendEquation::ADD);
    EXPECT_EQ(EnableAfter(subtracting, both),
              (std::vector<std::string>{RenderState(D3DRS_BLENDOPALPHA, D3DBLENDOP_ADD)}))
        << "only the equation that changed";
}

// A camera's clear turns writing of the buffer it clears on; a read-only material enabled after it (its mode
// unchanged in the cache) turns writing off again.
TEST_F(Dx90MaterialTest, ReadOnlyDepthAndStencilStayReadOnlyAfterACameraClearedThem)
{
    struct Case
    {
        const char* what;
        Bool depth;
        std::string writeOff;
    };
    const Case cases[] = {
        {"depth", true, RenderState(D3DRS_ZWRITEENABLE, FALSE)},
        {"stencil", false, RenderState(D3DRS_STENCILWRITEMASK, 0)},
    };
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 Material* readOnly = MakeMaterial();
                                 if (c.depth)
                                 {
                                     readOnly->SetDepthBufferMode(IEnums::DepthBufferMode::READ_ONLY);
                                 }
                                 else
                                 {
                                     readOnly->SetStencilBufferMode(IEnums::StencilBufferMode::READ_ONLY);
                                 }
                                 readOnly->Enable();
                                 auto* camera = context.Create<Camera>("Camera");
                                 camera->SetScreenRect(0, 640, 0, 480);
                                 camera->SetClearColorBuffer(false);
                                 camera->SetClearDepthBuffer(c.depth);
                                 camera->SetClearStencilBuffer(!c.depth);
                                 ASSERT_TRUE(camera->Enable());
                                 context.mDevice->ClearCalls();
                                 readOnly->Enable();
                                 const std::vector<std::string> calls = context.Calls();
                                 EXPECT_NE(std::find(calls.begin(), calls.end(), c.writeOff), calls.end())
                                     << "the clear turned writes on";
                             });
}

TEST_F(Dx90MaterialTest, CullModeFollowsWindingAndTarget)
{
    struct Case
    {
        const char* what;
        IEnums::PolygonFaces faces;
        Bool clockwise;
        Bool frameBuffer;
        DWORD cull;
    };
    using P = IEnums::PolygonFaces;
    const Case cases[] = {
        {"front faces, counter-clockwise, back buffer", P::FRONT_ONLY, false, false, D3DCULL_CW},
        {"front faces, counter-clockwise, frame buffer", P::FRONT_ONLY, false, true, D3DCULL_CCW},
        {"back faces, counter-clockwise, back buffer", P::BACK_ONLY, false, false, D3DCULL_CCW},
        {"front faces, clockwise, back buffer", P::FRONT_ONLY, true, false, D3DCULL_CCW},
        {"both faces", P::FRONT_AND_BACK, false, false, D3DCULL_NONE},
    };
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 State& state = context.GetState();
                                 state.mRenderStates.mVisibleFaces = 0;
                                 state.mCurrentMaterial = nullptr;
                                 state.mClockwiseFrontFaces = c.clockwise;
                                 state.mFrameBufferTarget = c.frameBuffer;
                                 auto* material = context.Create<Material>("Material");
                                 material->SetVisibleFaces(c.faces);
                                 context.mDevice->ClearCalls();
                                 ASSERT_TRUE(material->Enable());
                                 EXPECT_EQ(context.Calls().front(), RenderState(D3DRS_CULLMODE, c.cull));
                             });
}

TEST_F(Dx90MaterialTest, LightMaskSwitchesTheScissorToTheLightAndBack)
{
    State& state = context.GetState();
    state.mCameraRect = State::Rect{0, 0, 640, 480};
    state.mLightRect = State::Rect{100, 50, 300, 250};
    state.mLightRectValid = true;
    Material* plain = MakeMaterial();
    Material* masked = MakeMaterial();
    masked->SetLightMaskEnabled(true);
    EXPECT_EQ(EnableAfter(plain, masked), (std::vector<std::string>{"SetScissorRect(100, 230, 300, 430)",
                                                                    RenderState(D3DRS_SCISSORTESTENABLE, TRUE)}));
    EXPECT_TRUE(state.mLightScissorActive);
    EXPECT_EQ(EnableAfter(masked, plain),
              (std::vector<std::string>{"SetScissorRect(0, 0, 640, 480)", RenderState(D3DRS_SCISSORTESTENABLE, TRUE)}));
    EXPECT_FALSE(state.mLightScissorActive);
}

TEST_F(Dx90ObjectsTest, UnlitFixedProgramDrawsWithAWhiteMaterialUnderWhiteAmbientLight)
{
    context.GetState().mCurrentConstants = nullptr;
    ASSERT_TRUE(program->Enable());
    EXPECT_TRUE(context.AllCallsSucceeded());
    const D3dLayer::DeviceState9& device = context.mDevice->GetState();
    EXPECT_EQ(device.renderStates.at(D3DRS_AMBIENT), 0xFFFFFFFFu);
    EXPECT_EQ(device.renderStates.at(D3DRS_LIGHTING), static_cast<DWORD>(TRUE));
    EXPECT_FLOAT_EQ(device.material.Diffuse.g, 1.0f);
    EXPECT_FLOAT_EQ(device.material.Ambient.b, 1.0f);
    EXPECT_FLOAT_EQ(device.material.Emissive.a, 1.0f);
    EXPECT_FLOAT_EQ(device.material.Power, 1.0f);
    EXPECT_EQ(device.vertexShader, nullptr);
    EXPECT_FALSE(program->SetTransformMatrix(U::CAMERA_VIEW_MATRIX, Math::Matrix<Float>()));
}

TEST_F(Dx90ObjectsTest, LitFixedProgramKeepsTheConstantsMaterial)
{
    program->SetLightingEnabled(true);
    context.GetState().mCurrentConstants = context.mRenderer.GetDefaultConstants();
    ASSERT_TRUE(program->Enable());
    EXPECT_TRUE(context.AllCallsSucceeded());
    UInt32 materials = 0;
    for (const D3dLayer::Call9& call : context.mDevice->Calls())
    {
        materials += call.name == "SetMaterial" ? 1 : 0;
    }
    EXPECT_EQ(materials, 1u) << "only the constants' material";
    EXPECT_TRUE(context.mDevice->GetState().lightEnabled.at(0));
}

TEST_F(Dx90ObjectsTest, SecondTextureAloneModulatesOnBothStages)
{
    program->SetTextureEnabled(1, true);
    EXPECT_EQ(program->GetTextureSlot(0), 1);
    EXPECT_EQ(program->GetTextureIndex(1), 0);
    EXPECT_EQ(program->GetNumberOfTextures(), 1u);
    EXPECT_FALSE(program->SetTextureEnabled(2, true)) << "two units only";
    ASSERT_TRUE(program->Enable());
    const D3dLayer::DeviceState9& device = context.mDevice->GetState();
    for (DWORD stage = 0; stage < 2; ++stage)
    {
        EXPECT_EQ(device.stageStates[stage].at(D3DTSS_COLOROP), static_cast<DWORD>(D3DTOP_MODULATE)) << stage;
        EXPECT_EQ(device.stageStates[stage].at(D3DTSS_COLORARG2), D3DTA_DIFFUSE) << stage;
    }
}
} // namespace
} // namespace Vesk::Video::Dx90
