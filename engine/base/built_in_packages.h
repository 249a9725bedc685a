// Vesk::Core::BuiltInPackages: the resource packages that are part of the program. Start-up hands each row's data
// and name, in row order, to the resource collection; shut-down releases them.
//   row 0 "2.f"    the start-up animation package (package id "__spl__")
//   row 1 "debug"  the debug overlay package (package id "vesk_debug")
// The package bytes are made by the package writer tool at build time and compiled into a source that registers
// them here before the program's own start-up runs; a program linked without that source has empty rows (null,
// size 0), which the collection refuses like any empty package.
#pragma once

#include "engine/base/data.h"
#include "engine/base/string.h"
#include "engine/base/types.h"

namespace Vesk::Core
{
class BuiltInPackages
{
public:
    static constexpr SInt32 kRowCount = 2;

    static SInt32 GetCount() { return kRowCount; }
    // The empty string for an index outside the rows.
    static const String& GetName(SInt32 index);
    // The shared empty data for an index outside the rows.
    static const ConstData& GetData(SInt32 index);
    // Gives the row of that name its bytes (which must live as long as the program); false for an unknown name
    // or a row that has its bytes already.
    static Bool RegisterData(const String& name, const ConstData& data);
};
} // namespace Vesk::Core
