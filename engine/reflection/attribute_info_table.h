// Vesk::AttributeInfoTable: the indexed table over a class's attribute entries, by id and by name. The entry array
// belongs to the caller and must outlive the table; the table owns only its maps. Read-only once built, so any
// thread may look up without a lock.
#pragma once

#include "engine/base/map.h"
#include "engine/base/string.h"
#include "engine/base/types.h"
#include "engine/reflection/attribute_info.h"

namespace Vesk
{
class AttributeInfoTable
{
public:
    // count includes the terminator (the entry with the empty name). An entry with an empty name stays out of the
    // maps and sets the unknown id to its own id.
    AttributeInfoTable(const AttributeInfo* entries, SInt32 count);
    AttributeInfoTable(const AttributeInfoTable&) = delete;
    AttributeInfoTable& operator=(const AttributeInfoTable&) = delete;

    // The id of the named entry, else the unknown id. The hash is the name's String hash, which the attribute
    // source has computed already; the table does not hash again.
    SInt32 GetAttributeId(const String& name, UInt32 hash) const;
    SInt32 GetAttributeId(const String& name) const { return GetAttributeId(name, name.GetHashValue()); }
    // As above for a table that may be null (a class chain without any table): -1 then.
    static SInt32 GetAttributeId(const AttributeInfoTable* table, const String& name, UInt32 hash);

    // Null for an id that no named entry has, the unknown id included.
    const AttributeInfo* GetAttributeInfo(SInt32 id) const;
    // Null when the name is absent.
    const AttributeInfo* FindAttributeInfo(const String& name) const;

    // The id that names not in the table yield: the number of named entries.
    SInt32 GetUnknownId() const { return mUnknownId; }
    SInt32 GetNumberOfAttributes() const { return mIdMap.GetCount(); }

    const Map<SInt32, const AttributeInfo*>& GetIdMap() const { return mIdMap; }
    const Map<String, const AttributeInfo*>& GetNameMap() const { return mNameMap; }

private:
    Map<SInt32, const AttributeInfo*> mIdMap;
    Map<String, const AttributeInfo*> mNameMap;
    SInt32 mUnknownId = 0;
};
} // namespace Vesk
