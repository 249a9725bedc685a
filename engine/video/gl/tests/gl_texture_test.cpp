#include "engine/video/gl/gl_texture.h"

#include "engine/video/gl/gl_shader_source.h"

#include "engine/imaging/video_stream.h"
#include "engine/video/core/frame_buffer.h"
#include "engine/video/gl/tests/gl_test_renderer.h"
#include "testing/captured_output.h"
#include "testing/case_table.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace
{
using namespace Vesk;
using namespace Vesk::Video;
using GlPlatform::EntryPoint;
using GlPlatform::GetCallCount;
using PF = IEnums::PixelFormat;
using TT = IEnums::TextureType;
using TA = IEnums::TextureAttachment;

// A frame buffer record for the texture's attachment bookkeeping; it draws nothing.
class RecordFrameBuffer final : public Video::FrameBuffer
{
public:
    using Video::FrameBuffer::FrameBuffer;
    Bool Enable(UInt32) override { return true; }
    Bool Disable(UInt32) override { return true; }
    Bool Flush() override { return true; }
};

// A stream of several planes over one level chain; only its plane layout differs from the plain stream.
class LayeredPlanarStream final : public Util::VideoStream
{
public:
    LayeredPlanarStream(UInt32 planes, IEnums::MipMapGenerationMode mode)
        : Util::VideoStream(PF::R8, 4, 4, mode), mPlanes(planes)
    {
    }
    UInt32 GetNumberOfPlanes() const override { return mPlanes; }
    PF GetPlanePixelFormat(UInt32 plane) const override
    {
        static constexpr PF formats[] = {PF::Y8, PF::U8, PF::V8};
        return plane < mPlanes ? formats[plane] : PF::UNDEFINED;
    }

private:
    UInt32 mPlanes;
};

class GlTextureTest : public GlTest::GlRendererTest
{
protected:
    std::unique_ptr<GlEs20::Texture> MakeTexture(TT type, UInt32 targets, Bool mipMaps)
    {
        auto texture = std::make_unique<GlEs20::Texture>(&mRenderer);
        texture->SetType(type);
        texture->SetNumberOfTargets(targets);
        texture->SetMipMapsEnabled(mipMaps);
        return texture;
    }

    // The RGBA bytes of the texture's target as a frame buffer reads them, red in the high byte.
    std::vector<UInt32> ReadTarget(const GlEs20::Texture& texture, UInt32 width, UInt32 height, UInt32 target)
    {
        using namespace GlPlatform;
        GLuint frameBuffer = 0;
        glGenFramebuffers(1, &frameBuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer);
        if (texture.GetGlTarget() == GL_TEXTURE_2D_ARRAY)
        {
            glFramebufferTextureLayer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, texture.GetGlTexture(), 0,
                                      static_cast<GLint>(target));
        }
        else
        {
            const GLenum face =
                texture.GetGlTarget() == GL_TEXTURE_CUBE_MAP ? GL_TEXTURE_CUBE_MAP_POSITIVE_X + target : GL_TEXTURE_2D;
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, face, texture.GetGlTexture(), 0);
        }
        EXPECT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE));
        std::vector<UInt32> pixels;
        for (UInt32 y = 0; y < height; ++y)
        {
            for (UInt32 x = 0; x < width; ++x)
            {
                pixels.push_back(GlTest::ReadPixel(static_cast<GLint>(x), static_cast<GLint>(y)));
            }
        }
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDeleteFramebuffers(1, &frameBuffer);
        return pixels;
    }
};

struct UploadCase
{
    const char* what;
    TT type;
    UInt32 targets;
    PF format;
};

// Distinct RGBA pixels per target and position.
UInt32 PixelOf(UInt32 target, UInt32 index)
{
    return 0x10203040u + target * 0x21000000u + index * 0x00050301u;
}

TEST_F(GlTextureTest, PixelBuffersReadBackIdenticalThroughAFrameBuffer)
{
    const UploadCase cases[] = {
        {"RGBA flat", TT::FLAT, 1, PF::R8_G8_B8_A8},
        {"RGB 565 flat", TT::FLAT, 1, PF::R5_G6_B5},
        {"RGBA cube, six faces", TT::CUBE, 6, PF::R8_G8_B8_A8},
        {"RGBA flat array, three layers", TT::FLAT_ARRAY, 3, PF::R8_G8_B8_A8},
    };
    constexpr UInt32 size = 4;
    // 565 pixels whose channels are all-or-nothing read back exactly.
    constexpr UInt16 pixels565[4] = {0xF800, 0x07E0, 0x001F, 0xFFFF};
    constexpr UInt32 expected565[4] = {0xFF0000FFu, 0x00FF00FFu, 0x0000FFFFu, 0xFFFFFFFFu};
    TestSupport::ForEachCase(
        cases,
        [&](const UploadCase& c)
        {
            auto texture = MakeTexture(c.type, c.targets, false);
            std::vector<std::vector<UInt32>> expected(c.targets);
            for (UInt32 target = 0; target < c.targets; ++target)
            {
                ASSERT_TRUE(texture->SetTargetFormat(target, size, size, c.format, true));
                auto* bytes = static_cast<UInt8*>(texture->GetStagingPixels(target));
                for (UInt32 i = 0; i < size * size; ++i)
                {
                    if (c.format == PF::R5_G6_B5)
                    {
                        std::memcpy(bytes + i * 2, &pixels565[i % 4], 2);
                        expected[target].push_back(expected565[i % 4]);
                        continue;
                    }
                    const UInt32 pixel = PixelOf(target, i);
                    const UInt8 rgba[4] = {UInt8(pixel >> 24), UInt8(pixel >> 16), UInt8(pixel >> 8), UInt8(pixel)};
                    std::memcpy(bytes + i * 4, rgba, 4);
                    expected[target].push_back(pixel);
                }
            }
            ASSERT_TRUE(texture->Init());
            ASSERT_TRUE(texture->IsCreated());
            for (UInt32 target = 0; target < c.targets; ++target)
            {
                EXPECT_EQ(ReadTarget(*texture, size, size, target), expected[target]) << "target " << target;
            }
            const UInt32 bytesPerPixel = c.format == PF::R5_G6_B5 ? 2 : 4;
            EXPECT_EQ(mRenderer.mMemoryUsage, static_cast<SInt64>(size * size * bytesPerPixel * c.targets));
            EXPECT_TRUE(texture->DeInit());
            EXPECT_EQ(mRenderer.mMemoryUsage, 0);
            EXPECT_EQ(texture->GetGlTexture(), 0u);
        });
}

TEST_F(GlTextureTest, ChangedStreamIsUploadedAgainByUpdate)
{
    Util::VideoStream stream(PF::R8_G8_B8_A8, 2, 2, IEnums::MipMapGenerationMode::NONE);
    ASSERT_TRUE(stream.CreateDecodedData());
    std::memset(stream.GetMutablePixels(0, 0).GetData(), 0x11, 16);
    auto texture = MakeTexture(TT::FLAT, 1, false);
    ASSERT_TRUE(texture->SetVideoStream(0, &stream));
    ASSERT_TRUE(texture->Init());
    EXPECT_EQ(ReadTarget(*texture, 2, 2, 0), std::vector<UInt32>(4, 0x11111111u));

    std::memset(stream.GetMutablePixels(0, 0).GetData(), 0x7A, 16);
    EXPECT_TRUE(texture->InvalidateTarget(0));
    EXPECT_TRUE(texture->IsUploadPending());
    EXPECT_TRUE(texture->Update(0.0f));
    EXPECT_FALSE(texture->IsUploadPending());
    EXPECT_EQ(ReadTarget(*texture, 2, 2, 0), std::vector<UInt32>(4, 0x7A7A7A7Au));
    EXPECT_FALSE(texture->InvalidateTarget(1));
    texture->DeInit();
}

TEST_F(GlTextureTest, CubeWithAMissingFaceWaitsUncreated)
{
    auto texture = MakeTexture(TT::CUBE, 6, false);
    for (UInt32 face = 0; face < 5; ++face)
    {
        texture->SetTargetFormat(face, 2, 2, PF::R8_G8_B8_A8, true);
    }
    ASSERT_TRUE(texture->Init());
    for (int frame = 0; frame < 2; ++frame)
    {
        EXPECT_TRUE(texture->Update(0.0f));
        EXPECT_FALSE(texture->IsCreated());
    }
    texture->SetTargetFormat(5, 2, 2, PF::R8_G8_B8_A8, true);
    EXPECT_TRUE(texture->Update(0.0f));
    EXPECT_TRUE(texture->IsCreated());
    texture->DeInit();
}

TEST_F(GlTextureTest, SingleLevelStreamTurnsMipMappingOffBeforeUpload)
{
    Util::VideoStream stream(PF::R8_G8_B8_A8, 4, 4, IEnums::MipMapGenerationMode::NONE);
    auto texture = MakeTexture(TT::FLAT, 1, true);
    texture->SetMinFilter(IEnums::TextureFilter::LINEAR, IEnums::TextureFilter::LINEAR);
    texture->SetVideoStream(0, &stream);
    ASSERT_TRUE(texture->Init());
    EXPECT_FALSE(texture->AreMipMapsEnabled());
    ASSERT_TRUE(texture->Enable(0));
    GLint filter = 0;
    GlPlatform::glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &filter);
    EXPECT_EQ(filter, GL_LINEAR);
    texture->Disable(0);
    texture->DeInit();
}

TEST_F(GlTextureTest, MipMappedPixelBufferCountsEveryLevel)
{
    auto texture = MakeTexture(TT::FLAT, 1, true);
    texture->SetTargetFormat(0, 4, 4, PF::R8_G8_B8_A8, true);
    ASSERT_TRUE(texture->Init());
    // 4 x 4, 2 x 2 and 1 x 1 pixels of 4 bytes.
    EXPECT_EQ(texture->GetResidentBytes(), 84u);
    texture->DeInit();
}

TEST_F(GlTextureTest, MultiPlanarStreamRefusesMipMaps)
{
    LayeredPlanarStream stream(3, IEnums::MipMapGenerationMode::FAST);
    auto texture = MakeTexture(TT::FLAT, 1, true);
    texture->SetVideoStream(0, &stream);
    const std::string printed = TestSupport::PrintedToStderr([&] { EXPECT_FALSE(texture->Init()); });
    EXPECT_THAT(printed, testing::HasSubstr("Cannot use multi-planar stream with mip-maps."));
    EXPECT_FALSE(texture->IsCreated());
    EXPECT_EQ(texture->GetGlTexture(), 0u);
}

TEST_F(GlTextureTest, BindingGoesThroughTheStateCache)
{
    auto texture = MakeTexture(TT::FLAT, 1, false);
    texture->SetTargetFormat(0, 2, 2, PF::R8_G8_B8_A8, true);
    ASSERT_TRUE(texture->Init());
    GlEs20::State& state = mRenderer.mState;
    ASSERT_TRUE(texture->Enable(1));
    EXPECT_EQ(state.mBoundTextures[GlEs20::State::Texture2D][1], texture->GetGlTexture());
    EXPECT_EQ(state.mCurrentTextures[1], texture.get());
    GlPlatform::ResetCallCounts();
    ASSERT_TRUE(texture->Enable(1));
    EXPECT_EQ(GetCallCount(EntryPoint::BindTexture) + GetCallCount(EntryPoint::TexParameteri), 0u);
    // A changed sampler setting is applied once, at the next enable.
    texture->SetMagFilter(IEnums::TextureFilter::NEAREST);
    ASSERT_TRUE(texture->Enable(1));
    GLint filter = 0;
    GlPlatform::glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &filter);
    EXPECT_EQ(filter, GL_NEAREST);
    EXPECT_FALSE(texture->SetWrapModeX(IEnums::TextureWrapMode::UNDEFINED));
    ASSERT_TRUE(texture->Disable(1));
    EXPECT_EQ(state.mBoundTextures[GlEs20::State::Texture2D][1], 0u);
    EXPECT_EQ(state.mCurrentTextures[1], nullptr);
    texture->DeInit();
}

struct AttachCase
{
    const char* what;
    TT type;
    Bool renderTarget;
    TA attachment;
    UInt32 face;
    const char* message;
};

TEST_F(GlTextureTest, AttachmentRefusals)
{
    const AttachCase cases[] = {
        {"not a render target", TT::FLAT, false, TA::COLOR_BUFFER_0, 0, "Not a render target texture"},
        {"cube face 6", TT::CUBE, true, TA::COLOR_BUFFER_0, 6, "Illegal bind target 6"},
        {"flat face 1", TT::FLAT, true, TA::COLOR_BUFFER_0, 1, "Illegal bind target 1"},
        {"second colour buffer", TT::FLAT, true, TA::COLOR_BUFFER_1, 0, "Illegal attachment 2"},
    };
    RecordFrameBuffer frameBuffer(&mRenderer);
    TestSupport::ForEachCase(
        cases,
        [&](const AttachCase& c)
        {
            auto texture = MakeTexture(c.type, c.type == TT::CUBE ? 6 : 1, false);
            texture->SetRenderTarget(c.renderTarget);
            const std::string printed = TestSupport::PrintedToStderr(
                [&] { EXPECT_FALSE(texture->AttachToFrameBuffer(&frameBuffer, c.attachment, 0, c.face, 0)); });
            EXPECT_THAT(printed, testing::HasSubstr(c.message));
        });
}

TEST_F(GlTextureTest, AttachingTwiceIsRefusedAndDetachFreesTheSlot)
{
    using namespace GlPlatform;
    RecordFrameBuffer frameBuffer(&mRenderer);
    auto texture = MakeTexture(TT::FLAT, 1, false);
    texture->SetRenderTarget(true);
    texture->SetTargetFormat(0, 4, 4, PF::R8_G8_B8_A8, false);
    ASSERT_TRUE(texture->Init());
    GLuint name = 0;
    glGenFramebuffers(1, &name);
    glBindFramebuffer(GL_FRAMEBUFFER, name);
    ASSERT_TRUE(texture->AttachToFrameBuffer(&frameBuffer, TA::COLOR_BUFFER_0, 0, 0, 0));
    EXPECT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE));
    std::string printed = TestSupport::PrintedToStderr(
        [&] { EXPECT_FALSE(texture->AttachToFrameBuffer(&frameBuffer, TA::COLOR_BUFFER_0, 0, 0, 0)); });
    EXPECT_THAT(printed, testing::HasSubstr("Already attached"));
    EXPECT_TRUE(texture->DetachFromFrameBuffer(&frameBuffer, TA::COLOR_BUFFER_0, 0, 0, 0));
    printed = TestSupport::PrintedToStderr(
        [&] { EXPECT_FALSE(texture->DetachFromFrameBuffer(&frameBuffer, TA::COLOR_BUFFER_0, 0, 0, 0)); });
    EXPECT_THAT(printed, testing::HasSubstr("Not attached"));
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &name);
    texture->DeInit();
}
struct SampleCase
{
    const char* what;
    Bool es30;
    PF format;
    std::vector<UInt8> texel;
    UInt32 expected;
};

// Drawn through a shader, luminance and alpha textures sample as their meaning on both renderers: the ES 3.0
// texture keeps them in its red and green channels and restores them by the channel swizzle.
TEST_F(GlTextureTest, LuminanceAndAlphaFormatsSampleAsTheirMeaning)
{
    using namespace GlPlatform;
    const String vertexSource =
        PrepareVertexShaderSource(String("attribute vec4 aPosition; void main() { gl_Position = aPosition; }"));
    const String fragmentSource = PrepareFragmentShaderSource(
        String("uniform sampler2D uTexture0; void main() { gl_FragColor = texture2D(uTexture0, vec2(0.5)); }"));
    GLuint shaders[2] = {glCreateShader(GL_VERTEX_SHADER), glCreateShader(GL_FRAGMENT_SHADER)};
    const String* sources[2] = {&vertexSource, &fragmentSource};
    const GLuint program = glCreateProgram();
    for (UInt32 i = 0; i < 2; ++i)
    {
        const GLchar* text = sources[i]->Begin();
        glShaderSource(shaders[i], 1, &text, nullptr);
        glCompileShader(shaders[i]);
        glAttachShader(program, shaders[i]);
    }
    glBindAttribLocation(program, 0, "aPosition");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    ASSERT_EQ(linked, GL_TRUE);
    const Float triangle[6] = {-1.0f, -1.0f, 3.0f, -1.0f, -1.0f, 3.0f};
    // An RGBA target of its own: the context's surface need not keep alpha.
    GLuint target = 0;
    glGenTextures(1, &target);
    glBindTexture(GL_TEXTURE_2D, target);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kWidth, kHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glBindTexture(GL_TEXTURE_2D, 0);
    GLuint frameBuffer = 0;
    glGenFramebuffers(1, &frameBuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target, 0);
    ASSERT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE));

    const SampleCase cases[] = {
        {"ES 2.0 luminance", false, PF::L8, {0x40}, 0x404040FFu},
        {"ES 2.0 alpha", false, PF::A8, {0x80}, 0x00000080u},
        {"ES 2.0 luminance and alpha", false, PF::L8_A8, {0x40, 0x80}, 0x40404080u},
        {"ES 3.0 luminance", true, PF::L8, {0x40}, 0x404040FFu},
        {"ES 3.0 alpha", true, PF::A8, {0x80}, 0x00000080u},
        {"ES 3.0 luminance and alpha", true, PF::L8_A8, {0x40, 0x80}, 0x40404080u},
    };
    TestSupport::ForEachCase(cases,
                             [&](const SampleCase& c)
                             {
                                 std::unique_ptr<GlEs20::Texture> texture =
                                     c.es30 ? std::make_unique<GlEs30::Texture>(&mRenderer)
                                            : std::make_unique<GlEs20::Texture>(&mRenderer);
                                 texture->SetMipMapsEnabled(false);
                                 ASSERT_TRUE(texture->SetTargetFormat(0, 1, 1, c.format, true));
                                 std::memcpy(texture->GetStagingPixels(0), c.texel.data(), c.texel.size());
                                 texture->SetMagFilter(IEnums::TextureFilter::NEAREST);
                                 texture->SetMinFilter(IEnums::TextureFilter::NEAREST, IEnums::TextureFilter::NONE);
                                 ASSERT_TRUE(texture->Init());
                                 glUseProgram(program);
                                 glUniform1i(glGetUniformLocation(program, "uTexture0"), 0);
                                 ASSERT_TRUE(texture->Enable(0));
                                 glViewport(0, 0, kWidth, kHeight);
                                 glDisable(GL_SCISSOR_TEST);
                                 glDisable(GL_BLEND);
                                 glDisable(GL_DEPTH_TEST);
                                 glDisable(GL_CULL_FACE);
                                 glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
                                 glBindBuffer(GL_ARRAY_BUFFER, 0);
                                 glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, triangle);
                                 glEnableVertexAttribArray(0);
                                 glDrawArrays(GL_TRIANGLES, 0, 3);
                                 glDisableVertexAttribArray(0);
                                 glUseProgram(0);
                                 EXPECT_EQ(GlTest::ReadPixel(kWidth / 2, kHeight / 2), c.expected);
                                 texture->Disable(0);
                                 texture->DeInit();
                             });
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &frameBuffer);
    glDeleteTextures(1, &target);
    glDeleteProgram(program);
    glDeleteShader(shaders[0]);
    glDeleteShader(shaders[1]);
}
} // namespace
