#include "engine/graph/volume_culler.h"

#include "engine/graph/node_class.h"
#include "engine/reflection/graph_class_tree.h"

#include <new>

namespace Vesk::Graph
{
VolumeCuller::VolumeCuller(const IFactory* factory) : Culler(factory) {}

VESK_GRAPH_DEFINE_CLASS_INFO(VolumeCuller)

UInt32 VolumeCuller::Cull(const IBoundingVolume* volume, UInt32 cullerMask)
{
    return CullByParent(volume, cullerMask);
}
} // namespace Vesk::Graph
