// C3D_Vesk::VideoInterface: the engine's video interface for one engine host window, in its EGL form. The engine
// renders with its OpenGL back end into the default frame buffer of a render context that lives on the host's (UI)
// thread: an off-screen pbuffer that always has the host window's size, without multisampling (see Init). A second
// context, sharing the render context's objects, serves the package loader's thread.
// "Presenting" ends the frame in the pbuffer; what is shown of it is read back (C3D_Vesk::CaptureFrame).
//
// Device loss: when presenting finds the context lost, or there is no frame buffer (a refused size), the interface
// marks the device lost; every following BeginFrame waits, tests the render context and, once the context must be
// made again, recreates both contexts and the frame buffer at the window's size.
//
// Owned by the host; the engine configuration is borrowed. Every operation runs on the host's thread except the
// loader-context pair, which the loader thread calls.
#pragma once

#include "app/view3d/c3d_vesk.h"
#include "engine/base/array.h"
#include "engine/base/mutex.h"
#include "engine/core/i_video_interface.h"
#include "platform/egl/egl_context.h"

namespace Vesk
{
class IEngineConfiguration;
}

class C3D_Vesk::VideoInterface final : public Vesk::IVideoInterface
{
public:
    // The clear colour of the activation, opaque red as BGRX bytes would read it (0xFFFF0000).
    static constexpr Vesk::UInt32 kActivationClearColor = 0xFFFF0000u;
    // How long BeginFrame waits before it tests a lost device again.
    static constexpr Vesk::UInt32 kLostDeviceWaitMilliseconds = 100;

    explicit VideoInterface(Vesk::IEngineConfiguration* engineConfiguration);
    ~VideoInterface() override;
    VideoInterface(const VideoInterface&) = delete;
    VideoInterface& operator=(const VideoInterface&) = delete;

    // ---- what the engine calls
    Vesk::Bool IsAnyThreadAllowed() const override { return true; }
    // The render context (a Vesk::Platform::EglContext).
    void* GetNativeDevice() const override;
    // Makes the render context current on the calling thread, sets the frame's fixed state and clears the frame
    // buffer to opaque red, depth 1 and stencil 0.
    Vesk::Bool ActivateRenderContext() override;
    Vesk::Bool DeactivateRenderContext() override;
    // The loader context current on the loader's thread and released again (its work flushed first); nothing on
    // a thread where the render context is current, which sees the same objects.
    Vesk::Bool ActivateLoaderContext() override;
    Vesk::Bool DeactivateLoaderContext() override;
    Vesk::Bool BeginWindowTarget() override { return true; }
    Vesk::Bool EndWindowTarget() override { return true; }

    // ---- what the host calls
    // The window's instance and class name are not used.
    bool Init(HINSTANCE instance, HWND window, HDC deviceContext, const wchar_t* className);
    bool DeInit();
    // The frame buffer follows the window's size; (0, h), (w, 0) and a lost device keep the old one.
    bool Resize(Vesk::UInt32 width, Vesk::UInt32 height);
    // False while the window is on no monitor, or while a lost device cannot be restored yet.
    bool BeginFrame();
    bool EndFrame() { return true; }
    bool SwapBuffers();

    // The frame buffer's pixels as BGRX rows, top row first, 4 x width bytes per row; false without a frame buffer.
    bool ReadFrame(Vesk::Array<Vesk::UInt8>& pixels, Vesk::UInt32& width, Vesk::UInt32& height);

    Vesk::UInt32 GetWidth() const { return mWidth; }
    Vesk::UInt32 GetHeight() const { return mHeight; }
    Vesk::UInt32 GetSamples() const { return mSamples; }
    Vesk::Float GetMaxAnisotropy() const { return mMaxAnisotropy; }
    bool IsDeviceLost() const { return mDeviceLost; }
    // Waits before a lost device is tested again (tests shorten it; R13: no sleeping tests).
    void SetLostDeviceWait(Vesk::UInt32 milliseconds) { mLostDeviceWait = milliseconds; }

private:
    // The adapter of the window's monitor, -1 when the window is on no monitor.
    int GetAdapterOfWindow() const;
    bool CreateContexts();
    bool CreateFrameBuffer();
    bool ResetDevice();

    Vesk::IEngineConfiguration* mEngineConfiguration;
    Vesk::System::Mutex mMutex;
    HDC mDeviceContext = nullptr;
    HWND mWindow = nullptr;
    Vesk::Platform::EglContext mRenderContext;
    Vesk::Platform::EglContext mLoaderContext;
    int mAdapter = 0;
    Vesk::UInt32 mSamples = 0;
    Vesk::UInt32 mWidth = 0;
    Vesk::UInt32 mHeight = 0;
    Vesk::Float mMaxAnisotropy = 1.0f;
    bool mDeviceLost = false;
    // Whether this interface holds one count of the GL back end's platform record.
    bool mPlatformRecord = false;
    // Set when presenting found the context lost: the contexts must be made again.
    bool mContextLost = false;
    Vesk::UInt32 mLostDeviceWait = kLostDeviceWaitMilliseconds;
};
