#include "engine/physics/graph/contact.h"

#include "engine/graph/i_deserialize_attribute_tracker.h"
#include "engine/graph/i_pass_trackers.h"
#include "engine/graph/i_surface.h"
#include "engine/graph/node_class.h"
#include "engine/graph/tracker_result.h"
#include "engine/physics/graph/physics_objects.h"
#include "engine/physics/i_contact.h"
#include "engine/physics/i_simulator.h"
#include "engine/reflection/graph_class_tree.h"

#include <new>

namespace Vesk::Graph
{
namespace
{
namespace ContactAttribute
{
enum : UInt32
{
    SURFACE1_ID,
    SURFACE2_ID,
    STATIC_FRICTION_CONSTANT,
    DYNAMIC_FRICTION_CONSTANT,
    ROLLING_FRICTION_CONSTANT,
    SPRING_CONSTANT,
    DAMPING_CONSTANT,
    BOUNCE_FACTOR,
    BOUNCE_THRESHOLD,
    SLIP,
};
} // namespace ContactAttribute
} // namespace

Contact::Contact(const IFactory* factory) : Node(factory)
{
    ResetContactFields();
}

VESK_GRAPH_DEFINE_CLASS_INFO(Contact)

void Contact::ResetContactFields()
{
    mSurfaceTarget.SetNumberOfNodes(0);
    mSurfaceTarget.SetNumberOfNodes(2);
    mSurfaceTarget.SetChanged(false);
    mStaticFrictionConstant = 0.5f;
    mDynamicFrictionConstant = 0.0f;
    mRollingFrictionConstant = 0.0f;
    mSpringConstant = 60000.0f;
    mDampingConstant = 700.0f;
    mBounceFactor = 0.5f;
    mBounceThreshold = 0.1f;
    mSlip = 0.00001f;
}

void Contact::ResetToDefaults()
{
    Node::ResetToDefaults();
    ResetContactFields();
}

Bool Contact::Change(Float& field, Float value)
{
    if (field == value)
    {
        return true;
    }
    field = value;
    mParametersChanged = true;
    return true;
}

Bool Contact::DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker)
{
    const UInt32 id = tracker->GetAttributeId(ClassRecord<ClassId::Contact>::GetAttributeInfoTable());
    switch (id)
    {
    case ContactAttribute::SURFACE1_ID:
    case ContactAttribute::SURFACE2_ID:
    {
        String surfaceId;
        if (tracker->HasValue() && tracker->GetValue(surfaceId, true))
        {
            const UInt32 index = id - ContactAttribute::SURFACE1_ID;
            if (mSurfaceTarget.GetNumberOfNodes() < index + 1)
            {
                mSurfaceTarget.SetNumberOfNodes(index + 1);
            }
            mSurfaceTarget.SetNodeId(surfaceId, index);
        }
        return true;
    }
    case ContactAttribute::STATIC_FRICTION_CONSTANT:
        return DeserializeValue(mStaticFrictionConstant, tracker);
    case ContactAttribute::DYNAMIC_FRICTION_CONSTANT:
        return DeserializeValue(mDynamicFrictionConstant, tracker);
    case ContactAttribute::ROLLING_FRICTION_CONSTANT:
        return DeserializeValue(mRollingFrictionConstant, tracker);
    case ContactAttribute::SPRING_CONSTANT:
        return DeserializeValue(mSpringConstant, tracker);
    case ContactAttribute::DAMPING_CONSTANT:
        return DeserializeValue(mDampingConstant, tracker);
    case ContactAttribute::BOUNCE_FACTOR:
        return DeserializeValue(mBounceFactor, tracker);
    case ContactAttribute::BOUNCE_THRESHOLD:
        return DeserializeValue(mBounceThreshold, tracker);
    case ContactAttribute::SLIP:
        return DeserializeValue(mSlip, tracker);
    default:
        return Node::DeserializeBaseAttribute(tracker);
    }
}

void Contact::UpdatePhysicsParameters()
{
    mPhysicsContact->SetStaticFrictionConstant(mStaticFrictionConstant);
    mPhysicsContact->SetDynamicFrictionConstant(mDynamicFrictionConstant);
    mPhysicsContact->SetRollingFrictionConstant(mRollingFrictionConstant);
    mPhysicsContact->SetSpringConstant(mSpringConstant);
    mPhysicsContact->SetDampingConstant(mDampingConstant);
    mPhysicsContact->SetBounceFactor(mBounceFactor);
    mPhysicsContact->SetBounceThreshold(mBounceThreshold);
    mPhysicsContact->SetSlip(mSlip);
}

Bool Contact::InitSelf(IInitTracker* tracker)
{
    if (!VESK_GRAPH_CHECK_BASE_INIT(Node::InitSelf(tracker), tracker->GetTracker()))
    {
        return false;
    }
    if (!VESK_GRAPH_CHECK(mSurfaceTarget.Init(tracker), tracker->GetTracker(), "Failed to init surface target"))
    {
        return false;
    }
    // The contact and its object interface are made and dropped together.
    if (!PhysicsObjects::CreateIfNone(tracker, this, __PRETTY_FUNCTION__, mPhysicsContact, "Contact",
                                      "Failed to create contact object"))
    {
        return false;
    }
    mPhysicsObject = mPhysicsContact->GetObjectInterface();
    for (UInt32 i = 0; i < mSurfaceTarget.GetNumberOfNodes(); ++i)
    {
        ISurface* surface = mSurfaceTarget.GetNode(i);
        mPhysicsContact->SetSurface(i, surface != nullptr ? surface->GetPhysicsSurface() : nullptr);
    }
    UpdatePhysicsParameters();
    mParametersChanged = false;
    return VESK_GRAPH_CHECK(mPhysicsObject->Init(), tracker->GetTracker(), "Failed to initialize contact object");
}

Bool Contact::DeInitSelf(IDeInitTracker* tracker)
{
    if (mPhysicsObject != nullptr)
    {
        if (!VESK_GRAPH_CHECK(mPhysicsObject->DeInit(), tracker->GetTracker(), "Failed to deinitialize contact object"))
        {
            return false;
        }
        PhysicsObjects::Destroy(tracker, mPhysicsContact);
        mPhysicsObject = nullptr;
    }
    if (!VESK_GRAPH_CHECK(mSurfaceTarget.DeInit(tracker), tracker->GetTracker(), "Failed to de-init surface target"))
    {
        return false;
    }
    return Node::DeInitSelf(tracker);
}

Bool Contact::ProcessLogicSelf(IProcessLogicTracker* tracker)
{
    Node::ProcessLogicSelf(tracker);
    if (mParametersChanged && mPhysicsContact != nullptr)
    {
        UpdatePhysicsParameters();
        mParametersChanged = false;
    }
    return true;
}
} // namespace Vesk::Graph
