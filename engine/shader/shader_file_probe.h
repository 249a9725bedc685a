// The file check shared by the shader resources that take a source file by its extension (GLSL, HLSL).
#pragma once

#include "engine/base/enums.h"
#include "engine/base/string.h"

namespace Vesk::Resource
{
// True when a shader (or any resource) is asked for and the lower-cased extension of fileName is extension; then
// the outputs that are given say SHADER, file type kind, valid and supported.
Bool ProbeShaderSourceFile(IEnums::ResourceType type, const String& fileName, const Char* extension,
                           IEnums::FileType kind, IEnums::ResourceType* resourceType, IEnums::FileType* fileType,
                           Bool* isValid, Bool* isSupported);
} // namespace Vesk::Resource
