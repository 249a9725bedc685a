// The optimiser front end: status and log, output targets, the GLSL ES version conversions, and the variable
// descriptions of a translation.
#include "engine/shader/shader_optimizer.h"
#include "engine/shader/tests/shader_validation.h"
#include "testing/case_table.h"
#include "testing/comma_locale.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Vesk;

namespace
{
struct Translated
{
    bool status = false;
    std::string log;
    bool hasOutput = false;
    std::string output;
};

Translated Translate(SInt32 contextKind, SInt32 shaderKind, SInt32 target, const char* source)
{
    ShaderOptContext* context = shader_opt_create(contextKind);
    ShaderOptShader* shader = shader_opt_translate(context, shaderKind, target, source, 0);
    Translated result;
    result.status = shader_opt_get_status(shader);
    result.log = shader_opt_get_log(shader);
    result.hasOutput = shader_opt_get_output(shader) != nullptr;
    if (result.hasOutput)
    {
        result.output = shader_opt_get_output(shader);
    }
    shader_opt_delete_shader(shader);
    shader_opt_destroy(context);
    return result;
}

const char* kFragment300 = R"(#version 300 es
precision mediump float;
uniform sampler2D uTexture0;
in vec2 vTexCoord0;
out lowp vec4 mFragColor;
void main() { mFragColor = textureLod(uTexture0, vTexCoord0, 1.0) + texture(uTexture0, vTexCoord0); })";

const char* kVertex300 = R"(#version 300 es
uniform sampler2D uTexture0;
uniform mat4 uModelMatrix;
in vec4 aPosition;
in vec2 aTexCoord0;
out vec2 vTexCoord0;
void main() { vTexCoord0 = aTexCoord0; gl_Position = uModelMatrix * aPosition * textureLod(uTexture0, aTexCoord0, 0.0).x; })";

const char* kFragment100 = R"(precision mediump float;
uniform sampler2D uTexture0;
varying vec2 vTexCoord0;
void main() { gl_FragColor = texture2D(uTexture0, vTexCoord0); })";

TEST(ShaderOptimizer, ConvertsBetweenGlslEsVersions)
{
    struct Case
    {
        const char* what;
        SInt32 context;
        SInt32 shaderKind;
        SInt32 target;
        const char* source;
        std::vector<const char*> present;
        std::vector<const char*> absent;
    };
    const Case cases[] = {
        {"3.00 to 1.00 writes gl_FragColor and asks for the texture LOD extension",
         kShaderOptContextGlslEs300,
         kShaderOptFragment,
         kShaderOptTargetGlslEs100,
         kFragment300,
         {"#extension GL_EXT_shader_texture_lod : enable\n", "gl_FragColor = ", "texture2DLodEXT (uTexture0",
          "texture2D (uTexture0"},
         {"mFragColor", "#version", "uniform", " in ", "out "}},
        {"1.00 to 3.00 writes mFragColor without extension lines",
         kShaderOptContextGlslEs100,
         kShaderOptFragment,
         kShaderOptTargetGlslEs300,
         kFragment100,
         {"mFragColor = texture (uTexture0, vTexCoord0);"},
         {"gl_FragColor", "#extension", "#version", "uniform", "varying"}},
        {"3.00 kept as 3.00 changes no names",
         kShaderOptContextGlslEs300,
         kShaderOptFragment,
         kShaderOptTargetGlslEs300,
         kFragment300,
         {"mFragColor = ", "textureLod (uTexture0"},
         {"gl_FragColor", "#extension", "#version"}},
        {"1.00 kept as 1.00 changes no names",
         kShaderOptContextGlslEs100,
         kShaderOptFragment,
         kShaderOptTargetGlslEs100,
         kFragment100,
         {"gl_FragColor = texture2D (uTexture0, vTexCoord0);"},
         {"mFragColor", "#extension"}},
        {"a vertex shader from 3.00 to 1.00 never gets the texture LOD extension",
         kShaderOptContextGlslEs300,
         kShaderOptVertex,
         kShaderOptTargetGlslEs100,
         kVertex300,
         {"texture2DLod (uTexture0", "gl_Position = "},
         {"#extension", "attribute", "varying", "uniform", "#version"}},
    };
    TestSupport::ForEachCase(cases,
                             [](const Case& row)
                             {
                                 Translated translated = Translate(row.context, row.shaderKind, row.target, row.source);
                                 ASSERT_TRUE(translated.status) << translated.log;
                                 for (const char* text : row.present)
                                 {
                                     EXPECT_NE(translated.output.find(text), std::string::npos) << text << "\n"
                                                                                                << translated.output;
                                 }
                                 for (const char* text : row.absent)
                                 {
                                     EXPECT_EQ(translated.output.find(text), std::string::npos) << text << "\n"
                                                                                                << translated.output;
                                 }
                             });
}

// What GLSL ES 3.00 has built in and GLSL ES 1.00 fragment shaders only through an extension: gradient lookups
// (the texture LOD extension, like explicit levels) and derivatives. The 1.00 text must ask for them to compile.
TEST(ShaderOptimizer, BuiltInsOfGlslEs300TurnOnTheExtensionsGlslEs100Needs)
{
    struct Case
    {
        const char* what;
        const char* statement; // of the sampler uTexture0 and the vec2 input vTexCoord0
        std::vector<const char*> extensions;
    };
    const Case cases[] = {
        {"a gradient lookup",
         "mFragColor = textureGrad(uTexture0, vTexCoord0, vec2(0.01, 0.0), vec2(0.0, 0.01));",
         {"#extension GL_EXT_shader_texture_lod : enable\n"}},
        {"derivatives",
         "mFragColor = vec4(dFdx(vTexCoord0), dFdy(vTexCoord0).x, fwidth(vTexCoord0.y));",
         {"#extension GL_OES_standard_derivatives : enable\n"}},
        {"a gradient lookup with derivatives",
         "mFragColor = textureGrad(uTexture0, vTexCoord0, dFdx(vTexCoord0), dFdy(vTexCoord0));",
         {"#extension GL_EXT_shader_texture_lod : enable\n", "#extension GL_OES_standard_derivatives : enable\n"}},
    };
    TestSupport::ForEachCase(
        cases,
        [](const Case& c)
        {
            const std::string source =
                std::string("#version 300 es\nprecision mediump float;\n") +
                "uniform sampler2D uTexture0;\nin vec2 vTexCoord0;\nout lowp vec4 mFragColor;\n" + "void main() { " +
                c.statement + " }\n";
            Translated translated =
                Translate(kShaderOptContextGlslEs300, kShaderOptFragment, kShaderOptTargetGlslEs100, source.c_str());
            ASSERT_TRUE(translated.status) << translated.log;
            for (const char* extension : c.extensions)
            {
                EXPECT_NE(translated.output.find(extension), std::string::npos) << translated.output;
            }
            Vesk::ShaderKit::Program program = ShaderTest::ParseForTest(source, Vesk::ShaderKit::Stage::Fragment);
            EXPECT_EQ(ShaderTest::ValidateGlsl(ShaderTest::CompleteGlsl(translated.output, program, 100),
                                               Vesk::ShaderKit::Stage::Fragment),
                      "");
        });
}

TEST(ShaderOptimizer, ShadowSamplersTurnOnTheirExtensionTowardsGlslEs100)
{
    const char* source = R"(#version 300 es
        precision mediump float;
        uniform mediump sampler2DShadow uTexture1;
        in vec3 vShadowCoord;
        out vec4 mFragColor;
        void main() { mFragColor = vec4(texture(uTexture1, vShadowCoord)); })";
    Translated translated =
        Translate(kShaderOptContextGlslEs300, kShaderOptFragment, kShaderOptTargetGlslEs100, source);
    ASSERT_TRUE(translated.status) << translated.log;
    EXPECT_NE(translated.output.find("#extension GL_EXT_shadow_samplers : enable\n"), std::string::npos);
    EXPECT_NE(translated.output.find("shadow2DEXT (uTexture1, vShadowCoord)"), std::string::npos) << translated.output;
}

// The program runs with the user's numeric locale once started; the constants it prints keep their '.', or no
// driver would compile them.
TEST(ShaderOptimizer, ConstantsKeepTheirPointUnderACommaLocale)
{
    const TestSupport::CommaLocale comma;
    if (!comma.Active())
    {
        GTEST_SKIP() << "locale de_DE.UTF-8 missing";
    }
    const char* source = R"(precision mediump float;
        varying vec2 vTexCoord0;
        void main() { gl_FragColor = vec4(vTexCoord0 * 0.5, 1.25e-10, 1.0); })";
    for (const SInt32 target : {kShaderOptTargetGlslEs100, kShaderOptTargetHlsl30})
    {
        Translated translated = Translate(kShaderOptContextGlslEs100, kShaderOptFragment, target, source);
        ASSERT_TRUE(translated.status) << translated.log;
        EXPECT_NE(translated.output.find("0.5"), std::string::npos) << translated.output;
        EXPECT_NE(translated.output.find("1.25e-10"), std::string::npos) << translated.output;
        EXPECT_EQ(translated.output.find("0,5"), std::string::npos) << translated.output;
    }
}

TEST(ShaderOptimizer, ReportsFailuresInStatusAndLog)
{
    struct Case
    {
        const char* what;
        SInt32 shaderKind;
        SInt32 target;
        const char* source;
        bool status;
        bool hasOutput;
        const char* log;
    };
    const Case cases[] = {
        {"an unknown shader kind", 2, kShaderOptTargetKit, kFragment100, false, false, "Unknown shader type 2"},
        {"a syntax error", kShaderOptFragment, kShaderOptTargetKit, "void main() { gl_FragColor = ; }", false, false,
         "ERROR"},
        {"a missing main fails the link", kShaderOptFragment, kShaderOptTargetKit,
         "precision mediump float; float f() { return 1.0; }", false, false, "Missing entry point"},
        {"a target above 10 prints nothing but succeeds", kShaderOptFragment, 11, kFragment100, true, false, ""},
        {"a target below 0 prints nothing but succeeds", kShaderOptFragment, -1, kFragment100, true, false, ""},
    };
    TestSupport::ForEachCase(cases,
                             [](const Case& row)
                             {
                                 Translated translated =
                                     Translate(kShaderOptContextGlslEs100, row.shaderKind, row.target, row.source);
                                 EXPECT_EQ(translated.status, row.status);
                                 EXPECT_EQ(translated.hasOutput, row.hasOutput);
                                 EXPECT_NE(translated.log.find(row.log), std::string::npos) << translated.log;
                             });
}

TEST(ShaderOptimizer, ANewResultSaysItIsNotCompiledAndNullsAreAllowed)
{
    EXPECT_STREQ(shader_opt_get_log(nullptr), "");
    EXPECT_FALSE(shader_opt_get_status(nullptr));
    shader_opt_delete_shader(nullptr);
    shader_opt_destroy(nullptr);
    ShaderOptContext* context = shader_opt_create(kShaderOptContextGlslEs100);
    ShaderOptShader* shader = shader_opt_translate(context, kShaderOptVertex, kShaderOptTargetKit, nullptr, 0);
    EXPECT_FALSE(shader_opt_get_status(shader));
    shader_opt_delete_shader(shader);
    shader_opt_destroy(context);
}

struct Description
{
    std::string name;
    SInt32 typeKind, precision, vectorSize, matrixColumns, arraySize, location;
    bool operator==(const Description&) const = default;
};

void PrintTo(const Description& d, std::ostream* out)
{
    *out << d.name << " kind " << d.typeKind << " precision " << d.precision << " size " << d.vectorSize << "x"
         << d.matrixColumns << " array " << d.arraySize << " location " << d.location;
}

using Getter = bool (*)(const ShaderOptShader*, SInt32, const char**, SInt32*, SInt32*, SInt32*, SInt32*, SInt32*,
                        SInt32*);

std::vector<Description> Describe(const ShaderOptShader* shader, SInt32 count, Getter get)
{
    std::vector<Description> list;
    for (SInt32 i = 0; i < count; ++i)
    {
        const char* name = nullptr;
        Description d{};
        EXPECT_TRUE(get(shader, i, &name, &d.typeKind, &d.precision, &d.vectorSize, &d.matrixColumns, &d.arraySize,
                        &d.location));
        d.name = name;
        list.push_back(d);
    }
    EXPECT_FALSE(get(shader, count, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr));
    return list;
}

TEST(ShaderOptimizer, DescribesInputsUniformsAndTextures)
{
    const char* source = R"(#version 300 es
        uniform highp mat4 uModelMatrix;
        uniform mediump vec4 uLightPosition[4];
        uniform lowp samplerCube uTexture0;
        uniform highp sampler2DShadow uTexture1;
        layout(location = 3) in highp vec3 aPosition;
        in lowp vec4 aColor;
        out lowp vec4 vColor;
        void main() {
            vColor = aColor * uLightPosition[1] * texture(uTexture0, aPosition).x * texture(uTexture1, aPosition);
            gl_Position = uModelMatrix * vec4(aPosition, 1.0);
        })";
    ShaderOptContext* context = shader_opt_create(kShaderOptContextGlslEs300);
    ShaderOptShader* shader = shader_opt_translate(context, kShaderOptVertex, kShaderOptTargetHlsl40, source, 0);
    ASSERT_TRUE(shader_opt_get_status(shader)) << shader_opt_get_log(shader);
    std::vector<Description> inputs = {{"aPosition", kShaderOptTypeFloat, kShaderOptPrecisionHigh, 3, 1, -1, 3},
                                       {"aColor", kShaderOptTypeFloat, kShaderOptPrecisionLow, 4, 1, -1, -1}};
    std::vector<Description> uniforms = {
        {"uModelMatrix", kShaderOptTypeFloat, kShaderOptPrecisionHigh, 4, 4, -1, -1},
        {"uLightPosition", kShaderOptTypeFloat, kShaderOptPrecisionMedium, 4, 1, 4, -1}};
    std::vector<Description> textures = {
        {"uTexture0", kShaderOptTypeSamplerCube, kShaderOptPrecisionLow, 1, 1, -1, -1},
        {"uTexture1", kShaderOptTypeSampler2DShadow, kShaderOptPrecisionHigh, 1, 1, -1, -1}};
    EXPECT_EQ(Describe(shader, shader_opt_get_input_count(shader), shader_opt_get_input_desc), inputs);
    EXPECT_EQ(Describe(shader, shader_opt_get_uniform_count(shader), shader_opt_get_uniform_desc), uniforms);
    EXPECT_EQ(Describe(shader, shader_opt_get_texture_count(shader), shader_opt_get_texture_desc), textures);
    SInt32 math = 0, texture = 0, flow = 0;
    shader_opt_get_stats(shader, &math, &texture, &flow);
    EXPECT_EQ(texture, 2);
    EXPECT_GT(math, 0);
    EXPECT_EQ(flow, 0);
    shader_opt_delete_shader(shader);
    shader_opt_destroy(context);
}
} // namespace
