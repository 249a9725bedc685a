// The engine's only door to the C library. Engine code names no C function directly; it calls these thin
// wrappers, which behave exactly as the C functions they wrap (no argument checks: a null pointer or a wrong
// count is the caller's fault, as with the C function).
//
// Formatting follows the printf rules of the C library under the process's current numeric locale, so a
// floating-point value may be printed with ',' when the application has set a user locale. Text written into
// engine files must therefore not be produced with these functions (the number writers of the text conversions
// are locale-independent).
#pragma once

#include "engine/base/types.h"

#include <cstdarg>

#define VESK_PRINTF_FORMAT(formatIndex, firstArgument) __attribute__((format(printf, formatIndex, firstArgument)))

namespace Vesk
{
class String;

namespace System
{
// The memory and length wrappers sit under almost every engine operation, so they are inline and let the
// compiler treat them as the C functions they are.
inline void* MemCopy(void* destination, const void* source, UInt64 count)
{
    return __builtin_memcpy(destination, source, count);
}
inline void* MemMove(void* destination, const void* source, UInt64 count)
{
    return __builtin_memmove(destination, source, count);
}
inline void* MemSet(void* destination, SInt32 value, UInt64 count)
{
    return __builtin_memset(destination, value, count);
}
inline SInt32 MemCompare(const void* first, const void* second, UInt64 count)
{
    return __builtin_memcmp(first, second, count);
}
inline UInt64 StrLength(const Char* text)
{
    return __builtin_strlen(text);
}
// -1, 0 or 1 by the first differing byte compared unsigned; 0 when both texts end together.
SInt32 StrCompare(const Char* first, const Char* second);

Bool IsAlpha(SInt32 character);
Bool IsAlphaNumeric(SInt32 character);
Bool IsControl(SInt32 character);
Bool IsDigit(SInt32 character);
Bool IsHexDigit(SInt32 character);
Bool IsPunctuation(SInt32 character);
Bool IsSpace(SInt32 character);

using CompareFunction = int (*)(const void*, const void*);
void Sort(void* items, UInt32 count, UInt32 itemSize, CompareFunction compare);
void* BinarySearch(const void* key, const void* items, UInt32 count, UInt32 itemSize, CompareFunction compare);

// The C library's single shared generator; engine code uses its own generators instead.
SInt32 Rand();
void SeedRand(UInt32 seed);

void* Malloc(UInt64 size);
void Free(void* pointer);

[[noreturn]] void Abort();
[[noreturn]] void Exit(SInt32 status);

// Runs a command line through the command processor. It takes only commands the program builds from its own
// constant text: never pass it text that comes from files, documents, the network or the user, because the
// command processor would interpret any metacharacters in it. External programs are started through the
// platform process call with an argument vector instead.
SInt32 Execute(const Char* commandLine);

// snprintf contract: at most size - 1 characters and a zero byte are written; the result is the length of the
// full text (a result at or above the size means the text was cut), or -1 on a format error.
SInt32 PrintToBuffer(Char* buffer, UInt32 size, const Char* format, ...) VESK_PRINTF_FORMAT(3, 4);
SInt32 VPrintToBuffer(Char* buffer, UInt64 size, const Char* format, va_list arguments) VESK_PRINTF_FORMAT(3, 0);

// A new String holding the formatted text; empty on a format error.
String PrintToString(const Char* format, ...) VESK_PRINTF_FORMAT(1, 2);
String VPrintToString(const Char* format, va_list arguments) VESK_PRINTF_FORMAT(1, 0);

// Opens the file for appending (creating it), writes the formatted text and closes it again, so nothing stays
// buffered between calls. Returns the count vfprintf reports, or -1 when the file cannot be opened.
SInt32 AppendPrintToFile(const Char* path, const Char* format, ...) VESK_PRINTF_FORMAT(2, 3);
SInt32 PrintToStdOut(const Char* format, ...) VESK_PRINTF_FORMAT(1, 2);
} // namespace System

namespace Util
{
String PrintToString(const Char* format, ...) VESK_PRINTF_FORMAT(1, 2);

template <typename T> void Swap(T& first, T& second)
{
    T held = static_cast<T&&>(first);
    first = static_cast<T&&>(second);
    second = static_cast<T&&>(held);
}
} // namespace Util

namespace Math
{
// On a tie the first value is returned.
template <typename T> const T& Min(const T& first, const T& second)
{
    return second < first ? second : first;
}
} // namespace Math
} // namespace Vesk
