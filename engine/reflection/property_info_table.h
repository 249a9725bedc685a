// Vesk::PropertyInfoTable: a class's property descriptors indexed by property index and by type name. Several
// descriptors may share a type name; a lookup by name finds the first in table order. The table owns only its
// indexes; the descriptors are static objects of their own.
#pragma once

#include "engine/base/map.h"
#include "engine/base/string.h"
#include "engine/base/types.h"
#include "engine/reflection/property_info.h"

namespace Vesk
{
class PropertyInfoTable
{
public:
    // count includes the closing null pointer; null pointers anywhere in the list are skipped.
    PropertyInfoTable(const PropertyInfo* const* infos, SInt32 count);
    PropertyInfoTable(const PropertyInfoTable&) = delete;
    PropertyInfoTable& operator=(const PropertyInfoTable&) = delete;

    // Null when the table has no such property or type.
    const PropertyInfo* FindByIndex(SInt32 index) const;
    const PropertyInfo* FindByTypeName(const String& typeName) const;

    // The descriptors in the order they were given.
    SInt32 GetNumberOfProperties() const { return mByIndex.GetCount(); }
    const PropertyInfo* GetProperty(SInt32 position) const { return mByIndex.GetValue(position); }

private:
    Map<SInt32, const PropertyInfo*> mByIndex;
    Map<String, const PropertyInfo*> mByTypeName;
};
} // namespace Vesk
