#include "engine/physics/graph/collider.h"

#include "engine/graph/i_deserialize_attribute_tracker.h"
#include "engine/graph/i_pass_trackers.h"
#include "engine/graph/node_class.h"
#include "engine/graph/tracker_result.h"
#include "engine/physics/graph/physics_objects.h"
#include "engine/physics/i_box_geometry.h"
#include "engine/physics/i_geometry.h"
#include "engine/physics/i_simulator.h"
#include "engine/physics/i_sphere_geometry.h"
#include "engine/reflection/graph_class_tree.h"

#include <new>

namespace Vesk::Graph
{
namespace
{
constexpr UInt32 kSurfaceSlotAttribute = 0;

void Report(IInitTracker* tracker, const INode* node, const Char* signature, const Char* message,
            Array<String> arguments = {})
{
    AddResult(tracker->GetTracker(), node, nullptr, ITrackerResult::kError, signature, __LINE__, message,
              std::move(arguments));
}
} // namespace

Collider::Collider(const IFactory* factory) : Transform(factory) {}

Collider::~Collider() = default;

VESK_GRAPH_DEFINE_ABSTRACT_CLASS_INFO(Collider)

void Collider::ResetColliderFields()
{
    mSurfaceSlot = 0;
}

void Collider::ResetToDefaults()
{
    Transform::ResetToDefaults();
    ResetColliderFields();
}

Bool Collider::SetSurfaceSlot(SInt32 slot)
{
    if (slot >= kNumberOfSurfaceSlots)
    {
        return false;
    }
    mSurfaceSlot = slot;
    return true;
}

UInt32 Collider::GetSurfaceSlots(const SInt32*& slots) const
{
    slots = &mSurfaceSlot;
    return 1;
}

Bool Collider::InitBase(IInitTracker* tracker, const Char* signature, Bool checkSurfaceSlot)
{
    if (!Transform::InitSelf(tracker))
    {
        Report(tracker, this, signature, "InitSelf() of superclass failed");
        return false;
    }
    if (checkSurfaceSlot && mSurfaceSlot >= kNumberOfSurfaceSlots)
    {
        Report(tracker, this, signature, "Surface slot index {0} out of range (max. {1})",
               ResultArguments(SInt32ToArgument(mSurfaceSlot), UInt32ToArgument(kNumberOfSurfaceSlots - 1)));
        return false;
    }
    return true;
}

Bool Collider::CreateGeometry(IInitTracker* tracker, const Char* signature, const Char* className)
{
    if (!PhysicsObjects::CreateIfNone(tracker, this, signature, mGeometry, className,
                                      "Failed to create geometry object"))
    {
        return false;
    }
    if (mResponseTarget == nullptr)
    {
        mResponseTarget = std::make_unique<ColliderResponseTarget>(this);
    }
    mGeometry->SetCollidable(mResponseTarget.get());
    return true;
}

void Collider::ReportTypeFailure(IInitTracker* tracker, const Char* signature)
{
    Report(tracker, this, signature, "Failed to create collision geometry object");
}

Bool Collider::InitGeometry(IInitTracker* tracker, const Char* signature)
{
    if (!mGeometry->GetObjectInterface()->Init())
    {
        Report(tracker, this, signature, "Failed to initialize geometry object");
        return false;
    }
    return true;
}

void Collider::ReleaseGeometry(IDeInitTracker* tracker, const Char* signature)
{
    if (!PhysicsObjects::ReleaseAnyway(tracker, mGeometry))
    {
        AddResult(tracker->GetTracker(), this, nullptr, ITrackerResult::kError, signature, __LINE__,
                  "Failed to de-initialize geometry object");
    }
}

Bool Collider::DeInitSelf(IDeInitTracker* tracker)
{
    ReleaseGeometry(tracker, __PRETTY_FUNCTION__);
    mResponseTarget.reset();
    return Node::DeInitSelf(tracker);
}

// The shape is attached afresh in every step, to the body that the enclosing body node pushed.
Bool Collider::ProcessLogicSelf(IProcessLogicTracker* tracker)
{
    if (!Transform::ProcessLogicSelf(tracker))
    {
        return false;
    }
    Physics::ISimulator* simulator = tracker->GetPhysicsSimulator();
    if (simulator == nullptr || mGeometry == nullptr)
    {
        return true;
    }
    tracker->ApplyIsland(0);
    tracker->ApplyPhysicsTransform();
    const SInt32* slots = nullptr;
    const UInt32 count = GetSurfaceSlots(slots);
    tracker->ApplySurfaces(count, slots);
    simulator->AddGeometry(mGeometry);
    return true;
}

CubeCollider::CubeCollider(const IFactory* factory) : Collider(factory) {}

VESK_GRAPH_DEFINE_CLASS_INFO(CubeCollider)

void CubeCollider::ResetToDefaults()
{
    Collider::ResetToDefaults();
    mScaleFactor = Math::Vector<Float>(1.0f, 1.0f, 1.0f, 0.0f);
}

Bool CubeCollider::DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker)
{
    enum : UInt32
    {
        SCALE_FACTOR = 1,
        SCALE_FACTOR_X,
        SCALE_FACTOR_Y,
        SCALE_FACTOR_Z,
    };
    switch (tracker->GetAttributeId(ClassRecord<ClassId::CubeCollider>::GetAttributeInfoTable()))
    {
    case kSurfaceSlotAttribute:
        return DeserializeValue(mSurfaceSlot, tracker);
    case SCALE_FACTOR:
        DeserializeValue(mScaleFactor.x, tracker);
        mScaleFactor.y = mScaleFactor.x;
        mScaleFactor.z = mScaleFactor.x;
        return true;
    case SCALE_FACTOR_X:
        return DeserializeValue(mScaleFactor.x, tracker);
    case SCALE_FACTOR_Y:
        return DeserializeValue(mScaleFactor.y, tracker);
    case SCALE_FACTOR_Z:
        return DeserializeValue(mScaleFactor.z, tracker);
    default:
        return Collider::DeserializeBaseAttribute(tracker);
    }
}

Bool CubeCollider::InitSelf(IInitTracker* tracker)
{
    const Char* signature = __PRETTY_FUNCTION__;
    if (!InitBase(tracker, signature, true) || !CreateGeometry(tracker, signature, "BoxGeometry"))
    {
        return false;
    }
    if (dynamic_cast<Physics::IBoxGeometry*>(mGeometry) == nullptr)
    {
        ReportTypeFailure(tracker, signature);
        return false;
    }
    UpdateGeometry();
    return InitGeometry(tracker, signature);
}

Bool CubeCollider::UpdateGeometry()
{
    auto* box = dynamic_cast<Physics::IBoxGeometry*>(mGeometry);
    return box == nullptr || box->SetSize(mScaleFactor);
}

Bool CubeCollider::SetScaleFactor(Float factor)
{
    mScaleFactor = Math::Vector<Float>(factor, factor, factor, 0.0f);
    return UpdateGeometry();
}

Bool CubeCollider::SetScaleFactor(Float x, Float y, Float z)
{
    mScaleFactor = Math::Vector<Float>(x, y, z, 0.0f);
    return UpdateGeometry();
}

Bool CubeCollider::SetScaleFactor(const Math::Vector<Float>& factor)
{
    mScaleFactor = factor;
    return UpdateGeometry();
}

Bool CubeCollider::SetScaleFactorX(Float x)
{
    mScaleFactor.x = x;
    return UpdateGeometry();
}

Bool CubeCollider::SetScaleFactorY(Float y)
{
    mScaleFactor.y = y;
    return UpdateGeometry();
}

Bool CubeCollider::SetScaleFactorZ(Float z)
{
    mScaleFactor.z = z;
    return UpdateGeometry();
}

SphereCollider::SphereCollider(const IFactory* factory) : Collider(factory) {}

VESK_GRAPH_DEFINE_CLASS_INFO(SphereCollider)

void SphereCollider::ResetToDefaults()
{
    Collider::ResetToDefaults();
    mRadius = 0.5f;
}

Bool SphereCollider::DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker)
{
    constexpr UInt32 kRadiusAttribute = 1;
    switch (tracker->GetAttributeId(ClassRecord<ClassId::SphereCollider>::GetAttributeInfoTable()))
    {
    case kSurfaceSlotAttribute:
        return DeserializeValue(mSurfaceSlot, tracker);
    case kRadiusAttribute:
        return DeserializeValue(mRadius, tracker);
    default:
        return Collider::DeserializeBaseAttribute(tracker);
    }
}

Bool SphereCollider::InitSelf(IInitTracker* tracker)
{
    const Char* signature = __PRETTY_FUNCTION__;
    if (!InitBase(tracker, signature, true) || !CreateGeometry(tracker, signature, "SphereGeometry"))
    {
        return false;
    }
    if (dynamic_cast<Physics::ISphereGeometry*>(mGeometry) == nullptr)
    {
        ReportTypeFailure(tracker, signature);
        return false;
    }
    UpdateGeometry();
    return InitGeometry(tracker, signature);
}

Bool SphereCollider::UpdateGeometry()
{
    auto* sphere = dynamic_cast<Physics::ISphereGeometry*>(mGeometry);
    return sphere == nullptr || sphere->SetRadius(mRadius);
}

Bool SphereCollider::SetRadius(Float radius)
{
    mRadius = radius;
    return UpdateGeometry();
}

PlaneCollider::PlaneCollider(const IFactory* factory) : Collider(factory) {}

VESK_GRAPH_DEFINE_CLASS_INFO(PlaneCollider)

void PlaneCollider::ResetToDefaults()
{
    Collider::ResetToDefaults();
}

Bool PlaneCollider::DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker)
{
    if (tracker->GetAttributeId(ClassRecord<ClassId::PlaneCollider>::GetAttributeInfoTable()) == kSurfaceSlotAttribute)
    {
        return DeserializeValue(mSurfaceSlot, tracker);
    }
    return Collider::DeserializeBaseAttribute(tracker);
}

Bool PlaneCollider::InitSelf(IInitTracker* tracker)
{
    const Char* signature = __PRETTY_FUNCTION__;
    return InitBase(tracker, signature, true) && CreateGeometry(tracker, signature, "PlaneGeometry") &&
           InitGeometry(tracker, signature);
}
} // namespace Vesk::Graph
