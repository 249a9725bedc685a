// Vesk::Logic::IEngineProcessor and IProcessor: a unit of application logic that the logic thread runs once per
// tick and once per frame. IEngineProcessor is what the engine drives through the logic state; IProcessor adds the
// tree of child processors, enabling, and the stepables and graph nodes a processor watches. The logic factory
// makes processors in shared pointers (processor.h holds the class and the order of its steps).
#pragma once

#include "engine/base/enums.h"
#include "engine/base/shared_pointer.h"
#include "engine/base/types.h"

namespace Vesk
{
class IPackage;
}

namespace Vesk::Logic
{
class IAppProcessor;
class INodeObserver;
class IObservableNode;
class IState;
class IStepable;
class IStepableObserver;

class IEngineProcessor
{
public:
    virtual Bool Init(const IState* state) = 0;
    virtual Bool DeInit(const IState* state) = 0;
    // Nothing while disabled; the whole subtree is skipped.
    virtual void ProcessTick(const IState* state) = 0;
    virtual void ProcessFrame(const IState* state) = 0;
    virtual void FinishTick(const IState* state) = 0;
    virtual void FinishFrame(const IState* state) = 0;
    // Delivered whether enabled or not: the app callback first, then every child.
    virtual void PackageWillBeLoaded(const IState* state, IPackage* package) = 0;
    virtual void PackageWasLoaded(const IState* state, IPackage* package) = 0;
    virtual void PackageLoadingFailed(const IState* state, IPackage* package) = 0;
    virtual void PackageWillBeUnloaded(const IState* state, IPackage* package) = 0;
    virtual void PackageWasUnloaded(const IState* state, IPackage* package) = 0;
    virtual void PackageUnloadingFailed(const IState* state, IPackage* package) = 0;
    virtual void RunStateChanged(const IState* state, IEnums::AppRunState currentState,
                                 IEnums::AppRunState previousState) = 0;
    virtual ~IEngineProcessor() = default;
};

class IProcessor : public IEngineProcessor
{
public:
    // Replaces (and releases) the app processor; always true.
    virtual Bool SetAppProcessor(const SharedPointer<IAppProcessor>& appProcessor) = 0;
    virtual Bool IsInitialized() const = 0;
    virtual Bool IsDeInitialized() const = 0;
    // Tells the stepables and the app processor, then stores the flag. Children keep their own flags.
    virtual void SetEnabled(Bool enabled) = 0;
    virtual void SetChildrenEnabled(Bool enabled) = 0;
    virtual Bool IsEnabled() const = 0;
    // False for an empty pointer or a child already in the list.
    virtual Bool AddChild(const SharedPointer<IProcessor>& child) = 0;
    // False when absent; the others keep their order.
    virtual Bool RemoveChild(const SharedPointer<IProcessor>& child) = 0;
    // Initialises the child as the state's current processor and adds it only when that succeeded.
    virtual Bool InitAndAddChild(const IState* state, const SharedPointer<IProcessor>& child) = 0;
    // Removes and de-initialises the child; true only when both succeeded (true for an empty pointer).
    virtual Bool RemoveAndDeInitChild(const IState* state, const SharedPointer<IProcessor>& child) = 0;
    virtual UInt32 GetNumberOfChildren() const = 0;
    // Empty outside 0 ... count - 1.
    virtual SharedPointer<IProcessor> GetChild(UInt32 index) const = 0;
    virtual Bool AddStepable(const SharedPointer<IStepable>& stepable) = 0;
    virtual Bool RemoveStepable(const SharedPointer<IStepable>& stepable) = 0;
    virtual SharedPointer<IStepableObserver> GetStepableObserver() const = 0;
    virtual Bool AddGraphNode(const SharedPointer<IObservableNode>& observableNode) = 0;
    virtual Bool RemoveGraphNode(const SharedPointer<IObservableNode>& observableNode) = 0;
    virtual Bool AreGraphNodesValid() const = 0;
    virtual SharedPointer<INodeObserver> GetNodeObserver() const = 0;
};
} // namespace Vesk::Logic
