// Vesk::Video::GlEs20::ColorConverter: the renderer's four programs that turn a multi-planar YUV video frame (one luma
// plane and one or two chroma planes, each in its own GL texture bound to units 0, 1, 2) into video-range RGB. A
// texture draws a full-target quad with one of them into its own frame buffer. GlEs30::ColorConverter is the same
// with GLSL ES 3.00 sources; there the two-channel chroma planes are red-green textures, so its programs 2 and 3 read
// the chroma pair from .x and .y where the ES 2.0 programs read the luminance-alpha pair from .z and .w.
//
// Owned by the renderer; Init at the renderer's start, render thread only. The GL names live as long as the
// context: DeInit keeps them.
#pragma once

#include "engine/base/enums.h"
#include "engine/video/gl/gl_helper_program.h"

namespace Vesk
{
class IVideoStream;
}

namespace Vesk::Video::GlEs20
{
class ColorConverter : public HelperProgram
{
public:
    static constexpr UInt32 kNumberOfPrograms = 4;

    struct ProgramRecord : ProgramNames
    {
        GLint mTextureLocations[3] = {-1, -1, -1};
    };

    // The vertex shader, then per program its fragment shader, the program and its locations; the first failure
    // prints its message and answers false.
    virtual Bool Init();
    // Keeps the GL objects; true.
    virtual Bool DeInit();
    // 0: Y8, U8, V8; 1: Y8, V8, U8; 2: Y8, U8_V8; 3: Y8, V8_U8; -1 for no stream or any other plane layout.
    virtual SInt32 GetProgramIndex(const IVideoStream* stream) const;
    // 0 for an index of 4 or more.
    virtual GLuint GetProgram(UInt32 index) const;
    // COORD: the position location; TEXCOORD_0: the texture-coordinate location; otherwise -1.
    virtual GLint GetAttributeLocation(UInt32 index, IEnums::AttributeItem item) const;
    // SAMPLER_0 .. SAMPLER_2: uTexture0 .. uTexture2 as GL reported them; otherwise -1.
    virtual GLint GetUniformLocation(UInt32 index, IEnums::UniformItem item) const;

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
class ColorConverter : public GlEs20::ColorConverter
{
protected:
    String PrepareSource(const String& source, GLenum type) const override;
    const Char* GetVertexSource() const override;
    const Char* GetFragmentSource(UInt32 index) const override;
};
} // namespace Vesk::Video::GlEs30
