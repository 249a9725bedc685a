// Writes the intermediate form as GLSL: the kit's own printer (output target 0, with version line and every
// declaration) and the body printer of the GLSL ES 1.00 and 3.00 targets (no version line, no uniform, input or
// output declarations: the caller writes those). Texture lookups and the fragment output follow the printed
// version, so a 3.00 shader printed for 1.00 reads with texture2D and writes gl_FragColor once the caller renamed it.
#pragma once

#include "engine/shader/shader_ir.h"

#include <string>
#include <vector>

namespace Vesk::ShaderKit
{
struct GlslPrintOptions
{
    SInt32 version = 100;
    bool es = true;
    bool versionLine = true;
    // Leave out the declarations of uniforms, shader inputs and shader outputs at global scope.
    bool skipInterfaceDeclarations = false;
    std::vector<std::string> extensions; // one "#extension <name> : enable" line each
};

std::string PrintGlsl(const Program& program, const GlslPrintOptions& options);
} // namespace Vesk::ShaderKit
