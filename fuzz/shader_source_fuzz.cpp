// Runs arbitrary text through the shader optimiser: glslang's checks, the conversion to the intermediate form, the
// passes and the GLSL and HLSL printers. A first byte below 0x20 (other than a blank) chooses stage, source version
// and output target; other inputs are translated for the kit's GLSL and for shader model 2 HLSL, as a vertex shader
// when they write gl_Position.
#include "engine/shader/glsl_front_end.h"
#include "engine/shader/shader_optimizer.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace
{
volatile std::size_t gSink;

void Translate(Vesk::SInt32 contextKind, Vesk::SInt32 shaderKind, Vesk::SInt32 target, const std::string& text)
{
    ShaderOptContext* context = shader_opt_create(contextKind);
    ShaderOptShader* shader = shader_opt_translate(context, shaderKind, target, text.c_str(), 0);
    const char* output = shader_opt_get_output(shader);
    gSink = std::strlen(shader_opt_get_log(shader)) + (output != nullptr ? std::strlen(output) : 0) +
            static_cast<std::size_t>(shader_opt_get_input_count(shader) + shader_opt_get_uniform_count(shader));
    shader_opt_delete_shader(shader);
    shader_opt_destroy(context);
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Keeps glslang's tables of built-ins for the whole run instead of building them for every input.
    Vesk::ShaderKit::AcquireCompilerData();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 0 && data[0] < 0x20 && data[0] != '\t' && data[0] != '\n' && data[0] != '\r')
    {
        std::uint8_t selector = data[0];
        std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
        Translate((selector & 2) != 0 ? kShaderOptContextGlslEs300 : kShaderOptContextGlslEs100,
                  (selector & 1) != 0 ? kShaderOptFragment : kShaderOptVertex, (selector >> 2) % 11, text);
        return 0;
    }
    std::string text(reinterpret_cast<const char*>(data), size);
    Vesk::SInt32 contextKind =
        text.find("#version 300") != std::string::npos ? kShaderOptContextGlslEs300 : kShaderOptContextGlslEs100;
    Vesk::SInt32 shaderKind = text.find("gl_Position") != std::string::npos ? kShaderOptVertex : kShaderOptFragment;
    Translate(contextKind, shaderKind, kShaderOptTargetKit, text);
    Translate(contextKind, shaderKind, kShaderOptTargetHlsl20, text);
    return 0;
}
