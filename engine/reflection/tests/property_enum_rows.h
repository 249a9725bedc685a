// One row for each enum type that a property value may have: its name, the accessor of its registry object and the
// accessor of its type name. The enum tests walk this table in one loop, so that each enum costs a row of addresses
// to compile rather than a copy of every check.
#pragma once

#include "engine/base/enum.h"
#include "engine/reflection/property_types.h"
#include "engine/reflection/type_name.h"

namespace Vesk
{
template <typename T> const EnumBase& GetRegisteredEnum()
{
    return IEnums::GetEnum<T>();
}

struct PropertyEnumRow
{
    const Char* name;
    const EnumBase& (*registered)();
    const String& (*typeName)();
};

// clang-format off
#define VESK_TEST_ENUM_ROW(Name) {#Name, &GetRegisteredEnum<IEnums::Name>, &GetTypeName<IEnums::Name>},
inline constexpr PropertyEnumRow kPropertyEnumRows[] = {VESK_PROPERTY_ENUM_TYPES(VESK_TEST_ENUM_ROW)};
#undef VESK_TEST_ENUM_ROW
// clang-format on
} // namespace Vesk
