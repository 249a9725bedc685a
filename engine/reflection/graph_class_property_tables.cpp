#include "engine/reflection/graph_class_property_tables.h"

namespace Vesk::Graph
{
// The property tables are built beside the records by their own code; until it replaces this definition no class
// has a property table of its own.
const PropertyInfoTable* GetClassPropertyInfoTable(ClassId)
{
    return nullptr;
}
} // namespace Vesk::Graph
