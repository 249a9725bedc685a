// The creation parameters of the resource kinds that have them (archives and dictionaries) as reflection shows
// them: one property definition per parameter ({index, default}), the property table built from it and the
// attribute table that names it. The kind's own record carries both tables; its concrete classes add none. The
// classes take their defaults from the definitions and the parameter names from the attribute tables, so the three
// cannot drift apart.
#pragma once

#include "engine/reflection/attribute_info_table.h"
#include "engine/reflection/class_properties.h"

#include <array>
#include <cstddef>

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
// The entries of a table of plain values, closed by the unnamed entry: each attribute sets its property whole
// (mask 1, no element, not all components).
template <std::size_t N> std::array<AttributeInfo, N + 1> MakeParameterEntries(const Char* const (&names)[N])
{
    std::array<AttributeInfo, N + 1> entries{};
    for (std::size_t i = 0; i < N; ++i)
    {
        const SInt32 id = static_cast<SInt32>(i);
        entries[i] = AttributeInfo{id, String(names[i]), id, 1, 0, 0};
    }
    entries[N] = AttributeInfo{static_cast<SInt32>(N), String(), -1, 0, 0, 0};
    return entries;
}
// The attribute name of a parameter, by its id in the table.
const String& GetParameterName(const AttributeInfoTable* table, SInt32 id);
} // namespace Vesk::Resource
