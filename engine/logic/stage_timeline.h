// Vesk::Logic::StageTimeline: the enter and leave times of a stage over a time line node of the graph. Starting the
// enter or leave run starts the node's clock from the run's start to its end time; the stage runs while the node's
// clock does. Without a resolved node the starts answer false and the stage is not running.
#pragma once

#include "engine/graph/i_timeline.h"
#include "engine/logic/graph_node.h"
#include "engine/logic/i_stage.h"

namespace Vesk::Logic
{
class StageTimeline final : public IStageTimeline
{
public:
    StageTimeline() = default;

    void SetEnterStartTime(Float time) override { mEnterStartTime = time; }
    void SetEnterEndTime(Float time) override { mEnterEndTime = time; }
    void SetEnterTimes(Float startTime, Float endTime) override;
    Float GetEnterStartTime() const override { return mEnterStartTime; }
    Float GetEnterEndTime() const override { return mEnterEndTime; }
    void SetLeaveStartTime(Float time) override { mLeaveStartTime = time; }
    void SetLeaveEndTime(Float time) override { mLeaveEndTime = time; }
    void SetLeaveTimes(Float startTime, Float endTime) override;
    Float GetLeaveStartTime() const override { return mLeaveStartTime; }
    Float GetLeaveEndTime() const override { return mLeaveEndTime; }
    Graph::ITimeline* GetTimelineNode() const override { return mTimeline.GetNode(); }
    Bool AttachTimeline(Graph::IRoot* root, const String& id) override;
    Bool ReleaseTimeline() override { return mTimeline.ReleaseNode(); }
    Bool StartEnter() override { return StartRun(mEnterStartTime, mEnterEndTime); }
    Bool StartLeave() override { return StartRun(mLeaveStartTime, mLeaveEndTime); }
    Bool IsRunning() const override;

private:
    Bool StartRun(Float startTime, Float endTime);

    GraphNodeT<Graph::ITimeline> mTimeline;
    Float mEnterStartTime = 0.0f;
    Float mEnterEndTime = 0.0f;
    Float mLeaveStartTime = 0.0f;
    Float mLeaveEndTime = 0.0f;
};
} // namespace Vesk::Logic
