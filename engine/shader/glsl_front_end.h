// The front end of the GLSL compiler kit: glslang preprocesses, parses and checks the source (and links it as a
// one-shader program, which finds a missing main); the checked syntax tree is then turned into the engine's
// intermediate form (shader_ir.h). Side effects inside expressions (assignments, increments, calls of the
// shader's own functions, short-circuit operands with side effects) become statements; for, while and do loops
// become endless loops with break statements; switch statements become a loop that runs once.
#pragma once

#include "engine/shader/shader_ir.h"

#include <string>

namespace Vesk::ShaderKit
{
struct FrontEndOptions
{
    Stage stage = Stage::Vertex;
    SInt32 defaultVersion = 100; // used when the source has no #version line
    bool es = true;              // the default profile: GLSL ES or desktop GLSL
    bool link = true;            // false for a piece of a shader: no check for main
};

// glslang keeps process-wide tables of its built-ins; every user holds them between these two calls.
void AcquireCompilerData();
void ReleaseCompilerData();

// Parses, checks and converts one shader. On failure the program is left empty and the log says why; glslang's
// messages are appended to the log either way.
bool ParseGlsl(const char* source, const FrontEndOptions& options, Program& program, std::string& log);
} // namespace Vesk::ShaderKit
