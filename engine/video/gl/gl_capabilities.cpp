#include "engine/video/gl/gl_capabilities.h"

#include "engine/base/string_utils.h"
#include "engine/video/gl/gl_platform.h"

namespace Vesk::Video::GlPlatform
{
namespace
{
struct CapabilityRow
{
    const Char* extension;
    const Char* alternative;
    Bool forced;
};

constexpr CapabilityRow kCapabilityRows[] = {
#define VESK_GL_CAPABILITY_ROW(Name, Extension, Alternative, Forced) {Extension, Alternative, Forced},
    VESK_GL_CAPABILITIES(VESK_GL_CAPABILITY_ROW)
#undef VESK_GL_CAPABILITY_ROW
};

String ReadString(GLenum name)
{
    const GLubyte* text = glGetString(name);
    return text != nullptr ? String(reinterpret_cast<const Char*>(text)) : String();
}

SInt32 gMaxVertexAttribs = 0;
SInt32 gMaxVertexUniformVectors = 0;
SInt32 gMaxVertexTextureUnits = 0;
SInt32 gMaxFragmentUniformVectors = 0;
SInt32 gMaxFragmentTextureUnits = 0;
SInt32 gMaxVaryingVectors = 0;

Bool IsFlagSet(Capability capability)
{
    const Info* info = GetInfo();
    return info != nullptr && info->IsSet(capability);
}
} // namespace

Bool Info::ReadCapabilities()
{
    mVendor = ReadString(GL_VENDOR);
    mRenderer = ReadString(GL_RENDERER);
    mVersion = ReadString(GL_VERSION);

    GLint major = 0;
    GLint minor = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    // 3.0, 3.1 and 3.3 contexts list their extensions in one string; 3.2 and 4.x ones by index.
    const Bool indexed = major > 3 || (major == 3 && minor == 2);

    mExtensions.Clear();
    if (indexed)
    {
        GLint count = 0;
        glGetIntegerv(GL_NUM_EXTENSIONS, &count);
        for (GLint i = 0; i < count; ++i)
        {
            const GLubyte* name = glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i));
            if (name != nullptr)
            {
                mExtensions.Add(String(reinterpret_cast<const Char*>(name)));
            }
        }
    }
    else
    {
        Util::SplitString(ReadString(GL_EXTENSIONS), ' ', mExtensions, false);
    }

    for (UInt32 i = 0; i < static_cast<UInt32>(Capability::NumberOfCapabilities); ++i)
    {
        const CapabilityRow& row = kCapabilityRows[i];
        mFlags[i] = (indexed && row.forced) || HasExtension(String(row.extension)) ||
                    (row.alternative != nullptr && HasExtension(String(row.alternative)));
        if (static_cast<Capability>(i) == Capability::FramebufferObject && !IsSet(Capability::ExtFramebufferObject) &&
            !IsSet(Capability::FramebufferObject))
        {
            return false;
        }
    }
    if (IsSet(Capability::AnisotropicFiltering))
    {
        glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &mMaxAnisotropy);
    }
    return true;
}

#define VESK_GL_DEFINE_CONSTANT_QUERY(Name, Answer)                                                                    \
    Bool Name()                                                                                                        \
    {                                                                                                                  \
        return Answer;                                                                                                 \
    }
VESK_GL_CONSTANT_QUERIES(VESK_GL_DEFINE_CONSTANT_QUERY)
#undef VESK_GL_DEFINE_CONSTANT_QUERY

#define VESK_GL_DEFINE_FLAG_QUERY(Name, Flag)                                                                          \
    Bool Name()                                                                                                        \
    {                                                                                                                  \
        return IsFlagSet(Capability::Flag);                                                                            \
    }
VESK_GL_FLAG_QUERIES(VESK_GL_DEFINE_FLAG_QUERY)
#undef VESK_GL_DEFINE_FLAG_QUERY

Bool IsShaderTextureLodSupported()
{
    return IsFlagSet(Capability::ExtShaderTextureLod) || IsFlagSet(Capability::ArbShaderTextureLod);
}

Bool IsRgtcSupported()
{
    return IsFlagSet(Capability::ArbRgtc) || IsFlagSet(Capability::ExtRgtc);
}

Bool IsAstcFullSupported()
{
    return IsFlagSet(Capability::AstcHdr) && IsFlagSet(Capability::AstcLdr);
}

Bool IsVertexArrayObjectSupported()
{
    return IsFlagSet(Capability::VertexArrayObject) || IsFlagSet(Capability::AppleVertexArrayObject);
}

Bool IsShadowSamplerSupported()
{
    return IsFlagSet(Capability::ExtShadowSamplers) || IsFlagSet(Capability::ArbFragmentProgramShadow) ||
           (IsFlagSet(Capability::ArbFragmentProgram) && IsFlagSet(Capability::ArbShadow));
}

Bool HasExtension(const String& name)
{
    const Info* info = GetInfo();
    return info != nullptr && info->HasExtension(name);
}

Bool InitLimits(Bool)
{
    glEnable(GL_MULTISAMPLE);
    GLint value = 0;
    glGetIntegerv(GL_MAX_VERTEX_ATTRIBS, &value);
    gMaxVertexAttribs = value;
    value = 0;
    glGetIntegerv(GL_MAX_VERTEX_UNIFORM_COMPONENTS, &value);
    gMaxVertexUniformVectors = value / 4;
    value = 0;
    glGetIntegerv(GL_MAX_VERTEX_TEXTURE_IMAGE_UNITS, &value);
    gMaxVertexTextureUnits = value;
    value = 0;
    glGetIntegerv(GL_MAX_FRAGMENT_UNIFORM_COMPONENTS, &value);
    gMaxFragmentUniformVectors = value / 4;
    value = 0;
    glGetIntegerv(GL_MAX_TEXTURE_IMAGE_UNITS, &value);
    gMaxFragmentTextureUnits = value;
    value = 0;
    glGetIntegerv(GL_MAX_VARYING_FLOATS, &value);
    gMaxVaryingVectors = value / 4;
    return true;
}

Bool DeInitLimits()
{
    return true;
}

SInt32 GetMaxVertexAttribs()
{
    return gMaxVertexAttribs;
}

SInt32 GetMaxVertexUniformVectors()
{
    return gMaxVertexUniformVectors;
}

SInt32 GetMaxVertexTextureUnits()
{
    return gMaxVertexTextureUnits;
}

SInt32 GetMaxFragmentUniformVectors()
{
    return gMaxFragmentUniformVectors;
}

SInt32 GetMaxFragmentTextureUnits()
{
    return gMaxFragmentTextureUnits;
}

SInt32 GetMaxVaryingVectors()
{
    return gMaxVaryingVectors;
}

Float GetMaxTextureMaxAnisotropy()
{
    const Info* info = GetInfo();
    return info != nullptr ? info->GetMaxAnisotropy() : 1.0f;
}
} // namespace Vesk::Video::GlPlatform
