// The engine's registry of physics simulator classes: the engine creates its physics simulator through it by class
// name, and the application and its add-ons register further classes on it (see class_factory.h). The physics simulator
// classes themselves belong to their own subsystem; their records create them without arguments.
#pragma once

#include "engine/core/back_end_choice.h"
#include "engine/core/class_factory.h"

#include <new>

namespace Vesk::Physics
{
class ISimulator;
}

namespace Vesk
{
template <> struct FactoryCreateFunction<Physics::ISimulator>
{
    using Type = Physics::ISimulator* (*)();
};
} // namespace Vesk

namespace Vesk::Physics
{
using IFactoryRegistry = Core::IClassFactoryRegistry<ISimulator>;

class Factory : public Core::ClassFactory<ISimulator, Core::PhysicsSimulatorChoice>
{
public:
    using ClassFactory::ClassFactory;

    ISimulator* CreateSimulator() const { return CreateDefault(); }
    ISimulator* CreateSimulator(const String& className) const { return CreateObject(className); }
    // A template so that the interface needs to be complete only where objects are destroyed.
    template <class U = ISimulator> Bool DestroySimulator(U*& object) const { return DestroyObject(object); }
};

// A new registry over the configuration, with no classes registered; null when it cannot be allocated.
inline Factory* CreateFactory(const IAppConfiguration* appConfiguration)
{
    return new (std::nothrow) Factory(appConfiguration);
}

// False, changing nothing, for anything but a registry that CreateFactory made.
inline Bool DestroyFactory(IFactoryRegistry*& factory)
{
    Factory* own = dynamic_cast<Factory*>(factory);
    if (own == nullptr)
    {
        return false;
    }
    delete own;
    factory = nullptr;
    return true;
}
} // namespace Vesk::Physics
