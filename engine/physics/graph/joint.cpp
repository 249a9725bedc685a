#include "engine/physics/graph/joint.h"

#include "engine/graph/i_deserialize_attribute_tracker.h"
#include "engine/graph/i_pass_trackers.h"
#include "engine/graph/node_class.h"
#include "engine/graph/tracker_result.h"
#include "engine/physics/graph/physics_objects.h"
#include "engine/physics/i_hinge_joint.h"
#include "engine/physics/i_joint.h"
#include "engine/physics/i_simulator.h"
#include "engine/reflection/graph_class_tree.h"

#include <limits>
#include <new>

namespace Vesk::Graph
{
namespace
{
namespace JointAttribute
{
enum : UInt32
{
    SPRING_CONSTANT,
    DAMPING_CONSTANT,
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
} // namespace JointAttribute

enum HingeAttribute : UInt32
{
    HINGE_AXIS_X,
    HINGE_AXIS_Y,
    HINGE_AXIS_Z,
    MIN_HINGE_ANGLE,
    MAX_HINGE_ANGLE,
};

constexpr Float kInfinity = std::numeric_limits<Float>::infinity();

Bool DeserializeAngle(Float& angle, IDeserializeAttributeTracker* tracker)
{
    if (tracker->HasValue())
    {
        tracker->GetAngleValue(angle, true);
    }
    return true;
}
} // namespace

Joint::Joint(const IFactory* factory) : Transform(factory)
{
    ResetJointFields();
}

VESK_GRAPH_DEFINE_ABSTRACT_CLASS_INFO(Joint)

void Joint::ResetJointFields()
{
    mBodies.Reset();
    mSpringConstant = 400000.0f;
    mDampingConstant = 8000.0f;
}

void Joint::ResetToDefaults()
{
    Transform::ResetToDefaults();
    ResetJointFields();
}

Bool Joint::DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker)
{
    const UInt32 id = tracker->GetAttributeId(ClassRecord<ClassId::Joint>::GetAttributeInfoTable());
    switch (id)
    {
    case JointAttribute::SPRING_CONSTANT:
        return DeserializeValue(mSpringConstant, tracker);
    case JointAttribute::DAMPING_CONSTANT:
        return DeserializeValue(mDampingConstant, tracker);
    default:
        return mBodies.DeserializeAttribute(id, JointAttribute::BODY1_ID, tracker,
                                            [&] { return Transform::DeserializeBaseAttribute(tracker); });
    }
}

Bool Joint::SetBodyPosition(UInt32 index, const Math::Vector<Float>& position)
{
    if (IsInitialized() || index >= BodyPair::kSides)
    {
        return false;
    }
    mBodies.positions[index] = position;
    return true;
}

Bool Joint::SetBodyInfluence(UInt32 index, Bool influence)
{
    if (IsInitialized() || index >= BodyPair::kSides)
    {
        return false;
    }
    mBodies.influences[index] = influence;
    return true;
}

Bool Joint::SetSpringConstant(Float springConstant)
{
    mSpringConstant = springConstant;
    return true;
}

Bool Joint::SetDampingConstant(Float dampingConstant)
{
    mDampingConstant = dampingConstant;
    return true;
}

Bool Joint::InitSelf(IInitTracker* tracker)
{
    if (!VESK_GRAPH_CHECK_BASE_INIT(Transform::InitSelf(tracker), tracker->GetTracker()))
    {
        return false;
    }
    if (!mBodies.Init(tracker, this, __PRETTY_FUNCTION__) || (mPhysicsJoint == nullptr && !CreatePhysicsJoint(tracker)))
    {
        return false;
    }
    mPhysicsJoint->SetSpringAndDamping(mSpringConstant, mDampingConstant);
    for (UInt32 side = 0; side < BodyPair::kSides; ++side)
    {
        BindBody(side);
    }
    return VESK_GRAPH_CHECK(mPhysicsJoint->GetObjectInterface()->Init(), tracker->GetTracker(),
                            "Failed to initialize joint object");
}

Bool Joint::DeInitSelf(IDeInitTracker* tracker)
{
    if (!PhysicsObjects::Release(tracker, mPhysicsJoint))
    {
        return false;
    }
    return mBodies.DeInit(tracker, this, __PRETTY_FUNCTION__) && Node::DeInitSelf(tracker);
}

void Joint::BindBody(UInt32 side)
{
    mPhysicsJoint->SetBody(side, mBodies.physicsBodies[side], mBodies.positions[side], mBodies.influences[side]);
}

// Once per step even when the node is reached through several parents: a joint added twice would have its rows
// counted twice and half of them never filled. The island reaches the joint's bodies through it, so a body that its
// node destroyed or replaced since the last step is not handed on, and without one of its bodies the joint rests.
Bool Joint::ProcessLogicSelf(IProcessLogicTracker* tracker)
{
    if (!Transform::ProcessLogicSelf(tracker))
    {
        return false;
    }
    Physics::ISimulator* simulator = tracker->GetPhysicsSimulator();
    if (simulator == nullptr || mPhysicsJoint == nullptr || tracker->IsSameTick(mStepStamp))
    {
        return true;
    }
    for (UInt32 side = 0; side < BodyPair::kSides; ++side)
    {
        if (mBodies.RefreshBody(side))
        {
            BindBody(side);
        }
    }
    if (!mBodies.HasBodies())
    {
        return true;
    }
    tracker->ApplyIsland(0);
    tracker->ApplyPhysicsTransform();
    simulator->AddJoint(mPhysicsJoint);
    return true;
}

BallJoint::BallJoint(const IFactory* factory) : Joint(factory) {}

VESK_GRAPH_DEFINE_CLASS_INFO(BallJoint)

Bool BallJoint::CreatePhysicsJoint(IInitTracker* tracker)
{
    return PhysicsObjects::CreateIfNone(tracker, this, __PRETTY_FUNCTION__, mPhysicsJoint, "BallJoint",
                                        "Failed to create joint object");
}

HingeJoint::HingeJoint(const IFactory* factory) : Joint(factory)
{
    ResetHingeFields();
}

VESK_GRAPH_DEFINE_CLASS_INFO(HingeJoint)

void HingeJoint::ResetHingeFields()
{
    mHingeAxis = Math::Vector<Float>(1.0f, 0.0f, 0.0f, 0.0f);
    mMinHingeAngle = -kInfinity;
    mMaxHingeAngle = kInfinity;
}

void HingeJoint::ResetToDefaults()
{
    Joint::ResetToDefaults();
    ResetHingeFields();
}

Bool HingeJoint::DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker)
{
    const UInt32 id = tracker->GetAttributeId(ClassRecord<ClassId::HingeJoint>::GetAttributeInfoTable());
    switch (id)
    {
    case HINGE_AXIS_X:
    case HINGE_AXIS_Y:
    case HINGE_AXIS_Z:
        return DeserializeValue(Component(mHingeAxis, id - HINGE_AXIS_X), tracker);
    case MIN_HINGE_ANGLE:
        return DeserializeAngle(mMinHingeAngle, tracker);
    case MAX_HINGE_ANGLE:
        return DeserializeAngle(mMaxHingeAngle, tracker);
    default:
        return Joint::DeserializeBaseAttribute(tracker);
    }
}

Bool HingeJoint::SetHingeAxis(const Math::Vector<Float>& axis)
{
    mHingeAxis = axis;
    return true;
}

Bool HingeJoint::SetMinHingeAngle(Float angle)
{
    mMinHingeAngle = angle;
    return true;
}

Bool HingeJoint::SetMaxHingeAngle(Float angle)
{
    mMaxHingeAngle = angle;
    return true;
}

Bool HingeJoint::CreatePhysicsJoint(IInitTracker* tracker)
{
    Physics::IHingeJoint* hinge = nullptr;
    if (!PhysicsObjects::CreateIfNone(tracker, this, __PRETTY_FUNCTION__, hinge, "HingeJoint",
                                      "Failed to create hinge joint object"))
    {
        return false;
    }
    mPhysicsJoint = hinge->GetJointInterface();
    if (mPhysicsJoint == nullptr)
    {
        PhysicsObjects::Destroy(tracker, hinge);
        VESK_GRAPH_ADD_RESULT(tracker->GetTracker(), ITrackerResult::kError, "Created object is not a joint");
        return false;
    }
    hinge->SetHingeAxis(mHingeAxis);
    hinge->SetMinHingeAngle(mMinHingeAngle);
    hinge->SetMaxHingeAngle(mMaxHingeAngle);
    return true;
}
} // namespace Vesk::Graph
