#include "engine/video/gl/gl_shader_source.h"

#include "engine/base/text_scan.h"
#include "engine/video/gl/gl_capabilities.h"
#include "engine/video/gl/gl_platform.h"

#include <string>

namespace Vesk::Video::GlPlatform
{
namespace
{
using Text = std::string;
constexpr Text::size_type kNone = Text::npos;
// Nested parentheses deeper than this end the call rewrite as unbalanced ones do.
constexpr UInt32 kMaxParenthesisDepth = 64;

Text Trim(const Text& text)
{
    Text::size_type first = 0;
    Text::size_type last = text.size();
    while (first < last && Util::IsBlank(text[first]))
    {
        ++first;
    }
    while (last > first && Util::IsBlank(text[last - 1]))
    {
        --last;
    }
    return text.substr(first, last - first);
}

Text ToLower(Text text)
{
    for (Char& c : text)
    {
        if (c >= 'A' && c <= 'Z')
        {
            c = static_cast<Char>(c - 'A' + 'a');
        }
    }
    return text;
}

void ReplaceAll(Text& text, const Text& pattern, const Text& replacement)
{
    for (Text::size_type at = text.find(pattern); at != kNone; at = text.find(pattern, at + replacement.size()))
    {
        text.replace(at, pattern.size(), replacement);
    }
}

void RemoveLineComments(Text& text)
{
    Text::size_type start = 0;
    while (start < text.size())
    {
        const Text::size_type comment = text.find("//", start);
        if (comment == kNone)
        {
            return;
        }
        const Text::size_type lineEnd = text.find('\n', comment);
        if (lineEnd == kNone)
        {
            text.erase(comment);
            return;
        }
        text.erase(comment, lineEnd - comment);
        start = comment + 1;
    }
}

void RemoveBlockComments(Text& text)
{
    Text::size_type start = 0;
    while (start < text.size())
    {
        const Text::size_type open = text.find("/*", start);
        if (open == kNone)
        {
            return;
        }
        // Searched from the opening marker itself, so "/*/" closes at once.
        const Text::size_type close = text.find("*/", open);
        if (close == kNone)
        {
            return;
        }
        text.erase(open, close + 2 - open);
        start = open;
    }
}

void RemovePrecisionStatements(Text& text)
{
    static const Text keyword = "precision";
    Text::size_type start = 0;
    for (;;)
    {
        const Text::size_type at = text.find(keyword, start);
        if (at == kNone)
        {
            return;
        }
        const Text::size_type after = at + keyword.size();
        if (at > 0 && !Util::IsBlank(text[at - 1]))
        {
            start = after;
            continue;
        }
        if (after >= text.size())
        {
            return;
        }
        if (!Util::IsBlank(text[after]))
        {
            start = after;
            continue;
        }
        const Text::size_type semicolon = text.find(';', after);
        if (semicolon == kNone)
        {
            return;
        }
        text.erase(at, semicolon + 1 - at);
        start = at;
    }
}

void RewriteTextureLodFunctions(Text& text)
{
    if (HasExtension(String("GL_EXT_shader_texture_lod")) || !HasExtension(String("GL_ARB_shader_texture_lod")))
    {
        return;
    }
    ReplaceAll(text, "GL_EXT_shader_texture_lod", "GL_ARB_shader_texture_lod");
    ReplaceAll(text, "texture2DLodEXT", "texture2DLod");
    ReplaceAll(text, "texture2DProjLodEXT", "texture2DProjLod");
    ReplaceAll(text, "textureCubeLodEXT", "textureCubeLod");
    ReplaceAll(text, "texture2DGradEXT", "texture2DGradARB");
    ReplaceAll(text, "texture2DProjGradEXT", "texture2DProjGradARB");
    ReplaceAll(text, "textureCubeGradEXT", "textureCubeGradARB");
}

// Moves position just behind the parenthesis that closes the one at position; false when there is none there or
// it is not closed before the end. Groups nested deeper than the limit fail the whole walk.
Bool SkipParentheses(const Text& text, Text::size_type& position, Char open, Char close, UInt32 depth, Bool& tooDeep)
{
    if (depth >= kMaxParenthesisDepth)
    {
        tooDeep = true;
        return false;
    }
    if (position >= text.size() || text[position] != open)
    {
        return false;
    }
    ++position;
    for (;;)
    {
        if (tooDeep || position >= text.size() || text[position] == 0)
        {
            return false;
        }
        const Char c = text[position];
        if (c == open)
        {
            // The group's own result does not matter: the walk goes on from where it stopped.
            SkipParentheses(text, position, open, close, depth + 1, tooDeep);
            continue;
        }
        ++position;
        if (c == close)
        {
            return true;
        }
    }
}

Text::size_type SkipBlanks(const Text& text, Text::size_type position)
{
    while (position < text.size() && Util::IsBlank(text[position]))
    {
        ++position;
    }
    return position;
}

void RewriteFunctionCalls(Text& text, const Text& name, const Text& required, const Text& newName, const Text& suffix)
{
    const Text::size_type limit = text.size();
    Text::size_type start = 0;
    while (start < limit && start < text.size() && text[start] != 0)
    {
        const Text::size_type at = text.find(name, start);
        if (at == kNone)
        {
            return;
        }
        Text::size_type position = SkipBlanks(text, at + name.size());
        Bool tooDeep = false;
        if (position >= text.size() || !SkipParentheses(text, position, '(', ')', 0, tooDeep))
        {
            return;
        }
        const Text::size_type j = SkipBlanks(text, position);
        if (j >= text.size())
        {
            return;
        }
        if (!required.empty() && text.compare(j, required.size(), required) != 0)
        {
            start = j;
            continue;
        }
        text.erase(j, required.size());
        text.insert(j, suffix);
        text.replace(at, name.size(), newName);
        start = j + suffix.size() + newName.size() - name.size();
    }
}

void RewriteShadowFunctions(Text& text)
{
    if (HasExtension(String("GL_EXT_shadow_samplers")))
    {
        return;
    }
    const Info* info = GetInfo();
    if (info == nullptr)
    {
        return;
    }
    Text extension;
    if (info->IsSet(Capability::ArbFragmentProgramShadow))
    {
        extension = "GL_ARB_fragment_program_shadow";
    }
    else if (info->IsSet(Capability::ArbFragmentProgram) && info->IsSet(Capability::ArbShadow))
    {
        extension = "GL_ARB_shadow";
    }
    else
    {
        return;
    }
    ReplaceAll(text, "GL_EXT_shadow_samplers", extension);
    // The desktop functions answer a vector; the comparison result is its first component.
    RewriteFunctionCalls(text, "shadow2DEXT", "", "shadow2D", ".r");
    RewriteFunctionCalls(text, "shadow2DProjEXT", "", "shadow2DProj", ".r");
}
} // namespace

String TranslateShaderSource(IEnums::ShaderType, IEnums::ShaderLanguage language, const String& source)
{
    Text body = Trim(Text(source.Begin(), static_cast<std::size_t>(source.GetLength())));
    Text version;
    if (body.size() >= 8 && body.compare(0, 8, "#version") == 0)
    {
        const Text::size_type lineEnd = body.find('\n');
        if (lineEnd == kNone)
        {
            version = ToLower(body);
            body.clear();
        }
        else
        {
            version = ToLower(Trim(body.substr(0, lineEnd)));
            body.erase(0, lineEnd + 1);
        }
    }
    if (version == "#version 100")
    {
        version = "#version 120";
    }
    else if (version == "#version 300 es")
    {
        version = "#version 330";
    }
    if (!version.empty())
    {
        version += "\n";
    }
    else if (language == IEnums::ShaderLanguage::GLSL_ES_120)
    {
        version = "#version 120\n";
    }
    else if (language == IEnums::ShaderLanguage::GLSL_ES_300)
    {
        version = "#version 330\n";
    }
    static const Text precisionDefines = "#define lowp\n#define mediump\n#define highp\n";
    Text text = version + precisionDefines + body;
    RemoveLineComments(text);
    RemoveBlockComments(text);
    RemovePrecisionStatements(text);
    RewriteTextureLodFunctions(text);
    RewriteShadowFunctions(text);
    if (IsCubeMapArraySupported())
    {
        ReplaceAll(text, "GL_EXT_texture_cube_map_array", "GL_ARB_texture_cube_map_array");
        ReplaceAll(text, "GL_OES_texture_cube_map_array", "GL_ARB_texture_cube_map_array");
    }
    return String(text.data(), static_cast<SInt32>(text.size()));
}

String PrepareVertexShaderSource(const String& source)
{
    return TranslateShaderSource(IEnums::ShaderType::VERTEX, IEnums::ShaderLanguage::GLSL_ES_120, source);
}

String PrepareFragmentShaderSource(const String& source)
{
    return TranslateShaderSource(IEnums::ShaderType::FRAGMENT, IEnums::ShaderLanguage::GLSL_ES_120, source);
}

String PrepareVertexShaderSource300(const String& source)
{
    return TranslateShaderSource(IEnums::ShaderType::VERTEX, IEnums::ShaderLanguage::GLSL_ES_300, source);
}

String PrepareFragmentShaderSource300(const String& source)
{
    return TranslateShaderSource(IEnums::ShaderType::FRAGMENT, IEnums::ShaderLanguage::GLSL_ES_300, source);
}
} // namespace Vesk::Video::GlPlatform
