// Direct3D 11 fixed programs and materials on a recording device: the branch key a draw's settings and constants
// need, the branch programs built from the generated shaders, the texture queries, and the blend and depth-stencil
// states a material's values become.
#include "engine/video/d3d11/dx111_constant_buffer.h"
#include "engine/video/d3d11/dx111_fixed_program.h"
#include "engine/video/d3d11/dx111_material.h"
#include "engine/video/d3d11/dx111_shader_program.h"
#include "engine/video/d3d11/tests/dx111_test_context.h"
#include "testing/case_table.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Vesk::Video::Dx111
{
namespace
{
using Testing::Dx111Context;
using TS = IEnums::TextureSemantic;

class Dx111FixedProgramTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(context.mStarted); }

    // A constants set whose material buffer has the diffuse colour.
    IConstants* MakeConstants(const Float (&diffuse)[4])
    {
        auto* buffer = context.Create<ConstantBuffer>("ConstantBuffer");
        UInt32 offset = 0;
        buffer->AddPredefinedItem(IEnums::UniformItem::MATERIAL_COLOR_AMBIENT, IEnums::UniformType::FLOAT_VECTOR_4,
                                  offset);
        buffer->AddPredefinedItem(IEnums::UniformItem::MATERIAL_COLOR_DIFFUSE, IEnums::UniformType::FLOAT_VECTOR_4,
                                  offset);
        std::copy(diffuse, diffuse + 4, material + 4);
        buffer->SetMutableData(material, offset);
        buffer->SetSize(offset);
        EXPECT_TRUE(buffer->Init());
        auto* constants = context.Create<Constants>("Constants");
        constants->AddPredefinedConstantBuffer(IEnums::ConstantBufferItem::MATERIAL, buffer);
        return constants;
    }

    Dx111Context context;
    Float material[8] = {};
};

TEST_F(Dx111FixedProgramTest, TheBranchKeyFollowsTheSettingsAndTheDiffuseColour)
{
    const Float white[4] = {1, 1, 1, 1};
    const Float red[4] = {1, 0, 0, 1};
    struct Case
    {
        const char* what;
        Bool coloring;
        Bool vertexColoring;
        Bool lighting;
        Bool texture0;
        Bool texture1;
        const Float* diffuse;
        UInt32 expected;
    };
    const Case cases[] = {
        {"nothing enabled", false, false, false, false, false, nullptr, 0},
        {"colouring with a white diffuse colour needs no colour stage", true, false, false, false, false, white, 0},
        {"colouring with a red diffuse colour", true, false, false, false, false, red, 1},
        {"lighting with colouring takes the colour whatever it is", true, false, true, false, false, white, 5},
        {"vertex colours and both texture units", false, true, false, true, true, nullptr, 26},
        {"everything", true, true, true, true, true, red, 31},
    };
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 auto* program = context.Create<FixedProgram>("FixedProgram");
                                 program->SetMaterialColorEnabled(c.coloring);
                                 program->SetVertexColorEnabled(c.vertexColoring);
                                 program->SetLightingEnabled(c.lighting);
                                 program->SetTextureEnabled(0, c.texture0);
                                 program->SetTextureEnabled(1, c.texture1);
                                 IConstants* constants = nullptr;
                                 if (c.diffuse != nullptr)
                                 {
                                     Float diffuse[4] = {c.diffuse[0], c.diffuse[1], c.diffuse[2], c.diffuse[3]};
                                     constants = MakeConstants(diffuse);
                                 }
                                 EXPECT_EQ(program->GetBranchKey(constants), c.expected);
                             });
}

TEST_F(Dx111FixedProgramTest, TextureQueriesAnswerForTheEnabledUnits)
{
    auto* program = context.Create<FixedProgram>("FixedProgram");
    EXPECT_FALSE(program->Enable()) << "a fixed program is never bound itself";
    EXPECT_TRUE(program->IsFixed());
    program->SetTextureEnabled(1, true);
    EXPECT_EQ(program->GetTextureSlot(0), 1);
    EXPECT_EQ(program->GetTextureIndex(1), 0);
    EXPECT_EQ(program->GetTextureIndex(0), -1);
    EXPECT_EQ(program->GetNumberOfTextures(), 1u);
    EXPECT_EQ(program->GetNumberOfTextureUnits(), 2u);
    program->SetTextureEnabled(1, false);
    program->SetTextureEnabled(0, true);
    EXPECT_EQ(program->GetTextureSemantic(0, 3), TS::OPACITY_VALUE);
    EXPECT_EQ(program->GetTextureSemantic(0, 0), TS::DIFFUSE_RED);
    EXPECT_EQ(program->GetTextureSemantic(1, 0), TS::UNKNOWN);
    EXPECT_EQ(program->GetNumberOfLights(), 0u);
    program->SetLightingEnabled(true);
    EXPECT_EQ(program->GetNumberOfLights(), 1u);
}

TEST_F(Dx111FixedProgramTest, BranchesAreBuiltOnceFromTheGeneratedShaders)
{
    IProgram* last = context.mRenderer.GetFixedProgramBranch(31);
    ASSERT_NE(last, nullptr);
    EXPECT_TRUE(last->GetObjectInterface()->IsInitialized());
    EXPECT_EQ(context.mRenderer.GetFixedProgramBranch(31), last) << "cached";
    // Everything on: the vertex stage binds cbModel, cbCamera, cbLight0 and cbMaterial in that register order and
    // reads position, normal, two texture coordinates and the colour.
    const auto registerOf = [&](const char* name)
    {
        return last->GetConstantBufferRegister(context.mRenderer.GetConstantBufferNameId(String(name)),
                                               IEnums::ShaderType::VERTEX);
    };
    EXPECT_EQ(registerOf("cbModel"), 0);
    EXPECT_EQ(registerOf("cbCamera"), 1);
    EXPECT_EQ(registerOf("cbLight0"), 2);
    EXPECT_EQ(registerOf("cbMaterial"), 3);
    EXPECT_EQ(last->GetNumberOfAttributes(IEnums::ShaderType::VERTEX), 5u);
    EXPECT_EQ(last->GetAttributeRegister(context.mRenderer.GetAttributeNameId(String("aTexCoord[1]")),
                                         IEnums::ShaderType::VERTEX),
              3);
    EXPECT_EQ(last->GetNumberOfLights(), 1u);

    IProgram* colored = context.mRenderer.GetFixedProgramBranch(1);
    ASSERT_NE(colored, nullptr);
    EXPECT_EQ(colored->GetConstantBufferRegister(context.mRenderer.GetConstantBufferNameId(String("cbMaterial")),
                                                 IEnums::ShaderType::FRAGMENT),
              0)
        << "material colour alone is the pixel shader's";
}

TEST_F(Dx111FixedProgramTest, MaterialValuesBecomeBlendAndDepthStencilStates)
{
    auto* material = context.Create<Material>("Material");
    material->SetBlendMode(IEnums::BlendMode::ALPHA);
    using B = IEnums::BlendFunction;
    material->SetBlendFunction(B::SRC_ALPHA, B::ONE, B::ONE_MINUS_SRC_ALPHA, B::ZERO);
    material->SetDepthBufferMode(IEnums::DepthBufferMode::READ_ONLY);
    material->SetDepthTestFunction(IEnums::DepthTestFunction::GREATER_OR_EQUAL);
    material->SetStencilBufferMode(IEnums::StencilBufferMode::WRITE_ONLY);
    material->SetStencilBufferMask(0x1F3);
    ASSERT_TRUE(material->Init());
    const D3D11_BLEND_DESC& blend = D3dLayer::RecordOf11(material->GetDxBlendState())->blend;
    EXPECT_EQ(blend.RenderTarget[0].BlendEnable, TRUE);
    EXPECT_EQ(blend.RenderTarget[0].SrcBlend, D3D11_BLEND_SRC_ALPHA);
    EXPECT_EQ(blend.RenderTarget[0].DestBlend, D3D11_BLEND_INV_SRC_ALPHA);
    EXPECT_EQ(blend.RenderTarget[0].BlendOp, D3D11_BLEND_OP_ADD);
    EXPECT_EQ(blend.RenderTarget[0].SrcBlendAlpha, D3D11_BLEND_ONE);
    EXPECT_EQ(blend.RenderTarget[0].DestBlendAlpha, D3D11_BLEND_ZERO);
    const D3D11_DEPTH_STENCIL_DESC& depth = D3dLayer::RecordOf11(material->GetDxDepthStencilState())->depthStencil;
    EXPECT_EQ(depth.DepthEnable, TRUE);
    EXPECT_EQ(depth.DepthWriteMask, D3D11_DEPTH_WRITE_MASK_ZERO) << "read-only depth";
    EXPECT_EQ(depth.DepthFunc, D3D11_COMPARISON_GREATER_EQUAL);
    EXPECT_EQ(depth.StencilEnable, TRUE);
    EXPECT_EQ(depth.StencilReadMask, 0);
    EXPECT_EQ(depth.StencilWriteMask, 0xF3) << "the low eight bits of the mask";
    EXPECT_EQ(depth.FrontFace.StencilFunc, D3D11_COMPARISON_ALWAYS);

    context.GetState().mCurrentMaterial = nullptr;
    context.mDevice->ClearCalls();
    ASSERT_TRUE(material->Enable());
    ASSERT_TRUE(material->Enable());
    EXPECT_EQ(context.CallsNamed({"OMSetBlendState", "OMSetDepthStencilState"}).size(), 2u)
        << "the second Enable finds the material current";
}

// The blend state writes the colour channels of the material's mask only while the colour buffer is written.
TEST_F(Dx111FixedProgramTest, ColourWritesFollowTheMaskOnlyInWriteMode)
{
    struct Case
    {
        const char* what;
        IEnums::ColorBufferMode mode;
        UINT8 expected;
    };
    using CM = IEnums::ColorBufferMode;
    const Case cases[] = {
        {"written: red and blue", CM::WRITE_ONLY, 0x5}, {"not written", CM::NONE, 0}, {"undefined", CM::UNDEFINED, 0}};
    TestSupport::ForEachCase(
        cases,
        [&](const Case& c)
        {
            auto* material = context.Create<Material>("Material");
            material->SetColorBufferMode(c.mode);
            material->SetColorBufferMask(static_cast<IEnums::ColorBufferMask>(0x5));
            ASSERT_TRUE(material->Init());
            EXPECT_EQ(D3dLayer::RecordOf11(material->GetDxBlendState())->blend.RenderTarget[0].RenderTargetWriteMask,
                      c.expected);
        });
}

TEST_F(Dx111FixedProgramTest, StencilTestsReadThroughTheMaterialsTestMask)
{
    struct Case
    {
        const char* what;
        IEnums::StencilBufferMode mode;
        UInt32 mask;
        UINT8 expected;
    };
    using SM = IEnums::StencilBufferMode;
    const Case cases[] = {{"read only", SM::READ_ONLY, 0x10F, 0x0F},
                          {"read and write", SM::READ_AND_WRITE, 0x30, 0x30},
                          {"the default mask", SM::READ_ONLY, 0xFFFFFFFFu, 0xFF}};
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 auto* material = context.Create<Material>("Material");
                                 material->SetStencilBufferMode(c.mode);
                                 material->SetStencilTestFunction(IEnums::StencilTestFunction::EQUAL,
                                                                  IEnums::StencilTestFunction::EQUAL);
                                 if (c.mask != 0xFFFFFFFFu)
                                 {
                                     material->SetStencilTestMask(c.mask, c.mask);
                                 }
                                 ASSERT_TRUE(material->Init());
                                 const D3D11_DEPTH_STENCIL_DESC& depth =
                                     D3dLayer::RecordOf11(material->GetDxDepthStencilState())->depthStencil;
                                 EXPECT_EQ(depth.StencilReadMask, c.expected);
                                 EXPECT_EQ(depth.FrontFace.StencilFunc, D3D11_COMPARISON_EQUAL);
                             });
}

TEST(Dx111MaterialTables, EngineValuesMapToTheApisValues)
{
    using B = IEnums::BlendFunction;
    EXPECT_EQ(GetDxBlend(B::DST_COLOR), D3D11_BLEND_DEST_COLOR);
    EXPECT_EQ(GetDxBlend(B::SRC_ALPHA_SATURATE), D3D11_BLEND_SRC_ALPHA_SAT);
    EXPECT_EQ(GetDxBlend(B::CONSTANT_COLOR), D3D11_BLEND_ONE) << "a value without a mapping";
    EXPECT_EQ(GetDxComparison(static_cast<UInt32>(IEnums::DepthTestFunction::EQUAL)), D3D11_COMPARISON_EQUAL);
    EXPECT_EQ(GetDxComparison(99), D3D11_COMPARISON_LESS_EQUAL);
    EXPECT_EQ(GetDxStencilOp(IEnums::StencilBufferAction::WRAPPED_INCREMENT), D3D11_STENCIL_OP_INCR);
    EXPECT_EQ(GetDxStencilOp(IEnums::StencilBufferAction::CLAMPED_DECREMENT), D3D11_STENCIL_OP_DECR_SAT);
    EXPECT_EQ(GetDxBlendOp(IEnums::BlendEquation::REVERSE_SUBTRACT), D3D11_BLEND_OP_REV_SUBTRACT);
}
} // namespace
} // namespace Vesk::Video::Dx111
