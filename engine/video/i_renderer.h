// Vesk::Video::IRenderer: the engine's video renderer. The engine core creates it by class name through the video
// class factory (engine/core/video_factory.h) and deletes it through its virtual destructor.
//
// Declared so far: the class record every renderer reports, and what the scene graph's nodes use of it (making and
// destroying video objects by class name, queueing objects for an update on the render thread, the frame-buffer
// format check). The renderer core completes the interface when it lands.
#pragma once

#include "engine/base/enums.h"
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
class IObject;

class IRenderer : public IFactoryObject<IRenderer>
{
public:
    // A new object of the registered class ("Texture", "FrameBuffer", "ConstantBuffer", "Constants",
    // "FixedProgram", ...); null when the class is unknown or cannot be made. The caller owns it and hands it back
    // to DestroyObject after its DeInit.
    virtual IObject* CreateObject(const String& className) = 0;
    // Deletes the object and clears the pointer; true for a null pointer.
    virtual Bool DestroyObject(IObject*& object) = 0;
    // Queues the object in the frame being built; its Update runs with the time when the frame is processed on the
    // render thread.
    virtual void PushObjectForUpdating(IObject* object, Float time) = 0;
    // May replace the three formats with a supported combination; false when none fits.
    virtual Bool ValidateFrameBufferFormat(IEnums::PixelFormat& colorFormat, IEnums::DepthBufferFormat& depthFormat,
                                           IEnums::StencilBufferFormat& stencilFormat) = 0;
};
} // namespace Vesk::Video
