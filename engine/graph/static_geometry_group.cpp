#include "engine/graph/static_geometry_group.h"

#include "engine/reflection/graph_class_tree.h"

#include <new>

namespace Vesk::Graph
{
StaticGeometryGroup::StaticGeometryGroup(const IFactory* factory) : Node(factory) {}

const StaticGeometryGroup::ClassInfo& StaticGeometryGroup::GetStaticClassInfo()
{
    return ClassRecord<ClassId::StaticGeometryGroup>::GetStaticClassInfo();
}

INode* StaticGeometryGroup::Create(const IFactory* factory)
{
    return new (std::nothrow) StaticGeometryGroup(factory);
}
} // namespace Vesk::Graph
