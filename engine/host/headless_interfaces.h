// The video and audio interfaces of a host without a window or a sound device (tools, tests and benchmarks that
// run the engine on the null renderers): every context switch succeeds, the audio context is always active and
// any thread may call. The audio interface has no context of its own to name.
#pragma once

#include "engine/audio/i_audio_interface.h"
#include "engine/core/i_video_interface.h"

namespace Vesk::Core
{
class HeadlessVideoInterface final : public IVideoInterface
{
public:
    Bool IsAnyThreadAllowed() const override { return true; }
    void* GetNativeDevice() const override { return nullptr; }
    Bool ActivateRenderContext() override { return true; }
    Bool DeactivateRenderContext() override { return true; }
    Bool ActivateLoaderContext() override { return true; }
    Bool DeactivateLoaderContext() override { return true; }
    Bool BeginWindowTarget() override { return true; }
    Bool EndWindowTarget() override { return true; }
};

class HeadlessAudioInterface final : public IAudioInterface
{
public:
    Bool IsAnyThreadAllowed() const override { return true; }
    const void* GetAudioContext() const override { return nullptr; }
    Bool ActivateRenderContext() override { return true; }
    Bool DeactivateRenderContext() override { return true; }
    Bool IsRenderContextActive() const override { return true; }
};
} // namespace Vesk::Core
