// Vesk::Graph::ITransformable and ITransform: a node with a place in space, as code outside the node sees it. The
// local matrix is the one truth: the position getters read its translation column, and the rotation setters write
// its 3x3 part. Setters that change the matrix mark the node changed, so the next passes visit it; the depth order
// and the rotation order are stored without marking. Every setter returns true.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/base/matrix.h"
#include "engine/base/types.h"
#include "engine/base/vector.h"

namespace Vesk::Graph
{
class INode;

class ITransformable
{
public:
    virtual Bool SetDepthOrder(SInt32 depthOrder) = 0;
    virtual SInt32 GetDepthOrder() const = 0;
    virtual Bool SetTransform(const Math::Matrix<Float>& transform) = 0;
    // Marks the node changed and hands out the matrix for the caller to change.
    virtual Math::Matrix<Float>& GetTransform() = 0;
    virtual const Math::Matrix<Float>& GetTransform() const = 0;
    // Changes nothing when the position equals the matrix's translation exactly.
    virtual Bool SetPosition(Float x, Float y, Float z) = 0;
    // Changes nothing when all four components lie within the float epsilon of the translation column.
    virtual Bool SetPosition(const Math::Vector<Float>& position) = 0;
    virtual Bool SetPositionX(Float x) = 0;
    virtual Bool SetPositionY(Float y) = 0;
    virtual Bool SetPositionZ(Float z) = 0;
    // The translation column (x, y, z, w).
    virtual const Math::Vector<Float>& GetPosition() const = 0;
    virtual Float GetPositionX() const = 0;
    virtual Float GetPositionY() const = 0;
    virtual Float GetPositionZ() const = 0;
    // Euler angles in radians, with the stored rotation order; they become the angle vector.
    virtual Bool SetRotation(Float x, Float y, Float z) = 0;
    // A unit quaternion; the angle vector stays.
    virtual Bool SetRotation(Float qw, Float qx, Float qy, Float qz) = 0;
    // About a unit axis; the angle vector stays.
    virtual Bool SetRotation(const Math::Vector<Float>& axis, Float angle) = 0;
    // Used by later Euler setters only.
    virtual Bool SetRotationOrder(SInt32 order) = 0;
    // Euler angles with the given order; the stored order stays.
    virtual Bool SetRotation(Float x, Float y, Float z, SInt32 order) = 0;
    virtual Bool SetRotationX(Float x) = 0;
    virtual Bool SetRotationY(Float y) = 0;
    virtual Bool SetRotationZ(Float z) = 0;
    virtual SInt32 GetRotationOrder() const = 0;
    // The last Euler angles given (x, y, z, w).
    virtual const Math::Vector<Float>& GetRotation() const = 0;
    virtual Float GetRotationX() const = 0;
    virtual Float GetRotationY() const = 0;
    virtual Float GetRotationZ() const = 0;
    virtual ~ITransformable() = default;
};

class ITransform : public ITransformable
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(INode, Node);
};
} // namespace Vesk::Graph
