#include "engine/logic/stepable_observer.h"

#include "engine/logic/shared_list.h"

namespace Vesk::Logic
{
template <class Call> void StepableObserver::ForEach(Call&& call)
{
    for (SInt32 i = 0; i < mStepables.GetCount(); ++i)
    {
        // A copy: a stepable's callback may change the list.
        const SharedPointer<IStepable> stepable = mStepables[i];
        call(stepable.Get());
    }
}

Bool StepableObserver::Add(const SharedPointer<IStepable>& stepable)
{
    if (FindShared(mStepables, stepable.Get()) >= 0)
    {
        return false;
    }
    mStepables.Add(stepable);
    return true;
}

Bool StepableObserver::Remove(const SharedPointer<IStepable>& stepable)
{
    const SInt32 index = FindShared(mStepables, stepable.Get());
    return index >= 0 && mStepables.RemoveItems(index, 1);
}

Bool StepableObserver::RemoveAt(UInt32 index)
{
    if (index >= static_cast<UInt32>(mStepables.GetCount()))
    {
        return false;
    }
    return mStepables.RemoveItems(static_cast<SInt32>(index), 1);
}

void StepableObserver::RemoveAll()
{
    mStepables.Empty();
}

SharedPointer<IStepable> StepableObserver::GetStepable(UInt32 index) const
{
    if (index >= static_cast<UInt32>(mStepables.GetCount()))
    {
        return SharedPointer<IStepable>();
    }
    return mStepables[static_cast<SInt32>(index)];
}

void StepableObserver::SetEnabledAll(Bool enabled)
{
    ForEach([&](IStepable* stepable) { stepable->SetEnabled(enabled); });
}

void StepableObserver::ResetAll()
{
    ForEach([](IStepable* stepable) { stepable->Reset(); });
}

void StepableObserver::ProcessTickAll(const IState* state)
{
    ForEach([&](IStepable* stepable) { stepable->ProcessTick(state); });
}

void StepableObserver::FinishTickAll(const IState* state)
{
    ForEach([&](IStepable* stepable) { stepable->FinishTick(state); });
}
} // namespace Vesk::Logic
