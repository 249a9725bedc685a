#include "engine/shader/shader_file_probe.h"

#include "engine/base/paths.h"
#include "engine/resource/probe_output.h"
#include "engine/resource/shader.h"

namespace Vesk::Resource
{
Bool ProbeShaderSourceFile(IEnums::ResourceType type, const String& fileName, const Char* extension,
                           IEnums::FileType kind, IEnums::ResourceType* resourceType, IEnums::FileType* fileType,
                           Bool* isValid, Bool* isSupported)
{
    return Shader::IsTypeCompatible(type) && Util::GetFileExtension(fileName).ToLowerUTF8() == extension &&
           AcceptProbe(resourceType, IEnums::ResourceType::SHADER, fileType, kind, isValid, isSupported);
}
} // namespace Vesk::Resource
