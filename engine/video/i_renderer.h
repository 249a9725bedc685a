// Vesk::Video::IRenderer: the engine's video renderer. The engine core creates it by class name through the video
// class factory (engine/core/video_factory.h) and deletes it through its virtual destructor.
//
// Only what that factory needs is declared so far: the class record every renderer reports. The renderer core
// completes the interface when it lands.
#pragma once

#include "engine/reflection/factory_object.h"

namespace Vesk::Video
{
class IRenderer;
}

namespace Vesk
{
// Renderer classes are made without arguments; the engine hands them what they need in their Init.
template <> struct FactoryCreateFunction<Video::IRenderer>
{
    using Type = Video::IRenderer* (*)();
};
} // namespace Vesk

namespace Vesk::Video
{
class IRenderer : public IFactoryObject<IRenderer>
{
};
} // namespace Vesk::Video
