// Vesk::Logic::IStage, IAppStage, IStageProcessor and IStageTimeline: named stages that a stage processor enters
// and leaves. A stage shows itself by selecting a child of the stage processor's switch node and may run an enter
// and a leave animation on a time line node. Stage states: 0 idle, 1 enter requested, 2 entering, 3 entered,
// 4 active, 5 leave requested, 6 leaving (stage_processor.h moves them once per tick).
#pragma once

#include "engine/base/shared_pointer.h"
#include "engine/base/string.h"
#include "engine/base/types.h"

namespace Vesk::Graph
{
class IRoot;
class ITimeline;
} // namespace Vesk::Graph

namespace Vesk::Logic
{
class IProcessor;
class IStageProcessor;
class IState;

namespace StageState
{
inline constexpr SInt32 kIdle = 0;
inline constexpr SInt32 kEnterRequested = 1;
inline constexpr SInt32 kEntering = 2;
inline constexpr SInt32 kEntered = 3;
inline constexpr SInt32 kActive = 4;
inline constexpr SInt32 kLeaveRequested = 5;
inline constexpr SInt32 kLeaving = 6;
} // namespace StageState

// When a stage calls its app stage in a step: before the processor's own step, between it and the children, or
// after the children; any other value never.
namespace StageCallbackOrder
{
inline constexpr SInt32 kBeforeSelf = 0;
inline constexpr SInt32 kBeforeChildren = 1;
inline constexpr SInt32 kAfterChildren = 2;
} // namespace StageCallbackOrder

class IAppStage
{
public:
    virtual Bool OnInit(const IState* state, IStageProcessor* stageProcessor) = 0;
    virtual Bool OnDeInit(const IState* state, IStageProcessor* stageProcessor) = 0;
    // One per stage state, in the order 1 to 6 and then idle.
    virtual void ProcessEnterRequested(const IState* state, IStageProcessor* stageProcessor) = 0;
    virtual void ProcessEntering(const IState* state, IStageProcessor* stageProcessor) = 0;
    virtual void ProcessEntered(const IState* state, IStageProcessor* stageProcessor) = 0;
    virtual void ProcessActive(const IState* state, IStageProcessor* stageProcessor) = 0;
    virtual void ProcessLeaveRequested(const IState* state, IStageProcessor* stageProcessor) = 0;
    virtual void ProcessLeaving(const IState* state, IStageProcessor* stageProcessor) = 0;
    virtual void ProcessIdle(const IState* state, IStageProcessor* stageProcessor) = 0;
    virtual void OnProcessTick(const IState* state, IStageProcessor* stageProcessor) = 0;
    virtual void OnProcessFrame(const IState* state, IStageProcessor* stageProcessor) = 0;
    virtual void OnFinishTick(const IState* state, IStageProcessor* stageProcessor) = 0;
    virtual void OnFinishFrame(const IState* state, IStageProcessor* stageProcessor) = 0;
    virtual ~IAppStage() = default;
};

class IStageTimeline
{
public:
    virtual void SetEnterStartTime(Float time) = 0;
    virtual void SetEnterEndTime(Float time) = 0;
    virtual void SetEnterTimes(Float startTime, Float endTime) = 0;
    virtual Float GetEnterStartTime() const = 0;
    virtual Float GetEnterEndTime() const = 0;
    virtual void SetLeaveStartTime(Float time) = 0;
    virtual void SetLeaveEndTime(Float time) = 0;
    virtual void SetLeaveTimes(Float startTime, Float endTime) = 0;
    virtual Float GetLeaveStartTime() const = 0;
    virtual Float GetLeaveEndTime() const = 0;
    // Null while unresolved.
    virtual Graph::ITimeline* GetTimelineNode() const = 0;
    // Resolves the id from the root's namespace; whether a time line node is held afterwards.
    virtual Bool AttachTimeline(Graph::IRoot* root, const String& id) = 0;
    virtual Bool ReleaseTimeline() = 0;
    // Runs the node over the enter or leave times; false while unresolved.
    virtual Bool StartEnter() = 0;
    virtual Bool StartLeave() = 0;
    virtual Bool IsRunning() const = 0;
    virtual ~IStageTimeline() = default;
};

class IStage
{
public:
    // The stage's processor face.
    virtual SharedPointer<IProcessor> GetProcessor() const = 0;
    virtual void SetCallbackOrder(SInt32 order) = 0;
    virtual SInt32 GetCallbackOrder() const = 0;
    // Always true.
    virtual Bool SetAppStage(const SharedPointer<IAppStage>& appStage) = 0;
    virtual void SetName(const String& name) = 0;
    virtual const String& GetName() const = 0;
    virtual void SetSwitchChildId(const String& id) = 0;
    virtual const String& GetSwitchChildId() const = 0;
    virtual void SetStageState(SInt32 stageState) = 0;
    virtual Bool IsStageState(SInt32 stageState) const = 0;
    virtual SInt32 GetStageState() const = 0;
    // Only from idle.
    virtual Bool Enter() = 0;
    // From any state but idle.
    virtual Bool Leave() = 0;
    virtual Bool Cancel() = 0;
    virtual Bool IsIdle() const = 0;
    // A stage time line of the stage's own over the node with the id: enter from 0 to the switch time, leave from
    // the switch time to the end time. False, and no time line, when the id does not resolve.
    virtual Bool SetTimeline(const IState* state, const String& timelineId, Float switchTime, Float endTime) = 0;
    // A time line made elsewhere; always true.
    virtual Bool SetStageTimeline(const SharedPointer<IStageTimeline>& timeline) = 0;
    virtual SharedPointer<IStageTimeline> GetStageTimeline() const = 0;
    virtual Bool Init(const IState* state, IStageProcessor* stageProcessor) = 0;
    virtual Bool DeInit(const IState* state, IStageProcessor* stageProcessor) = 0;
    // Nothing while the processor face is disabled.
    virtual void ProcessTick(const IState* state, IStageProcessor* stageProcessor) = 0;
    virtual void ProcessFrame(const IState* state, IStageProcessor* stageProcessor) = 0;
    virtual void FinishTick(const IState* state, IStageProcessor* stageProcessor) = 0;
    virtual void FinishFrame(const IState* state, IStageProcessor* stageProcessor) = 0;
    // The app stage's callbacks of one step (for a tick also the callback of the stage state).
    virtual void ProcessTickStage(const IState* state, IStageProcessor* stageProcessor) = 0;
    virtual void ProcessFrameStage(const IState* state, IStageProcessor* stageProcessor) = 0;
    virtual void FinishTickStage(const IState* state, IStageProcessor* stageProcessor) = 0;
    virtual void FinishFrameStage(const IState* state, IStageProcessor* stageProcessor) = 0;
    virtual ~IStage() = default;
};

class IStageProcessor
{
public:
    virtual SharedPointer<IProcessor> GetProcessor() const = 0;
    // Refuses an empty pointer and a stage already in the list.
    virtual Bool AddStage(const SharedPointer<IStage>& stage) = 0;
    virtual Bool RemoveStage(const SharedPointer<IStage>& stage) = 0;
    virtual Bool InitAndAddStage(const IState* state, const SharedPointer<IStage>& stage) = 0;
    virtual Bool RemoveAndDeInitStage(const IState* state, const SharedPointer<IStage>& stage) = 0;
    // Refused while the switch is resolved.
    virtual Bool SetSwitchId(const String& id) = 0;
    virtual const String& GetSwitchId() const = 0;
    // The first stage of the name; empty, with a report, when there is none.
    virtual SharedPointer<IStage> GetStage(const String& name) const = 0;
    virtual Bool SetStageState(const String& name, SInt32 stageState) = 0;
    virtual Bool IsAnyStageRunning() const = 0;
    // Enter with both enter times, with the enter start time only, or without times.
    virtual Bool EnterStage(const String& name, Float startTime, Float endTime) = 0;
    virtual Bool EnterStage(const String& name, Float startTime) = 0;
    virtual Bool EnterStage(const String& name) = 0;
    // Leave with both leave times, with the leave end time only, or without times.
    virtual Bool LeaveStage(const String& name, Float startTime, Float endTime) = 0;
    virtual Bool LeaveStage(const String& name, Float endTime) = 0;
    virtual Bool LeaveStage(const String& name) = 0;
    virtual ~IStageProcessor() = default;
};
} // namespace Vesk::Logic
