// Vesk::IAudioInterface: the host's side of the audio layer. The host owns the audio device and context and
// activates the context around the engine's frames; the audio renderer only asks which context is current and
// whether it is active. The host implements it and hands it to the engine, which passes it to the renderer's Init;
// neither owns it.
#pragma once

#include "engine/base/types.h"

namespace Vesk
{
class IAudioInterface
{
public:
    // True when audio objects may be created on threads other than the render thread.
    virtual Bool IsAnyThreadAllowed() const = 0;
    // An opaque value that identifies the current audio context. Device names made under one context are
    // usable, and deletable, only while that value is current; a host whose context was lost and rebuilt hands out
    // another value. Null when the host has no context of its own.
    virtual const void* GetAudioContext() const = 0;
    virtual Bool ActivateRenderContext() = 0;
    virtual Bool DeactivateRenderContext() = 0;
    // False while the host's audio context is suspended (for example by the system); the renderer then stops
    // every sound until it is active again.
    virtual Bool IsRenderContextActive() const = 0;
    virtual ~IAudioInterface() = default;
};
} // namespace Vesk
