#include "engine/graph/plane_sequence_geometry.h"

#include "engine/graph/i_deserialize_attribute_tracker.h"
#include "engine/graph/node_class.h"
#include "engine/graph/tracker_result.h"
#include "engine/reflection/graph_class_tree.h"

#include <algorithm>
#include <new>

namespace Vesk::Graph
{
namespace
{
// The ids of the sequence's own attributes; every other id below kNumberOfAttributes is the plane's of the same id.
namespace PlaneSequenceAttribute
{
enum : UInt32
{
    ATLAS_RESOURCE_ID = 31,
    RECTANGLE_NAME = 32,
    INDEX = 33,
    NUMBER_OF_ATTRIBUTES = 39,
};
} // namespace PlaneSequenceAttribute
} // namespace

VESK_GRAPH_DEFINE_CLASS_INFO(PlaneSequenceGeometry)

void PlaneSequenceGeometry::ResetToDefaults()
{
    PlaneGeometry::ResetToDefaults();
    mAtlas.SetResourceIdField(String());
    mRectangleName = String();
    mIndex = 0;
}

Bool PlaneSequenceGeometry::SetIndex(SInt32 index)
{
    mIndex = index;
    return MarkVerticesChanged();
}

SInt32 PlaneSequenceGeometry::GetFirstRectangle() const
{
    const Resource::IAtlas* atlas = mAtlas.GetResource(0);
    if (atlas == nullptr || atlas->GetNumberOfRectangles() == 0)
    {
        return -1;
    }
    if (mRectangleName.GetLength() == 0)
    {
        return 0;
    }
    return atlas->GetRectangleIndex(mRectangleName.Begin());
}

SInt32 PlaneSequenceGeometry::GetNumberOfIndices() const
{
    const SInt32 first = GetFirstRectangle();
    return first < 0 ? 1 : static_cast<SInt32>(mAtlas.GetResource(0)->GetNumberOfRectangles()) - first;
}

SInt32 PlaneSequenceGeometry::GetCellRectangle() const
{
    const SInt32 first = GetFirstRectangle();
    if (first < 0)
    {
        return -1;
    }
    return first + std::clamp(mIndex, 0, GetNumberOfIndices() - 1);
}

PlaneGeometry::LayerRect PlaneSequenceGeometry::GetLayerRect(UInt32 layer) const
{
    const SInt32 cell = layer == 0 ? GetCellRectangle() : -1;
    if (cell < 0)
    {
        return PlaneGeometry::GetLayerRect(layer);
    }
    const Resource::IAtlas* atlas = mAtlas.GetResource(0);
    const Resource::IRectangle* rectangle = atlas->GetRectangle(static_cast<UInt32>(cell));
    const UInt32 sizeX = atlas->GetRectangleTextureSizeX(static_cast<UInt32>(cell));
    const UInt32 sizeY = atlas->GetRectangleTextureSizeY(static_cast<UInt32>(cell));
    // An atlas without a texture size gives its coordinates in texture units.
    return LayerRect{rectangle->GetTexCoordX1(),
                     rectangle->GetTexCoordY1(),
                     rectangle->GetTexCoordX2(),
                     rectangle->GetTexCoordY2(),
                     sizeX != 0 ? static_cast<Float>(sizeX) : 1.0f,
                     sizeY != 0 ? static_cast<Float>(sizeY) : 1.0f};
}

Bool PlaneSequenceGeometry::DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker)
{
    const UInt32 id = tracker->GetAttributeId(ClassRecord<ClassId::PlaneSequenceGeometry>::GetAttributeInfoTable());
    switch (id)
    {
    case PlaneSequenceAttribute::ATLAS_RESOURCE_ID:
        return mAtlas.DeserializeResourceIdIfResolved(tracker);
    case PlaneSequenceAttribute::RECTANGLE_NAME:
        return DeserializeValue(mRectangleName, tracker);
    case PlaneSequenceAttribute::INDEX:
        return DeserializeValue(mIndex, tracker);
    default:
        // The plane's table has frame sizes where this one has its own three; both keep every other id.
        return id < PlaneSequenceAttribute::NUMBER_OF_ATTRIBUTES ? DeserializePlaneAttribute(id, tracker)
                                                                 : Transform::DeserializeBaseAttribute(tracker);
    }
}

Bool PlaneSequenceGeometry::DeserializeIndexedAttribute(IDeserializeAttributeTracker* tracker)
{
    const UInt32 parent =
        tracker->GetParentAttributeId(ClassRecord<ClassId::PlaneSequenceGeometry>::GetAttributeInfoTable());
    return parent < PlaneSequenceAttribute::ATLAS_RESOURCE_ID ? DeserializePlaneIndexedAttribute(parent, tracker)
                                                              : Transform::DeserializeIndexedAttribute(tracker);
}

Bool PlaneSequenceGeometry::PrepareGeometry(IInitTracker* tracker)
{
    if (!VESK_GRAPH_CHECK(mAtlas.Init(tracker), tracker->GetTracker(), "Failed to init atlas resource target"))
    {
        return false;
    }
    return PlaneGeometry::PrepareGeometry(tracker);
}

Bool PlaneSequenceGeometry::DeInitSelf(IDeInitTracker* tracker)
{
    mAtlas.DeInit(tracker);
    return PlaneGeometry::DeInitSelf(tracker);
}
} // namespace Vesk::Graph
