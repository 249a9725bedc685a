// The engine's registry of audio renderer classes: the engine creates its audio renderer through it by class name, and
// the application and its add-ons register further classes on it (see class_factory.h). The audio renderer classes
// themselves belong to their own subsystem; their records create them without arguments.
#pragma once

#include "engine/core/back_end_choice.h"
#include "engine/core/class_factory.h"

#include <new>

namespace Vesk::Audio
{
class IRenderer;
}

namespace Vesk
{
template <> struct FactoryCreateFunction<Audio::IRenderer>
{
    using Type = Audio::IRenderer* (*)();
};
} // namespace Vesk

namespace Vesk::Audio
{
using IFactoryRegistry = Core::IClassFactoryRegistry<IRenderer>;

class Factory : public Core::ClassFactory<IRenderer, Core::AudioRendererChoice>
{
public:
    using ClassFactory::ClassFactory;

    IRenderer* CreateRenderer() const { return CreateDefault(); }
    IRenderer* CreateRenderer(const String& className) const { return CreateObject(className); }
    // A template so that the interface needs to be complete only where objects are destroyed.
    template <class U = IRenderer> Bool DestroyRenderer(U*& object) const { return DestroyObject(object); }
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
} // namespace Vesk::Audio
