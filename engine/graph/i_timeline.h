// Vesk::Graph::ITimeline: a running time line whose logic steps advance the controllers below it.
// The scene-graph base holds such nodes in node targets and in the slots of the pass trackers. A plain timeline is
// its own only sub-timeline; a group node answers its members.
#pragma once

#include "engine/base/enums.h"

namespace Vesk::Graph
{
class INode;
template <class I> class IGenericNodeTarget;

class ITimeline
{
public:
    virtual INode* GetNodeInterface() = 0;
    virtual const INode* GetNodeInterface() const = 0;
    // The state after the timeline's last update, and its current time in seconds.
    virtual IEnums::AnimationState GetState() const = 0;
    virtual Double GetCurrentTime() const = 0;
    virtual UInt32 GetNumberOfSubTimelines() const = 0;
    // Null beyond the sub-timelines.
    virtual ITimeline* GetSubTimeline(UInt32 index) = 0;
    // The members of a group node; null for a single timeline.
    virtual IGenericNodeTarget<ITimeline>* GetTimelineNodeTarget() = 0;
    virtual const IGenericNodeTarget<ITimeline>* GetTimelineNodeTarget() const = 0;
    // Asks the timeline to add no elapsed time in its next logic step (the request is cleared there); true.
    virtual Bool RequestStall() = 0;
    virtual ~ITimeline() = default;
};
} // namespace Vesk::Graph
