// Vesk::Logic::BaseProcessor: the base class of host logic. It implements every app callback with an empty default
// (OnInit and OnDeInit answer true) and owns one processor, made by the logic factory, to which it is the app
// processor. A host hands GetProcessor to the loader together with its main package.
//
// The processor points back at this object without owning it. When this object goes while the processor is still
// held elsewhere (by a package), the destructor first detaches itself, so the processor never calls a deleted
// object.
#pragma once

#include "engine/base/non_copyable.h"
#include "engine/logic/i_app_processor.h"
#include "engine/logic/i_processor.h"

namespace Vesk::Logic
{
class IFactory;

class BaseProcessor : public IAppProcessor, public NonCopyable
{
public:
    // Without a factory, or when it cannot make a processor, GetProcessor stays empty.
    explicit BaseProcessor(IFactory* logicFactory);
    ~BaseProcessor() override;

    Bool OnInit(const IState*) override { return true; }
    Bool OnDeInit(const IState*) override { return true; }
    void OnProcessTick(const IState*) override {}
    void OnPostProcessTick(const IState*) override {}
    void OnProcessFrame(const IState*) override {}
    void OnPostProcessFrame(const IState*) override {}
    void OnFinishTick(const IState*) override {}
    void OnPostFinishTick(const IState*) override {}
    void OnFinishFrame(const IState*) override {}
    void OnPostFinishFrame(const IState*) override {}
    void OnPackageWillBeLoaded(const IState*, IPackage*) override {}
    void OnPackageWasLoaded(const IState*, IPackage*) override {}
    void OnPackageLoadingFailed(const IState*, IPackage*) override {}
    void OnPackageWillBeUnloaded(const IState*, IPackage*) override {}
    void OnPackageWasUnloaded(const IState*, IPackage*) override {}
    void OnPackageUnloadingFailed(const IState*, IPackage*) override {}
    void OnRunStateChanged(const IState*, IEnums::AppRunState, IEnums::AppRunState) override {}
    void OnEnabledChanged(Bool) override {}

    // Replaces the owned processor and, when the new one is not empty, registers with it.
    virtual void SetProcessor(const SharedPointer<IProcessor>& processor);
    SharedPointer<IProcessor> GetProcessor() const { return mProcessor; }

private:
    void Detach();

    SharedPointer<IProcessor> mProcessor;
};
} // namespace Vesk::Logic
