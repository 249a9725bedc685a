// The two reporting forms of the attribute getters behind one small object: the Result form adds messages to the
// caller's Result, the flag form prints them through the error output under the getter's signature and sets the
// caller's failed flag (never clearing it).
#pragma once

#include "engine/base/c_runtime.h"
#include "engine/base/result.h"
#include "engine/base/types.h"

namespace Vesk::Util
{
class AttributeReport
{
public:
    AttributeReport(Result& result, const Char* signature, UInt32 line)
        : mResult(&result), mSignature(signature), mLine(line)
    {
    }
    AttributeReport(Bool& failed, const Char* signature, UInt32 line)
        : mFailed(&failed), mSignature(signature), mLine(line)
    {
    }

    // A failure: added to the Result, or printed with the flag set.
    void Error(SInt32 code, const Char* format, ...) const VESK_PRINTF_FORMAT(3, 4);
    // A failure that the flag form does not print.
    void QuietError(SInt32 code, const Char* format, ...) const VESK_PRINTF_FORMAT(3, 4);
    // A warning: added to the Result, or printed without touching the flag.
    void Warning(const Char* format, ...) const VESK_PRINTF_FORMAT(2, 3);

    Result* GetResult() const { return mResult; }
    Bool* GetFailed() const { return mFailed; }

private:
    void Emit(SInt32 code, Bool print, Bool fail, const Char* format, va_list arguments) const VESK_PRINTF_FORMAT(5, 0);

    Result* mResult = nullptr;
    Bool* mFailed = nullptr;
    const Char* mSignature;
    UInt32 mLine;
};

// Result codes the getters use.
constexpr SInt32 kParsingError = 3;
constexpr SInt32 kNumberConversionError = 5;
constexpr SInt32 kUnspecifiedWarning = 12;
} // namespace Vesk::Util
