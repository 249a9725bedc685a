// Vesk::Graph::IAligner: a transform that lays its children out in a row along one axis, or stacks them at one
// place, from the extents their bounding volumes report: each child gets an offset so that it follows the previous
// one with spacing and is aligned on the other axes; the group is padded, held between a minimum and a maximum
// size and aligned as a block, and optionally snapped to a grid in world space. Alignment values: 1 the negative
// side, 2 the centre, 3 the positive side, anything else none. Setters return true; those that change the layout
// mark the node changed, which schedules a new layout for the next logic pass.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/base/vector.h"

namespace Vesk::Graph
{
class IBoundingVolume;
class INode;
class ITransform;

class IAligner
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(INode, Node);
    VESK_DECLARE_INTERFACE_ACCESS(ITransform, Transform);
    virtual Bool SetProcessInstancesEnabled(Bool enabled) = 0;
    virtual Bool IsProcessInstancesEnabled() const = 0;
    virtual Bool SetAxis(SInt32 axis) = 0;
    virtual SInt32 GetAxis() const = 0;
    virtual Bool SetOrder(SInt32 order) = 0;
    virtual SInt32 GetOrder() const = 0;
    virtual Bool SetSpacing(Float spacing) = 0;
    virtual Float GetSpacing() const = 0;
    virtual Bool SetPadding(Float x, Float y, Float z) = 0;
    virtual Bool SetPadding(const Math::Vector<Float>& padding) = 0;
    virtual Bool SetPaddingX(Float x) = 0;
    virtual Bool SetPaddingY(Float y) = 0;
    virtual Bool SetPaddingZ(Float z) = 0;
    virtual const Math::Vector<Float>& GetPadding() const = 0;
    virtual Float GetPaddingX() const = 0;
    virtual Float GetPaddingY() const = 0;
    virtual Float GetPaddingZ() const = 0;
    // A fixed size: the minimum and the maximum together.
    virtual Bool SetContainerSize(Float x, Float y, Float z) = 0;
    virtual Bool SetContainerSize(const Math::Vector<Float>& size) = 0;
    virtual Bool SetContainerSizeX(Float x) = 0;
    virtual Bool SetContainerSizeY(Float y) = 0;
    virtual Bool SetContainerSizeZ(Float z) = 0;
    // A negative component means no minimum, respectively no maximum.
    virtual Bool SetMinContainerSize(Float x, Float y, Float z) = 0;
    virtual Bool SetMinContainerSize(const Math::Vector<Float>& size) = 0;
    virtual Bool SetMinContainerSizeX(Float x) = 0;
    virtual Bool SetMinContainerSizeY(Float y) = 0;
    virtual Bool SetMinContainerSizeZ(Float z) = 0;
    virtual const Math::Vector<Float>& GetMinContainerSize() const = 0;
    virtual Float GetMinContainerSizeX() const = 0;
    virtual Float GetMinContainerSizeY() const = 0;
    virtual Float GetMinContainerSizeZ() const = 0;
    virtual Bool SetMaxContainerSize(Float x, Float y, Float z) = 0;
    virtual Bool SetMaxContainerSize(const Math::Vector<Float>& size) = 0;
    virtual Bool SetMaxContainerSizeX(Float x) = 0;
    virtual Bool SetMaxContainerSizeY(Float y) = 0;
    virtual Bool SetMaxContainerSizeZ(Float z) = 0;
    virtual const Math::Vector<Float>& GetMaxContainerSize() const = 0;
    virtual Float GetMaxContainerSizeX() const = 0;
    virtual Float GetMaxContainerSizeY() const = 0;
    virtual Float GetMaxContainerSizeZ() const = 0;
    virtual Bool SetContainerAlignment(SInt32 x, SInt32 y, SInt32 z) = 0;
    virtual Bool SetContainerAlignmentX(SInt32 x) = 0;
    virtual Bool SetContainerAlignmentY(SInt32 y) = 0;
    virtual Bool SetContainerAlignmentZ(SInt32 z) = 0;
    virtual SInt32 GetContainerAlignmentX() const = 0;
    virtual SInt32 GetContainerAlignmentY() const = 0;
    virtual SInt32 GetContainerAlignmentZ() const = 0;
    virtual Bool SetObjectAlignment(SInt32 x, SInt32 y, SInt32 z) = 0;
    virtual Bool SetObjectAlignmentX(SInt32 x) = 0;
    virtual Bool SetObjectAlignmentY(SInt32 y) = 0;
    virtual Bool SetObjectAlignmentZ(SInt32 z) = 0;
    virtual SInt32 GetObjectAlignmentX() const = 0;
    virtual SInt32 GetObjectAlignmentY() const = 0;
    virtual SInt32 GetObjectAlignmentZ() const = 0;
    // A component above 0 snaps the world position on that axis to its multiples.
    virtual Bool SetAlignmentUnit(Float x, Float y, Float z) = 0;
    virtual Bool SetAlignmentUnitX(Float x) = 0;
    virtual Bool SetAlignmentUnitY(Float y) = 0;
    virtual Bool SetAlignmentUnitZ(Float z) = 0;
    virtual Float GetAlignmentUnitX() const = 0;
    virtual Float GetAlignmentUnitY() const = 0;
    virtual Float GetAlignmentUnitZ() const = 0;
    virtual IBoundingVolume* GetBoundingVolume() = 0;
    virtual const IBoundingVolume* GetBoundingVolume() const = 0;
    virtual ~IAligner() = default;
};
} // namespace Vesk::Graph
