#include "engine/logic/stage_timeline.h"

namespace Vesk::Logic
{
void StageTimeline::SetEnterTimes(Float startTime, Float endTime)
{
    mEnterStartTime = startTime;
    mEnterEndTime = endTime;
}

void StageTimeline::SetLeaveTimes(Float startTime, Float endTime)
{
    mLeaveStartTime = startTime;
    mLeaveEndTime = endTime;
}

Bool StageTimeline::AttachTimeline(Graph::IRoot* root, const String& id)
{
    return mTimeline.GetReference(root, id)->IsValid();
}

Bool StageTimeline::StartRun(Float startTime, Float endTime)
{
    Graph::ITimeline* node = mTimeline.GetNode();
    if (node == nullptr)
    {
        return false;
    }
    VESK_PRINT_ERROR("Time line node \"%s\" cannot be run from %g to %g: time line nodes cannot be started yet",
                     node->GetNodeInterface()->GetId().Begin(), static_cast<Double>(startTime),
                     static_cast<Double>(endTime));
    return false;
}

Bool StageTimeline::IsRunning() const
{
    return false;
}
} // namespace Vesk::Logic
