#include "engine/shader/tests/scripted/scripted_front_end.h"

#include "engine/shader/shader_optimizer.h"

#include <algorithm>

struct ShaderOptContext
{
    Vesk::SInt32 kind;
};

struct ShaderOptShader
{
    TestSupport::FrontEndReply reply;
};

namespace TestSupport
{
ScriptedFrontEnd& FrontEnd()
{
    static ScriptedFrontEnd frontEnd;
    return frontEnd;
}
} // namespace TestSupport

using TestSupport::FrontEnd;

ShaderOptContext* shader_opt_create(Vesk::SInt32 kind)
{
    ++FrontEnd().openContexts;
    return new ShaderOptContext{kind};
}

ShaderOptShader* shader_opt_translate(ShaderOptContext* context, Vesk::SInt32 shaderKind, Vesk::SInt32 target,
                                      const char* source, Vesk::UInt32)
{
    auto& frontEnd = FrontEnd();
    const size_t index = std::min(frontEnd.calls.size(), frontEnd.replies.size() - 1);
    frontEnd.calls.push_back({context->kind, shaderKind, target, source});
    ++frontEnd.openShaders;
    return new ShaderOptShader{frontEnd.replies[index]};
}

bool shader_opt_get_status(const ShaderOptShader* shader)
{
    return shader->reply.status;
}

const char* shader_opt_get_output(const ShaderOptShader* shader)
{
    return shader->reply.status ? shader->reply.output.c_str() : nullptr;
}

const char* shader_opt_get_raw_output(const ShaderOptShader*)
{
    return nullptr;
}

const char* shader_opt_get_log(const ShaderOptShader* shader)
{
    return shader->reply.log.c_str();
}

Vesk::SInt32 shader_opt_get_input_count(const ShaderOptShader* shader)
{
    return shader->reply.inputs;
}

Vesk::SInt32 shader_opt_get_uniform_count(const ShaderOptShader*)
{
    return 0;
}

Vesk::SInt32 shader_opt_get_texture_count(const ShaderOptShader*)
{
    return 0;
}

Vesk::SInt32 shader_opt_get_uniform_total_size(const ShaderOptShader*)
{
    return 0;
}

bool shader_opt_get_input_desc(const ShaderOptShader*, Vesk::SInt32, const char**, Vesk::SInt32*, Vesk::SInt32*,
                               Vesk::SInt32*, Vesk::SInt32*, Vesk::SInt32*, Vesk::SInt32*)
{
    return false;
}

bool shader_opt_get_uniform_desc(const ShaderOptShader*, Vesk::SInt32, const char**, Vesk::SInt32*, Vesk::SInt32*,
                                 Vesk::SInt32*, Vesk::SInt32*, Vesk::SInt32*, Vesk::SInt32*)
{
    return false;
}

bool shader_opt_get_texture_desc(const ShaderOptShader*, Vesk::SInt32, const char**, Vesk::SInt32*, Vesk::SInt32*,
                                 Vesk::SInt32*, Vesk::SInt32*, Vesk::SInt32*, Vesk::SInt32*)
{
    return false;
}

void shader_opt_get_stats(const ShaderOptShader* shader, Vesk::SInt32* outMath, Vesk::SInt32* outTexture,
                          Vesk::SInt32* outFlow)
{
    *outMath = shader->reply.math;
    *outTexture = shader->reply.texture;
    *outFlow = shader->reply.flow;
}

void shader_opt_delete_shader(ShaderOptShader* shader)
{
    if (shader != nullptr)
    {
        --FrontEnd().openShaders;
    }
    delete shader;
}

void shader_opt_destroy(ShaderOptContext* context)
{
    if (context != nullptr)
    {
        --FrontEnd().openContexts;
    }
    delete context;
}
