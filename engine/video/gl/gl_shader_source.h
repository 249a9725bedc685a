// The GLSL rewriting of the GL platform layer: every shader of the OpenGL back ends is written in GLSL ES (1.00 for
// the ES 2.0 back end, 3.00 for the ES 3.0 one) and passes this text rewrite just before it is compiled, so that a
// desktop driver accepts it. The rewrite maps the version line to desktop GLSL, defines the precision qualifiers
// away, strips comments and precision statements, and renames the ES extension functions and directives to the
// desktop extensions that the platform record reports. It edits whole strings; it does not parse GLSL.
#pragma once

#include "engine/base/enums.h"
#include "engine/base/string.h"

namespace Vesk::Video::GlPlatform
{
// GLSL ES 1.00 sources of the ES 2.0 back end.
String PrepareVertexShaderSource(const String& source);
String PrepareFragmentShaderSource(const String& source);
// GLSL ES 3.00 sources of the ES 3.0 back end.
String PrepareVertexShaderSource300(const String& source);
String PrepareFragmentShaderSource300(const String& source);
// The rewrite itself; the language chooses the version line of a source that has none (#version 120 for
// GLSL_ES_120, #version 330 for GLSL_ES_300, none otherwise). The shader type changes nothing.
String TranslateShaderSource(IEnums::ShaderType type, IEnums::ShaderLanguage language, const String& source);
} // namespace Vesk::Video::GlPlatform
