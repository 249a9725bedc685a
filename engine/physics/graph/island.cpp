#include "engine/physics/graph/island.h"

#include "engine/graph/i_deserialize_attribute_tracker.h"
#include "engine/graph/i_pass_trackers.h"
#include "engine/graph/i_timeline.h"
#include "engine/graph/node_class.h"
#include "engine/graph/tracker_result.h"
#include "engine/physics/graph/physics_objects.h"
#include "engine/physics/i_island.h"
#include "engine/physics/i_simulator.h"
#include "engine/reflection/graph_class_tree.h"

#include <new>

namespace Vesk::Graph
{
Island::Island(const IFactory* factory) : Transform(factory) {}

VESK_GRAPH_DEFINE_CLASS_INFO(Island)

void Island::ResetToDefaults()
{
    Transform::ResetToDefaults();
    mSlot = 0;
}

Bool Island::SetSlot(SInt32 slot)
{
    if (slot > kMaxSlot)
    {
        return false;
    }
    mSlot = slot;
    return true;
}

Bool Island::DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker)
{
    constexpr UInt32 kSlotAttribute = 0;
    if (tracker->GetAttributeId(ClassRecord<ClassId::Island>::GetAttributeInfoTable()) != kSlotAttribute)
    {
        return Transform::DeserializeBaseAttribute(tracker);
    }
    return DeserializeValue(mSlot, tracker);
}

Bool Island::InitSelf(IInitTracker* tracker)
{
    if (!VESK_GRAPH_CHECK_BASE_INIT(Transform::InitSelf(tracker), tracker->GetTracker()))
    {
        return false;
    }
    if (mSlot > kMaxSlot)
    {
        VESK_GRAPH_ADD_RESULT(tracker->GetTracker(), ITrackerResult::kError, "Slot index {0} out of range (max. {1})",
                              ResultArguments(SInt32ToArgument(mSlot), UInt32ToArgument(kMaxSlot)));
        return false;
    }
    if (!PhysicsObjects::CreateIfNone(tracker, this, __PRETTY_FUNCTION__, mPhysicsIsland, "Island",
                                      "Failed to create island object"))
    {
        return false;
    }
    return VESK_GRAPH_CHECK(mPhysicsIsland->GetObjectInterface()->Init(), tracker->GetTracker(),
                            "Failed to initialize island object");
}

Bool Island::DeInitSelf(IDeInitTracker* tracker)
{
    if (!PhysicsObjects::Release(tracker, mPhysicsIsland))
    {
        return false;
    }
    return Node::DeInitSelf(tracker);
}

Bool Island::ProcessLogicSelf(IProcessLogicTracker* tracker)
{
    if (!Transform::ProcessLogicSelf(tracker))
    {
        return false;
    }
    Double time = 0.0;
    Double step = 0.0;
    INode* timelineNode = tracker->GetTimeline(0);
    if (const ITimeline* timeline = dynamic_cast<const ITimeline*>(timelineNode); timeline != nullptr)
    {
        time = timeline->GetCurrentTime();
        if (timeline->GetState() == IEnums::AnimationState::RUNNING_FORWARD)
        {
            step = tracker->GetTickDuration();
        }
    }
    if (mPhysicsIsland != nullptr)
    {
        mPhysicsIsland->SetTime(time, step);
    }
    if (GetNumberOfChildren() != 0)
    {
        mPreviousIsland = tracker->GetIsland(mSlot);
        tracker->SetIsland(this, mSlot);
    }
    return true;
}

Bool Island::ProcessLogicChildren(IProcessLogicTracker* tracker)
{
    if (!Transform::ProcessLogicChildren(tracker))
    {
        return false;
    }
    if (GetNumberOfChildren() != 0)
    {
        tracker->SetIsland(mPreviousIsland, mSlot);
    }
    return true;
}
} // namespace Vesk::Graph
