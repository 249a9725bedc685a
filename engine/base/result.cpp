#include "engine/base/result.h"

#include "engine/base/string_utils.h"

#include <utility>

namespace Vesk
{
namespace
{
constexpr SInt32 kFirstErrorCode = 1;
constexpr SInt32 kLastErrorCode = 11;
constexpr SInt32 kWarningCode = 12;
constexpr SInt32 kInfoCode = 13;

void AppendEntries(Array<Result::Entry>& to, const Array<Result::Entry>& from)
{
    // Appending a list to itself must stop at the entries it had when it started.
    const SInt32 count = from.GetCount();
    to.Reserve(to.GetCount() + count);
    for (SInt32 i = 0; i < count; ++i)
    {
        to.Add(from[i]);
    }
}
} // namespace

Array<Result::Entry>* Result::ListFor(SInt32 code)
{
    if (code >= kFirstErrorCode && code <= kLastErrorCode)
    {
        return &mErrors;
    }
    if (code == kWarningCode)
    {
        return &mWarnings;
    }
    if (code == kInfoCode)
    {
        return &mInfos;
    }
    return nullptr;
}

void Result::VAdd(SInt32 code, const Char* format, va_list arguments)
{
    Array<Entry>* list = ListFor(code);
    if (list == nullptr)
    {
        return;
    }
    list->Add(Entry{code, System::VPrintToString(format, arguments)});
}

void Result::Add(SInt32 code, const Char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    VAdd(code, format, arguments);
    va_end(arguments);
}

void Result::Set(SInt32 code, const Char* format, ...)
{
    if (ListFor(code) == nullptr)
    {
        Clear();
        return;
    }
    // Formatted before the lists are emptied: an argument may be one of this result's own texts.
    va_list arguments;
    va_start(arguments, format);
    String text = System::VPrintToString(format, arguments);
    va_end(arguments);
    Clear();
    ListFor(code)->Add(Entry{code, std::move(text)});
}

void Result::Append(const Result& other)
{
    AppendEntries(mInfos, other.mInfos);
    AppendEntries(mWarnings, other.mWarnings);
    AppendEntries(mErrors, other.mErrors);
}

void Result::Clear()
{
    mInfos.Empty();
    mWarnings.Empty();
    mErrors.Empty();
}

SInt32 Result::CodeAt(const Array<Entry>& list, UInt32 index)
{
    return index < static_cast<UInt32>(list.GetCount()) ? list[static_cast<SInt32>(index)].code : 0;
}

const String& Result::TextAt(const Array<Entry>& list, UInt32 index)
{
    return index < static_cast<UInt32>(list.GetCount()) ? list[static_cast<SInt32>(index)].text
                                                        : Util::GetEmptyString();
}

String Result::Join(const Array<Entry>& list)
{
    String joined;
    for (const Entry& entry : list)
    {
        joined.Append(entry.text);
        joined += '\n';
    }
    return joined;
}

String Result::GetString() const
{
    String all = Join(mErrors);
    all.Append(Join(mWarnings));
    all.Append(Join(mInfos));
    return all;
}
} // namespace Vesk
