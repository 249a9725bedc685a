// Vesk::Video::GlEs20::TextureToucher: draws one tiny triangle into the bound frame buffer that samples a given texture
// and adds the texel times 0 to the target, so that nothing visible changes while the driver sees the texture used.
// Frame buffers hand it every attached texture that the frame did not use. GlEs30::TextureToucher is the same with
// GLSL ES 3.00 sources.
//
// Owned by the renderer; Init at the renderer's start, render thread only. Touch sets tests, blending, the program,
// the array buffer and an attribute array directly; afterwards it turns the scissor test back on and has the
// texture's state cache forget what it overwrote (State::ForgetHelperPass), so that the rest of the frame draws as
// the cache expects.
#pragma once

#include "engine/video/gl/gl_helper_program.h"

namespace Vesk::Video
{
class ITexture;
}

namespace Vesk::Video::GlEs20
{
class TextureToucher : public HelperProgram
{
public:
    static constexpr UInt32 kNumberOfPrograms = 2;

    struct ProgramRecord : ProgramNames
    {
        GLint mTextureLocation = -1;
        GLint mFactorLocation = -1;
    };

    // The vertex shader, then the flat-texture and the cube-map program; the first failure answers false.
    virtual Bool Init();
    // Keeps the GL objects; true.
    virtual Bool DeInit();
    // False for no texture. Cube maps use the cube program, every other type the flat one.
    virtual Bool Touch(ITexture* texture);

    const ProgramRecord& GetProgramRecord(UInt32 index) const { return mPrograms[index]; }

protected:
    virtual const Char* GetVertexSource() const;
    virtual const Char* GetFragmentSource(UInt32 index) const;

private:
    GLuint mVertexShader = 0;
    ProgramRecord mPrograms[kNumberOfPrograms];
};
} // namespace Vesk::Video::GlEs20

namespace Vesk::Video::GlEs30
{
class TextureToucher : public GlEs20::TextureToucher
{
protected:
    String PrepareSource(const String& source, GLenum type) const override;
    const Char* GetVertexSource() const override;
    const Char* GetFragmentSource(UInt32 index) const override;
};
} // namespace Vesk::Video::GlEs30
