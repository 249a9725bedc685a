// Vesk::Graph::IPlaneGeometry: a drawable rectangle in the node's XY plane, facing +Z and centred on its origin,
// whose edge lengths are its scale factor's x and y. Texture coordinates run from (x1, y1) at its top left corner to
// (x2, y2) at its bottom right corner for each of its two texture layers, divided by that layer's texture size (so
// that they can be given in pixels).
#pragma once

#include "engine/base/interface_access.h"
#include "engine/graph/i_drawable.h"
#include "engine/graph/i_scale.h"

namespace Vesk::Graph
{
class INode;
class ITransform;

class IPlaneGeometry : public IDrawable, public IScalable
{
public:
    static constexpr UInt32 kNumberOfLayers = 2;

    VESK_DECLARE_INTERFACE_ACCESS(INode, Node);
    VESK_DECLARE_INTERFACE_ACCESS(ITransform, Transform);
    // False for a layer above 1 or a size of 0.
    virtual Bool SetTextureSize(UInt32 layer, Float sizeX, Float sizeY) = 0;
    virtual Float GetTextureSizeX(UInt32 layer) const = 0;
    virtual Float GetTextureSizeY(UInt32 layer) const = 0;
    // False for a layer above 1.
    virtual Bool SetTexCoords(UInt32 layer, Float x1, Float y1, Float x2, Float y2) = 0;
    virtual Float GetTexCoordX1(UInt32 layer) const = 0;
    virtual Float GetTexCoordY1(UInt32 layer) const = 0;
    virtual Float GetTexCoordX2(UInt32 layer) const = 0;
    virtual Float GetTexCoordY2(UInt32 layer) const = 0;
};
} // namespace Vesk::Graph
