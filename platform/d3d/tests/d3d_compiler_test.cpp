// The compile and reflect entry points against hand-written shaders: what the reflection says must be what the
// source declares, laid out by the HLSL packing and register rules.
#include "platform/d3d/d3d_compiler.h"
#include "platform/d3d/hlsl_blob_layout.h"
#include "platform/d3d/tests/d3d_test_objects.h"
#include "testing/case_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

namespace
{
namespace Layout = D3dLayer::BlobLayout;
using D3dLayer::Testing::Owned;

struct Compiled
{
    HRESULT result = E_FAIL;
    std::vector<unsigned char> code;
    std::string errors;
};

Compiled Compile(const std::string& source, const char* entry, const char* target,
                 const D3D_SHADER_MACRO* defines = nullptr)
{
    Compiled out;
    Owned<ID3DBlob> code;
    Owned<ID3DBlob> errors;
    out.result = D3DCompile(source.data(), source.size(), nullptr, defines, nullptr, entry, target,
                            D3DCOMPILE_OPTIMIZATION_LEVEL3, 0, &code.p, &errors.p);
    if (code.p != nullptr)
    {
        const auto* bytes = static_cast<const unsigned char*>(code->GetBufferPointer());
        out.code.assign(bytes, bytes + code->GetBufferSize());
    }
    if (errors.p != nullptr)
    {
        out.errors = static_cast<const char*>(errors->GetBufferPointer());
    }
    return out;
}

Owned<ID3D11ShaderReflection> Reflect(const std::vector<unsigned char>& code)
{
    Owned<ID3D11ShaderReflection> reflection;
    void* object = nullptr;
    EXPECT_EQ(D3DReflect(code.data(), code.size(), IID_ID3D11ShaderReflection, &object), S_OK);
    reflection.p = static_cast<ID3D11ShaderReflection*>(object);
    return reflection;
}

struct Variable
{
    std::string buffer;
    std::string name;
    UINT offset;
    UINT size;
    UINT rows;
    UINT columns;
    UINT elements;
    bool operator==(const Variable&) const = default;
};
void PrintTo(const Variable& v, std::ostream* out)
{
    *out << v.buffer << "." << v.name << " @" << v.offset << " size " << v.size << " " << v.rows << "x" << v.columns
         << "[" << v.elements << "]";
}

struct Binding
{
    std::string name;
    D3D_SHADER_INPUT_TYPE type;
    UINT bindPoint;
    D3D_SRV_DIMENSION dimension;
    bool operator==(const Binding&) const = default;
};
void PrintTo(const Binding& b, std::ostream* out)
{
    *out << b.name << " type " << b.type << " at " << b.bindPoint << " dim " << b.dimension;
}

struct Input
{
    std::string semantic;
    UINT index;
    UINT reg;
    D3D_REGISTER_COMPONENT_TYPE component;
    BYTE mask;
    bool operator==(const Input&) const = default;
};
void PrintTo(const Input& i, std::ostream* out)
{
    *out << i.semantic << i.index << " r" << i.reg << " type " << i.component << " mask " << int(i.mask);
}

std::vector<Variable> Variables(ID3D11ShaderReflection* reflection)
{
    D3D11_SHADER_DESC shader{};
    EXPECT_EQ(reflection->GetDesc(&shader), S_OK);
    std::vector<Variable> out;
    for (UINT b = 0; b < shader.ConstantBuffers; ++b)
    {
        ID3D11ShaderReflectionConstantBuffer* buffer = reflection->GetConstantBufferByIndex(b);
        D3D11_SHADER_BUFFER_DESC bufferDesc{};
        EXPECT_EQ(buffer->GetDesc(&bufferDesc), S_OK);
        for (UINT v = 0; v < bufferDesc.Variables; ++v)
        {
            D3D11_SHADER_VARIABLE_DESC desc{};
            D3D11_SHADER_TYPE_DESC type{};
            EXPECT_EQ(buffer->GetVariableByIndex(v)->GetDesc(&desc), S_OK);
            EXPECT_EQ(buffer->GetVariableByIndex(v)->GetType()->GetDesc(&type), S_OK);
            out.push_back(
                {bufferDesc.Name, desc.Name, desc.StartOffset, desc.Size, type.Rows, type.Columns, type.Elements});
        }
    }
    return out;
}

std::vector<Binding> Bindings(ID3D11ShaderReflection* reflection)
{
    D3D11_SHADER_DESC shader{};
    EXPECT_EQ(reflection->GetDesc(&shader), S_OK);
    std::vector<Binding> out;
    for (UINT i = 0; i < shader.BoundResources; ++i)
    {
        D3D11_SHADER_INPUT_BIND_DESC desc{};
        EXPECT_EQ(reflection->GetResourceBindingDesc(i, &desc), S_OK);
        out.push_back({desc.Name, desc.Type, desc.BindPoint, desc.Dimension});
    }
    return out;
}

std::vector<Input> Inputs(ID3D11ShaderReflection* reflection)
{
    D3D11_SHADER_DESC shader{};
    EXPECT_EQ(reflection->GetDesc(&shader), S_OK);
    std::vector<Input> out;
    for (UINT i = 0; i < shader.InputParameters; ++i)
    {
        D3D11_SIGNATURE_PARAMETER_DESC desc{};
        EXPECT_EQ(reflection->GetInputParameterDesc(i, &desc), S_OK);
        out.push_back({desc.SemanticName, desc.SemanticIndex, desc.Register, desc.ComponentType, desc.Mask});
    }
    return out;
}

constexpr const char* kVertexShader = R"(
cbuffer cbModel : register(b1) { float4x4 uModelMatrix; };
cbuffer cbLight3 { float4 uLightColor; float3 uLightDirection; float uLightRange; };
float4 uTint;
float4 uOffsets[3];
float4x3 uSkew;
float uUnused;
struct VertexInput
{
    float3 aPosition : aPosition;
    float2 aTexCoord : aTexCoord0;
    int4 aBoneIndices : aBoneIndices;
    float4 aCustom : TANGENT;
};
struct FragmentInput { float4 vPosition : SV_POSITION; float2 vTexCoord : TEXCOORD0; };
FragmentInput VertexMain(VertexInput input)
{
    FragmentInput output;
    float4 p = mul(uModelMatrix, float4(input.aPosition, 1.0)) + uLightColor * uLightRange + uTint + uOffsets[2];
    output.vPosition = p + input.aCustom + float4(mul(p, uSkew), float(input.aBoneIndices.x));
    output.vTexCoord = input.aTexCoord + uLightDirection.xy;
    return output;
}
)";

TEST(D3DCompiler, AVertexShaderReflectsItsBuffersVariablesAndInputs)
{
    const Compiled compiled = Compile(kVertexShader, "VertexMain", "vs_4_0");
    ASSERT_EQ(compiled.result, S_OK) << compiled.errors;
    Owned<ID3D11ShaderReflection> reflection = Reflect(compiled.code);
    ASSERT_NE(reflection.p, nullptr);
    D3D11_SHADER_DESC shader{};
    ASSERT_EQ(reflection->GetDesc(&shader), S_OK);
    EXPECT_EQ(shader.Version, 0x10040u) << "vertex program, model 4.0";

    // Globals form "$Globals"; an unused one is left out, as the compiler leaves it out.
    const std::vector<Variable> expected = {
        {"$Globals", "uTint", 0, 16, 1, 4, 0},       {"$Globals", "uOffsets", 16, 48, 1, 4, 3},
        {"$Globals", "uSkew", 64, 48, 4, 3, 0},      {"cbModel", "uModelMatrix", 0, 64, 4, 4, 0},
        {"cbLight3", "uLightColor", 0, 16, 1, 4, 0}, {"cbLight3", "uLightDirection", 16, 12, 1, 3, 0},
        {"cbLight3", "uLightRange", 28, 4, 1, 1, 0},
    };
    EXPECT_EQ(Variables(reflection.p), expected);

    // The given register stays; the others take the lowest free ones, "$Globals" first.
    const std::vector<Binding> bindings = {{"$Globals", D3D_SIT_CBUFFER, 0, D3D_SRV_DIMENSION_UNKNOWN},
                                           {"cbModel", D3D_SIT_CBUFFER, 1, D3D_SRV_DIMENSION_UNKNOWN},
                                           {"cbLight3", D3D_SIT_CBUFFER, 2, D3D_SRV_DIMENSION_UNKNOWN}};
    EXPECT_EQ(Bindings(reflection.p), bindings);
    D3D11_SHADER_INPUT_BIND_DESC byName{};
    ASSERT_EQ(reflection->GetResourceBindingDescByName("cbLight3", &byName), S_OK);
    EXPECT_EQ(byName.BindPoint, 2u);
    EXPECT_EQ(reflection->GetResourceBindingDescByName("cbNone", &byName), E_INVALIDARG);

    D3D11_SHADER_BUFFER_DESC light{};
    ASSERT_EQ(reflection->GetConstantBufferByName("cbLight3")->GetDesc(&light), S_OK);
    EXPECT_EQ(light.Size, 32u);
    EXPECT_EQ(light.Variables, 3u);

    // Semantics keep the source's spelling; a trailing number is the index.
    const std::vector<Input> inputs = {{"aPosition", 0, 0, D3D_REGISTER_COMPONENT_FLOAT32, 0x7},
                                       {"aTexCoord", 0, 1, D3D_REGISTER_COMPONENT_FLOAT32, 0x3},
                                       {"aBoneIndices", 0, 2, D3D_REGISTER_COMPONENT_SINT32, 0xF},
                                       {"TANGENT", 0, 3, D3D_REGISTER_COMPONENT_FLOAT32, 0xF}};
    EXPECT_EQ(Inputs(reflection.p), inputs);
}

TEST(D3DCompiler, TexturesAndSamplersTakeTheirRegisters)
{
    const char* source = R"(
Texture2D uTexture0Object : register(t0);
SamplerState uTexture0 : register(s0);
TextureCube uTexture3Object : register(t3);
SamplerComparisonState uTexture3 : register(s3);
Texture2D uLooseObject;
SamplerState uLoose;
cbuffer cbMaterial { float4 uTint; };
struct FragmentInput { float4 vPosition : SV_POSITION; float2 vTexCoord : TEXCOORD0; };
struct MergerInput { float4 mFragColor : SV_TARGET; };
MergerInput FragmentMain(FragmentInput input)
{
    MergerInput output;
    float shadow = uTexture3Object.SampleCmpLevelZero(uTexture3, float3(input.vTexCoord, 1.0), 0.5);
    output.mFragColor = uTexture0Object.Sample(uTexture0, input.vTexCoord) * uTint * shadow +
                        uLooseObject.Sample(uLoose, input.vTexCoord);
    return output;
}
)";
    const Compiled compiled = Compile(source, "FragmentMain", "ps_4_0_level_9_3");
    ASSERT_EQ(compiled.result, S_OK) << compiled.errors;
    Owned<ID3D11ShaderReflection> reflection = Reflect(compiled.code);
    ASSERT_NE(reflection.p, nullptr);
    const std::vector<Binding> expected = {
        {"uTexture0", D3D_SIT_SAMPLER, 0, D3D_SRV_DIMENSION_UNKNOWN},
        {"uLoose", D3D_SIT_SAMPLER, 1, D3D_SRV_DIMENSION_UNKNOWN},
        {"uTexture3", D3D_SIT_SAMPLER, 3, D3D_SRV_DIMENSION_UNKNOWN},
        {"uTexture0Object", D3D_SIT_TEXTURE, 0, D3D_SRV_DIMENSION_TEXTURE2D},
        {"uLooseObject", D3D_SIT_TEXTURE, 1, D3D_SRV_DIMENSION_TEXTURE2D},
        {"uTexture3Object", D3D_SIT_TEXTURE, 3, D3D_SRV_DIMENSION_TEXTURECUBE},
        {"cbMaterial", D3D_SIT_CBUFFER, 0, D3D_SRV_DIMENSION_UNKNOWN},
    };
    EXPECT_EQ(Bindings(reflection.p), expected);
    D3D11_SHADER_DESC shader{};
    ASSERT_EQ(reflection->GetDesc(&shader), S_OK);
    EXPECT_EQ(shader.Version, 0x40u) << "pixel program, model 4.0";
}

// One constant of a shader model 2 or 3 constant table, read at the positions the layout names.
struct TableConstant
{
    std::string name;
    unsigned set;
    unsigned reg;
    unsigned count;
    unsigned rows;
    unsigned columns;
    bool operator==(const TableConstant&) const = default;
};
void PrintTo(const TableConstant& c, std::ostream* out)
{
    *out << c.name << " set " << c.set << " r" << c.reg << " x" << c.count << " " << c.rows << "x" << c.columns;
}

unsigned U16(const unsigned char* p)
{
    return p[0] | p[1] << 8;
}
unsigned U32(const unsigned char* p)
{
    return U16(p) | U16(p + 2) << 16;
}

std::vector<TableConstant> ConstantTable(const std::vector<unsigned char>& code)
{
    namespace Table = Layout::ConstantTable;
    std::vector<TableConstant> out;
    const size_t tokens = code.size() / 4;
    for (size_t at = 1; at < tokens && U32(&code[at * 4]) != Layout::kEndToken;)
    {
        const unsigned token = U32(&code[at * 4]);
        const unsigned length = (token >> Layout::kCommentLengthShift) & Layout::kCommentLengthMask;
        if (U32(&code[(at + 1) * 4]) == Layout::kConstantTableTag)
        {
            const unsigned char* table = &code[(at + 2) * 4];
            EXPECT_EQ(U32(table), Table::kHeaderSize);
            for (unsigned c = 0; c < U32(table + Table::kCountOffset); ++c)
            {
                const unsigned char* info = table + U32(table + Table::kInfoOffset) + c * Table::kInfoSize;
                const unsigned char* type = table + U32(info + Table::kTypeInfo);
                out.push_back({reinterpret_cast<const char*>(table + U32(info + Table::kName)),
                               U16(info + Table::kRegisterSet), U16(info + Table::kRegisterIndex),
                               U16(info + Table::kRegisterCount), U16(type + Table::kRows),
                               U16(type + Table::kColumns)});
            }
        }
        at += 1 + length;
    }
    return out;
}

TEST(D3DCompiler, ShaderModel3CodeCarriesAConstantTable)
{
    const char* source = R"(
sampler uTexture0 : register(s0);
samplerCUBE uTexture2 : register(s2);
float4 uTint;
float4 uArray[3];
float4x4 uMatrices[2];
int2 uCount;
bool uFlag;
struct FragmentInput { float4 vPosition : POSITION; float2 vTexCoord : TEXCOORD0; };
struct MergerInput { float4 mFragColor : COLOR; };
MergerInput FragmentMain(FragmentInput input)
{
    MergerInput output;
    output.mFragColor = tex2D(uTexture0, input.vTexCoord) * uTint + uArray[1] + texCUBE(uTexture2, uTint.xyz) +
                        mul(uMatrices[1], uTint) + uCount.x + (uFlag ? 1.0 : 0.0);
    return output;
}
)";
    namespace Table = Layout::ConstantTable;
    const Compiled compiled = Compile(source, "FragmentMain", "ps_3_0");
    ASSERT_EQ(compiled.result, S_OK) << compiled.errors;
    ASSERT_GE(compiled.code.size(), 8u);
    EXPECT_EQ(U32(compiled.code.data()), Layout::kPixelVersion | 0x300u);
    EXPECT_EQ(U32(&compiled.code[compiled.code.size() - 4]), Layout::kEndToken);
    // Each set counts its registers from 0; arrays and matrices take one register per element and column.
    const std::vector<TableConstant> expected = {
        {"uTint", Table::kFloat4, 0, 1, 1, 4},      {"uArray", Table::kFloat4, 1, 3, 1, 4},
        {"uMatrices", Table::kFloat4, 4, 8, 4, 4},  {"uCount", Table::kInt4, 0, 1, 1, 2},
        {"uFlag", Table::kBool, 0, 1, 1, 1},        {"uTexture0", Table::kSampler, 0, 1, 1, 1},
        {"uTexture2", Table::kSampler, 2, 1, 1, 1},
    };
    EXPECT_EQ(ConstantTable(compiled.code), expected);
    // Shader model 4 code has no constant table.
    EXPECT_TRUE(ConstantTable(Compile(kVertexShader, "VertexMain", "vs_4_0").code).empty());
}

TEST(D3DCompiler, FailuresAreReported)
{
    const std::string valid = "float4 VertexMain(float4 p : POSITION) : SV_POSITION { return p; }\n";
    struct Case
    {
        const char* what;
        std::string source;
        const char* entry;
        const char* target;
        const char* message; // part of the error text
    };
    const Case cases[] = {
        {"an unknown name, with its line", "float4 VertexMain() : SV_POSITION\n{\n    return uMissing;\n}\n",
         "VertexMain", "vs_4_0", "0:3: 'uMissing'"},
        {"a missing entry point", valid, "FragmentMain", "vs_4_0", "entry point 'FragmentMain' not found"},
        {"an unknown profile", valid, "VertexMain", "vs_5_0", "invalid target 'vs_5_0'"},
        {"a profile of another stage kind", valid, "VertexMain", "gs_4_0", "invalid target 'gs_4_0'"},
        {"an array past the 16-bit register numbers",
         "float4 uHuge[20000];\nfloat4 VertexMain(float4 p : POSITION) : SV_POSITION { return p + uHuge[7]; }\n",
         "VertexMain", "vs_3_0", "'uHuge' : too many registers"},
    };
    TestSupport::ForEachCase(cases,
                             [](const Case& c)
                             {
                                 const Compiled compiled = Compile(c.source, c.entry, c.target);
                                 EXPECT_EQ(compiled.result, E_FAIL);
                                 EXPECT_TRUE(compiled.code.empty());
                                 EXPECT_NE(compiled.errors.find(c.message), std::string::npos) << compiled.errors;
                             });

    ID3DBlob* code = nullptr;
    EXPECT_EQ(
        D3DCompile(valid.data(), valid.size(), nullptr, nullptr, nullptr, "VertexMain", nullptr, 0, 0, &code, nullptr),
        E_INVALIDARG);
    EXPECT_EQ(code, nullptr);
}

TEST(D3DCompiler, MacroDefinitionsReachTheSource)
{
    const std::string source = "float4 VertexMain(float4 p : POSITION) : SV_POSITION { return p * SCALE; }\n";
    const D3D_SHADER_MACRO defines[] = {{"SCALE", "2.0"}, {nullptr, nullptr}};
    EXPECT_EQ(Compile(source, "VertexMain", "vs_2_0", defines).result, S_OK);
    const Compiled undefined = Compile(source, "VertexMain", "vs_2_0");
    EXPECT_EQ(undefined.result, E_FAIL);
    EXPECT_NE(undefined.errors.find("0:1:"), std::string::npos)
        << "line numbers stay the source's: " << undefined.errors;
}

TEST(D3DCompiler, ReflectRefusesWhatIsNotAWellFormedBlob)
{
    const Compiled compiled = Compile(kVertexShader, "VertexMain", "vs_4_0_level_9_1");
    ASSERT_EQ(compiled.result, S_OK) << compiled.errors;
    void* object = nullptr;
    ASSERT_EQ(D3DReflect(compiled.code.data(), compiled.code.size(), IID_ID3D11ShaderReflectionEarlier, &object), S_OK)
        << "the earlier compiler's interface is answered too";
    static_cast<ID3D11ShaderReflection*>(object)->Release();
    const IID other = {1, 2, 3, {4, 5, 6, 7, 8, 9, 10, 11}};
    EXPECT_EQ(D3DReflect(compiled.code.data(), compiled.code.size(), other, &object), E_NOINTERFACE);

    struct Case
    {
        const char* what;
        std::vector<unsigned char> bytes;
    };
    std::vector<unsigned char> bigCount = compiled.code;
    // The reflection comment starts at token 1; its header's buffer count is the third record field.
    const size_t bufferCount = (3 + Layout::Reflection::kBufferCount) * 4;
    bigCount[bufferCount + 3] = 0x40;
    std::vector<unsigned char> hugeStrings = compiled.code;
    const size_t stringSize = (3 + Layout::Reflection::kStringSize) * 4;
    std::fill_n(hugeStrings.begin() + stringSize, 4, 0xFF);
    std::vector<unsigned char> longComment = compiled.code;
    longComment[7] = 0x7F;
    const Case cases[] = {
        {"nothing", {}},
        {"a size that is not whole tokens", std::vector<unsigned char>(compiled.code.begin(), compiled.code.end() - 1)},
        {"cut inside the records", std::vector<unsigned char>(compiled.code.begin(), compiled.code.begin() + 40)},
        {"a record count past the end", bigCount},
        {"a string area of the largest size", hugeStrings},
        {"a comment longer than the blob", longComment},
        {"no version token", std::vector<unsigned char>{0xFF, 0xFF, 0, 0}},
    };
    TestSupport::ForEachCase(
        cases,
        [](const Case& c)
        {
            void* reflector = &reflector;
            EXPECT_EQ(D3DReflect(c.bytes.data(), c.bytes.size(), IID_ID3D11ShaderReflection, &reflector), E_FAIL);
            EXPECT_EQ(reflector, nullptr);
        });
}
} // namespace
