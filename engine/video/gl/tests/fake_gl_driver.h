// A driver of the tests' own behind the entry-point layer: it answers the probe's queries from a description
// (version, extension list, limits) and records which variant functions were called with what. Installing it
// replaces the layer's driver sources; the destructor puts the real ones back and clears the platform record.
#pragma once

#include "engine/video/gl/gl_capabilities.h"
#include "engine/video/gl/gl_platform.h"

#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace GlTest
{
using namespace Vesk;
using namespace Vesk::Video;

struct FakeDriverState
{
    GLint major = 4;
    GLint minor = 5;
    std::vector<std::string> extensions;
    std::map<GLenum, GLint> integers;
    GLfloat maxAnisotropy = 16.0f;
    std::string joined;
    // Calls of the recording functions, by driver function name.
    std::vector<std::string> calls;
    double clearDepth = -1;
    GLsizeiptr bufferSize = 0;
};

inline FakeDriverState& Fake()
{
    static FakeDriverState state;
    return state;
}

namespace FakeFunctions
{
inline const GLubyte* GetString(GLenum name)
{
    static const char* vendor = "Fake vendor";
    switch (name)
    {
    case GL_VENDOR:
        return reinterpret_cast<const GLubyte*>(vendor);
    case GL_EXTENSIONS:
        Fake().joined.clear();
        for (const std::string& e : Fake().extensions)
        {
            Fake().joined += (Fake().joined.empty() ? "" : " ") + e;
        }
        return reinterpret_cast<const GLubyte*>(Fake().joined.c_str());
    default:
        return nullptr;
    }
}
inline const GLubyte* GetStringi(GLenum, GLuint index)
{
    return reinterpret_cast<const GLubyte*>(Fake().extensions.at(index).c_str());
}
inline void GetIntegerv(GLenum name, GLint* value)
{
    if (name == GL_MAJOR_VERSION)
    {
        *value = Fake().major;
    }
    else if (name == GL_MINOR_VERSION)
    {
        *value = Fake().minor;
    }
    else if (name == GL_NUM_EXTENSIONS)
    {
        *value = static_cast<GLint>(Fake().extensions.size());
    }
    else if (Fake().integers.count(name) != 0)
    {
        *value = Fake().integers[name];
    }
}
inline void GetFloatv(GLenum, GLfloat* value)
{
    *value = Fake().maxAnisotropy;
}
inline void Enable(GLenum)
{
    Fake().calls.push_back("glEnable");
}
inline void BindFramebuffer(GLenum, GLuint)
{
    Fake().calls.push_back("glBindFramebuffer");
}
inline void BindFramebufferEXT(GLenum, GLuint)
{
    Fake().calls.push_back("glBindFramebufferEXT");
}
inline void GenVertexArrays(GLsizei n, GLuint* arrays)
{
    Fake().calls.push_back("glGenVertexArrays");
    for (GLsizei i = 0; i < n; ++i)
    {
        arrays[i] = 7;
    }
}
inline GLboolean IsVertexArray(GLuint)
{
    return GL_TRUE;
}
inline void ClearDepth(double depth)
{
    Fake().clearDepth = depth;
}
inline void BufferData(GLenum, GLsizeiptr size, const void*, GLenum)
{
    Fake().bufferSize = size;
}
inline void RenderbufferStorageMultisampleEXT(GLenum, GLsizei, GLenum, GLsizei, GLsizei)
{
    Fake().calls.push_back("glRenderbufferStorageMultisampleEXT");
}

template <class F> GlPlatform::ProcAddress Address(F function)
{
    return reinterpret_cast<GlPlatform::ProcAddress>(function);
}

inline GlPlatform::ProcAddress Find(const Char* name)
{
    static const std::map<std::string, GlPlatform::ProcAddress> functions = {
        {"glGetString", Address(&GetString)},
        {"glGetStringi", Address(&GetStringi)},
        {"glGetIntegerv", Address(&GetIntegerv)},
        {"glGetFloatv", Address(&GetFloatv)},
        {"glEnable", Address(&Enable)},
        {"glBindFramebuffer", Address(&BindFramebuffer)},
        {"glBindFramebufferEXT", Address(&BindFramebufferEXT)},
        {"glGenVertexArrays", Address(&GenVertexArrays)},
        {"glGenVertexArraysAPPLE", Address(&GenVertexArrays)},
        {"glIsVertexArray", Address(&IsVertexArray)},
        {"glClearDepth", Address(&ClearDepth)},
        {"glBufferData", Address(&BufferData)},
        {"glRenderbufferStorageMultisampleEXT", Address(&RenderbufferStorageMultisampleEXT)},
    };
    auto found = functions.find(name);
    return found != functions.end() ? found->second : nullptr;
}
} // namespace FakeFunctions

// Installs the fake driver for one test with the given version and extensions; Init is the caller's.
class FakeDriver
{
public:
    FakeDriver(GLint major, GLint minor, std::vector<std::string> extensions)
    {
        Fake() = FakeDriverState();
        Fake().major = major;
        Fake().minor = minor;
        Fake().extensions = std::move(extensions);
        mSaved = GlPlatform::GetDriver();
        GlPlatform::SetDriverSources(&FakeFunctions::Find, &FakeFunctions::Find);
        GlPlatform::LoadDriver();
    }
    FakeDriver(const FakeDriver&) = delete;
    FakeDriver& operator=(const FakeDriver&) = delete;
    ~FakeDriver()
    {
        while (GlPlatform::DeInit())
        {
        }
        GlPlatform::SetDriverSources(nullptr, nullptr);
        GlPlatform::GetDriver() = mSaved;
    }

private:
    GlPlatform::Driver mSaved;
};
} // namespace GlTest
