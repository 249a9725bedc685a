// The OpenGL 1.1 functions of the system library, by name. This is the one file of the back end that sees the
// system's GL prototypes; it hands their addresses to the entry-point layer as untyped pointers.
#include "engine/base/types.h"
#include "engine/video/gl/gl_entry_point_table.h"

#include <GL/gl.h>

#include <cstring>

namespace Vesk::Video::GlPlatform
{
using ProcAddress = void (*)();
ProcAddress FindSystemFunction(const Char* name);

namespace
{
struct SystemFunction
{
    const Char* name;
    ProcAddress address;
};

#define VESK_GL_SYSTEM_System(Name) {"gl" #Name, reinterpret_cast<ProcAddress>(&::gl##Name)},
#define VESK_GL_SYSTEM_Adapted(Name)
#define VESK_GL_SYSTEM_ROW(Kind, Name, Ret, Params, Args) VESK_GL_SYSTEM_##Kind(Name)
const SystemFunction kSystemFunctions[] = {
    VESK_GL_SYSTEM_ENTRY_POINTS(VESK_GL_SYSTEM_ROW)
    // The desktop functions behind glClearDepthf and glDepthRangef.
    {"glClearDepth", reinterpret_cast<ProcAddress>(&::glClearDepth)},
    {"glDepthRange", reinterpret_cast<ProcAddress>(&::glDepthRange)},
};
#undef VESK_GL_SYSTEM_ROW
#undef VESK_GL_SYSTEM_Adapted
#undef VESK_GL_SYSTEM_System
} // namespace

ProcAddress FindSystemFunction(const Char* name)
{
    for (const SystemFunction& function : kSystemFunctions)
    {
        if (std::strcmp(function.name, name) == 0)
        {
            return function.address;
        }
    }
    return nullptr;
}
} // namespace Vesk::Video::GlPlatform
