// Creates shader resources from arbitrary bytes: the first byte chooses an XML shader description (built for
// GLSL ES 1.00 and shader model 4 HLSL, so the source builder and the optimiser front end run on whatever the
// description holds) or a GLSL source file (optimised as a fragment shader). Every record of the result is read.
#include "engine/base/attributes.h"
#include "engine/shader/glsl_shader.h"
#include "engine/shader/xml_shader.h"
#include "fuzz/resource_reader.h"

#include <cstddef>
#include <cstdint>

namespace
{
volatile long long gSink;

void ReadAll(const Vesk::Resource::IShader& shader)
{
    using namespace Vesk;
    gSink = static_cast<long long>(shader.GetShaderData().GetByteSize()) + shader.GetSourceText().GetLength() +
            shader.GetSecondSourceText().GetLength();
    for (UInt32 i = 0; i < shader.GetNumberOfUniforms(); ++i)
    {
        gSink = shader.GetUniformName(i).GetLength();
    }
    for (UInt32 i = 0; i < shader.GetNumberOfTextures(); ++i)
    {
        gSink = shader.GetTextureName(i).GetLength() + shader.GetTextureUnit(i);
    }
    for (UInt32 i = 0; i < shader.GetNumberOfSubShaders(); ++i)
    {
        ReadAll(*shader.GetSubShader(i));
    }
    Data binary;
    if (const auto* resource = dynamic_cast<const Resource::IObject*>(&shader))
    {
        resource->CreateBinary(binary);
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    using namespace Vesk;
    if (size == 0)
    {
        return 0;
    }
    const ConstData data(bytes + 1, size - 1);
    Util::Attributes attributes;
    std::unique_ptr<Resource::IObject> created;
    if ((bytes[0] & 1) == 0)
    {
        attributes.AddAttribute(String("shaderLanguages"), String("GLSL_ES_120,HLSL_40"));
        attributes.AddAttribute(String("ignoreErrors"), String("true"));
        created = Fuzzing::CreateResource<Resource::XmlShader>(data, "s", "s.xml", IEnums::ResourceType::SHADER,
                                                               IEnums::FileCategory::ROOT, &attributes);
    }
    else
    {
        attributes.AddAttribute(String("shaderType"), String("FRAGMENT"));
        attributes.AddAttribute(String("enableOptimization"), String("true"));
        created = Fuzzing::CreateResource<Resource::GlslShader>(data, "s", "s.glsl", IEnums::ResourceType::SHADER,
                                                                IEnums::FileCategory::ROOT, &attributes);
    }
    if (const auto* shader = dynamic_cast<const Resource::IShader*>(created.get()))
    {
        ReadAll(*shader);
    }
    return 0;
}
