#include "engine/video/core/bone.h"

#include "engine/video/core/state.h"

namespace Vesk::Video
{
Bone::Bone(IRenderer* renderer) : Object(renderer) {}

VESK_VIDEO_KIND_BASE_RECORD(Bone)

void Bone::ResetToDefaults() {}

Bool Bone::SetTransform(const Math::Matrix<Float>& transform)
{
    mTransform = transform;
    mBoneMatrix = mTransform * mOffsetMatrix;
    return true;
}

Bool Bone::SetOffsetMatrix(const Math::Matrix<Float>& offset)
{
    mOffsetMatrix = offset;
    mBoneMatrix = mTransform * mOffsetMatrix;
    return true;
}

Bool Bone::Enable(UInt32 slot)
{
    State& state = *GetState();
    if (slot < State::kMaxBones)
    {
        state.mPreviousBones[slot] = state.mCurrentBones[slot];
        state.mCurrentBones[slot] = this;
    }
    return true;
}
} // namespace Vesk::Video
