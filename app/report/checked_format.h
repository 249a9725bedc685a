// printf-style formatting of the block formats, checked against the arguments: a format comes from the language
// library and may be replaced, so its conversions must match the arguments the block passes, in number and in kind.
// A format that does not match gives an empty text (and a log line) instead of reading arguments that are not there.
#pragma once

#include "platform/mfc/cstring.h"

#include <initializer_list>
#include <string>
#include <variant>

using BlockArg = std::variant<int, double, CString>;

// Conversions understood: %d %i (int), %f %e %g %E %G (double), %s (text), with flags, width and precision written
// out (no '*'); "%%" is a percent sign.
CString FormatChecked(const CString& format, std::initializer_list<BlockArg> args);
