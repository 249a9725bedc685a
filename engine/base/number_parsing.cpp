#include "engine/base/number_parsing.h"

#include "engine/base/c_locale_format.h"
#include "engine/base/string.h"
#include "engine/base/text_scan.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <locale.h>

namespace Vesk::System
{
namespace
{
// Runs one C conversion from the start of the text and always reports how far it got. The end pointer starts at
// the text: glibc leaves it untouched for an invalid base, which must read as "nothing consumed".
template <typename Conversion>
auto Convert(const String& text, UInt32& consumed, Bool& rangeError, Conversion conversion)
{
    const Char* start = text.Begin();
    Char* end = const_cast<Char*>(start);
    errno = 0;
    const auto converted = conversion(start, &end);
    rangeError = errno == ERANGE;
    consumed = UInt32(end - start);
    return converted;
}

// The caller's value is written only when the conversion consumed something and reported no range error.
template <typename Target, typename Source>
Bool Store(Target& value, Source converted, UInt32 consumed, Bool rangeError)
{
    if (consumed == 0 || rangeError)
    {
        return false;
    }
    value = Target(converted);
    return true;
}

// Whether the first non-blank character is '-', the sign that strtoul applies after reading the magnitude.
Bool HasMinusSign(const Char* text)
{
    while (Util::IsBlank(*text))
    {
        ++text;
    }
    return *text == '-';
}

} // namespace

Bool ParseDouble(const String& text, Double& value, UInt32& consumed)
{
    Bool rangeError = false;
    const Double converted =
        Convert(text, consumed, rangeError,
                [](const Char* start, Char** end) { return strtod_l(start, end, Util::GetCLocale()); });
    return Store(value, converted, consumed, rangeError);
}

Bool ParseFloat(const String& text, Float& value, UInt32& consumed)
{
    Bool rangeError = false;
    const Float converted =
        Convert(text, consumed, rangeError,
                [](const Char* start, Char** end) { return strtof_l(start, end, Util::GetCLocale()); });
    return Store(value, converted, consumed, rangeError);
}

Bool ParseSInt32(const String& text, SInt32& value, UInt32& consumed, SInt32 base)
{
    Bool rangeError = false;
    const long long converted =
        Convert(text, consumed, rangeError,
                [base](const Char* start, Char** end) { return strtoll_l(start, end, base, Util::GetCLocale()); });
    rangeError =
        rangeError || converted < std::numeric_limits<SInt32>::min() || converted > std::numeric_limits<SInt32>::max();
    return Store(value, converted, consumed, rangeError);
}

Bool ParseSInt64(const String& text, SInt64& value, UInt32& consumed, SInt32 base)
{
    Bool rangeError = false;
    const long long converted =
        Convert(text, consumed, rangeError,
                [base](const Char* start, Char** end) { return strtoll_l(start, end, base, Util::GetCLocale()); });
    return Store(value, converted, consumed, rangeError);
}

Bool ParseUInt32(const String& text, UInt32& value, UInt32& consumed, SInt32 base)
{
    Bool rangeError = false;
    const unsigned long long converted =
        Convert(text, consumed, rangeError,
                [base](const Char* start, Char** end) { return strtoull_l(start, end, base, Util::GetCLocale()); });
    // strtoull has already negated a '-' text in 64 bits; undo that to check the magnitude against 32 bits,
    // then negate in 32 bits as a 32-bit strtoul does.
    const Bool negative = consumed != 0 && HasMinusSign(text.Begin());
    const unsigned long long magnitude = negative ? 0ull - converted : converted;
    rangeError = rangeError || magnitude > std::numeric_limits<UInt32>::max();
    const UInt32 result = negative ? UInt32(0u - UInt32(magnitude)) : UInt32(magnitude);
    return Store(value, result, consumed, rangeError);
}

Bool ParseUInt64(const String& text, UInt64& value, UInt32& consumed, SInt32 base)
{
    Bool rangeError = false;
    const unsigned long long converted =
        Convert(text, consumed, rangeError,
                [base](const Char* start, Char** end) { return strtoull_l(start, end, base, Util::GetCLocale()); });
    return Store(value, converted, consumed, rangeError);
}

SInt32 ScanString(const String& text, const Char* format, ...)
{
    const Util::CLocaleScope classic;
    va_list arguments;
    va_start(arguments, format);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    const int fields = vsscanf(text.Begin(), format, arguments);
#pragma GCC diagnostic pop
    va_end(arguments);
    return SInt32(fields);
}
} // namespace Vesk::System
