#include "engine/video/gl/gl_renderbuffer_pool.h"

#include "engine/video/gl/tests/gl_test_renderer.h"
#include "testing/captured_output.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{
using namespace Vesk;
using namespace Vesk::Video;
using CBF = IEnums::ColorBufferFormat;

class GlRenderbufferPoolTest : public GlTest::GlRendererTest
{
protected:
    GlEs20::RenderbufferPool& Pool() { return mRenderer.mRenderbuffers; }
    UInt32 UseCount(UInt32 name) { return Pool().Find(name) != nullptr ? Pool().Find(name)->mUseCount : 0; }
};

TEST_F(GlRenderbufferPoolTest, EqualRequestsShareOneRenderbufferUntilTheLastRelease)
{
    UInt32 first = 0;
    UInt32 second = 0;
    ASSERT_TRUE(Pool().AcquireColorRenderbuffers(1, &first, 8, 4, CBF::R8_G8_B8_A8, 1, true));
    ASSERT_TRUE(Pool().AcquireColorRenderbuffers(1, &second, 8, 4, CBF::R8_G8_B8_A8, 1, true));
    EXPECT_NE(first, 0u);
    EXPECT_EQ(first, second);
    EXPECT_EQ(UseCount(first), 2u);
    EXPECT_TRUE(GlPlatform::glIsRenderbuffer(first));
    EXPECT_EQ(mRenderer.mMemoryUsage, 8 * 4 * 4);

    const UInt32 name = first;
    EXPECT_TRUE(Pool().ReleaseRenderbuffers(1, &first));
    EXPECT_EQ(first, 0u);
    EXPECT_EQ(UseCount(name), 1u);
    EXPECT_TRUE(Pool().ReleaseRenderbuffers(1, &second));
    EXPECT_EQ(Pool().Find(name), nullptr);
    EXPECT_FALSE(GlPlatform::glIsRenderbuffer(name));
    EXPECT_EQ(mRenderer.mMemoryUsage, 0);
}

TEST_F(GlRenderbufferPoolTest, ExclusiveRequestsTakeDistinctRenderbuffersSharedOnesTheSame)
{
    UInt32 existing = 0;
    ASSERT_TRUE(Pool().AcquireDepthRenderbuffers(1, &existing, 16, 16, IEnums::DepthBufferFormat::D16, 1, true));
    UInt32 exclusive[2] = {};
    ASSERT_TRUE(Pool().AcquireDepthRenderbuffers(2, exclusive, 16, 16, IEnums::DepthBufferFormat::D16, 1, true));
    EXPECT_EQ(exclusive[0], existing);
    EXPECT_NE(exclusive[1], existing);
    EXPECT_EQ(UseCount(existing), 2u);
    EXPECT_EQ(UseCount(exclusive[1]), 1u);

    UInt32 shared[2] = {};
    ASSERT_TRUE(Pool().AcquireDepthRenderbuffers(2, shared, 16, 16, IEnums::DepthBufferFormat::D16, 1, false));
    EXPECT_EQ(shared[0], existing);
    EXPECT_EQ(shared[1], existing);
    EXPECT_EQ(UseCount(existing), 4u);

    // Another size or sample count is another renderbuffer.
    UInt32 other = 0;
    ASSERT_TRUE(Pool().AcquireDepthRenderbuffers(1, &other, 16, 8, IEnums::DepthBufferFormat::D16, 1, false));
    EXPECT_NE(other, existing);

    Pool().ReleaseRenderbuffers(1, &existing);
    Pool().ReleaseRenderbuffers(2, exclusive);
    Pool().ReleaseRenderbuffers(2, shared);
    Pool().ReleaseRenderbuffers(1, &other);
    EXPECT_EQ(Pool().GetNumberOfRenderbuffers(), 0u);
    EXPECT_EQ(mRenderer.mMemoryUsage, 0);
}

TEST_F(GlRenderbufferPoolTest, RefusedRequestsCreateNothing)
{
    UInt32 name = 0;
    EXPECT_FALSE(Pool().AcquireColorRenderbuffers(0, &name, 4, 4, CBF::R8_G8_B8_A8, 1, false));
    EXPECT_FALSE(Pool().AcquireColorRenderbuffers(1, nullptr, 4, 4, CBF::R8_G8_B8_A8, 1, false));
    EXPECT_FALSE(Pool().AcquireColorRenderbuffers(1, &name, 0, 4, CBF::R8_G8_B8_A8, 1, false));
    EXPECT_FALSE(Pool().AcquireColorRenderbuffers(1, &name, 4, 4, CBF::NONE, 1, false));
    EXPECT_FALSE(Pool().AcquireStencilRenderbuffers(1, &name, 4, 4, IEnums::StencilBufferFormat::NONE, 1, false));
    EXPECT_EQ(name, 0u);
    EXPECT_EQ(Pool().GetNumberOfRenderbuffers(), 0u);
}

TEST_F(GlRenderbufferPoolTest, ReleasingZeroOrAnUnknownNameOnlyReports)
{
    UInt32 names[2] = {0, 4711};
    const std::string printed =
        TestSupport::PrintedToStderr([&] { EXPECT_TRUE(Pool().ReleaseRenderbuffers(2, names)); });
    EXPECT_THAT(printed, testing::HasSubstr("Cannot find renderbuffer 4711"));
    EXPECT_EQ(names[1], 0u);
}

TEST_F(GlRenderbufferPoolTest, MultisampledRenderbuffersCountEverySample)
{
    UInt32 name = 0;
    ASSERT_TRUE(Pool().AcquireColorRenderbuffers(1, &name, 4, 4, CBF::R8_G8_B8_A8, 4, true));
    EXPECT_EQ(Pool().Find(name)->mSamples, 4u);
    EXPECT_EQ(mRenderer.mMemoryUsage, 4 * 4 * 4 * 4);
    GLint samples = 0;
    GlPlatform::glBindRenderbuffer(GL_RENDERBUFFER, name);
    GlPlatform::glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_SAMPLES, &samples);
    GlPlatform::glBindRenderbuffer(GL_RENDERBUFFER, 0);
    EXPECT_GE(samples, 1);
    Pool().ReleaseRenderbuffers(1, &name);
}
} // namespace
