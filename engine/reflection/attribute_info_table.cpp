#include "engine/reflection/attribute_info_table.h"

namespace Vesk
{
AttributeInfoTable::AttributeInfoTable(const AttributeInfo* entries, SInt32 count)
{
    for (SInt32 i = 0; i < count; ++i)
    {
        const AttributeInfo& entry = entries[i];
        if (entry.mName.GetLength() == 0)
        {
            mUnknownId = entry.mId;
            continue;
        }
        mIdMap.Add(entry.mId, &entry);
        mNameMap.Add(entry.mName, &entry);
    }
}

SInt32 AttributeInfoTable::GetAttributeId(const String& name, UInt32 hash) const
{
    const SInt32 i = mNameMap.FindWithHash(name, hash);
    return i < 0 ? mUnknownId : mNameMap.GetValue(i)->mId;
}

SInt32 AttributeInfoTable::GetAttributeId(const AttributeInfoTable* table, const String& name, UInt32 hash)
{
    return table == nullptr ? -1 : table->GetAttributeId(name, hash);
}

const AttributeInfo* AttributeInfoTable::GetAttributeInfo(SInt32 id) const
{
    const SInt32 i = mIdMap.Find(id);
    return i < 0 ? nullptr : mIdMap.GetValue(i);
}

const AttributeInfo* AttributeInfoTable::FindAttributeInfo(const String& name) const
{
    const SInt32 i = mNameMap.Find(name);
    return i < 0 ? nullptr : mNameMap.GetValue(i);
}
} // namespace Vesk
