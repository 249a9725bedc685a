// Vesk::Graph::Bone: one bone of a skinned mesh. A transform that owns a video bone, computes its bone matrix (world
// transform times offset matrix) in each output pass and hands the world transform to the video bone in the
// finish-output step. While its own subtree is drawn the bone is installed at its unit (0 to 63) of the output
// tracker, so that skinned geometry below reads it; the previous occupant comes back after the subtree.
//
// The offset and pose matrices count as touching the transform only when set through IBone: a bone whose own matrix
// is the identity and whose offset only came from attributes pushes nothing.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/graph/i_bone.h"
#include "engine/graph/transform.h"

namespace Vesk::Video
{
class IObject;
}

namespace Vesk::Graph
{
class Bone : public Transform, public IBone
{
public:
    static constexpr UInt32 kMaxUnit = 63;

    explicit Bone(const IFactory* factory);
    ~Bone() override;

    VESK_GRAPH_DECLARE_CLASS_INFO();
    void ResetToDefaults() override;
    VESK_INTERFACE_ACCESS_IS_THIS(INode, Node);

    // False, nothing changed, for units above 63.
    Bool SetUnit(UInt32 unit) override;
    UInt32 GetUnit() const override { return mUnit; }
    VESK_INTERFACE_ACCESS_IS_THIS(ITransform, Transform);
    Bool SetOffsetMatrix(const Math::Matrix<Float>& offset) override;
    Math::Matrix<Float>& GetOffsetMatrix() override;
    const Math::Matrix<Float>& GetOffsetMatrix() const override { return mOffset; }
    Bool SetPoseMatrix(const Math::Matrix<Float>& pose) override;
    Math::Matrix<Float>& GetPoseMatrix() override;
    const Math::Matrix<Float>& GetPoseMatrix() const override { return mPose; }
    const Math::Matrix<Float>& GetBoneMatrix() const override { return mBoneMatrix; }
    UInt32 GetNumberOfBoneObjects() const override { return 1; }
    Video::IBone* GetBoneObject() override { return mVideoBone; }

    // The world transform of the last output pass.
    const Math::Matrix<Float>& GetWorldTransform() const { return mWorld; }
    Bool FinishOutput(IFinishOutputTracker* tracker) override;

protected:
    UInt32 GetLogicControllerMask() const override { return Transform::GetLogicControllerMask() | 0x1; }
    UInt32 GetOutputControllerMask() const override { return Transform::GetOutputControllerMask() | 0x1; }
    Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker) override;
    Bool InitSelf(IInitTracker* tracker) override;
    Bool DeInitSelf(IDeInitTracker* tracker) override;
    Bool SuspendSelf(IDeInitTracker* tracker) override;
    Bool ResumeSelf(IInitTracker* tracker) override;
    Bool ProcessLogicSelf(IProcessLogicTracker* tracker) override;
    Bool ProcessInputSelf(IProcessInputTracker* tracker) override;
    Bool ProcessOutputSelf(IProcessOutputTracker* tracker) override;
    Bool ProcessOutputChildren(IProcessOutputTracker* tracker) override;

private:
    // The pushes of the Self steps: the bone transform in place of the node's own matrix.
    void PushBoneState(IProcessTracker* tracker) const;

    Math::Matrix<Float> mOffset;
    UInt32 mUnit = 0;
    Math::Matrix<Float> mBoneTransform;
    Math::Matrix<Float> mPose;
    Math::Matrix<Float> mWorld;
    Math::Matrix<Float> mBoneMatrix;
    // An offset changed after Init is handed to the video bone after the next output pass, from the copy that pass
    // took, so that the video bone's matrix keeps agreeing with the node's.
    Math::Matrix<Float> mOutputOffset;
    Bool mOffsetChanged = false;
    Bool mOffsetToHand = false;
    Video::IObject* mObject = nullptr;
    Video::IBone* mVideoBone = nullptr;
    IBone* mPrevious = nullptr;
};
} // namespace Vesk::Graph
