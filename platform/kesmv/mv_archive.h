// Checks shared by the scene classes when they read archives: a stored file is outside data, so
// versions, counts and numbers are checked before use and a bad one fails the read as a bad schema.
#pragma once

#include "platform/mfc/archive.h"

#include <initializer_list>

namespace MvArchive
{
// Largest element count any scene record accepts from a file.
constexpr DWORD kMaxCount = 65536;

// Writes the version word of a class record, or reads it and refuses versions newer than current.
WORD Version(CArchive& ar, WORD current);
// Reads an element count and refuses one above the limit.
DWORD ReadCount(CArchive& ar, DWORD limit = kMaxCount);
void RequireFinite(CArchive& ar, std::initializer_list<double> values);
[[noreturn]] void Fail(CArchive& ar);
} // namespace MvArchive
