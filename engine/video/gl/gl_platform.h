// Vesk::Video::GlPlatform: the GL entry-point layer. No GL object of the back ends calls the driver directly: every
// GL function they use is a wrapper here under its standard name (GlPlatform::glBindBuffer, ...), generated from
// the one table in gl_entry_point_table.h. A wrapper counts its call and forwards to the driver function that the
// layer loaded: the OpenGL 1.1 functions from the system library, the later ones through EGL, and for the variant
// entry points the EXT, core or APPLE function that the capability flags of the platform record choose.
//
// The layer also owns the one platform record (gl_capabilities.h): Init creates it on the first call and probes the
// driver into it, DeInit destroys it with the last matching call. Both run on the thread that owns the current GL
// context; every entry point is called on that thread (the render thread).
#pragma once

#include "engine/base/types.h"
#include "engine/video/gl/gl_api.h"
#include "engine/video/gl/gl_entry_point_table.h"

namespace Vesk::Video::GlPlatform
{
class Info;

// One value per entry point of the table, then the layer's own multisample resolve; the index of its call counter.
// clang-format off
enum class EntryPoint : UInt32
{
#define VESK_GL_ENTRY_POINT_ENUM(Kind, Name, Ret, Params, Args) Name,
    VESK_GL_SYSTEM_ENTRY_POINTS(VESK_GL_ENTRY_POINT_ENUM)
    VESK_GL_LOADED_ENTRY_POINTS(VESK_GL_ENTRY_POINT_ENUM)
    VESK_GL_VARIANT_ENTRY_POINTS(VESK_GL_ENTRY_POINT_ENUM)
    VESK_GL_NO_OP_ENTRY_POINTS(VESK_GL_ENTRY_POINT_ENUM)
    VESK_GL_ES30_ENTRY_POINTS(VESK_GL_ENTRY_POINT_ENUM)
#undef VESK_GL_ENTRY_POINT_ENUM
    ResolveMultisampleFramebuffer,
    NumberOfEntryPoints
};
// clang-format on

// The wrappers.
#define VESK_GL_DECLARE_WRAPPER(Kind, Name, Ret, Params, Args) Ret gl##Name Params;
VESK_GL_SYSTEM_ENTRY_POINTS(VESK_GL_DECLARE_WRAPPER)
VESK_GL_LOADED_ENTRY_POINTS(VESK_GL_DECLARE_WRAPPER)
VESK_GL_VARIANT_ENTRY_POINTS(VESK_GL_DECLARE_WRAPPER)
VESK_GL_NO_OP_ENTRY_POINTS(VESK_GL_DECLARE_WRAPPER)
VESK_GL_ES30_ENTRY_POINTS(VESK_GL_DECLARE_WRAPPER)
#undef VESK_GL_DECLARE_WRAPPER

// Blits the rectangle (0, 0, width, height) of the bound read frame buffer onto the bound draw frame buffer,
// colour, depth and stencil, with GL_NEAREST: glBlitFramebuffer when loaded, else glBlitFramebufferEXT, else nothing.
void ResolveMultisampleFramebuffer(SInt32 width, SInt32 height);

// The name of the frame buffer bound to GL_FRAMEBUFFER (0 for the window's), as glGetIntegerv reports it.
GLuint GetFramebufferBinding();

// The driver functions behind the wrappers. Null until loaded; a test may put functions of its own in and must put
// the previous ones back.
struct Driver
{
#define VESK_GL_DRIVER_System(Name, Ret, Params) Ret(GL_APIENTRY* Name) Params = nullptr;
#define VESK_GL_DRIVER_Loaded(Name, Ret, Params) Ret(GL_APIENTRY* Name) Params = nullptr;
#define VESK_GL_DRIVER_Adapted(Name, Ret, Params)
#define VESK_GL_DRIVER_NoOp(Name, Ret, Params)
#define VESK_GL_DRIVER_Framebuffer(Name, Ret, Params)                                                                  \
    Ret(GL_APIENTRY* Name) Params = nullptr;                                                                           \
    Ret(GL_APIENTRY* Name##EXT) Params = nullptr;
#define VESK_GL_DRIVER_VertexArray(Name, Ret, Params)                                                                  \
    Ret(GL_APIENTRY* Name) Params = nullptr;                                                                           \
    Ret(GL_APIENTRY* Name##APPLE) Params = nullptr;
#define VESK_GL_DRIVER_TextureArray(Name, Ret, Params) Ret(GL_APIENTRY* Name) Params = nullptr;
#define VESK_GL_DRIVER_Multisample(Name, Ret, Params)                                                                  \
    Ret(GL_APIENTRY* Name) Params = nullptr;                                                                           \
    Ret(GL_APIENTRY* Name##EXT) Params = nullptr;
#define VESK_GL_DRIVER_ROW(Kind, Name, Ret, Params, Args) VESK_GL_DRIVER_##Kind(Name, Ret, Params)
    VESK_GL_SYSTEM_ENTRY_POINTS(VESK_GL_DRIVER_ROW)
    VESK_GL_LOADED_ENTRY_POINTS(VESK_GL_DRIVER_ROW)
    VESK_GL_VARIANT_ENTRY_POINTS(VESK_GL_DRIVER_ROW)
    VESK_GL_ES30_ENTRY_POINTS(VESK_GL_DRIVER_ROW)
#undef VESK_GL_DRIVER_ROW

    // The desktop functions behind the adapted wrappers and the resolve.
    void(GL_APIENTRY* ClearDepth)(double depth) = nullptr;
    void(GL_APIENTRY* DepthRange)(double nearValue, double farValue) = nullptr;
    void(GL_APIENTRY* BufferData)(GLenum target, GLsizeiptr size, const void* data, GLenum usage) = nullptr;
    void(GL_APIENTRY* BufferSubData)(GLenum target, GLintptr offset, GLsizeiptr size, const void* data) = nullptr;
    void(GL_APIENTRY* BlitFramebuffer)(GLint srcX0, GLint srcY0, GLint srcX1, GLint srcY1, GLint dstX0, GLint dstY0,
                                       GLint dstX1, GLint dstY1, GLbitfield mask, GLenum filter) = nullptr;
    void(GL_APIENTRY* BlitFramebufferEXT)(GLint srcX0, GLint srcY0, GLint srcX1, GLint srcY1, GLint dstX0, GLint dstY0,
                                          GLint dstX1, GLint dstY1, GLbitfield mask, GLenum filter) = nullptr;
};
Driver& GetDriver();

// Finds a driver function by its GL name ("glGenBuffers"); null when the driver has none.
using ProcAddress = void (*)();
using ProcAddressLoader = ProcAddress (*)(const Char* name);
// Where LoadDriver finds the functions: the OpenGL 1.1 ones in the system library and every other one through EGL,
// unless a test hands in finders of its own (null puts the default back).
void SetDriverSources(ProcAddressLoader systemFunctions, ProcAddressLoader loadedFunctions);
// Fills the driver table from the two sources; Init runs it on every call.
void LoadDriver();

// How often each wrapper was called since the last reset; render thread only.
UInt64 GetCallCount(EntryPoint entryPoint);
UInt64 GetTotalCallCount();
void ResetCallCounts();

// The life cycle of the platform record. Init loads the driver functions, creates the record on the first call and
// probes the driver (false, and no record, when the driver has no frame buffer objects) and counts the calls; the
// option is not used. DeInit undoes one successful Init and destroys the record with the last one; false without
// a matching Init. GetInfo answers the record or null.
Bool Init(Bool option);
Bool DeInit();
Info* GetInfo();

// A process-wide graphics setting that engine Start hands over from its configuration; nothing reads it yet.
void SetGraphicsGlobalFlag(Bool flag);
Bool GetGraphicsGlobalFlag();
} // namespace Vesk::Video::GlPlatform
