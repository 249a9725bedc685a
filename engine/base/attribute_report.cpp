#include "engine/base/attribute_report.h"

#include "engine/base/error_output.h"
#include "engine/base/string.h"

#include <cstdio>

namespace Vesk::Util
{
void AttributeReport::Emit(SInt32 code, Bool print, Bool fail, const Char* format, va_list arguments) const
{
    if (mResult != nullptr)
    {
        mResult->VAdd(code, format, arguments);
        return;
    }
    if (print)
    {
        Char buffer[1024];
        std::vsnprintf(buffer, sizeof(buffer), format, arguments);
        System::PrintError(mSignature, mLine, "%s", buffer);
    }
    if (fail && mFailed != nullptr)
    {
        *mFailed = true;
    }
}

void AttributeReport::Error(SInt32 code, const Char* format, ...) const
{
    va_list arguments;
    va_start(arguments, format);
    Emit(code, true, true, format, arguments);
    va_end(arguments);
}

void AttributeReport::QuietError(SInt32 code, const Char* format, ...) const
{
    va_list arguments;
    va_start(arguments, format);
    Emit(code, false, true, format, arguments);
    va_end(arguments);
}

void AttributeReport::Warning(const Char* format, ...) const
{
    va_list arguments;
    va_start(arguments, format);
    Emit(kUnspecifiedWarning, true, false, format, arguments);
    va_end(arguments);
}

} // namespace Vesk::Util
