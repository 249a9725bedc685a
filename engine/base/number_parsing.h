// Reading one number from the start of a text, with the C library's conversion rules but always with '.' as the
// decimal point, whatever locale the application has set. Each function tells how many characters it consumed
// and does not judge what follows: the string conversions check the rest of the text themselves.
//
// Every Parse function stores the consumed count, and stores the value only on success. It fails when nothing
// was consumed or the value is out of range (for the floating forms also on underflow). The 32-bit integer
// forms check the 32-bit range even where the C library's long is 64 bits wide, so "99999999999" fails as an
// SInt32 or UInt32.
#pragma once

#include "engine/base/types.h"

namespace Vesk
{
class String;

namespace System
{
// strtod rules: leading white space, sign, decimal or hexadecimal digits, exponent, "inf" and "nan" forms,
// correctly rounded in the current rounding mode.
Bool ParseDouble(const String& text, Double& value, UInt32& consumed);
// The same rules converted directly to single precision.
Bool ParseFloat(const String& text, Float& value, UInt32& consumed);
// strtol rules in the given base (0: the prefix decides between 8, 10 and 16).
Bool ParseSInt32(const String& text, SInt32& value, UInt32& consumed, SInt32 base);
Bool ParseSInt64(const String& text, SInt64& value, UInt32& consumed, SInt32 base);
// strtoul rules: a leading '-' negates in unsigned arithmetic ("-1" gives 4294967295), after the magnitude
// was checked against the 32-bit range.
Bool ParseUInt32(const String& text, UInt32& value, UInt32& consumed, SInt32 base);
Bool ParseUInt64(const String& text, UInt64& value, UInt32& consumed, SInt32 base);

// Reads fields from the text by a scanf format (the C library's sscanf, with '.' as the decimal point); returns
// the number of fields assigned, or -1 when the text ends before the first conversion. The format must be a
// constant of the program, never text from outside: its conversions decide what is written through the
// pointers, which the compiler checks against a literal format.
SInt32 ScanString(const String& text, const Char* format, ...) __attribute__((format(scanf, 2, 3)));
} // namespace System
} // namespace Vesk
