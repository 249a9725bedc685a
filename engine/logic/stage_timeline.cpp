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
    node->Start(startTime, endTime);
    return true;
}

Bool StageTimeline::IsRunning() const
{
    const Graph::ITimeline* node = mTimeline.GetNode();
    return node != nullptr && node->IsRunning();
}
} // namespace Vesk::Logic
