#include "engine/graph/terrain_geometry.h"

#include "engine/graph/i_deserialize_attribute_tracker.h"
#include "engine/graph/node_class.h"
#include "engine/reflection/graph_class_tree.h"

#include <new>

namespace Vesk::Graph
{
namespace
{
// The rows of the class's attribute table, in its order.
enum TerrainAttribute : UInt32
{
    NUM_DETAIL_LEVELS,
    GRID_RESOLUTION,
    GRID_SIZE,
    DETAIL_RANGE,
    MAX_RANGE,
    BASE_HEIGHTMAP_RESOURCE_ID,
    DETAIL_HEIGHTMAP_RESOURCE_ID,
    DETAIL_SCALEMAP_RESOURCE_ID,
};
} // namespace

TerrainGeometry::TerrainGeometry(const IFactory* factory) : Transform(factory) {}

VESK_GRAPH_DEFINE_CLASS_INFO(TerrainGeometry)

void TerrainGeometry::ResetToDefaults()
{
    Transform::ResetToDefaults();
    mNumDetailLevels = 0;
    mGridResolution = 0;
    mGridSize = 0;
    mDetailRange = 0.0f;
    mMaxRange = 0.0f;
    mBaseHeightmapResourceId = String();
    mDetailHeightmapResourceId = String();
    mDetailScalemapResourceId = String();
}

Bool TerrainGeometry::DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker)
{
    switch (tracker->GetAttributeId(ClassRecord<ClassId::TerrainGeometry>::GetAttributeInfoTable()))
    {
    case NUM_DETAIL_LEVELS:
        return DeserializeValue(mNumDetailLevels, tracker);
    case GRID_RESOLUTION:
        return DeserializeValue(mGridResolution, tracker);
    case GRID_SIZE:
        return DeserializeValue(mGridSize, tracker);
    case DETAIL_RANGE:
        return DeserializeValue(mDetailRange, tracker);
    case MAX_RANGE:
        return DeserializeValue(mMaxRange, tracker);
    case BASE_HEIGHTMAP_RESOURCE_ID:
        return DeserializeValue(mBaseHeightmapResourceId, tracker);
    case DETAIL_HEIGHTMAP_RESOURCE_ID:
        return DeserializeValue(mDetailHeightmapResourceId, tracker);
    case DETAIL_SCALEMAP_RESOURCE_ID:
        return DeserializeValue(mDetailScalemapResourceId, tracker);
    default:
        return Transform::DeserializeBaseAttribute(tracker);
    }
}
} // namespace Vesk::Graph
