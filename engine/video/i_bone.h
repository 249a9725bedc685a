// Vesk::Video::IBone: the renderer's object of a skinning bone (class "Bone"): its current transform, its offset
// (inverse bind) matrix and their product, which programs receive as the bone's matrix.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/base/matrix.h"

namespace Vesk::Video
{
class IObject;
class IProgram;

class IBone
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(IObject, Object);
    // Back-end work: record the bone in a bone slot and hand its matrix to a program.
    virtual Bool Enable(UInt32 slot) = 0;
    virtual Bool Disable(UInt32 slot) = 0;
    virtual Bool ApplyToProgram(IProgram* program, UInt32 slot) = 0;
    // Transform times offset matrix.
    virtual const Math::Matrix<Float>& GetBoneMatrix() const = 0;
    virtual Bool SetTransform(const Math::Matrix<Float>& transform) = 0;
    virtual const Math::Matrix<Float>& GetTransform() const = 0;
    // From mesh space into the bone's space.
    virtual Bool SetOffsetMatrix(const Math::Matrix<Float>& offset) = 0;
    virtual const Math::Matrix<Float>& GetOffsetMatrix() const = 0;
    virtual ~IBone() = default;
};
} // namespace Vesk::Video
