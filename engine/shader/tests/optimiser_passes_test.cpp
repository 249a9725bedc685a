// The passes on small shaders whose optimised text is pinned: constant folding and propagation, dead-code removal,
// inlining and loop unrolling.
#include "engine/shader/shader_optimizer.h"
#include "engine/shader/shader_passes.h"
#include "engine/shader/tests/shader_validation.h"
#include "testing/case_table.h"

#include <gtest/gtest.h>

using namespace Vesk;
using namespace Vesk::ShaderKit;

namespace
{
std::string Optimise(const char* source, SInt32 shaderKind, SInt32 target)
{
    ShaderOptContext* context = shader_opt_create(kShaderOptContextGlslEs100);
    ShaderOptShader* shader = shader_opt_translate(context, shaderKind, target, source, 0);
    std::string text = shader_opt_get_output(shader) != nullptr ? shader_opt_get_output(shader) : "";
    EXPECT_TRUE(shader_opt_get_status(shader)) << shader_opt_get_log(shader);
    shader_opt_delete_shader(shader);
    shader_opt_destroy(context);
    return text;
}

struct PinnedCase
{
    const char* what;
    const char* source;
    const char* expected; // the GLSL ES 1.00 body
};

TEST(OptimiserPasses, SmallShadersOptimiseToThePinnedText)
{
    const PinnedCase cases[] = {
        {"constants propagate through locals and fold, and the locals go",
         R"(precision mediump float;
            uniform vec4 uMaterialColorDiffuse;
            void main() {
                float a = 2.0;
                float b = a * 3.0 + 1.0;
                vec2 v = vec2(b, a);
                gl_FragColor = uMaterialColorDiffuse * (v.x - v.y);
            })",
         "precision mediump float;\n"
         "void main ()\n"
         "{\n"
         "  gl_FragColor = (uMaterialColorDiffuse * 5.0);\n"
         "}\n"},
        {"dead code: an unread local, a branch that never runs, a function nobody calls, code after discard",
         R"(precision mediump float;
            uniform vec4 uMaterialColorDiffuse;
            uniform float uTimeSeconds;
            float unused(float x) { return x * x; }
            void main() {
                float waste = sin(uTimeSeconds);
                const bool debug = false;
                if (debug)
                    gl_FragColor = vec4(1.0, 0.0, 1.0, 1.0);
                else
                    gl_FragColor = uMaterialColorDiffuse;
                if (uTimeSeconds < 0.0) {
                    discard;
                    gl_FragColor = vec4(waste);
                }
            })",
         "precision mediump float;\n"
         "void main ()\n"
         "{\n"
         "  gl_FragColor = uMaterialColorDiffuse;\n"
         "  if ((uTimeSeconds < 0.0)) {\n"
         "    discard;\n"
         "  }\n"
         "}\n"},
        {"a counted loop over a uniform array is unrolled and its counter folded into the indices",
         R"(precision mediump float;
            uniform float uWeights[3];
            void main() {
                float sum = 0.0;
                for (int i = 0; i < 3; i++)
                    sum += uWeights[i];
                gl_FragColor = vec4(sum);
            })",
         "precision mediump float;\n"
         "void main ()\n"
         "{\n"
         "  mediump float sum_1;\n"
         "  sum_1 = uWeights[0];\n"
         "  sum_1 = (sum_1 + uWeights[1]);\n"
         "  sum_1 = (sum_1 + uWeights[2]);\n"
         "  gl_FragColor = vec4(sum_1);\n"
         "}\n"},
        {"a function with an early return is inlined behind a flag",
         R"(precision mediump float;
            uniform float uTimeSeconds;
            float wave(float t) {
                if (t < 0.0)
                    return 0.0;
                return sin(t);
            }
            void main() {
                gl_FragColor = vec4(wave(uTimeSeconds));
            })",
         "precision mediump float;\n"
         "void main ()\n"
         "{\n"
         "  mediump float tmpvar_1;\n"
         "  bool tmpvar_2;\n"
         "  tmpvar_2 = false;\n"
         "  if ((uTimeSeconds < 0.0)) {\n"
         "    tmpvar_1 = 0.0;\n"
         "    tmpvar_2 = true;\n"
         "  }\n"
         "  if (!(tmpvar_2)) {\n"
         "    tmpvar_1 = sin (uTimeSeconds);\n"
         "  }\n"
         "  gl_FragColor = vec4(tmpvar_1);\n"
         "}\n"},
        {"a loop whose count is not known stays a for loop",
         R"(precision mediump float;
            uniform float uWeights[3];
            uniform float uTimeSeconds;
            void main() {
                float sum = 0.0;
                for (float x = 0.0; x < uTimeSeconds; x += 0.5)
                    sum += x;
                gl_FragColor = vec4(sum);
            })",
         "precision mediump float;\n"
         "void main ()\n"
         "{\n"
         "  mediump float sum_1;\n"
         "  sum_1 = 0.0;\n"
         "  for (mediump float x_2 = 0.0; (x_2 < uTimeSeconds); x_2 += 0.5) {\n"
         "    sum_1 = (sum_1 + x_2);\n"
         "  }\n"
         "  gl_FragColor = vec4(sum_1);\n"
         "}\n"},
    };
    TestSupport::ForEachCase(
        cases, [](const PinnedCase& row)
        { EXPECT_EQ(Optimise(row.source, kShaderOptFragment, kShaderOptTargetGlslEs100), row.expected); });
}

TEST(OptimiserPasses, UnrollingStopsAtItsLimits)
{
    // 33 rounds is one more than unrolling takes on; so is a body that breaks out early.
    const char* longLoop = R"(precision mediump float;
        uniform float uWeights[33];
        void main() {
            float sum = 0.0;
            for (int i = 0; i < 33; i++) sum += uWeights[i];
            gl_FragColor = vec4(sum);
        })";
    const char* earlyBreak = R"(precision mediump float;
        uniform float uWeights[4];
        void main() {
            float sum = 0.0;
            for (int i = 0; i < 4; i++) { if (sum > 1.0) break; sum += uWeights[i]; }
            gl_FragColor = vec4(sum);
        })";
    for (const char* source : {longLoop, earlyBreak})
    {
        EXPECT_NE(Optimise(source, kShaderOptFragment, kShaderOptTargetGlslEs100).find("for (mediump int i_"),
                  std::string::npos)
            << source;
    }
}

TEST(OptimiserPasses, ProgramsThatGrowWithoutBoundFailInsteadOfExhaustingMemory)
{
    // Every level calls the next one four times: inlined in full the shader would have 4^12 copies.
    std::string source =
        "precision mediump float;\nuniform float uTimeSeconds;\nfloat f0(float x) { return sin(x); }\n";
    for (int level = 1; level <= 12; ++level)
    {
        std::string previous = "f" + std::to_string(level - 1);
        source += "float f" + std::to_string(level) + "(float x) { return " + previous + "(x) + " + previous +
                  "(x * 2.0) + " + previous + "(x * 3.0) + " + previous + "(x * 4.0); }\n";
    }
    source += "void main() { gl_FragColor = vec4(f12(uTimeSeconds)); }\n";
    ShaderOptContext* context = shader_opt_create(kShaderOptContextGlslEs100);
    ShaderOptShader* shader =
        shader_opt_translate(context, kShaderOptFragment, kShaderOptTargetHlsl40, source.c_str(), 0);
    EXPECT_FALSE(shader_opt_get_status(shader));
    EXPECT_NE(std::string(shader_opt_get_log(shader)).find("too large"), std::string::npos)
        << shader_opt_get_log(shader);
    EXPECT_EQ(shader_opt_get_output(shader), nullptr);
    shader_opt_delete_shader(shader);
    shader_opt_destroy(context);
}

TEST(OptimiserPasses, PassSequencesStopWhenNothingChanges)
{
    Program program = ShaderTest::ParseForTest(R"(precision mediump float;
        uniform vec4 uMaterialColorDiffuse;
        void main() { float a = 1.0; gl_FragColor = uMaterialColorDiffuse * a; })",
                                               Stage::Fragment);
    std::string error;
    PassStatistics statistics;
    ASSERT_TRUE(RunPasses(program, true, error, &statistics)) << error;
    EXPECT_GE(statistics.sequences, 2);
    EXPECT_LE(statistics.sequences, 4);
}
} // namespace
