// Vesk::IAudioInterface: the host's side of the audio layer: whether the audio device may be used from any
// thread, and the render context that the render thread activates around every use of the audio renderer. The
// host implements it and hands it to the device handler; nobody in the engine owns it.
#pragma once

#include "engine/base/types.h"

namespace Vesk
{
class IAudioInterface
{
public:
    virtual Bool IsAnyThreadAllowed() const = 0;
    virtual Bool ActivateRenderContext() = 0;
    virtual Bool DeactivateRenderContext() = 0;
    virtual ~IAudioInterface() = default;
};
} // namespace Vesk
