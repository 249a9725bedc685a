#include "platform/egl/egl_context.h"

#include "engine/base/c_runtime.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GL/gl.h>

#include <cstdio>

#ifndef EGL_PLATFORM_SURFACELESS_MESA
#define EGL_PLATFORM_SURFACELESS_MESA 0x31DD
#endif
#ifndef GL_BGRA
#define GL_BGRA 0x80E1
#endif

namespace Vesk::Platform
{
EglContext::~EglContext()
{
    Destroy();
}

Bool EglContext::Fail(const Char* what)
{
    Char text[128];
    std::snprintf(text, sizeof(text), "%s (EGL error 0x%04X)", what, static_cast<unsigned>(eglGetError()));
    mError = String(text);
    Destroy();
    return false;
}

Bool EglContext::Create(UInt32 width, UInt32 height, const EglContext* shareWith)
{
    Destroy();
    mError = String();
    // Mesa's surfaceless platform needs no display server; without it, the default display.
    EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display == EGL_NO_DISPLAY)
    {
        display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    }
    if (display == EGL_NO_DISPLAY)
    {
        return Fail("No EGL display");
    }
    EGLint major = 0;
    EGLint minor = 0;
    if (eglInitialize(display, &major, &minor) != EGL_TRUE)
    {
        return Fail("EGL did not initialise");
    }
    mDisplay = display;
    const EGLint configAttributes[] = {EGL_SURFACE_TYPE,
                                       EGL_PBUFFER_BIT,
                                       EGL_RENDERABLE_TYPE,
                                       EGL_OPENGL_BIT,
                                       EGL_RED_SIZE,
                                       8,
                                       EGL_GREEN_SIZE,
                                       8,
                                       EGL_BLUE_SIZE,
                                       8,
                                       EGL_ALPHA_SIZE,
                                       8,
                                       EGL_DEPTH_SIZE,
                                       24,
                                       EGL_STENCIL_SIZE,
                                       8,
                                       EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    if (eglChooseConfig(display, configAttributes, &config, 1, &count) != EGL_TRUE || count < 1)
    {
        return Fail("No EGL configuration for a desktop OpenGL pbuffer");
    }
    mConfig = config;
    if (eglBindAPI(EGL_OPENGL_API) != EGL_TRUE)
    {
        return Fail("EGL offers no desktop OpenGL");
    }
    const EGLint contextAttributes[] = {EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_COMPATIBILITY_PROFILE_BIT,
                                        EGL_NONE};
    EGLContext share = shareWith != nullptr ? static_cast<EGLContext>(shareWith->mContext) : EGL_NO_CONTEXT;
    EGLContext context = eglCreateContext(display, config, share, contextAttributes);
    if (context == EGL_NO_CONTEXT)
    {
        return Fail("No OpenGL context");
    }
    mContext = context;
    const EGLint surfaceAttributes[] = {EGL_WIDTH, static_cast<EGLint>(width), EGL_HEIGHT, static_cast<EGLint>(height),
                                        EGL_NONE};
    EGLSurface surface = eglCreatePbufferSurface(display, config, surfaceAttributes);
    if (surface == EGL_NO_SURFACE)
    {
        return Fail("No pbuffer surface");
    }
    mSurface = surface;
    mWidth = width;
    mHeight = height;
    return true;
}

void EglContext::Destroy()
{
    if (mDisplay == nullptr)
    {
        return;
    }
    EGLDisplay display = static_cast<EGLDisplay>(mDisplay);
    if (mContext != nullptr && eglGetCurrentContext() == static_cast<EGLContext>(mContext))
    {
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    }
    if (mSurface != nullptr)
    {
        eglDestroySurface(display, static_cast<EGLSurface>(mSurface));
    }
    if (mContext != nullptr)
    {
        eglDestroyContext(display, static_cast<EGLContext>(mContext));
    }
    // The display stays initialised: EGL counts no references, and another context may still use it.
    mDisplay = nullptr;
    mConfig = nullptr;
    mContext = nullptr;
    mSurface = nullptr;
    mWidth = 0;
    mHeight = 0;
}

Bool EglContext::MakeCurrent()
{
    if (mContext == nullptr)
    {
        return false;
    }
    EGLSurface surface = static_cast<EGLSurface>(mSurface);
    return eglMakeCurrent(static_cast<EGLDisplay>(mDisplay), surface, surface, static_cast<EGLContext>(mContext)) ==
           EGL_TRUE;
}

Bool EglContext::ReleaseCurrent()
{
    if (mDisplay == nullptr)
    {
        return false;
    }
    return eglMakeCurrent(static_cast<EGLDisplay>(mDisplay), EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT) ==
           EGL_TRUE;
}

Bool EglContext::ReadPixelsBgrx(Array<UInt8>& pixels) const
{
    if (mContext == nullptr || eglGetCurrentContext() != static_cast<EGLContext>(mContext))
    {
        return false;
    }
    const SInt32 rowBytes = static_cast<SInt32>(mWidth) * 4;
    const SInt32 rows = static_cast<SInt32>(mHeight);
    Array<UInt8> bottomUp;
    if (!bottomUp.SetCount(rowBytes * rows) || !pixels.SetCount(rowBytes * rows))
    {
        return false;
    }
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, static_cast<GLsizei>(mWidth), static_cast<GLsizei>(mHeight), GL_BGRA, GL_UNSIGNED_BYTE,
                 bottomUp.GetItems());
    for (SInt32 y = 0; y < rows; ++y)
    {
        UInt8* target = pixels.GetItems() + static_cast<std::size_t>(y) * rowBytes;
        System::MemCopy(target, bottomUp.GetItems() + static_cast<std::size_t>(rows - 1 - y) * rowBytes, rowBytes);
        for (SInt32 x = 3; x < rowBytes; x += 4)
        {
            target[x] = 255;
        }
    }
    return true;
}
} // namespace Vesk::Platform
