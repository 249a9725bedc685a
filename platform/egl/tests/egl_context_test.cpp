#include "platform/egl/egl_context.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

namespace
{
using Vesk::Array;
using Vesk::UInt8;
using Vesk::Platform::EglContext;

// The pbuffer reads back top row first and in BGRX order: the top half cleared red, the bottom half blue.
TEST(EglContext, ReadsBackBgrxRowsTopDown)
{
    EglContext context;
    if (!context.Create(8, 4))
    {
        GTEST_SKIP() << "No EGL device (" << context.GetError().Begin()
                     << "); the Debian packages libegl-mesa0 and libgl1-mesa-dri bring Mesa's llvmpipe";
    }
    ASSERT_TRUE(context.MakeCurrent());
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 2, 8, 2);
    glClearColor(1, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glScissor(0, 0, 8, 2);
    glClearColor(0, 0, 1, 0);
    glClear(GL_COLOR_BUFFER_BIT);

    Array<UInt8> pixels;
    ASSERT_TRUE(context.ReadPixelsBgrx(pixels));
    ASSERT_EQ(pixels.GetCount(), 8 * 4 * 4);
    const UInt8* top = pixels.GetItems();
    const UInt8* bottom = pixels.GetItems() + 3 * 8 * 4;
    EXPECT_EQ((std::array<UInt8, 4>{top[0], top[1], top[2], top[3]}), (std::array<UInt8, 4>{0, 0, 255, 255}));
    EXPECT_EQ((std::array<UInt8, 4>{bottom[0], bottom[1], bottom[2], bottom[3]}),
              (std::array<UInt8, 4>{255, 0, 0, 255}));
    EXPECT_TRUE(context.ReleaseCurrent());
    EXPECT_FALSE(context.ReadPixelsBgrx(pixels));
}

// A second context shares the objects of the first, as the loader thread's context does.
TEST(EglContext, SharedContextSeesTheFirstContextsTextures)
{
    EglContext first;
    if (!first.Create(4, 4))
    {
        GTEST_SKIP() << "No EGL device (" << first.GetError().Begin() << ")";
    }
    EglContext second;
    ASSERT_TRUE(second.Create(4, 4, &first)) << second.GetError().Begin();
    ASSERT_TRUE(first.MakeCurrent());
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glFinish();
    ASSERT_TRUE(second.MakeCurrent());
    EXPECT_EQ(glIsTexture(texture), GL_TRUE);
    glDeleteTextures(1, &texture);
}
} // namespace
