// Vesk::Graph::IBone: one bone of a skinned mesh, a transform with an offset and a pose matrix whose bone matrix
// (world transform times offset) the skinned geometry below reads while the bone is installed at its unit (0 to 63).
#pragma once

#include "engine/base/interface_access.h"
#include "engine/base/matrix.h"
#include "engine/graph/i_state_slot.h"

namespace Vesk::Video
{
class IBone;
}

namespace Vesk::Graph
{
class INode;
class ITransform;

class IBone : public IStateUnit
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(INode, Node);
    VESK_DECLARE_INTERFACE_ACCESS(ITransform, Transform);
    virtual Bool SetOffsetMatrix(const Math::Matrix<Float>& offset) = 0;
    // Marks the transform changed and hands out the matrix for the caller to change.
    virtual Math::Matrix<Float>& GetOffsetMatrix() = 0;
    virtual const Math::Matrix<Float>& GetOffsetMatrix() const = 0;
    // Changes nothing when every element lies within the float epsilon of the stored one.
    virtual Bool SetPoseMatrix(const Math::Matrix<Float>& pose) = 0;
    virtual Math::Matrix<Float>& GetPoseMatrix() = 0;
    virtual const Math::Matrix<Float>& GetPoseMatrix() const = 0;
    virtual const Math::Matrix<Float>& GetBoneMatrix() const = 0;
    virtual UInt32 GetNumberOfBoneObjects() const = 0;
    virtual Video::IBone* GetBoneObject() = 0;
};
} // namespace Vesk::Graph
