#include "engine/resource/resource_parameter_tables.h"

#include <iterator>

namespace Vesk::Resource
{
VESK_DEFINE_PROPERTIES(Archive)
VESK_DEFINE_PROPERTIES(Dictionary)

const AttributeInfoTable* GetArchiveAttributeInfoTable()
{
    static const Char* const names[] = {"enableEncryption"};
    static_assert(std::size(names) == ArchiveProperties::PropertyCount);
    static const auto entries = MakeParameterEntries(names);
    static const AttributeInfoTable table(entries.data(), static_cast<SInt32>(entries.size()));
    return &table;
}

const AttributeInfoTable* GetDictionaryAttributeInfoTable()
{
    static const Char* const names[] = {"registerGlobally"};
    static_assert(std::size(names) == DictionaryProperties::PropertyCount);
    static const auto entries = MakeParameterEntries(names);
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
