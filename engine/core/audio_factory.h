// Vesk::Audio::Factory: the engine's registry of audio renderer classes. The engine creates its audio renderer
// through it by class name, and the application and its add-ons register further classes on it (see
// class_factory.h). The renderer classes themselves belong to the audio module.
#pragma once

#include "engine/audio/i_renderer.h"
#include "engine/core/back_end_choice.h"
#include "engine/core/back_end_factory.h"
#include "engine/core/destroy_as.h"

namespace Vesk::Audio
{
using IFactoryRegistry = Core::IClassFactoryRegistry<IRenderer>;
using IFactory = Core::IRendererFactory<IRenderer>;
using Factory = Core::RendererFactory<IRenderer, Core::AudioRendererChoice>;

// A new registry over the configuration, with no classes registered; null when it cannot be allocated.
inline IFactory* CreateFactory(const IAppConfiguration* appConfiguration)
{
    return Core::NewClassFactory<Factory, IFactory>(appConfiguration);
}

// False, changing nothing, for anything but a registry that CreateFactory made.
inline Bool DestroyFactory(IFactory*& factory)
{
    return Core::DestroyAs<Factory>(factory);
}
} // namespace Vesk::Audio
