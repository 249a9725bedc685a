// The creation parameters of the resource kinds that have them (archives and dictionaries) as reflection shows
// them: one property definition per parameter ({index, default}), the property table built from it and the
// attribute table that names it. The kind's own record carries both tables; its concrete classes add none. The
// classes take their defaults from the definitions and the parameter names from the attribute tables, so the three
// cannot drift apart.
#pragma once

#include "engine/reflection/attribute_info_table.h"
#include "engine/reflection/class_properties.h"

// Rows as class_properties.h reads them.
#define VESK_PROPERTIES_Archive(P, E, L, S, N, R) P(EnableEncryption, ::Vesk::Bool, VALUE, (false))
#define VESK_PROPERTIES_Dictionary(P, E, L, S, N, R) P(RegisterGlobally, ::Vesk::Bool, VALUE, (true))

namespace Vesk::Resource
{
VESK_DECLARE_PROPERTIES(Archive)
VESK_DECLARE_PROPERTIES(Dictionary)

// One entry per property, its id the property index.
const AttributeInfoTable* GetArchiveAttributeInfoTable();
const AttributeInfoTable* GetDictionaryAttributeInfoTable();
// The attribute name of a parameter, by its id in the table.
const String& GetParameterName(const AttributeInfoTable* table, SInt32 id);
} // namespace Vesk::Resource
