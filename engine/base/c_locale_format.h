// printf-style formatting with '.' as the decimal separator whatever the process locale. The application sets
// the numeric locale to the user's for what it shows; numbers that go into engine files and attribute texts must
// not follow it, or they could not be read back.
#pragma once

#include "engine/base/string.h"

namespace Vesk
{
namespace Util
{
String FormatWithCLocale(const Char* format, ...) __attribute__((format(printf, 1, 2)));
} // namespace Util
} // namespace Vesk
