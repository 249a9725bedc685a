// Whether the engine's error and debug lines (error_output.h) reach standard error: on unless switched off. A
// program that feeds the engine bad input on purpose, millions of times (a fuzz target), switches it off; the log
// file, when one is set, still gets every line.
#pragma once

#include "engine/base/types.h"

namespace Vesk::System
{
void SetStandardErrorOutput(Bool on);
Bool GetStandardErrorOutput();
} // namespace Vesk::System
