#include "engine/graph/terrain_billboard_geometry.h"

#include "engine/graph/i_deserialize_attribute_tracker.h"
#include "engine/graph/node_class.h"
#include "engine/reflection/graph_class_tree.h"

#include <new>

namespace Vesk::Graph
{
namespace
{
// The rows of the class's attribute table, in its order.
namespace TerrainBillboardAttribute
{
enum : UInt32
{
    MAP_SIZE,
    TILE_SIZE,
    MAX_TILES,
    MAX_OBJECTS_PER_TILE,
    MIN_RANGE,
    MAX_RANGE,
    LIGHT_MAP_RESOURCE_ID,
    OBJECT_MAP_RESOURCE_ID,
    OBJECT_ATLAS_RESOURCE_ID,
    HEIGHT_FIELD_ID,
};
} // namespace TerrainBillboardAttribute
} // namespace

TerrainBillboardGeometry::TerrainBillboardGeometry(const IFactory* factory) : Transform(factory) {}

VESK_GRAPH_DEFINE_CLASS_INFO(TerrainBillboardGeometry)

void TerrainBillboardGeometry::ResetToDefaults()
{
    Transform::ResetToDefaults();
    mMapSize = 0;
    mTileSize = 0;
    mMaxTiles = 0;
    mMaxObjectsPerTile = 0;
    mMinRange = 0.0f;
    mMaxRange = 0.0f;
    mLightMapResourceId = String();
    mObjectMapResourceId = String();
    mObjectAtlasResourceId = String();
    mHeightFieldId = String();
}

Bool TerrainBillboardGeometry::DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker)
{
    switch (tracker->GetAttributeId(ClassRecord<ClassId::TerrainBillboardGeometry>::GetAttributeInfoTable()))
    {
    case TerrainBillboardAttribute::MAP_SIZE:
        return DeserializeValue(mMapSize, tracker);
    case TerrainBillboardAttribute::TILE_SIZE:
        return DeserializeValue(mTileSize, tracker);
    case TerrainBillboardAttribute::MAX_TILES:
        return DeserializeValue(mMaxTiles, tracker);
    case TerrainBillboardAttribute::MAX_OBJECTS_PER_TILE:
        return DeserializeValue(mMaxObjectsPerTile, tracker);
    case TerrainBillboardAttribute::MIN_RANGE:
        return DeserializeValue(mMinRange, tracker);
    case TerrainBillboardAttribute::MAX_RANGE:
        return DeserializeValue(mMaxRange, tracker);
    case TerrainBillboardAttribute::LIGHT_MAP_RESOURCE_ID:
        return DeserializeValue(mLightMapResourceId, tracker);
    case TerrainBillboardAttribute::OBJECT_MAP_RESOURCE_ID:
        return DeserializeValue(mObjectMapResourceId, tracker);
    case TerrainBillboardAttribute::OBJECT_ATLAS_RESOURCE_ID:
        return DeserializeValue(mObjectAtlasResourceId, tracker);
    case TerrainBillboardAttribute::HEIGHT_FIELD_ID:
        return DeserializeValue(mHeightFieldId, tracker);
    default:
        return Transform::DeserializeBaseAttribute(tracker);
    }
}
} // namespace Vesk::Graph
