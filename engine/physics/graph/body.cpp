#include "engine/physics/graph/body.h"

#include "engine/graph/i_deserialize_attribute_tracker.h"
#include "engine/graph/i_pass_trackers.h"
#include "engine/graph/node_class.h"
#include "engine/graph/tracker_result.h"
#include "engine/physics/graph/collider.h"
#include "engine/physics/graph/physics_objects.h"
#include "engine/physics/i_body.h"
#include "engine/physics/i_simulator.h"
#include "engine/reflection/graph_class_tree.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>

namespace Vesk::Graph
{
namespace
{
enum BodyAttribute : UInt32
{
    TRIGGER_GROUPS,
    RESPONSE_GROUPS,
    MASS,
    INVERSE_MASS,
    DRAG_COEFFICIENT,
    SIZE_X,
    SIZE_Y,
    SIZE_Z,
    FORCE_EFFECT_ENABLED,
    TORQUE_EFFECT_ENABLED,
    COLLISION_EFFECT_ENABLED,
    COLLISION_REPORTING_ENABLED,
};

constexpr Float kNotGiven = std::numeric_limits<Float>::quiet_NaN();
constexpr UInt32 kResolutionIterations = 4;

// A list of group numbers replaces the whole mask; an empty value leaves no group.
Bool DeserializeGroups(UInt32& groups, IDeserializeAttributeTracker* tracker)
{
    groups = 0;
    return DeserializeBitsToSet(groups, tracker);
}
} // namespace

Bool BodyResponseTarget::ReportCollision(Physics::ICollidable* target, Physics::ICollidable* ownGeometry,
                                         SInt32 ownSurfaceIndex, Physics::ICollidable* otherBody,
                                         Physics::ICollidable* otherGeometry, SInt32 otherSurfaceIndex,
                                         const Physics::Vector& position, const Physics::Vector& normal, Float depth)
{
    if (target != this || mOwner == nullptr)
    {
        return false;
    }
    CollisionRecord record;
    record.position = position;
    record.normal = normal;
    record.depth = depth;
    record.ownSurfaceIndex = ownSurfaceIndex;
    record.otherSurfaceIndex = otherSurfaceIndex;
    record.ownBody = mOwner;
    if (const auto* other = dynamic_cast<const BodyResponseTarget*>(otherBody))
    {
        record.otherBody = other->GetBody();
    }
    if (const auto* own = dynamic_cast<const ColliderResponseTarget*>(ownGeometry))
    {
        record.ownCollider = own->GetCollider();
    }
    if (const auto* other = dynamic_cast<const ColliderResponseTarget*>(otherGeometry))
    {
        record.otherCollider = other->GetCollider();
    }
    return mOwner->AddCollisionRecord(record);
}

IBody* BodyResponseTarget::GetBody() const
{
    return mOwner;
}

Body::Body(const IFactory* factory) : Transform(factory)
{
    ResetBodyFields();
}

Body::~Body() = default;

VESK_GRAPH_DEFINE_CLASS_INFO(Body)

void Body::ResetBodyFields()
{
    mTriggerGroups = 1;
    mResponseGroups = 0xFFFFFFFF;
    mMass = kNotGiven;
    mInverseMass = kNotGiven;
    mDragCoefficient = 0.0f;
    mSize = Math::Vector<Float>(1.0f, 1.0f, 1.0f, 0.0f);
    mForceEffectEnabled = true;
    mTorqueEffectEnabled = true;
    mCollisionEffectEnabled = true;
    mCollisionReportingEnabled = false;
}

void Body::ResetToDefaults()
{
    Transform::ResetToDefaults();
    ResetBodyFields();
}

Bool Body::DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker)
{
    switch (tracker->GetAttributeId(ClassRecord<ClassId::Body>::GetAttributeInfoTable()))
    {
    case TRIGGER_GROUPS:
        return DeserializeGroups(mTriggerGroups, tracker);
    case RESPONSE_GROUPS:
        return DeserializeGroups(mResponseGroups, tracker);
    case MASS:
        return DeserializeValue(mMass, tracker);
    case INVERSE_MASS:
        return DeserializeValue(mInverseMass, tracker);
    case DRAG_COEFFICIENT:
        return DeserializeValue(mDragCoefficient, tracker);
    case SIZE_X:
        return DeserializeValue(mSize.x, tracker);
    case SIZE_Y:
        return DeserializeValue(mSize.y, tracker);
    case SIZE_Z:
        return DeserializeValue(mSize.z, tracker);
    case FORCE_EFFECT_ENABLED:
        return DeserializeValue(mForceEffectEnabled, tracker);
    case TORQUE_EFFECT_ENABLED:
        return DeserializeValue(mTorqueEffectEnabled, tracker);
    case COLLISION_EFFECT_ENABLED:
        return DeserializeValue(mCollisionEffectEnabled, tracker);
    case COLLISION_REPORTING_ENABLED:
        return DeserializeValue(mCollisionReportingEnabled, tracker);
    default:
        return Transform::DeserializeBaseAttribute(tracker);
    }
}

Bool Body::InitSelf(IInitTracker* tracker)
{
    if (!VESK_GRAPH_CHECK_BASE_INIT(Transform::InitSelf(tracker), tracker->GetTracker()))
    {
        return false;
    }
    // A given mass wins over a given inverse mass; neither gives a unit mass.
    if (!std::isnan(mMass))
    {
        mInverseMass = 1.0f / mMass;
    }
    else if (std::isnan(mInverseMass))
    {
        mMass = 1.0f;
        mInverseMass = 1.0f;
    }
    else
    {
        mMass = 1.0f / mInverseMass;
    }
    if (mResponseTarget == nullptr)
    {
        mResponseTarget = std::make_unique<BodyResponseTarget>(this);
    }
    if (!PhysicsObjects::CreateIfNone(tracker, this, __PRETTY_FUNCTION__, mPhysicsBody, "Body",
                                      "Failed to create body object"))
    {
        return false;
    }
    mPhysicsBody->SetTriggerGroups(mTriggerGroups);
    mPhysicsBody->SetResponseGroups(mResponseGroups);
    mPhysicsBody->SetForceEffectEnabled(mForceEffectEnabled);
    mPhysicsBody->SetTorqueEffectEnabled(mTorqueEffectEnabled);
    mPhysicsBody->SetInverseMass(mInverseMass);
    mPhysicsBody->SetDragCoefficient(mDragCoefficient);
    mPhysicsBody->SetSize(mSize);
    mPhysicsBody->SetCollisionEffectEnabled(mCollisionEffectEnabled);
    mPhysicsBody->SetCollidable(mResponseTarget.get());
    mPhysicsBody->SetCollisionReportingEnabled(mCollisionReportingEnabled);
    if (!VESK_GRAPH_CHECK(mPhysicsBody->GetObjectInterface()->Init(), tracker->GetTracker(),
                          "Failed to initialize body object"))
    {
        return false;
    }
    // The first logic step places the body from the graph.
    MarkTransformChanged();
    Transform::GetTransform().SetFlags(Math::Matrix<Float>::kFlagInitialised);
    return true;
}

Bool Body::DeInitSelf(IDeInitTracker* tracker)
{
    if (!PhysicsObjects::ReleaseAnyway(tracker, mPhysicsBody))
    {
        VESK_GRAPH_ADD_RESULT(tracker->GetTracker(), ITrackerResult::kError, "Failed to de-initialize body object");
    }
    mResponseTarget.reset();
    return Node::DeInitSelf(tracker);
}

// A body under full physics is placed by the graph only at the start, after the graph changed its transform and
// when the island's time ran back; with its force or torque effect off the graph drives that part at every pass,
// and the motion of that part is cleared.
void Body::SynchroniseTransform(IProcessTracker* tracker, Bool reset)
{
    const Bool dirty = (GetTransformState() & kStateChanged) != 0;
    const Bool drivePosition = reset || dirty || !mForceEffectEnabled;
    const Bool driveRotation = reset || dirty || !mTorqueEffectEnabled;
    if (!drivePosition && !driveRotation)
    {
        return;
    }
    ClearTransformChanged();
    const Transform& self = *this;
    tracker->PushLocalTransform(self.GetTransform());
    const Math::Matrix<Float> world = tracker->GetWorldTransform();
    if (drivePosition)
    {
        for (UInt32 row = 0; row < 3; ++row)
        {
            mBodyMatrix.Set(row, 3, world.Get(row, 3));
        }
        if (mPhysicsBody != nullptr)
        {
            mPhysicsBody->ResetLinearMotion();
            mPhysicsBody->ClearForce();
        }
    }
    if (driveRotation)
    {
        for (UInt32 row = 0; row < 3; ++row)
        {
            for (UInt32 column = 0; column < 3; ++column)
            {
                mBodyMatrix.Set(row, column, world.Get(row, column));
            }
        }
        if (mPhysicsBody != nullptr)
        {
            mPhysicsBody->ResetAngularMotion();
            mPhysicsBody->ClearTorque();
        }
    }
    tracker->PopTransform();
    mBodyMatrix.SetFlags(Math::Matrix<Float>::kFlagInitialised);
    if (mPhysicsBody != nullptr)
    {
        mPhysicsBody->SetTransform(mBodyMatrix);
    }
}

// The subtree is placed at the body's world transform; the node's own transform is not applied on top.
void Body::PushBodyState(IProcessTracker* tracker)
{
    tracker->PushWorldTransform(mBodyMatrix);
    if (GetDepthOrder() != 0)
    {
        tracker->PushDepthOrder(GetDepthOrder());
    }
}

void Body::PopBodyState(IProcessTracker* tracker)
{
    if (GetDepthOrder() != 0)
    {
        tracker->PopDepthOrder();
    }
    tracker->PopTransform();
}

Bool Body::ProcessLogicSelf(IProcessLogicTracker* tracker)
{
    Node::ProcessLogicSelf(tracker);
    // Reached a second time in one step (through another parent): the step's work is done already.
    mVisitedInThisStep = tracker->IsSameTick(mStepStamp);
    if (!mVisitedInThisStep)
    {
        tracker->ApplyIsland(0);
        Physics::ISimulator* simulator = tracker->GetPhysicsSimulator();
        SynchroniseTransform(tracker, simulator != nullptr && simulator->IsTimeReset());
        mNumberOfCollisions = 0;
        if (simulator != nullptr && mPhysicsBody != nullptr)
        {
            simulator->PushBody(mPhysicsBody, &mBodyMatrix);
        }
        MarkChanged(true);
    }
    PushBodyState(tracker);
    return true;
}

Bool Body::ProcessLogicChildren(IProcessLogicTracker* tracker)
{
    if (!Node::ProcessLogicChildren(tracker))
    {
        return false;
    }
    PopBodyState(tracker);
    Physics::ISimulator* simulator = tracker->GetPhysicsSimulator();
    if (!mVisitedInThisStep && simulator != nullptr && mPhysicsBody != nullptr)
    {
        simulator->PopBody(mPhysicsBody);
    }
    return true;
}

Bool Body::ProcessInputSelf(IProcessInputTracker* tracker)
{
    Node::ProcessInputSelf(tracker);
    SynchroniseTransform(tracker, false);
    PushBodyState(tracker);
    return true;
}

Bool Body::ProcessInputChildren(IProcessInputTracker* tracker)
{
    if (!Node::ProcessInputChildren(tracker))
    {
        return false;
    }
    PopBodyState(tracker);
    return true;
}

Bool Body::ProcessOutputSelf(IProcessOutputTracker* tracker)
{
    Node::ProcessOutputSelf(tracker);
    SynchroniseTransform(tracker, false);
    PushBodyState(tracker);
    return true;
}

Bool Body::ProcessOutputChildren(IProcessOutputTracker* tracker)
{
    if (!Node::ProcessOutputChildren(tracker))
    {
        return false;
    }
    PopBodyState(tracker);
    return true;
}

Bool Body::SetTriggerGroups(UInt32 groups)
{
    mTriggerGroups = groups;
    return true;
}

Bool Body::SetResponseGroups(UInt32 groups)
{
    mResponseGroups = groups;
    return true;
}

Bool Body::SetMass(Float mass)
{
    mMass = mass;
    mInverseMass = 1.0f / mass;
    return true;
}

Bool Body::SetInverseMass(Float inverseMass)
{
    mInverseMass = inverseMass;
    mMass = 1.0f / inverseMass;
    return true;
}

Bool Body::SetDragCoefficient(Float coefficient)
{
    mDragCoefficient = coefficient;
    return true;
}

Bool Body::SetSize(const Math::Vector<Float>& size)
{
    mSize = size;
    return true;
}

Bool Body::SetForceEffectEnabled(Bool enabled)
{
    mForceEffectEnabled = enabled;
    return true;
}

Bool Body::SetTorqueEffectEnabled(Bool enabled)
{
    mTorqueEffectEnabled = enabled;
    return true;
}

Bool Body::SetCollisionEffectEnabled(Bool enabled)
{
    mCollisionEffectEnabled = enabled;
    return true;
}

Bool Body::SetCollisionReportingEnabled(Bool enabled)
{
    mCollisionReportingEnabled = enabled;
    if (mPhysicsBody != nullptr)
    {
        mPhysicsBody->SetCollisionReportingEnabled(enabled);
    }
    return true;
}

// clang-format off
#define VESK_GRAPH_BODY_FORCE(Name) \
    Bool Body::Name(const Math::Vector<Float>& position, const Math::Vector<Float>& force) \
    { \
        return mPhysicsBody != nullptr && mPhysicsBody->Name(position, force); \
    }
VESK_GRAPH_BODY_FORCE(AddLocalForceAtLocalPosition)
VESK_GRAPH_BODY_FORCE(AddForceAtLocalPosition)
VESK_GRAPH_BODY_FORCE(AddLocalForceAtPosition)
VESK_GRAPH_BODY_FORCE(AddForceAtPosition)
VESK_GRAPH_BODY_FORCE(AddLocalLinearForceAtLocalPosition)
VESK_GRAPH_BODY_FORCE(AddLinearForceAtLocalPosition)
VESK_GRAPH_BODY_FORCE(AddLocalLinearForceAtPosition)
VESK_GRAPH_BODY_FORCE(AddLinearForceAtPosition)
VESK_GRAPH_BODY_FORCE(AddLocalAngularForceAtLocalPosition)
VESK_GRAPH_BODY_FORCE(AddAngularForceAtLocalPosition)
VESK_GRAPH_BODY_FORCE(AddLocalAngularForceAtPosition)
VESK_GRAPH_BODY_FORCE(AddAngularForceAtPosition)
#undef VESK_GRAPH_BODY_FORCE

#define VESK_GRAPH_BODY_MOTION(Name) \
    Math::Vector<Float> Body::Name() const \
    { \
        return mPhysicsBody != nullptr ? mPhysicsBody->Name() : Math::Vector<Float>(0.0f, 0.0f, 0.0f, 0.0f); \
    }
VESK_GRAPH_BODY_MOTION(GetLinearMomentum)
VESK_GRAPH_BODY_MOTION(GetAngularMomentum)
VESK_GRAPH_BODY_MOTION(GetLinearVelocity)
VESK_GRAPH_BODY_MOTION(GetAngularVelocity)
#undef VESK_GRAPH_BODY_MOTION
// clang-format on

Bool Body::AddCollisionRecord(const CollisionRecord& record)
{
    if (!mCollisionReportingEnabled)
    {
        return false;
    }
    if (mNumberOfCollisions == mRecords.size())
    {
        mRecords.push_back(std::make_unique<CollisionRecord>());
    }
    *mRecords[mNumberOfCollisions++] = record;
    return true;
}

const CollisionRecord* Body::GetRecord(UInt32 index) const
{
    return index < mNumberOfCollisions ? mRecords[index].get() : nullptr;
}

const Math::Vector<Float>* Body::GetCollisionPosition(UInt32 index) const
{
    const CollisionRecord* record = GetRecord(index);
    return record != nullptr ? &record->position : nullptr;
}

const Math::Vector<Float>* Body::GetCollisionNormal(UInt32 index) const
{
    const CollisionRecord* record = GetRecord(index);
    return record != nullptr ? &record->normal : nullptr;
}

Float Body::GetCollisionDepth(UInt32 index) const
{
    const CollisionRecord* record = GetRecord(index);
    return record != nullptr ? record->depth : 0.0f;
}

IBody* Body::GetCollisionBody(UInt32 index, UInt32 side) const
{
    const CollisionRecord* record = GetRecord(index);
    if (record == nullptr || side > 1)
    {
        return nullptr;
    }
    return side == 0 ? record->ownBody : record->otherBody;
}

ICollider* Body::GetCollisionCollider(UInt32 index, UInt32 side) const
{
    const CollisionRecord* record = GetRecord(index);
    if (record == nullptr || side > 1)
    {
        return nullptr;
    }
    return side == 0 ? record->ownCollider : record->otherCollider;
}

SInt32 Body::GetCollisionSurfaceIndex(UInt32 index, UInt32 side) const
{
    const CollisionRecord* record = GetRecord(index);
    if (record == nullptr || side > 1)
    {
        return 0;
    }
    return side == 0 ? record->ownSurfaceIndex : record->otherSurfaceIndex;
}

IBody* Body::GetCollisionOtherBody(UInt32 index) const
{
    const CollisionRecord* record = GetRecord(index);
    return record != nullptr ? record->otherBody : nullptr;
}

// Pushes the body out along the recorded normals, deepest contact first, so that overlapping pushes along
// similar normals are not counted twice; the first round drops contacts already inside the tolerance.
Math::Vector<Float> Body::GetCollisionResolution(const IBody* otherBody, Float tolerance) const
{
    struct Item
    {
        Math::Vector<Float> normal;
        Float depth;
        Bool active;
    };
    std::vector<Item> items;
    for (UInt32 i = 0; i < mNumberOfCollisions; ++i)
    {
        const CollisionRecord& record = *mRecords[i];
        if (otherBody == nullptr || record.otherBody == otherBody)
        {
            items.push_back({record.normal, record.depth, true});
        }
    }
    Math::Vector<Float> v(0.0f, 0.0f, 0.0f, 0.0f);
    for (UInt32 iteration = 0; iteration < kResolutionIterations; ++iteration)
    {
        std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.depth < b.depth; });
        for (auto item = items.rbegin(); item != items.rend(); ++item)
        {
            if (!item->active)
            {
                continue;
            }
            const Math::Vector<Float>& n = item->normal;
            const Float o = item->depth - tolerance - (n.x * v.x + n.y * v.y + n.z * v.z);
            if (iteration == 0 && o <= 0.0f)
            {
                item->active = false;
                continue;
            }
            v.x += o * n.x;
            v.y += o * n.y;
            v.z += o * n.z;
            v.w += o * n.w;
        }
    }
    return v;
}
} // namespace Vesk::Graph
