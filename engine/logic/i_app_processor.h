// Vesk::Logic::IAppProcessor: the callbacks of host logic that a processor calls in its steps (processor.h tells
// when). Host logic derives from Vesk::Logic::BaseProcessor, which gives every callback an empty default.
#pragma once

#include "engine/base/enums.h"
#include "engine/base/types.h"

namespace Vesk
{
class IPackage;
}

namespace Vesk::Logic
{
class IState;

class IAppProcessor
{
public:
    // A false result fails the processor's Init or DeInit.
    virtual Bool OnInit(const IState* state) = 0;
    virtual Bool OnDeInit(const IState* state) = 0;
    virtual void OnProcessTick(const IState* state) = 0;
    virtual void OnPostProcessTick(const IState* state) = 0;
    virtual void OnProcessFrame(const IState* state) = 0;
    virtual void OnPostProcessFrame(const IState* state) = 0;
    virtual void OnFinishTick(const IState* state) = 0;
    virtual void OnPostFinishTick(const IState* state) = 0;
    virtual void OnFinishFrame(const IState* state) = 0;
    virtual void OnPostFinishFrame(const IState* state) = 0;
    // The package is the loader's package that is being loaded or unloaded.
    virtual void OnPackageWillBeLoaded(const IState* state, IPackage* package) = 0;
    virtual void OnPackageWasLoaded(const IState* state, IPackage* package) = 0;
    virtual void OnPackageLoadingFailed(const IState* state, IPackage* package) = 0;
    virtual void OnPackageWillBeUnloaded(const IState* state, IPackage* package) = 0;
    virtual void OnPackageWasUnloaded(const IState* state, IPackage* package) = 0;
    virtual void OnPackageUnloadingFailed(const IState* state, IPackage* package) = 0;
    virtual void OnRunStateChanged(const IState* state, IEnums::AppRunState currentState,
                                   IEnums::AppRunState previousState) = 0;
    virtual void OnEnabledChanged(Bool enabled) = 0;
    virtual ~IAppProcessor() = default;
};
} // namespace Vesk::Logic
