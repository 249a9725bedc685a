// One row of an enum's constant name/value table, and the macros that turn one written-once list of rows into
// both the C++ enum type and its row table.
//
// Every enum of Vesk::IEnums is written as a list macro VESK_ENUM_<Type>(n, v, d):
//   n(NAME)         the next value (one above the previous row, 0 for the first row)
//   v(NAME, value)  an explicit value
//   d(value)        the default row (no name); tables without one leave the default at 0
// The same list declares `enum class Type : UInt32` (VESK_DECLARE_ENUM) and builds the rows in table order
// (VESK_ENUM_ROWS). Names that are not C++ identifiers ("3DS", "0", "2") are written with a leading underscore,
// which is not part of the registered name.
#pragma once

#include "engine/base/types.h"

namespace Vesk
{
struct EnumRow
{
    const Char* name; // null for the default row
    SInt64 value;     // only the low 32 bits are used
};

using EnumTableRow = EnumRow;

constexpr const Char* EnumRowName(const Char* text)
{
    return text[0] == '_' ? text + 1 : text;
}
} // namespace Vesk

#define VESK_ENUM_MEMBER_NEXT(name) name,
#define VESK_ENUM_MEMBER_VALUE(name, value) name = value,
#define VESK_ENUM_MEMBER_DEFAULT(value)

#define VESK_DECLARE_ENUM(Type)                                                                                        \
    enum class Type : ::Vesk::UInt32                                                                                   \
    {                                                                                                                  \
        VESK_ENUM_##Type(VESK_ENUM_MEMBER_NEXT, VESK_ENUM_MEMBER_VALUE, VESK_ENUM_MEMBER_DEFAULT)                      \
    };

// Rows are read back from the declared enum so that implicit "next" values are counted by the compiler, once.
#define VESK_ENUM_ROW_NEXT(name) {::Vesk::EnumRowName(#name), static_cast<::Vesk::SInt64>(RowEnum::name)},
#define VESK_ENUM_ROW_VALUE(name, value) VESK_ENUM_ROW_NEXT(name)
#define VESK_ENUM_ROW_DEFAULT(value) {nullptr, static_cast<::Vesk::SInt64>(static_cast<::Vesk::UInt32>(value))},

// Inside a scope that defines `using RowEnum = <enum type>;`.
#define VESK_ENUM_ROWS(Type)                                                                                           \
    {                                                                                                                  \
        VESK_ENUM_##Type(VESK_ENUM_ROW_NEXT, VESK_ENUM_ROW_VALUE, VESK_ENUM_ROW_DEFAULT)                               \
    }
