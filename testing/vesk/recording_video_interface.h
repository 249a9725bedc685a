// The host's video interface of a renderer's test: every context call succeeds, it hands out the native device
// pointer it was given (none for back ends without one), and it allows the renderer's calls on the render thread
// only, unless the test says any thread may make them.
#pragma once

#include "engine/core/i_video_interface.h"

namespace Vesk::Testing
{
class RecordingVideoInterface final : public IVideoInterface
{
public:
    explicit RecordingVideoInterface(void* nativeDevice, Bool anyThread = false)
        : mNativeDevice(nativeDevice), mAnyThread(anyThread)
    {
    }
    Bool IsAnyThreadAllowed() const override { return mAnyThread; }
    void* GetNativeDevice() const override { return mNativeDevice; }
    Bool ActivateRenderContext() override { return true; }
    Bool DeactivateRenderContext() override { return true; }
    Bool ActivateLoaderContext() override { return true; }
    Bool DeactivateLoaderContext() override { return true; }
    Bool BeginWindowTarget() override { return true; }
    Bool EndWindowTarget() override { return true; }

private:
    void* mNativeDevice;
    Bool mAnyThread;
};
} // namespace Vesk::Testing
