// The declaration writers of the shader source builder: one line per interface item in GLSL ES or HLSL, and the
// definition blocks built from them.
#include "engine/base/enum_items.h"
#include "engine/base/error_output.h"
#include "engine/resource/result_codes.h"
#include "engine/shader/shader_builder.h"
#include "engine/shader/shader_names.h"

#include <memory>
#include <string>
#include <vector>

namespace Vesk::Util
{
namespace
{
using IEnums::ShaderLanguage;
using IEnums::ShaderType;
using IEnums::ShaderVariablePrecision;

void PutOne(String& text, const Char* part)
{
    text.Append(part, static_cast<SInt32>(std::char_traits<Char>::length(part)));
}

void PutOne(String& text, const String& part)
{
    text.Append(part);
}

void PutOne(String& text, UInt32 value)
{
    const std::string digits = std::to_string(value);
    text.Append(digits.data(), static_cast<SInt32>(digits.size()));
}

// Appends every part in order: texts, engine strings and numbers.
template <typename... Parts> void Put(String& text, const Parts&... parts)
{
    (PutOne(text, parts), ...);
}

// "[n]" of an array, nothing otherwise.
void PutArraySize(String& text, UInt32 arraySize)
{
    if (arraySize > 0)
    {
        Put(text, "[", arraySize, "]");
    }
}

// The HLSL writers' check: an empty type or name is printed and fails the declaration.
Bool HlslNamed(const Char* type, const String& name, const Char* unknownType, const Char* noName)
{
    const Char* problem = *type == '\0' ? unknownType : name.GetLength() == 0 ? noName : nullptr;
    if (problem != nullptr)
    {
        VESK_PRINT_ERROR("%s", problem);
        return false;
    }
    return true;
}

template <typename E> UInt32 Index(E value)
{
    return static_cast<UInt32>(value);
}

// Table lookup by enumeration value; empty outside the table.
template <size_t N> const Char* Pick(const Char* const (&names)[N], UInt32 index)
{
    return index < N ? names[index] : "";
}

const Char* GlslConstantType(IEnums::ConstantType type)
{
    static const Char* const names[] = {"",     "int",  "ivec2", "ivec3", "ivec4", "float", "vec2",  "vec3",
                                        "vec4", "mat2", "mat3",  "mat4",  "bool",  "bvec2", "bvec3", "bvec4"};
    return Pick(names, Index(type));
}

const Char* GlslUniformType(IEnums::UniformType type)
{
    static const Char* const names[] = {
        "",     "int",  "ivec2", "ivec3", "ivec4",     "float",       "vec2",           "vec3",
        "vec4", "mat2", "mat3",  "mat4",  "sampler2D", "samplerCube", "sampler2DArray", "samplerCubeArray"};
    return Pick(names, Index(type));
}

const Char* HlslUniformType(IEnums::UniformType type)
{
    static const Char* const names[] = {"",       "int",    "int2",   "int3",     "int4",     "float",
                                        "float2", "float3", "float4", "float2x2", "float3x3", "float4x4"};
    return Pick(names, Index(type));
}

const Char* GlslVaryingType(IEnums::VaryingType type)
{
    static const Char* const names[] = {"", "float", "vec2", "vec3", "vec4"};
    return Pick(names, Index(type));
}

const Char* HlslVaryingType(IEnums::VaryingType type)
{
    static const Char* const names[] = {"", "float", "float2", "float3", "float4"};
    return Pick(names, Index(type));
}

// Attribute types run in nine families of four (1 to 4 components): float, uint8, sint8, uint16, sint16 and the
// four normalized ones.
constexpr UInt32 kAttributeTypes = 36;

const Char* GlslAttributeType(IEnums::AttributeType type)
{
    static const Char* const names[] = {"float", "vec2", "vec3", "vec4"};
    const UInt32 value = Index(type);
    return value >= 1 && value <= kAttributeTypes ? names[(value - 1) % 4] : "";
}

const Char* HlslAttributeType(IEnums::AttributeType type)
{
    static const Char* const floats[] = {"float", "float2", "float3", "float4"};
    static const Char* const uints[] = {"uint", "uint2", "uint3", "uint4"};
    static const Char* const ints[] = {"int", "int2", "int3", "int4"};
    static const Char* const* const families[] = {floats, uints, ints, uints, ints, floats, floats, floats, floats};
    const UInt32 value = Index(type);
    return value >= 1 && value <= kAttributeTypes ? families[(value - 1) / 4][(value - 1) % 4] : "";
}

// Semantics of the predefined vertex attributes for shader models 2 and 3; custom attributes are numbered apart.
const Char* HlslAttributeSemantic(IEnums::AttributeItem item)
{
    static const Char* const names[] = {"POSITION",  "NORMAL",    "BINORMAL",  "TANGENT",      "COLOR",
                                        "TEXCOORD0", "TEXCOORD1", "TEXCOORD2", "TEXCOORD3",    "TEXCOORD4",
                                        "TEXCOORD5", "TEXCOORD6", "TEXCOORD7", "BLENDINDICES", "BLENDWEIGHT"};
    return Pick(names, Index(item));
}

// Vertex shaders of shader model 3 have 16 input registers, so no more TEXCOORD numbers than these.
constexpr UInt32 kHlslTexCoordSemantics = 16;

// The TEXCOORD numbers of the custom attributes for shader models 2 and 3, in declaration order: each takes the
// lowest number that no predefined texture coordinate and no earlier custom attribute has, so that no two attributes
// read the same vertex data. kHlslTexCoordSemantics where none is left.
std::vector<UInt32> CustomTexCoordNumbers(const std::vector<std::unique_ptr<IShaderBuilder::Attribute>>& attributes)
{
    using I = IEnums::AttributeItem;
    std::vector<Bool> taken(kHlslTexCoordSemantics, false);
    for (const auto& attribute : attributes)
    {
        const UInt32 item = Index(attribute->item);
        if (item >= Index(I::TEXCOORD_0) && item <= Index(I::TEXCOORD_7))
        {
            taken[item - Index(I::TEXCOORD_0)] = true;
        }
    }
    std::vector<UInt32> numbers;
    UInt32 next = 0;
    for (const auto& attribute : attributes)
    {
        if (attribute->item != I::CUSTOM)
        {
            numbers.push_back(0);
            continue;
        }
        while (next < kHlslTexCoordSemantics && taken[next])
        {
            ++next;
        }
        numbers.push_back(next);
        if (next < kHlslTexCoordSemantics)
        {
            taken[next] = true;
        }
    }
    return numbers;
}

const Char* GlslSamplerType(const IShaderBuilder::Texture& texture)
{
    switch (texture.type)
    {
    case IEnums::TextureType::FLAT:
        return (texture.flags & 1) != 0 ? "sampler2DShadow" : "sampler2D";
    case IEnums::TextureType::CUBE:
        return (texture.flags & 1) != 0 ? "samplerCubeShadow" : "samplerCube";
    case IEnums::TextureType::FLAT_ARRAY:
        return (texture.flags & 1) != 0 ? "sampler2DArrayShadow" : "sampler2DArray";
    case IEnums::TextureType::CUBE_ARRAY:
        return (texture.flags & 1) != 0 ? "samplerCubeArrayShadow" : "samplerCubeArray";
    default:
        return "";
    }
}

const Char* PrecisionName(ShaderVariablePrecision precision)
{
    switch (precision)
    {
    case ShaderVariablePrecision::LOW:
        return "lowp";
    case ShaderVariablePrecision::MEDIUM:
        return "mediump";
    case ShaderVariablePrecision::HIGH:
        return "highp";
    default:
        return nullptr;
    }
}

const Char* PrecisionOr(ShaderVariablePrecision precision, ShaderVariablePrecision fallback)
{
    const Char* name = PrecisionName(precision);
    if (name == nullptr)
    {
        name = PrecisionName(fallback);
    }
    return name != nullptr ? name : "mediump";
}

String TextureName(const IShaderBuilder::Texture& texture)
{
    if (texture.name.GetLength() > 0)
    {
        return texture.name;
    }
    String name(ShaderNames::UniformName(IEnums::UniformItem::SAMPLER_0));
    // "uTexture0" less its unit digit.
    name.Truncate(name.GetLength() - 1);
    Put(name, texture.unit);
    return name;
}

// A titled block of one declaration per record, ending with an empty line; nothing for an empty list.
template <typename R, typename Write>
Bool PutSection(String& text, const Char* title, const std::vector<std::unique_ptr<R>>& records, Write&& write)
{
    if (records.empty())
    {
        return true;
    }
    Put(text, title);
    for (const auto& record : records)
    {
        if (!write(*record))
        {
            return false;
        }
    }
    Put(text, "\n");
    return true;
}

Bool IsShaderStage(ShaderType type)
{
    return type == ShaderType::VERTEX || type == ShaderType::FRAGMENT;
}
} // namespace

Bool ShaderBuilder::IsGlsl(ShaderLanguage language)
{
    return language == ShaderLanguage::GLSL_ES_120 || language == ShaderLanguage::GLSL_ES_300;
}

Bool ShaderBuilder::IsHlsl(ShaderLanguage language)
{
    return language >= ShaderLanguage::HLSL_20 && language <= ShaderLanguage::HLSL_40;
}

Bool ShaderBuilder::IsHlsl4(ShaderLanguage language)
{
    return language >= ShaderLanguage::HLSL_40_91 && language <= ShaderLanguage::HLSL_40;
}

const Char* ShaderBuilder::GetVersionLine(ShaderLanguage language)
{
    switch (language)
    {
    case ShaderLanguage::GLSL_ES_120:
        return "#version 100\n";
    case ShaderLanguage::GLSL_ES_300:
        return "#version 300 es\n";
    default:
        return "";
    }
}

Bool ShaderBuilder::GlslError(const Char* message)
{
    if (mContext != nullptr)
    {
        mContext->result.Set(Resource::ResultCodes::kParsingError, "%s", message);
    }
    return false;
}

Bool ShaderBuilder::AppendGlslConstant(ShaderType, ShaderLanguage, const Constant& constant, String& text)
{
    const Char* type = GlslConstantType(constant.type);
    if (*type == '\0')
    {
        return GlslError("Unknown constant type");
    }
    if (constant.name.GetLength() == 0)
    {
        return GlslError("No constant name");
    }
    if (constant.value.GetLength() == 0)
    {
        return GlslError("No constant value");
    }
    Put(text, "const ");
    // GLSL ES gives booleans no precision.
    if (constant.type < IEnums::ConstantType::BOOL)
    {
        Put(text, PrecisionOr(constant.precision, ShaderVariablePrecision::MEDIUM), " ");
    }
    Put(text, type, " ", constant.name, " = ", type, "(", constant.value, ");\n");
    return true;
}

Bool ShaderBuilder::AppendGlslAttribute(ShaderType type, ShaderLanguage language, const Attribute& attribute,
                                        String& text)
{
    const Char* typeName = GlslAttributeType(attribute.type);
    if (*typeName == '\0')
    {
        return GlslError("Unknown attribute type");
    }
    if (attribute.name.GetLength() == 0)
    {
        return GlslError("No attribute name");
    }
    const Char* qualifier = language == ShaderLanguage::GLSL_ES_120 ? "attribute"
                            : type == ShaderType::VERTEX            ? "in"
                                                                    : nullptr;
    if (qualifier == nullptr)
    {
        return true;
    }
    const ShaderVariablePrecision fallback = attribute.item == IEnums::AttributeItem::CUSTOM
                                                 ? ShaderVariablePrecision::MEDIUM
                                                 : IEnums::GetAttributeItemPrecision(attribute.item);
    Put(text, qualifier, " ", PrecisionOr(attribute.precision, fallback), " ", typeName, " ", attribute.name, ";\n");
    return true;
}

Bool ShaderBuilder::AppendGlslUniform(ShaderType, ShaderLanguage, const Uniform& uniform, String& text)
{
    const Char* type = GlslUniformType(uniform.type);
    if (*type == '\0')
    {
        return GlslError("Unknown uniform type");
    }
    if (uniform.name.GetLength() == 0)
    {
        return GlslError("No uniform name");
    }
    Put(text, "uniform ", PrecisionOr(uniform.precision, IEnums::GetUniformItemPrecision(uniform.item)), " ", type, " ",
        uniform.name);
    PutArraySize(text, uniform.arraySize);
    Put(text, ";\n");
    return true;
}

Bool ShaderBuilder::AppendGlslTexture(ShaderType, ShaderLanguage, const Texture& texture, String& text)
{
    const Char* type = GlslSamplerType(texture);
    if (*type == '\0')
    {
        return GlslError("Unknown texture type");
    }
    Put(text, "uniform ", PrecisionOr(texture.precision, ShaderVariablePrecision::LOW), " ", type, " ",
        TextureName(texture), ";\n");
    return true;
}

Bool ShaderBuilder::AppendGlslVarying(ShaderType type, ShaderLanguage language, const Varying& varying, String& text)
{
    const Char* typeName = GlslVaryingType(varying.type);
    if (*typeName == '\0')
    {
        return GlslError("Unknown varying type");
    }
    if (varying.name.GetLength() == 0)
    {
        return GlslError("No varying name");
    }
    Put(text,
        language == ShaderLanguage::GLSL_ES_120 ? "varying"
        : type == ShaderType::VERTEX            ? "out"
                                                : "in",
        " ", PrecisionOr(varying.precision, ShaderVariablePrecision::MEDIUM), " ", typeName, " ", varying.name, ";\n");
    return true;
}

Bool ShaderBuilder::AppendHlslAttribute(ShaderType, ShaderLanguage language, const Attribute& attribute,
                                        UInt32 customIndex, String& text)
{
    const Char* type = HlslAttributeType(attribute.type);
    String semantic;
    if (IsHlsl4(language))
    {
        semantic = attribute.name;
    }
    else if (attribute.item != IEnums::AttributeItem::CUSTOM)
    {
        semantic = HlslAttributeSemantic(attribute.item);
    }
    else if (customIndex < kHlslTexCoordSemantics)
    {
        semantic = "TEXCOORD";
        Put(semantic, customIndex);
    }
    else
    {
        VESK_PRINT_ERROR("No TEXCOORD semantic left for attribute %s", attribute.name.Begin());
        return false;
    }
    if (!HlslNamed(semantic.GetLength() == 0 ? "" : type, attribute.name, "Unknown attribute type",
                   "No attribute name"))
    {
        return false;
    }
    Put(text, "    ", type, " ", attribute.name, " : ", semantic, ";\n");
    return true;
}

Bool ShaderBuilder::AppendHlslUniform(ShaderType, ShaderLanguage language, const Uniform& uniform, String& text)
{
    const Char* type = HlslUniformType(uniform.type);
    if (!HlslNamed(type, uniform.name, "Unknown uniform type", "No uniform name"))
    {
        return false;
    }
    Put(text, IsHlsl4(language) ? "    " : "", type, " ", uniform.name);
    PutArraySize(text, uniform.arraySize);
    Put(text, ";\n");
    return true;
}

Bool ShaderBuilder::AppendHlslVarying(ShaderType, ShaderLanguage, const Varying& varying, UInt32 index, String& text)
{
    const Char* type = HlslVaryingType(varying.type);
    if (!HlslNamed(type, varying.name, "Unknown varying type", "No varying name"))
    {
        return false;
    }
    Put(text, "    ", type, " ", varying.name, " : TEXCOORD", index, ";\n");
    return true;
}

Bool ShaderBuilder::AppendHlslTexture(ShaderType, ShaderLanguage language, const Texture& texture, String& text)
{
    const String name = TextureName(texture);
    const Bool cube = texture.type == IEnums::TextureType::CUBE;
    if (IsHlsl4(language))
    {
        // The printer's shadow lookups compare (SampleCmp), which takes a comparison sampler.
        const Bool shadow = (texture.flags & 1) != 0;
        Put(text, cube ? "TextureCube " : "Texture2D ", name, ShaderNames::kTextureObjectSuffix, " : register(t",
            texture.unit, shadow ? ");\nSamplerComparisonState " : ");\nSamplerState ");
    }
    else
    {
        Put(text, cube ? "samplerCUBE " : "sampler ");
    }
    Put(text, name, " : register(s", texture.unit, ");\n");
    return true;
}

Bool ShaderBuilder::BuildShaderDefinitions(ShaderType type, ShaderLanguage language, String& out)
{
    if (IsGlsl(language))
    {
        return BuildGlslShaderDefinitions(type, language, out);
    }
    if (IsHlsl(language))
    {
        return BuildHlslShaderDefinitions(type, language, out);
    }
    VESK_PRINT_ERROR("Invalid shader language %d.", static_cast<SInt32>(language));
    return false;
}

Bool ShaderBuilder::CanDefine(ShaderType type) const
{
    if (!IsShaderStage(type))
    {
        VESK_PRINT_ERROR("Invalid shader type %d.", static_cast<SInt32>(type));
        return false;
    }
    if (mContext == nullptr)
    {
        VESK_PRINT_ERROR("Context not set up.");
        return false;
    }
    return true;
}

Bool ShaderBuilder::BuildGlslShaderDefinitions(ShaderType type, ShaderLanguage language, String& out)
{
    if (!CanDefine(type))
    {
        return false;
    }
    const Context& c = *mContext;
    String text;
    const auto glsl = [&](const auto& record) { return AppendGlsl(type, language, record, text); };
    if (!PutSection(text, "// Constants\n", c.constants, glsl) ||
        (type == ShaderType::VERTEX && !PutSection(text, "// Attributes\n", c.attributes, glsl)))
    {
        return false;
    }
    for (const auto& buffer : c.constantBuffers)
    {
        const String title = String("// Uniforms from constant buffer \"") + buffer->name + "\"\n";
        if (!PutSection(text, title.Begin(), buffer->uniforms, glsl))
        {
            return false;
        }
    }
    if (!PutSection(text, "// Textures\n", c.textures, glsl) || !PutSection(text, "// Varyings\n", c.varyings, glsl))
    {
        return false;
    }
    if (language == ShaderLanguage::GLSL_ES_300 && type == ShaderType::FRAGMENT)
    {
        Put(text, "// Built-ins\nout highp vec4 ");
        Put(text, ShaderNames::kFragColor);
        Put(text, ";\n\n");
    }
    out = text;
    return true;
}

Bool ShaderBuilder::BuildHlslShaderDefinitions(ShaderType type, ShaderLanguage language, String& out)
{
    if (!CanDefine(type))
    {
        return false;
    }
    const Context& c = *mContext;
    const Bool model4 = IsHlsl4(language);
    String text;
    if (!c.textures.empty())
    {
        Put(text, "// Textures\n");
        for (const auto& texture : c.textures)
        {
            AppendHlslTexture(type, language, *texture, text);
        }
        Put(text, "\n");
    }
    if (!c.constants.empty())
    {
        Put(text, "// Constants\n\n");
    }
    if (type == ShaderType::VERTEX && !c.attributes.empty())
    {
        Put(text, "// Attributes\nstruct ");
        Put(text, ShaderNames::kVertexInput);
        Put(text, "\n{\n");
        const std::vector<UInt32> customIndices = CustomTexCoordNumbers(c.attributes);
        for (size_t i = 0; i < c.attributes.size(); ++i)
        {
            if (!AppendHlslAttribute(type, language, *c.attributes[i], customIndices[i], text))
            {
                return false;
            }
        }
        Put(text, "};\n\n");
    }
    if (model4 && !c.constantBuffers.empty())
    {
        Put(text, "// Constant buffers\n");
    }
    for (const auto& buffer : c.constantBuffers)
    {
        if (buffer->uniforms.empty())
        {
            continue;
        }
        if (model4)
        {
            Put(text, "cbuffer ");
            Put(text, buffer->name);
            Put(text, "\n{\n");
        }
        else
        {
            Put(text, "// Uniforms from constant buffer \"");
            Put(text, buffer->name);
            Put(text, "\"\n");
        }
        for (const auto& uniform : buffer->uniforms)
        {
            if (!AppendHlslUniform(type, language, *uniform, text))
            {
                return false;
            }
        }
        Put(text, model4 ? "};\n" : "\n");
    }
    if (model4 && !c.constantBuffers.empty())
    {
        Put(text, "\n");
    }
    Put(text, "// Varyings\nstruct ");
    Put(text, ShaderNames::kFragmentInput);
    Put(text, "\n{\n    float4 ");
    Put(text, ShaderNames::kPosition);
    Put(text, model4 ? " : SV_POSITION;\n" : " : POSITION;\n");
    for (size_t i = 0; i < c.varyings.size(); ++i)
    {
        if (!AppendHlslVarying(type, language, *c.varyings[i], static_cast<UInt32>(i), text))
        {
            return false;
        }
    }
    Put(text, "};\n\n");
    if (type == ShaderType::FRAGMENT)
    {
        Put(text, "// Built-ins\nstruct ");
        Put(text, ShaderNames::kMergerInput);
        Put(text, "\n{\n    float4 ");
        Put(text, ShaderNames::kFragColor);
        Put(text, model4 ? " : SV_TARGET;\n" : " : COLOR;\n");
        Put(text, "};\n\n");
    }
    out = text;
    return true;
}
} // namespace Vesk::Util
