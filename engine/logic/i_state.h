// Vesk::Logic::IState and IEngineState: the one logic state of an engine. Processors and host logic receive the
// IState face in every call: the engine's services, the time of the current tick, a debug text and the current
// processor. The engine drives the IEngineState face: the lock, the engine-side objects and times, the registered
// top-level processors and one forwarding operation per processor event.
//
// The lock is the engine's logic state lock: everything that touches processors holds it, and the state's own
// operations take no lock. The service objects are borrowed and outlive the state; the state owns the processor
// pointers, the current-processor pointer and the debug text.
#pragma once

#include "engine/base/enums.h"
#include "engine/base/shared_pointer.h"
#include "engine/base/string.h"
#include "engine/base/types.h"

namespace Vesk
{
class IAppConfiguration;
class IEngineConfiguration;
class IFileInterface;
class ILoader;
class IPackage;
class IPlatformConfiguration;
} // namespace Vesk

namespace Vesk::Core
{
class IStatistics;
}

namespace Vesk::Graph
{
class IRoot;
}

namespace Vesk::Net
{
class IFactory;
}

namespace Vesk::Resource
{
class ICollection;
class IFactory;
} // namespace Vesk::Resource

namespace Vesk::Logic
{
class IDeviceHandler;
class IFactory;
class IProcessor;

class IState
{
public:
    virtual IFactory* GetLogicFactory() const = 0;
    // Seconds: the time of the current tick and the step of one tick, which stepables scale.
    virtual Double GetCurrentTickTime() const = 0;
    virtual Double GetCurrentTickDuration() const = 0;
    virtual const IPlatformConfiguration* GetPlatformConfiguration() const = 0;
    virtual const IEngineConfiguration* GetEngineConfiguration() const = 0;
    virtual const IAppConfiguration* GetAppConfiguration() const = 0;
    virtual IDeviceHandler* GetDeviceHandler() const = 0;
    virtual IFileInterface* GetFileInterface() const = 0;
    // Null until the engine has started.
    virtual Graph::IRoot* GetGraphRoot() const = 0;
    virtual ILoader* GetLoader() const = 0;
    virtual Resource::ICollection* GetResourceCollection() const = 0;
    virtual Resource::IFactory* GetResourceFactory() const = 0;
    // The text of the resource with the full id; empty without a collection or such a text.
    virtual String GetResourceString(const String& id) const = 0;
    virtual Net::IFactory* GetNetFactory() const = 0;
    virtual Core::IStatistics* GetStatistics() const = 0;
    // The debug text that the engine shows with its statistics. Processors get the state as const and may still
    // write it.
    virtual void SetUserDebugMessage(const String& text) const = 0;
    virtual void AddUserDebugMessage(const String& text) const = 0;
    virtual String GetUserDebugMessage() const = 0;
    // The processor being called; empty between calls. Processors set it around the calls of their children.
    virtual SharedPointer<IProcessor> GetCurrentProcessor() const = 0;
    virtual void* GetAuxiliaryObject() const = 0;
    virtual void SetCurrentProcessor(const SharedPointer<IProcessor>& processor) const = 0;
    virtual ~IState() = default;
};

class IEngineState
{
public:
    // Both always true.
    virtual Bool Init() = 0;
    virtual Bool DeInit() = 0;
    // Lock always answers true; Unlock false when the calling thread does not hold the lock.
    virtual Bool Lock() = 0;
    virtual Bool Unlock() = 0;
    virtual Bool IsHeldByCurrentThread() const = 0;
    virtual void SetGraphRoot(Graph::IRoot* root) = 0;
    virtual void SetResourceCollection(Resource::ICollection* collection) = 0;
    virtual void SetCurrentTickTime(Double seconds) = 0;
    virtual void SetCurrentTickDuration(Double seconds) = 0;
    virtual void SetAuxiliaryObject(void* object) = 0;
    // Init or DeInit of the processor as the current processor; false for an empty pointer. The current
    // processor is empty again afterwards.
    virtual Bool InitProcessor(const SharedPointer<IProcessor>& processor) = 0;
    virtual Bool DeInitProcessor(const SharedPointer<IProcessor>& processor) = 0;
    // False for an empty pointer or one already registered.
    virtual Bool AddProcessor(const SharedPointer<IProcessor>& processor) = 0;
    virtual Bool RemoveProcessor(const SharedPointer<IProcessor>& processor) = 0;
    virtual UInt32 GetNumberOfProcessors() const = 0;
    virtual SharedPointer<IProcessor> GetProcessor(UInt32 index) const = 0;
    // One step or notification of the registered processor at the index, as the current processor; nothing for
    // an index outside the list.
    virtual void ProcessTick(UInt32 index) = 0;
    virtual void ProcessFrame(UInt32 index) = 0;
    virtual void FinishTick(UInt32 index) = 0;
    virtual void FinishFrame(UInt32 index) = 0;
    virtual void PackageWillBeLoaded(UInt32 index, IPackage* package) = 0;
    virtual void PackageWasLoaded(UInt32 index, IPackage* package) = 0;
    virtual void PackageLoadingFailed(UInt32 index, IPackage* package) = 0;
    virtual void PackageWillBeUnloaded(UInt32 index, IPackage* package) = 0;
    virtual void PackageWasUnloaded(UInt32 index, IPackage* package) = 0;
    virtual void PackageUnloadingFailed(UInt32 index, IPackage* package) = 0;
    virtual void RunStateChanged(UInt32 index, IEnums::AppRunState currentState, IEnums::AppRunState previousState) = 0;
    virtual IState* GetState() = 0;
    virtual ~IEngineState() = default;
};
} // namespace Vesk::Logic
