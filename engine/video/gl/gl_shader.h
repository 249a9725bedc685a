// Vesk::Video::GlEs20::Shader: one shader stage of the OpenGL back ends. Its declaration tables are the base's;
// it keeps the stage type and the GLSL ES source, and on the render thread prepares the source for desktop GL and
// compiles it. A compile error is not an initialisation failure: the shader then has no GL shader, reports itself
// invalid and keeps the driver's log.
#pragma once

#include "engine/base/data.h"
#include "engine/video/core/shader.h"
#include "engine/video/gl/gl_api.h"

namespace Vesk::Video::GlEs20
{
// The driver's log of a shader object, or of a program object when program is true.
String ReadInfoLog(GLuint object, Bool program);
// Gives the shader object its source and compiles it; whether the driver reports it compiled.
Bool CompileGlShader(GLuint shader, const String& source);
// Links the program object; whether the driver reports it linked.
Bool LinkGlProgram(GLuint program);

class Shader : public Video::Shader
{
public:
    explicit Shader(IRenderer* renderer);
    ~Shader() override;

    // Record "Vesk::Video::GlEs20::Shader", base "Vesk::Video::Shader".
    static const ClassInfo& GetStaticClassInfo();
    const ClassInfo& GetClassInfo() const override;

    Bool Enable() override { return true; }
    Bool Disable() override { return true; }
    Bool SetShaderType(IEnums::ShaderType type) override;
    IEnums::ShaderType GetShaderType() const override { return mType; }
    Bool SetSource(const String& source) override;
    const String& GetSource() const override { return mSource; }
    // The bytes become the source text.
    Bool SetBinary(const ConstData& binary) override;
    // There is no binary form: always empty.
    const ConstData& GetBinary() const override;

    // Render thread: compiles the prepared source (false for a type other than vertex or fragment) and deletes the
    // GL shader.
    virtual Bool CompileShader();
    virtual Bool DeleteShader();
    // glAttachShader of the GL shader to the program.
    Bool AttachToProgram(GLuint program);
    GLuint GetGlShader() const { return mGlShader; }

protected:
    Bool CreateSelf() override;
    Bool DestroySelf() override;

private:
    IEnums::ShaderType mType = IEnums::ShaderType::NONE;
    String mSource;
    GLuint mGlShader = 0;
};
} // namespace Vesk::Video::GlEs20
