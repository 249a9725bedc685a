#include "engine/logic/animation_time_controller.h"

#include "engine/graph/enum_attribute.h"
#include "engine/graph/i_deserialize_attribute_tracker.h"
#include "engine/logic/animation_time_evaluators.h"
#include "engine/logic/controller_class.h"
#include "engine/reflection/graph_class_tree.h"
#include "engine/resource/i_animation.h"

namespace Vesk::Graph
{
namespace
{
// Attribute ids of AnimationTimeController's table.
namespace AnimationTimeControllerAttribute
{
enum : UInt32
{
    kAnimationKeys = 0,
    kAnimationResourceId = 1,
    kRotationBlendReference = 2,
    kRotationBlendDirection = 3,
};
} // namespace AnimationTimeControllerAttribute

constexpr UInt32 kActiveKey = static_cast<UInt32>(IEnums::AnimationKey::ACTIVE);
} // namespace

VESK_GRAPH_DEFINE_CONTROLLER_CLASS_INFO(AnimationTimeController)

void AnimationTimeController::ResetToDefaults()
{
    TimeController::ResetToDefaults();
    mAnimation.SetNumberOfResources(1);
    mAnimation.SetNumberOfResources(0);
    mAnimationKeys = 0;
    mRotationBlendReference = IEnums::BlendReference::SUM;
    mRotationBlendDirection = IEnums::BlendDirection::SHORTEST;
}

Bool AnimationTimeController::SetAnimationKeys(UInt32 keys)
{
    mAnimationKeys = keys;
    return true;
}

Bool AnimationTimeController::SetRotationBlendReference(IEnums::BlendReference reference)
{
    mRotationBlendReference = reference;
    return true;
}

Bool AnimationTimeController::SetRotationBlendDirection(IEnums::BlendDirection direction)
{
    mRotationBlendDirection = direction;
    return true;
}

Bool AnimationTimeController::DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker)
{
    const UInt32 id = tracker->GetAttributeId(ClassRecord<ClassId::AnimationTimeController>::GetAttributeInfoTable());
    switch (id)
    {
    case AnimationTimeControllerAttribute::kAnimationKeys:
        return DeserializeEnumMask<IEnums::AnimationKey>(mAnimationKeys, tracker, false);
    case AnimationTimeControllerAttribute::kAnimationResourceId:
    {
        String resourceId;
        if (tracker->HasValue() && tracker->GetValue(resourceId, true) && tracker->ResolveNodeId(resourceId))
        {
            mAnimation.SetResourceIdField(resourceId);
        }
        return true;
    }
    case AnimationTimeControllerAttribute::kRotationBlendReference:
        return DeserializeEnumValue<IEnums::BlendReference>(mRotationBlendReference, tracker);
    case AnimationTimeControllerAttribute::kRotationBlendDirection:
        return DeserializeEnumValue<IEnums::BlendDirection>(mRotationBlendDirection, tracker);
    default:
        return TimeController::DeserializeBaseAttribute(tracker);
    }
}

Bool AnimationTimeController::PreInit(IInitTracker* tracker)
{
    if (!TimeController::PreInit(tracker))
    {
        return false;
    }
    if (mAnimationKeys == 0)
    {
        mAnimationKeys = 0xFFFFFFFFu;
    }
    if (!mAnimation.Init(tracker))
    {
        ReportError(tracker->GetTracker(), __PRETTY_FUNCTION__, __LINE__, "Failed to init animation resource target");
        return false;
    }
    return CreateEvaluators();
}

Bool AnimationTimeController::CreateEvaluators()
{
    const Resource::IAnimation* animation = mAnimation.GetResource(0);
    if (animation == nullptr)
    {
        return true;
    }
    INode* owner = GetOwnerNode();
    const UInt32 keys = mAnimationKeys;
    AddEvaluator(ColoredAnimationTimeEvaluator::Create(owner, keys, animation));
    AddEvaluator(IndexedAnimationTimeEvaluator::Create(owner, keys, animation));
    AddEvaluator(AudibleAnimationTimeEvaluator::Create(owner, keys, animation));
    AddEvaluator(ScalableAnimationTimeEvaluator::Create(owner, keys, animation));
    AddEvaluator(TransformableAnimationTimeEvaluator::Create(owner, keys, animation, mRotationBlendReference,
                                                             mRotationBlendDirection));
    AddEvaluator(TraversableAnimationTimeEvaluator::Create(owner, keys, animation));
    AddEvaluator(BlendableAnimationTimeEvaluator::Create(owner, keys, animation));
    // The unit bits ask for logic passes of inactive subtrees, which only activity keys need.
    const UInt32 unitBits = GetTimelineUnits() << 8;
    if ((keys & kActiveKey) != 0 && animation->HasAnimationKeys(kActiveKey))
    {
        mLogicMask |= unitBits;
    }
    else
    {
        mLogicMask &= ~unitBits;
    }
    return true;
}

Bool AnimationTimeController::DestroyEvaluators()
{
    TimeController::DestroyEvaluators();
    return true;
}

Bool AnimationTimeController::PreConfigChangedLogic(IConfigChangedTracker* tracker)
{
    Bool changed = false;
    if (!mAnimation.ConfigChanged(tracker, &changed))
    {
        ReportError(tracker->GetTracker(), __PRETTY_FUNCTION__, __LINE__,
                    "ConfigChanged() of animation resource target failed");
        return false;
    }
    if (changed)
    {
        DestroyEvaluators();
        CreateEvaluators();
    }
    return true;
}

Bool AnimationTimeController::PostDeInit(IDeInitTracker* tracker)
{
    DestroyEvaluators();
    if (!mAnimation.DeInit(tracker))
    {
        ReportError(tracker->GetTracker(), __PRETTY_FUNCTION__, __LINE__,
                    "Failed to de-init animation resource target");
        return false;
    }
    return true;
}
} // namespace Vesk::Graph
