// The reader of XML shader descriptions: one builder record per element, the texts of prefixes and sources from
// their CDATA sections, and the lists of input and output languages.
#include "engine/base/enum.h"
#include "engine/base/enum_items.h"
#include "engine/base/error_output.h"
#include "engine/shader/xml_shader.h"

namespace Vesk::Resource
{
namespace
{
using Builder = Util::IShaderBuilder;
using IEnums::ShaderLanguage;
using IEnums::ShaderType;

// The most elements a described uniform array may have: a count from outside data, far above what any device
// holds in its uniform registers.
constexpr UInt32 kMaxArraySize = 65536;

template <typename E> void ReadEnum(Util::Attributes& attributes, const Char* name, E& value, Result& log)
{
    const SInt32 index = attributes.GetAttributeIndex(name);
    if (index >= 0)
    {
        attributes.GetEnumValueByIndex(static_cast<UInt32>(index), nullptr, IEnums::GetEnum<E>(), value, log);
    }
}

template <typename T> void Read(Util::Attributes& attributes, const Char* name, T& value, Result& log)
{
    const SInt32 index = attributes.GetAttributeIndex(name);
    if (index >= 0)
    {
        attributes.GetValueByIndex(static_cast<UInt32>(index), nullptr, value, log);
    }
}

// The plain name of a predefined uniform, or for an element of a predefined array its array-form name without
// the "[n]" suffix; empty (after printing) when the array form has no such suffix.
String PredefinedUniformName(IEnums::UniformItem item, UInt32 arraySize)
{
    if (arraySize == 0)
    {
        const Char* name = IEnums::GetUniformItemName(item);
        return String(name != nullptr ? name : "");
    }
    const Char* arrayName = IEnums::GetUniformItemArrayName(item);
    const String name(arrayName != nullptr ? arrayName : "");
    const SInt32 open = name.FindChar('[');
    if (open <= 0 || !name.EndsWith("]", 1))
    {
        VESK_PRINT_ERROR("Unknown variable");
        return String();
    }
    return name.Left(open);
}

String UnitName(UInt32 unit)
{
    String name(IEnums::GetUniformItemName(IEnums::UniformItem::SAMPLER_0));
    name.Truncate(name.GetLength() - 1);
    const std::string digits = std::to_string(unit);
    return name + digits.c_str();
}
} // namespace

XmlShader::Parser::Parser(Builder::Context* description, Result& log, Bool probeOnly)
    : mDescription(description), mLog(log), mProbeOnly(probeOnly)
{
}

void XmlShader::Parser::Join(Array<ShaderLanguage>& list, ShaderLanguage language)
{
    for (ShaderLanguage known : list)
    {
        if (known == language)
        {
            return;
        }
    }
    list.Add(language);
}

Bool XmlShader::Parser::OnStartCdata()
{
    mInsideCdata = true;
    return true;
}

Bool XmlShader::Parser::OnEndCdata()
{
    mInsideCdata = false;
    return true;
}

Bool XmlShader::Parser::IsRootElement(const String& name, Util::Attributes*)
{
    return name == "Shader";
}

Bool XmlShader::Parser::OnRootElement(const String&, Util::Attributes* attributes)
{
    return attributes == nullptr || ParseRootAttributes(*attributes);
}

Bool XmlShader::Parser::ParseRootAttributes(Util::Attributes& attributes)
{
    for (const Char* name : {"languages", "outputLanguages"})
    {
        const SInt32 index = attributes.GetAttributeIndex(name);
        if (index >= 0)
        {
            attributes.GetEnumValuesByIndex(static_cast<UInt32>(index), nullptr, IEnums::GetEnum<ShaderLanguage>(),
                                            mOutputLanguages, mLog, true);
        }
    }
    return !mLog.HasErrors();
}

Bool XmlShader::Parser::OnElement(const String& name, Util::Attributes* attributes)
{
    if (attributes == nullptr)
    {
        return false;
    }
    Util::Attributes& a = *attributes;
    const SInt32 depth = GetDepth();
    if (depth == 1)
    {
        for (const Char* list : {"Constants", "Attributes", "ConstantBuffers", "Varyings", "Textures"})
        {
            if (name == list)
            {
                mLevel1Name = name;
                return true;
            }
        }
        const Bool prefix = name == "VertexPrefix" || name == "FragmentPrefix";
        const Bool source = name == "VertexSource" || name == "FragmentSource";
        if (!prefix && !source)
        {
            return false;
        }
        mLevel1Name = name;
        const ShaderType type = name.StartsWith("Vertex", 6) ? ShaderType::VERTEX : ShaderType::FRAGMENT;
        return prefix ? ParsePrefix(type, a) : ParseSource(type, a);
    }
    if (depth == 2)
    {
        struct Child
        {
            const Char* element;
            const Char* parent;
            Bool (Parser::*parse)(Util::Attributes&);
        };
        static const Child children[] = {
            {"Constant", "Constants", &Parser::ParseConstant},
            {"Attribute", "Attributes", &Parser::ParseAttribute},
            {"ConstantBuffer", "ConstantBuffers", &Parser::ParseConstantBuffer},
            {"Varying", "Varyings", &Parser::ParseVarying},
            {"Texture", "Textures", &Parser::ParseTexture},
        };
        for (const Child& child : children)
        {
            if (name == child.element)
            {
                return mLevel1Name == child.parent && (this->*child.parse)(a);
            }
        }
        return false;
    }
    return depth == 3 && name == "Uniform" && ParseUniform(a);
}

Bool XmlShader::Parser::ParseConstant(Util::Attributes& a)
{
    if (mProbeOnly)
    {
        return true;
    }
    mDescription->constants.push_back(std::make_unique<Builder::Constant>());
    Builder::Constant& c = *mDescription->constants.back();
    Read(a, "name", c.name, mLog);
    Read(a, "value", c.value, mLog);
    ReadEnum(a, "type", c.type, mLog);
    ReadEnum(a, "precision", c.precision, mLog);
    c.defaultValue = c.value;
    return !mLog.HasErrors();
}

Bool XmlShader::Parser::ParseAttribute(Util::Attributes& a)
{
    if (mProbeOnly)
    {
        return true;
    }
    mDescription->attributes.push_back(std::make_unique<Builder::Attribute>());
    Builder::Attribute& attribute = *mDescription->attributes.back();
    ReadEnum(a, "item", attribute.item, mLog);
    if (attribute.item != IEnums::AttributeItem::CUSTOM)
    {
        const Char* name = IEnums::GetAttributeItemName(attribute.item);
        attribute.name = name != nullptr ? name : "";
        attribute.type = IEnums::GetAttributeItemDefaultType(attribute.item);
    }
    Read(a, "name", attribute.name, mLog);
    ReadEnum(a, "type", attribute.type, mLog);
    ReadEnum(a, "precision", attribute.precision, mLog);
    return !mLog.HasErrors();
}

Bool XmlShader::Parser::ParseConstantBuffer(Util::Attributes& a)
{
    mLevel2Name = "ConstantBuffer";
    if (mProbeOnly)
    {
        return true;
    }
    mDescription->constantBuffers.push_back(std::make_unique<Builder::ConstantBuffer>());
    Builder::ConstantBuffer& buffer = *mDescription->constantBuffers.back();
    mCurrentBuffer = &buffer;
    ReadEnum(a, "item", buffer.item, mLog);
    if (buffer.item != IEnums::ConstantBufferItem::CUSTOM)
    {
        const Char* name = IEnums::GetConstantBufferItemName(buffer.item);
        buffer.name = name != nullptr ? name : "";
        const UInt32 count = IEnums::GetConstantBufferItemUniformCount(buffer.item);
        for (UInt32 i = 0; i < count; ++i)
        {
            auto uniform = std::make_unique<Builder::Uniform>();
            uniform->item = IEnums::GetConstantBufferItemUniform(buffer.item, i);
            uniform->arraySize = IEnums::GetConstantBufferItemUniformArraySize(buffer.item, i);
            uniform->type = IEnums::GetUniformItemType(uniform->item);
            uniform->precision = IEnums::GetUniformItemPrecision(uniform->item);
            uniform->name = PredefinedUniformName(uniform->item, uniform->arraySize);
            if (uniform->name.GetLength() == 0)
            {
                return false;
            }
            buffer.uniforms.push_back(std::move(uniform));
        }
    }
    Read(a, "name", buffer.name, mLog);
    return !mLog.HasErrors();
}

Bool XmlShader::Parser::ParseUniform(Util::Attributes& a)
{
    if (!(mLevel1Name == "ConstantBuffers") || !(mLevel2Name == "ConstantBuffer"))
    {
        return false;
    }
    if (mProbeOnly)
    {
        return true;
    }
    if (mCurrentBuffer == nullptr)
    {
        return false;
    }
    IEnums::UniformItem item = IEnums::UniformItem::CUSTOM;
    ReadEnum(a, "item", item, mLog);
    Builder::Uniform* uniform = nullptr;
    if (item != IEnums::UniformItem::CUSTOM)
    {
        for (const auto& known : mCurrentBuffer->uniforms)
        {
            uniform = uniform == nullptr && known->item == item ? known.get() : uniform;
        }
    }
    if (uniform != nullptr)
    {
        Read(a, "arraySize", uniform->arraySize, mLog);
    }
    else
    {
        mCurrentBuffer->uniforms.push_back(std::make_unique<Builder::Uniform>());
        uniform = mCurrentBuffer->uniforms.back().get();
        uniform->item = item;
        Read(a, "arraySize", uniform->arraySize, mLog);
        if (item != IEnums::UniformItem::CUSTOM)
        {
            uniform->type = IEnums::GetUniformItemType(item);
            uniform->name = PredefinedUniformName(item, uniform->arraySize);
            if (uniform->name.GetLength() == 0)
            {
                return false;
            }
        }
    }
    if (uniform->arraySize > kMaxArraySize)
    {
        return false;
    }
    Read(a, "name", uniform->name, mLog);
    Read(a, "value", uniform->value, mLog);
    ReadEnum(a, "type", uniform->type, mLog);
    ReadEnum(a, "precision", uniform->precision, mLog);
    uniform->defaultValue = uniform->value;
    return !mLog.HasErrors();
}

Bool XmlShader::Parser::ParseVarying(Util::Attributes& a)
{
    if (mProbeOnly)
    {
        return true;
    }
    mDescription->varyings.push_back(std::make_unique<Builder::Varying>());
    Builder::Varying& varying = *mDescription->varyings.back();
    Read(a, "name", varying.name, mLog);
    ReadEnum(a, "type", varying.type, mLog);
    ReadEnum(a, "precision", varying.precision, mLog);
    return !mLog.HasErrors();
}

Bool XmlShader::Parser::ParseTexture(Util::Attributes& a)
{
    if (mProbeOnly)
    {
        a.SetAllAttributesUsed();
        return true;
    }
    mDescription->textures.push_back(std::make_unique<Builder::Texture>());
    Builder::Texture& texture = *mDescription->textures.back();
    Read(a, "unit", texture.unit, mLog);
    Read(a, "name", texture.name, mLog);
    ReadEnum(a, "type", texture.type, mLog);
    ReadEnum(a, "precision", texture.precision, mLog);
    Bool shadow = false;
    Read(a, "isShadow", shadow, mLog);
    texture.flags = shadow ? 1u : 0u;
    static const Char* const semantics[] = {"semantic.r", "semantic.g", "semantic.b", "semantic.a"};
    static const Char* const indices[] = {"semanticIndex.r", "semanticIndex.g", "semanticIndex.b", "semanticIndex.a"};
    for (UInt32 c = 0; c < 4; ++c)
    {
        ReadEnum(a, semantics[c], texture.semantic[c], mLog);
        Read(a, indices[c], texture.semanticIndex[c], mLog);
    }
    if (texture.name.GetLength() == 0)
    {
        texture.name = UnitName(texture.unit);
    }
    a.SetAllAttributesUsed();
    return !mLog.HasErrors();
}

Bool XmlShader::Parser::ParsePrefix(ShaderType type, Util::Attributes& a)
{
    if (mProbeOnly)
    {
        return true;
    }
    ShaderLanguage language = ShaderLanguage::GLSL_ES_120;
    ReadEnum(a, "language", language, mLog);
    if (mLog.HasErrors())
    {
        return false;
    }
    mCurrentPrefix = nullptr;
    for (const auto& prefix : mDescription->prefixes)
    {
        if (mCurrentPrefix == nullptr && prefix->shaderType == type && prefix->language == language)
        {
            mCurrentPrefix = prefix.get();
        }
    }
    if (mCurrentPrefix == nullptr)
    {
        mDescription->prefixes.push_back(std::make_unique<Builder::Prefix>());
        mCurrentPrefix = mDescription->prefixes.back().get();
        mCurrentPrefix->shaderType = type;
        mCurrentPrefix->language = language;
    }
    mCurrentPrefix->pieces.Add(String());
    return true;
}

Bool XmlShader::Parser::ParseSource(ShaderType type, Util::Attributes& a)
{
    if (mProbeOnly)
    {
        return true;
    }
    ShaderLanguage language = ShaderLanguage::UNDEFINED;
    ReadEnum(a, "language", language, mLog);
    if (mLog.HasErrors())
    {
        return false;
    }
    if (language != ShaderLanguage::UNDEFINED)
    {
        for (const auto& source : mDescription->sources)
        {
            if (source->shaderType == type && source->language == language)
            {
                mCurrentSource = source.get();
                mCurrentSource->pieces.Add(String());
                return true;
            }
        }
    }
    mDescription->sources.push_back(std::make_unique<Builder::Source>());
    Builder::Source& source = *mDescription->sources.back();
    mCurrentSource = &source;
    source.shaderType = type;
    source.pieces.Add(String());
    ShaderLanguage input = ShaderLanguage::UNDEFINED;
    ShaderLanguage output = ShaderLanguage::UNDEFINED;
    ReadEnum(a, "inputLanguage", input, mLog);
    ReadEnum(a, "outputLanguage", output, mLog);
    Read(a, "enableOptimization", source.enableOptimization, mLog);
    if (mLog.HasErrors())
    {
        return false;
    }
    source.inputLanguage = input;
    if (language != ShaderLanguage::UNDEFINED)
    {
        if (input != ShaderLanguage::UNDEFINED)
        {
            VESK_PRINT_ERROR("Cannot set both 'language' and 'inputLanguage' attributes");
            return false;
        }
        source.language = language;
        Join(mInputLanguages, language);
    }
    if (output == ShaderLanguage::UNDEFINED)
    {
        output = language;
    }
    if (output != ShaderLanguage::UNDEFINED)
    {
        source.outputLanguage = output;
        Join(mOutputLanguages, output);
    }
    return true;
}

Bool XmlShader::Parser::OnCharacterData(const String&, const String& text)
{
    if (mProbeOnly)
    {
        return true;
    }
    const Bool prefix = mLevel1Name == "VertexPrefix" || mLevel1Name == "FragmentPrefix";
    const Bool source = mLevel1Name == "VertexSource" || mLevel1Name == "FragmentSource";
    if (prefix && mInsideCdata && mCurrentPrefix != nullptr && mCurrentPrefix->pieces.GetCount() > 0)
    {
        mCurrentPrefix->pieces[mCurrentPrefix->pieces.GetCount() - 1].Append(text);
    }
    if (source)
    {
        if (mInsideCdata && mCurrentSource != nullptr && mCurrentSource->pieces.GetCount() > 0)
        {
            mCurrentSource->pieces[mCurrentSource->pieces.GetCount() - 1].Append(text);
        }
        ApplySourceDefaults();
    }
    return true;
}

void XmlShader::Parser::ApplySourceDefaults()
{
    Builder::Source* source = mCurrentSource;
    if (source == nullptr || source->language != ShaderLanguage::UNDEFINED ||
        source->inputLanguage != ShaderLanguage::UNDEFINED || source->pieces.GetCount() == 0)
    {
        return;
    }
    source->language = ShaderLanguage::GLSL_ES_120;
    Join(mInputLanguages, ShaderLanguage::GLSL_ES_120);
    if (source->outputLanguage == ShaderLanguage::UNDEFINED)
    {
        source->outputLanguage = ShaderLanguage::GLSL_ES_120;
        Join(mOutputLanguages, ShaderLanguage::GLSL_ES_120);
    }
}
} // namespace Vesk::Resource
