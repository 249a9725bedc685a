#include "platform/egl/egl_adapter.h"

#include "platform/egl/egl_context.h"

#include <EGL/egl.h>
#include <GL/gl.h>

#include <cstring>

#ifndef GL_NUM_EXTENSIONS
#define GL_NUM_EXTENSIONS 0x821D
#endif
#ifndef GL_MAJOR_VERSION
#define GL_MAJOR_VERSION 0x821B
#endif
#ifndef GL_MINOR_VERSION
#define GL_MINOR_VERSION 0x821C
#endif

namespace Vesk::Platform
{
namespace
{
String GlText(GLenum name)
{
    const GLubyte* text = glGetString(name);
    return text != nullptr ? String(reinterpret_cast<const Char*>(text)) : String();
}

using GetStringiFunction = const GLubyte* (*)(GLenum, GLuint);

Bool HasExtension(const Char* wanted)
{
    auto getStringi = reinterpret_cast<GetStringiFunction>(eglGetProcAddress("glGetStringi"));
    if (getStringi != nullptr)
    {
        GLint count = 0;
        glGetIntegerv(GL_NUM_EXTENSIONS, &count);
        for (GLint i = 0; i < count; ++i)
        {
            const GLubyte* name = getStringi(GL_EXTENSIONS, static_cast<GLuint>(i));
            if (name != nullptr && std::strcmp(reinterpret_cast<const char*>(name), wanted) == 0)
            {
                return true;
            }
        }
        return false;
    }
    const GLubyte* all = glGetString(GL_EXTENSIONS);
    if (all == nullptr)
    {
        return false;
    }
    // Whole names only: the list is separated by spaces.
    const std::size_t length = std::strlen(wanted);
    for (const char* at = reinterpret_cast<const char*>(all); (at = std::strstr(at, wanted)) != nullptr; at += length)
    {
        const Bool startsName = at == reinterpret_cast<const char*>(all) || at[-1] == ' ';
        if (startsName && (at[length] == ' ' || at[length] == '\0'))
        {
            return true;
        }
    }
    return false;
}

// Puts back the context, surfaces and display that were current on the thread.
class CurrentContextKeeper
{
public:
    CurrentContextKeeper()
        : mDisplay(eglGetCurrentDisplay()), mDraw(eglGetCurrentSurface(EGL_DRAW)),
          mRead(eglGetCurrentSurface(EGL_READ)), mContext(eglGetCurrentContext())
    {
    }
    ~CurrentContextKeeper()
    {
        if (mContext != EGL_NO_CONTEXT)
        {
            eglMakeCurrent(mDisplay, mDraw, mRead, mContext);
        }
    }
    CurrentContextKeeper(const CurrentContextKeeper&) = delete;
    CurrentContextKeeper& operator=(const CurrentContextKeeper&) = delete;

private:
    EGLDisplay mDisplay;
    EGLSurface mDraw;
    EGLSurface mRead;
    EGLContext mContext;
};
} // namespace

UInt32 EglAdapter::GetCount()
{
    return EglContext::HasFormat(EglFrameBufferFormat{0, 0, 0, 0}) ? 1 : 0;
}

Bool EglAdapter::Query(UInt32 adapter, EglAdapterReport& report, String& error)
{
    if (adapter >= GetCount())
    {
        error = String("No such adapter");
        return false;
    }
    CurrentContextKeeper keeper;
    EglContext context;
    if (!context.Create(1, 1, nullptr, EglFrameBufferFormat{0, 0, 0, 0}) || !context.MakeCurrent())
    {
        error = context.GetError();
        return false;
    }
    report.vendor = GlText(GL_VENDOR);
    report.renderer = GlText(GL_RENDERER);
    report.version = GlText(GL_VERSION);
    GLint size = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
    report.maxTextureSize = size;
    GLint major = 0;
    GLint minor = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    const Bool core46 = major > 4 || (major == 4 && minor >= 6);
    report.anisotropicFiltering = core46 || HasExtension("GL_EXT_texture_filter_anisotropic") ||
                                  HasExtension("GL_ARB_texture_filter_anisotropic");
    context.Destroy();
    return true;
}
} // namespace Vesk::Platform
