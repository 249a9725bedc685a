// Vesk::Graph::NinePatch: the settings that split a plane into three by three cells, so that its corners keep their
// size and its edges stretch along one axis only, and the split itself, shared by the nine-patch plane and plane
// sequence. The caps are X1 left, Y1 top, X2 right and Y2 bottom. A cap's texture-coordinate sizes are per layer in
// that layer's texture size; a negative cap coordinate size takes the first layer's texture-coordinate size as it
// is. Caps wider than the plane together are shrunk in proportion to meet, so that no cell turns inside out.
#pragma once

#include "engine/graph/plane_geometry.h"

namespace Vesk::Graph
{
class IDeserializeAttributeTracker;

struct NinePatch
{
    // The ids of the nine-patch plane's attribute table; the sequence's come after its frame sizes.
    static constexpr UInt32 kNumberOfAttributes = 13;

    // Reads the attribute of the id; false for an id of another table.
    Bool Deserialize(UInt32 id, IDeserializeAttributeTracker* tracker);
    void Split(PlaneGeometry::Grid& grid,
               const PlaneGeometry::LayerRect (&rects)[IPlaneGeometry::kNumberOfLayers]) const;

    Float mCapCoordSizeX1 = -1.0f;
    Float mCapCoordSizeY1 = -1.0f;
    Float mCapCoordSizeX2 = -1.0f;
    Float mCapCoordSizeY2 = -1.0f;
    Float mCapTexCoordSizesX1[IPlaneGeometry::kNumberOfLayers] = {0.0f, 0.0f};
    Float mCapTexCoordSizesY1[IPlaneGeometry::kNumberOfLayers] = {0.0f, 0.0f};
    Float mCapTexCoordSizesX2[IPlaneGeometry::kNumberOfLayers] = {0.0f, 0.0f};
    Float mCapTexCoordSizesY2[IPlaneGeometry::kNumberOfLayers] = {0.0f, 0.0f};
    Bool mEnableCenterPatch = true;
};
} // namespace Vesk::Graph
