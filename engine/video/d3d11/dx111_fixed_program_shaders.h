// The compiled shaders of the Direct3D 11 fixed-function branches: the vertex shaders of branches 0 to 31, then
// their pixel shaders. The table is program data, generated at build time from fixed_shaders/fixed_program.hlsl
// through the Direct3D layer's compiler (fixed_shaders/fixed_shader_writer.cpp).
#pragma once

#include "engine/video/d3d11/dx111_renderer.h"

namespace Vesk::Video::Dx111
{
extern const ShaderDescriptor kFixedProgramShaders[2 * Renderer::kNumberOfFixedProgramBranches];
} // namespace Vesk::Video::Dx111
