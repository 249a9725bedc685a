#include "engine/shader/glsl_shader.h"

#include "engine/base/enum.h"
#include "engine/base/error_output.h"
#include "engine/base/i_attributes.h"
#include "engine/resource/iff_data.h"
#include "engine/resource/iff_tag.h"
#include "engine/resource/result_codes.h"
#include "engine/shader/shader_file_probe.h"
#include "engine/shader/shader_include.h"
#include "engine/shader/shader_optimizer.h"
#include "engine/shader/shader_source_text.h"
#include "engine/shader/texture_units.h"

#include <charconv>
#include <memory>
#include <string>
#include <vector>

namespace Vesk::Resource
{
namespace
{

Bool StartsWith(const String& text, const Char* word)
{
    return text.StartsWith(word, static_cast<SInt32>(std::char_traits<Char>::length(word)));
}

// Removes block comments. A "//" comment is kept (the line pass cuts it), but a "/*" inside it opens nothing: the
// comment markers are read in the order they appear, as the compiler reads them. An unterminated block comment
// ends the text.
String RemoveBlockComments(const String& text)
{
    const std::string_view all(text.Begin(), static_cast<size_t>(text.GetLength()));
    String out;
    size_t copied = 0;
    size_t i = 0;
    while (i + 1 < all.size())
    {
        if (all[i] == '/' && all[i + 1] == '/')
        {
            const size_t end = all.find('\n', i);
            i = end == std::string_view::npos ? all.size() : end;
        }
        else if (all[i] == '/' && all[i + 1] == '*')
        {
            out.Append(all.data() + copied, static_cast<SInt32>(i - copied));
            const size_t end = all.find("*/", i + 2);
            if (end == std::string_view::npos)
            {
                return out;
            }
            i = copied = end + 2;
        }
        else
        {
            ++i;
        }
    }
    out.Append(all.data() + copied, static_cast<SInt32>(all.size() - copied));
    return out;
}

template <typename N> Bool ParseNumber(const String& text, N& value)
{
    const Char* end = text.Begin() + text.GetLength();
    const auto parsed = std::from_chars(text.Begin(), end, value);
    return text.GetLength() > 0 && parsed.ec == std::errc() && parsed.ptr == end;
}

// One "#pragma VESK_TEXTURE_SEMANTIC(uTexture<N>.<channel>, semantic[, index[, default]])" into the table; the
// error message (to be filled with line and file) on failure.
const Char* ReadTexturePragma(const String& directive, GlslShader::PragmaTable& table)
{
    const SInt32 open = directive.FindChar('(');
    const SInt32 close = directive.FindChar(')');
    if (open < 0 || close < 0)
    {
        return "Malformed #pragma VESK_TEXTURE_SEMANTIC statement at line %d in file '%s' ";
    }
    std::vector<String> pieces;
    const String inside = directive.Mid(open + 1, close - open - 1);
    for (SInt32 start = 0; start <= inside.GetLength();)
    {
        SInt32 comma = inside.FindChar(',', start);
        if (comma < 0)
        {
            comma = inside.GetLength();
        }
        if (comma > start)
        {
            pieces.push_back(inside.Mid(start, comma - start));
        }
        start = comma + 1;
    }
    if (pieces.size() < 2 || pieces.size() > 4)
    {
        return "Wrong number of parameters for #pragma VESK_TEXTURE_SEMANTIC at line %d in file '%s' (need 2, 3 or 4)";
    }
    const String channel = pieces[0].Trim();
    const SInt32 dot = channel.FindChar('.');
    if (dot < 0)
    {
        return "Illegal texture channel definition in #pragma VESK_TEXTURE_SEMANTIC at line %d in file '%s' (should "
               "be 'uTexture{N}.{r|g|b|a}')";
    }
    const String sampler = channel.Left(dot);
    UInt32 unit = 0;
    if (!StartsWith(sampler, "uTexture") || !ParseNumber(sampler.Mid(8), unit))
    {
        return "Illegal sampler definition in #pragma VESK_TEXTURE_SEMANTIC at line %d in file '%s' (should be "
               "'uTexture{N}')";
    }
    if (unit >= kShaderTextureUnits)
    {
        return "Texture unit out of range in #pragma VESK_TEXTURE_SEMANTIC at line %d in file '%s' (max. 8)";
    }
    static const Char* const channels[] = {"r", "g", "b", "a"};
    const String channelName = channel.Mid(dot + 1);
    SInt32 c = -1;
    for (SInt32 i = 0; i < 4; ++i)
    {
        c = channelName == channels[i] ? i : c;
    }
    if (c < 0)
    {
        return "Illegal color channel in #pragma VESK_TEXTURE_SEMANTIC at line %d in file '%s' (should be r, g, b or "
               "a)";
    }
    Bool found = false;
    const auto semantic = IEnums::GetEnum<IEnums::TextureSemantic>().GetValue(pieces[1].Trim(), &found);
    if (!found || semantic == IEnums::TextureSemantic::UNDEFINED)
    {
        return "Failed to get texture semantic from #pragma VESK_TEXTURE_SEMANTIC at line %d in file '%s'";
    }
    UInt32 index = 0;
    if (pieces.size() > 2 && !ParseNumber(pieces[2].Trim(), index))
    {
        return "Failed to get texture semantic index from #pragma VESK_TEXTURE_SEMANTIC at line %d in file '%s'";
    }
    Float value = 1.0f;
    if (pieces.size() > 3 && !ParseNumber(pieces[3].Trim(), value))
    {
        return "Failed to get default value from #pragma VESK_TEXTURE_SEMANTIC at line %d in file '%s'";
    }
    Shader::Texture& entry = table[unit];
    entry.unit = static_cast<SInt32>(unit);
    entry.semantics[c] = static_cast<SInt32>(semantic);
    entry.semanticIndices[c] = static_cast<SInt32>(index);
    entry.defaultValues[c] = value;
    return nullptr;
}

// The text of step "lines": block comments gone, comments cut, includes expanded, pragmas taken out. False with
// the message in result (and nothing created) on a pragma or include error.
struct Preprocessed
{
    String text;
    Bool es300 = false;
    GlslShader::PragmaTable pragmas;
};

Bool Preprocess(IFileInterface* files, IEnums::FileCategory category, const String& fileName, const ConstData& data,
                Preprocessed& out, Result& result)
{
    String fullPath;
    if (files == nullptr || !files->GetFullPath(fileName, category, fullPath))
    {
        fullPath = fileName;
    }
    const SInt32 slash = fullPath.ReverseFindChar('/', fullPath.GetLength() - 1);
    const String folder = slash >= 0 ? fullPath.Left(slash) : String();

    const String text = RemoveBlockComments(
        String(reinterpret_cast<const Char*>(data.GetData()), static_cast<SInt32>(data.GetByteSize())));
    SInt32 line = 0;
    for (SInt32 start = 0; start < text.GetLength();)
    {
        SInt32 end = text.FindChar('\n', start);
        if (end < 0)
        {
            end = text.GetLength();
        }
        String cut = text.Mid(start, end - start);
        start = end + 1;
        if (cut.GetLength() == 0)
        {
            continue;
        }
        const SInt32 comment = cut.Find("//", 2);
        if (comment >= 0)
        {
            cut.Truncate(comment);
        }
        String d = cut.TrimLeft();
        if (d.GetLength() == 0 || d[0] != '#')
        {
            out.text.Append(cut);
            out.text += '\n';
            ++line;
            continue;
        }
        d = d.Mid(1).TrimLeft();
        if (StartsWith(d, "include"))
        {
            if (files == nullptr)
            {
                result.Set(ResultCodes::kFileError, "%s",
                           Format("Failed to include file '%s' at line %d in source file '%s' ", d.Begin(), line,
                                  fileName.Begin())
                               .Begin());
                return false;
            }
            String message;
            const auto outcome = ShaderInclude::Expand(*files, category, folder, d, line, fileName, out.text, message);
            if (outcome != ShaderInclude::kIncluded)
            {
                result.Set(outcome == ShaderInclude::kMalformed ? ResultCodes::kParsingError : ResultCodes::kFileError,
                           "%s", message.Begin());
                return false;
            }
        }
        else if (StartsWith(d, "pragma") && d.Find("VESK_TEXTURE_SEMANTIC", 21) >= 0)
        {
            if (const Char* error = ReadTexturePragma(d, out.pragmas))
            {
                result.Set(ResultCodes::kParsingError, "%s", Format(error, line, fileName.Begin()).Begin());
                return false;
            }
        }
        else
        {
            // The language is that of the shader's own version directive, not of a commented-out one.
            out.es300 = out.es300 || (StartsWith(d, "version") && cut.Find("#version 300 es", 15) >= 0);
            out.text.Append(cut);
            out.text += '\n';
        }
        ++line;
    }
    return true;
}
} // namespace

GlslShader::GlslShader(const IObjectFactory* factory, const String& id, const ConstData& data,
                       IEnums::FileCategory category, const String& fileName)
    : Shader(factory, id, data, IEnums::FileType::GLSL, category, fileName)
{
}

const ObjectClassInfo& GlslShader::GetStaticClassInfo()
{
    static const ObjectClassInfo info(
        "Vesk::Resource::GlslShader", &GlslShader::Create, &Shader::GetStaticClassInfo(), nullptr, nullptr,
        [](const ConstData&, IEnums::ResourceType type, const String& fileName, IEnums::ResourceType* resourceType,
           IEnums::FileType* fileType, Bool* isValid, Bool* isSupported)
        { return ProbeFileName(type, fileName, resourceType, fileType, isValid, isSupported); });
    return info;
}

Bool GlslShader::ProbeFileName(IEnums::ResourceType type, const String& fileName, IEnums::ResourceType* resourceType,
                               IEnums::FileType* fileType, Bool* isValid, Bool* isSupported)
{
    return ProbeShaderSourceFile(type, fileName, "glsl", IEnums::FileType::GLSL, resourceType, fileType, isValid,
                                 isSupported);
}

Bool GlslShader::ReadParameters(const IAttributes* attributes, Bool& rejected)
{
    ReadShaderTypeParameter(attributes, rejected);
    ReadConstantParameters(attributes, rejected);
    ReadUniformParameters(attributes, rejected);
    ReadAttributeParameters(attributes, rejected);
    ReadVaryingParameters(attributes, rejected);
    ReadTextureParameters(attributes, rejected);
    ReadDefineParameters(attributes, rejected);
    if (attributes != nullptr)
    {
        attributes->GetValue("enableOptimization", nullptr, mEnableOptimization, rejected);
    }
    return true;
}

IObject* GlslShader::Create(const IObjectFactory* factory, IFileInterface* fileInterface, IEnums::ResourceType type,
                            const IAttributes* attributes, const String& id, const String& fileName,
                            IEnums::FileCategory category, const ConstData& data, Bool& releaseData, Result& result)
{
    releaseData = true;
    if (!ProbeFileName(type, fileName, nullptr, nullptr, nullptr, nullptr))
    {
        return nullptr;
    }
    Bool ignoreErrors = false;
    if (attributes != nullptr)
    {
        Bool unreadable = false;
        attributes->GetValue("ignoreErrors", nullptr, ignoreErrors, unreadable);
    }
    Preprocessed source;
    if (!Preprocess(fileInterface, category, fileName, data, source, result))
    {
        return nullptr;
    }
    auto shader = std::make_unique<GlslShader>(factory, id, data, category, fileName);
    shader->mShaderLanguage =
        static_cast<SInt32>(source.es300 ? IEnums::ShaderLanguage::GLSL_ES_300 : IEnums::ShaderLanguage::GLSL_ES_120);
    if (!shader->ProcessParameters(attributes, result))
    {
        VESK_PRINT_ERROR("Failed to process parameters for GLSL shader '%s'.", fileName.Begin());
        return nullptr;
    }
    String& text = source.text;
    // Each step records its failure; with "ignoreErrors" the text reached so far is kept.
    const auto fail = [&](const String& message)
    {
        result.Set(ResultCodes::kError, "%s", message.Begin());
        return ignoreErrors;
    };
    Bool keep = true;
    if (!shader->FillInDefinesAndConstants(text))
    {
        keep = fail(Format("Failed to fill in defines and constants for shader '%s'.", fileName.Begin()));
    }
    else
    {
        if (shader->mShaderType == 0)
        {
            shader->mShaderType = text.Find("gl_FragColor", 12) >= 0 || text.Find("gl_FragData", 11) >= 0 ? 2
                                  : text.Find("attribute", 9) >= 0                                        ? 1
                                                                                                          : 0;
        }
        Bool typed = shader->mShaderType == 1 || shader->mShaderType == 2;
        if (!typed)
        {
            keep = fail(Format("Failed to guess shader type from file '%s', use the 'shaderType' resource attribute "
                               "to explicitly specify type.",
                               fileName.Begin()));
        }
        else if (shader->mEnableOptimization)
        {
            ShaderOptContext* context =
                shader_opt_create(source.es300 ? kShaderOptContextGlslEs300 : kShaderOptContextGlslEs100);
            ShaderOptShader* translated =
                shader_opt_translate(context, shader->mShaderType == 1 ? kShaderOptVertex : kShaderOptFragment,
                                     kShaderOptTargetKit, text.Begin(), 0);
            if (!shader_opt_get_status(translated))
            {
                const Char* log = shader_opt_get_log(translated);
                keep = fail(String(log != nullptr ? log : ""));
                typed = false;
            }
            else
            {
                const Char* output = shader_opt_get_output(translated);
                text = output != nullptr ? output : "";
                text.Replace("uniform sampler", 15, "uniform lowp sampler", 20);
            }
            shader_opt_delete_shader(translated);
            shader_opt_destroy(context);
        }
        if (typed)
        {
            // The four searches always succeed.
            shader->FindUniformVariables(text);
            shader->FindAttributeVariables(text);
            shader->FindVaryingVariables(text);
            shader->FindSamplerVariables(text, source.pragmas);
        }
    }
    if (!keep)
    {
        return nullptr;
    }
    shader->mText.Assign(text.Begin(), static_cast<UInt64>(text.GetLength()) + 1);
    shader->mShaderData = ConstData(shader->mText.GetData(), shader->mText.GetByteSize());
    shader->BuildIndices();
    return shader.release();
}

Bool GlslShader::CreateBinary(Data& out) const
{
    Util::IffData file(Util::IffTag("SHDR"));
    WriteHeadChunk(file);
    WriteUniformChunks(file);
    WriteAttributeChunks(file);
    WriteVaryingChunks(file);
    WriteTextureChunks(file);
    WritePrefixChunks(file);
    WriteCodeChunks(file);
    file.Create(out);
    return true;
}
} // namespace Vesk::Resource
