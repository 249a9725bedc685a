#include "engine/video/gl/gl_shader_source.h"
#include "engine/video/gl/tests/fake_gl_driver.h"
#include "testing/case_table.h"

#include <gtest/gtest.h>

namespace
{
using namespace GlTest;

const std::string kDefines = "#define lowp\n#define mediump\n#define highp\n";

struct RewriteCase
{
    const char* what;
    IEnums::ShaderLanguage language;
    std::string source;
    std::string expected;
};

// A driver that lists none of the extensions the rewrite looks for.
TEST(GlShaderSource, VersionLinesCommentsAndPrecision)
{
    using L = IEnums::ShaderLanguage;
    const RewriteCase cases[] = {
        {"no version line: the language's", L::GLSL_ES_120, "void main() {}",
         "#version 120\n" + kDefines + "void main() {}"},
        {"ES 3.00 without a version line", L::GLSL_ES_300, "x", "#version 330\n" + kDefines + "x"},
        {"no version line in another language", L::UNDEFINED, "x", kDefines + "x"},
        {"#version 100 behind blanks and ended by CR LF", L::GLSL_ES_120, "  \t#version 100 \r\nx",
         "#version 120\n" + kDefines + "x"},
        {"#version 300 es for either language", L::GLSL_ES_120, "#version 300 es\nx",
         "#version 330\n" + kDefines + "x"},
        {"another version line is only trimmed and lower-cased", L::GLSL_ES_300, "#version 310 ES\nx",
         "#version 310 es\n" + kDefines + "x"},
        {"a version line in capitals stays in the body", L::GLSL_ES_120, "#VERSION 100\nx",
         "#version 120\n" + kDefines + "#VERSION 100\nx"},
        {"a version line alone", L::GLSL_ES_120, "#version 100", "#version 120\n" + kDefines},
        {"a precision statement goes, its line feed stays", L::GLSL_ES_120, "precision mediump float;\nx",
         "#version 120\n" + kDefines + "\nx"},
        {"precision glued to an identifier or to its semicolon stays", L::GLSL_ES_120, "xprecision a; precision;",
         "#version 120\n" + kDefines + "xprecision a; precision;"},
        {"line comments to the line end", L::GLSL_ES_120, "a // b\nc // d", "#version 120\n" + kDefines + "a \nc "},
        {"block comments", L::GLSL_ES_120, "a /* b\n c */d", "#version 120\n" + kDefines + "a d"},
        {"slash star slash is a whole block comment", L::GLSL_ES_120, "a/*/b", "#version 120\n" + kDefines + "ab"},
        {"a line comment inside a block comment leaves it open", L::GLSL_ES_120, "a /* b // c */\nd",
         "#version 120\n" + kDefines + "a /* b \nd"},
    };
    FakeDriver driver(3, 0, {"GL_EXT_framebuffer_object"});
    ASSERT_TRUE(GlPlatform::Init(false));
    TestSupport::ForEachCase(cases,
                             [](const RewriteCase& c)
                             {
                                 const String out = GlPlatform::TranslateShaderSource(
                                     IEnums::ShaderType::VERTEX, c.language, String(c.source.c_str()));
                                 EXPECT_EQ(std::string(out.Begin(), out.GetLength()), c.expected);
                             });
}

struct ExtensionCase
{
    const char* what;
    std::vector<std::string> extensions;
    std::string body;
    std::string expected;
};

TEST(GlShaderSource, EsExtensionFunctionsBecomeDesktopOnes)
{
    const ExtensionCase cases[] = {
        {"texture LOD through the ARB extension",
         {"GL_ARB_shader_texture_lod"},
         "#extension GL_EXT_shader_texture_lod : enable\ntexture2DLodEXT(s, c, 0.0);",
         "#extension GL_ARB_shader_texture_lod : enable\ntexture2DLod(s, c, 0.0);"},
        {"the EXT extension itself keeps the text",
         {"GL_EXT_shader_texture_lod", "GL_ARB_shader_texture_lod"},
         "texture2DLodEXT(s, c, 0.0);",
         "texture2DLodEXT(s, c, 0.0);"},
        {"shadow calls pick the comparison result",
         {"GL_ARB_fragment_program_shadow"},
         "#extension GL_EXT_shadow_samplers : enable\nf = shadow2DEXT(sm, p);",
         "#extension GL_ARB_fragment_program_shadow : enable\nf = shadow2D(sm, p).r;"},
        {"nested parentheses and projected calls; the suffix goes behind the blanks after the call",
         {"GL_ARB_fragment_program_shadow"},
         "a = shadow2DEXT(sm, f(p)) ; b = shadow2DProjEXT (sm, q);",
         "a = shadow2D(sm, f(p)) .r; b = shadow2DProj (sm, q).r;"},
        {"ARB shadow with ARB fragment program",
         {"GL_ARB_fragment_program", "GL_ARB_shadow"},
         "shadow2DEXT(sm, p);",
         "shadow2D(sm, p).r;"},
        {"a name without parentheses stops the rewrite",
         {"GL_ARB_fragment_program_shadow"},
         "shadow2DEXT; shadow2DEXT(sm, p);",
         "shadow2DEXT; shadow2DEXT(sm, p);"},
        {"a call that ends the text stays",
         {"GL_ARB_fragment_program_shadow"},
         "shadow2DEXT(sm, p)",
         "shadow2DEXT(sm, p)"},
        {"cube map arrays under their desktop name",
         {"GL_ARB_texture_cube_map_array"},
         "#extension GL_OES_texture_cube_map_array : enable\n#extension GL_EXT_texture_cube_map_array : enable",
         "#extension GL_ARB_texture_cube_map_array : enable\n#extension GL_ARB_texture_cube_map_array : enable"},
    };
    TestSupport::ForEachCase(cases,
                             [](const ExtensionCase& c)
                             {
                                 std::vector<std::string> extensions = c.extensions;
                                 extensions.push_back("GL_EXT_framebuffer_object");
                                 FakeDriver driver(3, 0, extensions);
                                 ASSERT_TRUE(GlPlatform::Init(false));
                                 const String out = GlPlatform::PrepareFragmentShaderSource(String(c.body.c_str()));
                                 EXPECT_EQ(std::string(out.Begin(), out.GetLength()),
                                           "#version 120\n" + kDefines + c.expected);
                             });
}

// Parentheses nested deeper than the limit end the rewrite as unbalanced ones do, without deep recursion.
TEST(GlShaderSource, DeeplyNestedParenthesesStopTheCallRewrite)
{
    FakeDriver driver(3, 0, {"GL_EXT_framebuffer_object", "GL_ARB_fragment_program_shadow"});
    ASSERT_TRUE(GlPlatform::Init(false));
    const std::string body = "shadow2DEXT" + std::string(100000, '(') + std::string(100000, ')') + ";";
    const String out = GlPlatform::PrepareFragmentShaderSource(String(body.c_str()));
    EXPECT_TRUE(std::string(out.Begin(), out.GetLength()) == "#version 120\n" + kDefines + body);
}
} // namespace
