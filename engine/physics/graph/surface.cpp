#include "engine/physics/graph/surface.h"

#include "engine/graph/i_deserialize_attribute_tracker.h"
#include "engine/graph/i_pass_trackers.h"
#include "engine/graph/node_class.h"
#include "engine/graph/tracker_result.h"
#include "engine/physics/graph/physics_objects.h"
#include "engine/physics/i_simulator.h"
#include "engine/physics/i_surface.h"
#include "engine/reflection/graph_class_tree.h"

#include <new>

namespace Vesk::Graph
{
Surface::Surface(const IFactory* factory) : Node(factory) {}

VESK_GRAPH_DEFINE_CLASS_INFO(Surface)

void Surface::ResetToDefaults()
{
    Node::ResetToDefaults();
    mSlot = 0;
}

Bool Surface::SetSlot(SInt32 slot)
{
    if (slot >= kNumberOfSlots)
    {
        return false;
    }
    mSlot = slot;
    return true;
}

Bool Surface::DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker)
{
    constexpr UInt32 kSlotAttribute = 0;
    if (tracker->GetAttributeId(ClassRecord<ClassId::Surface>::GetAttributeInfoTable()) != kSlotAttribute)
    {
        return Node::DeserializeBaseAttribute(tracker);
    }
    return DeserializeValue(mSlot, tracker);
}

Bool Surface::InitSelf(IInitTracker* tracker)
{
    if (!VESK_GRAPH_CHECK_BASE_INIT(Node::InitSelf(tracker), tracker->GetTracker()))
    {
        return false;
    }
    if (mSlot >= kNumberOfSlots)
    {
        VESK_GRAPH_ADD_RESULT(tracker->GetTracker(), ITrackerResult::kError, "Slot index {0} out of range (max. {1})",
                              ResultArguments(SInt32ToArgument(mSlot), UInt32ToArgument(kNumberOfSlots - 1)));
        return false;
    }
    if (!PhysicsObjects::CreateIfNone(tracker, this, __PRETTY_FUNCTION__, mPhysicsSurface, "Surface",
                                      "Failed to create surface object"))
    {
        return false;
    }
    return VESK_GRAPH_CHECK(mPhysicsSurface->GetObjectInterface()->Init(), tracker->GetTracker(),
                            "Failed to initialize surface object");
}

Bool Surface::DeInitSelf(IDeInitTracker* tracker)
{
    if (!PhysicsObjects::ReleaseAnyway(tracker, mPhysicsSurface))
    {
        VESK_GRAPH_ADD_RESULT(tracker->GetTracker(), ITrackerResult::kError, "Failed to de-initialize surface object");
    }
    return Node::DeInitSelf(tracker);
}

Bool Surface::ProcessLogicSelf(IProcessLogicTracker* tracker)
{
    if (!Node::ProcessLogicSelf(tracker))
    {
        return false;
    }
    if (GetNumberOfChildren() != 0 && mSlot >= 0)
    {
        mPreviousSurface = tracker->GetSurface(mSlot);
        tracker->SetSurface(this, mSlot);
    }
    return true;
}

Bool Surface::ProcessLogicChildren(IProcessLogicTracker* tracker)
{
    if (!Node::ProcessLogicChildren(tracker))
    {
        return false;
    }
    if (GetNumberOfChildren() != 0 && mSlot >= 0)
    {
        tracker->SetSurface(mPreviousSurface, mSlot);
    }
    return true;
}
} // namespace Vesk::Graph
