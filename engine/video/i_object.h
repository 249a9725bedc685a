// Vesk::Video::IObject: a GPU-side object of the video layer (camera, light, view, frame buffer, texture, material,
// program, shader, vertex and index buffers, vertices, indices, constant buffer, constants, bone). Graph nodes create
// one through the renderer by class name, configure it, pass their swap settings to the three suspension setters and
// call Init; they call DeInit before handing it back to the renderer's DestroyObject.
//
// Life cycle: created -> Init (the back end makes its native object, or none when the object starts suspended) ->
// used, suspended and resumed, evicted while suspended -> DeInit (the native object goes) -> destroyed.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/base/types.h"
#include "engine/reflection/factory_object.h"

namespace Vesk::Video
{
class IObject;
class IRenderer;
} // namespace Vesk::Video

namespace Vesk
{
// Video object classes are made with the renderer that creates them.
template <> struct FactoryCreateFunction<Video::IObject>
{
    using Type = Video::IObject* (*)(Video::IRenderer* renderer);
};
} // namespace Vesk

namespace Vesk::Video
{
class IObject : public IFactoryObject<IObject>
{
public:
    // Every kind interface repeats this pair, so a holder of only the kind interface reaches the object.
    VESK_DECLARE_INTERFACE_ACCESS(IObject, Object);
    // The three suspension settings take effect only before Init; afterwards they answer false and change nothing.
    // An object set suspended comes up from Init without its native object.
    virtual Bool SetSuspended(Bool suspended) = 0;
    virtual Bool SetAutomaticallySuspendable(Bool suspendable) = 0;
    virtual Bool SetManuallySuspendable(Bool suspendable) = 0;
    // Both answer true when there is nothing to do (Init of an initialised object, DeInit of one that is not).
    virtual Bool Init() = 0;
    virtual Bool DeInit() = 0;
    // Suspend releases the native object of an initialised object; Resume brings it back and, suspended or not,
    // records the current frame as the object's last use. Evict drops what a suspended object still keeps.
    virtual Bool Suspend() = 0;
    virtual Bool Resume() = 0;
    virtual Bool Evict() = 0;
    // Uploads changed data on the render thread; the renderer calls it for objects queued for an update.
    virtual Bool Update(Float time) = 0;
    virtual Bool IsInitialized() const = 0;
    virtual Bool IsSuspended() const = 0;
    // The frame number of the last Resume.
    virtual UInt32 GetLastUsedFrame() const = 0;
};
} // namespace Vesk::Video
