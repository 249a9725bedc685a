#include "engine/video/gl/gl_frame_buffer.h"

#include "engine/video/gl/gl_texture.h"
#include "engine/video/gl/gl_texture_toucher.h"
#include "engine/video/gl/tests/gl_test_renderer.h"
#include "engine/video/i_frame_buffer.h"
#include "testing/captured_output.h"
#include "testing/case_table.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

namespace
{
using namespace Vesk;
using namespace Vesk::Video;
using PF = IEnums::PixelFormat;
using TT = IEnums::TextureType;

class GlFrameBufferTest : public GlTest::GlRendererTest
{
protected:
    GlEs20::Texture* MakeTarget(TT type, UInt32 width, UInt32 height, PF format)
    {
        auto texture = std::make_unique<GlEs20::Texture>(&mRenderer);
        texture->SetType(type);
        texture->SetRenderTarget(true);
        texture->SetMipMapsEnabled(false);
        const UInt32 targets = type == TT::CUBE ? 6 : 1;
        for (UInt32 target = 0; target < targets; ++target)
        {
            texture->SetTargetFormat(target, width, height, format, false);
        }
        EXPECT_TRUE(texture->Init());
        mTextures.push_back(std::move(texture));
        return mTextures.back().get();
    }

    void TearDown() override
    {
        if (mFrameBuffer != nullptr)
        {
            mFrameBuffer->DeInit();
            mFrameBuffer.reset();
        }
        for (auto& texture : mTextures)
        {
            texture->DeInit();
        }
        mTextures.clear();
        if (!IsSkipped())
        {
            EXPECT_EQ(mRenderer.mRenderbuffers.GetNumberOfRenderbuffers(), 0u) << "renderbuffers left in the pool";
        }
        GlTest::GlRendererTest::TearDown();
    }

    GlEs20::FrameBuffer& MakeFrameBuffer()
    {
        mFrameBuffer = std::make_unique<GlEs20::FrameBuffer>(&mRenderer);
        return *mFrameBuffer;
    }

    // The colour of the texture's level 0 (or cube face) at a pixel, read through a frame buffer of its own.
    UInt32 ReadTexel(const GlEs20::Texture& texture, GLenum face, GLint x, GLint y)
    {
        using namespace GlPlatform;
        GLuint name = 0;
        glGenFramebuffers(1, &name);
        glBindFramebuffer(GL_FRAMEBUFFER, name);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, face, texture.GetGlTexture(), 0);
        const UInt32 pixel = GlTest::ReadPixel(x, y);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDeleteFramebuffers(1, &name);
        return pixel;
    }

    static void ClearTo(Float red, Float green, Float blue)
    {
        GlPlatform::glDisable(GL_SCISSOR_TEST);
        GlPlatform::glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        GlPlatform::glClearColor(red, green, blue, 1.0f);
        GlPlatform::glClear(GL_COLOR_BUFFER_BIT);
    }

    std::vector<std::unique_ptr<GlEs20::Texture>> mTextures;
    std::unique_ptr<GlEs20::FrameBuffer> mFrameBuffer;
};

TEST_F(GlFrameBufferTest, DrawsIntoTheColourTextureAndRestoresTheOuterBinding)
{
    GlEs20::Texture* color = MakeTarget(TT::FLAT, 8, 8, PF::R8_G8_B8_A8);
    GlEs20::FrameBuffer& frameBuffer = MakeFrameBuffer();
    frameBuffer.SetColorTexture(color, 0);
    frameBuffer.SetDepthBufferFormat(IEnums::DepthBufferFormat::D16);
    ASSERT_TRUE(frameBuffer.Init());
    EXPECT_TRUE(frameBuffer.IsValid());
    EXPECT_EQ(frameBuffer.GetNumberOfPasses(), 1u);
    EXPECT_NE(frameBuffer.GetDepthRenderbuffer(0), 0u);
    EXPECT_EQ(color->GetAttachmentCount(&frameBuffer), 1) << "attached once, at creation";

    GLuint outer = 0;
    GlPlatform::glGenFramebuffers(1, &outer);
    GlPlatform::glBindFramebuffer(GL_FRAMEBUFFER, outer);
    ASSERT_TRUE(frameBuffer.Enable(0));
    ClearTo(0.0f, 1.0f, 0.0f);
    ASSERT_TRUE(frameBuffer.Disable(0));
    GLint binding = 0;
    GlPlatform::glGetIntegerv(GL_FRAMEBUFFER_BINDING, &binding);
    EXPECT_EQ(static_cast<GLuint>(binding), outer);
    GlPlatform::glBindFramebuffer(GL_FRAMEBUFFER, 0);
    GlPlatform::glDeleteFramebuffers(1, &outer);
    EXPECT_EQ(ReadTexel(*color, GL_TEXTURE_2D, 3, 5), 0x00FF00FFu);
}

TEST_F(GlFrameBufferTest, PackedDepthStencilGivesOneRenderbufferForBothAttachments)
{
    GlEs20::Texture* color = MakeTarget(TT::FLAT, 4, 4, PF::R8_G8_B8_A8);
    GlEs20::FrameBuffer& frameBuffer = MakeFrameBuffer();
    frameBuffer.SetColorTexture(color, 0);
    frameBuffer.SetDepthBufferFormat(IEnums::DepthBufferFormat::D24);
    frameBuffer.SetStencilBufferFormat(IEnums::StencilBufferFormat::S8);
    ASSERT_TRUE(frameBuffer.IsPackedDepthStencilSupported());
    ASSERT_TRUE(frameBuffer.Init());
    const UInt32 combined = frameBuffer.GetDepthRenderbuffer(0);
    EXPECT_NE(combined, 0u);
    EXPECT_EQ(frameBuffer.GetStencilRenderbuffer(0), 0u);
    ASSERT_TRUE(frameBuffer.Enable(0));
    for (GLenum attachment : {GLenum(GL_DEPTH_ATTACHMENT), GLenum(GL_STENCIL_ATTACHMENT)})
    {
        GLint name = 0;
        GlPlatform::glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, attachment,
                                                          GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME, &name);
        EXPECT_EQ(static_cast<UInt32>(name), combined) << "attachment " << attachment;
    }
    frameBuffer.Disable(0);
}

TEST_F(GlFrameBufferTest, CubeTargetHasOneFrameBufferPerFace)
{
    GlEs20::Texture* color = MakeTarget(TT::CUBE, 4, 4, PF::R8_G8_B8_A8);
    GlEs20::FrameBuffer& frameBuffer = MakeFrameBuffer();
    frameBuffer.SetColorTexture(color, 0);
    ASSERT_TRUE(frameBuffer.Init());
    EXPECT_EQ(frameBuffer.GetNumberOfPasses(), 6u);
    const Float faceColors[6][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 0}, {0, 1, 1}, {1, 0, 1}};
    for (UInt32 face = 0; face < 6; ++face)
    {
        EXPECT_NE(frameBuffer.GetGlFrameBuffer(face), 0u);
        ASSERT_TRUE(frameBuffer.Enable(face));
        ClearTo(faceColors[face][0], faceColors[face][1], faceColors[face][2]);
    }
    EXPECT_FALSE(frameBuffer.Enable(6));
    frameBuffer.Disable(0);
    for (UInt32 face = 0; face < 6; ++face)
    {
        const UInt32 expected = (faceColors[face][0] > 0 ? 0xFF000000u : 0) |
                                (faceColors[face][1] > 0 ? 0x00FF0000u : 0) |
                                (faceColors[face][2] > 0 ? 0x0000FF00u : 0) | 0xFFu;
        EXPECT_EQ(ReadTexel(*color, GL_TEXTURE_CUBE_MAP_POSITIVE_X + face, 1, 1), expected) << "face " << face;
    }
    // +Z looks along the turned-around axis; -Z is the unturned view.
    EXPECT_FLOAT_EQ(frameBuffer.GetPassTransform(5).Get(0, 0), 1.0f);
    EXPECT_NEAR(frameBuffer.GetPassTransform(4).Get(0, 0), -1.0f, 1e-5f);
}

TEST_F(GlFrameBufferTest, MultisampledTargetResolvesIntoTheTexture)
{
    GlEs20::Texture* color = MakeTarget(TT::FLAT, 8, 8, PF::R8_G8_B8_A8);
    GlEs20::FrameBuffer& frameBuffer = MakeFrameBuffer();
    frameBuffer.SetColorTexture(color, 0);
    frameBuffer.SetNumberOfSamples(4);
    ASSERT_TRUE(frameBuffer.Init());
    ASSERT_NE(frameBuffer.GetGlResolveFrameBuffer(0), 0u);
    EXPECT_NE(frameBuffer.GetColorRenderbuffer(0), 0u);
    ASSERT_TRUE(frameBuffer.Enable(0));
    ClearTo(1.0f, 0.0f, 0.0f);
    ASSERT_TRUE(frameBuffer.Resolve(0));
    GlPlatform::glBindFramebuffer(GL_FRAMEBUFFER, 0);
    frameBuffer.Disable(0);
    EXPECT_EQ(ReadTexel(*color, GL_TEXTURE_2D, 2, 2), 0xFF0000FFu);
}

// Driven as the renderer core drives it: the end of a pass resolves the multisample buffers into the texture, and
// the end of the frame touches an attached texture that the frame did not use, which marks it used.
TEST_F(GlFrameBufferTest, ThePassAndFrameEndsOfTheCoreResolveAndTouchTheTextures)
{
    GlEs20::Texture* color = MakeTarget(TT::FLAT, 8, 8, PF::R8_G8_B8_A8);
    GlEs20::FrameBuffer& frameBuffer = MakeFrameBuffer();
    frameBuffer.SetColorTexture(color, 0);
    frameBuffer.SetNumberOfSamples(4);
    ASSERT_TRUE(frameBuffer.Init());
    IFrameBuffer& target = frameBuffer;
    ASSERT_TRUE(target.Enable(0));
    ClearTo(1.0f, 0.0f, 0.0f);
    ASSERT_TRUE(target.FinishPass(0));
    ASSERT_TRUE(target.Disable(0));
    EXPECT_EQ(ReadTexel(*color, GL_TEXTURE_2D, 2, 2), 0xFF0000FFu);

    GlEs20::TextureToucher toucher;
    ASSERT_TRUE(toucher.Init());
    mRenderer.mTextureToucher = &toucher;
    mRenderer.mState.Reset();
    const UInt32 frame = mRenderer.mState.GetFrameCounter();
    ASSERT_NE(color->GetLastUsedFrame(), frame);
    EXPECT_TRUE(target.EndFrame(frame));
    EXPECT_EQ(color->GetLastUsedFrame(), frame);
    mRenderer.mTextureToucher = nullptr;
}

// After drawing, Disable fills the lower mip levels of the colour texture from level 0, for flat and array targets
// alike (an array target must not leave its levels empty while another texture's are made).
TEST_F(GlFrameBufferTest, DisableGeneratesTheMipLevelsOfFlatAndArrayTargets)
{
    for (const TT type : {TT::FLAT, TT::FLAT_ARRAY})
    {
        SCOPED_TRACE(type == TT::FLAT ? "flat" : "flat array");
        auto texture = std::make_unique<GlEs20::Texture>(&mRenderer);
        texture->SetType(type);
        texture->SetRenderTarget(true);
        texture->SetMipMapsEnabled(true);
        const UInt32 layers = type == TT::FLAT_ARRAY ? 2 : 1;
        texture->SetNumberOfTargets(layers);
        for (UInt32 layer = 0; layer < layers; ++layer)
        {
            texture->SetTargetFormat(layer, 8, 8, PF::R8_G8_B8_A8, false);
        }
        ASSERT_TRUE(texture->Init());
        GlEs20::Texture& color = *texture;
        mTextures.push_back(std::move(texture));
        GlEs20::FrameBuffer& frameBuffer = MakeFrameBuffer();
        frameBuffer.SetColorTexture(&color, 0);
        frameBuffer.SetDepthBufferFormat(IEnums::DepthBufferFormat::NONE);
        frameBuffer.SetTargetLayer(layers - 1);
        frameBuffer.SetMipMapGenerationEnabled(true);
        ASSERT_TRUE(frameBuffer.Init());
        ASSERT_TRUE(frameBuffer.Enable(0));
        ClearTo(0.0f, 0.0f, 1.0f);
        ASSERT_TRUE(frameBuffer.Disable(0));

        GLuint name = 0;
        GlPlatform::glGenFramebuffers(1, &name);
        GlPlatform::glBindFramebuffer(GL_FRAMEBUFFER, name);
        if (type == TT::FLAT_ARRAY)
        {
            GlPlatform::glFramebufferTextureLayer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, color.GetGlTexture(), 3,
                                                  static_cast<GLint>(layers - 1));
        }
        else
        {
            GlPlatform::glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                                               color.GetGlTexture(), 3);
        }
        EXPECT_EQ(GlTest::ReadPixel(0, 0), 0x0000FFFFu) << "the 1 x 1 level holds the drawn colour";
        GlPlatform::glBindFramebuffer(GL_FRAMEBUFFER, 0);
        GlPlatform::glDeleteFramebuffers(1, &name);
        mFrameBuffer->DeInit();
        mFrameBuffer.reset();
    }
}

struct VariantCase
{
    const char* what;
    Bool colorTexture;
    PF depthTexture;
    Bool stencilIsDepth;
    UInt32 samples;
};

// Every creation variant builds a complete frame buffer, attaches its textures once per face, and leaves no
// attachment record, renderbuffer or binding behind when it goes.
TEST_F(GlFrameBufferTest, EveryVariantAttachesItsTexturesAndReleasesThemAtDeInit)
{
    const VariantCase cases[] = {
        {"colour texture with pooled depth", true, PF::UNDEFINED, false, 1},
        {"colour and depth texture", true, PF::D16, false, 1},
        {"depth texture alone", false, PF::D16, false, 1},
        {"colour texture with a packed depth-stencil texture", true, PF::D24_S8, true, 1},
        {"multisampled colour with pooled depth", true, PF::UNDEFINED, false, 4},
        {"multisampled colour with a depth texture", true, PF::D16, false, 4},
    };
    TestSupport::ForEachCase(
        cases,
        [&](const VariantCase& c)
        {
            GlEs20::Texture* color = c.colorTexture ? MakeTarget(TT::FLAT, 8, 8, PF::R8_G8_B8_A8) : nullptr;
            GlEs20::Texture* depth =
                c.depthTexture != PF::UNDEFINED ? MakeTarget(TT::FLAT, 8, 8, c.depthTexture) : nullptr;
            GlEs20::FrameBuffer& frameBuffer = MakeFrameBuffer();
            frameBuffer.SetColorTexture(color, 0);
            frameBuffer.SetDepthTexture(depth);
            frameBuffer.SetStencilTexture(c.stencilIsDepth ? depth : nullptr);
            frameBuffer.SetDepthBufferFormat(IEnums::DepthBufferFormat::D16);
            frameBuffer.SetNumberOfSamples(c.samples);
            ASSERT_TRUE(frameBuffer.Init());
            ASSERT_TRUE(frameBuffer.Enable(0));
            EXPECT_EQ(GlPlatform::glCheckFramebufferStatus(GL_FRAMEBUFFER),
                      static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE));
            ASSERT_TRUE(frameBuffer.Disable(0));
            for (GlEs20::Texture* texture : {color, depth})
            {
                if (texture != nullptr)
                {
                    EXPECT_GT(texture->GetAttachmentCount(&frameBuffer), 0);
                }
            }
            EXPECT_TRUE(frameBuffer.DeInit());
            for (GlEs20::Texture* texture : {color, depth})
            {
                if (texture != nullptr)
                {
                    EXPECT_EQ(texture->GetAttachmentCount(&frameBuffer), 0) << "no record of the frame buffer";
                }
            }
            EXPECT_EQ(frameBuffer.GetGlFrameBuffer(0), 0u);
            EXPECT_EQ(mRenderer.mRenderbuffers.GetNumberOfRenderbuffers(), 0u);
            GLint binding = -1;
            GlPlatform::glGetIntegerv(GL_FRAMEBUFFER_BINDING, &binding);
            EXPECT_EQ(binding, 0);
        });
}

// A colour texture that was suspended (its GL texture deleted) and resumed is attached again where it belongs: to
// the resolve frame buffer of a multisampled target, never in place of the multisample colour buffer.
TEST_F(GlFrameBufferTest, ASuspendedTargetIsAttachedAgainWhereItBelongs)
{
    for (const UInt32 samples : {1u, 4u})
    {
        SCOPED_TRACE(samples);
        GlEs20::Texture* color = MakeTarget(TT::FLAT, 8, 8, PF::R8_G8_B8_A8);
        GlEs20::FrameBuffer& frameBuffer = MakeFrameBuffer();
        frameBuffer.SetColorTexture(color, 0);
        frameBuffer.SetNumberOfSamples(samples);
        ASSERT_TRUE(frameBuffer.Init());
        ASSERT_TRUE(color->Suspend());
        ASSERT_TRUE(color->Resume());
        ASSERT_TRUE(frameBuffer.Enable(0));
        EXPECT_EQ(GlPlatform::glCheckFramebufferStatus(GL_FRAMEBUFFER), static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE));
        ClearTo(0.0f, 1.0f, 1.0f);
        ASSERT_TRUE(frameBuffer.Resolve(0));
        GlPlatform::glBindFramebuffer(GL_FRAMEBUFFER, 0);
        frameBuffer.Disable(0);
        EXPECT_EQ(ReadTexel(*color, GL_TEXTURE_2D, 2, 2), 0x00FFFFFFu);
        mFrameBuffer->DeInit();
        mFrameBuffer.reset();
    }
}

struct RefusalCase
{
    const char* what;
    Bool colorTexture;
    Bool depthTexture;
    UInt32 width;
    UInt32 height;
    UInt32 samples;
    UInt32 level;
    const char* message;
};

TEST_F(GlFrameBufferTest, RefusedTargets)
{
    const RefusalCase cases[] = {
        {"multisampled depth texture alone", false, true, 4, 4, 4, 0,
         "Multisample framebuffer without color texture not supported"},
        {"mip level beyond the size", true, false, 4, 4, 1, 3, "MIP level 3 out of range"},
    };
    TestSupport::ForEachCase(
        cases,
        [&](const RefusalCase& c)
        {
            GlEs20::FrameBuffer& frameBuffer = MakeFrameBuffer();
            if (c.colorTexture)
            {
                frameBuffer.SetColorTexture(MakeTarget(TT::FLAT, c.width, c.height, PF::R8_G8_B8_A8), 0);
            }
            if (c.depthTexture)
            {
                frameBuffer.SetDepthTexture(MakeTarget(TT::FLAT, c.width, c.height, PF::D16));
            }
            frameBuffer.SetNumberOfSamples(c.samples);
            frameBuffer.SetTargetMipLevel(c.level);
            const std::string printed = TestSupport::PrintedToStderr([&] { EXPECT_FALSE(frameBuffer.Init()); });
            EXPECT_THAT(printed, testing::HasSubstr(c.message));
            EXPECT_EQ(frameBuffer.GetGlFrameBuffer(0), 0u);
            EXPECT_FALSE(frameBuffer.IsValid());
        });
}

TEST_F(GlFrameBufferTest, MipLevelTargetTakesTheLevelSize)
{
    GlEs20::FrameBuffer& frameBuffer = MakeFrameBuffer();
    frameBuffer.SetColorTexture(MakeTarget(TT::FLAT, 8, 2, PF::R8_G8_B8_A8), 0);
    frameBuffer.SetTargetMipLevel(2);
    frameBuffer.SetDepthBufferFormat(IEnums::DepthBufferFormat::NONE);
    // The texture has no level 2, so the frame buffer is incomplete; the size is settled before.
    TestSupport::PrintedToStderr([&] { frameBuffer.Init(); });
    EXPECT_EQ(frameBuffer.GetSizeX(), 2u);
    EXPECT_EQ(frameBuffer.GetSizeY(), 1u);
}

TEST_F(GlFrameBufferTest, WithoutTexturesThereIsNothingToBind)
{
    GlEs20::FrameBuffer& frameBuffer = MakeFrameBuffer();
    ASSERT_TRUE(frameBuffer.Init());
    EXPECT_FALSE(frameBuffer.HasTextures());
    EXPECT_EQ(frameBuffer.GetGlFrameBuffer(0), 0u);
    EXPECT_FALSE(frameBuffer.Enable(0));
    EXPECT_EQ(mRenderer.mRenderbuffers.GetNumberOfRenderbuffers(), 0u);
}
} // namespace
