// The per-character UTF-8 codec and the single-character converters between UTF-8 and UTF-16 (and the
// platform's wide characters). The String's UTF-8 members and every walk over text characters are built on it.
//
// Decoding accepts only well-formed UTF-8: overlong forms (such as C0 AF for '/' or C0 80 for a zero byte),
// encoded surrogates and values above 0x10FFFF are rejected, so a check made on the bytes of a text (a path
// check, for example) cannot be passed by a disguised character that a later conversion would turn into a
// different one. Inputs are read only as far as the sequence is valid, so a zero-terminated input is never read
// past its terminator.
#pragma once

#include "engine/base/types.h"

namespace Vesk
{
// The platform's wide character. Where it is 16 bits wide it holds UTF-16 units; where it is 32 bits wide (Linux)
// it holds whole code points, which is what the platform's wide-character functions expect.
using WideChar = wchar_t;

namespace Util
{
// Whether a byte continues a UTF-8 sequence (10xxxxxx) instead of starting a character.
inline Bool IsContinuation(UInt8 byte)
{
    return (byte & 0xC0) == 0x80;
}

// The UTF-16 surrogates: a high one starts a pair, a low one ends it.
inline Bool IsHighSurrogate(UInt32 unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

inline Bool IsLowSurrogate(UInt32 unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Writes the UTF-8 form of a code point. count: in, the room in bytes; out, the bytes written (0 on failure).
// Fails above 0x10FFFF and when the room is too small. Surrogate code points are encoded like any other.
Bool EncodeUTF8(UInt32 codePoint, Char* output, UInt32& count);

// Decodes the character at input. consumed is set in every case; on failure it is the position of the first
// offending byte (at least 1), so a caller may skip the broken sequence.
Bool DecodeUTF8(const Char* input, UInt32& codePoint, UInt32& consumed);

// Converts one UTF-16 character (a unit or a surrogate pair) into UTF-8. consumed: units read (1 or 2).
// count: in, the room in bytes; out, the bytes written (0 on failure). A high surrogate without a low one after
// it fails after 1 unit; a lone low surrogate is encoded as its own value.
Bool UTF16ToUTF8Char(const UInt16* input, UInt32& consumed, Char* output, UInt32& count);
Bool UTF16ToUTF8Char(const WideChar* input, UInt32& consumed, Char* output, UInt32& count);

// Converts one UTF-8 character into UTF-16 units (one unit, or a surrogate pair from 0x10000 on).
// consumed: bytes read as DecodeUTF8 reports. count: in, the room in units; out, the units written (0 on failure).
Bool UTF8ToUTF16Char(const Char* input, UInt32& consumed, UInt16* output, UInt32& count);
// The wide form writes UTF-16 units where the wide character is 16 bits wide and one code point where it is 32.
Bool UTF8ToUTF16Char(const Char* input, UInt32& consumed, WideChar* output, UInt32& count);
} // namespace Util
} // namespace Vesk
