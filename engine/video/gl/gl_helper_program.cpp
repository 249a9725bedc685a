#include "engine/video/gl/gl_helper_program.h"

#include "engine/base/error_output.h"
#include "engine/video/gl/gl_platform.h"
#include "engine/video/gl/gl_shader.h"
#include "engine/video/gl/gl_shader_source.h"

namespace Vesk::Video::GlEs20
{
using namespace GlPlatform;

String HelperProgram::PrepareSource(const String& source, GLenum type) const
{
    return type == GL_VERTEX_SHADER ? PrepareVertexShaderSource(source) : PrepareFragmentShaderSource(source);
}

String HelperProgram::PrepareSource300(const String& source, GLenum type)
{
    return type == GL_VERTEX_SHADER ? PrepareVertexShaderSource300(source) : PrepareFragmentShaderSource300(source);
}

Bool HelperProgram::CreateVertexShader(const Char* source, GLuint& name)
{
    if (!CreateShader(source, GL_VERTEX_SHADER, name))
    {
        VESK_PRINT_ERROR("Failed to compile vertex shader");
        return false;
    }
    return true;
}

Bool HelperProgram::CreateIndexedProgram(GLuint vertexShader, const Char* fragmentSource, UInt32 index,
                                         ProgramNames& names)
{
    if (!CreateShader(fragmentSource, GL_FRAGMENT_SHADER, names.mFragmentShader))
    {
        VESK_PRINT_ERROR("Failed to compile fragment shader %d", static_cast<int>(index));
        return false;
    }
    if (!CreateProgram(vertexShader, names.mFragmentShader, names.mProgram))
    {
        VESK_PRINT_ERROR("Failed to create shader program %i", static_cast<int>(index));
        return false;
    }
    GetGlAttribLocation("aPosition", names.mProgram, names.mPositionLocation);
    GetGlAttribLocation("aTexCoord0", names.mProgram, names.mTexCoordLocation);
    return true;
}

Bool HelperProgram::CreateShader(const Char* source, GLenum type, GLuint& name)
{
    if (type != GL_VERTEX_SHADER && type != GL_FRAGMENT_SHADER)
    {
        VESK_PRINT_ERROR("Unknown shader type");
        return false;
    }
    const String prepared = PrepareSource(String(source), type);
    name = glCreateShader(type);
    if (name == 0)
    {
        VESK_PRINT_ERROR("Failed to create GLES 2.0 shader");
        return false;
    }
    if (CompileGlShader(name, prepared))
    {
        return true;
    }
    VESK_PRINT_ERROR("Failed compiling shader\n%s\n", ReadInfoLog(name, false).Begin());
    VESK_PRINT_ERROR("Source code:\n%s\n", prepared.Begin());
    glDeleteShader(name);
    name = 0;
    return false;
}

Bool HelperProgram::CreateProgram(GLuint vertexShader, GLuint fragmentShader, GLuint& name)
{
    name = glCreateProgram();
    if (name == 0)
    {
        VESK_PRINT_ERROR("Failed to create GLES 2.0 program");
        return false;
    }
    glAttachShader(name, vertexShader);
    glAttachShader(name, fragmentShader);
    if (LinkGlProgram(name))
    {
        return true;
    }
    VESK_PRINT_ERROR("Failed linking shaders\n%s\n", ReadInfoLog(name, true).Begin());
    glDeleteProgram(name);
    name = 0;
    return false;
}

Bool HelperProgram::GetGlAttribLocation(const Char* attributeName, GLuint program, GLint& location)
{
    location = glGetAttribLocation(program, attributeName);
    return true;
}

Bool HelperProgram::GetGlUniformLocation(const Char* uniformName, GLuint program, GLint& location)
{
    location = glGetUniformLocation(program, uniformName);
    return true;
}
} // namespace Vesk::Video::GlEs20
