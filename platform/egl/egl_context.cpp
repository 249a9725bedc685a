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
#ifndef GL_READ_FRAMEBUFFER
#define GL_READ_FRAMEBUFFER 0x8CA8
#endif
#ifndef GL_READ_FRAMEBUFFER_BINDING
#define GL_READ_FRAMEBUFFER_BINDING 0x8CAA
#endif

namespace Vesk::Platform
{
namespace
{
// Mesa's surfaceless platform needs no display server; without it, the default display. EGL_NO_DISPLAY when
// neither initialises.
EGLDisplay OpenDisplay()
{
    EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display == EGL_NO_DISPLAY)
    {
        display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    }
    EGLint major = 0;
    EGLint minor = 0;
    if (display == EGL_NO_DISPLAY || eglInitialize(display, &major, &minor) != EGL_TRUE)
    {
        return EGL_NO_DISPLAY;
    }
    return display;
}

EGLConfig ChooseConfig(EGLDisplay display, const EglFrameBufferFormat& format)
{
    const EGLint sampleBuffers = format.samples > 0 ? 1 : 0;
    const EGLint attributes[] = {EGL_SURFACE_TYPE,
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
                                 static_cast<EGLint>(format.alphaBits),
                                 EGL_DEPTH_SIZE,
                                 static_cast<EGLint>(format.depthBits),
                                 EGL_STENCIL_SIZE,
                                 static_cast<EGLint>(format.stencilBits),
                                 EGL_SAMPLE_BUFFERS,
                                 sampleBuffers,
                                 EGL_SAMPLES,
                                 static_cast<EGLint>(format.samples),
                                 EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    if (eglChooseConfig(display, attributes, &config, 1, &count) != EGL_TRUE || count < 1)
    {
        return nullptr;
    }
    return config;
}

using BindFramebufferFunction = void (*)(GLenum, GLuint);
using FramebuffersFunction = void (*)(GLsizei, GLuint*);
using DeleteFramebuffersFunction = void (*)(GLsizei, const GLuint*);
using FramebufferTexture2DFunction = void (*)(GLenum, GLenum, GLenum, GLuint, GLint);
using CheckFramebufferStatusFunction = GLenum (*)(GLenum);

// The frame buffer object calls, taken from the current context's driver; all null when one is missing.
struct FramebufferCalls
{
    BindFramebufferFunction bind = nullptr;
    FramebuffersFunction generate = nullptr;
    DeleteFramebuffersFunction remove = nullptr;
    FramebufferTexture2DFunction attach = nullptr;
    CheckFramebufferStatusFunction check = nullptr;

    bool Load()
    {
        bind = reinterpret_cast<BindFramebufferFunction>(eglGetProcAddress("glBindFramebuffer"));
        generate = reinterpret_cast<FramebuffersFunction>(eglGetProcAddress("glGenFramebuffers"));
        remove = reinterpret_cast<DeleteFramebuffersFunction>(eglGetProcAddress("glDeleteFramebuffers"));
        attach = reinterpret_cast<FramebufferTexture2DFunction>(eglGetProcAddress("glFramebufferTexture2D"));
        check = reinterpret_cast<CheckFramebufferStatusFunction>(eglGetProcAddress("glCheckFramebufferStatus"));
        return bind != nullptr && generate != nullptr && remove != nullptr && attach != nullptr && check != nullptr;
    }
};

// The bound read frame buffer's pixels as BGRA rows, bottom row first, packed without gaps; the pack alignment is
// left as it was.
void ReadBgraRows(UInt32 width, UInt32 height, UInt8* rows)
{
    GLint previousAlignment = 4;
    glGetIntegerv(GL_PACK_ALIGNMENT, &previousAlignment);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, static_cast<GLsizei>(width), static_cast<GLsizei>(height), GL_BGRA, GL_UNSIGNED_BYTE, rows);
    glPixelStorei(GL_PACK_ALIGNMENT, previousAlignment);
}
} // namespace

EglContext::~EglContext()
{
    Destroy();
}

Bool EglContext::HasFormat(const EglFrameBufferFormat& format)
{
    EGLDisplay display = OpenDisplay();
    return display != EGL_NO_DISPLAY && ChooseConfig(display, format) != nullptr;
}

Bool EglContext::Fail(const Char* what)
{
    Char text[128];
    std::snprintf(text, sizeof(text), "%s (EGL error 0x%04X)", what, static_cast<unsigned>(eglGetError()));
    mError = String(text);
    Destroy();
    return false;
}

Bool EglContext::Create(UInt32 width, UInt32 height, const EglContext* shareWith, const EglFrameBufferFormat& format)
{
    Destroy();
    mError = String();
    EGLDisplay display = OpenDisplay();
    if (display == EGL_NO_DISPLAY)
    {
        return Fail("No EGL display");
    }
    mDisplay = display;
    EGLConfig config = ChooseConfig(display, format);
    if (config == nullptr)
    {
        return Fail("No EGL configuration for a desktop OpenGL pbuffer");
    }
    mConfig = config;
    EGLint samples = 0;
    eglGetConfigAttrib(display, config, EGL_SAMPLES, &samples);
    mSamples = static_cast<UInt32>(samples);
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
    if (!CreateSurface(width, height))
    {
        const String reason = mError;
        Destroy();
        mError = reason;
        return false;
    }
    return true;
}

Bool EglContext::CreateSurface(UInt32 width, UInt32 height)
{
    if (mContext == nullptr)
    {
        mError = String("No OpenGL context");
        return false;
    }
    const Bool wasCurrent = IsCurrent();
    ReleaseSurfaceOnly();
    EGLDisplay display = static_cast<EGLDisplay>(mDisplay);
    const EGLint surfaceAttributes[] = {EGL_WIDTH, static_cast<EGLint>(width), EGL_HEIGHT, static_cast<EGLint>(height),
                                        EGL_NONE};
    EGLSurface surface = eglCreatePbufferSurface(display, static_cast<EGLConfig>(mConfig), surfaceAttributes);
    if (surface == EGL_NO_SURFACE)
    {
        Char text[128];
        std::snprintf(text, sizeof(text), "No pbuffer surface of %ux%u (EGL error 0x%04X)", width, height,
                      static_cast<unsigned>(eglGetError()));
        mError = String(text);
        if (wasCurrent)
        {
            eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, static_cast<EGLContext>(mContext));
        }
        return false;
    }
    mSurface = surface;
    mWidth = width;
    mHeight = height;
    if (wasCurrent)
    {
        return MakeCurrent();
    }
    return true;
}

void EglContext::ReleaseSurfaceOnly()
{
    if (mSurface == nullptr)
    {
        return;
    }
    EGLDisplay display = static_cast<EGLDisplay>(mDisplay);
    // A surface bound to the calling thread is unbound first; the context stays current without a frame buffer.
    if (eglGetCurrentSurface(EGL_DRAW) == static_cast<EGLSurface>(mSurface))
    {
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, static_cast<EGLContext>(mContext));
    }
    eglDestroySurface(display, static_cast<EGLSurface>(mSurface));
    mSurface = nullptr;
    mWidth = 0;
    mHeight = 0;
}

void EglContext::DestroySurface()
{
    ReleaseSurfaceOnly();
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
    mSamples = 0;
}

Bool EglContext::MakeCurrent()
{
    if (mContext == nullptr)
    {
        return false;
    }
    EGLSurface surface = mSurface != nullptr ? static_cast<EGLSurface>(mSurface) : EGL_NO_SURFACE;
    return eglMakeCurrent(static_cast<EGLDisplay>(mDisplay), surface, surface, static_cast<EGLContext>(mContext)) ==
           EGL_TRUE;
}

Bool EglContext::IsCurrent() const
{
    return mContext != nullptr && eglGetCurrentContext() == static_cast<EGLContext>(mContext);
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

SInt32 EglContext::Present()
{
    if (!IsCurrent() || mSurface == nullptr)
    {
        return EGL_BAD_SURFACE;
    }
    glFlush();
    // A pbuffer has no back buffer to show: swapping only reports the context's state, a lost one included.
    if (eglSwapBuffers(static_cast<EGLDisplay>(mDisplay), static_cast<EGLSurface>(mSurface)) != EGL_TRUE)
    {
        return eglGetError();
    }
    return 0;
}

Bool EglContext::ReadPixelsBgrx(Array<UInt8>& pixels) const
{
    if (!IsCurrent() || mSurface == nullptr)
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
    // The renderer may have left a frame buffer object bound for reading: the pbuffer is frame buffer 0. Reading a
    // multisampled default frame buffer resolves it.
    auto bindFramebuffer = reinterpret_cast<BindFramebufferFunction>(eglGetProcAddress("glBindFramebuffer"));
    GLint previousRead = 0;
    if (bindFramebuffer != nullptr)
    {
        glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previousRead);
        bindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    }
    ReadBgraRows(mWidth, mHeight, bottomUp.GetItems());
    if (bindFramebuffer != nullptr)
    {
        bindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(previousRead));
    }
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

Bool EglContext::ReadTexturePixelsBgra(UInt32 texture, UInt32 width, UInt32 height, Array<UInt8>& pixels)
{
    FramebufferCalls calls;
    if (eglGetCurrentContext() == EGL_NO_CONTEXT || texture == 0 || width == 0 || height == 0 || !calls.Load())
    {
        return false;
    }
    const SInt32 bytes = static_cast<SInt32>(width) * static_cast<SInt32>(height) * 4;
    if (!pixels.SetCount(bytes))
    {
        return false;
    }
    GLint previousRead = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previousRead);
    GLuint reader = 0;
    calls.generate(1, &reader);
    calls.bind(GL_READ_FRAMEBUFFER, reader);
    calls.attach(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    const Bool complete = calls.check(GL_READ_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (complete)
    {
        ReadBgraRows(width, height, pixels.GetItems());
    }
    calls.bind(GL_READ_FRAMEBUFFER, static_cast<GLuint>(previousRead));
    calls.remove(1, &reader);
    return complete;
}
} // namespace Vesk::Platform
