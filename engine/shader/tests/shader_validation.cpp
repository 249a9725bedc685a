#include "engine/shader/tests/shader_validation.h"

#include "engine/shader/glsl_front_end.h"
#include "engine/shader/shader_names.h"
#include "testing/temporary_folder.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>

using namespace Vesk::ShaderKit;

namespace ShaderTest
{
namespace
{
// Runs the validator and collects what it prints (the shared RunProgram drops the output, which is what a failed
// check needs to show).
std::string RunValidator(const std::vector<std::string>& arguments, int& status)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
    {
        return "pipe failed";
    }
    pid_t child = fork();
    if (child == 0)
    {
        dup2(pipeEnds[1], 1);
        dup2(pipeEnds[1], 2);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        std::vector<char*> argv;
        for (const std::string& argument : arguments)
        {
            argv.push_back(const_cast<char*>(argument.c_str()));
        }
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    close(pipeEnds[1]);
    std::string output;
    std::array<char, 4096> buffer;
    ssize_t got;
    while ((got = read(pipeEnds[0], buffer.data(), buffer.size())) > 0)
    {
        output.append(buffer.data(), static_cast<size_t>(got));
    }
    close(pipeEnds[0]);
    int wait = 0;
    waitpid(child, &wait, 0);
    status = WIFEXITED(wait) ? WEXITSTATUS(wait) : -1;
    return output;
}

std::string Check(const std::string& text, const std::vector<std::string>& options, const char* name)
{
    TestSupport::TemporaryFolder folder("kes-shader");
    folder.WriteFile(name, text);
    std::vector<std::string> arguments = {"glslangValidator"};
    arguments.insert(arguments.end(), options.begin(), options.end());
    arguments.push_back(folder.Path(name));
    int status = 0;
    std::string output = RunValidator(arguments, status);
    if (status == 0)
    {
        return "";
    }
    return output + "\n--- text ---\n" + text;
}

const char* GlslType(const Type& type)
{
    static const char* const kFloat[] = {"float", "vec2", "vec3", "vec4"};
    static const char* const kInt[] = {"int", "ivec2", "ivec3", "ivec4"};
    static const char* const kUint[] = {"uint", "uvec2", "uvec3", "uvec4"};
    static const char* const kBool[] = {"bool", "bvec2", "bvec3", "bvec4"};
    static const char* const kMatrix[] = {"", "", "mat2", "mat3", "mat4"};
    if (type.base == BaseType::Sampler)
    {
        return type.dim == SamplerDim::Cube ? "samplerCube" : type.shadow ? "sampler2DShadow" : "sampler2D";
    }
    if (type.columns > 1)
    {
        return kMatrix[type.columns];
    }
    switch (type.base)
    {
    case BaseType::Int:
        return kInt[type.rows - 1];
    case BaseType::Uint:
        return kUint[type.rows - 1];
    case BaseType::Bool:
        return kBool[type.rows - 1];
    default:
        return kFloat[type.rows - 1];
    }
}

std::string HlslType(const Type& type)
{
    const char* base = type.base == BaseType::Int    ? "int"
                       : type.base == BaseType::Uint ? "uint"
                       : type.base == BaseType::Bool ? "bool"
                                                     : "float";
    if (type.columns > 1)
    {
        return std::string(base) + std::to_string(type.rows) + "x" + std::to_string(type.columns);
    }
    if (type.rows > 1)
    {
        return std::string(base) + std::to_string(type.rows);
    }
    return base;
}

const char* PrecisionText(Precision precision)
{
    switch (precision)
    {
    case Precision::High:
        return "highp ";
    case Precision::Medium:
        return "mediump ";
    case Precision::Low:
        return "lowp ";
    default:
        return "";
    }
}

std::string ArraySuffix(const Type& type)
{
    return type.IsArray() ? "[" + std::to_string(type.arrayLength) + "]" : "";
}
} // namespace

std::string ValidateGlsl(const std::string& text, Stage stage)
{
    return Check(text, {"-S", stage == Stage::Vertex ? "vert" : "frag"}, "shader.glsl");
}

std::string ValidateHlsl(const std::string& text, Stage stage, int shaderModel)
{
    TestSupport::TemporaryFolder folder("kes-spirv");
    std::vector<std::string> options = {
        "-D", "-V",
        "-S", stage == Stage::Vertex ? "vert" : "frag",
        "-e", stage == Stage::Vertex ? Vesk::ShaderNames::kVertexEntry : Vesk::ShaderNames::kFragmentEntry,
        "-o", folder.Path("shader.spv")};
    if (shaderModel < 4)
    {
        options.push_back("--hlsl-dx9-compatible");
    }
    return Check(text, options, "shader.hlsl");
}

std::string GlslDeclarations(const Program& program, int version)
{
    bool vertex = program.stage == Stage::Vertex;
    std::string text;
    for (const Variable* variable : program.globals)
    {
        if (variable->builtIn)
        {
            continue;
        }
        const char* qualifier = nullptr;
        switch (variable->mode)
        {
        case VariableMode::Uniform:
            qualifier = "uniform ";
            break;
        case VariableMode::Input:
            qualifier = version >= 300 ? "in " : vertex ? "attribute " : "varying ";
            break;
        case VariableMode::Output:
            if (version < 300 && variable->name == Vesk::ShaderNames::kFragColor)
            {
                continue; // written as gl_FragColor
            }
            qualifier = version >= 300 ? "out " : "varying ";
            break;
        default:
            continue;
        }
        text += std::string(qualifier) + PrecisionText(variable->precision) + GlslType(variable->type) + " " +
                variable->name + ArraySuffix(variable->type) + ";\n";
    }
    if (version >= 300 && !vertex)
    {
        bool declared = text.find(Vesk::ShaderNames::kFragColor) != std::string::npos;
        if (!declared)
        {
            text += std::string("out mediump vec4 ") + Vesk::ShaderNames::kFragColor + ";\n";
        }
    }
    return text;
}

std::string CompleteGlsl(const std::string& body, const Program& program, int version)
{
    std::string head = "#version " + std::to_string(version) + (version >= 300 ? " es\n" : "\n");
    std::string rest = body;
    while (rest.compare(0, 10, "#extension") == 0)
    {
        size_t end = rest.find('\n');
        head += rest.substr(0, end + 1);
        rest.erase(0, end + 1);
    }
    // A fragment shader needs its float precision before the declarations.
    std::string precision = program.stage == Stage::Fragment ? "precision mediump float;\n" : "";
    return head + precision + GlslDeclarations(program, version) + rest;
}

std::string HlslDeclarations(const Program& program, int shaderModel)
{
    bool vertex = program.stage == Stage::Vertex;
    std::string uniforms;
    std::string inputs;
    std::string outputs;
    int semantic = 0;
    for (const Variable* variable : program.globals)
    {
        if (variable->builtIn)
        {
            continue;
        }
        const Type& type = variable->type;
        if (variable->mode == VariableMode::Uniform && type.base == BaseType::Sampler)
        {
            bool cube = type.dim == SamplerDim::Cube;
            if (shaderModel >= 4)
            {
                uniforms += std::string(cube ? "TextureCube " : "Texture2D ") + variable->name + "Object;\n" +
                            (type.shadow ? "SamplerComparisonState " : "SamplerState ") + variable->name + ";\n";
            }
            else
            {
                uniforms += std::string(cube ? "samplerCUBE " : "sampler2D ") + variable->name + ";\n";
            }
        }
        else if (variable->mode == VariableMode::Uniform)
        {
            uniforms += "uniform " + HlslType(type) + " " + variable->name + ArraySuffix(type) + ";\n";
        }
        else if (variable->mode == VariableMode::Input)
        {
            inputs += "  " + HlslType(type) + " " + variable->name + " : " + (vertex ? "ATTRIB" : "TEXCOORD") +
                      std::to_string(semantic++) + ";\n";
        }
        else if (variable->mode == VariableMode::Output && vertex)
        {
            outputs +=
                "  " + HlslType(type) + " " + variable->name + " : TEXCOORD" + std::to_string(semantic++) + ";\n";
        }
    }
    std::string position = std::string("  float4 ") + Vesk::ShaderNames::kPosition + " : SV_Position;\n";
    std::string text = uniforms;
    if (vertex)
    {
        text += std::string("struct ") + Vesk::ShaderNames::kVertexInput + " {\n" + inputs + "};\n";
        text += std::string("struct ") + Vesk::ShaderNames::kFragmentInput + " {\n" + position + outputs + "};\n";
    }
    else
    {
        text += std::string("struct ") + Vesk::ShaderNames::kFragmentInput + " {\n" + position + inputs + "};\n";
        text += std::string("struct ") + Vesk::ShaderNames::kMergerInput + " {\n  float4 " +
                Vesk::ShaderNames::kFragColor + " : SV_Target;\n};\n";
    }
    return text;
}

Program ParseForTest(const std::string& source, Stage stage)
{
    Program program;
    std::string log;
    FrontEndOptions options;
    options.stage = stage;
    options.defaultVersion = 100;
    EXPECT_TRUE(ParseGlsl(source.c_str(), options, program, log)) << log;
    return program;
}
} // namespace ShaderTest

namespace
{
// glslang builds the tables of its built-in functions once per process while anyone holds its compiler data; the
// tests hold it throughout so that each translation does not build them anew.
class CompilerDataEnvironment : public testing::Environment
{
public:
    void SetUp() override { AcquireCompilerData(); }
    void TearDown() override { ReleaseCompilerData(); }
};

const testing::Environment* const kCompilerData = testing::AddGlobalTestEnvironment(new CompilerDataEnvironment);
} // namespace
