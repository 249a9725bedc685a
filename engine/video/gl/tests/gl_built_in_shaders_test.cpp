// The shaders the GL back end carries as text (the colour converter's, the texture toucher's and every branch of the
// fixed program, in their GLSL ES 1.00 and 3.00 forms) go through the shader kit like every other shader the engine
// ships: the kit reads them, and the GLSL it prints compiles with glslang's validator.
#include "engine/shader/shader_optimizer.h"
#include "engine/shader/tests/shader_validation.h"
#include "engine/video/gl/gl_color_converter.h"
#include "engine/video/gl/gl_fixed_program.h"
#include "engine/video/gl/gl_texture_toucher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using namespace Vesk;
using namespace Vesk::Video;
using Vesk::ShaderKit::Stage;

struct BuiltInShader
{
    std::string name;
    std::string source; // GLSL ES, with its version line for 3.00
    Stage stage;
};

// The protected sources of a helper program, in one list.
template <typename Helper> struct HelperSources : Helper
{
    void AddTo(std::vector<BuiltInShader>& shaders, const std::string& name, const std::string& version) const
    {
        shaders.push_back({name + " vertex", version + this->GetVertexSource(), Stage::Vertex});
        for (UInt32 index = 0; index < Helper::kNumberOfPrograms; ++index)
        {
            shaders.push_back({name + " fragment " + std::to_string(index), version + this->GetFragmentSource(index),
                               Stage::Fragment});
        }
    }
};

// The defines of a fixed-program branch key, as the program writes them ahead of its sources.
std::string BranchDefines(UInt32 key)
{
    static const char* const names[] = {"COLOR", "VERTEXCOLOR", "LIGHT", "TEXUNIT0", "TEXUNIT1"};
    std::string defines;
    for (UInt32 bit = 0; bit < 5; ++bit)
    {
        if ((key & (1u << bit)) != 0)
        {
            defines += std::string("#define ") + names[bit] + "\n";
        }
    }
    if ((key & (GlEs20::FixedProgram::kKeyVertexColor | GlEs20::FixedProgram::kKeyLight)) != 0)
    {
        defines += "#define VARYINGCOLOR\n";
    }
    return defines;
}

std::vector<BuiltInShader> BuiltInShaders()
{
    std::vector<BuiltInShader> shaders;
    const std::string es300 = "#version 300 es\n";
    HelperSources<GlEs20::ColorConverter>().AddTo(shaders, "colour converter 1.00", "");
    HelperSources<GlEs30::ColorConverter>().AddTo(shaders, "colour converter 3.00", es300);
    HelperSources<GlEs20::TextureToucher>().AddTo(shaders, "texture toucher 1.00", "");
    HelperSources<GlEs30::TextureToucher>().AddTo(shaders, "texture toucher 3.00", es300);
    const GlEs20::FixedProgram fixed100(nullptr);
    const GlEs30::FixedProgram fixed300(nullptr);
    for (UInt32 key = 0; key < 32; ++key)
    {
        const std::string branch = " branch " + std::to_string(key);
        const std::string defines = BranchDefines(key);
        shaders.push_back({"fixed 1.00 vertex" + branch, defines + fixed100.GetVertexSource(), Stage::Vertex});
        shaders.push_back({"fixed 1.00 fragment" + branch, defines + fixed100.GetFragmentSource(), Stage::Fragment});
        shaders.push_back({"fixed 3.00 vertex" + branch, es300 + defines + fixed300.GetVertexSource(), Stage::Vertex});
        shaders.push_back(
            {"fixed 3.00 fragment" + branch, es300 + defines + fixed300.GetFragmentSource(), Stage::Fragment});
    }
    return shaders;
}

TEST(GlBuiltInShaders, GoThroughTheShaderKitAndItsGlslCompiles)
{
    for (const BuiltInShader& shader : BuiltInShaders())
    {
        SCOPED_TRACE(shader.name);
        const bool es300 = shader.source.rfind("#version 300 es", 0) == 0;
        ShaderOptContext* context = shader_opt_create(es300 ? kShaderOptContextGlslEs300 : kShaderOptContextGlslEs100);
        ShaderOptShader* translated =
            shader_opt_translate(context, shader.stage == Stage::Vertex ? kShaderOptVertex : kShaderOptFragment,
                                 kShaderOptTargetKit, shader.source.c_str(), 0);
        const bool status = shader_opt_get_status(translated);
        EXPECT_TRUE(status) << shader_opt_get_log(translated);
        if (status)
        {
            const char* output = shader_opt_get_output(translated);
            ASSERT_NE(output, nullptr);
            EXPECT_EQ(ShaderTest::ValidateGlsl(output, shader.stage), "") << output;
        }
        shader_opt_delete_shader(translated);
        shader_opt_destroy(context);
    }
}
} // namespace
