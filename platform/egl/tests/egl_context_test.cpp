#include "platform/egl/egl_context.h"

#include <EGL/egl.h>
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

// A texture reads back in its own row order with all four bytes, as a render target that packs values into them.
TEST(EglContext, ReadsATextureBackAsBgraInItsOwnRowOrder)
{
    EglContext context;
    if (!context.Create(4, 4))
    {
        GTEST_SKIP() << "No EGL device (" << context.GetError().Begin() << ")";
    }
    Array<UInt8> pixels;
    EXPECT_FALSE(EglContext::ReadTexturePixelsBgra(1, 2, 2, pixels)) << "no current context";
    ASSERT_TRUE(context.MakeCurrent());
    // Rows as GL takes them: row 0 first. RGBA bytes.
    const UInt8 rgba[2][3][4] = {{{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}},
                                 {{13, 14, 15, 16}, {17, 18, 19, 20}, {21, 22, 23, 24}}};
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 3, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);

    ASSERT_TRUE(EglContext::ReadTexturePixelsBgra(texture, 3, 2, pixels));
    ASSERT_EQ(pixels.GetCount(), 3 * 2 * 4);
    for (int row = 0; row < 2; ++row)
    {
        for (int column = 0; column < 3; ++column)
        {
            SCOPED_TRACE(row * 3 + column);
            const UInt8* p = pixels.GetItems() + (row * 3 + column) * 4;
            const UInt8* q = rgba[row][column];
            EXPECT_EQ((std::array<UInt8, 4>{p[0], p[1], p[2], p[3]}), (std::array<UInt8, 4>{q[2], q[1], q[0], q[3]}));
        }
    }
    GLint bound = -1;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &bound);
    EXPECT_EQ(bound, 0) << "the read binding is put back";
    EXPECT_FALSE(EglContext::ReadTexturePixelsBgra(0, 3, 2, pixels)) << "no texture";
    glDeleteTextures(1, &texture);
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

namespace
{
using Vesk::Platform::EglFrameBufferFormat;

void ClearTo(float red, float green, float blue)
{
    glDisable(GL_SCISSOR_TEST);
    glClearColor(red, green, blue, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

// The host follows its window's size by replacing the pbuffer: the context stays current and keeps its objects.
TEST(EglContext, NewSurfaceKeepsTheContextAndItsObjects)
{
    EglContext context;
    if (!context.Create(8, 4))
    {
        GTEST_SKIP() << "No EGL device (" << context.GetError().Begin() << ")";
    }
    ASSERT_TRUE(context.MakeCurrent());
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);

    ASSERT_TRUE(context.CreateSurface(20, 10)) << context.GetError().Begin();
    EXPECT_TRUE(context.IsCurrent());
    EXPECT_EQ(context.GetWidth(), 20u);
    EXPECT_EQ(context.GetHeight(), 10u);
    EXPECT_EQ(glIsTexture(texture), GL_TRUE);
    ClearTo(0, 1, 0);
    Array<UInt8> pixels;
    ASSERT_TRUE(context.ReadPixelsBgrx(pixels));
    ASSERT_EQ(pixels.GetCount(), 20 * 10 * 4);
    const UInt8* last = pixels.GetItems() + pixels.GetCount() - 4;
    EXPECT_EQ((std::array<UInt8, 4>{last[0], last[1], last[2], last[3]}), (std::array<UInt8, 4>{0, 255, 0, 255}));
    EXPECT_EQ(context.Present(), 0);
    glDeleteTextures(1, &texture);
}

// A pbuffer the driver refuses leaves the context without one: nothing presents or reads back until a later size
// succeeds.
TEST(EglContext, RefusedSurfaceLeavesNoFrameBufferUntilTheNextSize)
{
    EglContext context;
    if (!context.Create(4, 4))
    {
        GTEST_SKIP() << "No EGL device (" << context.GetError().Begin() << ")";
    }
    ASSERT_TRUE(context.MakeCurrent());
    EXPECT_FALSE(context.CreateSurface(0x80000000u, 4));
    EXPECT_FALSE(context.HasSurface());
    EXPECT_NE(context.GetError().GetLength(), 0);
    EXPECT_TRUE(context.IsCurrent());
    EXPECT_NE(context.Present(), 0);
    Array<UInt8> pixels;
    EXPECT_FALSE(context.ReadPixelsBgrx(pixels));

    ASSERT_TRUE(context.CreateSurface(6, 2));
    ClearTo(1, 1, 1);
    ASSERT_TRUE(context.ReadPixelsBgrx(pixels));
    EXPECT_EQ(pixels.GetCount(), 6 * 2 * 4);
    EXPECT_EQ(pixels[0], 255);
}

// A frame buffer object left bound by the renderer does not change what is read: the pbuffer is frame buffer 0.
TEST(EglContext, ReadsThePbufferWhateverFrameBufferIsBound)
{
    EglContext context;
    if (!context.Create(4, 4))
    {
        GTEST_SKIP() << "No EGL device (" << context.GetError().Begin() << ")";
    }
    ASSERT_TRUE(context.MakeCurrent());
    ClearTo(0, 0, 1);
    using GenFramebuffers = void (*)(GLsizei, GLuint*);
    using BindFramebuffer = void (*)(GLenum, GLuint);
    auto gen = reinterpret_cast<GenFramebuffers>(eglGetProcAddress("glGenFramebuffers"));
    auto bind = reinterpret_cast<BindFramebuffer>(eglGetProcAddress("glBindFramebuffer"));
    ASSERT_NE(gen, nullptr);
    GLuint framebuffer = 0;
    gen(1, &framebuffer);
    bind(0x8D40 /* GL_FRAMEBUFFER */, framebuffer);
    Array<UInt8> pixels;
    ASSERT_TRUE(context.ReadPixelsBgrx(pixels));
    EXPECT_EQ((std::array<UInt8, 4>{pixels[0], pixels[1], pixels[2], pixels[3]}),
              (std::array<UInt8, 4>{255, 0, 0, 255}));
    GLint stillBound = 0;
    glGetIntegerv(0x8CAA /* GL_READ_FRAMEBUFFER_BINDING */, &stillBound);
    EXPECT_EQ(static_cast<GLuint>(stillBound), framebuffer);
}

// With four samples per pixel the read-back is the resolved picture.
TEST(EglContext, MultisampledFrameBufferReadsBackResolved)
{
    const EglFrameBufferFormat format{8, 24, 8, 4};
    if (!EglContext::HasFormat(format))
    {
        GTEST_SKIP() << "The EGL driver offers no 4-sample pbuffer";
    }
    EglContext context;
    ASSERT_TRUE(context.Create(4, 4, nullptr, format)) << context.GetError().Begin();
    EXPECT_GE(context.GetSamples(), 4u);
    ASSERT_TRUE(context.MakeCurrent());
    ClearTo(1, 0, 0);
    Array<UInt8> pixels;
    ASSERT_TRUE(context.ReadPixelsBgrx(pixels));
    EXPECT_EQ((std::array<UInt8, 4>{pixels[0], pixels[1], pixels[2], pixels[3]}),
              (std::array<UInt8, 4>{0, 0, 255, 255}));
}
} // namespace
