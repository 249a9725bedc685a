#include "engine/video/gl/gl_texture_toucher.h"

#include "engine/video/core/object.h"
#include "engine/video/gl/gl_platform.h"
#include "engine/video/gl/gl_state.h"
#include "engine/video/i_texture.h"

namespace Vesk::Video::GlEs20
{
using namespace GlPlatform;

namespace
{
constexpr const Char* kToucherVertexSource100 =
    "attribute highp vec4 aPosition; attribute highp vec2 aTexCoord0; varying mediump vec2 vTexCoord0; void main() { "
    "gl_Position = aPosition; vTexCoord0 = aTexCoord0; }";

constexpr const Char* kToucherFragmentSources100[TextureToucher::kNumberOfPrograms] = {
    "uniform mediump sampler2D uTexture0; uniform mediump float uFactor; varying mediump vec2 vTexCoord0; void main() "
    "{ gl_FragColor = texture2D(uTexture0, vTexCoord0) * uFactor; }",
    "uniform mediump samplerCube uTexture0; uniform mediump float uFactor; varying mediump vec2 vTexCoord0; void "
    "main() { gl_FragColor = textureCube(uTexture0, vec3(vTexCoord0.x, vTexCoord0.y, 0.0)) * uFactor; }",
};

// x, y, z, u, v: a triangle of a hundredth of the target around its centre.
constexpr Float kTriangle[15] = {-0.01f, -0.01f, 0.0f,   0.0f,  0.0f, 0.01f, -0.01f, 0.0f,
                                 1.0f,   0.0f,   -0.01f, 0.01f, 0.0f, 0.0f,  1.0f};
constexpr GLsizei kStride = 5 * sizeof(Float);
} // namespace

Bool TextureToucher::Init()
{
    return CreatePrograms(
        GetVertexSource(), mVertexShader, mPrograms, [this](UInt32 index) { return GetFragmentSource(index); },
        [this](ProgramRecord& record)
        {
            GetGlUniformLocation("uTexture0", record.mProgram, record.mTextureLocation);
            GetGlUniformLocation("uFactor", record.mProgram, record.mFactorLocation);
        });
}

Bool TextureToucher::DeInit()
{
    return true;
}

Bool TextureToucher::Touch(ITexture* texture)
{
    if (texture == nullptr)
    {
        return false;
    }
    // The state cache of the texture's renderer, told afterwards what the touch changed behind it.
    const auto* object = dynamic_cast<const Video::Object*>(texture->GetObjectInterface());
    State* state = object != nullptr ? dynamic_cast<State*>(object->GetState()) : nullptr;
    const ProgramRecord& record = mPrograms[texture->GetType() == IEnums::TextureType::CUBE ? 1 : 0];
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ONE, GL_ONE);
    glBlendEquation(GL_FUNC_ADD);
    texture->Enable(0);
    glUseProgram(record.mProgram);
    glUniform1i(record.mTextureLocation, 0);
    glUniform1f(record.mFactorLocation, 0.0f);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    const GLuint position = static_cast<GLuint>(record.mPositionLocation);
    glVertexAttribPointer(position, 3, GL_FLOAT, GL_FALSE, kStride, kTriangle);
    if (record.mTexCoordLocation >= 0)
    {
        glVertexAttribPointer(static_cast<GLuint>(record.mTexCoordLocation), 2, GL_FLOAT, GL_FALSE, kStride,
                              kTriangle + 3);
    }
    glEnableVertexAttribArray(position);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDisableVertexAttribArray(position);
    glUseProgram(0);
    texture->Disable(0);
    if (state != nullptr)
    {
        state->ForgetHelperPass();
    }
    return true;
}

const Char* TextureToucher::GetVertexSource() const
{
    return kToucherVertexSource100;
}

const Char* TextureToucher::GetFragmentSource(UInt32 index) const
{
    return kToucherFragmentSources100[index];
}
} // namespace Vesk::Video::GlEs20

namespace Vesk::Video::GlEs30
{
namespace
{
constexpr const Char* kToucherVertexSource300 =
    "in highp vec4 aPosition; in highp vec2 aTexCoord0; out mediump vec2 "
    "vTexCoord0; void main() { gl_Position = aPosition; vTexCoord0 = aTexCoord0; }";

constexpr const Char* kToucherFragmentSources300[GlEs20::TextureToucher::kNumberOfPrograms] = {
    "uniform mediump sampler2D uTexture0; uniform mediump float uFactor; in mediump vec2 vTexCoord0; out lowp vec4 "
    "mFragColor; void main() { mFragColor = texture(uTexture0, vTexCoord0) * uFactor; }",
    "uniform mediump samplerCube uTexture0; uniform mediump float uFactor; in mediump vec2 vTexCoord0; out lowp vec4 "
    "mFragColor; void main() { mFragColor = texture(uTexture0, vec3(vTexCoord0.x, vTexCoord0.y, 0.0)) * uFactor; }",
};
} // namespace

String TextureToucher::PrepareSource(const String& source, GLenum type) const
{
    return PrepareSource300(source, type);
}

const Char* TextureToucher::GetVertexSource() const
{
    return kToucherVertexSource300;
}

const Char* TextureToucher::GetFragmentSource(UInt32 index) const
{
    return kToucherFragmentSources300[index];
}
} // namespace Vesk::Video::GlEs30
