// A timeline for tests of logic passes whose state and time the test sets: a timeline group (the graph's own
// timeline class below the animation layer) with the answers of a single timeline. Put into a timeline unit of the
// logic tracker, it lets the logic pass visit the nodes that follow that unit.
#pragma once

#include "engine/graph/multi_timeline.h"

namespace Vesk::Graph::Testing
{
class TestTimeline : public MultiTimeline
{
public:
    using MultiTimeline::MultiTimeline;
    IEnums::AnimationState GetState() const override { return mState; }
    Double GetCurrentTime() const override { return mTime; }
    UInt32 GetNumberOfTimelines() const override { return 1; }
    ITimeline* GetTimeline(UInt32) override { return this; }
    UInt32 GetTimelineMask(UInt32 mask) const override { return mask; }

    IEnums::AnimationState mState = IEnums::AnimationState::RUNNING_FORWARD;
    Double mTime = 0.0;
};
} // namespace Vesk::Graph::Testing
