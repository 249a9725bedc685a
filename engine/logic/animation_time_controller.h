// Vesk::Graph::AnimationTimeController: animates its owner node from an animation resource. The time controller
// part supplies (clip, time, weight) sets from the timelines above the node; the controller owns one animation time
// evaluator per property group that both the animation and the node support, made at PreInit (and again when a
// configuration change resolves another animation) and destroyed at PostDeInit. It is the default controller class
// of every node.
#pragma once

#include "engine/base/enums.h"
#include "engine/base/interface_access.h"
#include "engine/graph/resource_target.h"
#include "engine/logic/time_controller.h"

namespace Vesk::Graph
{
class IAnimationTimeController
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(Controller, Controller);
    VESK_DECLARE_INTERFACE_ACCESS(ITimeController, TimeController);
    virtual IGenericResourceTarget<Resource::IAnimation>* GetAnimationResourceTarget() = 0;
    virtual const IGenericResourceTarget<Resource::IAnimation>* GetAnimationResourceTarget() const = 0;
    // The setters store the value and take effect at the next creation of the evaluators.
    virtual Bool SetAnimationKeys(UInt32 keys) = 0;
    virtual UInt32 GetAnimationKeys() const = 0;
    virtual Bool SetRotationBlendReference(IEnums::BlendReference reference) = 0;
    virtual IEnums::BlendReference GetRotationBlendReference() const = 0;
    virtual Bool SetRotationBlendDirection(IEnums::BlendDirection direction) = 0;
    virtual IEnums::BlendDirection GetRotationBlendDirection() const = 0;
    virtual ~IAnimationTimeController() = default;
};

class AnimationTimeController : public TimeController, public IAnimationTimeController
{
public:
    using TimeController::TimeController;
    static IController* Create(const IFactory* factory, INode* owner);

    const ClassInfo& GetClassInfo() const override;
    // TimeController's defaults; no animation, no keys, SUM and SHORTEST.
    void ResetToDefaults() override;
    Bool PreInit(IInitTracker* tracker) override;
    Bool PostDeInit(IDeInitTracker* tracker) override;
    Bool PreConfigChangedLogic(IConfigChangedTracker* tracker) override;

    VESK_INTERFACE_ACCESS_IS_THIS(Controller, Controller);
    VESK_INTERFACE_ACCESS_IS_THIS(ITimeController, TimeController);
    IGenericResourceTarget<Resource::IAnimation>* GetAnimationResourceTarget() override { return &mAnimation; }
    const IGenericResourceTarget<Resource::IAnimation>* GetAnimationResourceTarget() const override
    {
        return &mAnimation;
    }
    Bool SetAnimationKeys(UInt32 keys) override;
    UInt32 GetAnimationKeys() const override { return mAnimationKeys; }
    Bool SetRotationBlendReference(IEnums::BlendReference reference) override;
    IEnums::BlendReference GetRotationBlendReference() const override { return mRotationBlendReference; }
    Bool SetRotationBlendDirection(IEnums::BlendDirection direction) override;
    IEnums::BlendDirection GetRotationBlendDirection() const override { return mRotationBlendDirection; }

    // Without a resolved animation none; otherwise one per applying group, in the fixed order colored, indexed,
    // audible, scalable, transformable, traversable, blendable. Sets or clears the unit bits of the logic mask
    // as the animation's ACTIVE keys require.
    Bool CreateEvaluators();
    Bool DestroyEvaluators();

protected:
    Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker) override;

private:
    ResourceTarget<Resource::IAnimation, 0> mAnimation;
    UInt32 mAnimationKeys = 0;
    IEnums::BlendReference mRotationBlendReference = IEnums::BlendReference::SUM;
    IEnums::BlendDirection mRotationBlendDirection = IEnums::BlendDirection::SHORTEST;
};
} // namespace Vesk::Graph
