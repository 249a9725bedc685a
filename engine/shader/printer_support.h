// What the GLSL and HLSL printers share: the numbering of variable names and the text of float constants.
#pragma once

#include "engine/shader/shader_ir.h"

#include <string>
#include <unordered_map>

namespace Vesk::ShaderKit
{
// Compiler temporaries print as "tmpvar_<n>" and variables of functions as "<name>_<n>", numbered in the order the
// printer meets them (one counter for the whole print), so that shadowed and inlined names never collide. Every
// other variable keeps its own name.
class NameTable
{
public:
    const std::string& Name(const Variable* variable);

private:
    std::unordered_map<const Variable*, std::string> mNames;
    UInt32 mCounter = 0;
};

// "%.7g" with one leading zero of the exponent removed and ".0" added when the text has neither a point nor an
// exponent; infinities print as "(1.0/0.0)" and "(-1.0/0.0)", NaN as "(0.0/0.0)".
std::string FormatFloat(float value);

void Indent(std::string& out, int level);
} // namespace Vesk::ShaderKit
