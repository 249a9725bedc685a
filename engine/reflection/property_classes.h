// Every graph class that has a property table of its own, with its base class's name and its table getter, in
// the order of the family lists. Classes that add no properties are absent: their table is their base's.
#pragma once

#include "engine/base/types.h"
#include "engine/reflection/property_info_table.h"

namespace Vesk::Graph
{
struct PropertyClass
{
    const Char* name;     // "Vesk::Graph::Aligner"
    const Char* baseName; // "Vesk::Graph::Transform"; empty for Node
    const PropertyInfoTable* (*getPropertyInfoTable)();
};

SInt32 GetNumberOfPropertyClasses();
const PropertyClass& GetPropertyClass(SInt32 position);
// Null when the class has no table of its own; the name is the full "Vesk::Graph::" form.
const PropertyClass* FindPropertyClass(const Char* name);
} // namespace Vesk::Graph
