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
namespace TerrainAttribute
{
enum : UInt32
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
} // namespace TerrainAttribute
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
    case TerrainAttribute::NUM_DETAIL_LEVELS:
        return DeserializeValue(mNumDetailLevels, tracker);
    case TerrainAttribute::GRID_RESOLUTION:
        return DeserializeValue(mGridResolution, tracker);
    case TerrainAttribute::GRID_SIZE:
        return DeserializeValue(mGridSize, tracker);
    case TerrainAttribute::DETAIL_RANGE:
        return DeserializeValue(mDetailRange, tracker);
    case TerrainAttribute::MAX_RANGE:
        return DeserializeValue(mMaxRange, tracker);
    case TerrainAttribute::BASE_HEIGHTMAP_RESOURCE_ID:
        return DeserializeValue(mBaseHeightmapResourceId, tracker);
    case TerrainAttribute::DETAIL_HEIGHTMAP_RESOURCE_ID:
        return DeserializeValue(mDetailHeightmapResourceId, tracker);
    case TerrainAttribute::DETAIL_SCALEMAP_RESOURCE_ID:
        return DeserializeValue(mDetailScalemapResourceId, tracker);
    default:
        return Transform::DeserializeBaseAttribute(tracker);
    }
}
} // namespace Vesk::Graph
