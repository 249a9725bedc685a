#include "engine/graph/volume_culler.h"

#include "engine/reflection/graph_class_tree.h"

#include <new>

namespace Vesk::Graph
{
VolumeCuller::VolumeCuller(const IFactory* factory) : Culler(factory) {}

const VolumeCuller::ClassInfo& VolumeCuller::GetStaticClassInfo()
{
    return ClassRecord<ClassId::VolumeCuller>::GetStaticClassInfo();
}

INode* VolumeCuller::Create(const IFactory* factory)
{
    return new (std::nothrow) VolumeCuller(factory);
}

UInt32 VolumeCuller::Cull(const IBoundingVolume* volume, UInt32 cullerMask)
{
    return CullByParent(volume, cullerMask);
}
} // namespace Vesk::Graph
