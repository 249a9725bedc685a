// Vesk::IVideoInterface: the host's side of the video layer for one window: the native device, the render and
// loader contexts and the hooks around drawing into the window. The host implements it and hands it to the
// engine, which passes it to the video renderer's Init; neither owns it.
#pragma once

#include "engine/base/types.h"

namespace Vesk
{
class IVideoInterface
{
public:
    // True when native video objects may be created on threads other than the render thread.
    virtual Bool IsAnyThreadAllowed() const = 0;
    // The host's current native rendering object (a device or device context); the host may hand out another
    // one between frames. The renderer neither adds a reference to it nor releases it.
    virtual void* GetNativeDevice() const = 0;
    virtual Bool ActivateRenderContext() = 0;
    virtual Bool DeactivateRenderContext() = 0;
    virtual Bool ActivateLoaderContext() = 0;
    virtual Bool DeactivateLoaderContext() = 0;
    // Around the renderer's drawing into the window (the default frame buffer).
    virtual Bool BeginWindowTarget() = 0;
    virtual Bool EndWindowTarget() = 0;
    virtual ~IVideoInterface() = default;
};
} // namespace Vesk
