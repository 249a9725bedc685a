#include "engine/logic/stage_processor.h"

#include "engine/base/error_output.h"
#include "engine/logic/i_state.h"
#include "engine/logic/shared_list.h"

namespace Vesk::Logic
{
Bool StageProcessor::AddStage(const SharedPointer<IStage>& stage)
{
    return AddShared(mStages, stage);
}

Bool StageProcessor::RemoveStage(const SharedPointer<IStage>& stage)
{
    return RemoveShared(mStages, stage);
}

Bool StageProcessor::InitAndAddStage(const IState* state, const SharedPointer<IStage>& stage)
{
    if (!stage || !stage->Init(state, this))
    {
        return false;
    }
    return AddStage(stage);
}

Bool StageProcessor::RemoveAndDeInitStage(const IState* state, const SharedPointer<IStage>& stage)
{
    if (!stage)
    {
        return false;
    }
    const Bool removed = RemoveStage(stage);
    const Bool deInitialized = stage->DeInit(state, this);
    return removed && deInitialized;
}

Bool StageProcessor::SetSwitchId(const String& id)
{
    if (mSwitch.IsValid())
    {
        return false;
    }
    mSwitchId = id;
    return true;
}

SharedPointer<IStage> StageProcessor::GetStage(const String& name) const
{
    for (const SharedPointer<IStage>& stage : mStages)
    {
        if (stage->GetName() == name)
        {
            return stage;
        }
    }
    VESK_PRINT_ERROR("\"%s\" Stage object not found", name.Begin());
    return SharedPointer<IStage>();
}

Bool StageProcessor::SetStageState(const String& name, SInt32 stageState)
{
    const SharedPointer<IStage> stage = GetStage(name);
    if (!stage)
    {
        return false;
    }
    stage->SetStageState(stageState);
    return true;
}

Bool StageProcessor::IsAnyStageRunning() const
{
    for (const SharedPointer<IStage>& stage : mStages)
    {
        const SharedPointer<IStageTimeline> timeline = stage->GetStageTimeline();
        if (timeline && timeline->IsRunning())
        {
            return true;
        }
    }
    return false;
}

Bool StageProcessor::EnterStage(const String& name, Float startTime, Float endTime)
{
    const SharedPointer<IStage> stage = GetStage(name);
    if (!stage || !stage->Enter())
    {
        return false;
    }
    if (const SharedPointer<IStageTimeline> timeline = stage->GetStageTimeline(); timeline)
    {
        timeline->SetEnterTimes(startTime, endTime);
    }
    return true;
}

Bool StageProcessor::EnterStage(const String& name, Float startTime)
{
    const SharedPointer<IStage> stage = GetStage(name);
    if (!stage || !stage->Enter())
    {
        return false;
    }
    if (const SharedPointer<IStageTimeline> timeline = stage->GetStageTimeline(); timeline)
    {
        timeline->SetEnterStartTime(startTime);
    }
    return true;
}

Bool StageProcessor::EnterStage(const String& name)
{
    const SharedPointer<IStage> stage = GetStage(name);
    return stage && stage->Enter();
}

Bool StageProcessor::LeaveStage(const String& name, Float startTime, Float endTime)
{
    const SharedPointer<IStage> stage = GetStage(name);
    if (!stage || !stage->Leave())
    {
        return false;
    }
    if (const SharedPointer<IStageTimeline> timeline = stage->GetStageTimeline(); timeline)
    {
        timeline->SetLeaveTimes(startTime, endTime);
    }
    return true;
}

Bool StageProcessor::LeaveStage(const String& name, Float endTime)
{
    const SharedPointer<IStage> stage = GetStage(name);
    if (!stage || !stage->Leave())
    {
        return false;
    }
    if (const SharedPointer<IStageTimeline> timeline = stage->GetStageTimeline(); timeline)
    {
        timeline->SetLeaveEndTime(endTime);
    }
    return true;
}

Bool StageProcessor::LeaveStage(const String& name)
{
    const SharedPointer<IStage> stage = GetStage(name);
    return stage && stage->Leave();
}

Bool StageProcessor::InitSelf(const IState* state)
{
    if (!Processor::InitSelf(state))
    {
        return false;
    }
    // A failed Init leaves the processor uninitialised, so that a later Init looks for the switch and initialises
    // the stages again instead of answering true without them.
    if (mSwitchId.GetLength() > 0 &&
        !mSwitch.GetReference(state != nullptr ? state->GetGraphRoot() : nullptr, mSwitchId)->IsValid())
    {
        ClearInitialized();
        return false;
    }
    for (SInt32 i = 0; i < mStages.GetCount(); ++i)
    {
        const SharedPointer<IStage> stage = mStages[i];
        if (!stage->Init(state, this))
        {
            ClearInitialized();
            return false;
        }
    }
    return true;
}

Bool StageProcessor::DeInitSelf(const IState* state)
{
    Bool stagesResult = true;
    for (SInt32 i = 0; i < mStages.GetCount(); ++i)
    {
        const SharedPointer<IStage> stage = mStages[i];
        stagesResult = stage->DeInit(state, this) && stagesResult;
    }
    if (!mSwitch.ReleaseNode())
    {
        return false;
    }
    return Processor::DeInitSelf(state) && stagesResult;
}

void StageProcessor::TickStage(const IState* state, IStage* stage)
{
    const SharedPointer<IStageTimeline> timeline = stage->GetStageTimeline();
    switch (stage->GetStageState())
    {
    case StageState::kIdle:
        return;
    case StageState::kEnterRequested:
    {
        Graph::ISwitch* graphSwitch = mSwitch.GetNode();
        const String& childId = stage->GetSwitchChildId();
        if (graphSwitch != nullptr && childId.GetLength() > 0 && !graphSwitch->SetSelectedChildId(childId))
        {
            VESK_PRINT_ERROR("Stage \"%s\" Switch child \"%s\" not found", stage->GetName().Begin(), childId.Begin());
        }
        if (timeline)
        {
            timeline->StartEnter();
        }
        stage->ProcessTick(state, this);
        if (stage->IsStageState(StageState::kEnterRequested))
        {
            stage->SetStageState(StageState::kEntering);
        }
        return;
    }
    case StageState::kEntering:
        stage->ProcessTick(state, this);
        if (timeline && !timeline->IsRunning() && stage->IsStageState(StageState::kEntering))
        {
            stage->SetStageState(StageState::kEntered);
        }
        return;
    case StageState::kEntered:
        stage->ProcessTick(state, this);
        if (stage->IsStageState(StageState::kEntered))
        {
            stage->SetStageState(StageState::kActive);
        }
        return;
    case StageState::kLeaveRequested:
        if (timeline)
        {
            timeline->StartLeave();
        }
        stage->ProcessTick(state, this);
        if (stage->IsStageState(StageState::kLeaveRequested))
        {
            stage->SetStageState(StageState::kLeaving);
        }
        return;
    case StageState::kLeaving:
        stage->ProcessTick(state, this);
        if (timeline && !timeline->IsRunning() && stage->IsStageState(StageState::kLeaving))
        {
            stage->SetStageState(StageState::kIdle);
            stage->ProcessTick(state, this);
        }
        return;
    default: // active, and any value above leaving
        stage->ProcessTick(state, this);
        return;
    }
}

void StageProcessor::ProcessTickSelf(const IState* state)
{
    Processor::ProcessTickSelf(state);
    for (SInt32 i = 0; i < mStages.GetCount(); ++i)
    {
        // A copy: a stage's callbacks may change the list.
        const SharedPointer<IStage> stage = mStages[i];
        TickStage(state, stage.Get());
    }
}

void StageProcessor::ProcessFrameSelf(const IState* state)
{
    Processor::ProcessFrameSelf(state);
    for (SInt32 i = 0; i < mStages.GetCount(); ++i)
    {
        const SharedPointer<IStage> stage = mStages[i];
        if (!stage->IsIdle())
        {
            stage->ProcessFrame(state, this);
        }
    }
}
} // namespace Vesk::Logic
