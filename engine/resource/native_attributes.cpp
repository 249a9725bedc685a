#include "engine/resource/native_attributes.h"

#include <cstring>

namespace Vesk::Resource
{
void NativeAttributes::Init(const NativeAttributeTables* tables, SInt32 first, UInt32 count)
{
    mTables = tables;
    mFirst = first;
    mCount = tables == nullptr ? 0 : count;
}

Bool NativeAttributes::GetRecord(UInt32 index, NativeAttributeRecord& record) const
{
    if (index >= mCount || mFirst < 0)
    {
        return false;
    }
    return mTables->GetRecord(static_cast<UInt64>(mFirst) + index, record);
}

Bool NativeAttributes::FindAncestor(UInt32 index, UInt32 level, NativeAttributeRecord& record) const
{
    // A damaged file could make parents loop: no chain is longer than the node's records.
    for (UInt32 steps = 0; steps <= mCount; ++steps)
    {
        if (!GetRecord(index, record) || record.level < level)
        {
            return false;
        }
        if (record.level == level)
        {
            return true;
        }
        if (record.parent < 0)
        {
            return false;
        }
        index = static_cast<UInt32>(record.parent);
    }
    return false;
}

UInt32 NativeAttributes::GetAttributeHash(UInt32 index, UInt32 level) const
{
    NativeAttributeRecord record;
    return FindAncestor(index, level, record) ? record.hash : 0;
}

const Char* NativeAttributes::GetAttributeName(UInt32 index, UInt32 level) const
{
    NativeAttributeRecord record;
    return FindAncestor(index, level, record) ? mTables->GetString(record.name) : nullptr;
}

const Char* NativeAttributes::GetAttributeValue(UInt32 index, UInt32 level) const
{
    NativeAttributeRecord record;
    return FindAncestor(index, level, record) ? mTables->GetString(record.value) : nullptr;
}

String NativeAttributes::GetFullAttributeName(UInt32 index) const
{
    NativeAttributeRecord record;
    String name;
    for (UInt32 steps = 0; steps <= mCount && GetRecord(index, record); ++steps)
    {
        const Char* own = mTables->GetString(record.name);
        String part(own == nullptr ? "" : own);
        name = steps == 0 ? part : part + "." + name;
        if (record.parent < 0)
        {
            break;
        }
        index = static_cast<UInt32>(record.parent);
    }
    return name;
}

const Char* NativeAttributes::GetFullAttributeValue(UInt32 index) const
{
    NativeAttributeRecord record;
    return GetRecord(index, record) ? mTables->GetString(record.value) : nullptr;
}

SInt32 NativeAttributes::FindAttribute(const Char* name) const
{
    if (name == nullptr)
    {
        return -1;
    }
    NativeAttributeRecord record;
    for (UInt32 i = 0; i < mCount && GetRecord(i, record); ++i)
    {
        const Char* own = mTables->GetString(record.name);
        if (record.level == 0 && own != nullptr && std::strcmp(own, name) == 0)
        {
            return static_cast<SInt32>(i);
        }
    }
    return -1;
}

SInt32 NativeAttributes::GetAttributeParent(UInt32 index) const
{
    NativeAttributeRecord record;
    return GetRecord(index, record) ? record.parent : -1;
}

UInt32 NativeAttributes::GetAttributeLevel(UInt32 index) const
{
    NativeAttributeRecord record;
    return GetRecord(index, record) ? record.level : 0;
}

Bool NativeAttributes::HasAttributeValue(UInt32 index) const
{
    NativeAttributeRecord record;
    return GetRecord(index, record) && record.value >= 0;
}

const Char* NativeAttributes::GetReportName(UInt32 index) const
{
    const Char* name = GetAttributeName(index, 0);
    return name == nullptr ? "" : name;
}

// On a failed evaluation the output keeps the unevaluated text.
#define VESK_DEFINE_STRING_BY_INDEX(Form)                                                                              \
    Bool NativeAttributes::GetValueByIndex(UInt32 index, const IAttributes* parameters, String& value, Form& report)   \
        const                                                                                                          \
    {                                                                                                                  \
        const Char* text = GetFullAttributeValue(index);                                                               \
        if (text == nullptr)                                                                                           \
        {                                                                                                              \
            return false;                                                                                              \
        }                                                                                                              \
        value = text;                                                                                                  \
        return EvaluateParameters(parameters, value, report);                                                          \
    }
VESK_DEFINE_STRING_BY_INDEX(Result)
VESK_DEFINE_STRING_BY_INDEX(Bool)
#undef VESK_DEFINE_STRING_BY_INDEX
VESK_ATTRIBUTE_DEFINE_BY_INDEX_GETTERS(NativeAttributes, Result)
VESK_ATTRIBUTE_DEFINE_BY_INDEX_GETTERS(NativeAttributes, Bool)
} // namespace Vesk::Resource
