#include "engine/shader/shader_optimizer.h"

#include "engine/shader/glsl_front_end.h"
#include "engine/shader/glsl_printer.h"
#include "engine/shader/hlsl_printer.h"
#include "engine/shader/shader_names.h"
#include "engine/shader/shader_output_targets.h"
#include "engine/shader/shader_passes.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace Vesk;
using namespace Vesk::ShaderKit;

// What the shader handle keeps of its inputs, uniforms and textures and of its statements; the handle is
// declared in the header, so these have names of their own rather than file-local ones.
struct ShaderOptVariable
{
    std::string name;
    SInt32 typeKind = kShaderOptTypeOther;
    SInt32 precision = kShaderOptPrecisionHigh;
    SInt32 vectorSize = 1;
    SInt32 matrixColumns = 1;
    SInt32 arraySize = -1;
    SInt32 location = -1;
};

struct ShaderOptStatistics
{
    SInt32 math = 0;
    SInt32 texture = 0;
    SInt32 flow = 0;
};

namespace
{
constexpr size_t kMaxInputs = 128;
constexpr size_t kMaxUniforms = 1024;
constexpr size_t kMaxTextures = 128;

SInt32 TypeKind(const Type& type)
{
    switch (type.base)
    {
    case BaseType::Float:
        return kShaderOptTypeFloat;
    case BaseType::Int:
    case BaseType::Uint:
        return kShaderOptTypeInt;
    case BaseType::Bool:
        return kShaderOptTypeBool;
    case BaseType::Sampler:
        if (type.dim == SamplerDim::Dim2D && type.shadow && !type.arrayed)
        {
            return kShaderOptTypeSampler2DShadow;
        }
        if (type.dim == SamplerDim::Dim2D && type.arrayed && !type.shadow)
        {
            return kShaderOptTypeSampler2DArray;
        }
        if (type.shadow || type.arrayed)
        {
            return kShaderOptTypeOther;
        }
        if (type.dim == SamplerDim::Dim2D)
        {
            return kShaderOptTypeSampler2D;
        }
        if (type.dim == SamplerDim::Dim3D)
        {
            return kShaderOptTypeSampler3D;
        }
        if (type.dim == SamplerDim::Cube)
        {
            return kShaderOptTypeSamplerCube;
        }
        return kShaderOptTypeOther;
    default:
        return kShaderOptTypeOther;
    }
}

ShaderOptVariable Describe(const Variable& variable)
{
    ShaderOptVariable description;
    description.name = variable.name;
    description.typeKind = TypeKind(variable.type);
    description.precision = variable.precision == Precision::Medium ? kShaderOptPrecisionMedium
                            : variable.precision == Precision::Low  ? kShaderOptPrecisionLow
                                                                    : kShaderOptPrecisionHigh;
    description.vectorSize = variable.type.rows;
    description.matrixColumns = variable.type.columns;
    description.arraySize = variable.type.IsArray() ? static_cast<SInt32>(variable.type.arrayLength) : -1;
    description.location = variable.location;
    return description;
}

bool GetDescription(const std::vector<ShaderOptVariable>& list, SInt32 index, const char** outName, SInt32* outTypeKind,
                    SInt32* outPrecision, SInt32* outVectorSize, SInt32* outMatrixColumns, SInt32* outArraySize,
                    SInt32* outLocation)
{
    if (index < 0 || static_cast<size_t>(index) >= list.size())
    {
        return false;
    }
    const ShaderOptVariable& description = list[static_cast<size_t>(index)];
    if (outName != nullptr)
    {
        *outName = description.name.c_str();
    }
    if (outTypeKind != nullptr)
    {
        *outTypeKind = description.typeKind;
    }
    if (outPrecision != nullptr)
    {
        *outPrecision = description.precision;
    }
    if (outVectorSize != nullptr)
    {
        *outVectorSize = description.vectorSize;
    }
    if (outMatrixColumns != nullptr)
    {
        *outMatrixColumns = description.matrixColumns;
    }
    if (outArraySize != nullptr)
    {
        *outArraySize = description.arraySize;
    }
    if (outLocation != nullptr)
    {
        *outLocation = description.location;
    }
    return true;
}

ShaderOptStatistics Gather(const Program& program)
{
    ShaderOptStatistics statistics;
    auto count = [&](const Block& block)
    {
        ForEachStmt(block,
                    [&](const Stmt& stmt)
                    {
                        switch (stmt.kind)
                        {
                        case StmtKind::If:
                        case StmtKind::Loop:
                        case StmtKind::Break:
                        case StmtKind::Continue:
                        case StmtKind::Return:
                        case StmtKind::Discard:
                            ++statistics.flow;
                            break;
                        default:
                            break;
                        }
                        ForEachStmtExpr(stmt,
                                        [&](const Expr& expr)
                                        {
                                            ForEachExpr(expr,
                                                        [&](const Expr& node)
                                                        {
                                                            if (node.kind == ExprKind::Operation)
                                                            {
                                                                ++statistics.math;
                                                            }
                                                            else if (node.kind == ExprKind::Texture)
                                                            {
                                                                ++statistics.texture;
                                                            }
                                                        });
                                        });
                    });
    };
    count(program.initialisers);
    for (const std::unique_ptr<Function>& function : program.functions)
    {
        count(function->body);
    }
    return statistics;
}
} // namespace

struct ShaderOptContext
{
    SInt32 kind = 0;
};

struct ShaderOptShader
{
    bool status = false;
    std::string log = "Shader not compiled yet";
    std::unique_ptr<std::string> rawOutput;
    std::unique_ptr<std::string> output;
    std::vector<ShaderOptVariable> inputs;
    std::vector<ShaderOptVariable> uniforms;
    std::vector<ShaderOptVariable> textures;
    SInt32 uniformTotalSize = 0;
    ShaderOptStatistics statistics;
};

ShaderOptContext* shader_opt_create(SInt32 kind)
{
    AcquireCompilerData();
    auto* context = new ShaderOptContext;
    context->kind = kind;
    return context;
}

void shader_opt_destroy(ShaderOptContext* context)
{
    if (context == nullptr)
    {
        return;
    }
    delete context;
    ReleaseCompilerData();
}

ShaderOptShader* shader_opt_translate(ShaderOptContext* context, SInt32 shaderKind, SInt32 target, const char* source,
                                      UInt32 options)
{
    auto* shader = new ShaderOptShader;
    if (shaderKind != kShaderOptVertex && shaderKind != kShaderOptFragment)
    {
        shader->log = "Unknown shader type " + std::to_string(shaderKind);
        return shader;
    }
    if (context == nullptr || source == nullptr)
    {
        shader->log = "No shader source";
        return shader;
    }
    FrontEndOptions frontEnd;
    frontEnd.stage = shaderKind == kShaderOptVertex ? Stage::Vertex : Stage::Fragment;
    frontEnd.link = (options & kShaderOptNotFullShader) == 0;
    switch (context->kind)
    {
    case kShaderOptContextGlslEs100:
        frontEnd.defaultVersion = 100;
        frontEnd.es = true;
        break;
    case kShaderOptContextGlslEs300:
    case kShaderOptContextMetrics:
        frontEnd.defaultVersion = 300;
        frontEnd.es = true;
        break;
    default:
        frontEnd.defaultVersion = 140;
        frontEnd.es = false;
        break;
    }
    Program program;
    std::string log;
    if (!ParseGlsl(source, frontEnd, program, log))
    {
        shader->log = log;
        return shader;
    }
    TextureUse textureUse;
    if (target != kShaderOptTargetKit)
    {
        ScanTextureUse(program, textureUse);
    }
    SInt32 printMode = shaderKind == kShaderOptVertex ? 1 : 2;
    if (target == kShaderOptTargetKit)
    {
        shader->rawOutput = std::make_unique<std::string>(PrintKitGlsl(program));
    }
    std::string error;
    if (!RunPasses(program, frontEnd.link, error))
    {
        shader->log = log + "ERROR: " + error + "\n";
        return shader;
    }
    std::string text;
    if (target == kShaderOptTargetKit)
    {
        shader->output = std::make_unique<std::string>(PrintKitGlsl(program));
    }
    else if (shader_opt_print_for_target(program, printMode, options, target, textureUse, text))
    {
        shader->output = std::make_unique<std::string>(std::move(text));
    }
    shader->status = true;
    shader->log = log;

    for (const Variable* variable : program.globals)
    {
        if (variable->builtIn)
        {
            continue;
        }
        if (variable->mode == VariableMode::Input && shader->inputs.size() < kMaxInputs)
        {
            shader->inputs.push_back(Describe(*variable));
        }
        else if (variable->mode == VariableMode::Uniform && variable->type.base == BaseType::Sampler)
        {
            if (shader->textures.size() < kMaxTextures)
            {
                shader->textures.push_back(Describe(*variable));
            }
        }
        else if (variable->mode == VariableMode::Uniform && shader->uniforms.size() < kMaxUniforms)
        {
            shader->uniforms.push_back(Describe(*variable));
            if (context->kind == kShaderOptContextMetrics)
            {
                shader->uniformTotalSize += static_cast<SInt32>(variable->type.TotalComponents() * 4);
            }
        }
    }
    shader->statistics = Gather(program);
    return shader;
}

bool shader_opt_get_status(const ShaderOptShader* shader)
{
    return shader != nullptr && shader->status;
}

const char* shader_opt_get_output(const ShaderOptShader* shader)
{
    return shader != nullptr && shader->output ? shader->output->c_str() : nullptr;
}

const char* shader_opt_get_raw_output(const ShaderOptShader* shader)
{
    return shader != nullptr && shader->rawOutput ? shader->rawOutput->c_str() : nullptr;
}

const char* shader_opt_get_log(const ShaderOptShader* shader)
{
    return shader != nullptr ? shader->log.c_str() : "";
}

SInt32 shader_opt_get_input_count(const ShaderOptShader* shader)
{
    return shader != nullptr ? static_cast<SInt32>(shader->inputs.size()) : 0;
}

SInt32 shader_opt_get_uniform_count(const ShaderOptShader* shader)
{
    return shader != nullptr ? static_cast<SInt32>(shader->uniforms.size()) : 0;
}

SInt32 shader_opt_get_texture_count(const ShaderOptShader* shader)
{
    return shader != nullptr ? static_cast<SInt32>(shader->textures.size()) : 0;
}

SInt32 shader_opt_get_uniform_total_size(const ShaderOptShader* shader)
{
    return shader != nullptr ? shader->uniformTotalSize : 0;
}

bool shader_opt_get_input_desc(const ShaderOptShader* shader, SInt32 index, const char** outName, SInt32* outTypeKind,
                               SInt32* outPrecision, SInt32* outVectorSize, SInt32* outMatrixColumns,
                               SInt32* outArraySize, SInt32* outLocation)
{
    return shader != nullptr && GetDescription(shader->inputs, index, outName, outTypeKind, outPrecision, outVectorSize,
                                               outMatrixColumns, outArraySize, outLocation);
}

bool shader_opt_get_uniform_desc(const ShaderOptShader* shader, SInt32 index, const char** outName, SInt32* outTypeKind,
                                 SInt32* outPrecision, SInt32* outVectorSize, SInt32* outMatrixColumns,
                                 SInt32* outArraySize, SInt32* outLocation)
{
    return shader != nullptr && GetDescription(shader->uniforms, index, outName, outTypeKind, outPrecision,
                                               outVectorSize, outMatrixColumns, outArraySize, outLocation);
}

bool shader_opt_get_texture_desc(const ShaderOptShader* shader, SInt32 index, const char** outName, SInt32* outTypeKind,
                                 SInt32* outPrecision, SInt32* outVectorSize, SInt32* outMatrixColumns,
                                 SInt32* outArraySize, SInt32* outLocation)
{
    return shader != nullptr && GetDescription(shader->textures, index, outName, outTypeKind, outPrecision,
                                               outVectorSize, outMatrixColumns, outArraySize, outLocation);
}

void shader_opt_get_stats(const ShaderOptShader* shader, SInt32* outMath, SInt32* outTexture, SInt32* outFlow)
{
    ShaderOptStatistics statistics = shader != nullptr ? shader->statistics : ShaderOptStatistics();
    if (outMath != nullptr)
    {
        *outMath = statistics.math;
    }
    if (outTexture != nullptr)
    {
        *outTexture = statistics.texture;
    }
    if (outFlow != nullptr)
    {
        *outFlow = statistics.flow;
    }
}

void shader_opt_delete_shader(ShaderOptShader* shader)
{
    delete shader;
}
