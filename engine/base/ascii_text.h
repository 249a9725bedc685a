// The character tests of the engine's own text readers: plain ASCII, whatever the C library's locale says.
#pragma once

#include "engine/base/string.h"
#include "engine/base/types.h"

namespace Vesk
{
// Space, tab, line feed, vertical tab, form feed or carriage return.
constexpr Bool IsBlank(Char c)
{
    return c == ' ' || (c >= 9 && c <= 13);
}

constexpr Bool IsAsciiDigit(Char c)
{
    return c >= '0' && c <= '9';
}

constexpr Bool IsAsciiLetter(Char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// What may follow an integer: the end, a blank or '.'.
inline Bool IsIntegerEnd(const String& text, SInt32 consumed)
{
    return consumed >= text.GetLength() || IsBlank(text[consumed]) || text[consumed] == '.';
}

// What may follow a floating-point number: the end, a blank, or 'f' followed by the end or a blank.
inline Bool IsFloatEnd(const String& text, SInt32 consumed)
{
    const SInt32 length = text.GetLength();
    if (consumed >= length || IsBlank(text[consumed]))
    {
        return true;
    }
    return text[consumed] == 'f' && (consumed + 1 >= length || IsBlank(text[consumed + 1]));
}
} // namespace Vesk
