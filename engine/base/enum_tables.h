// The constant row table of every enum of Vesk::IEnums, as the registry and its tests read them. Only the
// registration units and tests include this; everything else reaches the enums through the registry.
#pragma once

#include "engine/base/enums.h"

namespace Vesk
{
template <typename T> struct EnumTable;

// A table's rows in table order, its row count (the default row included) and the enum's type name.
#define VESK_DEFINE_ENUM_TABLE(Type)                                                                                   \
    template <> struct EnumTable<IEnums::Type>                                                                         \
    {                                                                                                                  \
        using RowEnum = IEnums::Type;                                                                                  \
        static constexpr EnumRow rows[] = VESK_ENUM_ROWS(Type);                                                        \
        static constexpr UInt32 rowCount = sizeof(rows) / sizeof(rows[0]);                                             \
        static constexpr const Char* typeName = #Type;                                                                 \
    };

VESK_ENUMS_PLATFORM(VESK_DEFINE_ENUM_TABLE)
VESK_ENUMS_GRAPH(VESK_DEFINE_ENUM_TABLE)
VESK_ENUMS_LOGIC(VESK_DEFINE_ENUM_TABLE)

#undef VESK_DEFINE_ENUM_TABLE
} // namespace Vesk
