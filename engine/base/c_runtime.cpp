#include "engine/base/c_runtime.h"

#include "engine/base/string.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

namespace Vesk::System
{
SInt32 StrCompare(const Char* first, const Char* second)
{
    const auto* a = reinterpret_cast<const UInt8*>(first);
    const auto* b = reinterpret_cast<const UInt8*>(second);
    for (;; ++a, ++b)
    {
        if (*a != *b)
        {
            return *a < *b ? -1 : 1;
        }
        if (*a == 0)
        {
            return 0;
        }
    }
}

Bool IsAlpha(SInt32 character)
{
    return std::isalpha(character) != 0;
}

Bool IsAlphaNumeric(SInt32 character)
{
    return std::isalnum(character) != 0;
}

Bool IsControl(SInt32 character)
{
    return std::iscntrl(character) != 0;
}

Bool IsDigit(SInt32 character)
{
    return std::isdigit(character) != 0;
}

Bool IsHexDigit(SInt32 character)
{
    return std::isxdigit(character) != 0;
}

Bool IsPunctuation(SInt32 character)
{
    return std::ispunct(character) != 0;
}

Bool IsSpace(SInt32 character)
{
    return std::isspace(character) != 0;
}

void Sort(void* items, UInt32 count, UInt32 itemSize, CompareFunction compare)
{
    std::qsort(items, count, itemSize, compare);
}

void* BinarySearch(const void* key, const void* items, UInt32 count, UInt32 itemSize, CompareFunction compare)
{
    return std::bsearch(key, items, count, itemSize, compare);
}

SInt32 Rand()
{
    return std::rand();
}

void SeedRand(UInt32 seed)
{
    std::srand(seed);
}

void* Malloc(UInt64 size)
{
    return std::malloc(size);
}

void Free(void* pointer)
{
    std::free(pointer);
}

void Abort()
{
    std::abort();
}

void Exit(SInt32 status)
{
    std::exit(status);
}

SInt32 Execute(const Char* commandLine)
{
    return std::system(commandLine);
}

SInt32 PrintToBuffer(Char* buffer, UInt32 size, const Char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const SInt32 result = VPrintToBuffer(buffer, size, format, arguments);
    va_end(arguments);
    return result;
}

SInt32 VPrintToBuffer(Char* buffer, UInt64 size, const Char* format, va_list arguments)
{
    const int result = std::vsnprintf(buffer, size, format, arguments);
    return result < 0 ? -1 : result;
}

String PrintToString(const Char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    String result = VPrintToString(format, arguments);
    va_end(arguments);
    return result;
}

String VPrintToString(const Char* format, va_list arguments)
{
    // The list is walked twice (measure, then write); a va_list may be used only once, so each pass gets a copy.
    va_list measure;
    va_copy(measure, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    String result;
    if (length <= 0)
    {
        return result;
    }
    result.AppendFill(0, static_cast<UInt32>(length));
    if (result.GetLength() != length)
    {
        return String();
    }
    va_list write;
    va_copy(write, arguments);
    // The String was just built and is its only holder, so its characters may be written directly.
    std::vsnprintf(const_cast<Char*>(result.Begin()), static_cast<size_t>(length) + 1, format, write);
    va_end(write);
    return result;
}

SInt32 AppendPrintToFile(const Char* path, const Char* format, ...)
{
    std::FILE* file = std::fopen(path, "ab+");
    if (file == nullptr)
    {
        return -1;
    }
    va_list arguments;
    va_start(arguments, format);
    const SInt32 result = std::vfprintf(file, format, arguments);
    va_end(arguments);
    std::fclose(file);
    return result;
}

SInt32 PrintToStdOut(const Char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const SInt32 result = std::vprintf(format, arguments);
    va_end(arguments);
    return result;
}
} // namespace Vesk::System

namespace Vesk::Util
{
String PrintToString(const Char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    String result = System::VPrintToString(format, arguments);
    va_end(arguments);
    return result;
}
} // namespace Vesk::Util
