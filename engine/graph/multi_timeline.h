// Vesk::Graph::MultiTimeline: a list of timelines that stands in for one timeline: its timelines are its members,
// and a request to skip the next time step reaches every present member. It has no clock of its own: the other
// operations answer neutral values (no time, no run state, scale and blend factor 1) and its setters and starts
// change nothing and answer false. With children it binds itself at its timeline unit of the logic pass for them and
// puts the previous timeline back after them.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/graph/group_members.h"
#include "engine/graph/i_state_slot.h"
#include "engine/graph/i_timeline.h"
#include "engine/graph/node.h"

namespace Vesk::Graph
{
class MultiTimeline : public Node, public ITimeline
{
public:
    static constexpr UInt32 kMaxUnit = 15;

    explicit MultiTimeline(const IFactory* factory);

    VESK_GRAPH_DECLARE_CLASS_INFO();
    void ResetToDefaults() override;
    VESK_INTERFACE_ACCESS_IS_THIS(INode, Node);

    Bool SetUnit(UInt32 unit) override;
    UInt32 GetUnit() const override { return mUnit; }

    IGenericNodeTarget<ITimeline>* GetParentTimelineNodeTarget() override { return nullptr; }
    const IGenericNodeTarget<ITimeline>* GetParentTimelineNodeTarget() const override { return nullptr; }
    IGenericNodeTarget<ITimeline>* GetTimelineNodeTarget() override { return &mMembers.GetTarget(); }
    const IGenericNodeTarget<ITimeline>* GetTimelineNodeTarget() const override { return &mMembers.GetTarget(); }
    IGenericResourceTarget<Resource::IAnimation>* GetAnimationResourceTarget() override { return nullptr; }
    const IGenericResourceTarget<Resource::IAnimation>* GetAnimationResourceTarget() const override { return nullptr; }
    UInt32 GetNumberOfTimelines() const override { return mMembers.GetCount(); }
    ITimeline* GetTimeline(UInt32 index) override { return mMembers.Get(index); }
    Bool SkipNextTimeStep() override;

    Bool Reset() override { return false; }
    Bool Reset(Float) override { return false; }
    Bool Start(Float, Float, Float, Float, SInt32) override { return false; }
    Bool Start(Float, Float, SInt32) override { return false; }
    Bool Start(Float, Float) override { return false; }
    Bool Start() override { return false; }
    Bool Pause() override { return false; }
    Bool Stop() override { return false; }
    Bool Rewind() override { return false; }
    Bool SetClipIndex(UInt32) override { return false; }
    UInt32 GetClipIndex() const override { return 0; }
    Bool SetClipName(const String&) override { return false; }
    String GetClipName() const override { return String(); }
    Bool SetStartTime(Float) override { return false; }
    Float GetStartTime() const override { return 0.0f; }
    Bool SetEndTime(Float) override { return false; }
    Float GetEndTime() const override { return 0.0f; }
    Bool SetLoopStartTime(Float) override { return false; }
    Float GetLoopStartTime() const override { return 0.0f; }
    Bool SetLoopEndTime(Float) override { return false; }
    Float GetLoopEndTime() const override { return 0.0f; }
    Bool SetStartLoop(SInt32) override { return false; }
    SInt32 GetStartLoop() const override { return 0; }
    Bool SetNumberOfLoops(SInt32) override { return false; }
    SInt32 GetNumberOfLoops() const override { return 0; }
    Bool SetTimeShift(Double) override { return false; }
    Double GetTimeShift() const override { return 0.0; }
    Bool SetTimeOffset(Double) override { return false; }
    Double GetTimeOffset() const override { return 0.0; }
    Bool SetTimeScale(Float) override { return false; }
    Float GetTimeScale() const override { return 1.0f; }
    Bool SetTriggerGroups(UInt32) override { return false; }
    UInt32 GetTriggerGroups() const override { return 0xFFFFFFFFu; }
    Bool SetAutoRewindEnabled(Bool) override { return false; }
    Bool IsAutoRewindEnabled() const override { return false; }
    Bool SetStartOnActivateEnabled(Bool) override { return false; }
    Bool IsStartOnActivateEnabled() const override { return false; }
    Bool SetStopOnDeactivateEnabled(Bool) override { return false; }
    Bool IsStopOnDeactivateEnabled() const override { return false; }
    Bool IsRunning() const override { return false; }
    Bool IsPaused() const override { return false; }
    Bool IsStopped() const override { return false; }
    Bool HasJustStarted() const override { return false; }
    Bool HasJustStopped() const override { return false; }
    Bool IsOrWasRunning() const override { return false; }
    Bool HasPassedTime(Float) const override { return false; }
    Bool HasCompletedLoop(SInt32) const override { return false; }
    Double GetPreviousTime() const override { return 0.0; }
    Double GetCurrentTime() const override { return 0.0; }
    Double GetRemainingTime() const override { return 0.0; }
    Bool SetCurrentTime(Double) override { return false; }
    SInt32 GetPreviousLoop() const override { return 0; }
    SInt32 GetCurrentLoop() const override { return 0; }
    SInt32 GetNumberOfRemainingLoops() const override { return 0; }
    Bool SetCurrentLoop(SInt32) override { return false; }
    IEnums::AnimationState GetPreviousState() const override { return IEnums::AnimationState::STOPPED; }
    IEnums::AnimationState GetState() const override { return IEnums::AnimationState::STOPPED; }
    Bool SetBlendFactor(UInt32, Float) override { return false; }
    Float GetBlendFactor(UInt32 index) const override { return index == 0 ? 1.0f : 0.0f; }

protected:
    UInt32 GetLogicControllerMask() const override { return Node::GetLogicControllerMask() | 0x1; }
    Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker) override;
    Bool DeserializeIndexedAttribute(IDeserializeAttributeTracker* tracker) override;
    Bool InitSelf(IInitTracker* tracker) override;
    Bool DeInitSelf(IDeInitTracker* tracker) override;
    Bool ProcessLogicSelf(IProcessLogicTracker* tracker) override;
    Bool ProcessLogicChildren(IProcessLogicTracker* tracker) override;

private:
    GroupMembers<ITimeline, 1, 1024> mMembers;
    UInt32 mUnit = 0;
    INode* mSaved = nullptr;
};
} // namespace Vesk::Graph
