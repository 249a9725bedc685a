#include "engine/shader/shader_builder.h"

#include "engine/base/enum.h"
#include "engine/base/error_output.h"
#include "engine/resource/result_codes.h"
#include "engine/shader/shader_optimizer.h"

#include <string_view>

namespace Vesk::Util
{
namespace
{
using IEnums::ShaderLanguage;
using IEnums::ShaderType;

// The optimiser's output target for an output language; -1 for a language it cannot print.
SInt32 OutputTarget(ShaderLanguage language)
{
    switch (language)
    {
    case ShaderLanguage::GLSL_ES_120:
        return kShaderOptTargetGlslEs100;
    case ShaderLanguage::GLSL_ES_300:
        return kShaderOptTargetGlslEs300;
    default:
        return ShaderBuilder::IsHlsl(language) ? kShaderOptTargetHlsl20 + static_cast<SInt32>(language) -
                                                     static_cast<SInt32>(ShaderLanguage::HLSL_20)
                                               : -1;
    }
}

String LanguageName(ShaderLanguage language)
{
    return IEnums::GetEnum<ShaderLanguage>().GetName(language);
}

String Joined(const Array<String>& pieces)
{
    String text;
    for (const String& piece : pieces)
    {
        text.Append(piece);
    }
    return text;
}

Array<String> One(const String& text)
{
    Array<String> list;
    list.Add(text);
    return list;
}

// The source entry a build of (type, language) reads, with references through inputLanguage resolved; null when
// there is none.
const IShaderBuilder::Source* ChooseSource(const IShaderBuilder::Context& context, ShaderType type,
                                           ShaderLanguage language)
{
    const auto first = [&](auto&& accept) -> const IShaderBuilder::Source*
    {
        for (const auto& source : context.sources)
        {
            if (source->shaderType == type && accept(*source))
            {
                return source.get();
            }
        }
        return nullptr;
    };
    const IShaderBuilder::Source* chosen =
        first([&](const IShaderBuilder::Source& s) { return s.language == language || s.outputLanguage == language; });
    if (chosen == nullptr)
    {
        chosen = first([](const IShaderBuilder::Source& s) { return s.language == ShaderLanguage::GLSL_ES_120; });
    }
    if (chosen == nullptr)
    {
        chosen = first([](const IShaderBuilder::Source& s) { return s.language == ShaderLanguage::GLSL_ES_300; });
    }
    if (chosen == nullptr || chosen->language != ShaderLanguage::UNDEFINED)
    {
        return chosen;
    }
    if (chosen->inputLanguage == ShaderLanguage::UNDEFINED)
    {
        return nullptr;
    }
    // A source found by its language has one, so one step resolves every reference.
    const ShaderLanguage wanted = chosen->inputLanguage;
    return first([&](const IShaderBuilder::Source& s) { return s.language == wanted; });
}

const IShaderBuilder::Prefix* ChoosePrefix(const IShaderBuilder::Context& context, ShaderType type,
                                           ShaderLanguage language)
{
    for (const auto& prefix : context.prefixes)
    {
        if (prefix->shaderType == type && prefix->language == language)
        {
            return prefix.get();
        }
    }
    return nullptr;
}

Bool IsDirective(std::string_view line, std::string_view word)
{
    const size_t hash = line.find_first_not_of(" \t");
    if (hash == std::string_view::npos || line[hash] != '#')
    {
        return false;
    }
    const size_t start = line.find_first_not_of(" \t", hash + 1);
    if (start == std::string_view::npos)
    {
        return false;
    }
    const std::string_view rest = line.substr(start);
    return rest.size() > word.size() && rest.substr(0, word.size()) == word &&
           (rest[word.size()] == ' ' || rest[word.size()] == '\t');
}
} // namespace

Bool ShaderBuilder::Setup(Context* context)
{
    if (mContext != nullptr)
    {
        VESK_PRINT_ERROR("Context already set up.");
        return false;
    }
    mContext = context;
    return true;
}

Bool ShaderBuilder::Finish()
{
    if (mContext == nullptr)
    {
        VESK_PRINT_ERROR("Context not set up.");
        return false;
    }
    mContext = nullptr;
    return true;
}

Bool ShaderBuilder::BuildSource(ShaderType type, ShaderLanguage language, String& out, Bool skipOptimization)
{
    if (mContext == nullptr)
    {
        VESK_PRINT_ERROR("Context not set up.");
        return false;
    }
    Context& c = *mContext;
    c.shaderType = type;
    c.inputLanguage = ShaderLanguage::UNDEFINED;
    c.outputLanguage = language;
    c.result.Clear();
    out.Clear();

    const Source* source = ChooseSource(c, type, language);
    if (source == nullptr)
    {
        return false;
    }
    const ShaderLanguage input = source->language;
    const Prefix* prefix = ChoosePrefix(c, type, input);
    const String prefixText = prefix != nullptr ? Joined(prefix->pieces) : String();
    const String version(GetVersionLine(language));

    if (!skipOptimization && IsGlsl(input) && source->enableOptimization)
    {
        const String header = String("// Translated from ") + LanguageName(input) + "\n";
        c.inputLanguage = input;
        String inputDefinitions;
        Bool success = BuildGlslShaderDefinitions(type, input, inputDefinitions);
        const String text = prefixText + inputDefinitions + Joined(source->pieces);
        String translated;
        if (!OptimizeShader(type, input, language, text, translated))
        {
            if (input != language)
            {
                c.result.Set(Resource::ResultCodes::kError, "error: failed to translate shader from %s",
                             LanguageName(input).Begin());
            }
            success = false;
        }
        else if (input != language)
        {
            translated = header + translated;
        }
        String outputDefinitions;
        if (!BuildShaderDefinitions(type, language, outputDefinitions))
        {
            success = false;
        }
        if (success && input != language && IsGlsl(language))
        {
            c.plainHeader = One(version);
            c.plainDefinitions = outputDefinitions;
            c.plainSource = One(translated);
            String again;
            if (OptimizeShader(type, language, language, outputDefinitions + translated, again))
            {
                translated = header + again;
            }
            else
            {
                success = false;
            }
        }
        out = version + outputDefinitions + translated;
        if (IsGlsl(language) || language == ShaderLanguage::GLSL_ES_UNKNOWN)
        {
            out = MoveDirectivesToTop(out);
        }
        c.finalHeader = One(version);
        c.finalDefinitions = outputDefinitions;
        c.finalSource = One(translated);
        c.finalMessages = c.result.GetString();
        return success;
    }
    if (language != input)
    {
        return false;
    }
    c.inputLanguage = input;
    String definitions;
    const Bool success = BuildShaderDefinitions(type, input, definitions);
    out = version + prefixText + definitions;
    Array<String> header = One(version);
    if (prefix != nullptr)
    {
        for (const String& piece : prefix->pieces)
        {
            header.Add(piece);
        }
    }
    c.plainHeader = header;
    c.plainDefinitions = definitions;
    c.plainSource = source->pieces;
    c.plainMessages = c.result.GetString();
    c.finalHeader = c.plainHeader;
    c.finalDefinitions = c.plainDefinitions;
    c.finalSource = c.plainSource;
    c.finalMessages = c.plainMessages;
    return success;
}

Bool ShaderBuilder::OptimizeShader(ShaderType type, ShaderLanguage input, ShaderLanguage output, const String& in,
                                   String& out)
{
    if (type != ShaderType::VERTEX && type != ShaderType::FRAGMENT)
    {
        return false;
    }
    if (!IsGlsl(input))
    {
        VESK_PRINT_ERROR("Illegal input language");
        return false;
    }
    const SInt32 target = OutputTarget(output);
    if (target < 0)
    {
        VESK_PRINT_ERROR("Illegal output language");
        return false;
    }
    ShaderOptContext* context = shader_opt_create(input == ShaderLanguage::GLSL_ES_120 ? kShaderOptContextGlslEs100
                                                                                       : kShaderOptContextGlslEs300);
    const String text = String(GetVersionLine(input)) + in;
    ShaderOptShader* shader = shader_opt_translate(
        context, type == ShaderType::FRAGMENT ? kShaderOptFragment : kShaderOptVertex, target, text.Begin(), 0);
    Bool translated = shader_opt_get_status(shader);
    if (!translated)
    {
        const Char* log = shader_opt_get_log(shader);
        if (mContext != nullptr)
        {
            mContext->result.Set(Resource::ResultCodes::kError, "%s", log != nullptr ? log : "");
        }
    }
    else
    {
        const Char* output = shader_opt_get_output(shader);
        out = output != nullptr ? output : "";
        out.Replace("uniform sampler", 15, "uniform lowp sampler", 20);
        SInt32 math = 0;
        SInt32 texture = 0;
        SInt32 flow = 0;
        shader_opt_get_stats(shader, &math, &texture, &flow);
        if (math == 0 && texture == 0 && flow == 0 && shader_opt_get_input_count(shader) == 0)
        {
            // Nothing of the shader survived: it writes none of its outputs.
            const Char* message =
                type == ShaderType::VERTEX ? "error: vertex shader must write to gl_Position output variable"
                : input == ShaderLanguage::GLSL_ES_120
                    ? "error: fragment shader must write to gl_FragColor or gl_FragData output variable or discard "
                      "fragment"
                    : "error: fragment shader must write to output variable or discard fragment";
            if (mContext != nullptr)
            {
                mContext->result.Set(Resource::ResultCodes::kError, "%s", message);
            }
            translated = false;
        }
    }
    shader_opt_delete_shader(shader);
    shader_opt_destroy(context);
    return translated;
}

String ShaderBuilder::MoveDirectivesToTop(const String& text)
{
    const std::string_view all(text.Begin(), static_cast<size_t>(text.GetLength()));
    std::string_view version;
    Bool hasVersion = false;
    String extensions;
    String others;
    size_t start = 0;
    while (true)
    {
        const size_t end = all.find('\n', start);
        const std::string_view line = all.substr(start, end == std::string_view::npos ? all.npos : end - start);
        if (IsDirective(line, "version"))
        {
            version = line;
            hasVersion = true;
        }
        else
        {
            String& into = IsDirective(line, "extension") ? extensions : others;
            into.Append(line.data(), static_cast<SInt32>(line.size()));
            into += '\n';
        }
        if (end == std::string_view::npos)
        {
            break;
        }
        start = end + 1;
    }
    String result;
    if (hasVersion)
    {
        result.Append(version.data(), static_cast<SInt32>(version.size()));
        result += '\n';
    }
    return result + extensions + others;
}

} // namespace Vesk::Util
