#include "engine/graph/static_geometry_group.h"

#include "engine/graph/node_class.h"
#include "engine/reflection/graph_class_tree.h"

#include <new>

namespace Vesk::Graph
{
StaticGeometryGroup::StaticGeometryGroup(const IFactory* factory) : Node(factory) {}

VESK_GRAPH_DEFINE_CLASS_INFO(StaticGeometryGroup)
} // namespace Vesk::Graph
