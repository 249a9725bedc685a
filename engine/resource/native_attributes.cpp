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

#define VESK_DEFINE_BY_INDEX(Type, Form)                                                                               \
    Bool NativeAttributes::GetValueByIndex(UInt32 index, const IAttributes* parameters, Type& value, Form& report)     \
        const                                                                                                          \
    {                                                                                                                  \
        return ReadSingle(index, parameters, value, report, __PRETTY_FUNCTION__);                                      \
    }
#define VESK_DEFINE_BY_INDEX_FORMS(Form)                                                                               \
    VESK_DEFINE_BY_INDEX(Color, Form)                                                                                  \
    VESK_DEFINE_BY_INDEX(Float, Form)                                                                                  \
    VESK_DEFINE_BY_INDEX(Double, Form)                                                                                 \
    VESK_DEFINE_BY_INDEX(SInt32, Form)                                                                                 \
    VESK_DEFINE_BY_INDEX(UInt32, Form)                                                                                 \
    VESK_DEFINE_BY_INDEX(Bool, Form)                                                                                   \
    Bool NativeAttributes::GetValueByIndex(UInt32 index, const IAttributes* parameters, String& value, Form& report)   \
        const                                                                                                          \
    {                                                                                                                  \
        /* On a failed evaluation the output keeps the unevaluated text. */                                            \
        const Char* text = GetFullAttributeValue(index);                                                               \
        if (text == nullptr)                                                                                           \
        {                                                                                                              \
            return false;                                                                                              \
        }                                                                                                              \
        value = text;                                                                                                  \
        return EvaluateParameters(parameters, value, report);                                                          \
    }                                                                                                                  \
    Bool NativeAttributes::GetAngleValueByIndex(UInt32 index, const IAttributes* parameters, Double& value,            \
                                                Form& report) const                                                    \
    {                                                                                                                  \
        return ReadAngle(index, parameters, value, report, __PRETTY_FUNCTION__);                                       \
    }                                                                                                                  \
    Bool NativeAttributes::GetAngleValueByIndex(UInt32 index, const IAttributes* parameters, Float& value,             \
                                                Form& report) const                                                    \
    {                                                                                                                  \
        Double wide = 0.0;                                                                                             \
        if (!ReadAngle(index, parameters, wide, report, __PRETTY_FUNCTION__))                                          \
        {                                                                                                              \
            return false;                                                                                              \
        }                                                                                                              \
        value = static_cast<Float>(wide);                                                                              \
        return true;                                                                                                   \
    }                                                                                                                  \
    Bool NativeAttributes::GetColorValueByIndex(UInt32 index, const IAttributes* parameters, Float& value,             \
                                                Form& report) const                                                    \
    {                                                                                                                  \
        return ReadColorComponent(index, parameters, value, report, __PRETTY_FUNCTION__);                              \
    }                                                                                                                  \
    Bool NativeAttributes::GetBitsToSetByIndex(UInt32 index, const IAttributes* parameters, UInt32& mask,              \
                                               Form& report) const                                                     \
    {                                                                                                                  \
        return ReadBits(index, parameters, mask, report, __PRETTY_FUNCTION__);                                         \
    }
VESK_DEFINE_BY_INDEX_FORMS(Result)
VESK_DEFINE_BY_INDEX_FORMS(Bool)
#undef VESK_DEFINE_BY_INDEX_FORMS
#undef VESK_DEFINE_BY_INDEX

#define VESK_DEFINE_LISTS(Name, Type, Form, Angles)                                                                    \
    Bool NativeAttributes::Name(UInt32 index, const IAttributes* parameters, Type* values, UInt32 capacity,            \
                                Form& report, UInt32* numRead) const                                                   \
    {                                                                                                                  \
        return ReadBuffer(index, parameters, values, capacity, report, numRead, Angles, __PRETTY_FUNCTION__);          \
    }                                                                                                                  \
    Bool NativeAttributes::Name(UInt32 index, const IAttributes* parameters, Array<Type>& values, Form& report,        \
                                Bool clear) const                                                                      \
    {                                                                                                                  \
        return ReadList(index, parameters, values, report, clear, Angles, __PRETTY_FUNCTION__);                        \
    }
#define VESK_DEFINE_LIST_TYPES(Form)                                                                                   \
    VESK_DEFINE_LISTS(GetValuesByIndex, Float, Form, false)                                                            \
    VESK_DEFINE_LISTS(GetValuesByIndex, Double, Form, false)                                                           \
    VESK_DEFINE_LISTS(GetValuesByIndex, SInt32, Form, false)                                                           \
    VESK_DEFINE_LISTS(GetValuesByIndex, UInt32, Form, false)                                                           \
    VESK_DEFINE_LISTS(GetValuesByIndex, Bool, Form, false)                                                             \
    VESK_DEFINE_LISTS(GetAngleValuesByIndex, Float, Form, true)                                                        \
    VESK_DEFINE_LISTS(GetAngleValuesByIndex, Double, Form, true)                                                       \
    Bool NativeAttributes::GetValuesByIndex(UInt32 index, const IAttributes* parameters, String* values,               \
                                            UInt32 capacity, Form& report, UInt32* numRead) const                      \
    {                                                                                                                  \
        return ReadBuffer(index, parameters, values, capacity, report, numRead, false, __PRETTY_FUNCTION__);           \
    }                                                                                                                  \
    /* The String list replaces the caller's array by the items, whatever clear says. */                               \
    Bool NativeAttributes::GetValuesByIndex(UInt32 index, const IAttributes* parameters, Array<String>& values,        \
                                            Form& report, Bool) const                                                  \
    {                                                                                                                  \
        return ReadPieces(index, parameters, values, report);                                                          \
    }
VESK_DEFINE_LIST_TYPES(Result)
VESK_DEFINE_LIST_TYPES(Bool)
#undef VESK_DEFINE_LIST_TYPES
#undef VESK_DEFINE_LISTS
} // namespace Vesk::Resource
