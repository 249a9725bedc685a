// The engine's side of a back-end class factory: what engine Init and DeInit use to set the factory up, make the
// back end the configuration chooses, and destroy it again. The registration side (IClassFactoryRegistry) comes
// first, so that the application factory registry can hand the same object to the application as its registry.
//
// IRendererFactory serves the video and the audio renderers, ISimulatorFactory the physics simulator; T is the
// back end's interface. Objects a factory creates belong to the caller until they are handed back to its destroy
// operation.
#pragma once

#include "engine/core/i_class_factory_registry.h"

namespace Vesk::Core
{
template <class T> class IRendererFactory : public IClassFactoryRegistry<T>
{
public:
    // Registers the built-in classes that have landed; always true.
    virtual Bool Init() = 0;
    // Unregisters them in the same order as Init (not reversed); always true.
    virtual Bool DeInit() = 0;
    // The class the engine configuration names, else the one its API chooses; null when that class is not
    // registered or abstract (no fallback from a named class to the API).
    virtual T* CreateRenderer() const = 0;
    virtual T* CreateRenderer(const String& className) const = 0;
    // Null when no class is registered under the name form, or the class is abstract.
    virtual T* CreateObject(const String& className) const = 0;
    // Deletes the renderer when there is one and clears the pointer; always true.
    virtual Bool DestroyRenderer(T*& renderer) const = 0;
};

template <class T> class ISimulatorFactory : public IClassFactoryRegistry<T>
{
public:
    virtual Bool Init() = 0;
    virtual Bool DeInit() = 0;
    // The class the engine configuration names, else the built-in simulator; null when that class is not
    // registered or abstract.
    virtual T* CreateSimulator() const = 0;
    virtual T* CreateSimulator(const String& className) const = 0;
    virtual T* CreateObject(const String& className) const = 0;
    // Deletes the simulator when there is one and clears the pointer; always true.
    virtual Bool DestroySimulator(T*& simulator) const = 0;
};
} // namespace Vesk::Core
