#include "engine/base/c_locale_format.h"

#include "engine/base/c_runtime.h"

#include <clocale>
#include <cstdarg>
#include <locale.h>

namespace Vesk
{
namespace Util
{
namespace
{
// The "C" locale object is made once and kept for the whole run; uselocale switches only the calling thread.
locale_t GetCLocale()
{
    static const locale_t cLocale = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
    return cLocale;
}

class ThreadLocaleScope
{
public:
    explicit ThreadLocaleScope(locale_t locale) : mPrevious(locale ? uselocale(locale) : nullptr) {}
    ~ThreadLocaleScope()
    {
        if (mPrevious)
        {
            uselocale(mPrevious);
        }
    }
    ThreadLocaleScope(const ThreadLocaleScope&) = delete;
    ThreadLocaleScope& operator=(const ThreadLocaleScope&) = delete;

private:
    locale_t mPrevious;
};
} // namespace

String FormatWithCLocale(const Char* format, ...)
{
    ThreadLocaleScope scope(GetCLocale());
    va_list arguments;
    va_start(arguments, format);
    String text = System::VPrintToString(format, arguments);
    va_end(arguments);
    return text;
}
} // namespace Util
} // namespace Vesk
