#include "engine/resource/resource_parameter_tables.h"

#include <array>
#include <iterator>

namespace Vesk::Resource
{
VESK_DEFINE_PROPERTIES(Archive)
VESK_DEFINE_PROPERTIES(Dictionary)

namespace
{
// The entries of a table of plain values, closed by the unnamed entry: each attribute sets its property whole
// (mask 1, no element, not all components).
template <std::size_t N> std::array<AttributeInfo, N + 1> MakeEntries(const Char* const (&names)[N])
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
} // namespace

const AttributeInfoTable* GetArchiveAttributeInfoTable()
{
    static const Char* const names[] = {"enableEncryption"};
    static_assert(std::size(names) == ArchiveProperties::PropertyCount);
    static const auto entries = MakeEntries(names);
    static const AttributeInfoTable table(entries.data(), static_cast<SInt32>(entries.size()));
    return &table;
}

const AttributeInfoTable* GetDictionaryAttributeInfoTable()
{
    static const Char* const names[] = {"registerGlobally"};
    static_assert(std::size(names) == DictionaryProperties::PropertyCount);
    static const auto entries = MakeEntries(names);
    static const AttributeInfoTable table(entries.data(), static_cast<SInt32>(entries.size()));
    return &table;
}

const String& GetParameterName(const AttributeInfoTable* table, SInt32 id)
{
    static const String none;
    const AttributeInfo* info = table == nullptr ? nullptr : table->GetAttributeInfo(id);
    return info == nullptr ? none : info->mName;
}
} // namespace Vesk::Resource
