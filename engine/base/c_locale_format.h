// printf-style formatting with '.' as the decimal separator whatever the process locale. The application sets
// the numeric locale to the user's for what it shows; numbers that go into engine files and attribute texts must
// not follow it, or they could not be read back.
#pragma once

#include "engine/base/string.h"

#include <locale.h>

namespace Vesk
{
namespace Util
{
String FormatWithCLocale(const Char* format, ...) __attribute__((format(printf, 1, 2)));

// The "C" locale, made once and kept for the whole run: for the C library's *_l conversions.
locale_t GetCLocale();

// While it lives, the calling thread's C library formats and reads numbers in the "C" locale; other threads keep
// theirs.
class CLocaleScope
{
public:
    CLocaleScope();
    ~CLocaleScope();
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

private:
    locale_t mPrevious;
};
} // namespace Util
} // namespace Vesk
