// Every shader the engine ships and a corpus written for these tests go through the kit: the GLSL it prints
// compiles with glslang's validator, and so does the HLSL, through glslang's HLSL front end.
#include "engine/shader/shader_optimizer.h"
#include "engine/shader/tests/shader_validation.h"
#include "testing/whole_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>

using namespace Vesk;
using namespace Vesk::ShaderKit;

namespace
{
struct CorpusShader
{
    std::string path;
    Stage stage = Stage::Vertex;
};

// A failing case names its file (the default printer would dump the structure's bytes, padding included).
void PrintTo(const CorpusShader& shader, std::ostream* out)
{
    *out << shader.path;
}

// The tests' own corpus ("<name>_<version>[_es3only].vert|frag"), then the GLSL the engine carries in its asset
// sources, whose stage shows in whether it writes gl_Position.
std::vector<CorpusShader> Corpus()
{
    std::vector<CorpusShader> shaders;
    namespace fs = std::filesystem;
    for (const fs::directory_entry& entry : fs::directory_iterator("corpus"))
    {
        std::string extension = entry.path().extension().string();
        if (extension == ".vert" || extension == ".frag")
        {
            shaders.push_back({entry.path().string(), extension == ".vert" ? Stage::Vertex : Stage::Fragment});
        }
    }
    std::error_code error;
    for (fs::recursive_directory_iterator it("../../../assets", error), end; !error && it != end; it.increment(error))
    {
        if (it->path().extension() != ".glsl")
        {
            continue;
        }
        std::string text = TestSupport::ReadWholeFile(it->path().string());
        bool vertex = text.find("gl_Position") != std::string::npos;
        shaders.push_back({it->path().string(), vertex ? Stage::Vertex : Stage::Fragment});
    }
    std::sort(shaders.begin(), shaders.end(), [](const auto& a, const auto& b) { return a.path < b.path; });
    return shaders;
}

struct Translation
{
    bool status = false;
    std::string log;
    std::string output;
    std::string raw;
};

Translation Translate(const std::string& source, Stage stage, SInt32 target)
{
    bool es300 = source.find("#version 300 es") != std::string::npos;
    ShaderOptContext* context = shader_opt_create(es300 ? kShaderOptContextGlslEs300 : kShaderOptContextGlslEs100);
    ShaderOptShader* shader = shader_opt_translate(
        context, stage == Stage::Vertex ? kShaderOptVertex : kShaderOptFragment, target, source.c_str(), 0);
    Translation result;
    result.status = shader_opt_get_status(shader);
    result.log = shader_opt_get_log(shader);
    if (const char* output = shader_opt_get_output(shader))
    {
        result.output = output;
    }
    if (const char* raw = shader_opt_get_raw_output(shader))
    {
        result.raw = raw;
    }
    shader_opt_delete_shader(shader);
    shader_opt_destroy(context);
    return result;
}

class ShaderCorpusTest : public testing::TestWithParam<CorpusShader>
{
protected:
    void SetUp() override
    {
        mSource = TestSupport::ReadWholeFile(GetParam().path);
        ASSERT_FALSE(mSource.empty()) << GetParam().path;
        mProgram = ShaderTest::ParseForTest(mSource, GetParam().stage);
    }

    std::string mSource;
    Program mProgram;
};

TEST_P(ShaderCorpusTest, KitGlslCompilesBeforeAndAfterOptimisation)
{
    Translation translation = Translate(mSource, GetParam().stage, kShaderOptTargetKit);
    ASSERT_TRUE(translation.status) << translation.log;
    EXPECT_EQ(ShaderTest::ValidateGlsl(translation.raw, GetParam().stage), "");
    EXPECT_EQ(ShaderTest::ValidateGlsl(translation.output, GetParam().stage), "");
}

TEST_P(ShaderCorpusTest, GlslEsBodiesCompileWithTheirDeclarations)
{
    struct Row
    {
        const char* what;
        SInt32 target;
        int version;
    };
    const Row rows[] = {{"GLSL ES 1.00", kShaderOptTargetGlslEs100, 100},
                        {"GLSL ES 3.00", kShaderOptTargetGlslEs300, 300}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        if (row.version == 100 && GetParam().path.find("es3only") != std::string::npos)
        {
            continue;
        }
        Translation translation = Translate(mSource, GetParam().stage, row.target);
        ASSERT_TRUE(translation.status) << translation.log;
        EXPECT_EQ(translation.output.find("#version"), std::string::npos);
        std::string whole = ShaderTest::CompleteGlsl(translation.output, mProgram, row.version);
        EXPECT_EQ(ShaderTest::ValidateGlsl(whole, GetParam().stage), "");
    }
}

TEST_P(ShaderCorpusTest, HlslCompilesForEveryShaderModel)
{
    // Targets of one shader model print the same text whatever their profile.
    struct Row
    {
        const char* what;
        SInt32 target;
        SInt32 sameAs;
        int shaderModel;
    };
    const Row rows[] = {
        {"shader model 2", kShaderOptTargetHlsl20, 0, 2},
        {"shader model 2 a", kShaderOptTargetHlsl20A, kShaderOptTargetHlsl20, 2},
        {"shader model 2 b", kShaderOptTargetHlsl20B, kShaderOptTargetHlsl20, 2},
        {"shader model 3", kShaderOptTargetHlsl30, 0, 3},
        {"shader model 4 level 9.1", kShaderOptTargetHlsl40_91, 0, 4},
        {"shader model 4 level 9.2", kShaderOptTargetHlsl40_92, kShaderOptTargetHlsl40_91, 4},
        {"shader model 4 level 9.3", kShaderOptTargetHlsl40_93, kShaderOptTargetHlsl40_91, 4},
        {"shader model 4", kShaderOptTargetHlsl40, kShaderOptTargetHlsl40_91, 4},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        Translation translation = Translate(mSource, GetParam().stage, row.target);
        ASSERT_TRUE(translation.status) << translation.log;
        if (row.sameAs != 0)
        {
            EXPECT_EQ(translation.output, Translate(mSource, GetParam().stage, row.sameAs).output);
            continue;
        }
        std::string whole = ShaderTest::HlslDeclarations(mProgram, row.shaderModel) + translation.output;
        EXPECT_EQ(ShaderTest::ValidateHlsl(whole, GetParam().stage, row.shaderModel), "");
    }
}

std::string ShaderName(const testing::TestParamInfo<CorpusShader>& info)
{
    std::string name = std::filesystem::path(info.param.path).filename().string();
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Shaders, ShaderCorpusTest, testing::ValuesIn(Corpus()), ShaderName);
} // namespace
