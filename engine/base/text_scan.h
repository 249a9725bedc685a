// What the engine's text readers test characters with: ASCII classes that no locale changes and that take any char
// (the C library's take only unsigned char values and follow the locale), and where a number of the engine's text
// forms may end.
#pragma once

#include "engine/base/string.h"
#include "engine/base/types.h"

namespace Vesk::Util
{
// Space, tab, line feed, vertical tab, form feed and carriage return: the "C" locale's isspace.
inline Bool IsBlank(Char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

inline Bool IsAsciiLetter(Char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

inline Bool IsAsciiDigit(Char c)
{
    return c >= '0' && c <= '9';
}

// What may follow an integer of consumed characters: the end, a blank, or a '.'.
inline Bool IsIntegerEnd(const String& text, SInt32 consumed)
{
    return consumed >= text.GetLength() || IsBlank(text[consumed]) || text[consumed] == '.';
}

// What may follow a floating-point number of consumed characters: the end, a blank, or 'f' followed by the end or
// a blank.
inline Bool IsFloatEnd(const String& text, SInt32 consumed)
{
    const SInt32 length = text.GetLength();
    if (consumed >= length || IsBlank(text[consumed]))
    {
        return true;
    }
    return text[consumed] == 'f' && (consumed + 1 >= length || IsBlank(text[consumed + 1]));
}
} // namespace Vesk::Util
