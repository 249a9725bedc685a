// The HLSL printer's own cases: lookups per shader model, matrix products, comparisons, the entry function alone,
// and the GLSL operations that HLSL spells differently.
#include "engine/shader/shader_names.h"
#include "engine/shader/shader_optimizer.h"
#include "engine/shader/tests/shader_validation.h"
#include "testing/case_table.h"

#include <gtest/gtest.h>

using namespace Vesk;
using namespace Vesk::ShaderKit;

namespace
{
std::string Print(const std::string& source, SInt32 shaderKind, SInt32 target,
                  SInt32 contextKind = kShaderOptContextGlslEs100)
{
    ShaderOptContext* context = shader_opt_create(contextKind);
    ShaderOptShader* shader = shader_opt_translate(context, shaderKind, target, source.c_str(), 0);
    EXPECT_TRUE(shader_opt_get_status(shader)) << shader_opt_get_log(shader);
    std::string text = shader_opt_get_output(shader) != nullptr ? shader_opt_get_output(shader) : "";
    shader_opt_delete_shader(shader);
    shader_opt_destroy(context);
    return text;
}

struct Case
{
    const char* what;
    SInt32 shaderKind;
    SInt32 target;
    const char* source;
    const char* expected; // a line of the printed text
};

TEST(HlslPrinter, PrintsTheEngineForms)
{
    const char* textured = R"(precision mediump float;
        uniform sampler2D uTexture0;
        varying vec2 vTexCoord0;
        void main() { gl_FragColor = texture2D(uTexture0, vTexCoord0); })";
    const char* transform = R"(uniform mat4 uModelMatrix;
        attribute vec4 aPosition;
        void main() { gl_Position = uModelMatrix * aPosition; })";
    const char* compare = R"(precision mediump float;
        varying vec2 vTexCoord0;
        uniform vec2 uViewportSize;
        void main() {
            bvec2 less = lessThan(vTexCoord0, uViewportSize);
            gl_FragColor = vec4(float(less.x), float(vTexCoord0.x < uViewportSize.y), 0.0, 1.0);
        })";
    const Case cases[] = {
        {"a 2D lookup in shader model 4 samples the texture object", kShaderOptFragment, kShaderOptTargetHlsl40,
         textured, "  output.mFragColor = uTexture0Object.Sample(uTexture0, input.vTexCoord0);\n"},
        {"a 2D lookup in shader model 2 is tex2D", kShaderOptFragment, kShaderOptTargetHlsl20, textured,
         "  output.mFragColor = tex2D(uTexture0, input.vTexCoord0);\n"},
        {"matrix times attribute is mul", kShaderOptVertex, kShaderOptTargetHlsl40, transform,
         "  output.vPosition = mul (uModelMatrix, input.aPosition);\n"},
        {"the vertex entry point and its output structure", kShaderOptVertex, kShaderOptTargetHlsl30, transform,
         "FragmentInput VertexMain(VertexInput input)\n{\n  FragmentInput output = (FragmentInput)0;\n"},
        {"the fragment entry point returns its output", kShaderOptFragment, kShaderOptTargetHlsl30, textured,
         "  return output;\n}\n"},
        {"lessThan compares component-wise with <", kShaderOptFragment, kShaderOptTargetHlsl40, compare,
         "(input.vTexCoord0 < uViewportSize)"},
        {"a scalar comparison stays an operator", kShaderOptFragment, kShaderOptTargetHlsl40, compare,
         "(input.vTexCoord0.x < uViewportSize.y)"},
        {"the GLSL body keeps lessThan", kShaderOptFragment, kShaderOptTargetGlslEs100, compare,
         "lessThan (vTexCoord0, uViewportSize)"},
    };
    TestSupport::ForEachCase(cases,
                             [](const Case& row)
                             {
                                 std::string text = Print(row.source, row.shaderKind, row.target);
                                 EXPECT_NE(text.find(row.expected), std::string::npos) << text;
                             });
}

TEST(HlslPrinter, PrintsOnlyTheEntryFunction)
{
    const char* source = R"(precision mediump float;
        uniform vec4 uMaterialColorDiffuse;
        vec4 brighten(vec4 c) { return c * 2.0; }
        vec4 neverCalled(vec4 c) { return c.bgra; }
        void main() { gl_FragColor = brighten(uMaterialColorDiffuse); })";
    std::string text = Print(source, kShaderOptFragment, kShaderOptTargetHlsl40);
    EXPECT_EQ(text, "MergerInput FragmentMain(FragmentInput input)\n"
                    "{\n"
                    "  MergerInput output = (MergerInput)0;\n"
                    "  output.mFragColor = (uMaterialColorDiffuse * 2.0);\n"
                    "  return output;\n"
                    "}\n");
}

// GLSL operations that HLSL spells differently must keep their meaning; each row's HLSL also has to compile.
TEST(HlslPrinter, OperationsKeepTheirGlslMeaning)
{
    struct Row
    {
        const char* what;
        const char* expression; // GLSL, of the vec4 uniform a and b and the float uniform s
        const char* expected;   // in the printed HLSL
    };
    const Row rows[] = {
        {"mod is x - y * floor (x / y)", "mod(a, b)", "gl_mod(uA, uB)"},
        {"mod by a scalar takes it for every component", "mod(a, s)", "gl_mod(uA, (float4)(uS))"},
        {"mix is lerp", "mix(a, b, s)", "lerp (uA, uB, uS)"},
        {"fract is frac", "fract(a)", "frac(uA)"},
        {"inversesqrt is rsqrt", "inversesqrt(a)", "rsqrt(uA)"},
        {"atan of two is atan2", "vec4(atan(a.x, b.x))", "atan2 (uA.x, uB.x)"},
        {"vector equality is all of the component-wise comparison", "vec4(a == b)", "all(uA == uB)"},
        {"vector inequality is any", "vec4(a != b)", "any(uA != uB)"},
        {"equal() compares component-wise", "vec4(equal(a, b))", "(uA == uB)"},
        {"not() of a vector is !", "vec4(not(lessThan(a, b)))", "!((uA < uB))"},
        {"a matrix built from columns is transposed", "(mat2(a.xy, b.xy) * a.zw).xyxy",
         "transpose(float2x2(uA.xy, uB.xy))"},
        {"a matrix column is a row of the transpose", "mat2(a.xy, b.xy)[1].xyxy", "transpose("},
        {"a scalar matrix fills the diagonal", "(mat2(s) * a.xy).xyxy", "float2x2(uS, 0.0, 0.0, uS)"},
        {"a smaller matrix of a larger one is a cast", "(mat3(mat4(s)) * a.xyz).xyzx", "(float3x3)"},
        {"a constant matrix is written by rows", "(mat2(1.0, 2.0, 3.0, 4.0) * a.xy).xyxy",
         "float2x2(1.0, 3.0, 2.0, 4.0)"},
        {"a float to int conversion is a constructor", "vec4(float(int(s)))", "float(int(uS))"},
        {"a scalar that fills a vector is a cast", "vec4(s)", "((float4)(uS))"},
        {"a vector that gives up components is a cast", "vec4(vec3(a), s)", "float4(((float3)(uA)), uS)"},
        {"a scalar taken from a vector is a cast", "vec4(float(a) + s)", "((float)(uA))"},
        {"xor of bools is !=", "vec4(float((s > 0.0) ^^ (a.x > 0.0)))", "!="},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        std::string source =
            std::string("precision mediump float;\nuniform vec4 uA;\nuniform vec4 uB;\nuniform float uS;\n") +
            "void main() {\n vec4 a = uA; vec4 b = uB; float s = uS;\n gl_FragColor = vec4(" + row.expression +
            ");\n}\n";
        std::string text = Print(source, kShaderOptFragment, kShaderOptTargetHlsl40);
        EXPECT_NE(text.find(row.expected), std::string::npos) << text;
        Program program = ShaderTest::ParseForTest(source, Stage::Fragment);
        EXPECT_EQ(ShaderTest::ValidateHlsl(ShaderTest::HlslDeclarations(program, 4) + text, Stage::Fragment, 4), "");
    }
}

TEST(HlslPrinter, LookupsPerShaderModel)
{
    struct Row
    {
        const char* what;
        const char* lookup;
        const char* model2;
        const char* model4;
    };
    const Row rows[] = {
        {"explicit level", "texture2DLodEXT(uTexture0, vTexCoord0, 2.0)",
         "tex2Dlod(uTexture0, float4(input.vTexCoord0,0.0, 2.0))",
         "uTexture0Object.SampleLevel(uTexture0, input.vTexCoord0, 2.0)"},
        {"bias", "texture2D(uTexture0, vTexCoord0, 1.0)", "tex2Dbias(uTexture0, float4(input.vTexCoord0,0.0, 1.0))",
         "uTexture0Object.SampleBias(uTexture0, input.vTexCoord0, 1.0)"},
        {"projective", "texture2DProj(uTexture0, vec3(vTexCoord0, 2.0))",
         "tex2D(uTexture0, gl_project2(float3(input.vTexCoord0, 2.0)))",
         "uTexture0Object.Sample(uTexture0, gl_project2(float3(input.vTexCoord0, 2.0)))"},
        {"gradients", "texture2DGradEXT(uTexture0, vTexCoord0, dFdx(vTexCoord0), dFdy(vTexCoord0))",
         "tex2Dgrad(uTexture0, input.vTexCoord0, ddx(input.vTexCoord0), ddy(input.vTexCoord0))",
         "uTexture0Object.SampleGrad(uTexture0, input.vTexCoord0, ddx(input.vTexCoord0), ddy(input.vTexCoord0))"},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        std::string source =
            std::string("#extension GL_EXT_shader_texture_lod : enable\n") +
            "#extension GL_OES_standard_derivatives : enable\nprecision mediump float;\n" +
            "uniform sampler2D uTexture0;\nvarying vec2 vTexCoord0;\nvoid main() {\n gl_FragColor = " + row.lookup +
            ";\n}\n";
        Program program = ShaderTest::ParseForTest(source, Stage::Fragment);
        for (int model : {2, 4})
        {
            std::string text =
                Print(source, kShaderOptFragment, model == 2 ? kShaderOptTargetHlsl20 : kShaderOptTargetHlsl40);
            EXPECT_NE(text.find(model == 2 ? row.model2 : row.model4), std::string::npos) << text;
            EXPECT_EQ(
                ShaderTest::ValidateHlsl(ShaderTest::HlslDeclarations(program, model) + text, Stage::Fragment, model),
                "");
        }
    }
}

// A shadow lookup compares against the reference in the coordinate's last component: with a comparison sampler in
// shader model 4 (on level zero where no level can be chosen), projectively in shader model 2.
TEST(HlslPrinter, ShadowLookupsCompare)
{
    struct Row
    {
        const char* what;
        Stage stage;
        const char* statement; // of the shadow sampler uShadow and the vec3 input c
        const char* model2;
        const char* model4;
    };
    const Row rows[] = {
        {"a fragment lookup", Stage::Fragment, "mFragColor = vec4(texture(uShadow, c));",
         "tex2Dproj(uShadow, float4(input.c.xy, input.c.z, 1.0))",
         "uShadowObject.SampleCmp(uShadow, input.c.xy, input.c.z)"},
        {"an explicit level", Stage::Fragment, "mFragColor = vec4(textureLod(uShadow, c, 0.0));", "tex2Dproj(uShadow,",
         "uShadowObject.SampleCmpLevelZero(uShadow, input.c.xy, input.c.z)"},
        {"a vertex lookup", Stage::Vertex, "gl_Position = vec4(texture(uShadow, c));", "tex2Dproj(uShadow,",
         "uShadowObject.SampleCmpLevelZero(uShadow, input.c.xy, input.c.z)"},
        {"a projective lookup divides the reference too", Stage::Fragment,
         "mFragColor = vec4(textureProj(uShadow, vec4(c, 2.0)));",
         "tex2Dproj(uShadow, float4(gl_project3(float4(input.c, 2.0)).xyz, 1.0))",
         "gl_compare(uShadowObject, uShadow, gl_project3(float4(input.c, 2.0)))"},
        {"a projective lookup of a variable divides in place", Stage::Fragment,
         "mFragColor = vec4(textureProj(uShadow, c.xyzz));",
         "tex2Dproj(uShadow, float4((input.c.xyzz.xyz / input.c.xyzz.w).xy, (input.c.xyzz.xyz / input.c.xyzz.w).z, "
         "1.0))",
         "uShadowObject.SampleCmp(uShadow, (input.c.xyzz.xyz / input.c.xyzz.w).xy, (input.c.xyzz.xyz / "
         "input.c.xyzz.w).z)"},
    };
    TestSupport::ForEachCase(
        rows,
        [](const Row& row)
        {
            const bool vertex = row.stage == Stage::Vertex;
            const std::string source = std::string("#version 300 es\nprecision mediump float;\n") +
                                       "uniform mediump sampler2DShadow uShadow;\nin vec3 c;\n" +
                                       (vertex ? "" : "out vec4 mFragColor;\n") + "void main() {\n " + row.statement +
                                       "\n}\n";
            Program program = ShaderTest::ParseForTest(source, row.stage);
            for (int model : {2, 4})
            {
                SCOPED_TRACE(model);
                const std::string text =
                    Print(source, vertex ? kShaderOptVertex : kShaderOptFragment,
                          model == 2 ? kShaderOptTargetHlsl20 : kShaderOptTargetHlsl40, kShaderOptContextGlslEs300);
                EXPECT_NE(text.find(model == 2 ? row.model2 : row.model4), std::string::npos) << text;
                EXPECT_EQ(
                    ShaderTest::ValidateHlsl(ShaderTest::HlslDeclarations(program, model) + text, row.stage, model),
                    "");
            }
        });
}

// Each operand of mod, and the scalar of a matrix built from one, is printed once: nesting grows the text by a
// call each, not by doubling it.
TEST(HlslPrinter, NestedModsAndDiagonalsGrowTheTextByACallEach)
{
    struct Row
    {
        const char* what;
        const char* open; // wrapped round the expression once per level
        const char* close;
        int levels; // enough for the doubled text to pass the limit many times over
        const char* helper;
    };
    const Row rows[] = {
        {"mod", "mod(", ", 1.5)", 16, "float gl_mod(float x, float y)\n{\n  return x - y * floor(x / y);\n}\n"},
        {"a matrix from a scalar", "mat4(", " + 0.5)[1].y", 8,
         "float4x4 gl_diagonal4x4(float s)\n{\n  return float4x4(s, 0.0, 0.0, 0.0, 0.0, s, 0.0, 0.0, 0.0, 0.0, s, "
         "0.0, 0.0, 0.0, 0.0, s);\n}\n"},
    };
    TestSupport::ForEachCase(
        rows,
        [](const Row& row)
        {
            std::string expression = "uS";
            for (int i = 0; i < row.levels; ++i)
            {
                expression = row.open + expression + row.close;
            }
            const std::string source = "precision mediump float;\nuniform float uS;\nvoid main() {\n gl_FragColor = "
                                       "vec4(" +
                                       expression + ");\n}\n";
            const std::string text = Print(source, kShaderOptFragment, kShaderOptTargetHlsl40);
            EXPECT_LT(text.size(), 4000u);
            EXPECT_NE(text.find(row.helper), std::string::npos) << text;
            Program program = ShaderTest::ParseForTest(source, Stage::Fragment);
            EXPECT_EQ(ShaderTest::ValidateHlsl(ShaderTest::HlslDeclarations(program, 4) + text, Stage::Fragment, 4),
                      "");
        });
}

// A lookup whose coordinate comes from another lookup names that coordinate once, however deep the nesting.
TEST(HlslPrinter, NestedLookupsGrowTheTextByACallEach)
{
    std::string shadow = "c";
    std::string projective = "vec4(c, 1.0)";
    for (int i = 0; i < 24; ++i)
    {
        shadow = "vec3(texture(uShadow, " + shadow + "))";
        projective = "textureProj(uTexture0, " + projective + ")";
    }
    const std::string source = std::string("#version 300 es\nprecision mediump float;\n") +
                               "uniform mediump sampler2DShadow uShadow;\nuniform sampler2D uTexture0;\nin vec3 c;\n" +
                               "out vec4 mFragColor;\nvoid main() {\n mFragColor = vec4(" + shadow + ".x) + " +
                               projective + ";\n}\n";
    Program program = ShaderTest::ParseForTest(source, Stage::Fragment);
    for (int model : {2, 4})
    {
        SCOPED_TRACE(model);
        const std::string text =
            Print(source, kShaderOptFragment, model == 2 ? kShaderOptTargetHlsl20 : kShaderOptTargetHlsl40,
                  kShaderOptContextGlslEs300);
        EXPECT_LT(text.size(), 8000u);
        EXPECT_EQ(ShaderTest::ValidateHlsl(ShaderTest::HlslDeclarations(program, model) + text, Stage::Fragment, model),
                  "");
    }
}

// GLSL ES 3.00's matCxR has C columns of R rows, HLSL's floatRxC R rows of C columns: a matrix built from its
// columns is the transpose of one built row by row from the same list.
TEST(HlslPrinter, NonSquareMatricesKeepTheirShape)
{
    struct Row
    {
        const char* what;
        const char* expression; // GLSL, of the vec4 uniforms uA and uB and the float uniform uS
        const char* expected;   // in the printed HLSL
    };
    const Row rows[] = {
        {"a matrix built from columns", "vec4(mat2x3(uA.xyz, uB.xyz) * uA.xy, 1.0)",
         "mul (transpose(float2x3(uA.xyz, uB.xyz)), uA.xy)"},
        {"a column of it", "vec4(mat2x3(uA.xyz, uB.xyz)[1], 1.0)", "transpose(transpose(float2x3(uA.xyz, uB.xyz)))[1]"},
        {"a row vector times it", "vec4(uA.xyz * mat2x3(uA.xyz, uB.xyz), 1.0, 1.0)",
         "mul (uA.xyz, transpose(float2x3(uA.xyz, uB.xyz)))"},
        {"a scalar fills the diagonal", "vec4(mat2x3(uS) * uA.xy, 1.0)", "float3x2(uS, 0.0, 0.0, uS, 0.0, 0.0)"},
    };
    TestSupport::ForEachCase(
        rows,
        [](const Row& row)
        {
            const std::string source = std::string("#version 300 es\nprecision mediump float;\nuniform vec4 uA;\n") +
                                       "uniform vec4 uB;\nuniform float uS;\nout vec4 mFragColor;\nvoid main() {\n " +
                                       "mFragColor = " + row.expression + ";\n}\n";
            const std::string text =
                Print(source, kShaderOptFragment, kShaderOptTargetHlsl40, kShaderOptContextGlslEs300);
            EXPECT_NE(text.find(row.expected), std::string::npos) << text;
            Program program = ShaderTest::ParseForTest(source, Stage::Fragment);
            EXPECT_EQ(ShaderTest::ValidateHlsl(ShaderTest::HlslDeclarations(program, 4) + text, Stage::Fragment, 4),
                      "");
        });
}
} // namespace
