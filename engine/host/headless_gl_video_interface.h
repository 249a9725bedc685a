// Vesk::Core::HeadlessGlVideoInterface: the video interface of a host without a window that draws with the OpenGL
// back end: a render context on Mesa through the EGL layer with a pbuffer of the display's size as its window (frame
// buffer 0), and a loader context that shares its objects for the loader thread. While it exists it holds a
// reference on the GL platform record, so the back end's objects can be released after the engine's Stop.
//
// Threads: the render context is made current on the thread that activates it (the engine's render thread) and
// stays current there; the loader context is current on the loader thread only around its work.
#pragma once

#include "engine/base/mutex.h"
#include "engine/base/string.h"
#include "engine/core/i_video_interface.h"
#include "platform/egl/egl_context.h"

namespace Vesk::Core
{
class HeadlessGlVideoInterface final : public IVideoInterface
{
public:
    HeadlessGlVideoInterface() = default;
    ~HeadlessGlVideoInterface() override;
    HeadlessGlVideoInterface(const HeadlessGlVideoInterface&) = delete;
    HeadlessGlVideoInterface& operator=(const HeadlessGlVideoInterface&) = delete;

    // Makes both contexts and a width x height window and starts the GL platform record in the render context,
    // which is left current on the calling thread. False, with the reason in GetError, when there is no EGL device
    // or the driver offers no usable context.
    Bool Create(UInt32 width, UInt32 height);
    const String& GetError() const { return mError; }
    Bool IsCreated() const { return mPlatformStarted; }

    Bool IsAnyThreadAllowed() const override { return true; }
    // The render context (a Vesk::Platform::EglContext).
    void* GetNativeDevice() const override;
    // Makes the render context current on the calling thread and clears the window to opaque black, depth 1 and
    // stencil 0: a frame starts from a known picture.
    Bool ActivateRenderContext() override;
    Bool DeactivateRenderContext() override { return true; }
    // On a thread other than the render thread's, makes the loader context current.
    Bool ActivateLoaderContext() override;
    // Waits for the loader's commands, so the render context sees its objects complete, and releases the context.
    Bool DeactivateLoaderContext() override;
    Bool BeginWindowTarget() override { return true; }
    Bool EndWindowTarget() override { return true; }

private:
    Platform::EglContext mRenderContext;
    Platform::EglContext mLoaderContext;
    System::Mutex mMutex;
    Bool mPlatformStarted = false;
    String mError;
};
} // namespace Vesk::Core
