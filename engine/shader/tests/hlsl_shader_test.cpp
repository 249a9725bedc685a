// The HLSL shader resource over the Direct3D layer's compiler: what it records must be what the source declares.
#include "engine/shader/hlsl_shader.h"
#include "engine/shader/tests/shader_folder.h"
#include "platform/d3d/hlsl_blob_layout.h"
#include "testing/captured_output.h"
#include "testing/case_table.h"

#include "testing/vesk/text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Vesk::Resource
{
namespace
{
using L = IEnums::ShaderLanguage;
using ShaderTest::Attributes;

using Testing::Std;

// Creates HLSL shaders from "shaders/main.hlsl" with what they print.
struct HlslFolder : ShaderTest::ShaderFolder
{
    // framework: where the resource framework's own parameter message goes; without it none may come.
    std::unique_ptr<HlslShader> Create(const std::string& source, const ShaderTest::Attributes& attributes,
                                       std::string* printed = nullptr, Result* framework = nullptr)
    {
        Result own;
        std::unique_ptr<HlslShader> shader;
        const std::string output = TestSupport::PrintedToStderr(
            [&]
            {
                shader = ShaderFolder::Create<HlslShader>(source, framework != nullptr ? *framework : own, attributes,
                                                          "shaders/main.hlsl");
            });
        EXPECT_FALSE(own.HasErrors()) << "the resource prints its messages, never puts them into the result";
        if (printed != nullptr)
        {
            *printed = output;
        }
        return shader;
    }
};

std::vector<std::string> Names(const IShader& shader, UInt32 count, String (IShader::*name)(UInt32) const)
{
    std::vector<std::string> names;
    for (UInt32 i = 0; i < count; ++i)
    {
        names.push_back(Std((shader.*name)(i)));
    }
    return names;
}

constexpr const char* kVertexSource = R"(#include "model.hlsl"
cbuffer cbLight3 { float4 uLightColor; };
cbuffer cbSkin { float4 uSkinTint; };
struct VertexInput
{
    float3 aPosition : aPosition;
    float2 aTexCoord : aTexCoord0;
    float4 aWeights : aWeights2;
    uint4 aIndices : aIndices;
};
struct FragmentInput { float4 vPosition : SV_POSITION; float2 vTexCoord : TEXCOORD0; };

FragmentInput VertexMain(VertexInput input)
{
    FragmentInput output;
    output.vPosition = mul(uModelMatrix, float4(input.aPosition, 1.0)) * uLightColor * uSkinTint + input.aWeights +
                       float(input.aIndices.x);
    output.vTexCoord = input.aTexCoord;
    return output;
}
)";

TEST(HlslShader, ShaderModel4CodeIsReflectedIntoTheLists)
{
    HlslFolder folder;
    folder.Write("shaders/model.hlsl", "cbuffer cbModel : register(b4) { float4x4 uModelMatrix; };");
    std::string printed;
    auto shader = folder.Create(kVertexSource, {{"shaderType", "VERTEX"}}, &printed);
    ASSERT_NE(shader, nullptr) << printed;
    EXPECT_EQ(shader->GetShaderLanguage(), L::HLSL_40_93) << "the language of a resource that names none";

    // The shader data is the compiled code of the default profile.
    const ConstData& code = shader->GetShaderData();
    ASSERT_GE(code.GetByteSize(), 4u);
    EXPECT_EQ(code.GetData()[3], 0xFF);
    EXPECT_EQ(code.GetData()[2], 0xFE) << "vertex code";
    EXPECT_EQ(code.GetData()[1], 4) << "shader model 4";

    // Buffers: "$Globals" is absent (no globals), the given register stays, items come from the numbered names.
    ASSERT_EQ(shader->GetNumberOfConstantBuffers(), 3u);
    struct Buffer
    {
        const char* what;
        const char* name;
        IEnums::ConstantBufferItem item;
        SInt32 location;
    };
    const Buffer buffers[] = {
        {"found through its bare name", "cbModel", IEnums::ConstantBufferItem::MODEL, 4},
        {"found through its numbered name", "cbLight3", IEnums::ConstantBufferItem::LIGHT_3, 0},
        {"not one of the engine's", "cbSkin", IEnums::ConstantBufferItem::CUSTOM, 1},
    };
    TestSupport::ForEachCase(buffers,
                             [&](const Buffer& b)
                             {
                                 const SInt32 index = shader->GetConstantBufferIndex(String(b.name));
                                 ASSERT_GE(index, 0);
                                 EXPECT_EQ(shader->GetConstantBufferItem(static_cast<UInt32>(index)), b.item);
                                 EXPECT_EQ(shader->GetConstantBufferLocation(static_cast<UInt32>(index)), b.location);
                             });
    EXPECT_EQ(Names(*shader, shader->GetNumberOfConstantBuffers(), &IShader::GetConstantBufferName),
              (std::vector<std::string>{"cbModel0", "cbLight3", "cbSkin0"}));

    struct Input
    {
        const char* what;
        const char* name; // the first of the record's names
        IEnums::AttributeItem item;
        IEnums::AttributeType type;
        SInt32 location;
    };
    const Input inputs[] = {
        {"an engine item through the bare semantic", "aPosition0", IEnums::AttributeItem::COORD,
         IEnums::AttributeType::FLOAT_VECTOR_3, 0},
        {"an engine item through semantic and index", "aTexCoord0", IEnums::AttributeItem::TEXCOORD_0,
         IEnums::AttributeType::FLOAT_VECTOR_2, 1},
        {"a custom semantic with an index", "aWeights2", IEnums::AttributeItem::CUSTOM,
         IEnums::AttributeType::FLOAT_VECTOR_4, 2},
        {"unsigned components", "aIndices0", IEnums::AttributeItem::CUSTOM, IEnums::AttributeType::UINT16_VECTOR_4, 3},
    };
    ASSERT_EQ(shader->GetNumberOfAttributes(), 4u);
    for (UInt32 i = 0; i < 4; ++i)
    {
        const Input& expected = inputs[i];
        SCOPED_TRACE(expected.what);
        EXPECT_EQ(Std(shader->GetAttributeName(i)), expected.name);
        EXPECT_EQ(shader->GetAttributeItem(i), expected.item);
        EXPECT_EQ(shader->GetAttributeType(i), expected.type);
        EXPECT_EQ(shader->GetAttributeLocation(i), expected.location);
    }
    EXPECT_EQ(shader->GetAttributeIndex(String("aWeights[2]")), 2) << "the array spelling is an alias";
    EXPECT_EQ(shader->GetNumberOfUniforms(), 0u) << "shader model 4 records buffers, not uniforms";
}

TEST(HlslShader, SamplersFromUnit8OnAreLeftOut)
{
    HlslFolder folder;
    const std::string source = R"(
Texture2D uTexture0Object : register(t0);
SamplerState uTexture0 : register(s0);
Texture2D uTexture8Object : register(t8);
SamplerState uTexture8 : register(s8);
struct FragmentInput { float4 vPosition : SV_POSITION; float2 vTexCoord : TEXCOORD0; };
struct MergerInput { float4 mFragColor : SV_TARGET; };
MergerInput FragmentMain(FragmentInput input)
{
    MergerInput output;
    output.mFragColor = uTexture0Object.Sample(uTexture0, input.vTexCoord) +
                        uTexture8Object.Sample(uTexture8, input.vTexCoord);
    return output;
}
)";
    std::string printed;
    auto shader = folder.Create(source, {{"shaderType", "FRAGMENT"}, {"shaderLanguage", "HLSL_40"}}, &printed);
    ASSERT_NE(shader, nullptr) << printed;
    ASSERT_EQ(shader->GetNumberOfTextures(), 1u);
    EXPECT_EQ(shader->GetTextureUnit(0), 0);
    EXPECT_EQ(shader->GetTextureSemantic(0, 0), IEnums::TextureSemantic::DONT_CARE) << "a default texture record";
}

TEST(HlslShader, ShaderModel3ConstantsBecomeUniformsPerRegister)
{
    HlslFolder folder;
    const std::string source = R"(
float4 uTint;
float4 uArray[3];
float4x4 uMatrices[2];
int2 uCount;
bool uFlag;
sampler uTexture1 : register(s1);
struct VertexInput { float4 aPosition : aPosition; };
struct FragmentInput { float4 vPosition : POSITION; };
FragmentInput VertexMain(VertexInput input)
{
    FragmentInput output;
    output.vPosition = mul(uMatrices[1], input.aPosition) + uTint + uArray[2] + uCount.y + (uFlag ? 1.0 : 0.0) +
                       tex2Dlod(uTexture1, input.aPosition);
    return output;
}
)";
    std::string printed;
    auto shader = folder.Create(source, {{"shaderType", "VERTEX"}, {"shaderLanguage", "HLSL_30"}}, &printed);
    ASSERT_NE(shader, nullptr) << printed;
    EXPECT_NE(printed.find("Unknown data type for uniform uFlag"), std::string::npos) << printed;

    struct Uniform
    {
        std::string name;
        SInt32 location;
        IEnums::UniformType type;
        bool operator==(const Uniform&) const = default;
    };
    std::vector<Uniform> uniforms;
    for (UInt32 i = 0; i < shader->GetNumberOfUniforms(); ++i)
    {
        uniforms.push_back({Std(shader->GetUniformName(i)), shader->GetUniformLocation(i), shader->GetUniformType(i)});
        EXPECT_EQ(shader->GetUniformItem(i), IEnums::UniformItem::CUSTOM);
    }
    using U = IEnums::UniformType;
    // Array elements take consecutive registers, matrices four apart; the bool has no uniform type.
    const std::vector<Uniform> expected = {
        {"uTint", 0, U::FLOAT_VECTOR_4},        {"uArray[0]", 1, U::FLOAT_VECTOR_4},
        {"uArray[1]", 2, U::FLOAT_VECTOR_4},    {"uArray[2]", 3, U::FLOAT_VECTOR_4},
        {"uMatrices[0]", 4, U::FLOAT_MATRIX_4}, {"uMatrices[1]", 8, U::FLOAT_MATRIX_4},
        {"uCount", 0, U::SINT32_VECTOR_2},
    };
    EXPECT_EQ(uniforms, expected);
    EXPECT_EQ(shader->GetNumberOfAttributes(), 0u) << "shader model 3 code records no vertex inputs";
    ASSERT_EQ(shader->GetNumberOfTextures(), 1u);
    EXPECT_EQ(shader->GetTextureUnit(0), 1);
}

TEST(HlslShader, FailuresArePrintedAndGiveNoResource)
{
    const std::string valid = "float4 VertexMain(float4 p : POSITION) : SV_POSITION { return p; }\n";
    struct Case
    {
        const char* what;
        std::string source;
        Attributes attributes;
        std::vector<const char*> printed;
    };
    const Case cases[] = {
        {"a compile error: the source and the compiler's message",
         "float4 VertexMain() : SV_POSITION\n{\n    return uMissing;\n}\n",
         {{"shaderType", "VERTEX"}},
         {"Failed compiling shader\nfloat4 VertexMain() : SV_POSITION\n", "'uMissing' : unknown variable",
          "Failed to compile shader from file '"}},
        {"a language that is not HLSL",
         valid,
         {{"shaderType", "VERTEX"}, {"shaderLanguage", "GLSL_ES_120"}},
         {"Illegal shader language version."}},
        {"no shader type",
         valid,
         {},
         {"Failed to guess shader type from file '", "use the 'shaderType' resource attribute"}},
        {"a missing include file",
         "#include \"absent.hlsl\"\n" + valid,
         {{"shaderType", "VERTEX"}},
         {"Failed to include file '", "absent.hlsl' at line 0 in source file '"}},
        {"an include outside the shader's folder",
         "\n\n  # include \"../main.hlsl\"\n" + valid,
         {{"shaderType", "VERTEX"}},
         {"Failed to include file '", "at line 0 in source file"}},
        {"a malformed include",
         "#include\"model.hlsl\"\n",
         {{"shaderType", "VERTEX"}},
         {"Malformed #include statement"}},
    };
    TestSupport::ForEachCase(cases,
                             [](const Case& c)
                             {
                                 HlslFolder folder;
                                 folder.Write("shaders/model.hlsl", "float4 uUnused;");
                                 std::string printed;
                                 EXPECT_EQ(folder.Create(c.source, c.attributes, &printed), nullptr);
                                 for (const char* part : c.printed)
                                 {
                                     EXPECT_NE(printed.find(part), std::string::npos) << part << "\n" << printed;
                                 }
                             });
}

// A language name that is not one is a rejected parameter: the framework reports it, and the language falls back to
// the enumeration's default, which compiles as the default profile.
TEST(HlslShader, AnUnknownLanguageNameTakesTheDefault)
{
    HlslFolder folder;
    Result result;
    auto shader = folder.Create("float4 VertexMain(float4 p : POSITION) : SV_POSITION { return p; }\n",
                                {{"shaderType", "VERTEX"}, {"shaderLanguage", "HLSL_50"}}, nullptr, &result);
    ASSERT_NE(shader, nullptr);
    EXPECT_EQ(shader->GetShaderLanguage(), L::HLSL_40_93);
    EXPECT_NE(Std(result.GetString()).find("Failed to process parameters"), std::string::npos);
}

TEST(HlslShader, TheNativeFormKeepsTheCodeAndTheLists)
{
    HlslFolder folder;
    folder.Write("shaders/model.hlsl", "cbuffer cbModel { float4x4 uModelMatrix; };");
    auto shader = folder.Create(kVertexSource, {{"shaderType", "VERTEX"}, {"shaderLanguage", "HLSL_40"}});
    ASSERT_NE(shader, nullptr);
    Data binary;
    ASSERT_TRUE(shader->CreateBinary(binary));
    Result result;
    std::unique_ptr<IObject> read = ShaderTest::ReadNativeShader(binary, result);
    ASSERT_NE(read, nullptr) << Std(result.GetString());
    const auto* native = dynamic_cast<const IShader*>(read.get());
    ASSERT_NE(native, nullptr);
    const ConstData& code = shader->GetShaderData();
    ASSERT_EQ(native->GetShaderData().GetByteSize(), code.GetByteSize());
    EXPECT_EQ(std::memcmp(native->GetShaderData().GetData(), code.GetData(), code.GetByteSize()), 0);
    EXPECT_EQ(native->GetShaderLanguage(), L::HLSL_40);
    EXPECT_EQ(Names(*native, native->GetNumberOfConstantBuffers(), &IShader::GetConstantBufferName),
              Names(*shader, shader->GetNumberOfConstantBuffers(), &IShader::GetConstantBufferName));
    EXPECT_EQ(Names(*native, native->GetNumberOfAttributes(), &IShader::GetAttributeName),
              Names(*shader, shader->GetNumberOfAttributes(), &IShader::GetAttributeName));
}

TEST(HlslShader, OnlyHlslFilesAreTaken)
{
    IEnums::ResourceType kind{};
    IEnums::FileType file{};
    EXPECT_TRUE(
        HlslShader::ProbeFileName(IEnums::ResourceType::DEFAULT, String("a/B.HLSL"), &kind, &file, nullptr, nullptr));
    EXPECT_EQ(kind, IEnums::ResourceType::SHADER);
    EXPECT_EQ(file, IEnums::FileType::HLSL);
    EXPECT_FALSE(
        HlslShader::ProbeFileName(IEnums::ResourceType::IMAGE, String("a.hlsl"), nullptr, nullptr, nullptr, nullptr));
    EXPECT_FALSE(
        HlslShader::ProbeFileName(IEnums::ResourceType::SHADER, String("a.glsl"), nullptr, nullptr, nullptr, nullptr));
}

TEST(HlslShader, D3D9UniformTypes)
{
    using U = IEnums::UniformType;
    struct Case
    {
        const char* what;
        UInt32 kind, rows, columns;
        U type;
        UInt32 registers;
    };
    const Case cases[] = {
        {"float scalar", 5, 1, 1, U::FLOAT, 1},
        {"float4 vector", 5, 1, 4, U::FLOAT_VECTOR_4, 1},
        {"int3 vector", 1, 1, 3, U::SINT32_VECTOR_3, 1},
        {"float2x2", 5, 2, 2, U::FLOAT_MATRIX_2, 2},
        {"float3x3", 5, 3, 3, U::FLOAT_MATRIX_3, 3},
        {"float4x4", 5, 4, 4, U::FLOAT_MATRIX_4, 4},
        {"a matrix that is not square", 5, 4, 3, U::UNDEFINED, 0},
        {"an int matrix", 1, 2, 2, U::UNDEFINED, 0},
        {"five columns", 5, 1, 5, U::UNDEFINED, 0},
        {"bool registers", 0, 1, 1, U::UNDEFINED, 0},
    };
    TestSupport::ForEachCase(cases,
                             [](const Case& c)
                             {
                                 EXPECT_EQ(HlslShader::GetD3D9UniformType(c.kind, c.rows, c.columns), c.type);
                                 EXPECT_EQ(HlslShader::GetRegistersPerElement(c.type), c.registers);
                             });
}
} // namespace
} // namespace Vesk::Resource
