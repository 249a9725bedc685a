#include "app/view3d/c3d_vesk_video_interface.h"

#include "engine/base/error_output.h"
#include "engine/base/time.h"
#include "engine/core/i_app_configuration.h"
#include "engine/core/i_engine_configuration.h"
#include "engine/video/gl/gl_capabilities.h"
#include "engine/video/gl/gl_platform.h"
#include "platform/plog/log.h"

#include <EGL/egl.h>
#include <GL/gl.h>

#ifndef GL_MULTISAMPLE
#define GL_MULTISAMPLE 0x809D
#endif
#ifndef GL_MAX_TEXTURE_MAX_ANISOTROPY
#define GL_MAX_TEXTURE_MAX_ANISOTROPY 0x84FF
#endif

using Vesk::Platform::EglContext;
using Vesk::Platform::EglFrameBufferFormat;

namespace
{
// The frame buffer of the window: 8-bit colour, 24-bit depth, 8-bit stencil.
EglFrameBufferFormat WindowFormat(Vesk::UInt32 samples)
{
    return EglFrameBufferFormat{8, 24, 8, samples};
}

// Holds the mutex for a scope.
class MutexHold
{
public:
    explicit MutexHold(const Vesk::System::Mutex& mutex) : mMutex(mutex) { mMutex.Lock(); }
    ~MutexHold() { mMutex.Unlock(); }
    MutexHold(const MutexHold&) = delete;
    MutexHold& operator=(const MutexHold&) = delete;

private:
    const Vesk::System::Mutex& mMutex;
};
} // namespace

C3D_Vesk::VideoInterface::VideoInterface(Vesk::IEngineConfiguration* engineConfiguration)
    : mEngineConfiguration(engineConfiguration)
{
}

C3D_Vesk::VideoInterface::~VideoInterface() = default;

void* C3D_Vesk::VideoInterface::GetNativeDevice() const
{
    return mRenderContext.IsCreated() ? const_cast<EglContext*>(&mRenderContext) : nullptr;
}

Vesk::Bool C3D_Vesk::VideoInterface::ActivateRenderContext()
{
    MutexHold hold(mMutex);
    if (!mRenderContext.IsCurrent() && !mRenderContext.MakeCurrent())
    {
        return false;
    }
    glEnable(GL_MULTISAMPLE);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glStencilMask(0xFFFFFFFFu);
    glClearColor(1.0f, 0.0f, 0.0f, 1.0f);
    glClearDepth(1.0);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    return true;
}

Vesk::Bool C3D_Vesk::VideoInterface::DeactivateRenderContext()
{
    MutexHold hold(mMutex);
    return true;
}

Vesk::Bool C3D_Vesk::VideoInterface::ActivateLoaderContext()
{
    MutexHold hold(mMutex);
    if (mRenderContext.IsCurrent())
    {
        return true;
    }
    return mLoaderContext.MakeCurrent();
}

Vesk::Bool C3D_Vesk::VideoInterface::DeactivateLoaderContext()
{
    MutexHold hold(mMutex);
    if (!mLoaderContext.IsCurrent())
    {
        return true;
    }
    // The render context sees the loader's objects only once their commands have completed.
    glFinish();
    return mLoaderContext.ReleaseCurrent();
}

int C3D_Vesk::VideoInterface::GetAdapterOfWindow() const
{
    // The desktop has one monitor, shown by the one EGL adapter.
    return MonitorFromWindow(mWindow, MONITOR_DEFAULTTONULL) != nullptr ? 0 : -1;
}

bool C3D_Vesk::VideoInterface::CreateContexts()
{
    if (!mRenderContext.Create(1, 1, nullptr, WindowFormat(mSamples)) ||
        !mLoaderContext.Create(1, 1, &mRenderContext, WindowFormat(0)) || !mRenderContext.MakeCurrent())
    {
        return false;
    }
    GLfloat anisotropy = 1.0f;
    glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY, &anisotropy);
    while (glGetError() != GL_NO_ERROR)
    {
    }
    mMaxAnisotropy = anisotropy >= 1.0f ? anisotropy : 1.0f;
    // The GL back end draws through the entry-point layer and its platform record, which must exist before the
    // renderer starts; one record serves every host of the process.
    if (!mPlatformRecord)
    {
        mPlatformRecord = Vesk::Video::GlPlatform::Init(false);
        if (!mPlatformRecord || !Vesk::Video::GlPlatform::InitLimits(false))
        {
            return false;
        }
    }
    return true;
}

bool C3D_Vesk::VideoInterface::CreateFrameBuffer()
{
    return mRenderContext.CreateSurface(mWidth, mHeight);
}

bool C3D_Vesk::VideoInterface::Init(HINSTANCE, HWND window, HDC deviceContext, const wchar_t*)
{
    // OpenGL addresses pixel centres as they are: no half-pixel view offset (Direct3D 9 needs one).
    mEngineConfiguration->SetPixelOffset(0.0f, 0.0f);
    mDeviceContext = deviceContext;
    mWindow = window;
    if (!EglContext::HasFormat(WindowFormat(0)))
    {
        PLOG_ERROR_("C3D_Vesk::VideoInterface::Init")
            << "C3D_Vesk::VideoInterface::Init(): Failed to get an EGL display with an OpenGL frame buffer";
        return false;
    }
    mAdapter = GetAdapterOfWindow();
    if (mAdapter < 0)
    {
        mAdapter = 0;
    }
    const Vesk::IAppConfiguration* appConfiguration = mEngineConfiguration->GetAppConfiguration();
    mWidth = appConfiguration->GetOrientedDisplaySizeX();
    mHeight = appConfiguration->GetOrientedDisplaySizeY();
    // No multisampling: Mesa's software driver never frees the sample buffer of a multisampled pbuffer, which would
    // lose about 15 MB at every resize of a 1280 x 720 view.
    mSamples = 0;
    if (!CreateContexts())
    {
        PLOG_ERROR_("C3D_Vesk::VideoInterface::Init")
            << "C3D_Vesk::VideoInterface::Init(): Failed to create OpenGL render and loader contexts: "
            << mRenderContext.GetError().Begin() << mLoaderContext.GetError().Begin();
        return false;
    }
    if (!CreateFrameBuffer())
    {
        PLOG_ERROR_("C3D_Vesk::VideoInterface::Init")
            << "C3D_Vesk::VideoInterface::Init(): Failed to create the off-screen frame buffer";
        return false;
    }
    return true;
}

bool C3D_Vesk::VideoInterface::DeInit()
{
    if (mPlatformRecord)
    {
        Vesk::Video::GlPlatform::DeInit();
        mPlatformRecord = false;
    }
    mRenderContext.DestroySurface();
    mLoaderContext.Destroy();
    mRenderContext.Destroy();
    return true;
}

bool C3D_Vesk::VideoInterface::Resize(Vesk::UInt32 width, Vesk::UInt32 height)
{
    if (mDeviceLost || !mRenderContext.HasSurface() || width == 0 || height == 0)
    {
        return true;
    }
    mWidth = width;
    mHeight = height;
    if (!CreateFrameBuffer())
    {
        PLOG_WARNING_("C3D_Vesk::VideoInterface::Resize")
            << "C3D_Vesk::VideoInterface::Resize(): Failed to create additional swap chain";
        return false;
    }
    return true;
}

bool C3D_Vesk::VideoInterface::ResetDevice()
{
    const Vesk::Bool releaseOnSuspend = mEngineConfiguration->GetReleaseResourcesOnSuspend();
    const Vesk::IEnums::SuspendableResources suspendable = mEngineConfiguration->GetSuspendableResources();
    mEngineConfiguration->SetSuspendableResources(static_cast<Vesk::IEnums::SuspendableResources>(1));
    mEngineConfiguration->SetReleaseResourcesOnSuspend(true);
    mLoaderContext.Destroy();
    mRenderContext.Destroy();
    if (!CreateContexts())
    {
        const EGLint error = eglGetError();
        VESK_PRINT_ERROR("C3D_Vesk::VideoInterface::BeginFrame(): Failed to reset device, error=%d", error);
        PLOG_ERROR_("C3D_Vesk::VideoInterface::BeginFrame")
            << "C3D_Vesk::VideoInterface::BeginFrame() : Failed to reset device, error = " << error;
        return false;
    }
    mContextLost = false;
    if (!CreateFrameBuffer())
    {
        PLOG_ERROR_("C3D_Vesk::VideoInterface::BeginFrame")
            << "C3D_Vesk::VideoInterface::BeginFrame(): Failed to create additional swap chain";
        return false;
    }
    mEngineConfiguration->SetSuspendableResources(suspendable);
    mEngineConfiguration->SetReleaseResourcesOnSuspend(releaseOnSuspend);
    mDeviceLost = false;
    return true;
}

bool C3D_Vesk::VideoInterface::BeginFrame()
{
    if (GetAdapterOfWindow() < 0)
    {
        return false;
    }
    if (!mDeviceLost)
    {
        return true;
    }
    Vesk::System::Sleep(Vesk::System::Time::FromMilliSeconds(mLostDeviceWait));
    if (!mContextLost && mRenderContext.MakeCurrent())
    {
        mDeviceLost = false;
        return true;
    }
    return ResetDevice();
}

bool C3D_Vesk::VideoInterface::SwapBuffers()
{
    if (!mRenderContext.HasSurface())
    {
        mDeviceLost = true;
        return false;
    }
    const Vesk::SInt32 result = mRenderContext.Present();
    if (result == 0)
    {
        return true;
    }
    if (result == EGL_CONTEXT_LOST)
    {
        mDeviceLost = true;
        mContextLost = true;
        return true;
    }
    VESK_PRINT_ERROR("C3D_Vesk::VideoInterface::SwapBuffers(): Failed to present swap chain, error=%d", result);
    PLOG_ERROR_("C3D_Vesk::VideoInterface::SwapBuffers")
        << "C3D_Vesk::VideoInterface::SwapBuffers(): Failed to present swap chain, error = " << result;
    return false;
}

bool C3D_Vesk::VideoInterface::ReadFrame(Vesk::Array<Vesk::UInt8>& pixels, Vesk::UInt32& width, Vesk::UInt32& height)
{
    MutexHold hold(mMutex);
    if (!mRenderContext.HasSurface() || (!mRenderContext.IsCurrent() && !mRenderContext.MakeCurrent()) ||
        !mRenderContext.ReadPixelsBgrx(pixels))
    {
        return false;
    }
    width = mRenderContext.GetWidth();
    height = mRenderContext.GetHeight();
    return true;
}
