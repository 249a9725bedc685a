#include "engine/shader/shader_classes.h"

#include "engine/resource/creator_table.h"
#include "engine/shader/glsl_shader.h"
#include "engine/shader/hlsl_shader.h"
#include "engine/shader/xml_shader.h"

namespace Vesk::Resource
{
namespace
{
[[maybe_unused]] const Bool kBoundAtStart = BindShaderClasses();
} // namespace

Bool BindShaderClasses()
{
    Bool bound = true;
    for (const ObjectClassInfo* record :
         {&GlslShader::GetStaticClassInfo(), &HlslShader::GetStaticClassInfo(), &XmlShader::GetStaticClassInfo()})
    {
        bound = BindCreatorClass(*record) && bound;
    }
    return bound;
}
} // namespace Vesk::Resource
