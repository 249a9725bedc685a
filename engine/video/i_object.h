// Vesk::Video::IObject: a GPU-side object of the video layer (texture, frame buffer, constant buffer, constants,
// program, ...). Graph nodes create one through the renderer by class name, configure it, pass their swap settings
// to the three suspension setters and call Init; they call DeInit before handing it back to the renderer's
// DestroyObject.
//
// Only what the scene graph uses is declared so far; the renderer core completes the interface when it lands.
#pragma once

#include "engine/base/types.h"

namespace Vesk::Video
{
class IObject
{
public:
    virtual IObject* GetObjectInterface() = 0;
    virtual const IObject* GetObjectInterface() const = 0;
    // The three suspension settings take effect only before Init; afterwards they answer false.
    virtual Bool SetSuspended(Bool suspended) = 0;
    virtual Bool SetAutomaticallySuspendable(Bool suspendable) = 0;
    virtual Bool SetManuallySuspendable(Bool suspendable) = 0;
    // True when the native resources exist or were created.
    virtual Bool Init() = 0;
    virtual Bool DeInit() = 0;
    // Uploads changed data on the render thread; the renderer calls it for objects queued for an update.
    virtual Bool Update(Float time) = 0;
    virtual Bool IsInitialized() const = 0;
    virtual ~IObject() = default;
};
} // namespace Vesk::Video
