#include "engine/graph/nine_patch_plane_sequence_geometry.h"

#include "engine/graph/i_deserialize_attribute_tracker.h"
#include "engine/graph/node_class.h"
#include "engine/reflection/graph_class_tree.h"

#include <new>

namespace Vesk::Graph
{
namespace
{
// The frame sizes come first; the nine-patch attributes follow in the nine-patch plane's order.
namespace NinePatchPlaneSequenceAttribute
{
enum : UInt32
{
    FRAME_SIZE,
    FRAME_SIZE_X,
    FRAME_SIZE_Y,
    FIRST_NINE_PATCH_ATTRIBUTE,
};
} // namespace NinePatchPlaneSequenceAttribute
} // namespace

VESK_GRAPH_DEFINE_CLASS_INFO(NinePatchPlaneSequenceGeometry)

void NinePatchPlaneSequenceGeometry::ResetToDefaults()
{
    PlaneSequenceGeometry::ResetToDefaults();
    mPatch = NinePatch();
    mFrameSizeX = 1.0f;
    mFrameSizeY = 1.0f;
}

Bool NinePatchPlaneSequenceGeometry::DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker)
{
    const UInt32 id =
        tracker->GetAttributeId(ClassRecord<ClassId::NinePatchPlaneSequenceGeometry>::GetAttributeInfoTable());
    switch (id)
    {
    case NinePatchPlaneSequenceAttribute::FRAME_SIZE:
        return DeserializeValue(mFrameSizeX, tracker) && DeserializeValue(mFrameSizeY, tracker);
    case NinePatchPlaneSequenceAttribute::FRAME_SIZE_X:
        return DeserializeValue(mFrameSizeX, tracker);
    case NinePatchPlaneSequenceAttribute::FRAME_SIZE_Y:
        return DeserializeValue(mFrameSizeY, tracker);
    default:
        return id >= NinePatchPlaneSequenceAttribute::FIRST_NINE_PATCH_ATTRIBUTE &&
                       id < NinePatchPlaneSequenceAttribute::FIRST_NINE_PATCH_ATTRIBUTE + NinePatch::kNumberOfAttributes
                   ? mPatch.Deserialize(id - NinePatchPlaneSequenceAttribute::FIRST_NINE_PATCH_ATTRIBUTE, tracker)
                   : PlaneSequenceGeometry::DeserializeBaseAttribute(tracker);
    }
}

PlaneGeometry::Grid NinePatchPlaneSequenceGeometry::MakeGrid() const
{
    Grid grid = PlaneSequenceGeometry::MakeGrid();
    mPatch.Split(grid, {GetLayerRect(0), GetLayerRect(1)});
    return grid;
}
} // namespace Vesk::Graph
