#include "engine/video/gl/gl_capabilities.h"
#include "engine/video/gl/gl_platform.h"
#include "engine/video/gl/tests/fake_gl_driver.h"
#include "testing/case_table.h"

#include <gtest/gtest.h>

namespace
{
using namespace GlTest;
using GlPlatform::Capability;

struct ProbeCase
{
    const char* what;
    GLint major;
    GLint minor;
    std::vector<std::string> extensions;
    Bool passes;
    std::vector<Capability> set;
    std::vector<Capability> clear;
};

TEST(GlPlatformProbe, FlagsFollowTheExtensionListAndTheContextVersion)
{
    const ProbeCase cases[] = {
        {"a 3.3 context lists its extensions in one string and gets no forced flags",
         3,
         3,
         {"GL_ARB_framebuffer_object", "GL_EXT_texture_filter_anisotropic"},
         true,
         {Capability::FramebufferObject, Capability::AnisotropicFiltering},
         {Capability::ExtFramebufferObject, Capability::VertexArrayObject, Capability::DepthTexture}},
        {"a 4.5 context gets the forced flags without the names",
         4,
         5,
         {"GL_EXT_framebuffer_object"},
         true,
         {Capability::ExtFramebufferObject, Capability::FramebufferObject, Capability::VertexArrayObject,
          Capability::TextureArray, Capability::SrgbFramebuffer},
         {Capability::AnisotropicFiltering, Capability::CubeMapArray, Capability::S3tc}},
        {"a 3.2 context takes the indexed form", 3, 2, {}, true, {Capability::FramebufferObject}, {}},
        {"the second sRGB frame-buffer name also sets the flag",
         3,
         0,
         {"GL_EXT_framebuffer_object", "GL_EXT_framebuffer_sRGB"},
         true,
         {Capability::SrgbFramebuffer},
         {Capability::FramebufferObject}},
        {"no frame buffer objects at all fails the probe", 3, 1, {"GL_ARB_texture_rg"}, false, {}, {}},
    };
    TestSupport::ForEachCase(cases,
                             [](const ProbeCase& c)
                             {
                                 FakeDriver driver(c.major, c.minor, c.extensions);
                                 ASSERT_EQ(GlPlatform::Init(false), c.passes);
                                 if (!c.passes)
                                 {
                                     EXPECT_EQ(GlPlatform::GetInfo(), nullptr);
                                     EXPECT_FALSE(GlPlatform::DeInit());
                                     return;
                                 }
                                 const GlPlatform::Info* info = GlPlatform::GetInfo();
                                 ASSERT_NE(info, nullptr);
                                 EXPECT_EQ(info->GetVendor(), String("Fake vendor"));
                                 EXPECT_EQ(info->GetExtensions().GetCount(), static_cast<SInt32>(c.extensions.size()));
                                 for (Capability flag : c.set)
                                 {
                                     EXPECT_TRUE(info->IsSet(flag)) << static_cast<int>(flag);
                                 }
                                 for (Capability flag : c.clear)
                                 {
                                     EXPECT_FALSE(info->IsSet(flag)) << static_cast<int>(flag);
                                 }
                             });
}

TEST(GlPlatformProbe, MaximumAnisotropyIsReadOnlyWithTheExtension)
{
    {
        FakeDriver driver(4, 5, {});
        ASSERT_TRUE(GlPlatform::Init(false));
        EXPECT_EQ(GlPlatform::GetMaxTextureMaxAnisotropy(), 1.0f);
    }
    FakeDriver driver(4, 5, {"GL_EXT_texture_filter_anisotropic"});
    ASSERT_TRUE(GlPlatform::Init(false));
    EXPECT_EQ(GlPlatform::GetMaxTextureMaxAnisotropy(), 16.0f);
    EXPECT_TRUE(GlPlatform::HasExtension(String("GL_EXT_texture_filter_anisotropic")));
    EXPECT_FALSE(GlPlatform::HasExtension(String("gl_ext_texture_filter_anisotropic")));
}

TEST(GlPlatformLifeCycle, RecordLivesUntilTheLastMatchingDeInit)
{
    FakeDriver driver(4, 5, {});
    ASSERT_TRUE(GlPlatform::Init(false));
    const GlPlatform::Info* record = GlPlatform::GetInfo();
    ASSERT_TRUE(GlPlatform::Init(false));
    EXPECT_EQ(GlPlatform::GetInfo(), record);
    EXPECT_TRUE(GlPlatform::DeInit());
    EXPECT_EQ(GlPlatform::GetInfo(), record);
    EXPECT_TRUE(GlPlatform::DeInit());
    EXPECT_EQ(GlPlatform::GetInfo(), nullptr);
    EXPECT_FALSE(GlPlatform::DeInit());
}

TEST(GlPlatformEntryPoints, FramebufferFunctionsPreferTheExtFunctions)
{
    FakeDriver driver(3, 0, {"GL_EXT_framebuffer_object", "GL_ARB_framebuffer_object"});
    ASSERT_TRUE(GlPlatform::Init(false));
    GlPlatform::glBindFramebuffer(GL_FRAMEBUFFER, 3);
    EXPECT_EQ(Fake().calls, (std::vector<std::string>{"glBindFramebufferEXT"}));
}

TEST(GlPlatformEntryPoints, FramebufferFunctionsUseCoreWithoutTheExtName)
{
    FakeDriver driver(4, 5, {});
    ASSERT_TRUE(GlPlatform::Init(false));
    GlPlatform::glBindFramebuffer(GL_FRAMEBUFFER, 3);
    EXPECT_EQ(Fake().calls, (std::vector<std::string>{"glBindFramebuffer"}));
}

TEST(GlPlatformEntryPoints, VertexArraysWithoutEitherFlagDoNothing)
{
    FakeDriver driver(3, 0, {"GL_EXT_framebuffer_object"});
    ASSERT_TRUE(GlPlatform::Init(false));
    GLuint arrays[2] = {0, 0};
    GlPlatform::glGenVertexArrays(2, arrays);
    EXPECT_EQ(arrays[0], 0u);
    EXPECT_EQ(GlPlatform::glIsVertexArray(1), GL_FALSE);
    EXPECT_TRUE(Fake().calls.empty());
    EXPECT_EQ(GlPlatform::GetCallCount(GlPlatform::EntryPoint::GenVertexArrays), 1u);
}

TEST(GlPlatformEntryPoints, ArgumentsWidenToTheDesktopTypes)
{
    FakeDriver driver(4, 5, {});
    GlPlatform::glClearDepthf(0.5f);
    EXPECT_EQ(Fake().clearDepth, 0.5);
    GlPlatform::glBufferData(GL_ARRAY_BUFFER, -1, nullptr, GL_STATIC_DRAW);
    EXPECT_EQ(Fake().bufferSize, static_cast<GLsizeiptr>(-1));
}

TEST(GlPlatformEntryPoints, MultisampleStorageFallsBackToTheExtPointer)
{
    FakeDriver driver(4, 5, {});
    GlPlatform::glRenderbufferStorageMultisample(GL_RENDERBUFFER, 4, GL_RGBA8, 8, 8);
    EXPECT_EQ(Fake().calls, (std::vector<std::string>{"glRenderbufferStorageMultisampleEXT"}));
}

TEST(GlPlatformEntryPoints, ShaderPrecisionFormatLeavesItsOutputsAlone)
{
    GLint range[2] = {5, 6};
    GLint precision = 7;
    GlPlatform::glGetShaderPrecisionFormat(GL_VERTEX_SHADER, GL_HIGH_FLOAT, range, &precision);
    EXPECT_EQ(range[0], 5);
    EXPECT_EQ(range[1], 6);
    EXPECT_EQ(precision, 7);
}

TEST(GlPlatformEntryPoints, EveryWrapperCountsItsCalls)
{
    FakeDriver driver(4, 5, {});
    GlPlatform::ResetCallCounts();
    GlPlatform::glEnable(GL_BLEND);
    GlPlatform::glEnable(GL_BLEND);
    GlPlatform::glReleaseShaderCompiler();
    EXPECT_EQ(GlPlatform::GetCallCount(GlPlatform::EntryPoint::Enable), 2u);
    EXPECT_EQ(GlPlatform::GetCallCount(GlPlatform::EntryPoint::ReleaseShaderCompiler), 1u);
    EXPECT_EQ(GlPlatform::GetTotalCallCount(), 3u);
}

TEST(GlPlatformLimits, ComponentCountsBecomeVectors)
{
    FakeDriver driver(4, 5, {});
    Fake().integers = {{GL_MAX_VERTEX_ATTRIBS, 16},
                       {GL_MAX_VERTEX_UNIFORM_COMPONENTS, 1023},
                       {GL_MAX_VERTEX_TEXTURE_IMAGE_UNITS, 8},
                       {GL_MAX_FRAGMENT_UNIFORM_COMPONENTS, 4096},
                       {GL_MAX_TEXTURE_IMAGE_UNITS, 16},
                       {GL_MAX_VARYING_FLOATS, 62}};
    ASSERT_TRUE(GlPlatform::InitLimits(false));
    EXPECT_EQ(Fake().calls, (std::vector<std::string>{"glEnable"}));
    EXPECT_EQ(GlPlatform::GetMaxVertexAttribs(), 16);
    EXPECT_EQ(GlPlatform::GetMaxVertexUniformVectors(), 255);
    EXPECT_EQ(GlPlatform::GetMaxVertexTextureUnits(), 8);
    EXPECT_EQ(GlPlatform::GetMaxFragmentUniformVectors(), 1024);
    EXPECT_EQ(GlPlatform::GetMaxFragmentTextureUnits(), 16);
    EXPECT_EQ(GlPlatform::GetMaxVaryingVectors(), 15);
}
} // namespace
