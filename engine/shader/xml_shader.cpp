#include "engine/shader/xml_shader.h"

#include "engine/base/attributes.h"
#include "engine/base/enum.h"
#include "engine/base/error_output.h"
#include "engine/base/string_utils.h"
#include "engine/importers/xml_importer.h"
#include "engine/resource/creator_table.h"
#include "engine/resource/iff_data.h"
#include "engine/resource/iff_tag.h"
#include "engine/resource/result_codes.h"
#include "engine/shader/glsl_shader.h"
#include "engine/shader/shader_builder.h"

#include <cstring>
#include <memory>

namespace Vesk::Resource
{
namespace
{
using Builder = Util::IShaderBuilder;
using IEnums::ShaderLanguage;
using IEnums::ShaderType;

template <typename E> String NameOf(E value)
{
    return IEnums::GetEnum<E>().GetName(value);
}

// The creator of the sub-shader of a language: the GLSL resource here, the HLSL one from its row of the creator
// list while that class is present; null for any other language.
ObjectCreateFunction SubShaderCreator(ShaderLanguage language)
{
    if (Util::ShaderBuilder::IsGlsl(language))
    {
        return &GlslShader::Create;
    }
    if (!Util::ShaderBuilder::IsHlsl(language))
    {
        return nullptr;
    }
    UInt32 count = 0;
    const CreatorRow* rows = GetCreatorRows(count);
    for (UInt32 i = 0; i < count; ++i)
    {
        if (std::strcmp(rows[i].name, "HlslShader") == 0)
        {
            const ObjectClassInfo* record = GetCreatorRecord(i);
            return record != nullptr ? record->GetCreateFunction() : nullptr;
        }
    }
    return nullptr;
}

// Removes the entries that fail accept (with ignoreErrors) or reports the first of them; the list must not end
// up empty. False when an error was added.
template <typename E, typename Accept>
Bool Validate(Array<E>& list, Accept&& accept, Bool ignoreErrors, const Char* emptyMessage, const Char* illegalFormat,
              Bool byName, Result& result)
{
    Array<E> kept;
    for (E value : list)
    {
        if (accept(value))
        {
            kept.Add(value);
        }
        else if (!ignoreErrors)
        {
            if (byName)
            {
                result.Add(ResultCodes::kParsingError, illegalFormat, NameOf(value).Begin());
            }
            else
            {
                result.Add(ResultCodes::kParsingError, illegalFormat, static_cast<SInt32>(value));
            }
            return false;
        }
    }
    list = kept;
    if (list.GetCount() == 0)
    {
        result.Add(ResultCodes::kParsingError, "%s", emptyMessage);
        return false;
    }
    return true;
}

Bool IsSourceLanguage(ShaderLanguage language)
{
    return Util::ShaderBuilder::IsGlsl(language) || Util::ShaderBuilder::IsHlsl(language);
}
} // namespace

XmlShader::XmlShader(const IObjectFactory* factory, const String& id, IEnums::FileCategory category,
                     const String& fileName)
    : Shader(factory, id, ConstData(), IEnums::FileType::XML, category, fileName)
{
}

VESK_RESOURCE_READ_KIND_RECORD(XmlShader, Shader, ProbeData)

Bool XmlShader::ProbeData(const ConstData& data, IEnums::ResourceType type, const String&,
                          IEnums::ResourceType* resourceType, IEnums::FileType* fileType, Bool* isValid,
                          Bool* isSupported)
{
    if (!IsTypeCompatible(type))
    {
        return false;
    }
    Result discarded;
    Parser parser(nullptr, discarded, true);
    return XmlImporter::Identify(parser, data, IEnums::ResourceType::SHADER, resourceType, fileType, isValid,
                                 isSupported);
}

IObject* XmlShader::Create(const IObjectFactory* factory, IFileInterface* fileInterface, IEnums::ResourceType type,
                           const IAttributes* attributes, const String& id, const String& fileName,
                           IEnums::FileCategory category, const ConstData& data, Bool& releaseData, Result& result)
{
    releaseData = true;
    if (!IsTypeCompatible(type))
    {
        return nullptr;
    }
    Bool ignoreErrors = false;
    Bool forceOptimization = false;
    if (attributes != nullptr)
    {
        Bool unreadable = false;
        attributes->GetValue("ignoreErrors", nullptr, ignoreErrors, unreadable);
        attributes->GetValue("forceOptimization", nullptr, forceOptimization, unreadable);
    }
    Builder::Context description;
    Parser parser(&description, result, false);
    if (!XmlImporter::Parse(parser, data, "Resource::XmlShader: File '", fileName, result))
    {
        return nullptr;
    }
    Array<ShaderType> types;
    types.Add(ShaderType::VERTEX);
    types.Add(ShaderType::FRAGMENT);
    Array<ShaderLanguage> inputs = parser.GetInputLanguages();
    Array<ShaderLanguage> outputs = parser.GetOutputLanguages();
    if (outputs.GetCount() == 0)
    {
        outputs.Add(ShaderLanguage::GLSL_ES_120);
    }
    if (attributes != nullptr)
    {
        ShaderType oneType{};
        if (attributes->GetEnumValue("shaderType", nullptr, IEnums::GetEnum<ShaderType>(), oneType, result))
        {
            types.Clear();
            types.Add(oneType);
        }
        attributes->GetEnumValues("shaderTypes", nullptr, IEnums::GetEnum<ShaderType>(), types, result, true);
        ShaderLanguage oneLanguage{};
        if (attributes->GetEnumValue("shaderLanguage", nullptr, IEnums::GetEnum<ShaderLanguage>(), oneLanguage, result))
        {
            outputs.Clear();
            outputs.Add(oneLanguage);
        }
        attributes->GetEnumValues("shaderLanguages", nullptr, IEnums::GetEnum<ShaderLanguage>(), outputs, result, true);
        for (const auto& constant : description.constants)
        {
            const String name = String("constant.") + constant->name;
            const SInt32 index = attributes->GetAttributeIndex(name.Begin());
            String value;
            if (index < 0 || !attributes->GetValueByIndex(static_cast<UInt32>(index), nullptr, value, result))
            {
                continue;
            }
            // The value goes into every built text: it must stay one expression.
            if (!GlslShader::IsLiteralValue(value))
            {
                result.Add(ResultCodes::kParsingError, "Invalid value '%s' for constant '%s'.", value.Begin(),
                           constant->name.Begin());
                continue;
            }
            constant->value = value;
        }
    }
    const Bool valid = Validate(inputs, IsSourceLanguage, ignoreErrors, "No input language(s) present.",
                                "Illegal input language %s.", true, result) &&
                       Validate(outputs, IsSourceLanguage, ignoreErrors, "No output language defined.",
                                "Illegal output language %s.", true, result) &&
                       Validate(
                           types, [](ShaderType t) { return t == ShaderType::VERTEX || t == ShaderType::FRAGMENT; },
                           ignoreErrors, "No output type defined.", "Illegal output type %d.", false, result);
    if (!valid || result.HasErrors())
    {
        return nullptr;
    }

    auto shader = std::make_unique<XmlShader>(factory, id, category, fileName);
    for (ShaderLanguage language : outputs)
    {
        for (ShaderType shaderType : types)
        {
            Util::Attributes subAttributes;
            subAttributes.AddAttribute(String("shaderType"), NameOf(shaderType));
            subAttributes.AddAttribute(String("shaderLanguage"), NameOf(language));
            subAttributes.AddAttribute(String("ignoreErrors"), String(ignoreErrors ? "true" : "false"));
            if (forceOptimization)
            {
                subAttributes.AddAttribute(String("enableOptimization"), String("true"));
            }
            Util::ShaderBuilder builder;
            std::unique_ptr<Shader> sub;
            Bool combined = builder.Setup(&description);
            Result subResult;
            if (!combined)
            {
                VESK_PRINT_ERROR("Failed to set up shader builder.");
            }
            else
            {
                String plain;
                String text;
                builder.BuildSource(shaderType, language, plain, true);
                if (!builder.BuildSource(shaderType, language, text, false) && !description.result.HasErrors())
                {
                    // Without a source to build from the sub-shader would be empty.
                    description.result.Set(ResultCodes::kError, "No %s source for %s.", NameOf(shaderType).Begin(),
                                           NameOf(language).Begin());
                }
                const ObjectCreateFunction create = SubShaderCreator(language);
                Bool subRelease = releaseData;
                IObject* created =
                    description.result.HasErrors() || create == nullptr
                        ? nullptr
                        : create(factory, fileInterface, type, &subAttributes, id,
                                 String(Util::ShaderBuilder::IsGlsl(language) ? "temp.glsl" : "temp.hlsl"), category,
                                 ConstData(text.Begin(), static_cast<UInt64>(text.GetLength()) + 1), subRelease,
                                 subResult);
                sub.reset(dynamic_cast<Shader*>(created));
                if (sub == nullptr)
                {
                    delete created;
                }
            }
            const Result& messages = description.result.HasErrors() ? description.result : subResult;
            if (messages.HasErrors())
            {
                const String text = String("Language:") + NameOf(language) + " Type:" + NameOf(shaderType) + "\n" +
                                    Util::IndentLines(messages.GetString(), 2, false) + "\n";
                result.Add(ignoreErrors ? ResultCodes::kInfo : ResultCodes::kError, "%s", text.Begin());
                combined = false;
            }
            if (combined && sub == nullptr)
            {
                VESK_PRINT_ERROR("Failed to create shader.");
                combined = false;
            }
            if (sub != nullptr && !sub->ApplyShaderBuilder(&builder))
            {
                VESK_PRINT_ERROR("Failed to process shader.");
                combined = false;
            }
            if (builder.GetContext() != nullptr && !builder.Finish())
            {
                VESK_PRINT_ERROR("Failed to finish shader builder.");
                combined = false;
            }
            if (!combined && !ignoreErrors)
            {
                return nullptr;
            }
            if (sub != nullptr)
            {
                shader->mSubShaders.push_back(sub.release());
            }
        }
    }
    shader->CopyDescription(description);
    shader->BuildIndices();
    return shader.release();
}

void XmlShader::CopyDescription(const Builder::Context& description)
{
    SInt32 key = 0;
    for (const auto& c : description.constants)
    {
        Constant& record = mConstants.Append(key++);
        record.type = static_cast<SInt32>(c->type);
        record.secondValue = static_cast<SInt32>(c->precision);
        record.value = c->defaultValue;
        record.name = c->name;
    }
    SInt32 uniformKey = 0;
    for (size_t b = 0; b < description.constantBuffers.size(); ++b)
    {
        const Builder::ConstantBuffer& buffer = *description.constantBuffers[b];
        ConstantBuffer& record = mConstantBuffers.Append(static_cast<SInt32>(b));
        record.item = static_cast<SInt32>(buffer.item);
        record.names = {buffer.name};
        for (const auto& u : buffer.uniforms)
        {
            Uniform& uniform = mUniforms.Append(uniformKey++);
            uniform.constantBuffer = static_cast<SInt32>(b);
            uniform.item = static_cast<SInt32>(u->item);
            uniform.type = static_cast<SInt32>(u->type);
            uniform.fifthValue = static_cast<SInt32>(u->precision);
            uniform.reserved = static_cast<SInt32>(u->arraySize);
            uniform.value = u->defaultValue;
            uniform.names = {u->name};
        }
    }
    key = 0;
    for (const auto& a : description.attributes)
    {
        Attribute& record = mAttributes.Append(key++);
        record.item = static_cast<SInt32>(a->item);
        record.type = static_cast<SInt32>(a->type);
        record.fourthValue = static_cast<SInt32>(a->precision);
        record.names = {a->name};
    }
    key = 0;
    for (const auto& v : description.varyings)
    {
        Varying& record = mVaryings.Append(key++);
        record.type = static_cast<SInt32>(v->type);
        record.thirdValue = static_cast<SInt32>(v->precision);
        record.name = v->name;
    }
    key = 0;
    for (const auto& t : description.textures)
    {
        Texture& record = mTextures.Append(key++);
        record.unit = static_cast<SInt32>(t->unit);
        record.type = static_cast<SInt32>(t->type);
        record.thirdValue = static_cast<SInt32>(t->precision);
        record.flags = t->flags;
        for (UInt32 c = 0; c < 4; ++c)
        {
            record.semantics[c] = static_cast<SInt32>(t->semantic[c]);
            record.semanticIndices[c] = static_cast<SInt32>(t->semanticIndex[c]);
        }
        record.names = {t->name};
    }
}

Bool XmlShader::GetParameters(IAttributes* attributes) const
{
    for (UInt32 i = 0; attributes != nullptr && i < mConstants.GetCount(); ++i)
    {
        attributes->AddAttribute(String("constant.") + mConstants.At(i)->name, mConstants.At(i)->value);
    }
    return true;
}

Bool XmlShader::CreateBinary(Data& out) const
{
    if (mSubShaders.empty())
    {
        return true;
    }
    Util::IffData file(Util::IffTag("SHDR"));
    UInt8* head = file.CreateChunk(Util::IffTag("HEAD"), 8 + 24, 0);
    if (head == nullptr)
    {
        return false;
    }
    std::memcpy(Util::IffData::GetChunkData(head), "1.02", 4);
    file.AddChunk(head);
    SInt32 failed = -1;
    if (!WriteSubShaderChunks(file, &failed))
    {
        VESK_PRINT_ERROR("Failed to create sub shader #%d data", failed);
        return false;
    }
    WriteConstantChunks(file);
    WriteConstantBufferChunks(file);
    WriteUniformChunks(file);
    WriteAttributeChunks(file);
    WriteVaryingChunks(file);
    WriteTextureChunks(file);
    return file.Create(out);
}
} // namespace Vesk::Resource
