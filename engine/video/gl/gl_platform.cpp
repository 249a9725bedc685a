#include "engine/video/gl/gl_platform.h"

#include "engine/video/gl/gl_capabilities.h"

#include "engine/base/mutex.h"

#include <EGL/egl.h>

#include <atomic>

namespace Vesk::Video::GlPlatform
{
ProcAddress FindSystemFunction(const Char* name);

namespace
{
Driver gDriver;
UInt64 gCallCounts[static_cast<UInt32>(EntryPoint::NumberOfEntryPoints)] = {};

System::Mutex gLock;
Info* gInfo = nullptr;
SInt32 gReferenceCount = 0;
std::atomic<Bool> gGraphicsGlobalFlag{false};

ProcAddress LoadThroughEgl(const Char* name)
{
    return eglGetProcAddress(name);
}

ProcAddressLoader gSystemSource = &FindSystemFunction;
ProcAddressLoader gLoadedSource = &LoadThroughEgl;

inline void Count(EntryPoint entryPoint)
{
    ++gCallCounts[static_cast<UInt32>(entryPoint)];
}

inline Bool IsPlatformFlagSet(Capability capability)
{
    const Info* info = gInfo;
    return info != nullptr && info->IsSet(capability);
}

template <class F> void Load(F& pointer, ProcAddress address)
{
    pointer = reinterpret_cast<F>(address);
}
} // namespace

Driver& GetDriver()
{
    return gDriver;
}

void SetDriverSources(ProcAddressLoader systemFunctions, ProcAddressLoader loadedFunctions)
{
    gSystemSource = systemFunctions != nullptr ? systemFunctions : &FindSystemFunction;
    gLoadedSource = loadedFunctions != nullptr ? loadedFunctions : &LoadThroughEgl;
}

void LoadDriver()
{
    Driver& d = gDriver;
    const ProcAddressLoader system = gSystemSource;
    const ProcAddressLoader loader = gLoadedSource;
#define VESK_GL_LOAD_System(Name) Load(d.Name, system("gl" #Name));
#define VESK_GL_LOAD_Loaded(Name) Load(d.Name, loader("gl" #Name));
#define VESK_GL_LOAD_Adapted(Name)
#define VESK_GL_LOAD_NoOp(Name)
#define VESK_GL_LOAD_Framebuffer(Name)                                                                                 \
    Load(d.Name, loader("gl" #Name));                                                                                  \
    Load(d.Name##EXT, loader("gl" #Name "EXT"));
#define VESK_GL_LOAD_VertexArray(Name)                                                                                 \
    Load(d.Name, loader("gl" #Name));                                                                                  \
    Load(d.Name##APPLE, loader("gl" #Name "APPLE"));
#define VESK_GL_LOAD_TextureArray(Name) Load(d.Name, loader("gl" #Name));
#define VESK_GL_LOAD_Multisample(Name)                                                                                 \
    Load(d.Name, loader("gl" #Name));                                                                                  \
    Load(d.Name##EXT, loader("gl" #Name "EXT"));
#define VESK_GL_LOAD_ROW(Kind, Name, Ret, Params, Args) VESK_GL_LOAD_##Kind(Name)
    VESK_GL_SYSTEM_ENTRY_POINTS(VESK_GL_LOAD_ROW)
    VESK_GL_LOADED_ENTRY_POINTS(VESK_GL_LOAD_ROW)
    VESK_GL_VARIANT_ENTRY_POINTS(VESK_GL_LOAD_ROW)
    VESK_GL_ES30_ENTRY_POINTS(VESK_GL_LOAD_ROW)
#undef VESK_GL_LOAD_ROW
    Load(d.ClearDepth, system("glClearDepth"));
    Load(d.DepthRange, system("glDepthRange"));
    Load(d.BufferData, loader("glBufferData"));
    Load(d.BufferSubData, loader("glBufferSubData"));
    Load(d.BlitFramebuffer, loader("glBlitFramebuffer"));
    Load(d.BlitFramebufferEXT, loader("glBlitFramebufferEXT"));
}

UInt64 GetCallCount(EntryPoint entryPoint)
{
    return gCallCounts[static_cast<UInt32>(entryPoint)];
}

UInt64 GetTotalCallCount()
{
    UInt64 total = 0;
    for (UInt64 count : gCallCounts)
    {
        total += count;
    }
    return total;
}

void ResetCallCounts()
{
    for (UInt64& count : gCallCounts)
    {
        count = 0;
    }
}

// ---- the generated wrappers
#define VESK_GL_DEFINE_Direct(Name, Ret, Params, Args)                                                                 \
    Ret gl##Name Params                                                                                                \
    {                                                                                                                  \
        Count(EntryPoint::Name);                                                                                       \
        return gDriver.Name Args;                                                                                      \
    }
#define VESK_GL_DEFINE_System(Name, Ret, Params, Args) VESK_GL_DEFINE_Direct(Name, Ret, Params, Args)
#define VESK_GL_DEFINE_Loaded(Name, Ret, Params, Args) VESK_GL_DEFINE_Direct(Name, Ret, Params, Args)
#define VESK_GL_DEFINE_Adapted(Name, Ret, Params, Args)
// A variant calls the first function whose condition holds and that the driver has; with none, nothing is called
// and the result is 0.
#define VESK_GL_DEFINE_Choice(Name, Ret, Params, Args, First, FirstWhen, Second, SecondWhen)                           \
    Ret gl##Name Params                                                                                                \
    {                                                                                                                  \
        Count(EntryPoint::Name);                                                                                       \
        if ((FirstWhen) && gDriver.First != nullptr)                                                                   \
        {                                                                                                              \
            return gDriver.First Args;                                                                                 \
        }                                                                                                              \
        if ((SecondWhen) && gDriver.Second != nullptr)                                                                 \
        {                                                                                                              \
            return gDriver.Second Args;                                                                                \
        }                                                                                                              \
        return Ret();                                                                                                  \
    }
#define VESK_GL_DEFINE_Framebuffer(Name, Ret, Params, Args)                                                            \
    VESK_GL_DEFINE_Choice(Name, Ret, Params, Args, Name##EXT, IsPlatformFlagSet(Capability::ExtFramebufferObject),     \
                          Name, IsPlatformFlagSet(Capability::FramebufferObject))
#define VESK_GL_DEFINE_VertexArray(Name, Ret, Params, Args)                                                            \
    VESK_GL_DEFINE_Choice(Name, Ret, Params, Args, Name, IsPlatformFlagSet(Capability::VertexArrayObject),             \
                          Name##APPLE, IsPlatformFlagSet(Capability::AppleVertexArrayObject))
#define VESK_GL_DEFINE_TextureArray(Name, Ret, Params, Args)                                                           \
    VESK_GL_DEFINE_Choice(Name, Ret, Params, Args, Name, IsPlatformFlagSet(Capability::TextureArray), Name, false)
#define VESK_GL_DEFINE_Multisample(Name, Ret, Params, Args)                                                            \
    VESK_GL_DEFINE_Choice(Name, Ret, Params, Args, Name, true, Name##EXT, true)
#define VESK_GL_DEFINE_NoOp(Name, Ret, Params, Args)
#define VESK_GL_DEFINE_ROW(Kind, Name, Ret, Params, Args) VESK_GL_DEFINE_##Kind(Name, Ret, Params, Args)
VESK_GL_SYSTEM_ENTRY_POINTS(VESK_GL_DEFINE_ROW)
VESK_GL_LOADED_ENTRY_POINTS(VESK_GL_DEFINE_ROW)
VESK_GL_VARIANT_ENTRY_POINTS(VESK_GL_DEFINE_ROW)
VESK_GL_ES30_ENTRY_POINTS(VESK_GL_DEFINE_ROW)
#undef VESK_GL_DEFINE_ROW

// ---- the adapted wrappers
void glClearDepthf(GLfloat depth)
{
    Count(EntryPoint::ClearDepthf);
    gDriver.ClearDepth(static_cast<double>(depth));
}

void glDepthRangef(GLfloat n, GLfloat f)
{
    Count(EntryPoint::DepthRangef);
    gDriver.DepthRange(static_cast<double>(n), static_cast<double>(f));
}

void glBufferData(GLenum target, GLint size, const void* data, GLenum usage)
{
    Count(EntryPoint::BufferData);
    gDriver.BufferData(target, static_cast<GLsizeiptr>(size), data, usage);
}

void glBufferSubData(GLenum target, GLint offset, GLint size, const void* data)
{
    Count(EntryPoint::BufferSubData);
    gDriver.BufferSubData(target, static_cast<GLintptr>(offset), static_cast<GLsizeiptr>(size), data);
}

// ---- the no-op wrappers: desktop GL needs none of them
void glDiscardFramebufferEXT(GLenum, GLsizei, const GLenum*)
{
    Count(EntryPoint::DiscardFramebufferEXT);
}

void glGetShaderPrecisionFormat(GLenum, GLenum, GLint*, GLint*)
{
    Count(EntryPoint::GetShaderPrecisionFormat);
}

void glReleaseShaderCompiler()
{
    Count(EntryPoint::ReleaseShaderCompiler);
}

void glShaderBinary(GLsizei, const GLuint*, GLenum, const void*, GLsizei)
{
    Count(EntryPoint::ShaderBinary);
}

void ResolveMultisampleFramebuffer(SInt32 width, SInt32 height)
{
    Count(EntryPoint::ResolveMultisampleFramebuffer);
    const GLbitfield mask = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
    if (gDriver.BlitFramebuffer != nullptr)
    {
        gDriver.BlitFramebuffer(0, 0, width, height, 0, 0, width, height, mask, GL_NEAREST);
    }
    else if (gDriver.BlitFramebufferEXT != nullptr)
    {
        gDriver.BlitFramebufferEXT(0, 0, width, height, 0, 0, width, height, mask, GL_NEAREST);
    }
}

GLuint GetFramebufferBinding()
{
    GLint binding = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &binding);
    return static_cast<GLuint>(binding);
}

// ---- the platform record
Bool Init(Bool)
{
    gLock.Lock();
    LoadDriver();
    if (gInfo == nullptr)
    {
        Info* info = new Info();
        if (!info->ReadCapabilities())
        {
            delete info;
            gLock.Unlock();
            return false;
        }
        gInfo = info;
    }
    ++gReferenceCount;
    gLock.Unlock();
    return true;
}

Bool DeInit()
{
    gLock.Lock();
    Bool done = false;
    if (gInfo != nullptr && gReferenceCount > 0)
    {
        if (--gReferenceCount == 0)
        {
            delete gInfo;
            gInfo = nullptr;
        }
        done = true;
    }
    gLock.Unlock();
    return done;
}

Info* GetInfo()
{
    return gInfo;
}

void SetGraphicsGlobalFlag(Bool flag)
{
    gGraphicsGlobalFlag.store(flag);
}

Bool GetGraphicsGlobalFlag()
{
    return gGraphicsGlobalFlag.load();
}
} // namespace Vesk::Video::GlPlatform
