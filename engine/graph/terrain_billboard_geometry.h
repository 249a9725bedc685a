// Vesk::Graph::TerrainBillboardGeometry: a transform that carries the settings of the billboards standing on a
// terrain (map and tile sizes, ranges and the ids of their light, object and atlas maps and of the height field).
// The class adds no properties: it reads its attributes straight into its own members, which code reads back. It
// draws nothing; its children are placed by its transform as under any Transform.
#pragma once

#include "engine/base/string.h"
#include "engine/graph/transform.h"

namespace Vesk::Graph
{
class TerrainBillboardGeometry : public Transform
{
public:
    explicit TerrainBillboardGeometry(const IFactory* factory);

    VESK_GRAPH_DECLARE_CLASS_INFO();
    void ResetToDefaults() override;

    UInt32 GetMapSize() const { return mMapSize; }
    UInt32 GetTileSize() const { return mTileSize; }
    UInt32 GetMaxTiles() const { return mMaxTiles; }
    UInt32 GetMaxObjectsPerTile() const { return mMaxObjectsPerTile; }
    Float GetMinRange() const { return mMinRange; }
    Float GetMaxRange() const { return mMaxRange; }
    const String& GetLightMapResourceId() const { return mLightMapResourceId; }
    const String& GetObjectMapResourceId() const { return mObjectMapResourceId; }
    const String& GetObjectAtlasResourceId() const { return mObjectAtlasResourceId; }
    const String& GetHeightFieldId() const { return mHeightFieldId; }

protected:
    Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker) override;

private:
    UInt32 mMapSize = 0;
    UInt32 mTileSize = 0;
    UInt32 mMaxTiles = 0;
    UInt32 mMaxObjectsPerTile = 0;
    Float mMinRange = 0.0f;
    Float mMaxRange = 0.0f;
    String mLightMapResourceId;
    String mObjectMapResourceId;
    String mObjectAtlasResourceId;
    String mHeightFieldId;
};
} // namespace Vesk::Graph
