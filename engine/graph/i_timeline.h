// Vesk::Graph::ITimeline: a timeline node as the graph, the controllers and the logic layer drive it. It runs a
// clock (start, end, loop section, scale) that its node steps once per logic pass, and publishes itself at its
// timeline unit (0 to 15) of the logic pass for its subtree, so that time controllers below it read its time,
// clip index, trigger groups and blend factor. A plain timeline is its own only timeline (GetNumberOfTimelines 1,
// GetTimeline answers itself); a group node answers its members.
//
// Times of the configuration are Float, the running time Double. The setters of the configuration and the starts
// also make the node take part in the following logic passes.
#pragma once

#include "engine/base/enums.h"
#include "engine/base/interface_access.h"
#include "engine/base/string.h"
#include "engine/graph/i_blendable.h"
#include "engine/graph/i_state_slot.h"

namespace Vesk::Resource
{
class IAnimation;
}

namespace Vesk::Graph
{
class INode;
template <class I> class IGenericNodeTarget;
template <class I> class IGenericResourceTarget;

class ITimeline : public IStateUnit, public IBlendable
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(INode, Node);
    // The timeline whose scale, shift, offset, blend factor and run state this one follows; empty for none.
    virtual IGenericNodeTarget<ITimeline>* GetParentTimelineNodeTarget() = 0;
    virtual const IGenericNodeTarget<ITimeline>* GetParentTimelineNodeTarget() const = 0;
    // The members of a group node; null for a single timeline.
    virtual IGenericNodeTarget<ITimeline>* GetTimelineNodeTarget() = 0;
    virtual const IGenericNodeTarget<ITimeline>* GetTimelineNodeTarget() const = 0;
    // The animation whose clips give the loop section.
    virtual IGenericResourceTarget<Resource::IAnimation>* GetAnimationResourceTarget() = 0;
    virtual const IGenericResourceTarget<Resource::IAnimation>* GetAnimationResourceTarget() const = 0;

    virtual Bool Reset() = 0;
    virtual Bool Reset(Float startTime) = 0;
    virtual Bool Start(Float startTime, Float endTime, Float loopStartTime, Float loopEndTime,
                       SInt32 numberOfLoops) = 0;
    virtual Bool Start(Float startTime, Float endTime, SInt32 numberOfLoops) = 0;
    virtual Bool Start(Float startTime, Float endTime) = 0;
    virtual Bool Start() = 0;
    virtual Bool Pause() = 0;
    virtual Bool Stop() = 0;
    virtual Bool Rewind() = 0;
    // The next logic step adds no elapsed time (the request is cleared there); true.
    virtual Bool SkipNextTimeStep() = 0;

    // A clip of the animation gives the loop section and the end time; 0xFFFFFFFF names none.
    virtual Bool SetClipIndex(UInt32 index) = 0;
    virtual UInt32 GetClipIndex() const = 0;
    // False for an empty name, without an animation or for a name the animation does not hold.
    virtual Bool SetClipName(const String& name) = 0;
    virtual String GetClipName() const = 0;

    // The start time answered is the effective one: the configured start plus offset minus shift.
    virtual Bool SetStartTime(Float time) = 0;
    virtual Float GetStartTime() const = 0;
    virtual Bool SetEndTime(Float time) = 0;
    virtual Float GetEndTime() const = 0;
    virtual Bool SetLoopStartTime(Float time) = 0;
    virtual Float GetLoopStartTime() const = 0;
    virtual Bool SetLoopEndTime(Float time) = 0;
    virtual Float GetLoopEndTime() const = 0;
    virtual Bool SetStartLoop(SInt32 loop) = 0;
    virtual SInt32 GetStartLoop() const = 0;
    // 0: no looping; negative: endless.
    virtual Bool SetNumberOfLoops(SInt32 numberOfLoops) = 0;
    virtual SInt32 GetNumberOfLoops() const = 0;
    // Shift, offset and scale answer the timeline's own value combined with its parent's.
    virtual Bool SetTimeShift(Double shift) = 0;
    virtual Double GetTimeShift() const = 0;
    virtual Bool SetTimeOffset(Double offset) = 0;
    virtual Double GetTimeOffset() const = 0;
    virtual Bool SetTimeScale(Float scale) = 0;
    virtual Float GetTimeScale() const = 0;
    // A bit mask of groups; a time controller follows the timeline only when it shares a group with it.
    virtual Bool SetTriggerGroups(UInt32 groups) = 0;
    virtual UInt32 GetTriggerGroups() const = 0;
    virtual Bool SetAutoRewindEnabled(Bool enabled) = 0;
    virtual Bool IsAutoRewindEnabled() const = 0;
    virtual Bool SetStartOnActivateEnabled(Bool enabled) = 0;
    virtual Bool IsStartOnActivateEnabled() const = 0;
    virtual Bool SetStopOnDeactivateEnabled(Bool enabled) = 0;
    virtual Bool IsStopOnDeactivateEnabled() const = 0;

    // The clock's state and the events of its last step.
    virtual Bool IsRunning() const = 0;
    virtual Bool IsPaused() const = 0;
    virtual Bool IsStopped() const = 0;
    virtual Bool HasJustStarted() const = 0;
    virtual Bool HasJustStopped() const = 0;
    virtual Bool IsOrWasRunning() const = 0;
    virtual Bool HasPassedTime(Float time) const = 0;
    // A negative loop asks for any loop.
    virtual Bool HasCompletedLoop(SInt32 loop) const = 0;
    virtual Double GetPreviousTime() const = 0;
    virtual Double GetCurrentTime() const = 0;
    virtual Double GetRemainingTime() const = 0;
    virtual Bool SetCurrentTime(Double time) = 0;
    virtual SInt32 GetPreviousLoop() const = 0;
    virtual SInt32 GetCurrentLoop() const = 0;
    virtual SInt32 GetNumberOfRemainingLoops() const = 0;
    // False without loops, for a negative loop or one beyond the run-out.
    virtual Bool SetCurrentLoop(SInt32 loop) = 0;
    // The public state after the previous and the last logic step.
    virtual IEnums::AnimationState GetPreviousState() const = 0;
    virtual IEnums::AnimationState GetState() const = 0;

    virtual UInt32 GetNumberOfTimelines() const = 0;
    // A plain timeline answers itself for every index; a group its member, null beyond them.
    virtual ITimeline* GetTimeline(UInt32 index) = 0;
    ~ITimeline() override = default;
};
} // namespace Vesk::Graph
