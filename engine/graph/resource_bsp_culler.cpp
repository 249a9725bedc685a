#include "engine/graph/resource_bsp_culler.h"

#include "engine/graph/i_deserialize_attribute_tracker.h"
#include "engine/graph/node_class.h"
#include "engine/graph/tracker_result.h"
#include "engine/reflection/graph_class_tree.h"
#include "engine/resource/i_mesh.h"

#include <new>

namespace Vesk::Graph
{
namespace
{
// The rows of the class's attribute table.
namespace BspCullerAttribute
{
enum : UInt32
{
    MESH_RESOURCE_ID,
};
} // namespace BspCullerAttribute
} // namespace

ResourceBspCuller::ResourceBspCuller(const IFactory* factory) : Culler(factory) {}

VESK_GRAPH_DEFINE_CLASS_INFO(ResourceBspCuller)

void ResourceBspCuller::ResetToDefaults()
{
    Culler::ResetToDefaults();
    mMesh.SetResourceIdField(String());
}

UInt32 ResourceBspCuller::Cull(const IBoundingVolume* volume, UInt32 cullerMask)
{
    return CullByParent(volume, cullerMask);
}

Bool ResourceBspCuller::DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker)
{
    switch (tracker->GetAttributeId(ClassRecord<ClassId::ResourceBspCuller>::GetAttributeInfoTable()))
    {
    case BspCullerAttribute::MESH_RESOURCE_ID:
        return mMesh.DeserializeResourceId(tracker);
    default:
        return Culler::DeserializeBaseAttribute(tracker);
    }
}

Bool ResourceBspCuller::InitSelf(IInitTracker* tracker)
{
    ITracker* common = tracker->GetTracker();
    if (!VESK_GRAPH_CHECK_BASE_INIT(Culler::InitSelf(tracker), common))
    {
        return false;
    }
    return VESK_GRAPH_CHECK(mMesh.Init(tracker), common, "Failed to init mesh resource target");
}

Bool ResourceBspCuller::DeInitSelf(IDeInitTracker* tracker)
{
    const Bool released = mMesh.DeInit(tracker);
    return Culler::DeInitSelf(tracker) && released;
}
} // namespace Vesk::Graph
