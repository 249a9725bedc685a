// Vesk::Graph::Timeline: the scene-graph node that owns a time line. It configures one time line clock
// (util_timeline.h) from its attributes, steps it once per logic pass by the pass's tick duration, optionally
// follows a parent time line (scale, shift, offset, blend factor and run state), and publishes itself at its
// timeline unit of the logic pass while its children run, so that the time controllers below it read its time.
// An animation resource's clip, chosen by name or index, gives the loop section and the end time.
//
// The configured fields keep what the attributes and setters gave; the clock holds the effective values (its start
// time is start time + offset - shift). The node takes part in logic passes while its clock runs, is paused, or has
// just stopped; a started or configured time line asks for them again.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/graph/i_timeline.h"
#include "engine/graph/node.h"
#include "engine/graph/node_target.h"
#include "engine/graph/resource_target.h"
#include "engine/logic/util_timeline.h"
#include "engine/resource/i_animation.h"

namespace Vesk::Graph
{
class Timeline : public Node, public ITimeline
{
public:
    static constexpr UInt32 kMaxUnit = 15;
    static constexpr UInt32 kNoClip = 0xFFFFFFFFu;
    // The longest chain of parent timelines; a longer one counts as leading back.
    static constexpr UInt32 kMaxParentDepth = 64;

    explicit Timeline(const IFactory* factory);

    static const ClassInfo& GetStaticClassInfo();
    static INode* Create(const IFactory* factory);

    const ClassInfo& GetClassInfo() const override;
    // The node's and the attributes' defaults, both targets emptied; the clock keeps its state.
    void ResetToDefaults() override;
    VESK_INTERFACE_ACCESS_IS_THIS(INode, Node);
    // The mask while the node takes part in logic passes, else 0.
    UInt32 GetTimelineMask(UInt32 mask) const override { return mLogicActive ? mask : 0; }
    // Becoming active starts the clock with start-on-activate, becoming inactive stops it with stop-on-deactivate.
    Bool SetActive(Bool active) override;
    Bool SetActiveAndVisible(Bool activeAndVisible) override;

    Bool SetUnit(UInt32 unit) override;
    UInt32 GetUnit() const override { return mUnit; }
    IGenericNodeTarget<ITimeline>* GetParentTimelineNodeTarget() override { return &mParentTimeline; }
    const IGenericNodeTarget<ITimeline>* GetParentTimelineNodeTarget() const override { return &mParentTimeline; }
    IGenericNodeTarget<ITimeline>* GetTimelineNodeTarget() override { return nullptr; }
    const IGenericNodeTarget<ITimeline>* GetTimelineNodeTarget() const override { return nullptr; }
    IGenericResourceTarget<Resource::IAnimation>* GetAnimationResourceTarget() override { return &mAnimation; }
    const IGenericResourceTarget<Resource::IAnimation>* GetAnimationResourceTarget() const override
    {
        return &mAnimation;
    }

    Bool Reset() override;
    Bool Reset(Float startTime) override;
    Bool Start(Float startTime, Float endTime, Float loopStartTime, Float loopEndTime, SInt32 numberOfLoops) override;
    Bool Start(Float startTime, Float endTime, SInt32 numberOfLoops) override;
    Bool Start(Float startTime, Float endTime) override;
    Bool Start() override;
    Bool Pause() override { return mClock.Pause(); }
    Bool Stop() override { return mClock.Stop(); }
    Bool Rewind() override { return mClock.Rewind(); }
    Bool SkipNextTimeStep() override;

    Bool SetClipIndex(UInt32 index) override;
    UInt32 GetClipIndex() const override { return mClipIndex; }
    Bool SetClipName(const String& name) override;
    String GetClipName() const override;

    Bool SetStartTime(Float time) override;
    Float GetStartTime() const override { return mClock.GetStartTime(); }
    Bool SetEndTime(Float time) override;
    Float GetEndTime() const override { return mClock.GetEndTime(); }
    Bool SetLoopStartTime(Float time) override;
    Float GetLoopStartTime() const override { return mClock.GetLoopStartTime(); }
    Bool SetLoopEndTime(Float time) override;
    Float GetLoopEndTime() const override { return mClock.GetLoopEndTime(); }
    Bool SetStartLoop(SInt32 loop) override;
    SInt32 GetStartLoop() const override { return mClock.GetStartLoop(); }
    Bool SetNumberOfLoops(SInt32 numberOfLoops) override;
    SInt32 GetNumberOfLoops() const override { return mClock.GetNumberOfLoops(); }
    Bool SetTimeShift(Double shift) override;
    Double GetTimeShift() const override;
    Bool SetTimeOffset(Double offset) override;
    Double GetTimeOffset() const override;
    Bool SetTimeScale(Float scale) override;
    Float GetTimeScale() const override;
    Bool SetTriggerGroups(UInt32 groups) override;
    UInt32 GetTriggerGroups() const override { return mTriggerGroups; }
    Bool SetAutoRewindEnabled(Bool enabled) override;
    Bool IsAutoRewindEnabled() const override { return mClock.IsAutoRewindEnabled(); }
    Bool SetStartOnActivateEnabled(Bool enabled) override;
    Bool IsStartOnActivateEnabled() const override { return mStartOnActivate; }
    Bool SetStopOnDeactivateEnabled(Bool enabled) override;
    Bool IsStopOnDeactivateEnabled() const override { return mStopOnDeactivate; }

    Bool IsRunning() const override { return mClock.IsRunning(); }
    Bool IsPaused() const override { return mClock.IsPaused(); }
    Bool IsStopped() const override { return mClock.IsStopped(); }
    Bool HasJustStarted() const override { return mClock.HasJustStarted(); }
    Bool HasJustStopped() const override { return mClock.HasJustStopped(); }
    Bool IsOrWasRunning() const override { return mClock.IsOrWasRunning(); }
    Bool HasPassedTime(Float time) const override { return mClock.HasPassedTime(time); }
    Bool HasCompletedLoop(SInt32 loop) const override { return mClock.HasCompletedLoop(loop); }
    Double GetPreviousTime() const override { return mClock.GetPreviousTime(); }
    Double GetCurrentTime() const override { return mClock.GetCurrentTime(); }
    Double GetRemainingTime() const override { return mClock.GetRemainingTime(); }
    Bool SetCurrentTime(Double time) override;
    SInt32 GetPreviousLoop() const override { return mClock.GetPreviousLoop(); }
    SInt32 GetCurrentLoop() const override { return mClock.GetCurrentLoop(); }
    SInt32 GetNumberOfRemainingLoops() const override { return mClock.GetNumberOfRemainingLoops(); }
    Bool SetCurrentLoop(SInt32 loop) override { return mClock.SetCurrentLoop(loop); }
    IEnums::AnimationState GetPreviousState() const override { return mClock.GetPreviousState(); }
    IEnums::AnimationState GetState() const override { return mClock.GetState(); }
    UInt32 GetNumberOfTimelines() const override { return 1; }
    ITimeline* GetTimeline(UInt32) override { return this; }

    // Index 0 only; the factor answered is multiplied by the parent's.
    Bool SetBlendFactor(UInt32 index, Float factor) override;
    Float GetBlendFactor(UInt32 index) const override;

    // Whether the node takes part in the coming logic passes.
    Bool IsLogicActive() const { return mLogicActive; }

protected:
    UInt32 GetLogicControllerMask() const override { return Node::GetLogicControllerMask() | (mLogicActive ? 1u : 0u); }
    Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker) override;
    Bool InitSelf(IInitTracker* tracker) override;
    Bool DeInitSelf(IDeInitTracker* tracker) override;
    Bool ProcessLogicSelf(IProcessLogicTracker* tracker) override;
    Bool ProcessLogicChildren(IProcessLogicTracker* tracker) override;

private:
    void RequestLogicPass();
    void ReleaseLogicPass();
    // The clock's start time from the configured start, offset and shift.
    void UpdateClockStartTime() { mClock.SetStartTime(mStartTime + mTimeOffset - mTimeShift); }
    ITimeline* GetParentTimeline() const { return mParentTimeline.GetNode(0); }
    const Resource::IAnimation* GetAnimation() const { return mAnimation.GetResource(0); }
    // Whether the chain of parent timelines reaches this one (or is longer than kMaxParentDepth).
    Bool IsOwnAncestor() const;
    // Steps the clock, following the parent's run state when there is a parent.
    void StepClock(Double timeStep);

    Bool mIsInfinite = false;
    Float mStartTime = 0.0f;
    Float mEndTime = 0.0f;
    Float mLoopStartTime = 0.0f;
    Float mLoopEndTime = 0.0f;
    SInt32 mStartLoop = 0;
    SInt32 mNumberOfLoops = 0;
    Float mTimeShift = 0.0f;
    Float mTimeOffset = 0.0f;
    Float mTimeScale = 1.0f;
    Bool mAutoRewind = false;
    Float mBlendFactor = 1.0f;
    Bool mStartOnActivate = false;
    Bool mStopOnDeactivate = false;
    UInt32 mTriggerGroups = 0xFFFFFFFFu;
    NodeTarget<ITimeline, 0> mParentTimeline;
    ResourceTarget<Resource::IAnimation, 0> mAnimation;
    String mClipName;
    UInt32 mClipIndex = kNoClip;
    // The clip index was chosen by the clip name at the last Init, which chooses it again.
    Bool mClipFromName = false;
    UInt32 mUnit = 0;
    // No pass has the stamp before the first one, whatever tick count the passes begin with.
    UInt32 mPassStamp = 0xFFFFFFFFu;
    Bool mSkipNextTimeStep = false;
    INode* mSavedTimeline = nullptr;
    Util::Timeline mClock;
    Bool mLogicActive = true;
};
} // namespace Vesk::Graph
