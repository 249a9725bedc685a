// The seam between the class records and the property tables: each class's own property table, which the
// records point to.
#pragma once

#include "engine/reflection/graph_class_id.h"

namespace Vesk
{
class PropertyInfoTable;
}

namespace Vesk::Graph
{
// The class's own property table, built on first use; null where the class adds no property to its base's.
const PropertyInfoTable* GetClassPropertyInfoTable(ClassId id);
} // namespace Vesk::Graph
