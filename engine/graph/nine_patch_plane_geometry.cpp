#include "engine/graph/nine_patch_plane_geometry.h"

#include "engine/graph/i_deserialize_attribute_tracker.h"
#include "engine/graph/node_class.h"
#include "engine/reflection/graph_class_tree.h"

#include <new>

namespace Vesk::Graph
{
VESK_GRAPH_DEFINE_CLASS_INFO(NinePatchPlaneGeometry)

void NinePatchPlaneGeometry::ResetToDefaults()
{
    PlaneGeometry::ResetToDefaults();
    mPatch = NinePatch();
}

Bool NinePatchPlaneGeometry::DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker)
{
    const UInt32 id = tracker->GetAttributeId(ClassRecord<ClassId::NinePatchPlaneGeometry>::GetAttributeInfoTable());
    return id < NinePatch::kNumberOfAttributes ? mPatch.Deserialize(id, tracker)
                                               : PlaneGeometry::DeserializeBaseAttribute(tracker);
}

PlaneGeometry::Grid NinePatchPlaneGeometry::MakeGrid() const
{
    Grid grid = PlaneGeometry::MakeGrid();
    mPatch.Split(grid, {GetLayerRect(0), GetLayerRect(1)});
    return grid;
}
} // namespace Vesk::Graph
