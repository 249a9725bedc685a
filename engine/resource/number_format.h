// Checks a printf format that comes from outside data (an expression in an attribute) before it is used with one
// number: it must hold exactly one conversion of the number's kind, with optional flags, width and precision
// (each at most two digits), and no length modifier, '*' or other conversion; "%%" may stand anywhere.
#pragma once

#include "engine/base/string.h"

namespace Vesk::Util
{
enum class NumberFormatKind
{
    FLOATING, // one Double: f F e E g G a A
    INTEGER,  // one SInt32: d i o u x X
};

Bool IsValidNumberFormat(const String& format, NumberFormatKind kind);
} // namespace Vesk::Util
