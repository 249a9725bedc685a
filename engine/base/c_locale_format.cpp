#include "engine/base/c_locale_format.h"

#include "engine/base/c_runtime.h"

#include <clocale>
#include <cstdarg>
#include <locale.h>

namespace Vesk
{
namespace Util
{
locale_t GetCLocale()
{
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return cLocale;
}

CLocaleScope::CLocaleScope() : mPrevious(GetCLocale() ? uselocale(GetCLocale()) : nullptr) {}

CLocaleScope::~CLocaleScope()
{
    if (mPrevious)
    {
        uselocale(mPrevious);
    }
}

String FormatWithCLocale(const Char* format, ...)
{
    const CLocaleScope scope;
    va_list arguments;
    va_start(arguments, format);
    String text = System::VPrintToString(format, arguments);
    va_end(arguments);
    return text;
}
} // namespace Util
} // namespace Vesk
