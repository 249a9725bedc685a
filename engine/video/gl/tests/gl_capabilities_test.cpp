#include "engine/video/gl/gl_capabilities.h"
#include "engine/video/gl/tests/fake_gl_driver.h"
#include "engine/video/gl/tests/gl_test_context.h"
#include "testing/case_table.h"

#include <gtest/gtest.h>

namespace
{
using namespace GlTest;
using GlPlatform::Capability;
using PF = IEnums::PixelFormat;

using LlvmpipeCapabilities = GlContextTest;

// Mesa's compatibility context is 4.5: the extensions come by index and the forced flags are set; the variant
// entry points then reach real driver functions.
TEST_F(LlvmpipeCapabilities, ProbeReadsTheDriverAndItsLimits)
{
    const GlPlatform::Info* info = GlPlatform::GetInfo();
    ASSERT_NE(info, nullptr);
    EXPECT_NE(info->GetVendor().Find(String("Mesa")), -1) << info->GetVendor().Begin();
    EXPECT_NE(info->GetRenderer().Find(String("llvmpipe")), -1) << info->GetRenderer().Begin();
    GLint count = 0;
    GlPlatform::glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    EXPECT_EQ(info->GetExtensions().GetCount(), count);
    EXPECT_TRUE(info->IsSet(Capability::FramebufferObject));
    EXPECT_TRUE(GlPlatform::IsVertexArrayObjectSupported());
    EXPECT_TRUE(GlPlatform::IsTextureArraySupported());
    EXPECT_TRUE(GlPlatform::IsDepthBufferD24Supported());
    EXPECT_FALSE(GlPlatform::IsEtc1Supported());
    EXPECT_EQ(info->IsSet(Capability::AnisotropicFiltering),
              info->HasExtension(String("GL_EXT_texture_filter_anisotropic")));
    EXPECT_GE(GlPlatform::GetMaxTextureMaxAnisotropy(), 1.0f);
    EXPECT_GE(GlPlatform::GetMaxVertexAttribs(), 16);
    EXPECT_GE(GlPlatform::GetMaxVertexUniformVectors(), 256);
    EXPECT_GE(GlPlatform::GetMaxFragmentTextureUnits(), 8);

    GLuint framebuffer = 0;
    GlPlatform::glGenFramebuffers(1, &framebuffer);
    EXPECT_NE(framebuffer, 0u);
    GlPlatform::glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    EXPECT_EQ(GlPlatform::glIsFramebuffer(framebuffer), GL_TRUE);
    GlPlatform::glBindFramebuffer(GL_FRAMEBUFFER, 0);
    GlPlatform::glDeleteFramebuffers(1, &framebuffer);
    EXPECT_EQ(GlPlatform::glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

struct TextureFormatCase
{
    const char* what;
    std::vector<std::string> extensions;
    PF format;
    Bool found;
    UInt32 internalFormat;
    UInt32 glFormat;
    UInt32 type;
};

// A 3.0 context (string form, no forced flags) with exactly the listed extensions.
TEST(GlFormats, TextureFormatsNeedTheirFlags)
{
    const std::vector<std::string> base = {"GL_EXT_framebuffer_object"};
    auto with = [&](std::vector<std::string> more)
    {
        more.insert(more.begin(), base.begin(), base.end());
        return more;
    };
    const TextureFormatCase cases[] = {
        {"RGBA bytes need nothing", base, PF::R8_G8_B8_A8, true, GL_RGBA, GL_RGBA, GL_UNSIGNED_BYTE},
        {"BGRA without the BGRA flag has none", base, PF::B8_G8_R8_A8, false, 0, 0, 0},
        {"BGRA with it", with({"GL_EXT_bgra"}), PF::B8_G8_R8_A8, true, GL_RGBA, GL_BGRA, GL_UNSIGNED_BYTE},
        {"a half-float red texture needs half floats and RG", with({"GL_ARB_half_float_pixel"}), PF::RF16, false, 0, 0,
         0},
        {"and gets them both", with({"GL_ARB_half_float_pixel", "GL_ARB_texture_rg"}), PF::RF16, true, GL_R16F, GL_RED,
         GL_HALF_FLOAT},
        {"float luminance", with({"GL_ARB_texture_float"}), PF::LF32, true, GL_LUMINANCE32F_ARB, GL_LUMINANCE,
         GL_FLOAT},
        {"D16 as a depth texture", with({"GL_ARB_depth_texture"}), PF::D16, true, GL_DEPTH_COMPONENT,
         GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT},
        {"D24_S8 with depth textures but no packed depth stencil has none", with({"GL_ARB_depth_texture"}), PF::D24_S8,
         false, 0, 0, 0},
        {"S8 through packed depth stencil without depth textures", with({"GL_EXT_packed_depth_stencil"}), PF::S8, true,
         GL_DEPTH_STENCIL, GL_DEPTH_STENCIL, GL_UNSIGNED_INT_24_8},
        {"signed formats have none", with({"GL_ARB_texture_float"}), PF::SR8, false, 0, 0, 0},
    };
    TestSupport::ForEachCase(cases,
                             [](const TextureFormatCase& c)
                             {
                                 FakeDriver driver(3, 0, c.extensions);
                                 ASSERT_TRUE(GlPlatform::Init(false));
                                 UInt32 internalFormat = 99;
                                 UInt32 glFormat = 99;
                                 UInt32 type = 99;
                                 EXPECT_EQ(GlPlatform::GetTextureFormat(c.format, internalFormat, glFormat, type),
                                           c.found);
                                 EXPECT_EQ(internalFormat, c.internalFormat);
                                 EXPECT_EQ(glFormat, c.glFormat);
                                 EXPECT_EQ(type, c.type);
                             });
}

TEST(GlFormats, Es30MovesLuminanceAndAlphaIntoRedAndGreen)
{
    FakeDriver driver(3, 0, {"GL_EXT_framebuffer_object"});
    ASSERT_TRUE(GlPlatform::Init(false));
    UInt32 internalFormat = 0;
    UInt32 glFormat = 0;
    UInt32 type = 0;
    ASSERT_TRUE(GlPlatform::GlEs30GetTextureFormat(PF::L8_A8, internalFormat, glFormat, type));
    EXPECT_EQ(internalFormat, static_cast<UInt32>(GL_RG8));
    EXPECT_EQ(glFormat, static_cast<UInt32>(GL_RG));
    EXPECT_FALSE(GlPlatform::GlEs30GetTextureFormat(PF::LF16, internalFormat, glFormat, type));
    ASSERT_TRUE(GlPlatform::GlEs30GetTextureFormat(PF::R8_G8_B8, internalFormat, glFormat, type));
    EXPECT_EQ(internalFormat, static_cast<UInt32>(GL_RGB));
}

struct BufferFormatCase
{
    const char* what;
    Bool (*map)(UInt32, UInt32&);
    UInt32 format;
    Bool found;
    UInt32 internalFormat;
};

TEST(GlFormats, BufferAndCompressedFormats)
{
    auto color = [](UInt32 f, UInt32& i)
    { return GlPlatform::GetColorBufferFormat(static_cast<IEnums::ColorBufferFormat>(f), i); };
    auto depth = [](UInt32 f, UInt32& i)
    { return GlPlatform::GetDepthBufferFormat(static_cast<IEnums::DepthBufferFormat>(f), i); };
    auto stencil = [](UInt32 f, UInt32& i)
    { return GlPlatform::GetStencilBufferFormat(static_cast<IEnums::StencilBufferFormat>(f), i); };
    auto compressed = [](UInt32 f, UInt32& i) { return GlPlatform::GetCompressedTextureFormat(static_cast<PF>(f), i); };
    const BufferFormatCase cases[] = {
        {"generic colour is RGBA8", color, 2, true, GL_RGBA8},
        {"R8_G8_B8_A8 is RGBA8 too", color, 7, true, GL_RGBA8},
        {"the unnamed 13 is sRGB with alpha", color, 13, true, GL_SRGB8_ALPHA8},
        {"RF32 has no colour buffer", color, 18, false, 0},
        {"D24 depth", depth, 4, true, GL_DEPTH_COMPONENT24},
        {"float depth has none", depth, 6, false, 0},
        {"packed stencil", stencil, 4, true, GL_DEPTH24_STENCIL8},
        {"float depth stencil has none", stencil, 5, false, 0},
        {"ASTC HDR 6x6 uploads as ASTC 6x6", compressed, 97, true, 0x93B4},
        {"ASTC RGBA 12x12 is the last of its run", compressed, 78, true, 0x93BD},
        {"ASTC sRGB 4x4", compressed, 79, true, 0x93D0},
        {"PVRTC sRGB 4 bpp", compressed, 50, true, 0x8A55},
        {"BC7 sRGB", compressed, 120, true, GL_COMPRESSED_SRGB_ALPHA_BPTC_UNORM},
        {"ETC2 has none", compressed, 55, false, 0},
        {"RGTC has none", compressed, 121, false, 0},
    };
    TestSupport::ForEachCase(cases,
                             [](const BufferFormatCase& c)
                             {
                                 UInt32 internalFormat = 99;
                                 EXPECT_EQ(c.map(c.format, internalFormat), c.found);
                                 EXPECT_EQ(internalFormat, c.internalFormat);
                             });
}
} // namespace
