// Vesk::Audio::IRenderer: the engine's audio renderer. The engine core creates it by class name through the audio
// class factory (engine/core/audio_factory.h) and deletes it through its virtual destructor.
//
// Only what that factory needs is declared so far: the class record every renderer reports. The audio module
// completes the interface when it lands.
#pragma once

#include "engine/reflection/factory_object.h"

namespace Vesk::Audio
{
class IRenderer;
}

namespace Vesk
{
// Renderer classes are made without arguments; the engine hands them what they need in their Init.
template <> struct FactoryCreateFunction<Audio::IRenderer>
{
    using Type = Audio::IRenderer* (*)();
};
} // namespace Vesk

namespace Vesk::Audio
{
class IRenderer : public IFactoryObject<IRenderer>
{
};
} // namespace Vesk::Audio
