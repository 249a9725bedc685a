#include "engine/logic/stage.h"

#include "engine/logic/i_state.h"
#include "engine/logic/stage_timeline.h"

namespace Vesk::Logic
{
Bool Stage::SetAppStage(const SharedPointer<IAppStage>& appStage)
{
    mAppStage = appStage;
    return true;
}

Bool Stage::Enter()
{
    if (mStageState != StageState::kIdle)
    {
        return false;
    }
    mStageState = StageState::kEnterRequested;
    return true;
}

Bool Stage::Leave()
{
    if (mStageState == StageState::kIdle)
    {
        return false;
    }
    mStageState = StageState::kLeaveRequested;
    return true;
}

Bool Stage::Cancel()
{
    if (mStageState == StageState::kIdle)
    {
        return false;
    }
    mStageState = StageState::kIdle;
    return true;
}

Bool Stage::SetTimeline(const IState* state, const String& timelineId, Float switchTime, Float endTime)
{
    SharedPointer<StageTimeline> timeline(new StageTimeline());
    if (!timeline->AttachTimeline(state != nullptr ? state->GetGraphRoot() : nullptr, timelineId))
    {
        mOwnsTimeline = false;
        return false;
    }
    timeline->SetEnterTimes(0.0f, switchTime);
    timeline->SetLeaveTimes(switchTime, endTime);
    mTimeline = timeline;
    mOwnsTimeline = true;
    return true;
}

Bool Stage::SetStageTimeline(const SharedPointer<IStageTimeline>& timeline)
{
    mTimeline = timeline;
    mOwnsTimeline = false;
    return true;
}

Bool Stage::Init(const IState* state, IStageProcessor* stageProcessor)
{
    if (!IsInitialized())
    {
        if (!InitSelf(state))
        {
            return false;
        }
        if (mAppStage && (!mAppStage->OnInit(state, stageProcessor) || !AreGraphNodesValid()))
        {
            return false;
        }
    }
    return InitChildren(state);
}

Bool Stage::DeInit(const IState* state, IStageProcessor* stageProcessor)
{
    Bool result = DeInitChildren(state);
    if (IsInitialized())
    {
        if (mAppStage)
        {
            result = mAppStage->OnDeInit(state, stageProcessor) && result;
        }
        result = DeInitSelf(state) && result;
    }
    if (mOwnsTimeline)
    {
        result = mTimeline->ReleaseTimeline() && result;
        mOwnsTimeline = false;
    }
    mTimeline.Reset();
    return result;
}

template <class StageStep, class SelfStep, class ChildrenStep>
void Stage::RunStep(StageStep&& stage, SelfStep&& self, ChildrenStep&& children)
{
    if (!IsEnabled())
    {
        return;
    }
    if (mCallbackOrder == StageCallbackOrder::kBeforeSelf)
    {
        stage();
    }
    self();
    if (mCallbackOrder == StageCallbackOrder::kBeforeChildren)
    {
        stage();
    }
    children();
    if (mCallbackOrder == StageCallbackOrder::kAfterChildren)
    {
        stage();
    }
}

void Stage::ProcessTick(const IState* state, IStageProcessor* stageProcessor)
{
    RunStep([&] { ProcessTickStage(state, stageProcessor); }, [&] { ProcessTickSelf(state); },
            [&] { ProcessTickChildren(state); });
}

void Stage::ProcessFrame(const IState* state, IStageProcessor* stageProcessor)
{
    RunStep([&] { ProcessFrameStage(state, stageProcessor); }, [&] { ProcessFrameSelf(state); },
            [&] { ProcessFrameChildren(state); });
}

void Stage::FinishTick(const IState* state, IStageProcessor* stageProcessor)
{
    RunStep([&] { FinishTickStage(state, stageProcessor); }, [&] { FinishTickSelf(state); },
            [&] { FinishTickChildren(state); });
}

void Stage::FinishFrame(const IState* state, IStageProcessor* stageProcessor)
{
    RunStep([&] { FinishFrameStage(state, stageProcessor); }, [&] { FinishFrameSelf(state); },
            [&] { FinishFrameChildren(state); });
}

void Stage::ProcessTickStage(const IState* state, IStageProcessor* stageProcessor)
{
    if (!mAppStage)
    {
        return;
    }
    mAppStage->OnProcessTick(state, stageProcessor);
    switch (mStageState)
    {
    case StageState::kIdle:
        mAppStage->ProcessIdle(state, stageProcessor);
        break;
    case StageState::kEnterRequested:
        mAppStage->ProcessEnterRequested(state, stageProcessor);
        break;
    case StageState::kEntering:
        mAppStage->ProcessEntering(state, stageProcessor);
        break;
    case StageState::kEntered:
        mAppStage->ProcessEntered(state, stageProcessor);
        break;
    case StageState::kActive:
        mAppStage->ProcessActive(state, stageProcessor);
        break;
    case StageState::kLeaveRequested:
        mAppStage->ProcessLeaveRequested(state, stageProcessor);
        break;
    case StageState::kLeaving:
        mAppStage->ProcessLeaving(state, stageProcessor);
        break;
    default:
        break;
    }
}

void Stage::ProcessFrameStage(const IState* state, IStageProcessor* stageProcessor)
{
    if (mAppStage)
    {
        mAppStage->OnProcessFrame(state, stageProcessor);
    }
}

void Stage::FinishTickStage(const IState* state, IStageProcessor* stageProcessor)
{
    if (mAppStage)
    {
        mAppStage->OnFinishTick(state, stageProcessor);
    }
}

void Stage::FinishFrameStage(const IState* state, IStageProcessor* stageProcessor)
{
    if (mAppStage)
    {
        mAppStage->OnFinishFrame(state, stageProcessor);
    }
}
} // namespace Vesk::Logic
