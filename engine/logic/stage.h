// Vesk::Logic::Stage: a processor with a name, the id of the switch child that shows it, optional app stage
// callbacks and an optional stage time line. Stages are not children in the processor tree: their stage processor
// initialises, ticks and moves them itself (stage_processor.h). Made by the logic factory with a self reference.
#pragma once

#include "engine/logic/i_stage.h"
#include "engine/logic/processor.h"
#include "engine/logic/self_reference.h"

namespace Vesk::Logic
{
class Stage final : public IStage, public Processor
{
public:
    Stage() = default;

    void SetSelfReference(SharedPointerPrivate::CounterBase* counter) { mSelf.SetCounter(counter); }

    SharedPointer<IProcessor> GetProcessor() const override { return mSelf.Get<IProcessor>(); }
    void SetCallbackOrder(SInt32 order) override { mCallbackOrder = order; }
    SInt32 GetCallbackOrder() const override { return mCallbackOrder; }
    Bool SetAppStage(const SharedPointer<IAppStage>& appStage) override;
    void SetName(const String& name) override { mName = name; }
    const String& GetName() const override { return mName; }
    void SetSwitchChildId(const String& id) override { mSwitchChildId = id; }
    const String& GetSwitchChildId() const override { return mSwitchChildId; }
    void SetStageState(SInt32 stageState) override { mStageState = stageState; }
    Bool IsStageState(SInt32 stageState) const override { return mStageState == stageState; }
    SInt32 GetStageState() const override { return mStageState; }
    Bool Enter() override;
    Bool Leave() override;
    Bool Cancel() override;
    Bool IsIdle() const override { return mStageState == StageState::kIdle; }
    Bool SetTimeline(const IState* state, const String& timelineId, Float switchTime, Float endTime) override;
    Bool SetStageTimeline(const SharedPointer<IStageTimeline>& timeline) override;
    SharedPointer<IStageTimeline> GetStageTimeline() const override { return mTimeline; }
    Bool Init(const IState* state, IStageProcessor* stageProcessor) override;
    Bool DeInit(const IState* state, IStageProcessor* stageProcessor) override;
    void ProcessTick(const IState* state, IStageProcessor* stageProcessor) override;
    void ProcessFrame(const IState* state, IStageProcessor* stageProcessor) override;
    void FinishTick(const IState* state, IStageProcessor* stageProcessor) override;
    void FinishFrame(const IState* state, IStageProcessor* stageProcessor) override;
    void ProcessTickStage(const IState* state, IStageProcessor* stageProcessor) override;
    void ProcessFrameStage(const IState* state, IStageProcessor* stageProcessor) override;
    void FinishTickStage(const IState* state, IStageProcessor* stageProcessor) override;
    void FinishFrameStage(const IState* state, IStageProcessor* stageProcessor) override;

    // The processor face keeps its own operations.
    using Processor::DeInit;
    using Processor::FinishFrame;
    using Processor::FinishTick;
    using Processor::Init;
    using Processor::ProcessFrame;
    using Processor::ProcessTick;

private:
    // One step shaped by the callback order: the stage callback before the self step, between it and the
    // children, or after the children.
    template <class StageStep, class SelfStep, class ChildrenStep>
    void RunStep(StageStep&& stage, SelfStep&& self, ChildrenStep&& children);

    SelfReference<Stage> mSelf{this};
    SharedPointer<IAppStage> mAppStage;
    String mName;
    String mSwitchChildId;
    SInt32 mStageState = StageState::kIdle;
    SInt32 mCallbackOrder = StageCallbackOrder::kBeforeSelf;
    SharedPointer<IStageTimeline> mTimeline;
    Bool mOwnsTimeline = false;
};
} // namespace Vesk::Logic
