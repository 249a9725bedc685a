// Reads arbitrary bytes as a native shader (sub shaders included) and reads every record and name it holds.
#include "engine/resource/shader.h"
#include "fuzz/resource_reader.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace
{
volatile long long gSink;

void ReadAll(const Vesk::Resource::IShader& shader)
{
    using namespace Vesk;
    gSink = static_cast<long long>(shader.GetShaderData().GetByteSize()) + shader.GetPrefixTexts().GetCount() +
            shader.GetCodeTexts().GetCount();
    for (UInt32 i = 0; i <= shader.GetNumberOfConstants(); ++i)
    {
        gSink = shader.GetConstantName(i).GetLength() + shader.GetConstantValue(i).GetLength();
    }
    for (UInt32 i = 0; i <= shader.GetNumberOfConstantBuffers(); ++i)
    {
        gSink = shader.GetConstantBufferName(i).GetLength() + shader.GetConstantBufferUniformIndex(i, 0) +
                shader.GetConstantBufferAlias(i, 0).GetLength();
    }
    for (UInt32 i = 0; i <= shader.GetNumberOfUniforms(); ++i)
    {
        gSink = shader.GetUniformName(i).GetLength() + shader.GetUniformValue(i).GetLength() +
                shader.GetNumberOfUniformAliases(i);
        shader.GetUniformIndex(shader.GetUniformName(i));
    }
    for (UInt32 i = 0; i <= shader.GetNumberOfAttributes(); ++i)
    {
        gSink = shader.GetAttributeName(i).GetLength();
    }
    for (UInt32 i = 0; i <= shader.GetNumberOfVaryings(); ++i)
    {
        gSink = shader.GetVaryingName(i).GetLength();
    }
    for (UInt32 i = 0; i <= shader.GetNumberOfTextures(); ++i)
    {
        gSink = shader.GetTextureName(i).GetLength() + shader.GetTextureSemanticIndex(i, 3);
    }
    for (UInt32 i = 0; i < shader.GetNumberOfSubShaders(); ++i)
    {
        ReadAll(*shader.GetSubShader(i));
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    return Vesk::Fuzzing::ReadResource<Vesk::Resource::NativeShader, Vesk::Resource::IShader>(
        bytes, size, "s", "s.shdr", Vesk::IEnums::ResourceType::SHADER,
        [](const Vesk::Resource::IShader* shader, const Vesk::Resource::IObject&) { ReadAll(*shader); });
}
