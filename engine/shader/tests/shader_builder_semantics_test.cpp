// The vertex input semantics that the source builder gives for shader models 2 and 3: predefined attributes by their
// item, custom attributes each a TEXCOORD number of its own, checked by the HLSL front end of glslang.
#include "engine/shader/shader_builder.h"
#include "engine/shader/shader_names.h"
#include "engine/shader/tests/shader_validation.h"
#include "testing/captured_output.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Vesk::Util
{
namespace
{
using L = IEnums::ShaderLanguage;
using Item = IEnums::AttributeItem;
using Type = IEnums::AttributeType;

std::string Text(const String& text)
{
    return std::string(text.Begin(), static_cast<size_t>(text.GetLength()));
}

struct Built
{
    IShaderBuilder::Context context;
    ShaderBuilder builder;
    Built() { builder.Setup(&context); }
    void Attribute(const char* name, Item item, Type type)
    {
        context.attributes.push_back(std::make_unique<IShaderBuilder::Attribute>());
        context.attributes.back()->name = name;
        context.attributes.back()->item = item;
        context.attributes.back()->type = type;
    }
    void Varying(const char* name, IEnums::VaryingType type)
    {
        context.varyings.push_back(std::make_unique<IShaderBuilder::Varying>());
        context.varyings.back()->name = name;
        context.varyings.back()->type = type;
    }
};

TEST(ShaderBuilderSemantics, CustomAttributesTakeTexCoordNumbersOfTheirOwnInDeclarationOrder)
{
    Built b;
    b.Attribute("aPosition", Item::COORD, Type::FLOAT_VECTOR_3);
    b.Attribute("aBoneIndices", Item::CUSTOM, Type::FLOAT_VECTOR_4);
    b.Attribute("aTexCoord", Item::TEXCOORD_0, Type::FLOAT_VECTOR_2);
    b.Attribute("aWeights", Item::CUSTOM, Type::FLOAT_VECTOR_4);
    b.Attribute("aTexCoord2", Item::TEXCOORD_2, Type::FLOAT_VECTOR_2);
    b.Attribute("aExtra", Item::CUSTOM, Type::FLOAT);
    b.Varying("vTexCoord", IEnums::VaryingType::FLOAT_VECTOR_2);
    // The entry reads every attribute, so that the front end keeps each one as an input of its own.
    const std::string body = std::string(ShaderNames::kFragmentInput) + " " + ShaderNames::kVertexEntry + "(" +
                             ShaderNames::kVertexInput +
                             " input)\n{\n"
                             "    FragmentInput output;\n"
                             "    output.vPosition = float4(input.aPosition, 1.0) + input.aBoneIndices * "
                             "input.aWeights * input.aExtra;\n"
                             "    output.vTexCoord = input.aTexCoord + input.aTexCoord2;\n"
                             "    return output;\n}\n";
    for (const L language : {L::HLSL_20, L::HLSL_30})
    {
        SCOPED_TRACE(language == L::HLSL_20 ? "shader model 2" : "shader model 3");
        String definitions;
        ASSERT_TRUE(b.builder.BuildShaderDefinitions(IEnums::ShaderType::VERTEX, language, definitions));
        EXPECT_NE(Text(definitions)
                      .find("struct VertexInput\n{\n"
                            "    float3 aPosition : POSITION;\n"
                            "    float4 aBoneIndices : TEXCOORD1;\n"
                            "    float2 aTexCoord : TEXCOORD0;\n"
                            "    float4 aWeights : TEXCOORD3;\n"
                            "    float2 aTexCoord2 : TEXCOORD2;\n"
                            "    float aExtra : TEXCOORD4;\n"
                            "};\n"),
                  std::string::npos)
            << Text(definitions);
        EXPECT_EQ(ShaderTest::ValidateHlsl(Text(definitions) + body, ShaderKit::Stage::Vertex, 3), "");
    }
}

TEST(ShaderBuilderSemantics, CustomAttributesBeyondTheInputRegistersAreRefused)
{
    Built b;
    for (int i = 0; i < 17; ++i)
    {
        b.Attribute(("aCustom" + std::to_string(i)).c_str(), Item::CUSTOM, Type::FLOAT);
    }
    String definitions;
    const std::string printed = TestSupport::PrintedToStderr(
        [&] { EXPECT_FALSE(b.builder.BuildShaderDefinitions(IEnums::ShaderType::VERTEX, L::HLSL_30, definitions)); });
    EXPECT_NE(printed.find("No TEXCOORD semantic left for attribute aCustom16"), std::string::npos) << printed;
}
} // namespace
} // namespace Vesk::Util
