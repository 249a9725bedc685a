// Writes the optimised intermediate form of one GLSL ES shader as the body of an HLSL shader for Direct3D shader
// models 2, 3 and 4: only the entry function, wrapped in the engine's fixed structures (shader_names.h):
//
//   FragmentInput VertexMain(VertexInput input)      MergerInput FragmentMain(FragmentInput input)
//   {                                                {
//     FragmentInput output = (FragmentInput)0;         MergerInput output = (MergerInput)0;
//     ...                                              ...
//     return output;                                   return output;
//   }                                                }
//
// Shader inputs are read as input.<name>, outputs written as output.<name>; gl_Position and gl_FragCoord are
// vPosition, gl_FragColor is mFragColor. No uniform, input, output or structure declaration of the entry point is
// written: the shader source builder writes those around this text. Every operation is printed as HLSL with the
// meaning it has in GLSL (matrices keep the engine's convention that a GLSL M * v is mul (M, v)).
#pragma once

#include "engine/shader/shader_ir.h"

#include <string>

namespace Vesk::ShaderKit
{
// printMode: 1 vertex, 2 fragment. shaderModel: 2, 3 or 4 (only texture lookups differ). profile: 0, 1, 2, 91, 92
// or 93, kept for the caller and not used by any printing rule.
std::string shader_opt_print_hlsl(const Program& program, SInt32 printMode, SInt32 shaderModel, SInt32 profile);
} // namespace Vesk::ShaderKit
