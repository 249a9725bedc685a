// Vesk::Logic::StepableObserver: the stepables of one processor, in insertion order and without duplicates.
#pragma once

#include "engine/base/array.h"
#include "engine/logic/i_stepable.h"

namespace Vesk::Logic
{
class StepableObserver final : public IStepableObserver
{
public:
    StepableObserver() = default;
    StepableObserver(const StepableObserver&) = delete;
    StepableObserver& operator=(const StepableObserver&) = delete;

    Bool Add(const SharedPointer<IStepable>& stepable) override;
    Bool Remove(const SharedPointer<IStepable>& stepable) override;
    Bool RemoveAt(UInt32 index) override;
    void RemoveAll() override;
    UInt32 GetNumberOfStepables() const override { return static_cast<UInt32>(mStepables.GetCount()); }
    SharedPointer<IStepable> GetStepable(UInt32 index) const override;
    void SetEnabledAll(Bool enabled) override;
    void ResetAll() override;
    void ProcessTickAll(const IState* state) override;
    void FinishTickAll(const IState* state) override;

private:
    template <class Call> void ForEach(Call&& call);

    Array<SharedPointer<IStepable>> mStepables;
};
} // namespace Vesk::Logic
