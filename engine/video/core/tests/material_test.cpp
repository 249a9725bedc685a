#include "engine/video/core/material.h"

#include "engine/video/core/tests/plain_objects.h"
#include "engine/video/core/tests/test_renderer.h"

#include <gtest/gtest.h>

namespace Vesk::Video
{
namespace
{
class MaterialTest : public ::testing::Test
{
protected:
    Testing::TestRenderer mRenderer;
    Testing::PlainMaterial mMaterial{&mRenderer};
};

TEST_F(MaterialTest, ANewMaterialWritesColourAndDepthAndBlendsNothing)
{
    const IMaterial& material = mMaterial;
    EXPECT_STREQ(mMaterial.GetClassInfo().GetClassName().Begin(), "Vesk::Video::Material");
    EXPECT_EQ(material.GetColorBufferMode(), IEnums::ColorBufferMode::WRITE_ONLY);
    EXPECT_EQ(material.GetColorBufferMask(), IEnums::ColorBufferMask::ALL);
    EXPECT_EQ(material.GetDepthBufferMode(), IEnums::DepthBufferMode::READ_AND_WRITE);
    EXPECT_EQ(material.GetDepthTestFunction(), IEnums::DepthTestFunction::LESS_OR_EQUAL);
    EXPECT_EQ(material.GetBlendMode(), IEnums::BlendMode::NONE);
    EXPECT_EQ(material.GetVisibleFaces(), IEnums::PolygonFaces::FRONT_ONLY);
    EXPECT_EQ(material.GetObjectSortMode(), IEnums::ObjectSortMode::BY_MATERIAL);
    EXPECT_EQ(material.GetLightStageUnit(), -1);
    EXPECT_EQ(material.GetStencilBufferMask(), 255u);
    EXPECT_EQ(material.GetFrontStencilTestMask(), 0xFFFFFFFFu);
    EXPECT_EQ(material.GetBackStencilTestFunction(), IEnums::StencilTestFunction::ALWAYS);
    EXPECT_EQ(material.GetDstAlphaBlendFunction(), IEnums::BlendFunction::ONE_MINUS_SRC_ALPHA);
    EXPECT_EQ(material.GetProgram(), nullptr);
    EXPECT_EQ(material.GetDepthClearValue(), 1.0f);
}

TEST_F(MaterialTest, ClearBitsAreSetAndClearedOneByOne)
{
    ASSERT_TRUE(mMaterial.SetClearColorBuffer(true));
    ASSERT_TRUE(mMaterial.SetClearDepthBuffer(true));
    ASSERT_TRUE(mMaterial.SetClearDepthBuffer(false));
    EXPECT_EQ(mMaterial.GetClearFlags(), Material::kClearColor);
    EXPECT_TRUE(mMaterial.GetClearColorBuffer());
    EXPECT_FALSE(mMaterial.GetClearDepthBuffer());
    EXPECT_FALSE(mMaterial.GetClearStencilBuffer());
}

TEST_F(MaterialTest, PairsKeepFrontAndBackApart)
{
    ASSERT_TRUE(mMaterial.SetStencilClearValue(200));
    EXPECT_EQ(mMaterial.GetStencilClearValue(), 200);
    ASSERT_TRUE(mMaterial.SetStencilTestReferenceValue(3, -4));
    EXPECT_EQ(mMaterial.GetFrontStencilTestReferenceValue(), 3);
    EXPECT_EQ(mMaterial.GetBackStencilTestReferenceValue(), -4);
    ASSERT_TRUE(mMaterial.SetStencilBufferActionForPassedDepthTest(IEnums::StencilBufferAction::INVERT,
                                                                   IEnums::StencilBufferAction::ZERO));
    EXPECT_EQ(mMaterial.GetFrontStencilBufferActionForPassedDepthTest(), IEnums::StencilBufferAction::INVERT);
    EXPECT_EQ(mMaterial.GetBackStencilBufferActionForPassedDepthTest(), IEnums::StencilBufferAction::ZERO);
    ASSERT_TRUE(mMaterial.SetBlendFunction(IEnums::BlendFunction::ONE, IEnums::BlendFunction::ZERO,
                                           IEnums::BlendFunction::DST_COLOR, IEnums::BlendFunction::DST_ALPHA));
    EXPECT_EQ(mMaterial.GetSrcColorBlendFunction(), IEnums::BlendFunction::ONE);
    EXPECT_EQ(mMaterial.GetSrcAlphaBlendFunction(), IEnums::BlendFunction::ZERO);
    EXPECT_EQ(mMaterial.GetDstColorBlendFunction(), IEnums::BlendFunction::DST_COLOR);
    EXPECT_EQ(mMaterial.GetDstAlphaBlendFunction(), IEnums::BlendFunction::DST_ALPHA);
}

TEST(ProgramTest, ABareProgramKnowsNothingAndSetsNothing)
{
    Testing::TestRenderer renderer;
    Testing::PlainProgram program(&renderer);
    const IProgram& p = program;
    EXPECT_STREQ(program.GetClassInfo().GetClassName().Begin(), "Vesk::Video::Program");
    EXPECT_TRUE(p.IsValid());
    EXPECT_TRUE(p.GetErrorLog().GetLength() == 0);
    const auto vertex = IEnums::ShaderType::VERTEX;
    EXPECT_FALSE(p.HasConstantBuffer(0, vertex));
    EXPECT_EQ(p.GetConstantBufferIndex(0), -1);
    EXPECT_EQ(p.GetPredefinedConstantBufferRegister(IEnums::ConstantBufferItem::MATERIAL, vertex), -1);
    EXPECT_EQ(p.GetNumberOfConstantBuffers(vertex), 0u);
    EXPECT_EQ(p.GetConstantBufferItem(vertex, 0), IEnums::ConstantBufferItem::CUSTOM);
    EXPECT_TRUE(p.GetConstantBufferName(vertex, 0).GetLength() == 0);
    EXPECT_FALSE(p.HasPredefinedUniform(IEnums::UniformItem::MATERIAL_SHININESS));
    EXPECT_EQ(p.GetUniformItem(vertex, 0), IEnums::UniformItem::CUSTOM);
    EXPECT_EQ(p.GetUniformNameId(vertex, 0), -1);
    EXPECT_TRUE(p.GetUniformName(vertex, 0).GetLength() == 0);
    EXPECT_EQ(p.GetAttributeItem(vertex, 0), IEnums::AttributeItem::CUSTOM);
    EXPECT_EQ(p.GetPredefinedAttributeRegister(IEnums::AttributeItem::COORD, vertex), -1);
    EXPECT_TRUE(p.GetAttributeName(vertex, 3).GetLength() == 0);

    const Float values[16] = {};
    const SInt16 shorts[4] = {};
    EXPECT_FALSE(program.SetFloatMatrix4Uniform(IEnums::ShaderType::ALL, 0, 0, values));
    EXPECT_FALSE(program.SetPredefinedSInt32Uniform(IEnums::ShaderType::ALL, IEnums::UniformItem::CUSTOM, 0, nullptr));
    EXPECT_FALSE(program.SetNormalizedSInt16Vector4Attribute(vertex, 0, 8, 1, shorts));
    EXPECT_FALSE(program.SetPredefinedFloatVector3Attribute(vertex, IEnums::AttributeItem::COORD, 12, 1, values));
    EXPECT_FALSE(program.SetPredefinedConstantBuffer(IEnums::ConstantBufferItem::MATERIAL, nullptr));

    program.Fail("link failed");
    EXPECT_FALSE(p.IsValid());
    EXPECT_STREQ(p.GetErrorLog().Begin(), "link failed");
}
} // namespace
} // namespace Vesk::Video
