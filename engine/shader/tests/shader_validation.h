// Checks printed shaders with glslang's own validator program (glslangValidator, run with an argument vector):
// GLSL as it is, HLSL through glslang's HLSL front end, each completed with the declarations that the shader
// source builder writes around a printed body.
#pragma once

#include "engine/shader/shader_ir.h"

#include <string>

namespace ShaderTest
{
// Empty when the validator accepts the text, else the validator's output.
std::string ValidateGlsl(const std::string& text, Vesk::ShaderKit::Stage stage);
// shaderModel 2 and 3 use the Direct3D 9 sampler forms, 4 the texture objects.
std::string ValidateHlsl(const std::string& text, Vesk::ShaderKit::Stage stage, int shaderModel);

// The declarations of a program's uniforms, inputs and outputs as a GLSL ES text of the given version (100 or 300),
// as the source builder writes them ahead of a target 1 or 2 body.
std::string GlslDeclarations(const Vesk::ShaderKit::Program& program, int version);
// The uniforms, textures and the entry point's structures of a program in HLSL.
std::string HlslDeclarations(const Vesk::ShaderKit::Program& program, int shaderModel);

// A target 1 or 2 body made whole: version line, the body's extension lines, declarations, the rest.
std::string CompleteGlsl(const std::string& body, const Vesk::ShaderKit::Program& program, int version);

// Parses a source with the kit's front end for the tests' own look at its globals (fails the test on error).
Vesk::ShaderKit::Program ParseForTest(const std::string& source, Vesk::ShaderKit::Stage stage);
} // namespace ShaderTest
