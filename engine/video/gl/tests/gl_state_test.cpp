#include "engine/video/gl/gl_state.h"
#include "engine/video/gl/tests/gl_test_context.h"
#include "testing/case_table.h"

#include <gtest/gtest.h>

namespace
{
using namespace Vesk;
using namespace Vesk::Video;
using GlPlatform::EntryPoint;
using GlPlatform::GetCallCount;
using GlPlatform::GetTotalCallCount;

class GlStateTest : public GlTest::GlContextTest
{
protected:
    void PrepareTest() override
    {
        mState.Reset();
        GlPlatform::ResetCallCounts();
    }

    static GLint Integer(GLenum name)
    {
        GLint value = -1;
        GlPlatform::glGetIntegerv(name, &value);
        return value;
    }

    GlEs20::State mState{nullptr};
};

// An ES 3.0 state reset with a vertex array of its own as the default one; the array is unbound and deleted with it.
struct Es30StateOverOwnArray
{
    Es30StateOverOwnArray()
    {
        GlPlatform::glGenVertexArrays(1, &vertexArray);
        state.SetDefaultVertexArray(vertexArray);
        state.Reset();
    }
    ~Es30StateOverOwnArray()
    {
        GlPlatform::glBindVertexArray(0);
        GlPlatform::glDeleteVertexArrays(1, &vertexArray);
    }
    Es30StateOverOwnArray(const Es30StateOverOwnArray&) = delete;
    Es30StateOverOwnArray& operator=(const Es30StateOverOwnArray&) = delete;

    GLuint vertexArray = 0;
    GlEs30::State state{nullptr};
};

// Reset leaves the context in the back end's default state: the driver's own answers show it.
TEST_F(GlStateTest, ResetPutsTheContextIntoTheDefaultState)
{
    GlPlatform::glActiveTexture(GL_TEXTURE3);
    GlPlatform::glEnable(GL_BLEND);
    GlPlatform::glDisable(GL_SCISSOR_TEST);
    GlPlatform::glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    GlPlatform::glStencilMask(0xFF);
    GlPlatform::glPolygonOffset(2.0f, 3.0f);
    const UInt32 counter = mState.GetFrameCounter();
    mState.Reset();
    EXPECT_EQ(mState.GetFrameCounter(), counter + 1);
    EXPECT_EQ(Integer(GL_ACTIVE_TEXTURE), GL_TEXTURE0);
    EXPECT_EQ(GlPlatform::glIsEnabled(GL_BLEND), GL_FALSE);
    EXPECT_EQ(GlPlatform::glIsEnabled(GL_SCISSOR_TEST), GL_TRUE);
    EXPECT_EQ(GlPlatform::glIsEnabled(GL_CULL_FACE), GL_TRUE);
    EXPECT_EQ(Integer(GL_CULL_FACE_MODE), GL_BACK);
    EXPECT_EQ(Integer(GL_DEPTH_FUNC), GL_LEQUAL);
    GLboolean mask[4] = {GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE};
    GlPlatform::glGetBooleanv(GL_COLOR_WRITEMASK, mask);
    EXPECT_EQ(mask[0] | mask[1] | mask[2] | mask[3], GL_FALSE);
    EXPECT_EQ(Integer(GL_CURRENT_PROGRAM), 0);
    EXPECT_EQ(Integer(GL_STENCIL_WRITEMASK), 0);
    GLfloat offset[2] = {-1.0f, -1.0f};
    GlPlatform::glGetFloatv(GL_POLYGON_OFFSET_FACTOR, &offset[0]);
    GlPlatform::glGetFloatv(GL_POLYGON_OFFSET_UNITS, &offset[1]);
    EXPECT_EQ(offset[0], 0.0f);
    EXPECT_EQ(offset[1], 0.0f);
    // Texture units 7 down to 0, two targets each.
    EXPECT_EQ(GetCallCount(EntryPoint::ActiveTexture), 8u + 1u);
    EXPECT_EQ(GetCallCount(EntryPoint::BindTexture), 16u);
    EXPECT_EQ(GetCallCount(EntryPoint::BindVertexArray), 1u);
    EXPECT_EQ(GlPlatform::glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

struct RepeatCase
{
    const char* what;
    Bool (*set)(GlEs20::State&);
    EntryPoint entryPoint;
};

// The second of two equal settings reaches no GL function at all.
TEST_F(GlStateTest, AStateAlreadySetCallsNoGlFunction)
{
    static GLuint buffers[2] = {0, 0};
    GlPlatform::glGenBuffers(2, buffers);
    const RepeatCase cases[] = {
        {"array buffer", [](GlEs20::State& s) { return s.BindArrayBuffer(buffers[0]); }, EntryPoint::BindBuffer},
        {"element array buffer", [](GlEs20::State& s) { return s.BindElementArrayBuffer(buffers[1]); },
         EntryPoint::BindBuffer},
        {"active texture unit", [](GlEs20::State& s) { return s.SetActiveTextureUnit(5); }, EntryPoint::ActiveTexture},
        {"texture of a unit", [](GlEs20::State& s) { return s.BindTexture(GlEs20::State::Texture2D, 2, 77); },
         EntryPoint::BindTexture},
        {"colour mask", [](GlEs20::State& s) { return s.SetColorMask(15); }, EntryPoint::ColorMask},
        {"depth mask", [](GlEs20::State& s) { return s.SetDepthMask(1); }, EntryPoint::DepthMask},
        {"stencil mask", [](GlEs20::State& s) { return s.SetStencilMask(255); }, EntryPoint::StencilMask},
        {"polygon offset", [](GlEs20::State& s) { return s.SetPolygonOffset(1.0f, 2.0f); }, EntryPoint::PolygonOffset},
    };
    TestSupport::ForEachCase(cases,
                             [&](const RepeatCase& c)
                             {
                                 c.set(mState);
                                 const UInt64 calls = GetCallCount(c.entryPoint);
                                 const UInt64 total = GetTotalCallCount();
                                 c.set(mState);
                                 EXPECT_EQ(GetCallCount(c.entryPoint), calls);
                                 EXPECT_EQ(GetTotalCallCount(), total);
                             });
    GlPlatform::glDeleteBuffers(2, buffers);
}

// After a reset the masks are unknown, so the first material's masks always reach GL, even the values that the
// reset itself put into the context.
TEST_F(GlStateTest, MasksAreSentOnceAfterEveryReset)
{
    EXPECT_TRUE(mState.SetColorMask(0));
    EXPECT_TRUE(mState.SetDepthMask(0));
    EXPECT_TRUE(mState.SetStencilMask(0));
    EXPECT_FALSE(mState.SetColorMask(0));
    mState.Reset();
    EXPECT_TRUE(mState.SetColorMask(0));
}

TEST_F(GlStateTest, TextureBindingActivatesItsUnitOnlyWhenNeeded)
{
    GLuint textures[2] = {0, 0};
    GlPlatform::glGenTextures(2, textures);
    GlPlatform::ResetCallCounts();
    EXPECT_TRUE(mState.BindTexture(GlEs20::State::Texture2D, 3, textures[0]));
    EXPECT_TRUE(mState.BindTexture(GlEs20::State::TextureCubeMap, 3, textures[1]));
    EXPECT_EQ(GetCallCount(EntryPoint::ActiveTexture), 1u);
    EXPECT_EQ(Integer(GL_TEXTURE_BINDING_2D), static_cast<GLint>(textures[0]));
    EXPECT_TRUE(mState.UnbindTexture(GlEs20::State::Texture2D, 3));
    EXPECT_FALSE(mState.UnbindTexture(GlEs20::State::Texture2D, 3));
    EXPECT_EQ(Integer(GL_TEXTURE_BINDING_2D), 0);
    GlPlatform::glDeleteTextures(2, textures);
}

TEST_F(GlStateTest, VertexAttributeIsSetAndEnabledOnlyOnChange)
{
    GLuint buffer = 0;
    GlPlatform::glGenBuffers(1, &buffer);
    mState.BindArrayBuffer(buffer);
    GlPlatform::glBufferData(GL_ARRAY_BUFFER, 64, nullptr, GL_STATIC_DRAW);
    GlPlatform::ResetCallCounts();
    EXPECT_TRUE(mState.SetVertexAttribute(2, 3, GL_FLOAT, false, 16, buffer, reinterpret_cast<const void*>(4)));
    EXPECT_FALSE(mState.SetVertexAttribute(2, 3, GL_FLOAT, false, 16, buffer, reinterpret_cast<const void*>(4)));
    EXPECT_EQ(GetCallCount(EntryPoint::VertexAttribPointer), 1u);
    EXPECT_EQ(GetCallCount(EntryPoint::EnableVertexAttribArray), 1u);
    // A new stride sets the pointer again; the array stays enabled.
    EXPECT_TRUE(mState.SetVertexAttribute(2, 3, GL_FLOAT, false, 20, buffer, reinterpret_cast<const void*>(4)));
    EXPECT_EQ(GetCallCount(EntryPoint::EnableVertexAttribArray), 1u);
    GLint enabled = 0;
    GlPlatform::glGetVertexAttribiv(2, GL_VERTEX_ATTRIB_ARRAY_ENABLED, &enabled);
    EXPECT_EQ(enabled, GL_TRUE);
    EXPECT_TRUE(mState.DisableVertexAttribute(2));
    EXPECT_FALSE(mState.DisableVertexAttribute(2));
    // The attribute reset disables every array and forgets the locations.
    EXPECT_TRUE(mState.SetVertexAttribute(2, 3, GL_FLOAT, false, 20, buffer, reinterpret_cast<const void*>(4)));
    mState.GrowAttributeLocations(3);
    mState.mAttributeLocations[2] = 2;
    mState.ResetAttributes();
    EXPECT_EQ(mState.mAttributeLocations[2], -1);
    GlPlatform::glGetVertexAttribiv(2, GL_VERTEX_ATTRIB_ARRAY_ENABLED, &enabled);
    EXPECT_EQ(enabled, GL_FALSE);
    GlPlatform::glDeleteBuffers(1, &buffer);
}

TEST_F(GlStateTest, Es30ResetBindsTheDefaultVertexArray)
{
    Es30StateOverOwnArray es30;
    EXPECT_EQ(Integer(GL_VERTEX_ARRAY_BINDING), static_cast<GLint>(es30.vertexArray));
    es30.state.ResetAttributes();
    EXPECT_EQ(Integer(GL_VERTEX_ARRAY_BINDING), static_cast<GLint>(es30.vertexArray));
}

// The default vertex array outlives the frame, so the arrays it has enabled must not outlive the cache's record of
// them: a later program reading such a location would otherwise read an old buffer, or, once that buffer is
// deleted, client memory at the old offset.
TEST_F(GlStateTest, Es30ResetAttributesLeavesNoArrayEnabledThatTheCacheForgets)
{
    Es30StateOverOwnArray es30;
    GlEs30::State& state = es30.state;
    GLuint buffer = 0;
    GlPlatform::glGenBuffers(1, &buffer);
    state.BindArrayBuffer(buffer);
    GlPlatform::glBufferData(GL_ARRAY_BUFFER, 64, nullptr, GL_STATIC_DRAW);
    ASSERT_TRUE(state.SetVertexAttribute(3, 4, GL_FLOAT, false, 16, buffer, reinterpret_cast<const void*>(12)));

    state.ResetAttributes();
    state.Reset();
    GLint enabled = -1;
    GlPlatform::glGetVertexAttribiv(3, GL_VERTEX_ATTRIB_ARRAY_ENABLED, &enabled);
    EXPECT_EQ(enabled, GL_FALSE);
    EXPECT_FALSE(state.DisableVertexAttribute(3)) << "the cache agrees";
    GlPlatform::ResetCallCounts();
    state.ResetAttributes();
    EXPECT_EQ(GetCallCount(EntryPoint::DisableVertexAttribArray), 0u) << "nothing left to disable";

    GlPlatform::glDeleteBuffers(1, &buffer);
}
} // namespace
