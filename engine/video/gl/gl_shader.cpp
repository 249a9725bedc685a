#include "engine/video/gl/gl_shader.h"

#include "engine/base/error_output.h"
#include "engine/base/method_call.h"
#include "engine/video/gl/gl_platform.h"
#include "engine/video/gl/gl_shader_source.h"

#include <vector>

namespace Vesk::Video::GlEs20
{
using namespace GlPlatform;

String ReadInfoLog(GLuint object, Bool program)
{
    GLint length = 0;
    if (program)
    {
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    }
    else
    {
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    }
    const GLsizei size = length > 0 ? length : 0;
    std::vector<GLchar> log(static_cast<std::size_t>(size) + 1, 0);
    if (program)
    {
        glGetProgramInfoLog(object, size, nullptr, log.data());
    }
    else
    {
        glGetShaderInfoLog(object, size, nullptr, log.data());
    }
    log[static_cast<std::size_t>(size)] = 0;
    return String(log.data());
}

Bool CompileGlShader(GLuint shader, const String& source)
{
    const GLchar* text = source.Begin();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    return compiled == GL_TRUE;
}

Bool LinkGlProgram(GLuint program)
{
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    return linked == GL_TRUE;
}

Shader::Shader(IRenderer* renderer) : Video::Shader(renderer) {}

Shader::~Shader() = default;

VESK_VIDEO_BACK_END_RECORD(GlEs20, Shader, Video::Shader)

const IObject::ClassInfo& Shader::GetClassInfo() const
{
    return GetStaticClassInfo();
}

Bool Shader::SetShaderType(IEnums::ShaderType type)
{
    mType = type;
    return true;
}

Bool Shader::SetSource(const String& source)
{
    mSource = source;
    return true;
}

Bool Shader::SetBinary(const ConstData& binary)
{
    mSource = String(reinterpret_cast<const Char*>(binary.GetData()), static_cast<SInt32>(binary.GetByteSize()));
    return true;
}

const ConstData& Shader::GetBinary() const
{
    static const ConstData empty;
    return empty;
}

Bool Shader::CreateSelf()
{
    return InvokeOnRenderThread(new Util::MethodCall0<Shader>(this, &Shader::CompileShader), false);
}

Bool Shader::DestroySelf()
{
    return InvokeOnRenderThread(new Util::MethodCall0<Shader>(this, &Shader::DeleteShader), false);
}

Bool Shader::CompileShader()
{
    String prepared;
    GLenum kind = 0;
    if (mType == IEnums::ShaderType::VERTEX)
    {
        prepared = PrepareVertexShaderSource(mSource);
        kind = GL_VERTEX_SHADER;
    }
    else if (mType == IEnums::ShaderType::FRAGMENT)
    {
        prepared = PrepareFragmentShaderSource(mSource);
        kind = GL_FRAGMENT_SHADER;
    }
    else
    {
        System::PrintErrorMessage("Video::GlEs20::Shader::Init(): Unknown shader type");
        return false;
    }
    const GLuint shader = glCreateShader(kind);
    if (CompileGlShader(shader, prepared))
    {
        SetCompileResult(true, String());
        mGlShader = shader;
        return true;
    }
    SetCompileResult(false, ReadInfoLog(shader, false));
    glDeleteShader(shader);
    return true;
}

Bool Shader::DeleteShader()
{
    if (mGlShader != 0)
    {
        glDeleteShader(mGlShader);
    }
    mGlShader = 0;
    return true;
}

Bool Shader::AttachToProgram(GLuint program)
{
    glAttachShader(program, mGlShader);
    return true;
}
} // namespace Vesk::Video::GlEs20
