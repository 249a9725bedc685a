#include "engine/logic/stepable.h"

namespace Vesk::Logic
{
Bool Stepable::SetAppStepable(const SharedPointer<IAppStepable>& appStepable)
{
    mAppStepable = appStepable;
    return true;
}

void Stepable::SetEnabled(Bool enabled)
{
    if (mAppStepable)
    {
        mAppStepable->OnEnabledChanged(enabled);
    }
    mEnabled = enabled;
}

void Stepable::Reset()
{
    if (mAppStepable)
    {
        mAppStepable->OnReset();
    }
}

Bool Stepable::ProcessTick(const IState* state)
{
    if (IsEnabled() && mAppStepable)
    {
        return mAppStepable->OnProcessTick(state);
    }
    return IsEnabled();
}

Bool Stepable::FinishTick(const IState* state)
{
    if (IsEnabled() && mAppStepable)
    {
        return mAppStepable->OnFinishTick(state);
    }
    return IsEnabled();
}
} // namespace Vesk::Logic
