// Vesk::Result: collects the problems of a load, import or parse instead of stopping at the first one. Three lists,
// each in the order of adding: errors (ResultCode values 1 to 11), warnings (12) and infos (13). The collector never
// fails: other codes are dropped and indices past the end read as code 0 and the empty text.
#pragma once

#include "engine/base/array.h"
#include "engine/base/c_runtime.h"
#include "engine/base/string.h"
#include "engine/base/types.h"

#include <cstdarg>

namespace Vesk
{
class Result
{
public:
    struct Entry
    {
        using BitwiseRelocatable = void;
        SInt32 code;
        String text;
    };

    Result() = default;

    // Formats the text and files it by its code; a code outside 1 to 13 is ignored and nothing is formatted.
    void Add(SInt32 code, const Char* format, ...) VESK_PRINTF_FORMAT(3, 4);
    void VAdd(SInt32 code, const Char* format, va_list arguments) VESK_PRINTF_FORMAT(3, 0);
    // Empties all three lists, then adds.
    void Set(SInt32 code, const Char* format, ...) VESK_PRINTF_FORMAT(3, 4);
    // Appends the other's infos, warnings and errors to the lists of the same kind, in order.
    void Append(const Result& other);
    void Clear();

    Bool HasErrors() const { return mErrors.GetCount() > 0; }
    Bool HasWarnings() const { return mWarnings.GetCount() > 0; }
    Bool HasInfos() const { return mInfos.GetCount() > 0; }
    // Neither warnings nor errors; infos do not count.
    Bool IsClean() const { return !HasErrors() && !HasWarnings(); }

    UInt32 GetNumberOfErrors() const { return static_cast<UInt32>(mErrors.GetCount()); }
    UInt32 GetNumberOfWarnings() const { return static_cast<UInt32>(mWarnings.GetCount()); }
    UInt32 GetNumberOfInfos() const { return static_cast<UInt32>(mInfos.GetCount()); }

    SInt32 GetErrorCode(UInt32 index) const { return CodeAt(mErrors, index); }
    SInt32 GetWarningCode(UInt32 index) const { return CodeAt(mWarnings, index); }
    SInt32 GetInfoCode(UInt32 index) const { return CodeAt(mInfos, index); }
    const String& GetErrorText(UInt32 index) const { return TextAt(mErrors, index); }
    const String& GetWarningText(UInt32 index) const { return TextAt(mWarnings, index); }
    const String& GetInfoText(UInt32 index) const { return TextAt(mInfos, index); }

    // The texts of one list, each followed by "\n".
    String GetErrorsString() const { return Join(mErrors); }
    String GetWarningsString() const { return Join(mWarnings); }
    String GetInfosString() const { return Join(mInfos); }
    // Errors, then warnings, then infos, each text followed by "\n".
    String GetString() const;

private:
    Array<Entry>* ListFor(SInt32 code);
    static SInt32 CodeAt(const Array<Entry>& list, UInt32 index);
    static const String& TextAt(const Array<Entry>& list, UInt32 index);
    static String Join(const Array<Entry>& list);

    Array<Entry> mInfos;
    Array<Entry> mWarnings;
    Array<Entry> mErrors;
};
} // namespace Vesk
