#include "engine/physics/graph/spring.h"

#include "engine/graph/i_deserialize_attribute_tracker.h"
#include "engine/graph/i_pass_trackers.h"
#include "engine/graph/node_class.h"
#include "engine/graph/tracker_result.h"
#include "engine/physics/graph/physics_objects.h"
#include "engine/physics/i_simulator.h"
#include "engine/physics/i_spring.h"
#include "engine/reflection/graph_class_tree.h"

#include <new>

namespace Vesk::Graph
{
namespace
{
namespace SpringAttribute
{
enum : UInt32
{
    SPRING_CONSTANT,
    DAMPING_CONSTANT,
    MINIMUM_LENGTH,
    MAXIMUM_LENGTH,
    AFFECT_FORCE,
    AFFECT_TORQUE,
    BODY1_ID,
    BODY1_POS_X,
    BODY1_POS_Y,
    BODY1_POS_Z,
    BODY1_INFLUENCE,
    BODY2_ID,
    BODY2_POS_X,
    BODY2_POS_Y,
    BODY2_POS_Z,
    BODY2_INFLUENCE,
};
} // namespace SpringAttribute
} // namespace

Spring::Spring(const IFactory* factory) : Transform(factory)
{
    ResetSpringFields();
}

VESK_GRAPH_DEFINE_CLASS_INFO(Spring)

void Spring::ResetSpringFields()
{
    mBodies.Reset();
    mSpringConstant = 0.0f;
    mDampingConstant = 0.0f;
    mMinimumLength = 0.0f;
    mMaximumLength = 0.0f;
    mAffectForce = true;
    mAffectTorque = true;
}

void Spring::ResetToDefaults()
{
    Transform::ResetToDefaults();
    ResetSpringFields();
}

Bool Spring::DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker)
{
    const UInt32 id = tracker->GetAttributeId(ClassRecord<ClassId::Spring>::GetAttributeInfoTable());
    switch (id)
    {
    case SpringAttribute::SPRING_CONSTANT:
        return DeserializeValue(mSpringConstant, tracker);
    case SpringAttribute::DAMPING_CONSTANT:
        return DeserializeValue(mDampingConstant, tracker);
    case SpringAttribute::MINIMUM_LENGTH:
        return DeserializeValue(mMinimumLength, tracker);
    case SpringAttribute::MAXIMUM_LENGTH:
        return DeserializeValue(mMaximumLength, tracker);
    case SpringAttribute::AFFECT_FORCE:
        return DeserializeValue(mAffectForce, tracker);
    case SpringAttribute::AFFECT_TORQUE:
        return DeserializeValue(mAffectTorque, tracker);
    default:
        return mBodies.DeserializeAttribute(id, SpringAttribute::BODY1_ID, tracker,
                                            [&] { return Transform::DeserializeBaseAttribute(tracker); });
    }
}

Bool Spring::UpdatePhysicsParameters()
{
    if (mPhysicsSpring != nullptr)
    {
        mPhysicsSpring->SetParameters(mSpringConstant, mDampingConstant, mMinimumLength, mMaximumLength, mAffectForce,
                                      mAffectTorque);
    }
    return true;
}

// The side's body is taken from its node first: the node may have destroyed the one it had.
Bool Spring::UpdatePhysicsBody(UInt32 side)
{
    mBodies.RefreshBody(side);
    if (mPhysicsSpring != nullptr)
    {
        mPhysicsSpring->SetBody(side, mBodies.physicsBodies[side], mBodies.positions[side], mBodies.influences[side]);
    }
    return true;
}

Bool Spring::UpdatePhysicsBodies()
{
    UpdatePhysicsBody(0);
    return UpdatePhysicsBody(1);
}

Bool Spring::SetBodyPosition(UInt32 side, const Math::Vector<Float>& position)
{
    if (side >= BodyPair::kSides)
    {
        return false;
    }
    mBodies.positions[side] = position;
    return UpdatePhysicsBody(side);
}

Bool Spring::SetBodyInfluence(UInt32 side, Bool influence)
{
    if (side >= BodyPair::kSides)
    {
        return false;
    }
    mBodies.influences[side] = influence;
    return UpdatePhysicsBody(side);
}

Bool Spring::SetSpringConstant(Float value)
{
    mSpringConstant = value;
    return UpdatePhysicsParameters();
}

Bool Spring::SetDampingConstant(Float value)
{
    mDampingConstant = value;
    return UpdatePhysicsParameters();
}

Bool Spring::SetMinimumLength(Float value)
{
    mMinimumLength = value;
    return UpdatePhysicsParameters();
}

Bool Spring::SetMaximumLength(Float value)
{
    mMaximumLength = value;
    return UpdatePhysicsParameters();
}

Bool Spring::SetAffectForce(Bool affect)
{
    mAffectForce = affect;
    return UpdatePhysicsParameters();
}

Bool Spring::SetAffectTorque(Bool affect)
{
    mAffectTorque = affect;
    return UpdatePhysicsParameters();
}

Bool Spring::InitSelf(IInitTracker* tracker)
{
    if (!VESK_GRAPH_CHECK_BASE_INIT(Transform::InitSelf(tracker), tracker->GetTracker()))
    {
        return false;
    }
    if (!mBodies.Init(tracker, this, __PRETTY_FUNCTION__))
    {
        return false;
    }
    if (!PhysicsObjects::CreateIfNone(tracker, this, __PRETTY_FUNCTION__, mPhysicsSpring, "Spring",
                                      "Failed to create spring object"))
    {
        return false;
    }
    UpdatePhysicsParameters();
    UpdatePhysicsBodies();
    return VESK_GRAPH_CHECK(mPhysicsSpring->GetObjectInterface()->Init(), tracker->GetTracker(),
                            "Failed to initialize spring object");
}

Bool Spring::DeInitSelf(IDeInitTracker* tracker)
{
    if (!PhysicsObjects::Release(tracker, mPhysicsSpring))
    {
        return false;
    }
    return mBodies.DeInit(tracker, this, __PRETTY_FUNCTION__) && Node::DeInitSelf(tracker);
}

// Once per step, as the joint nodes: a spring added twice would pull twice. As they do, it hands on only the
// bodies its body nodes have now, and rests while one of them has none.
Bool Spring::ProcessLogicSelf(IProcessLogicTracker* tracker)
{
    if (!Transform::ProcessLogicSelf(tracker))
    {
        return false;
    }
    const Bool retargeted = mBodies.target.IsChanged();
    if (retargeted)
    {
        mBodies.target.SetChanged(false);
    }
    for (UInt32 side = 0; side < BodyPair::kSides; ++side)
    {
        if (mBodies.RefreshBody(side) || retargeted)
        {
            UpdatePhysicsBody(side);
        }
    }
    Physics::ISimulator* simulator = tracker->GetPhysicsSimulator();
    if (simulator == nullptr || mPhysicsSpring == nullptr || !mBodies.HasBodies() || tracker->IsSameTick(mStepStamp))
    {
        return true;
    }
    tracker->ApplyIsland(0);
    tracker->ApplyPhysicsTransform();
    simulator->AddSpring(mPhysicsSpring);
    return true;
}
} // namespace Vesk::Graph
