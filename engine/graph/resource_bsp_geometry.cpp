#include "engine/graph/resource_bsp_geometry.h"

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
// The rows of the class's attribute table, in its order (not the order of the properties).
namespace BspGeometryAttribute
{
enum : UInt32
{
    MESH_RESOURCE_ID,
    ENABLE_VIEW_CULLING,
    MAX_NUMBER_OF_LIGHT_STAGES,
};
} // namespace BspGeometryAttribute
} // namespace

ResourceBspGeometry::ResourceBspGeometry(const IFactory* factory) : Transform(factory) {}

VESK_GRAPH_DEFINE_CLASS_INFO(ResourceBspGeometry)

void ResourceBspGeometry::ResetToDefaults()
{
    Transform::ResetToDefaults();
    mMesh.SetResourceIdField(String());
    mMaxLightStages = 1;
    mViewCulling = true;
}

Bool ResourceBspGeometry::DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker)
{
    switch (tracker->GetAttributeId(ClassRecord<ClassId::ResourceBspGeometry>::GetAttributeInfoTable()))
    {
    case BspGeometryAttribute::MESH_RESOURCE_ID:
        return mMesh.DeserializeResourceId(tracker);
    case BspGeometryAttribute::ENABLE_VIEW_CULLING:
        return DeserializeValue(mViewCulling, tracker);
    case BspGeometryAttribute::MAX_NUMBER_OF_LIGHT_STAGES:
        return DeserializeValue(mMaxLightStages, tracker);
    default:
        return Transform::DeserializeBaseAttribute(tracker);
    }
}

Bool ResourceBspGeometry::InitSelf(IInitTracker* tracker)
{
    ITracker* common = tracker->GetTracker();
    if (!VESK_GRAPH_CHECK_BASE_INIT(Transform::InitSelf(tracker), common))
    {
        return false;
    }
    return VESK_GRAPH_CHECK(mMesh.Init(tracker), common, "Failed to init mesh resource target");
}

Bool ResourceBspGeometry::DeInitSelf(IDeInitTracker* tracker)
{
    const Bool released = mMesh.DeInit(tracker);
    return Transform::DeInitSelf(tracker) && released;
}
} // namespace Vesk::Graph
