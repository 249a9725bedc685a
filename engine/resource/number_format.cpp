#include "engine/resource/number_format.h"
#include "engine/base/text_scan.h"

#include <cstring>

namespace Vesk::Util
{
namespace
{
// Skips up to two digits; false when there are more.
Bool SkipDigits(const Char* chars, SInt32 length, SInt32& i)
{
    const SInt32 start = i;
    while (i < length && IsAsciiDigit(chars[i]))
    {
        ++i;
    }
    return i - start <= 2;
}
} // namespace

Bool IsValidNumberFormat(const String& format, NumberFormatKind kind)
{
    const Char* conversions = kind == NumberFormatKind::FLOATING ? "fFeEgGaA" : "diouxX";
    const Char* chars = format.Begin();
    const SInt32 length = format.GetLength();
    SInt32 count = 0;
    for (SInt32 i = 0; i < length; ++i)
    {
        if (chars[i] == 0)
        {
            return false;
        }
        if (chars[i] != '%')
        {
            continue;
        }
        if (++i < length && chars[i] == '%')
        {
            continue;
        }
        while (i < length && std::strchr("-+ #0", chars[i]) != nullptr && chars[i] != 0)
        {
            ++i;
        }
        if (!SkipDigits(chars, length, i))
        {
            return false;
        }
        if (i < length && chars[i] == '.')
        {
            ++i;
            if (!SkipDigits(chars, length, i))
            {
                return false;
            }
        }
        if (i >= length || chars[i] == 0 || std::strchr(conversions, chars[i]) == nullptr)
        {
            return false;
        }
        ++count;
    }
    return count == 1;
}
} // namespace Vesk::Util
