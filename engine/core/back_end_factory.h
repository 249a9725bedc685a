// The back-end class factories under the names their interfaces give them (i_back_end_factory.h): the renderer
// factory of the video and the audio renderers, and the simulator factory of the physics simulator. Everything
// else they share is ClassFactory's.
#pragma once

#include "engine/core/class_factory.h"
#include "engine/core/destroy_as.h"
#include "engine/core/i_back_end_factory.h"

namespace Vesk::Core
{
template <class T, class Choice> class RendererFactory final : public ClassFactory<T, Choice, IRendererFactory<T>>
{
public:
    using ClassFactory<T, Choice, IRendererFactory<T>>::ClassFactory;

    T* CreateRenderer() const override { return this->CreateDefault(); }
    T* CreateRenderer(const String& className) const override { return this->CreateObject(className); }
    Bool DestroyRenderer(T*& renderer) const override { return this->DestroyObject(renderer); }
};

template <class T, class Choice> class SimulatorFactory final : public ClassFactory<T, Choice, ISimulatorFactory<T>>
{
public:
    using ClassFactory<T, Choice, ISimulatorFactory<T>>::ClassFactory;

    T* CreateSimulator() const override { return this->CreateDefault(); }
    T* CreateSimulator(const String& className) const override { return this->CreateObject(className); }
    Bool DestroySimulator(T*& simulator) const override { return this->DestroyObject(simulator); }
};
} // namespace Vesk::Core

// Defines, in the namespace of a back-end kind, its registry types for the back-end interface Interface with the
// factory pair Core::I<Kind>Factory and Core::<Kind>Factory (Kind: Renderer or Simulator) and the default-class
// choice Core::Choice: IFactoryRegistry, IFactory and Factory; and its CreateFactory: a new registry over the
// configuration, with no classes registered (null when it cannot be allocated); and its DestroyFactory: false,
// changing nothing, for anything but a registry that CreateFactory made.
#define VESK_CORE_BACK_END_REGISTRY(Interface, Kind, Choice)                                                           \
    using IFactoryRegistry = Core::IClassFactoryRegistry<Interface>;                                                   \
    using IFactory = Core::I##Kind##Factory<Interface>;                                                                \
    using Factory = Core::Kind##Factory<Interface, Core::Choice>;                                                      \
    inline IFactory* CreateFactory(const IAppConfiguration* appConfiguration)                                          \
    {                                                                                                                  \
        return Core::NewClassFactory<Factory, IFactory>(appConfiguration);                                             \
    }                                                                                                                  \
    inline Bool DestroyFactory(IFactory*& factory)                                                                     \
    {                                                                                                                  \
        return Core::DestroyAs<Factory>(factory);                                                                      \
    }
