// Vesk::Graph::TerrainGeometry: a transform that carries the settings of a terrain (detail levels, grid, ranges and
// the ids of its height and scale maps). The class adds no properties: it reads its attributes straight into its
// own members, which code reads back. It draws nothing; its children are placed by its transform as under any
// Transform.
#pragma once

#include "engine/base/string.h"
#include "engine/graph/transform.h"

namespace Vesk::Graph
{
class TerrainGeometry : public Transform
{
public:
    explicit TerrainGeometry(const IFactory* factory);

    VESK_GRAPH_DECLARE_CLASS_INFO();
    void ResetToDefaults() override;

    UInt32 GetNumberOfDetailLevels() const { return mNumDetailLevels; }
    UInt32 GetGridResolution() const { return mGridResolution; }
    UInt32 GetGridSize() const { return mGridSize; }
    Float GetDetailRange() const { return mDetailRange; }
    Float GetMaxRange() const { return mMaxRange; }
    const String& GetBaseHeightmapResourceId() const { return mBaseHeightmapResourceId; }
    const String& GetDetailHeightmapResourceId() const { return mDetailHeightmapResourceId; }
    const String& GetDetailScalemapResourceId() const { return mDetailScalemapResourceId; }

protected:
    Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker) override;

private:
    UInt32 mNumDetailLevels = 0;
    UInt32 mGridResolution = 0;
    UInt32 mGridSize = 0;
    Float mDetailRange = 0.0f;
    Float mMaxRange = 0.0f;
    String mBaseHeightmapResourceId;
    String mDetailHeightmapResourceId;
    String mDetailScalemapResourceId;
};
} // namespace Vesk::Graph
