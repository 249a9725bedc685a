// Vesk::Graph::IBoundingBox: a transform node that declares an axis-aligned box in its local space as the extent of
// its subtree. With view culling its children are drawn only when a culler accepts the box; with clamping the
// extent of its descendants stays out of enclosing volumes. All setters return true.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/base/vector.h"

namespace Vesk::Graph
{
class INode;
class ITransform;

class IBoundingBox
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(INode, Node);
    VESK_DECLARE_INTERFACE_ACCESS(ITransform, Transform);
    virtual Bool SetClampingEnabled(Bool enabled) = 0;
    virtual Bool IsClampingEnabled() const = 0;
    virtual Bool SetViewCullingEnabled(Bool enabled) = 0;
    virtual Bool IsViewCullingEnabled() const = 0;
    virtual Bool SetMin(Float x, Float y, Float z) = 0;
    virtual Bool SetMin(const Math::Vector<Float>& minimum) = 0;
    virtual Bool SetMinX(Float x) = 0;
    virtual Bool SetMinY(Float y) = 0;
    virtual Bool SetMinZ(Float z) = 0;
    // w is 1 once the minimum was given.
    virtual const Math::Vector<Float>& GetMin() const = 0;
    virtual Float GetMinX() const = 0;
    virtual Float GetMinY() const = 0;
    virtual Float GetMinZ() const = 0;
    virtual Bool SetMax(Float x, Float y, Float z) = 0;
    virtual Bool SetMax(const Math::Vector<Float>& maximum) = 0;
    virtual Bool SetMaxX(Float x) = 0;
    virtual Bool SetMaxY(Float y) = 0;
    virtual Bool SetMaxZ(Float z) = 0;
    virtual const Math::Vector<Float>& GetMax() const = 0;
    virtual Float GetMaxX() const = 0;
    virtual Float GetMaxY() const = 0;
    virtual Float GetMaxZ() const = 0;
    virtual ~IBoundingBox() = default;
};
} // namespace Vesk::Graph
