#include "engine/graph/bone.h"

#include "engine/base/float_limits.h"
#include "engine/graph/bounded_value.h"
#include "engine/graph/i_deserialize_attribute_tracker.h"
#include "engine/graph/i_pass_trackers.h"
#include "engine/graph/node_class.h"
#include "engine/graph/suspend_bits.h"
#include "engine/graph/tracker_result.h"
#include "engine/graph/video_object_steps.h"
#include "engine/reflection/graph_class_tree.h"
#include "engine/video/i_bone.h"
#include "engine/video/i_object.h"

#include <new>

namespace Vesk::Graph
{
namespace
{
// The attribute table: the sixteen offset elements in storage order, then the unit.
constexpr UInt32 kOffsetElements = 16;
constexpr UInt32 kUnit = kOffsetElements;
} // namespace

Bone::Bone(const IFactory* factory) : Transform(factory) {}

Bone::~Bone() = default;

VESK_GRAPH_DEFINE_CLASS_INFO(Bone)

void Bone::ResetToDefaults()
{
    Transform::ResetToDefaults();
    mOffset = Math::Matrix<Float>();
    mUnit = 0;
}

Bool Bone::SetUnit(UInt32 unit)
{
    return SetAtMost(mUnit, unit, kMaxUnit);
}

Bool Bone::SetOffsetMatrix(const Math::Matrix<Float>& offset)
{
    MarkTransformChanged();
    mOffset = offset;
    mOffsetChanged = true;
    return true;
}

Math::Matrix<Float>& Bone::GetOffsetMatrix()
{
    MarkTransformChanged();
    mOffsetChanged = true;
    return mOffset;
}

Bool Bone::SetPoseMatrix(const Math::Matrix<Float>& pose)
{
    Bool same = true;
    for (UInt32 i = 0; i < 16 && same; ++i)
    {
        const Float difference = pose.GetValues()[i] - mPose.GetValues()[i];
        same = difference <= Math::FloatLimits::Epsilon && -difference <= Math::FloatLimits::Epsilon;
    }
    if (same)
    {
        return true;
    }
    MarkTransformChanged();
    mPose = pose;
    return true;
}

Math::Matrix<Float>& Bone::GetPoseMatrix()
{
    MarkTransformChanged();
    return mPose;
}

Bool Bone::DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker)
{
    const UInt32 id = tracker->GetAttributeId(ClassRecord<ClassId::Bone>::GetAttributeInfoTable());
    if (id < kOffsetElements)
    {
        Float value = 0.0f;
        if (tracker->HasValue() && tracker->GetValue(value, true))
        {
            mOffset.Set(id % 4, id / 4, value);
        }
        return true;
    }
    if (id == kUnit)
    {
        return DeserializeValue(mUnit, tracker);
    }
    return Transform::DeserializeBaseAttribute(tracker);
}

Bool Bone::InitSelf(IInitTracker* tracker)
{
    ITracker* common = tracker->GetTracker();
    if (!VESK_GRAPH_CHECK_BASE_INIT(Transform::InitSelf(tracker), common) ||
        !VESK_GRAPH_CHECK_INDEX(common, "Unit index {0} out of range (max. {1})", mUnit, kMaxUnit))
    {
        return false;
    }
    mVideoBone = CreateVideoObject<Video::IBone>(tracker, this, String("Bone"), mObject);
    if (mVideoBone == nullptr)
    {
        VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError, "Failed to create bone object");
        return false;
    }
    mVideoBone->SetOffsetMatrix(mOffset);
    mOffsetChanged = false;
    mOffsetToHand = false;
    return VESK_GRAPH_CHECK(mObject->Init(), common, "Failed to initialize bone object");
}

Bool Bone::DeInitSelf(IDeInitTracker* tracker)
{
    if (mObject != nullptr)
    {
        if (!VESK_GRAPH_CHECK(mObject->DeInit(), tracker->GetTracker(), "Failed to deinitialize bone object"))
        {
            return false;
        }
        DestroyVideoObject(tracker, mObject);
        mVideoBone = nullptr;
    }
    mPrevious = nullptr;
    return Transform::DeInitSelf(tracker);
}

Bool Bone::SuspendSelf(IDeInitTracker* tracker)
{
    return SuspendVideoObject(tracker->GetTracker(), this, mObject, kSuspendDeviceObjectsBit,
                              "Failed to deinitialize bone object") &&
           Transform::SuspendSelf(tracker);
}

Bool Bone::ResumeSelf(IInitTracker* tracker)
{
    ITracker* common = tracker->GetTracker();
    if (!VESK_GRAPH_CHECK(Transform::ResumeSelf(tracker), common, "ResumeSelf() of superclass failed"))
    {
        return false;
    }
    return ResumeVideoObject(common, this, mObject, kSuspendDeviceObjectsBit, "Failed to initialize bone object");
}

void Bone::PushBoneState(IProcessTracker* tracker) const
{
    if (!IsUntouched())
    {
        tracker->PushLocalTransform(mBoneTransform);
    }
    if (GetDepthOrder() != 0)
    {
        tracker->AddDepthOrder(GetDepthOrder());
    }
}

Bool Bone::ProcessLogicSelf(IProcessLogicTracker* tracker)
{
    if (!Node::ProcessLogicSelf(tracker))
    {
        return false;
    }
    // The const getter: the writable one would mark the transform changed.
    const Transform& own = *this;
    mBoneTransform = own.GetTransform() * mPose;
    PushBoneState(tracker);
    return true;
}

Bool Bone::ProcessInputSelf(IProcessInputTracker* tracker)
{
    if (!Node::ProcessInputSelf(tracker))
    {
        return false;
    }
    PushBoneState(tracker);
    return true;
}

Bool Bone::ProcessOutputSelf(IProcessOutputTracker* tracker)
{
    if (!Node::ProcessOutputSelf(tracker))
    {
        return false;
    }
    PushBoneState(tracker);
    mWorld = tracker->GetWorldTransform();
    tracker->AddFinishOutputNode(this);
    mBoneMatrix = mWorld * mOffset;
    if (mOffsetChanged)
    {
        mOutputOffset = mOffset;
        mOffsetToHand = true;
        mOffsetChanged = false;
    }
    if (GetNumberOfChildren() > 0)
    {
        mPrevious = tracker->GetBone(static_cast<SInt32>(mUnit));
        tracker->SetBone(this, static_cast<SInt32>(mUnit));
    }
    return true;
}

Bool Bone::ProcessOutputChildren(IProcessOutputTracker* tracker)
{
    if (!Node::ProcessOutputChildren(tracker))
    {
        return false;
    }
    PopTransformState(tracker);
    if (GetNumberOfChildren() > 0)
    {
        tracker->SetBone(mPrevious, static_cast<SInt32>(mUnit));
    }
    return true;
}

Bool Bone::FinishOutput(IFinishOutputTracker* tracker)
{
    if (mVideoBone != nullptr)
    {
        if (mOffsetToHand)
        {
            mVideoBone->SetOffsetMatrix(mOutputOffset);
            mOffsetToHand = false;
        }
        mVideoBone->SetTransform(mWorld);
    }
    return Transform::FinishOutput(tracker);
}
} // namespace Vesk::Graph
