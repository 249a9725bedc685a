#include "engine/reflection/property_info_table.h"

namespace Vesk
{
PropertyInfoTable::PropertyInfoTable(const PropertyInfo* const* infos, SInt32 count)
{
    for (SInt32 i = 0; i < count; ++i)
    {
        const PropertyInfo* info = infos[i];
        if (info == nullptr)
        {
            continue;
        }
        mByIndex.Add(info->index, info);
        mByTypeName.Add(info->typeName, info);
    }
}

const PropertyInfo* PropertyInfoTable::FindByIndex(SInt32 index) const
{
    const SInt32 position = mByIndex.Find(index);
    return position < 0 ? nullptr : mByIndex.GetValue(position);
}

const PropertyInfo* PropertyInfoTable::FindByTypeName(const String& typeName) const
{
    const SInt32 position = mByTypeName.Find(typeName);
    return position < 0 ? nullptr : mByTypeName.GetValue(position);
}
} // namespace Vesk
