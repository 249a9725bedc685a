#include "engine/resource/shader.h"
#include "engine/shader/i_shader_builder.h"

#include <gtest/gtest.h>

#include <string>

namespace Vesk::Resource
{
namespace
{
using Builder = Util::IShaderBuilder;

struct FixedBuilder : Builder
{
    Context* context = nullptr;
    Context* GetContext() const override { return context; }
};

// A shader whose records the test fills as a source reader would.
struct Filled : NativeShader
{
    Filled()
        : NativeShader(nullptr, String("s"), ConstData(), IEnums::FileType::VESK, IEnums::FileCategory::DEFAULT,
                       String("s.glsl"))
    {
        mUniforms.Append(-1).names = {String("uModelMatrix")};
        mUniforms.Append(-1).names = {String("uGain")};
        mAttributes.Append(-1).names = {String("aPosition")};
        mTextures.Append(2).unit = 2;
        mTextures.At(0)->names = {String("uTexture2")};
        mConstantBuffers.Append(0).names = {String("cbMaterial")};
        BuildIndices();
    }
    using Shader::mAttributes;
    using Shader::mConstantBuffers;
    using Shader::mTextures;
    using Shader::mUniforms;
};

std::string Text(const String& text)
{
    return std::string(text.Begin(), static_cast<size_t>(text.GetLength()));
}

TEST(ShaderBuilderHandOver, TextsAndDescribedItemsReachTheMatchingRecords)
{
    Builder::Context context;
    context.inputLanguage = IEnums::ShaderLanguage::GLSL_ES_300;
    context.outputLanguage = IEnums::ShaderLanguage::HLSL_40;
    context.plainHeader.Add(String("#version 300 es\n"));
    context.plainDefinitions = "uniform highp float uGain;\n";
    context.plainSource.Add(String("void main() {}\n"));
    context.plainMessages = "plain\n";
    context.finalDefinitions = "float uGain;\n";
    context.finalSource.Add(String("MergerInput FragmentMain(FragmentInput input) {}\n"));
    auto buffer = std::make_unique<Builder::ConstantBuffer>();
    buffer->name = "cbMaterial";
    auto gain = std::make_unique<Builder::Uniform>();
    gain->name = "uGain";
    gain->type = IEnums::UniformType::FLOAT;
    buffer->uniforms.push_back(std::move(gain));
    context.constantBuffers.push_back(std::move(buffer));
    auto position = std::make_unique<Builder::Attribute>();
    position->name = "aPos";
    position->item = IEnums::AttributeItem::COORD;
    position->type = IEnums::AttributeType::FLOAT_VECTOR_3;
    context.attributes.push_back(std::move(position));
    auto texture = std::make_unique<Builder::Texture>();
    texture->unit = 2;
    texture->name = "uShadow";
    texture->flags = 1;
    texture->semantic[1] = IEnums::TextureSemantic::DIFFUSE_GREEN;
    context.textures.push_back(std::move(texture));

    Filled shader;
    FixedBuilder builder;
    EXPECT_FALSE(shader.ApplyShaderBuilder(&builder)) << "no context";
    EXPECT_FALSE(shader.ApplyShaderBuilder(nullptr));
    builder.context = &context;
    ASSERT_TRUE(shader.ApplyShaderBuilder(&builder));
    EXPECT_EQ(shader.GetPriorLanguage(), IEnums::ShaderLanguage::GLSL_ES_300);
    EXPECT_EQ(Text(shader.GetSourceText()), "#version 300 es\nuniform highp float uGain;\nvoid main() {}\n");
    EXPECT_EQ(Text(shader.GetSourceExtraText()), "plain\n");
    EXPECT_EQ(Text(shader.GetSecondSourceText()), "float uGain;\nMergerInput FragmentMain(FragmentInput input) {}\n");
    EXPECT_EQ(Text(shader.GetSecondDefinitionsText()), "float uGain;\n");
    EXPECT_EQ(shader.GetUniformType(1), IEnums::UniformType::FLOAT) << "matched by name";
    EXPECT_EQ(shader.GetUniformType(0), IEnums::UniformType::UNDEFINED);
    // aPosition carries no item yet, so COORD does not match it and the name "aPos" matches nothing.
    EXPECT_EQ(Text(shader.GetAttributeName(0)), "aPosition");
    EXPECT_EQ(Text(shader.GetTextureName(0)), "uShadow") << "matched by unit";
    EXPECT_EQ(shader.GetTextureFlags(0), 1u);
    EXPECT_EQ(shader.GetTextureSemantic(0, 1), IEnums::TextureSemantic::DIFFUSE_GREEN);
    EXPECT_EQ(shader.GetTextureSemantic(0, 0), IEnums::TextureSemantic::UNDEFINED);

    shader.mAttributes.At(0)->item = static_cast<SInt32>(IEnums::AttributeItem::COORD);
    ASSERT_TRUE(shader.ApplyShaderBuilder(&builder));
    EXPECT_EQ(Text(shader.GetAttributeName(0)), "aPos") << "matched by item";
    EXPECT_EQ(shader.GetAttributeType(0), IEnums::AttributeType::FLOAT_VECTOR_3);

    context.outputLanguage = IEnums::ShaderLanguage::GLSL_ES_300;
    ASSERT_TRUE(shader.ApplyShaderBuilder(&builder));
    EXPECT_EQ(shader.GetPriorLanguage(), IEnums::ShaderLanguage::UNDEFINED);
}

// Records read from a file are keyed by their position, not by their unit, and may carry aliases.
struct Aliased : NativeShader
{
    Aliased()
        : NativeShader(nullptr, String("s"), ConstData(), IEnums::FileType::VESK, IEnums::FileCategory::DEFAULT,
                       String("s.shader"))
    {
        Texture& first = mTextures.Append(5);
        first.unit = 0;
        first.names = {String("uC")};
        Texture& second = mTextures.Append(0);
        second.unit = 5;
        second.names = {String("uA")};
        mTextures.Append(1).names = {String("uB"), String("uBAlias")};
        mConstantBuffers.Append(0).names = {String("cbOld"), String("cbAlias")};
        Uniform& gain = mUniforms.Append(0);
        gain.constantBuffer = 0;
        gain.names = {String("uGain"), String("uGainAlias")};
        BuildIndices();
    }
};

TEST(ShaderBuilderHandOver, UnitsAndAliasesMatchAndTheLookupsFollowTheNewNames)
{
    Builder::Context context;
    const auto addTexture = [&context](UInt32 unit, const char* name)
    {
        auto texture = std::make_unique<Builder::Texture>();
        texture->unit = unit;
        texture->name = name;
        context.textures.push_back(std::move(texture));
    };
    addTexture(5, "uDiffuse");
    addTexture(3, "uBAlias");
    auto buffer = std::make_unique<Builder::ConstantBuffer>();
    buffer->name = "cbAlias";
    auto gain = std::make_unique<Builder::Uniform>();
    gain->name = "uGainAlias";
    gain->type = IEnums::UniformType::FLOAT;
    buffer->uniforms.push_back(std::move(gain));
    context.constantBuffers.push_back(std::move(buffer));

    Aliased shader;
    FixedBuilder builder;
    builder.context = &context;
    ASSERT_TRUE(shader.ApplyShaderBuilder(&builder));

    EXPECT_EQ(Text(shader.GetTextureName(0)), "uC") << "its key is 5 but its unit is 0";
    EXPECT_EQ(Text(shader.GetTextureName(1)), "uDiffuse") << "matched by its unit";
    EXPECT_EQ(Text(shader.GetTextureName(2)), "uBAlias") << "matched by an alias";
    EXPECT_EQ(shader.GetTextureUnit(2), 3);
    EXPECT_EQ(shader.GetNumberOfTextureAliases(2), 0u);
    EXPECT_EQ(shader.GetTextureIndex(String("uDiffuse")), 1);
    EXPECT_EQ(shader.GetTextureIndex(String("uA")), -1) << "a name given up is no longer found";
    EXPECT_EQ(shader.GetTextureIndex(String("uB")), -1);

    EXPECT_EQ(Text(shader.GetConstantBufferName(0)), "cbAlias");
    EXPECT_EQ(shader.GetConstantBufferIndex(String("cbOld")), -1);
    EXPECT_EQ(shader.GetUniformIndex(String("uGainAlias")), 0);
    EXPECT_EQ(shader.GetUniformType(0), IEnums::UniformType::FLOAT);
    ASSERT_EQ(shader.GetNumberOfConstantBufferUniforms(0), 1u) << "the buffer's uniforms are listed once";
    EXPECT_EQ(shader.GetConstantBufferUniformIndex(0, 0), 0);
}
} // namespace
} // namespace Vesk::Resource
