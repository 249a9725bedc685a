#include "engine/video/gl/gl_color_converter.h"

#include "engine/imaging/i_video_stream.h"

namespace Vesk::Video::GlEs20
{
namespace
{
// The rows of the video-range conversion applied to v = (Y, V, U, 1).
#define VESK_GL_YUV_TO_RGB(out)                                                                                        \
    out ".r = dot(vec4(1.1640625, 1.5957031250, 0.000000000, -0.87060546875), v); " out                                \
        ".g = dot(vec4(1.1640625, -0.8134765625, -0.390625000, 0.52929687500), v); " out                               \
        ".b = dot(vec4(1.1640625, 0.0000000000, 2.017578125, -1.08154296875), v); " out ".a = 1.0; }"

#define VESK_GL_THREE_SAMPLERS                                                                                         \
    "uniform mediump sampler2D uTexture0; uniform mediump sampler2D uTexture1; uniform mediump sampler2D uTexture2; "
#define VESK_GL_TWO_SAMPLERS "uniform mediump sampler2D uTexture0; uniform mediump sampler2D uTexture1; "

constexpr const Char* kConverterVertexSource100 =
    "attribute highp vec4 aPosition; attribute mediump vec2 aTexCoord0; varying mediump vec2 vTexCoord0; void main() "
    "{ gl_Position = aPosition; vTexCoord0 = aTexCoord0; }";

constexpr const Char* kConverterFragmentSources100[ColorConverter::kNumberOfPrograms] = {
    VESK_GL_THREE_SAMPLERS "varying mediump vec2 vTexCoord0; void main() { mediump vec4 v = "
                           "vec4(texture2D(uTexture0, vTexCoord0).x, texture2D(uTexture2, vTexCoord0).x, "
                           "texture2D(uTexture1, vTexCoord0).x, 1.0); " VESK_GL_YUV_TO_RGB("gl_FragColor"),
    VESK_GL_THREE_SAMPLERS "varying mediump vec2 vTexCoord0; void main() { mediump vec4 v = "
                           "vec4(texture2D(uTexture0, vTexCoord0).x, texture2D(uTexture1, vTexCoord0).x, "
                           "texture2D(uTexture2, vTexCoord0).x, 1.0); " VESK_GL_YUV_TO_RGB("gl_FragColor"),
    VESK_GL_TWO_SAMPLERS
    "varying mediump vec2 vTexCoord0; void main() { mediump vec4 v = "
    "vec4(texture2D(uTexture0, vTexCoord0).x, texture2D(uTexture1, vTexCoord0).wz, 1.0); " VESK_GL_YUV_TO_RGB(
        "gl_FragColor"),
    VESK_GL_TWO_SAMPLERS
    "varying mediump vec2 vTexCoord0; void main() { mediump vec4 v = "
    "vec4(texture2D(uTexture0, vTexCoord0).x, texture2D(uTexture1, vTexCoord0).zw, 1.0); " VESK_GL_YUV_TO_RGB(
        "gl_FragColor"),
};
} // namespace

Bool ColorConverter::Init()
{
    return CreatePrograms(
        GetVertexSource(), mVertexShader, mPrograms, [this](UInt32 index) { return GetFragmentSource(index); },
        [this](ProgramRecord& record)
        {
            GetGlUniformLocation("uTexture0", record.mProgram, record.mTextureLocations[0]);
            GetGlUniformLocation("uTexture1", record.mProgram, record.mTextureLocations[1]);
            GetGlUniformLocation("uTexture2", record.mProgram, record.mTextureLocations[2]);
        });
}

Bool ColorConverter::DeInit()
{
    return true;
}

SInt32 ColorConverter::GetProgramIndex(const IVideoStream* stream) const
{
    if (stream == nullptr || stream->GetPlanePixelFormat(0) != IEnums::PixelFormat::Y8)
    {
        return -1;
    }
    const IEnums::PixelFormat second = stream->GetPlanePixelFormat(1);
    switch (stream->GetNumberOfPlanes())
    {
    case 3:
    {
        const IEnums::PixelFormat third = stream->GetPlanePixelFormat(2);
        if (second == IEnums::PixelFormat::U8 && third == IEnums::PixelFormat::V8)
        {
            return 0;
        }
        if (second == IEnums::PixelFormat::V8 && third == IEnums::PixelFormat::U8)
        {
            return 1;
        }
        return -1;
    }
    case 2:
        if (second == IEnums::PixelFormat::U8_V8)
        {
            return 2;
        }
        if (second == IEnums::PixelFormat::V8_U8)
        {
            return 3;
        }
        return -1;
    default:
        return -1;
    }
}

GLuint ColorConverter::GetProgram(UInt32 index) const
{
    return index < kNumberOfPrograms ? mPrograms[index].mProgram : 0;
}

GLint ColorConverter::GetAttributeLocation(UInt32 index, IEnums::AttributeItem item) const
{
    if (index >= kNumberOfPrograms)
    {
        return -1;
    }
    switch (item)
    {
    case IEnums::AttributeItem::COORD:
        return mPrograms[index].mPositionLocation;
    case IEnums::AttributeItem::TEXCOORD_0:
        return mPrograms[index].mTexCoordLocation;
    default:
        return -1;
    }
}

GLint ColorConverter::GetUniformLocation(UInt32 index, IEnums::UniformItem item) const
{
    if (index >= kNumberOfPrograms)
    {
        return -1;
    }
    const UInt32 sampler = static_cast<UInt32>(item) - static_cast<UInt32>(IEnums::UniformItem::SAMPLER_0);
    return sampler < 3 ? mPrograms[index].mTextureLocations[sampler] : -1;
}

const Char* ColorConverter::GetVertexSource() const
{
    return kConverterVertexSource100;
}

const Char* ColorConverter::GetFragmentSource(UInt32 index) const
{
    return kConverterFragmentSources100[index];
}
} // namespace Vesk::Video::GlEs20

namespace Vesk::Video::GlEs30
{
namespace
{
constexpr const Char* kConverterVertexSource300 =
    "in highp vec4 aPosition; in mediump vec2 aTexCoord0; out mediump vec2 "
    "vTexCoord0; void main() { gl_Position = aPosition; vTexCoord0 = aTexCoord0; }";

#define VESK_GL_INPUTS_300 "in mediump vec2 vTexCoord0; out lowp vec4 mFragColor; "

// Red-green chroma planes: the first byte of each pair in .x, the second in .y.
constexpr const Char* kConverterFragmentSources300[GlEs20::ColorConverter::kNumberOfPrograms] = {
    VESK_GL_THREE_SAMPLERS VESK_GL_INPUTS_300 "void main() { mediump vec4 v = vec4(texture(uTexture0, vTexCoord0).x, "
                                              "texture(uTexture2, vTexCoord0).x, texture(uTexture1, vTexCoord0).x, "
                                              "1.0); " VESK_GL_YUV_TO_RGB("mFragColor"),
    VESK_GL_THREE_SAMPLERS VESK_GL_INPUTS_300 "void main() { mediump vec4 v = vec4(texture(uTexture0, vTexCoord0).x, "
                                              "texture(uTexture1, vTexCoord0).x, texture(uTexture2, vTexCoord0).x, "
                                              "1.0); " VESK_GL_YUV_TO_RGB("mFragColor"),
    VESK_GL_TWO_SAMPLERS VESK_GL_INPUTS_300
    "void main() { mediump vec4 v = vec4(texture(uTexture0, vTexCoord0).x, "
    "texture(uTexture1, vTexCoord0).yx, 1.0); " VESK_GL_YUV_TO_RGB("mFragColor"),
    VESK_GL_TWO_SAMPLERS VESK_GL_INPUTS_300
    "void main() { mediump vec4 v = vec4(texture(uTexture0, vTexCoord0).x, "
    "texture(uTexture1, vTexCoord0).xy, 1.0); " VESK_GL_YUV_TO_RGB("mFragColor"),
};
} // namespace

String ColorConverter::PrepareSource(const String& source, GLenum type) const
{
    return PrepareSource300(source, type);
}

const Char* ColorConverter::GetVertexSource() const
{
    return kConverterVertexSource300;
}

const Char* ColorConverter::GetFragmentSource(UInt32 index) const
{
    return kConverterFragmentSources300[index];
}
} // namespace Vesk::Video::GlEs30
