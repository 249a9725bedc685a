// Vesk::Video::GlEs20::HelperProgram: the GL steps shared by the renderer's own small programs (the colour converter
// and the texture toucher), which live outside the engine's shader and program objects: compile one shader from a
// version-less source after the desktop preparation, link a vertex and a fragment shader, look up locations.
//
// Render thread only. Every failure prints its message and answers false; the names it made before stay alive.
#pragma once

#include "engine/base/string.h"
#include "engine/video/gl/gl_api.h"

namespace Vesk::Video::GlEs20
{
class HelperProgram
{
public:
    // The names of one of the owner's programs and the locations of the two vertex inputs they all have.
    struct ProgramNames
    {
        GLuint mFragmentShader = 0;
        GLuint mProgram = 0;
        GLint mPositionLocation = -1;
        GLint mTexCoordLocation = -1;
    };

    virtual ~HelperProgram() = default;

    // GL_VERTEX_SHADER or GL_FRAGMENT_SHADER only ("Unknown shader type"); on a compile failure the log and the
    // prepared source are printed, the shader deleted and name set to 0.
    virtual Bool CreateShader(const Char* source, GLenum type, GLuint& name);
    // On a link failure the log is printed, the program deleted and name set to 0.
    virtual Bool CreateProgram(GLuint vertexShader, GLuint fragmentShader, GLuint& name);
    // The locations as GL reports them (-1 for a name the program does not use); true.
    virtual Bool GetGlAttribLocation(const Char* attributeName, GLuint program, GLint& location);
    virtual Bool GetGlUniformLocation(const Char* uniformName, GLuint program, GLint& location);

protected:
    // The vertex shader all of the owner's programs share; a failure prints "Failed to compile vertex shader".
    Bool CreateVertexShader(const Char* source, GLuint& name);
    // Program number index: its fragment shader, linked with the vertex shader, and the locations of aPosition and
    // aTexCoord0; a failure prints which step failed for which index.
    Bool CreateIndexedProgram(GLuint vertexShader, const Char* fragmentSource, UInt32 index, ProgramNames& names);
    // All of the owner's programs, made once: the vertex shader, then each program with the fragment source
    // fragmentSource(index), whose record goes to readLocations. A renderer started again after its Stop keeps the
    // programs of its first start. The first failure answers false.
    template <class Record, UInt32 Count, class FragmentSource, class ReadLocations>
    Bool CreatePrograms(const Char* vertexSource, GLuint& vertexShader, Record (&programs)[Count],
                        FragmentSource fragmentSource, ReadLocations readLocations)
    {
        if (vertexShader != 0 && programs[Count - 1].mProgram != 0)
        {
            return true;
        }
        if (!CreateVertexShader(vertexSource, vertexShader))
        {
            return false;
        }
        for (UInt32 index = 0; index < Count; ++index)
        {
            if (!CreateIndexedProgram(vertexShader, fragmentSource(index), index, programs[index]))
            {
                return false;
            }
            readLocations(programs[index]);
        }
        return true;
    }
    // The desktop form of a version-less GLSL ES 1.00 source; the ES 3.0 objects override it with
    // PrepareSource300.
    virtual String PrepareSource(const String& source, GLenum type) const;
    static String PrepareSource300(const String& source, GLenum type);
};
} // namespace Vesk::Video::GlEs20
