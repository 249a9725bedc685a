// Vesk::Logic::StageProcessor: a processor that drives named stages. It resolves one switch node (by id, at
// InitSelf) and, once per tick, moves each stage through its states, selecting the stage's switch child and
// starting its enter or leave run when the stage asks to enter or leave:
//   enter requested -> entering (next tick) -> entered (once its time line stopped) -> active (next tick);
//   leave requested -> leaving (next tick) -> idle (once its time line stopped; the stage ticks twice then).
// A stage without a time line stays entering or leaving until its state is set otherwise. Frames reach every
// stage that is not idle; the stage processor gives its stages no finish steps. Made by the logic factory with a
// self reference.
#pragma once

#include "engine/base/array.h"
#include "engine/graph/i_switch.h"
#include "engine/logic/graph_node.h"
#include "engine/logic/i_stage.h"
#include "engine/logic/processor.h"
#include "engine/logic/self_reference.h"

namespace Vesk::Logic
{
class StageProcessor final : public IStageProcessor, public Processor
{
public:
    StageProcessor() = default;

    void SetSelfReference(SharedPointerPrivate::CounterBase* counter) { mSelf.SetCounter(counter); }

    SharedPointer<IProcessor> GetProcessor() const override { return mSelf.Get<IProcessor>(); }
    Bool AddStage(const SharedPointer<IStage>& stage) override;
    Bool RemoveStage(const SharedPointer<IStage>& stage) override;
    Bool InitAndAddStage(const IState* state, const SharedPointer<IStage>& stage) override;
    Bool RemoveAndDeInitStage(const IState* state, const SharedPointer<IStage>& stage) override;
    Bool SetSwitchId(const String& id) override;
    const String& GetSwitchId() const override { return mSwitchId; }
    SharedPointer<IStage> GetStage(const String& name) const override;
    Bool SetStageState(const String& name, SInt32 stageState) override;
    Bool IsAnyStageRunning() const override;
    Bool EnterStage(const String& name, Float startTime, Float endTime) override;
    Bool EnterStage(const String& name, Float startTime) override;
    Bool EnterStage(const String& name) override;
    Bool LeaveStage(const String& name, Float startTime, Float endTime) override;
    Bool LeaveStage(const String& name, Float endTime) override;
    Bool LeaveStage(const String& name) override;

    // The switch node while resolved.
    Graph::ISwitch* GetSwitch() const { return mSwitch.GetNode(); }

protected:
    Bool InitSelf(const IState* state) override;
    Bool DeInitSelf(const IState* state) override;
    void ProcessTickSelf(const IState* state) override;
    void ProcessFrameSelf(const IState* state) override;

private:
    void TickStage(const IState* state, IStage* stage);

    SelfReference<StageProcessor> mSelf{this};
    GraphNodeT<Graph::ISwitch> mSwitch;
    String mSwitchId;
    Array<SharedPointer<IStage>> mStages;
};
} // namespace Vesk::Logic
