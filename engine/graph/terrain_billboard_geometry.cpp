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
enum TerrainBillboardAttribute : UInt32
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
    case MAP_SIZE:
        return DeserializeValue(mMapSize, tracker);
    case TILE_SIZE:
        return DeserializeValue(mTileSize, tracker);
    case MAX_TILES:
        return DeserializeValue(mMaxTiles, tracker);
    case MAX_OBJECTS_PER_TILE:
        return DeserializeValue(mMaxObjectsPerTile, tracker);
    case MIN_RANGE:
        return DeserializeValue(mMinRange, tracker);
    case MAX_RANGE:
        return DeserializeValue(mMaxRange, tracker);
    case LIGHT_MAP_RESOURCE_ID:
        return DeserializeValue(mLightMapResourceId, tracker);
    case OBJECT_MAP_RESOURCE_ID:
        return DeserializeValue(mObjectMapResourceId, tracker);
    case OBJECT_ATLAS_RESOURCE_ID:
        return DeserializeValue(mObjectAtlasResourceId, tracker);
    case HEIGHT_FIELD_ID:
        return DeserializeValue(mHeightFieldId, tracker);
    default:
        return Transform::DeserializeBaseAttribute(tracker);
    }
}
} // namespace Vesk::Graph
