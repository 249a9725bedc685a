// Vesk::Logic::Processor: a node of the processor tree. It holds an optional app processor (host callbacks), an
// ordered list of child processors, a stepable observer and a node observer.
//
// One enabled processor with stepables S, app A and children C1, C2 runs in a tick: S ProcessTick (in order),
// A.OnProcessTick, C1 ProcessTick (with its subtree), C2 ProcessTick, A.OnPostProcessTick; the frame and finish
// steps have the same shape. A disabled processor skips itself and its subtree in the four tick and frame steps
// but still hears package and run-state notifications. Init runs InitSelf once (until DeInit) and InitChildren
// every time; DeInit de-initialises the children last-added first, empties the list and runs DeInitSelf when
// InitSelf ran since the last DeInit. Around every call of a child the child is the state's current processor.
//
// Derived processors (stages, stage and scroll processors) override the protected Self and Children steps.
#pragma once

#include "engine/base/array.h"
#include "engine/logic/i_app_processor.h"
#include "engine/logic/i_processor.h"

namespace Vesk::Logic
{
class Processor : public IProcessor
{
public:
    Processor();
    Processor(const Processor&) = delete;
    Processor& operator=(const Processor&) = delete;
    ~Processor() override;

    Bool Init(const IState* state) override;
    Bool DeInit(const IState* state) override;
    void ProcessTick(const IState* state) override;
    void ProcessFrame(const IState* state) override;
    void FinishTick(const IState* state) override;
    void FinishFrame(const IState* state) override;
    void PackageWillBeLoaded(const IState* state, IPackage* package) override;
    void PackageWasLoaded(const IState* state, IPackage* package) override;
    void PackageLoadingFailed(const IState* state, IPackage* package) override;
    void PackageWillBeUnloaded(const IState* state, IPackage* package) override;
    void PackageWasUnloaded(const IState* state, IPackage* package) override;
    void PackageUnloadingFailed(const IState* state, IPackage* package) override;
    void RunStateChanged(const IState* state, IEnums::AppRunState currentState,
                         IEnums::AppRunState previousState) override;

    Bool SetAppProcessor(const SharedPointer<IAppProcessor>& appProcessor) override;
    Bool IsInitialized() const override { return mInitialized; }
    Bool IsDeInitialized() const override { return mDeInitialized; }
    void SetEnabled(Bool enabled) override;
    void SetChildrenEnabled(Bool enabled) override;
    Bool IsEnabled() const override { return mEnabled; }
    Bool AddChild(const SharedPointer<IProcessor>& child) override;
    Bool RemoveChild(const SharedPointer<IProcessor>& child) override;
    Bool InitAndAddChild(const IState* state, const SharedPointer<IProcessor>& child) override;
    Bool RemoveAndDeInitChild(const IState* state, const SharedPointer<IProcessor>& child) override;
    UInt32 GetNumberOfChildren() const override { return static_cast<UInt32>(mChildren.GetCount()); }
    SharedPointer<IProcessor> GetChild(UInt32 index) const override;
    Bool AddStepable(const SharedPointer<IStepable>& stepable) override;
    Bool RemoveStepable(const SharedPointer<IStepable>& stepable) override;
    SharedPointer<IStepableObserver> GetStepableObserver() const override { return mStepableObserver; }
    Bool AddGraphNode(const SharedPointer<IObservableNode>& observableNode) override;
    Bool RemoveGraphNode(const SharedPointer<IObservableNode>& observableNode) override;
    Bool AreGraphNodesValid() const override;
    SharedPointer<INodeObserver> GetNodeObserver() const override { return mNodeObserver; }

protected:
    virtual Bool InitSelf(const IState* state);
    virtual Bool InitChildren(const IState* state);
    virtual Bool DeInitSelf(const IState* state);
    virtual Bool DeInitChildren(const IState* state);
    virtual void ProcessTickSelf(const IState* state);
    virtual void ProcessTickChildren(const IState* state);
    virtual void ProcessFrameSelf(const IState* state);
    virtual void ProcessFrameChildren(const IState* state);
    virtual void FinishTickSelf(const IState* state);
    virtual void FinishTickChildren(const IState* state);
    virtual void FinishFrameSelf(const IState* state);
    virtual void FinishFrameChildren(const IState* state);

    IAppProcessor* GetAppProcessor() const { return mAppProcessor.Get(); }
    // For a derived InitSelf whose own steps failed after the processor's InitSelf succeeded: the processor does
    // not count as initialised, so the next Init runs InitSelf again (DeInit still runs DeInitSelf).
    void ClearInitialized() { mInitialized = false; }

private:
    // Calls the operation on every child as the state's current processor (the count is read again before each
    // call) and restores the processor that was current before.
    template <class Call> void ForEachChild(const IState* state, Call&& call);

    SharedPointer<IAppProcessor> mAppProcessor;
    Bool mInitialized = false;
    Bool mDeInitialized = true;
    Bool mEnabled = true;
    Array<SharedPointer<IProcessor>> mChildren;
    SharedPointer<IStepableObserver> mStepableObserver;
    SharedPointer<INodeObserver> mNodeObserver;
};
} // namespace Vesk::Logic
