// The output dispatcher of the optimiser front end: prints an optimised program for one output target (see
// shader_optimizer.h), converting between GLSL ES 1.00 and 3.00 on the way.
#pragma once

#include "engine/shader/shader_ir.h"

#include <string>

namespace Vesk::ShaderKit
{
// What the texture lookups of a shader need: an explicit level of detail (or gradients), a shadow sampler; and
// whether it takes derivatives. GLSL ES 1.00 fragment shaders have each only through an extension.
struct TextureUse
{
    bool explicitLod = false;
    bool shadowSampler = false;
    bool derivatives = false;
};

// Sets the flags for what the program uses (it never clears them).
void ScanTextureUse(const Program& program, TextureUse& use);

// The kit's own GLSL text: version line, extension lines and every declaration.
std::string PrintKitGlsl(const Program& program);

// Targets 1 and 2: GLSL ES 1.00 or 3.00 without version line and without uniform, input and output declarations;
// a 3.00 shader printed as 1.00 writes gl_FragColor for mFragColor and turns on the texture LOD, shadow sampler
// and derivative extensions it needs, and a 1.00 shader printed as 3.00 the other way round. Targets 3 to 10: HLSL.
// False (and no text) for a target out of range.
bool shader_opt_print_for_target(Program& program, SInt32 printMode, UInt32 options, SInt32 target,
                                 TextureUse& textureUse, std::string& text);
} // namespace Vesk::ShaderKit
