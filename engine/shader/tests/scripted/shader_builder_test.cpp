#include "engine/shader/shader_builder.h"
#include "engine/shader/shader_optimizer.h"
#include "engine/shader/tests/scripted/scripted_front_end.h"
#include "testing/captured_output.h"
#include "testing/case_table.h"

#include <gtest/gtest.h>

#include <string>

namespace Vesk::Util
{
namespace
{
using IEnums::ShaderLanguage;
using IEnums::ShaderType;
using L = ShaderLanguage;
using T = ShaderType;
using P = IEnums::ShaderVariablePrecision;

std::string Text(const String& text)
{
    return std::string(text.Begin(), static_cast<size_t>(text.GetLength()));
}

std::string Joined(const Array<String>& pieces)
{
    std::string text;
    for (const String& piece : pieces)
    {
        text += Text(piece);
    }
    return text;
}

template <typename R> R& Add(std::vector<std::unique_ptr<R>>& list)
{
    list.push_back(std::make_unique<R>());
    return *list.back();
}

// A description with one of each interface item.
void Describe(IShaderBuilder::Context& c)
{
    auto& constant = Add(c.constants);
    constant.name = "kScale";
    constant.value = "2.0";
    constant.type = IEnums::ConstantType::FLOAT;
    auto& attribute = Add(c.attributes);
    attribute.name = "aPosition";
    attribute.item = IEnums::AttributeItem::COORD;
    attribute.type = IEnums::AttributeType::FLOAT_VECTOR_3;
    auto& buffer = Add(c.constantBuffers);
    buffer.name = "cbModel";
    auto& uniform = Add(buffer.uniforms);
    uniform.name = "uModelMatrix";
    uniform.item = IEnums::UniformItem::MODEL_MATRIX;
    uniform.type = IEnums::UniformType::FLOAT_MATRIX_4;
    auto& texture = Add(c.textures);
    texture.unit = 0;
    auto& varying = Add(c.varyings);
    varying.name = "vTexCoord";
    varying.type = IEnums::VaryingType::FLOAT_VECTOR_2;
}

IShaderBuilder::Source& AddSource(IShaderBuilder::Context& c, T type, L language, const char* body,
                                  Bool optimize = true)
{
    auto& source = Add(c.sources);
    source.shaderType = type;
    source.language = language;
    source.outputLanguage = language;
    source.enableOptimization = optimize;
    source.pieces.Add(String(body));
    return source;
}

struct Bound
{
    IShaderBuilder::Context context;
    ShaderBuilder builder;
    Bound() { builder.Setup(&context); }
};

TEST(ShaderBuilder, GlslDefinitionsFollowTheSectionOrder)
{
    Bound b;
    Describe(b.context);
    String vertex;
    ASSERT_TRUE(b.builder.BuildShaderDefinitions(T::VERTEX, L::GLSL_ES_120, vertex));
    EXPECT_EQ(Text(vertex), "// Constants\n"
                            "const mediump float kScale = float(2.0);\n"
                            "\n"
                            "// Attributes\n"
                            "attribute highp vec3 aPosition;\n"
                            "\n"
                            "// Uniforms from constant buffer \"cbModel\"\n"
                            "uniform highp mat4 uModelMatrix;\n"
                            "\n"
                            "// Textures\n"
                            "uniform lowp sampler2D uTexture0;\n"
                            "\n"
                            "// Varyings\n"
                            "varying mediump vec2 vTexCoord;\n"
                            "\n");
    String fragment;
    ASSERT_TRUE(b.builder.BuildShaderDefinitions(T::FRAGMENT, L::GLSL_ES_300, fragment));
    EXPECT_EQ(Text(fragment).find("Attributes"), std::string::npos);
    EXPECT_NE(Text(fragment).find("// Varyings\nin mediump vec2 vTexCoord;\n\n// Built-ins\n"
                                  "out highp vec4 mFragColor;\n\n"),
              std::string::npos)
        << Text(fragment);
    String es100Fragment;
    ASSERT_TRUE(b.builder.BuildShaderDefinitions(T::FRAGMENT, L::GLSL_ES_120, es100Fragment));
    EXPECT_EQ(Text(es100Fragment).find("Built-ins"), std::string::npos);
    String es300Vertex;
    ASSERT_TRUE(b.builder.BuildShaderDefinitions(T::VERTEX, L::GLSL_ES_300, es300Vertex));
    EXPECT_NE(Text(es300Vertex).find("in highp vec3 aPosition;\n"), std::string::npos);
    EXPECT_NE(Text(es300Vertex).find("out mediump vec2 vTexCoord;\n"), std::string::npos);
}

TEST(ShaderBuilder, HlslDefinitionsWrapTheInterfaceInTheEngineStructures)
{
    Bound b;
    Describe(b.context);
    Add(b.context.constantBuffers).name = "cbEmpty";
    for (int i = 1; i < 3; ++i)
    {
        auto& varying = Add(b.context.varyings);
        varying.name = String("vExtra") + std::to_string(i).c_str();
        varying.type = IEnums::VaryingType::FLOAT_VECTOR_4;
    }
    String model4;
    ASSERT_TRUE(b.builder.BuildShaderDefinitions(T::FRAGMENT, L::HLSL_40, model4));
    EXPECT_EQ(Text(model4), "// Textures\n"
                            "Texture2D uTexture0Object : register(t0);\n"
                            "SamplerState uTexture0 : register(s0);\n"
                            "\n"
                            "// Constants\n"
                            "\n"
                            "// Constant buffers\n"
                            "cbuffer cbModel\n{\n"
                            "    float4x4 uModelMatrix;\n"
                            "};\n"
                            "\n"
                            "// Varyings\n"
                            "struct FragmentInput\n{\n"
                            "    float4 vPosition : SV_POSITION;\n"
                            "    float2 vTexCoord : TEXCOORD0;\n"
                            "    float4 vExtra1 : TEXCOORD1;\n"
                            "    float4 vExtra2 : TEXCOORD2;\n"
                            "};\n"
                            "\n"
                            "// Built-ins\n"
                            "struct MergerInput\n{\n"
                            "    float4 mFragColor : SV_TARGET;\n"
                            "};\n"
                            "\n");
    String model2;
    ASSERT_TRUE(b.builder.BuildShaderDefinitions(T::VERTEX, L::HLSL_20, model2));
    EXPECT_EQ(Text(model2), "// Textures\n"
                            "sampler uTexture0 : register(s0);\n"
                            "\n"
                            "// Constants\n"
                            "\n"
                            "// Attributes\n"
                            "struct VertexInput\n{\n"
                            "    float3 aPosition : POSITION;\n"
                            "};\n"
                            "\n"
                            "// Uniforms from constant buffer \"cbModel\"\n"
                            "float4x4 uModelMatrix;\n"
                            "\n"
                            "// Varyings\n"
                            "struct FragmentInput\n{\n"
                            "    float4 vPosition : POSITION;\n"
                            "    float2 vTexCoord : TEXCOORD0;\n"
                            "    float4 vExtra1 : TEXCOORD1;\n"
                            "    float4 vExtra2 : TEXCOORD2;\n"
                            "};\n"
                            "\n");
    String model4Vertex;
    ASSERT_TRUE(b.builder.BuildShaderDefinitions(T::VERTEX, L::HLSL_40_93, model4Vertex));
    EXPECT_NE(Text(model4Vertex).find("    float3 aPosition : aPosition;\n"), std::string::npos)
        << "shader model 4 takes the attribute's name as its semantic";
}

TEST(ShaderBuilder, DeclarationLinesAndTheirErrors)
{
    struct Case
    {
        const char* what;
        std::function<void(IShaderBuilder::Context&)> describe;
        L language;
        bool ok;
        const char* line;  // expected in the definitions
        const char* error; // in the context's result (GLSL) or printed (HLSL)
    };
    const auto uniform = [](const char* name, IEnums::UniformType type, UInt32 arraySize, P precision)
    {
        return [=](IShaderBuilder::Context& c)
        {
            auto& buffer = Add(c.constantBuffers);
            buffer.name = "cbLight";
            auto& u = Add(buffer.uniforms);
            u.name = name;
            u.type = type;
            u.arraySize = arraySize;
            u.precision = precision;
        };
    };
    const auto texture = [](IEnums::TextureType type, UInt32 flags, const char* name, UInt32 unit)
    {
        return [=](IShaderBuilder::Context& c)
        {
            auto& t = Add(c.textures);
            t.type = type;
            t.flags = flags;
            t.name = name;
            t.unit = unit;
        };
    };
    const auto constant = [](const char* name, IEnums::ConstantType type, const char* value)
    {
        return [=](IShaderBuilder::Context& c)
        {
            auto& k = Add(c.constants);
            k.name = name;
            k.type = type;
            k.value = value;
            k.precision = P::HIGH;
        };
    };
    const Case cases[] = {
        {"an array uniform", uniform("uLight", IEnums::UniformType::FLOAT_VECTOR_4, 4, P::HIGH), L::GLSL_ES_120, true,
         "uniform highp vec4 uLight[4];\n", ""},
        {"a custom uniform without precision is mediump", uniform("uGain", IEnums::UniformType::FLOAT, 0, P::DEFAULT),
         L::GLSL_ES_300, true, "uniform mediump float uGain;\n", ""},
        {"an HLSL 4 array uniform is indented", uniform("uLight", IEnums::UniformType::FLOAT_VECTOR_4, 4, P::HIGH),
         L::HLSL_40_91, true, "    float4 uLight[4];\n", ""},
        {"a uniform without type", uniform("uLight", IEnums::UniformType::UNDEFINED, 0, P::HIGH), L::GLSL_ES_120, false,
         "", "Unknown uniform type"},
        {"a uniform without name", uniform("", IEnums::UniformType::FLOAT, 0, P::HIGH), L::GLSL_ES_120, false, "",
         "No uniform name"},
        {"a sampler uniform has no HLSL type", uniform("uS", IEnums::UniformType::SAMPLER_FLAT, 0, P::HIGH), L::HLSL_30,
         false, "", "Unknown uniform type"},
        {"a shadow cube sampler", texture(IEnums::TextureType::CUBE, 1, "uShadow", 2), L::GLSL_ES_300, true,
         "uniform lowp samplerCubeShadow uShadow;\n", ""},
        {"a texture without name takes its unit's", texture(IEnums::TextureType::FLAT_ARRAY, 0, "", 3), L::GLSL_ES_300,
         true, "uniform lowp sampler2DArray uTexture3;\n", ""},
        {"a volume texture has no GLSL sampler", texture(IEnums::TextureType::VOLUME, 0, "uVolume", 1), L::GLSL_ES_120,
         false, "", "Unknown texture type"},
        {"a volume texture is a plain HLSL 3 sampler", texture(IEnums::TextureType::VOLUME, 0, "uVolume", 1),
         L::HLSL_30, true, "sampler uVolume : register(s1);\n", ""},
        {"a cube texture in shader model 4", texture(IEnums::TextureType::CUBE, 0, "uSky", 5), L::HLSL_40, true,
         "TextureCube uSkyObject : register(t5);\nSamplerState uSky : register(s5);\n", ""},
        {"a shadow texture in shader model 4 samples through a comparison sampler",
         texture(IEnums::TextureType::FLAT, 1, "uShadow", 2), L::HLSL_40_93, true,
         "Texture2D uShadowObject : register(t2);\nSamplerComparisonState uShadow : register(s2);\n", ""},
        {"a shadow texture in shader model 3 is a plain sampler", texture(IEnums::TextureType::FLAT, 1, "uShadow", 2),
         L::HLSL_30, true, "sampler uShadow : register(s2);\n", ""},
        {"a boolean constant has no precision", constant("kOn", IEnums::ConstantType::BOOL_VECTOR_2, "true, false"),
         L::GLSL_ES_120, true, "const bvec2 kOn = bvec2(true, false);\n", ""},
        {"a constant with precision", constant("kM", IEnums::ConstantType::FLOAT_MATRIX_2, "1.0"), L::GLSL_ES_120, true,
         "const highp mat2 kM = mat2(1.0);\n", ""},
        {"a constant without value", constant("kM", IEnums::ConstantType::FLOAT, ""), L::GLSL_ES_120, false, "",
         "No constant value"},
        {"a constant without name", constant("", IEnums::ConstantType::FLOAT, "1.0"), L::GLSL_ES_120, false, "",
         "No constant name"},
        {"a constant without type", constant("kX", IEnums::ConstantType::UNDEFINED, "1.0"), L::GLSL_ES_120, false, "",
         "Unknown constant type"},
        {"HLSL leaves constants undeclared", constant("kX", IEnums::ConstantType::FLOAT, "1.0"), L::HLSL_30, true,
         "// Constants\n\n", ""},
        {"a colour attribute defaults to lowp",
         [](IShaderBuilder::Context& c)
         {
             auto& a = Add(c.attributes);
             a.name = "aColor";
             a.item = IEnums::AttributeItem::COLOR;
             a.type = IEnums::AttributeType::NORMALIZED_UINT8_VECTOR_4;
         },
         L::GLSL_ES_120, true, "attribute lowp vec4 aColor;\n", ""},
        {"an unsigned attribute in HLSL 3",
         [](IShaderBuilder::Context& c)
         {
             auto& a = Add(c.attributes);
             a.name = "aBoneIndices";
             a.item = IEnums::AttributeItem::BONE_INDICES;
             a.type = IEnums::AttributeType::UINT8_VECTOR_4;
         },
         L::HLSL_30, true, "    uint4 aBoneIndices : BLENDINDICES;\n", ""},
        {"an attribute without type", [](IShaderBuilder::Context& c) { Add(c.attributes).name = "aThing"; },
         L::GLSL_ES_120, false, "", "Unknown attribute type"},
        {"a varying without name",
         [](IShaderBuilder::Context& c) { Add(c.varyings).type = IEnums::VaryingType::FLOAT; }, L::HLSL_40, false, "",
         "No varying name"},
    };
    TestSupport::ForEachCase(
        cases,
        [](const Case& c)
        {
            Bound b;
            c.describe(b.context);
            String definitions("unchanged");
            Bool ok = false;
            const std::string printed = TestSupport::PrintedToStderr(
                [&] { ok = b.builder.BuildShaderDefinitions(T::VERTEX, c.language, definitions); });
            EXPECT_EQ(ok, c.ok);
            if (c.ok)
            {
                EXPECT_NE(Text(definitions).find(c.line), std::string::npos) << Text(definitions);
                return;
            }
            EXPECT_EQ(Text(definitions), "unchanged");
            if (ShaderBuilder::IsGlsl(c.language))
            {
                EXPECT_EQ(Text(b.context.result.GetErrorText(0)), c.error);
                EXPECT_EQ(b.context.result.GetErrorCode(0), static_cast<SInt32>(IEnums::ResultCode::PARSING_ERROR));
            }
            else
            {
                EXPECT_NE(printed.find(c.error), std::string::npos) << printed;
                EXPECT_FALSE(b.context.result.HasErrors());
            }
        });
}

TEST(ShaderBuilder, UnknownTypesAndLanguagesArePrinted)
{
    Bound b;
    String out;
    EXPECT_NE(
        TestSupport::PrintedToStderr([&] { EXPECT_FALSE(b.builder.BuildShaderDefinitions(T::ALL, L::HLSL_30, out)); })
            .find("Invalid shader type 3."),
        std::string::npos);
    EXPECT_NE(TestSupport::PrintedToStderr(
                  [&] { EXPECT_FALSE(b.builder.BuildShaderDefinitions(T::VERTEX, L::GLSL_ES_UNKNOWN, out)); })
                  .find("Invalid shader language 1."),
              std::string::npos);
    EXPECT_NE(TestSupport::PrintedToStderr([&] { EXPECT_FALSE(b.builder.Setup(&b.context)); })
                  .find("Context already set up."),
              std::string::npos);
    EXPECT_TRUE(b.builder.Finish());
    EXPECT_EQ(b.builder.GetContext(), nullptr);
    EXPECT_NE(TestSupport::PrintedToStderr([&] { EXPECT_FALSE(b.builder.Finish()); }).find("Context not set up."),
              std::string::npos);
    EXPECT_NE(
        TestSupport::PrintedToStderr([&] { EXPECT_FALSE(b.builder.BuildSource(T::VERTEX, L::GLSL_ES_120, out, true)); })
            .find("Context not set up."),
        std::string::npos);
}

TEST(ShaderBuilder, ASourceInTheOutputLanguageIsBuiltWithoutTheFrontEnd)
{
    TestSupport::FrontEnd() = {};
    Bound b;
    Describe(b.context);
    auto& prefix = Add(b.context.prefixes);
    prefix.shaderType = T::VERTEX;
    prefix.language = L::GLSL_ES_120;
    prefix.pieces.Add(String("precision highp float;\n"));
    AddSource(b.context, T::VERTEX, L::GLSL_ES_120, "void main() { gl_Position = vec4(aPosition, 1.0); }\n");
    String out;
    ASSERT_TRUE(b.builder.BuildSource(T::VERTEX, L::GLSL_ES_120, out, true));
    EXPECT_TRUE(TestSupport::FrontEnd().calls.empty());
    String definitions;
    ASSERT_TRUE(b.builder.BuildShaderDefinitions(T::VERTEX, L::GLSL_ES_120, definitions));
    EXPECT_EQ(Text(out), "#version 100\nprecision highp float;\n" + Text(definitions))
        << "the body is recorded, not written";
    const auto& c = b.context;
    EXPECT_EQ(c.inputLanguage, L::GLSL_ES_120);
    EXPECT_EQ(c.outputLanguage, L::GLSL_ES_120);
    EXPECT_EQ(Joined(c.plainHeader), "#version 100\nprecision highp float;\n");
    EXPECT_EQ(Joined(c.plainSource), "void main() { gl_Position = vec4(aPosition, 1.0); }\n");
    EXPECT_EQ(Joined(c.finalHeader) + Text(c.finalDefinitions) + Joined(c.finalSource),
              Text(out) + "void main() { gl_Position = vec4(aPosition, 1.0); }\n");

    EXPECT_FALSE(b.builder.BuildSource(T::VERTEX, L::HLSL_40, out, true)) << "another language needs the front end";
    EXPECT_FALSE(b.builder.BuildSource(T::FRAGMENT, L::GLSL_ES_120, out, false)) << "no fragment source";
    EXPECT_TRUE(TestSupport::FrontEnd().calls.empty());
}

TEST(ShaderBuilder, TranslationHandsTheFrontEndTheWholeInputTextAndWrapsItsOutput)
{
    TestSupport::FrontEnd() = {};
    TestSupport::FrontEnd().replies[0].output = "MergerInput FragmentMain(FragmentInput input) {}\n";
    Bound b;
    Describe(b.context);
    AddSource(b.context, T::FRAGMENT, L::GLSL_ES_120, "void main() { gl_FragColor = vec4(kScale); }\n");
    String out;
    ASSERT_TRUE(b.builder.BuildSource(T::FRAGMENT, L::HLSL_40, out, false)) << Text(b.context.result.GetString());
    ASSERT_EQ(TestSupport::FrontEnd().calls.size(), 1u);
    const auto& call = TestSupport::FrontEnd().calls[0];
    EXPECT_EQ(call.contextKind, kShaderOptContextGlslEs100);
    EXPECT_EQ(call.shaderKind, kShaderOptFragment);
    EXPECT_EQ(call.target, kShaderOptTargetHlsl40);
    String input;
    ASSERT_TRUE(b.builder.BuildGlslShaderDefinitions(T::FRAGMENT, L::GLSL_ES_120, input));
    EXPECT_EQ(call.source, "#version 100\n" + Text(input) + "void main() { gl_FragColor = vec4(kScale); }\n");
    String output;
    ASSERT_TRUE(b.builder.BuildShaderDefinitions(T::FRAGMENT, L::HLSL_40, output));
    EXPECT_EQ(Text(out),
              Text(output) + "// Translated from GLSL_ES_120\nMergerInput FragmentMain(FragmentInput input) {}\n");
    EXPECT_EQ(Joined(b.context.finalHeader), "");
    EXPECT_EQ(Text(b.context.finalDefinitions), Text(output));
    EXPECT_EQ(b.context.inputLanguage, L::GLSL_ES_120);
    EXPECT_EQ(TestSupport::FrontEnd().openContexts, 0);
    EXPECT_EQ(TestSupport::FrontEnd().openShaders, 0);

    b.context.sources[0]->enableOptimization = false;
    EXPECT_FALSE(b.builder.BuildSource(T::FRAGMENT, L::HLSL_40, out, false)) << "translation is optimisation";
}

TEST(ShaderBuilder, AGlslVersionChangeTranslatesTwiceAndPutsDirectivesFirst)
{
    TestSupport::FrontEnd() = {};
    auto& replies = TestSupport::FrontEnd().replies;
    replies = {
        {true, "#extension GL_EXT_shader_texture_lod : enable\nvoid main() { first(); }\n", ""},
        {true,
         "#extension GL_EXT_shader_texture_lod : enable\nuniform sampler2D uTexture0;\nvoid main() { second(); }\n",
         ""}};
    Bound b;
    Add(b.context.textures).unit = 0;
    AddSource(b.context, T::FRAGMENT, L::GLSL_ES_300, "void main() { mFragColor = vec4(1.0); }\n");
    String out;
    ASSERT_TRUE(b.builder.BuildSource(T::FRAGMENT, L::GLSL_ES_120, out, false));
    const auto& calls = TestSupport::FrontEnd().calls;
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].contextKind, kShaderOptContextGlslEs300);
    EXPECT_EQ(calls[0].target, kShaderOptTargetGlslEs100);
    EXPECT_EQ(calls[0].source.rfind("#version 300 es\n", 0), 0u);
    EXPECT_EQ(calls[1].contextKind, kShaderOptContextGlslEs100);
    EXPECT_EQ(calls[1].target, kShaderOptTargetGlslEs100);
    const std::string header = "// Translated from GLSL_ES_300\n";
    const std::string definitions = "// Textures\nuniform lowp sampler2D uTexture0;\n\n";
    EXPECT_EQ(calls[1].source, "#version 100\n" + definitions + header + replies[0].output);
    EXPECT_EQ(Joined(b.context.plainSource), header + replies[0].output);
    EXPECT_EQ(Joined(b.context.plainHeader), "#version 100\n");
    EXPECT_EQ(Joined(b.context.finalSource),
              header + "#extension GL_EXT_shader_texture_lod : enable\nuniform lowp sampler2D uTexture0;\n"
                       "void main() { second(); }\n");
    EXPECT_EQ(Text(out), "#version 100\n#extension GL_EXT_shader_texture_lod : enable\n" + definitions + header +
                             "uniform lowp sampler2D uTexture0;\nvoid main() { second(); }\n\n");
}

TEST(ShaderBuilder, FrontEndFailuresReachTheContextResult)
{
    struct Case
    {
        const char* what;
        T type;
        L input;
        L output;
        TestSupport::FrontEndReply reply;
        const char* error;
    };
    const Case cases[] = {
        {"a log when staying in the language",
         T::VERTEX,
         L::GLSL_ES_120,
         L::GLSL_ES_120,
         {false, "", "0:3: 'x' : undeclared identifier %s"},
         "0:3: 'x' : undeclared identifier %s"},
        {"a translation names the input language",
         T::VERTEX,
         L::GLSL_ES_300,
         L::HLSL_30,
         {false, "", "log"},
         "error: failed to translate shader from GLSL_ES_300"},
        {"a vertex shader that writes nothing",
         T::VERTEX,
         L::GLSL_ES_120,
         L::GLSL_ES_120,
         {true, "void main() {}\n", "", 0, 0, 0, 0},
         "error: vertex shader must write to gl_Position output variable"},
        {"an ES 1.00 fragment shader that writes nothing",
         T::FRAGMENT,
         L::GLSL_ES_120,
         L::GLSL_ES_120,
         {true, "", "", 0, 0, 0, 0},
         "error: fragment shader must write to gl_FragColor or gl_FragData output variable or discard fragment"},
        {"an ES 3.00 fragment shader that writes nothing",
         T::FRAGMENT,
         L::GLSL_ES_300,
         L::GLSL_ES_300,
         {true, "", "", 0, 0, 0, 0},
         "error: fragment shader must write to output variable or discard fragment"},
    };
    TestSupport::ForEachCase(cases,
                             [](const Case& c)
                             {
                                 TestSupport::FrontEnd() = {};
                                 TestSupport::FrontEnd().replies[0] = c.reply;
                                 Bound b;
                                 AddSource(b.context, c.type, c.input, "void main() {}\n");
                                 String out;
                                 EXPECT_FALSE(b.builder.BuildSource(c.type, c.output, out, false));
                                 ASSERT_EQ(b.context.result.GetNumberOfErrors(), 1u);
                                 EXPECT_EQ(Text(b.context.result.GetErrorText(0)), c.error);
                                 EXPECT_EQ(Text(b.context.finalMessages), std::string(c.error) + "\n");
                                 EXPECT_EQ(TestSupport::FrontEnd().openContexts, 0);
                             });
}

TEST(ShaderBuilder, SourcesAreChosenByOutputLanguageThenEs100ThenEs300)
{
    TestSupport::FrontEnd() = {};
    Bound b;
    auto& es300 = AddSource(b.context, T::VERTEX, L::GLSL_ES_300, "es300", false);
    auto& es100 = AddSource(b.context, T::VERTEX, L::GLSL_ES_120, "es100", false);
    auto& hlsl = AddSource(b.context, T::VERTEX, L::HLSL_30, "hlsl", false);
    // Stands for the ES 3.00 source when building HLSL 4.
    auto& reference = Add(b.context.sources);
    reference.shaderType = T::VERTEX;
    reference.inputLanguage = L::GLSL_ES_300;
    reference.outputLanguage = L::HLSL_40;
    reference.enableOptimization = true;
    (void)es300;
    (void)es100;
    (void)hlsl;
    String out;
    ASSERT_TRUE(b.builder.BuildSource(T::VERTEX, L::HLSL_30, out, true));
    EXPECT_EQ(Joined(b.context.plainSource), "hlsl");
    ASSERT_TRUE(b.builder.BuildSource(T::VERTEX, L::GLSL_ES_300, out, true));
    EXPECT_EQ(Joined(b.context.plainSource), "es300");
    EXPECT_FALSE(b.builder.BuildSource(T::VERTEX, L::HLSL_20, out, false))
        << "falls back to the ES 1.00 source, whose optimisation is off";
    EXPECT_FALSE(b.builder.BuildSource(T::VERTEX, L::HLSL_40, out, false))
        << "the reference reaches the ES 3.00 source and takes its optimisation flag";
    es300.enableOptimization = true;
    TestSupport::FrontEnd().replies[0].output = "body";
    ASSERT_TRUE(b.builder.BuildSource(T::VERTEX, L::HLSL_40, out, false));
    ASSERT_EQ(TestSupport::FrontEnd().calls.size(), 1u);
    EXPECT_EQ(TestSupport::FrontEnd().calls[0].source, "#version 300 es\nes300");
    EXPECT_EQ(b.context.inputLanguage, L::GLSL_ES_300);

    Bound dangling;
    auto& orphan = Add(dangling.context.sources);
    orphan.shaderType = T::FRAGMENT;
    orphan.outputLanguage = L::HLSL_30;
    orphan.inputLanguage = L::GLSL_ES_300;
    EXPECT_FALSE(dangling.builder.BuildSource(T::FRAGMENT, L::HLSL_30, out, false)) << "the reference finds nothing";
}

TEST(ShaderBuilder, MoveDirectivesToTop)
{
    struct Case
    {
        const char* what;
        const char* text;
        const char* moved;
    };
    const Case cases[] = {
        {"the last version line wins", "a\n#version 100\n  #  version 300 es\nb\n", "  #  version 300 es\na\nb\n\n"},
        {"extensions follow in order", "x\n#extension A : enable\ny\n#\textension B : require\n",
         "#extension A : enable\n#\textension B : require\nx\ny\n\n"},
        {"a word must be followed by a blank", "#versionX\n#extension\nz", "#versionX\n#extension\nz\n"},
        {"no directives", "", "\n"},
    };
    TestSupport::ForEachCase(cases, [](const Case& c)
                             { EXPECT_EQ(Text(ShaderBuilder::MoveDirectivesToTop(String(c.text))), c.moved); });
}
} // namespace
} // namespace Vesk::Util
