// The shader parameters of a resource description. A parameter name is a word, optionally followed by "." and the
// index of the record it addresses ("uniformItem.2"); a word without an index is read and its value ignored, except
// for the words that take none ("shaderType", "defines", "constants").
#include "engine/base/enum.h"
#include "engine/base/i_attributes.h"
#include "engine/resource/shader.h"

#include <charconv>
#include <initializer_list>
#include <string_view>

namespace Vesk::Resource
{
namespace
{
Bool ParseIndex(std::string_view text, SInt32& index)
{
    const char* end = text.data() + text.size();
    const auto parsed = std::from_chars(text.data(), end, index);
    return !text.empty() && parsed.ec == std::errc() && parsed.ptr == end;
}

template <typename E> SInt32 EnumValue(const String& name, Bool& failed)
{
    Bool found = false;
    const E value = IEnums::GetEnum<E>().GetValue(name, &found);
    if (!found)
    {
        failed = true;
        return static_cast<SInt32>(IEnums::GetEnum<E>().GetDefaultValue());
    }
    return static_cast<SInt32>(value);
}

// Walks the attributes whose word is one of words. A bare word is read and ignored; a word with an index that does
// not parse sets failed and ends the walk (false); otherwise apply gets the word, the index text and the attribute's
// position. A value that cannot be read is apply's to skip.
template <typename Apply>
Bool ForEachIndexed(const IAttributes* attributes, std::initializer_list<std::string_view> words, Bool& failed,
                    Apply&& apply)
{
    if (attributes == nullptr)
    {
        return true;
    }
    for (UInt32 i = 0; i < attributes->GetNumberOfAttributes(); ++i)
    {
        // Entries without a value only group the names below them ("uniformItem" of "uniformItem.2").
        if (!attributes->HasAttributeValue(i))
        {
            continue;
        }
        const String fullName = attributes->GetFullAttributeName(i);
        const std::string_view name(fullName.Begin(), static_cast<size_t>(fullName.GetLength()));
        const size_t dot = name.find('.');
        const std::string_view word = name.substr(0, dot);
        Bool known = false;
        for (std::string_view candidate : words)
        {
            known = known || candidate == word;
        }
        if (!known)
        {
            continue;
        }
        if (dot == std::string_view::npos)
        {
            String ignored;
            Bool unreadable = false;
            attributes->GetValueByIndex(i, nullptr, ignored, unreadable);
            continue;
        }
        if (!apply(word, name.substr(dot + 1), i))
        {
            failed = true;
            return false;
        }
    }
    return true;
}

// The attribute's text value; false when it cannot be read.
Bool TextValue(const IAttributes* attributes, UInt32 i, String& value)
{
    Bool unreadable = false;
    return attributes->GetValueByIndex(i, nullptr, value, unreadable) && !unreadable;
}
} // namespace

Bool Shader::ReadShaderTypeParameter(const IAttributes* attributes, Bool& failed)
{
    if (attributes == nullptr)
    {
        return true;
    }
    const SInt32 index = attributes->FindAttribute("shaderType");
    String value;
    if (index >= 0 && TextValue(attributes, static_cast<UInt32>(index), value))
    {
        mShaderType = EnumValue<IEnums::ShaderType>(value, failed);
    }
    return true;
}

Bool Shader::ReadConstantParameters(const IAttributes* attributes, Bool& failed)
{
    return ForEachIndexed(attributes, {"constantType", "constantName", "constantValue"}, failed,
                          [&](std::string_view word, std::string_view indexText, UInt32 i)
                          {
                              SInt32 key = 0;
                              if (!ParseIndex(indexText, key))
                              {
                                  return false;
                              }
                              Constant& record = mConstants.FindOrAppend(key);
                              String value;
                              if (!TextValue(attributes, i, value))
                              {
                                  return true;
                              }
                              if (word == "constantType")
                              {
                                  record.type = EnumValue<IEnums::ConstantType>(value, failed);
                              }
                              else if (word == "constantName")
                              {
                                  record.name = value;
                              }
                              else
                              {
                                  record.value = value;
                              }
                              return true;
                          });
}

Bool Shader::ReadUniformParameters(const IAttributes* attributes, Bool& failed)
{
    return ForEachIndexed(attributes, {"uniformItem", "uniformType", "uniformValue"}, failed,
                          [&](std::string_view word, std::string_view indexText, UInt32 i)
                          {
                              SInt32 key = 0;
                              if (!ParseIndex(indexText, key))
                              {
                                  return false;
                              }
                              Uniform& record = mUniforms.FindOrAppend(key);
                              String value;
                              if (!TextValue(attributes, i, value))
                              {
                                  return true;
                              }
                              if (word == "uniformItem")
                              {
                                  record.item = EnumValue<IEnums::UniformItem>(value, failed);
                              }
                              else if (word == "uniformType")
                              {
                                  record.type = EnumValue<IEnums::UniformType>(value, failed);
                              }
                              else
                              {
                                  record.value = value;
                              }
                              return true;
                          });
}

Bool Shader::ReadAttributeParameters(const IAttributes* attributes, Bool& failed)
{
    return ForEachIndexed(attributes, {"attributeItem", "attributeType"}, failed,
                          [&](std::string_view word, std::string_view indexText, UInt32 i)
                          {
                              SInt32 key = 0;
                              if (!ParseIndex(indexText, key))
                              {
                                  return false;
                              }
                              Attribute& record = mAttributes.FindOrAppend(key);
                              String value;
                              if (!TextValue(attributes, i, value))
                              {
                                  return true;
                              }
                              if (word == "attributeItem")
                              {
                                  record.item = EnumValue<IEnums::AttributeItem>(value, failed);
                              }
                              else
                              {
                                  record.type = EnumValue<IEnums::AttributeType>(value, failed);
                              }
                              return true;
                          });
}

Bool Shader::ReadVaryingParameters(const IAttributes* attributes, Bool& failed)
{
    return ForEachIndexed(attributes, {"varyingName", "varyingType"}, failed,
                          [&](std::string_view word, std::string_view indexText, UInt32 i)
                          {
                              SInt32 key = 0;
                              if (!ParseIndex(indexText, key))
                              {
                                  return false;
                              }
                              Varying& record = mVaryings.FindOrAppend(key);
                              String value;
                              if (!TextValue(attributes, i, value))
                              {
                                  return true;
                              }
                              if (word == "varyingName")
                              {
                                  record.name = value;
                              }
                              else
                              {
                                  record.type = EnumValue<IEnums::VaryingType>(value, failed);
                              }
                              return true;
                          });
}

Bool Shader::ReadTextureParameters(const IAttributes* attributes, Bool& failed)
{
    // The eight units collect first; each addressed unit becomes a texture record after all attributes.
    Texture units[8];
    Bool addressed[8] = {};
    const Bool complete =
        ForEachIndexed(attributes, {"textureSemantic", "textureSemanticIndex", "textureType"}, failed,
                       [&](std::string_view word, std::string_view indexText, UInt32 i)
                       {
                           const size_t dot = indexText.find('.');
                           SInt32 unit = 0;
                           if (!ParseIndex(indexText.substr(0, dot), unit) || unit < 0 || unit > 7)
                           {
                               return false;
                           }
                           // The channel: all four without one, else r, g, b or a.
                           UInt32 first = 0;
                           UInt32 last = 3;
                           if (dot != std::string_view::npos)
                           {
                               const std::string_view channel = indexText.substr(dot + 1);
                               const size_t c = std::string_view("rgba").find(channel);
                               if (channel.size() != 1 || c == std::string_view::npos || word == "textureType")
                               {
                                   return false;
                               }
                               first = last = static_cast<UInt32>(c);
                           }
                           Texture& record = units[unit];
                           addressed[unit] = true;
                           if (word == "textureSemanticIndex")
                           {
                               SInt32 value = 0;
                               Bool unreadable = false;
                               if (attributes->GetValueByIndex(i, nullptr, value, unreadable) && !unreadable)
                               {
                                   for (UInt32 c = first; c <= last; ++c)
                                   {
                                       record.semanticIndices[c] = value;
                                   }
                               }
                               return true;
                           }
                           String value;
                           if (!TextValue(attributes, i, value))
                           {
                               return true;
                           }
                           if (word == "textureType")
                           {
                               record.type = EnumValue<IEnums::TextureType>(value, failed);
                               return true;
                           }
                           const SInt32 semantic = EnumValue<IEnums::TextureSemantic>(value, failed);
                           for (UInt32 c = first; c <= last; ++c)
                           {
                               record.semantics[c] = semantic;
                           }
                           return true;
                       });
    if (!complete)
    {
        return false;
    }
    for (SInt32 unit = 0; unit < 8; ++unit)
    {
        if (addressed[unit])
        {
            Texture& record = mTextures.Append(unit);
            record = units[unit];
            record.unit = unit;
        }
    }
    return true;
}

Bool Shader::ReadDefineParameters(const IAttributes* attributes, Bool& failed)
{
    if (attributes == nullptr)
    {
        return true;
    }
    const struct
    {
        const Char* name;
        Array<String>& list;
    } lists[] = {{"defines", mDefines}, {"constants", mConstantTexts}};
    for (const auto& entry : lists)
    {
        const SInt32 index = attributes->FindAttribute(entry.name);
        if (index >= 0)
        {
            Bool unreadable = false;
            attributes->GetValuesByIndex(static_cast<UInt32>(index), nullptr, entry.list, unreadable, true);
        }
    }
    return true;
}
} // namespace Vesk::Resource
