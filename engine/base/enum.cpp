#include "engine/base/enum.h"

#include "engine/base/enum_namespace.h"
#include "engine/base/string_utils.h"

namespace Vesk
{
EnumBase::EnumBase(const String& typeName, EnumNamespace* enumNamespace, const EnumRow* rows, UInt32 rowCount)
    : mTypeName(typeName)
{
    for (UInt32 i = 0; i < rowCount; ++i)
    {
        const SInt32 value = static_cast<SInt32>(static_cast<UInt32>(rows[i].value));
        if (rows[i].name == nullptr)
        {
            mDefaultValue = value;
            continue;
        }
        const String name(rows[i].name);
        mValuesByName.Add(name, value);
        mNamesByValue.Add(static_cast<UInt32>(value), name);
    }
    if (enumNamespace != nullptr)
    {
        enumNamespace->AddEnum(mTypeName, this);
    }
}

UInt32 EnumBase::GetRawValue(const String& name, Bool* found) const
{
    const SInt32* value = mValuesByName.FindValue(name);
    if (found != nullptr)
    {
        *found = value != nullptr;
    }
    return static_cast<UInt32>(value != nullptr ? *value : mDefaultValue);
}

const String& EnumBase::GetRawName(UInt32 value, Bool* found) const
{
    const String* name = mNamesByValue.FindValue(value);
    if (found != nullptr)
    {
        *found = name != nullptr;
    }
    return name != nullptr ? *name : Util::GetEmptyString();
}
} // namespace Vesk
