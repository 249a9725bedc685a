#include "engine/video/gl/gl_texture_toucher.h"

#include "engine/video/core/texture.h"
#include "engine/video/gl/tests/gl_test_renderer.h"
#include "testing/case_table.h"

#include <gtest/gtest.h>

namespace
{
using namespace Vesk;
using namespace Vesk::Video;
using GlPlatform::EntryPoint;
using GlPlatform::GetCallCount;

// A texture that binds a GL name of the test's at the unit and counts its enables.
class BoundTexture final : public Texture
{
public:
    BoundTexture(IRenderer* renderer, GLenum target, GLuint name) : Texture(renderer), mTarget(target), mName(name) {}
    Bool Enable(UInt32 unit) override
    {
        GlPlatform::glActiveTexture(GL_TEXTURE0 + unit);
        GlPlatform::glBindTexture(mTarget, mName);
        ++mEnables;
        return true;
    }
    Bool Disable(UInt32 unit) override
    {
        GlPlatform::glActiveTexture(GL_TEXTURE0 + unit);
        GlPlatform::glBindTexture(mTarget, 0);
        ++mDisables;
        return true;
    }
    Bool ApplyToProgram() override { return true; }
    // Nothing of what follows is asked by the toucher.
    Bool SetWrapModeX(IEnums::TextureWrapMode) override { return false; }
    Bool SetWrapModeY(IEnums::TextureWrapMode) override { return false; }
    Bool SetWrapModeZ(IEnums::TextureWrapMode) override { return false; }
    Bool SetMagFilter(IEnums::TextureFilter) override { return false; }
    Bool SetMinFilter(IEnums::TextureFilter, IEnums::TextureFilter) override { return false; }
    Bool SetDepthTestMode(IEnums::DepthTestMode) override { return false; }
    Bool SetDepthTestFunction(IEnums::DepthTestFunction) override { return false; }
    Bool SetMaxAnisotropy(Float) override { return false; }
    Bool SetVideoStream(UInt32, IVideoStream*) override { return false; }
    Bool SetTargetFormat(UInt32, UInt32, UInt32, IEnums::PixelFormat, Bool) override { return false; }
    Bool InvalidateTarget(UInt32) override { return false; }
    Bool IsUploadPending() const override { return false; }
    IVideoStream* GetVideoStream(UInt32) const override { return nullptr; }
    void* GetStagingPixels(UInt32) const override { return nullptr; }
    UInt32 GetSizeX(UInt32) const override { return 1; }
    UInt32 GetSizeY(UInt32) const override { return 1; }
    UInt32 GetBytesPerRow(UInt32) const override { return 4; }
    IEnums::PixelFormat GetPixelFormat(UInt32) const override { return IEnums::PixelFormat::R8_G8_B8_A8; }
    Bool AttachToFrameBuffer(IFrameBuffer*, IEnums::TextureAttachment, UInt32, UInt32, UInt32) override
    {
        return false;
    }
    Bool DetachFromFrameBuffer(IFrameBuffer*, IEnums::TextureAttachment, UInt32, UInt32, UInt32) override
    {
        return false;
    }

    GLenum mTarget;
    GLuint mName;
    UInt32 mEnables = 0;
    UInt32 mDisables = 0;
};

class GlTextureToucherTest : public GlTest::GlRendererTest
{
protected:
    void PrepareTest() override
    {
        GlTest::GlRendererTest::PrepareTest();
        GlPlatform::glGenTextures(2, mNames);
        const UInt8 white[4] = {255, 255, 255, 255};
        GlPlatform::glBindTexture(GL_TEXTURE_2D, mNames[0]);
        GlPlatform::glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
        GlPlatform::glBindTexture(GL_TEXTURE_CUBE_MAP, mNames[1]);
        for (GLenum face = 0; face < 6; ++face)
        {
            GlPlatform::glTexImage2D(GL_TEXTURE_CUBE_MAP_POSITIVE_X + face, 0, GL_RGBA, 1, 1, 0, GL_RGBA,
                                     GL_UNSIGNED_BYTE, white);
        }
        GlPlatform::glBindTexture(GL_TEXTURE_CUBE_MAP, 0);
        GlPlatform::glBindTexture(GL_TEXTURE_2D, 0);
        GlPlatform::glViewport(0, 0, kWidth, kHeight);
    }
    void TearDown() override
    {
        if (mNames[0] != 0)
        {
            GlPlatform::glDeleteTextures(2, mNames);
        }
        GlTest::GlRendererTest::TearDown();
    }

    GLuint mNames[2] = {0, 0};
};

struct TouchCase
{
    const char* what;
    IEnums::TextureType type;
    UInt32 program;
};

// The triangle samples the texture and adds nothing: the target keeps every pixel, the centre included.
TEST_F(GlTextureToucherTest, TouchDrawsWithTheProgramOfTheTypeAndChangesNoPixel)
{
    const TouchCase cases[] = {
        {"flat texture", IEnums::TextureType::FLAT, 0},
        {"cube map", IEnums::TextureType::CUBE, 1},
        {"flat array", IEnums::TextureType::FLAT_ARRAY, 0},
        {"cube array", IEnums::TextureType::CUBE_ARRAY, 0},
    };
    GlEs20::TextureToucher toucher;
    ASSERT_TRUE(toucher.Init());
    GlEs30::TextureToucher toucher30;
    ASSERT_TRUE(toucher30.Init());
    TestSupport::ForEachCase(
        cases,
        [&](const TouchCase& c)
        {
            for (GlEs20::TextureToucher* each : {&toucher, static_cast<GlEs20::TextureToucher*>(&toucher30)})
            {
                const Bool cube = c.type == IEnums::TextureType::CUBE;
                BoundTexture texture(&mRenderer, cube ? GL_TEXTURE_CUBE_MAP : GL_TEXTURE_2D, mNames[cube ? 1 : 0]);
                texture.SetType(c.type);
                GlPlatform::glDisable(GL_SCISSOR_TEST);
                GlPlatform::glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
                GlPlatform::glClearColor(0.25f, 0.5f, 0.75f, 1.0f);
                GlPlatform::glClear(GL_COLOR_BUFFER_BIT);
                const UInt32 before = GlTest::ReadPixel(kWidth / 2, kHeight / 2);
                GlPlatform::ResetCallCounts();
                ASSERT_TRUE(each->Touch(&texture));
                EXPECT_EQ(GetCallCount(EntryPoint::DrawArrays), 1u);
                EXPECT_EQ(texture.mEnables, 1u);
                EXPECT_EQ(texture.mDisables, 1u);
                EXPECT_EQ(GlTest::ReadPixel(kWidth / 2, kHeight / 2), before);
                EXPECT_EQ(GlTest::ReadPixel(0, 0), before);
                GLint current = -1;
                GlPlatform::glGetIntegerv(GL_CURRENT_PROGRAM, &current);
                EXPECT_EQ(current, 0);
                EXPECT_NE(each->GetProgramRecord(c.program).mProgram, 0u);
                EXPECT_EQ(GlPlatform::glGetError(), static_cast<GLenum>(GL_NO_ERROR));
            }
        });
}

// The touch sets tests, blending, its program and attribute pointers directly; afterwards the state cache must not
// claim what the context no longer holds, or the next draw of the frame would skip its program, its attribute
// pointers or its material states, and would draw past the scissor box.
TEST_F(GlTextureToucherTest, TouchLeavesTheStateCacheTruthful)
{
    GlEs20::TextureToucher toucher;
    ASSERT_TRUE(toucher.Init());
    BoundTexture texture(&mRenderer, GL_TEXTURE_2D, mNames[0]);
    GlEs20::State& state = mRenderer.mState;
    const GLuint location = static_cast<GLuint>(toucher.GetProgramRecord(0).mPositionLocation);
    ASSERT_LT(location, GlEs20::State::kMaxAttributeLocations);
    static const Float vertices[3] = {0, 0, 0};
    state.SetVertexAttribute(location, 3, GL_FLOAT, false, 12, 0, vertices);
    state.mCurrentProgram = reinterpret_cast<IProgram*>(&texture);
    state.mAttributeLayout = 7;
    state.mArrayBuffer = 5;
    state.mRenderStates.mBlendMode = 1;
    state.mRenderStates.mDepthBufferMode = 4;

    ASSERT_TRUE(toucher.Touch(&texture));
    EXPECT_TRUE(GlPlatform::glIsEnabled(GL_SCISSOR_TEST));
    EXPECT_EQ(state.mCurrentProgram, nullptr);
    EXPECT_EQ(state.mAttributeLayout, 0u);
    EXPECT_EQ(state.mArrayBuffer, 0u);
    EXPECT_EQ(state.mRenderStates.mBlendMode, 0u);
    EXPECT_EQ(state.mRenderStates.mDepthBufferMode, 0u);
    EXPECT_FALSE(state.mAttributeRecords[location].mEnabled);
    EXPECT_EQ(state.mAttributeRecords[location].mPointer, 0u);
    // The same attribute set up again reaches GL instead of being skipped as cached.
    GlPlatform::ResetCallCounts();
    state.SetVertexAttribute(location, 3, GL_FLOAT, false, 12, 0, vertices);
    EXPECT_EQ(GetCallCount(EntryPoint::VertexAttribPointer), 1u);
}

TEST_F(GlTextureToucherTest, TouchWithoutATextureFails)
{
    GlEs20::TextureToucher toucher;
    ASSERT_TRUE(toucher.Init());
    GlPlatform::ResetCallCounts();
    EXPECT_FALSE(toucher.Touch(nullptr));
    EXPECT_EQ(GlPlatform::GetTotalCallCount(), 0u);
}

// The shared GL steps refuse other shader types and report a compile failure with no name left behind.
TEST_F(GlTextureToucherTest, HelperStepsReportTheirFailures)
{
    GlEs20::TextureToucher toucher;
    GLuint name = 99;
    EXPECT_FALSE(toucher.CreateShader("void main() {}", 0x8DD9, name));
    EXPECT_FALSE(toucher.CreateShader("void main() { gl_FragColor = missing; }", GL_FRAGMENT_SHADER, name));
    EXPECT_EQ(name, 0u);
}
} // namespace
