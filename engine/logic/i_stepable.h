// Vesk::Logic::IStepable, IAppStepable and IStepableObserver: small objects that a processor steps once per tick.
// A processor's stepable observer resets them when the processor is initialised, ticks and finishes them in every
// tick while the processor is enabled, and tells them when the processor is enabled or disabled.
#pragma once

#include "engine/base/shared_pointer.h"
#include "engine/base/types.h"

namespace Vesk::Logic
{
class IState;

// The callbacks that host code gives a stepable.
class IAppStepable
{
public:
    virtual void OnEnabledChanged(Bool enabled) = 0;
    virtual void OnReset() = 0;
    virtual Bool OnProcessTick(const IState* state) = 0;
    virtual Bool OnFinishTick(const IState* state) = 0;
    virtual ~IAppStepable() = default;
};

class IStepable
{
public:
    // Always true.
    virtual Bool SetAppStepable(const SharedPointer<IAppStepable>& appStepable) = 0;
    // Tells the app stepable first, then stores the flag.
    virtual void SetEnabled(Bool enabled) = 0;
    virtual Bool IsEnabled() const = 0;
    virtual void Reset() = 0;
    // The app stepable's answer while enabled; otherwise whether enabled.
    virtual Bool ProcessTick(const IState* state) = 0;
    virtual Bool FinishTick(const IState* state) = 0;
    virtual ~IStepable() = default;
};

class IStepableObserver
{
public:
    // False when the stepable is listed already. The caller passes a non-empty pointer.
    virtual Bool Add(const SharedPointer<IStepable>& stepable) = 0;
    virtual Bool Remove(const SharedPointer<IStepable>& stepable) = 0;
    virtual Bool RemoveAt(UInt32 index) = 0;
    // Empties the list without calling the stepables.
    virtual void RemoveAll() = 0;
    virtual UInt32 GetNumberOfStepables() const = 0;
    virtual SharedPointer<IStepable> GetStepable(UInt32 index) const = 0;
    virtual void SetEnabledAll(Bool enabled) = 0;
    virtual void ResetAll() = 0;
    // In list order.
    virtual void ProcessTickAll(const IState* state) = 0;
    virtual void FinishTickAll(const IState* state) = 0;
    virtual ~IStepableObserver() = default;
};
} // namespace Vesk::Logic
