#include "engine/graph/multi_timeline.h"

#include "engine/graph/bounded_value.h"
#include "engine/graph/i_pass_trackers.h"
#include "engine/graph/node_class.h"
#include "engine/graph/tracker_result.h"
#include "engine/reflection/graph_class_tree.h"

#include <new>

namespace Vesk::Graph
{
MultiTimeline::MultiTimeline(const IFactory* factory) : Node(factory) {}

VESK_GRAPH_DEFINE_CLASS_INFO(MultiTimeline)

void MultiTimeline::ResetToDefaults()
{
    Node::ResetToDefaults();
    mMembers.Reset();
    mUnit = 0;
}

Bool MultiTimeline::SetUnit(UInt32 unit)
{
    return SetAtMost(mUnit, unit, kMaxUnit);
}

Bool MultiTimeline::SkipNextTimeStep()
{
    for (UInt32 i = 0; i < mMembers.GetCount(); ++i)
    {
        if (ITimeline* member = mMembers.Get(i); member != nullptr)
        {
            member->SkipNextTimeStep();
        }
    }
    return true;
}

Bool MultiTimeline::DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker)
{
    return mMembers.Deserialize(tracker->GetAttributeId(ClassRecord<ClassId::MultiTimeline>::GetAttributeInfoTable()),
                                tracker, &mUnit, [&] { return Node::DeserializeBaseAttribute(tracker); });
}

Bool MultiTimeline::DeserializeIndexedAttribute(IDeserializeAttributeTracker* tracker)
{
    return mMembers.DeserializeIndexed(ClassRecord<ClassId::MultiTimeline>::GetAttributeInfoTable(), tracker,
                                       [&] { return Node::DeserializeIndexedAttribute(tracker); });
}

Bool MultiTimeline::InitSelf(IInitTracker* tracker)
{
    ITracker* common = tracker->GetTracker();
    return VESK_GRAPH_CHECK_BASE_INIT(Node::InitSelf(tracker), common) &&
           VESK_GRAPH_CHECK_INDEX(common, "Unit index {0} out of range (max. {1})", mUnit, kMaxUnit) &&
           mMembers.Init(tracker, this, __PRETTY_FUNCTION__, "Failed to init sub timeline target");
}

Bool MultiTimeline::DeInitSelf(IDeInitTracker* tracker)
{
    mSaved = nullptr;
    return mMembers.DeInit(tracker, this, __PRETTY_FUNCTION__, "Failed to de-init sub timeline target") &&
           Node::DeInitSelf(tracker);
}

Bool MultiTimeline::ProcessLogicSelf(IProcessLogicTracker* tracker)
{
    Node::ProcessLogicSelf(tracker);
    if (GetNumberOfChildren() > 0)
    {
        mSaved = tracker->GetTimeline(static_cast<SInt32>(mUnit));
        tracker->SetTimeline(this, static_cast<SInt32>(mUnit));
    }
    return true;
}

Bool MultiTimeline::ProcessLogicChildren(IProcessLogicTracker* tracker)
{
    if (!Node::ProcessLogicChildren(tracker))
    {
        return false;
    }
    if (GetNumberOfChildren() > 0)
    {
        tracker->SetTimeline(mSaved, static_cast<SInt32>(mUnit));
    }
    return true;
}
} // namespace Vesk::Graph
