#include "engine/graph/reset_transform.h"

#include "engine/graph/i_deserialize_attribute_tracker.h"
#include "engine/graph/node_class.h"
#include "engine/graph/node_target_attribute.h"

#include "engine/graph/i_pass_trackers.h"
#include "engine/graph/matrix_parts.h"
#include "engine/graph/tracker_result.h"
#include "engine/reflection/graph_class_tree.h"

#include <new>

namespace Vesk::Graph
{
namespace
{
enum ResetTransformAttribute : UInt32
{
    RESET_AFFECT_ROTATION,
    RESET_AFFECT_TRANSLATION,
    RESET_AFFECT_DEPTH_ORDER,
};

namespace CloneTransformAttribute
{
enum : UInt32
{
    ANCHOR_ID,
    ANCHOR_SLOT,
    USE_ABSOLUTE_TRANSFORM,
    CLONE_AFFECT_ROTATION,
    CLONE_AFFECT_TRANSLATION,
    CLONE_AFFECT_DEPTH_ORDER,
};
} // namespace CloneTransformAttribute

constexpr UInt32 kMaxAnchorSlot = 15;
} // namespace

ResetTransform::ResetTransform(const IFactory* factory) : ProcessBracket(factory) {}

VESK_GRAPH_DEFINE_CLASS_INFO(ResetTransform)

void ResetTransform::ResetToDefaults()
{
    Node::ResetToDefaults();
    mAffectRotation = true;
    mAffectTranslation = true;
    mAffectDepthOrder = true;
}

Bool ResetTransform::SetRotationAffected(Bool affected)
{
    mAffectRotation = affected;
    return true;
}

Bool ResetTransform::SetTranslationAffected(Bool affected)
{
    mAffectTranslation = affected;
    return true;
}

Bool ResetTransform::SetDepthOrderAffected(Bool affected)
{
    mAffectDepthOrder = affected;
    return true;
}

Bool ResetTransform::DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker)
{
    switch (tracker->GetAttributeId(ClassRecord<ClassId::ResetTransform>::GetAttributeInfoTable()))
    {
    case RESET_AFFECT_ROTATION:
        return DeserializeValue(mAffectRotation, tracker);
    case RESET_AFFECT_TRANSLATION:
        return DeserializeValue(mAffectTranslation, tracker);
    case RESET_AFFECT_DEPTH_ORDER:
        return DeserializeValue(mAffectDepthOrder, tracker);
    default:
        return Node::DeserializeBaseAttribute(tracker);
    }
}

void ResetTransform::EnterSubtree(IProcessTracker* tracker)
{
    const Math::Matrix<Float>& current = tracker->GetWorldTransform();
    // The parts that are reset are reset in every pass, so that an affect switch turned back on takes effect.
    if (mAffectTranslation)
    {
        mResetMatrix.SetTranslationComponent(0.0f, 0.0f, 0.0f);
    }
    else
    {
        CopyTranslation(mResetMatrix, current);
    }
    if (mAffectRotation)
    {
        mResetMatrix.SetIdentityRotation();
    }
    else
    {
        CopyRotation(mResetMatrix, current);
    }
    tracker->PushWorldTransform(mResetMatrix);
    if (mAffectDepthOrder)
    {
        tracker->PushDepthOrder(0);
    }
}

void ResetTransform::LeaveSubtree(IProcessTracker* tracker) const
{
    if (mAffectDepthOrder)
    {
        tracker->PopDepthOrder();
    }
    tracker->PopTransform();
}

CloneTransform::CloneTransform(const IFactory* factory) : ProcessBracket(factory) {}

VESK_GRAPH_DEFINE_CLASS_INFO(CloneTransform)

void CloneTransform::ResetToDefaults()
{
    Node::ResetToDefaults();
    mAnchorTarget.SetNumberOfNodes(0);
    mAnchorTarget.SetChanged(false);
    mAnchorSlot = -1;
    mUseAbsoluteTransform = false;
    mAffectRotation = true;
    mAffectTranslation = true;
    mAffectDepthOrder = true;
}

Bool CloneTransform::SetAnchorSlot(SInt32 slot)
{
    mAnchorSlot = slot;
    return true;
}

Bool CloneTransform::SetAbsoluteTransformUsed(Bool used)
{
    mUseAbsoluteTransform = used;
    return true;
}

Bool CloneTransform::SetRotationAffected(Bool affected)
{
    mAffectRotation = affected;
    return true;
}

Bool CloneTransform::SetTranslationAffected(Bool affected)
{
    mAffectTranslation = affected;
    return true;
}

Bool CloneTransform::SetDepthOrderAffected(Bool affected)
{
    mAffectDepthOrder = affected;
    return true;
}

Bool CloneTransform::DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker)
{
    switch (tracker->GetAttributeId(ClassRecord<ClassId::CloneTransform>::GetAttributeInfoTable()))
    {
    case CloneTransformAttribute::ANCHOR_ID:
        return DeserializeNodeTargetId(mAnchorTarget, tracker);
    case CloneTransformAttribute::ANCHOR_SLOT:
        return DeserializeValue(mAnchorSlot, tracker);
    case CloneTransformAttribute::USE_ABSOLUTE_TRANSFORM:
        return DeserializeValue(mUseAbsoluteTransform, tracker);
    case CloneTransformAttribute::CLONE_AFFECT_ROTATION:
        return DeserializeValue(mAffectRotation, tracker);
    case CloneTransformAttribute::CLONE_AFFECT_TRANSLATION:
        return DeserializeValue(mAffectTranslation, tracker);
    case CloneTransformAttribute::CLONE_AFFECT_DEPTH_ORDER:
        return DeserializeValue(mAffectDepthOrder, tracker);
    default:
        return Node::DeserializeBaseAttribute(tracker);
    }
}

Bool CloneTransform::InitSelf(IInitTracker* tracker)
{
    if (!VESK_GRAPH_CHECK_BASE_INIT(Node::InitSelf(tracker), tracker->GetTracker()))
    {
        return false;
    }
    return VESK_GRAPH_CHECK(mAnchorTarget.Init(tracker), tracker->GetTracker(), "Failed to init anchor target");
}

Bool CloneTransform::DeInitSelf(IDeInitTracker* tracker)
{
    if (!VESK_GRAPH_CHECK(mAnchorTarget.DeInit(tracker), tracker->GetTracker(), "Failed to de-init anchor target"))
    {
        return false;
    }
    return Node::DeInitSelf(tracker);
}

void CloneTransform::EnterSubtree(IProcessTracker* tracker)
{
    mCurrentAnchor = mAnchorTarget.GetNode(0);
    if (mCurrentAnchor == nullptr)
    {
        if (static_cast<UInt32>(mAnchorSlot) > kMaxAnchorSlot)
        {
            return;
        }
        mCurrentAnchor = tracker->GetAnchor(mAnchorSlot);
        if (mCurrentAnchor == nullptr)
        {
            return;
        }
    }
    const Math::Matrix<Float>& anchored = mCurrentAnchor->GetTransform();
    if (mUseAbsoluteTransform)
    {
        mCloneMatrix.SetIdentity();
    }
    else
    {
        mCloneMatrix = tracker->GetWorldTransform();
    }
    if (mAffectTranslation)
    {
        CopyTranslation(mCloneMatrix, anchored);
    }
    if (mAffectRotation)
    {
        CopyRotation(mCloneMatrix, anchored);
    }
    tracker->PushWorldTransform(mCloneMatrix);
    if (mAffectDepthOrder)
    {
        const SInt32 depthOrder = mCurrentAnchor->GetDepthOrder();
        tracker->PushDepthOrder(mUseAbsoluteTransform ? depthOrder : depthOrder + tracker->GetDepthOrder());
    }
}

void CloneTransform::LeaveSubtree(IProcessTracker* tracker) const
{
    if (mCurrentAnchor == nullptr)
    {
        return;
    }
    if (mAffectDepthOrder)
    {
        tracker->PopDepthOrder();
    }
    tracker->PopTransform();
}
} // namespace Vesk::Graph
