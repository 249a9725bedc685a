// Vesk::Logic::Stepable: a stepable that passes its steps to an optional app stepable. The base of time frames and
// time lines.
#pragma once

#include "engine/logic/i_stepable.h"

namespace Vesk::Logic
{
class Stepable : public IStepable
{
public:
    Stepable() = default;
    Stepable(const Stepable&) = delete;
    Stepable& operator=(const Stepable&) = delete;

    Bool SetAppStepable(const SharedPointer<IAppStepable>& appStepable) override;
    void SetEnabled(Bool enabled) override;
    Bool IsEnabled() const override { return mEnabled; }
    void Reset() override;
    Bool ProcessTick(const IState* state) override;
    Bool FinishTick(const IState* state) override;

private:
    SharedPointer<IAppStepable> mAppStepable;
    Bool mEnabled = true;
};
} // namespace Vesk::Logic
