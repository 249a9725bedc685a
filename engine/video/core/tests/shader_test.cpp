#include "engine/video/core/shader.h"

#include "engine/video/core/tests/test_renderer.h"

#include <gtest/gtest.h>

namespace Vesk::Video
{
namespace
{
// The stage type, source and binary kept as a back end would; compilations reported on request.
class KeptShader final : public Shader
{
public:
    using Shader::Shader;
    Bool Enable() override { return true; }
    Bool Disable() override { return true; }
    Bool SetShaderType(IEnums::ShaderType type) override { return (mType = type, true); }
    IEnums::ShaderType GetShaderType() const override { return mType; }
    Bool SetSource(const String& source) override { return (mSource = source, true); }
    const String& GetSource() const override { return mSource; }
    Bool SetBinary(const ConstData& binary) override { return (mBinary = binary, true); }
    const ConstData& GetBinary() const override { return mBinary; }
    void Compiled(Bool valid, const char* log) { SetCompileResult(valid, String(log)); }

private:
    IEnums::ShaderType mType = IEnums::ShaderType::NONE;
    String mSource;
    ConstData mBinary;
};

class ShaderTest : public ::testing::Test
{
protected:
    SInt32 AddTexture(UInt32 unit, IEnums::TextureType type, IEnums::TextureSemantic red, SInt32 redIndex)
    {
        const auto unknown = IEnums::TextureSemantic::UNKNOWN;
        return mShader.AddTexture(String("sTexture"), unit, type, red, unknown, unknown, unknown, redIndex, 0, 0, 0);
    }

    Testing::TestRenderer mRenderer;
    KeptShader mShader{&mRenderer};
};

TEST_F(ShaderTest, DescriptionsKeepRegistersItemsAndAliases)
{
    EXPECT_STREQ(mShader.GetClassInfo().GetClassName().Begin(), "Vesk::Video::Shader");
    EXPECT_EQ(mShader.AddUniform(String("uFirst"), 4, IEnums::UniformItem::CUSTOM, IEnums::UniformType::FLOAT), 0);
    EXPECT_EQ(
        mShader.AddUniform(String("uSecond"), 4, IEnums::UniformItem::MATERIAL_SHININESS, IEnums::UniformType::FLOAT),
        1);
    EXPECT_EQ(mShader.FindUniform(4), 0) << "the first with the register";
    EXPECT_EQ(mShader.FindUniform(9), -1);
    EXPECT_EQ(mShader.AddUniformName(1, String("uShine")), 1);
    EXPECT_EQ(mShader.AddUniformName(1, String("uGloss")), 2);
    EXPECT_EQ(mShader.AddUniformName(7, String("uNone")), -1);
    EXPECT_EQ(mShader.GetNumberOfUniformAliases(1), 2u);
    EXPECT_STREQ(mShader.GetUniformAlias(1, 0).Begin(), "uShine");
    EXPECT_STREQ(mShader.GetUniformName(1).Begin(), "uSecond");
    EXPECT_EQ(mShader.GetUniformItem(1), IEnums::UniformItem::MATERIAL_SHININESS);

    EXPECT_EQ(mShader.AddAttribute(String("aPosition"), 0, IEnums::AttributeItem::COORD,
                                   IEnums::AttributeType::FLOAT_VECTOR_3),
              0);
    EXPECT_EQ(mShader.GetAttributeType(0), IEnums::AttributeType::FLOAT_VECTOR_3);
    EXPECT_EQ(mShader.AddConstantBuffer(String("cbCamera"), 2, IEnums::ConstantBufferItem::CAMERA), 0);
    EXPECT_EQ(mShader.FindConstantBuffer(2), 0);
    EXPECT_EQ(mShader.GetConstantBufferItem(0), IEnums::ConstantBufferItem::CAMERA);
}

TEST_F(ShaderTest, QueriesOutOfRangeAnswerNeutrally)
{
    const struct
    {
        const char* what;
        SInt32 answer;
        SInt32 expected;
    } cases[] = {
        {"uniform item", static_cast<SInt32>(mShader.GetUniformItem(3)), 174},
        {"uniform register", mShader.GetUniformRegister(3), -1},
        {"uniform type", static_cast<SInt32>(mShader.GetUniformType(3)), 0},
        {"attribute item", static_cast<SInt32>(mShader.GetAttributeItem(0)), 15},
        {"constant buffer item", static_cast<SInt32>(mShader.GetConstantBufferItem(0)), 15},
        {"texture semantic", static_cast<SInt32>(mShader.GetTextureSemantic(0, 0)), 1},
        {"texture semantic index", mShader.GetTextureSemanticIndex(0, 0), 0},
        {"texture unit", mShader.GetTextureUnit(0), -1},
        {"texture type", static_cast<SInt32>(mShader.GetTextureType(0)), 0},
        {"aliases", static_cast<SInt32>(mShader.GetNumberOfAttributeAliases(0)), 0},
    };
    for (const auto& row : cases)
    {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(row.answer, row.expected);
    }
    EXPECT_EQ(mShader.GetUniformName(0).GetLength(), 0);
    EXPECT_EQ(mShader.GetTextureAlias(0, 0).GetLength(), 0);
}

TEST_F(ShaderTest, TexturesBelongToUnitsZeroToSeven)
{
    EXPECT_EQ(AddTexture(8, IEnums::TextureType::FLAT, IEnums::TextureSemantic::UNKNOWN, 0), -1);
    EXPECT_EQ(AddTexture(5, IEnums::TextureType::CUBE, IEnums::TextureSemantic::LIGHT_RED, 2), 0);
    EXPECT_EQ(AddTexture(1, IEnums::TextureType::FLAT, IEnums::TextureSemantic::DIFFUSE_RED, 0), 1);
    EXPECT_EQ(AddTexture(5, IEnums::TextureType::FLAT, IEnums::TextureSemantic::UNKNOWN, 0), 0)
        << "the unit keeps its first description";
    EXPECT_EQ(mShader.GetNumberOfTextures(), 2u);
    EXPECT_EQ(mShader.GetTextureType(0), IEnums::TextureType::CUBE);
    EXPECT_EQ(mShader.GetTextureSemantic(0, 0), IEnums::TextureSemantic::LIGHT_RED);
    EXPECT_EQ(mShader.GetTextureSemanticIndex(0, 0), 2);
    EXPECT_EQ(mShader.GetTextureSemantic(0, 1), IEnums::TextureSemantic::UNKNOWN);
    EXPECT_EQ(mShader.GetTextureSemantic(0, 4), IEnums::TextureSemantic::UNKNOWN) << "there are four channels";
    EXPECT_EQ(mShader.GetTextureIndex(1), 1);
    EXPECT_EQ(mShader.GetTextureIndex(3), -1) << "never added";
    EXPECT_EQ(mShader.GetTextureIndex(99), -1);
    EXPECT_EQ(mShader.GetTextureUnit(1), 1);
    EXPECT_EQ(mShader.AddTextureName(1, String("sDiffuse")), 1);
    EXPECT_STREQ(mShader.GetTextureAlias(1, 0).Begin(), "sDiffuse");
}

TEST_F(ShaderTest, CompilationResultAndLog)
{
    EXPECT_TRUE(mShader.IsShaderValid());
    mShader.Compiled(false, "syntax error");
    EXPECT_FALSE(mShader.IsShaderValid());
    EXPECT_STREQ(mShader.GetShaderLog().Begin(), "syntax error");
    mShader.Compiled(true, "ignored");
    EXPECT_TRUE(mShader.IsShaderValid());
    EXPECT_EQ(mShader.GetShaderLog().GetLength(), 0);
}
} // namespace
} // namespace Vesk::Video
