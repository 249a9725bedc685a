// The declaration search of GlslShader: the type tables, the uniform, attribute, varying and sampler records found
// in the final text, and the constant values written into "const" declarations.
#include "engine/base/enum_items.h"
#include "engine/base/error_output.h"
#include "engine/shader/glsl_shader.h"

#include <charconv>
#include <cstring>
#include <vector>

namespace Vesk::Resource
{
namespace
{
Bool IsWhite(Char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

struct TypeRow
{
    const Char* name;
    SInt32 constant; // ConstantType, 0: not a constant type
    SInt32 vertex;   // AttributeType and VaryingType
    SInt32 uniform;  // UniformType
    UInt32 flags;
};

// clang-format off
constexpr TypeRow kTypes[] = {
    {"int", 1, 0, 1, 0},          {"ivec2", 2, 0, 2, 0},       {"ivec3", 3, 0, 3, 0},      {"ivec4", 4, 0, 4, 0},
    {"float", 5, 1, 5, 0},        {"vec2", 6, 2, 6, 0},        {"vec3", 7, 3, 7, 0},       {"vec4", 8, 4, 8, 0},
    {"mat2", 9, 0, 9, 0},         {"mat3", 10, 0, 10, 0},      {"mat4", 11, 0, 11, 0},
    {"bool", 12, 0, 0, 0},        {"bvec2", 13, 0, 0, 0},      {"bvec3", 14, 0, 0, 0},     {"bvec4", 15, 0, 0, 0},
    {"sampler2D", 0, 0, 12, 0},   {"samplerCube", 0, 0, 13, 0},
    {"sampler2DArray", 0, 0, 14, 0}, {"samplerCubeArray", 0, 0, 15, 0},
    {"sampler2DShadow", 0, 0, 12, 1}, {"samplerCubeShadow", 0, 0, 13, 1},
    {"sampler2DArrayShadow", 0, 0, 14, 1}, {"samplerCubeArrayShadow", 0, 0, 15, 1},
};
// clang-format on

template <typename T> Bool FindType(const String& name, SInt32 TypeRow::*column, T& type, UInt32& flags)
{
    flags = 0;
    for (const TypeRow& row : kTypes)
    {
        if (name == row.name && row.*column != 0)
        {
            type = static_cast<T>(row.*column);
            flags = row.flags;
            return true;
        }
    }
    return false;
}

// Replaces the initialiser of the statement ending at semicolon (its "=" or ";" at nameEnd) by " = " + value;
// returns the position from which the search goes on: the statement's ";" in the new text. (Counting from the old
// "=" would overshoot by the blanks trimmed before it and could step past the next declaration.)
SInt32 SetInitialiser(String& text, SInt32 nameEnd, SInt32 semicolon, const String& value)
{
    const String before = text.Left(nameEnd).TrimRight() + " = " + value;
    text = before + text.Mid(semicolon);
    return before.GetLength();
}
} // namespace

Bool GlslShader::IsLiteralValue(const String& value)
{
    SInt32 depth = 0;
    for (SInt32 i = 0; i < value.GetLength(); ++i)
    {
        const Char c = value[i];
        const Bool plain = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' ||
                           c == '.' || c == ',' || c == '+' || c == '-' || c == ' ' || c == '\t';
        depth += c == '(' ? 1 : c == ')' ? -1 : 0;
        if ((!plain && c != '(' && c != ')') || depth < 0)
        {
            return false;
        }
    }
    return depth == 0;
}

template <typename T>
Bool FindDefinitionStatement(const String& text, const Char* keyword, Bool (*parseType)(const String&, T&, UInt32&),
                             SInt32& pos, SInt32& nameEnd, T& type, String& name, String& value, UInt32& flags)
{
    const SInt32 keywordLength = static_cast<SInt32>(std::strlen(keyword));
    const SInt32 start = text.Find(keyword, keywordLength, pos);
    const SInt32 semicolon = start < 0 ? -1 : text.FindChar(';', start);
    if (semicolon < 0)
    {
        pos = -1;
        return false;
    }
    pos = nameEnd = semicolon;
    std::vector<String> pieces;
    SInt32 equals = -1;
    for (SInt32 i = start; i < semicolon;)
    {
        while (i < semicolon && IsWhite(text[i]))
        {
            ++i;
        }
        const SInt32 first = i;
        while (i < semicolon && !IsWhite(text[i]))
        {
            ++i;
        }
        if (i > first)
        {
            pieces.push_back(text.Mid(first, i - first));
        }
    }
    if (pieces.size() < 3)
    {
        return false;
    }
    size_t g = pieces.size();
    for (size_t i = 0; i < pieces.size(); ++i)
    {
        if (pieces[i] == "=")
        {
            g = i;
            break;
        }
    }
    if (g < pieces.size())
    {
        equals = text.FindChar('=', start);
        nameEnd = equals;
        value = text.Mid(equals + 1, semicolon - equals - 1).Trim();
    }
    else
    {
        value.Clear();
    }
    if ((g != 3 && g != 4) || !(pieces[0] == keyword))
    {
        return false;
    }
    if (!parseType(pieces[g - 2], type, flags))
    {
        VESK_PRINT_ERROR("Unknown data type '%s'", pieces[g - 2].Begin());
        return false;
    }
    name = pieces[g - 1];
    return true;
}

template Bool FindDefinitionStatement<IEnums::AttributeType>(const String&, const Char*,
                                                             Bool (*)(const String&, IEnums::AttributeType&, UInt32&),
                                                             SInt32&, SInt32&, IEnums::AttributeType&, String&, String&,
                                                             UInt32&);
template Bool FindDefinitionStatement<IEnums::ConstantType>(const String&, const Char*,
                                                            Bool (*)(const String&, IEnums::ConstantType&, UInt32&),
                                                            SInt32&, SInt32&, IEnums::ConstantType&, String&, String&,
                                                            UInt32&);
template Bool FindDefinitionStatement<IEnums::UniformType>(const String&, const Char*,
                                                           Bool (*)(const String&, IEnums::UniformType&, UInt32&),
                                                           SInt32&, SInt32&, IEnums::UniformType&, String&, String&,
                                                           UInt32&);
template Bool FindDefinitionStatement<IEnums::VaryingType>(const String&, const Char*,
                                                           Bool (*)(const String&, IEnums::VaryingType&, UInt32&),
                                                           SInt32&, SInt32&, IEnums::VaryingType&, String&, String&,
                                                           UInt32&);

Bool GlslShader::ParseAttributeType(const String& name, IEnums::AttributeType& type, UInt32& flags)
{
    return FindType(name, &TypeRow::vertex, type, flags);
}

Bool GlslShader::ParseConstantType(const String& name, IEnums::ConstantType& type, UInt32& flags)
{
    return FindType(name, &TypeRow::constant, type, flags);
}

Bool GlslShader::ParseUniformType(const String& name, IEnums::UniformType& type, UInt32& flags)
{
    return FindType(name, &TypeRow::uniform, type, flags);
}

Bool GlslShader::ParseVaryingType(const String& name, IEnums::VaryingType& type, UInt32& flags)
{
    return FindType(name, &TypeRow::vertex, type, flags);
}

Bool GlslShader::FillInDefinesAndConstants(String& text)
{
    // Each pass walks the "const" declarations and rewrites those whose name has a value.
    const auto pass = [&](auto&& valueFor)
    {
        SInt32 pos = 0;
        while (pos >= 0)
        {
            SInt32 nameEnd = 0;
            IEnums::ConstantType type{};
            String name;
            String value;
            UInt32 flags = 0;
            const Bool found =
                FindDefinitionStatement(text, "const", &ParseConstantType, pos, nameEnd, type, name, value, flags);
            if (pos < 0)
            {
                return true;
            }
            String replacement;
            const SInt32 matched = found ? valueFor(name, replacement) : 0;
            if (matched < 0)
            {
                return false;
            }
            if (matched > 0)
            {
                pos = SetInitialiser(text, nameEnd, pos, replacement);
            }
        }
        return true;
    };
    // 1: a value for name; 0: none; -1: a bad entry.
    const Bool fromTexts = pass(
        [&](const String& name, String& replacement) -> SInt32
        {
            for (const String& entry : mConstantTexts)
            {
                const SInt32 equals = entry.FindChar('=');
                if (equals < 0)
                {
                    VESK_PRINT_ERROR("Invalid constant definition '%s', no value given.", entry.Begin());
                    return -1;
                }
                if (entry.Left(equals).Trim() == name)
                {
                    replacement = entry.Mid(equals + 1).Trim();
                    if (!IsLiteralValue(replacement))
                    {
                        VESK_PRINT_ERROR("Invalid constant value '%s'", replacement.Begin());
                        return -1;
                    }
                    return 1;
                }
            }
            return 0;
        });
    return fromTexts && pass(
                            [&](const String& name, String& replacement) -> SInt32
                            {
                                for (UInt32 i = 0; i < mConstants.GetCount(); ++i)
                                {
                                    if (mConstants.At(i)->name == name)
                                    {
                                        replacement = mConstants.At(i)->value;
                                        if (!IsLiteralValue(replacement))
                                        {
                                            VESK_PRINT_ERROR("Invalid constant value '%s'", replacement.Begin());
                                            return -1;
                                        }
                                        return 1;
                                    }
                                }
                                return 0;
                            });
}

namespace
{
// Calls on(type, name, flags) for every qualifying declaration of keyword in text.
template <typename T, typename On>
void ForEachDeclaration(const String& text, const Char* keyword, Bool (*parse)(const String&, T&, UInt32&), On&& on)
{
    T type{};
    String name;
    String value;
    UInt32 flags = 0;
    SInt32 nameEnd = 0;
    for (SInt32 pos = 0; pos >= 0;)
    {
        if (FindDefinitionStatement(text, keyword, parse, pos, nameEnd, type, name, value, flags))
        {
            on(type, name, flags);
        }
    }
}
} // namespace

Bool GlslShader::FindUniformVariables(const String& text)
{
    ForEachDeclaration(text, "uniform", &ParseUniformType,
                       [&](IEnums::UniformType type, const String& name, UInt32)
                       {
                           if (type < IEnums::UniformType::SAMPLER_FLAT)
                           {
                               Uniform& record = mUniforms.Append(-1);
                               record.item = static_cast<SInt32>(IEnums::GetUniformItem(name.Begin()));
                               record.type = static_cast<SInt32>(type);
                               record.names = {name};
                           }
                       });
    return true;
}

Bool GlslShader::FindAttributeVariables(const String& text)
{
    ForEachDeclaration(text, "attribute", &ParseAttributeType,
                       [&](IEnums::AttributeType type, const String& name, UInt32)
                       {
                           Attribute& record = mAttributes.Append(-1);
                           record.item = static_cast<SInt32>(IEnums::GetAttributeItem(name.Begin()));
                           record.type = static_cast<SInt32>(type);
                           record.names = {name};
                       });
    return true;
}

Bool GlslShader::FindVaryingVariables(const String& text)
{
    ForEachDeclaration(text, "varying", &ParseVaryingType,
                       [&](IEnums::VaryingType type, const String& name, UInt32)
                       {
                           Varying& record = mVaryings.Append(-1);
                           record.type = static_cast<SInt32>(type);
                           record.name = name;
                       });
    return true;
}

Bool GlslShader::FindSamplerVariables(const String& text, const PragmaTable& pragmas)
{
    ForEachDeclaration(text, "uniform", &ParseUniformType,
                       [&](IEnums::UniformType type, const String& name, UInt32 flags)
                       {
                           if (type >= IEnums::UniformType::SAMPLER_FLAT)
                           {
                               AddSampler(type, name, flags, pragmas);
                           }
                       });
    return true;
}

void GlslShader::AddSampler(IEnums::UniformType type, const String& name, UInt32 flags, const PragmaTable& pragmas)
{
    SInt32 digits = name.GetLength();
    while (digits > 0 && name[digits - 1] >= '0' && name[digits - 1] <= '9')
    {
        --digits;
    }
    SInt32 unit = -1;
    if (digits < name.GetLength() && name.Left(digits) == "uTexture")
    {
        UInt32 number = 0;
        const auto parsed = std::from_chars(name.Begin() + digits, name.Begin() + name.GetLength(), number);
        if (parsed.ec != std::errc() || number >= 8)
        {
            return;
        }
        unit = static_cast<SInt32>(number);
    }
    static const IEnums::TextureType kinds[] = {IEnums::TextureType::FLAT, IEnums::TextureType::CUBE,
                                                IEnums::TextureType::FLAT_ARRAY, IEnums::TextureType::CUBE_ARRAY};
    Texture& record = mTextures.Append(unit);
    record.unit = unit;
    record.type = static_cast<SInt32>(kinds[static_cast<SInt32>(type) - 12]);
    record.flags = flags;
    record.names = {name};
    if (unit < 0)
    {
        return;
    }
    const Texture& pragma = pragmas[unit];
    for (UInt32 c = 0; c < 4; ++c)
    {
        if (pragma.semantics[c] != 0)
        {
            record.semantics[c] = pragma.semantics[c];
            record.semanticIndices[c] = pragma.semanticIndices[c];
            record.defaultValues[c] = pragma.defaultValues[c];
        }
    }
}
} // namespace Vesk::Resource
