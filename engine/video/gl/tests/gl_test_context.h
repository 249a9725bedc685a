// A fixture that runs a test in a real OpenGL context: Mesa's llvmpipe through the EGL layer, with no display, and
// the GL platform record initialised in it. Without an EGL device the test is skipped with the reason.
#pragma once

#include "engine/video/gl/gl_capabilities.h"
#include "engine/video/gl/gl_platform.h"
#include "platform/egl/egl_context.h"

#include <gtest/gtest.h>

namespace GlTest
{
// The RGBA bytes of one pixel of the bound frame buffer, red in the high byte.
inline Vesk::UInt32 ReadPixel(GLint x, GLint y)
{
    Vesk::UInt8 rgba[4] = {0, 0, 0, 0};
    Vesk::Video::GlPlatform::glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return (Vesk::UInt32(rgba[0]) << 24) | (Vesk::UInt32(rgba[1]) << 16) | (Vesk::UInt32(rgba[2]) << 8) | rgba[3];
}

class GlContextTest : public ::testing::Test
{
protected:
    static constexpr Vesk::UInt32 kWidth = 16;
    static constexpr Vesk::UInt32 kHeight = 16;

    void SetUp() final
    {
        if (!mContext.Create(kWidth, kHeight))
        {
            GTEST_SKIP() << "No EGL device (" << mContext.GetError().Begin()
                         << "); the Debian packages libegl-mesa0 and libgl1-mesa-dri bring Mesa's llvmpipe";
        }
        ASSERT_TRUE(mContext.MakeCurrent());
        ASSERT_TRUE(Vesk::Video::GlPlatform::Init(false));
        mInitialised = true;
        ASSERT_TRUE(Vesk::Video::GlPlatform::InitLimits(false));
        Vesk::Video::GlPlatform::ResetCallCounts();
        PrepareTest();
    }
    // A test's own set-up, run at the end of this fixture's SetUp when the test is not skipped and the context is
    // current.
    virtual void PrepareTest() {}

    void TearDown() override
    {
        if (mInitialised)
        {
            Vesk::Video::GlPlatform::DeInit();
        }
        mContext.ReleaseCurrent();
    }

    Vesk::Platform::EglContext mContext;
    Vesk::Bool mInitialised = false;
};
} // namespace GlTest
