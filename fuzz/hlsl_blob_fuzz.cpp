// Reads arbitrary bytes as a compiled HLSL blob through D3DReflect and reads every description it answers (the
// Direct3D back ends take shader code from native shader files).
#include "platform/d3d/d3d_compiler.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace
{
volatile std::size_t gSink;

void Read(const char* text)
{
    gSink = text != nullptr ? std::strlen(text) : 0;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    void* object = nullptr;
    if (D3DReflect(data, size, IID_ID3D11ShaderReflection, &object) != S_OK)
    {
        return 0;
    }
    auto* reflection = static_cast<ID3D11ShaderReflection*>(object);
    D3D11_SHADER_DESC shader{};
    reflection->GetDesc(&shader);
    for (UINT b = 0; b < shader.ConstantBuffers; ++b)
    {
        ID3D11ShaderReflectionConstantBuffer* buffer = reflection->GetConstantBufferByIndex(b);
        D3D11_SHADER_BUFFER_DESC bufferDesc{};
        if (buffer->GetDesc(&bufferDesc) != S_OK)
        {
            continue;
        }
        Read(bufferDesc.Name);
        for (UINT v = 0; v < bufferDesc.Variables; ++v)
        {
            D3D11_SHADER_VARIABLE_DESC variable{};
            D3D11_SHADER_TYPE_DESC type{};
            buffer->GetVariableByIndex(v)->GetDesc(&variable);
            buffer->GetVariableByIndex(v)->GetType()->GetDesc(&type);
            Read(variable.Name);
        }
    }
    for (UINT r = 0; r < shader.BoundResources; ++r)
    {
        D3D11_SHADER_INPUT_BIND_DESC binding{};
        if (reflection->GetResourceBindingDesc(r, &binding) == S_OK)
        {
            Read(binding.Name);
        }
    }
    for (UINT i = 0; i < shader.InputParameters; ++i)
    {
        D3D11_SIGNATURE_PARAMETER_DESC input{};
        if (reflection->GetInputParameterDesc(i, &input) == S_OK)
        {
            Read(input.SemanticName);
        }
    }
    reflection->Release();
    return 0;
}
