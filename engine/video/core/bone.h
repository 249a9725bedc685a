// Vesk::Video::Bone: the back-end-independent base of a skinning bone; it keeps the bone matrix up to date whenever
// the transform or the offset matrix changes.
#pragma once

#include "engine/video/core/object.h"
#include "engine/video/i_bone.h"

namespace Vesk::Video
{
class Bone : public Object, public IBone
{
public:
    explicit Bone(IRenderer* renderer);

    VESK_VIDEO_KIND_BASE
    // The bone becomes the State's current bone of the slot (0 .. 63), and the slot's bone before it the previous
    // one; true, also for a slot out of range, which changes nothing. Disable leaves the State alone.
    Bool Enable(UInt32 slot) override;
    Bool Disable(UInt32) override { return true; }
    const Math::Matrix<Float>& GetBoneMatrix() const override { return mBoneMatrix; }
    Bool SetTransform(const Math::Matrix<Float>& transform) override;
    const Math::Matrix<Float>& GetTransform() const override { return mTransform; }
    Bool SetOffsetMatrix(const Math::Matrix<Float>& offset) override;
    const Math::Matrix<Float>& GetOffsetMatrix() const override { return mOffsetMatrix; }

private:
    Math::Matrix<Float> mTransform;
    Math::Matrix<Float> mOffsetMatrix;
    Math::Matrix<Float> mBoneMatrix;
};
} // namespace Vesk::Video
