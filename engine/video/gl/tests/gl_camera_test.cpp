#include "engine/video/gl/gl_camera.h"

#include "engine/video/gl/gl_material.h"
#include "engine/video/gl/tests/gl_test_renderer.h"
#include "engine/video/gl/tests/recording_program.h"
#include "testing/case_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
using namespace Vesk;
using namespace Vesk::Video;

std::vector<GLint> ScissorBox()
{
    GLint box[4] = {-1, -1, -1, -1};
    GlPlatform::glGetIntegerv(GL_SCISSOR_BOX, box);
    return std::vector<GLint>(box, box + 4);
}

std::vector<Float> Values(const Math::Matrix<Float>& matrix)
{
    return std::vector<Float>(matrix.GetValues(), matrix.GetValues() + 16);
}

std::vector<Float> Values(const Math::Vector<Float>& vector)
{
    return {vector.x, vector.y, vector.z, vector.w};
}

// A matrix whose entries are all different, so that a swapped or transposed matrix shows.
Math::Matrix<Float> Numbered(Float first)
{
    Math::Matrix<Float> matrix;
    for (UInt32 row = 0; row < 4; ++row)
    {
        for (UInt32 column = 0; column < 4; ++column)
        {
            matrix.Set(row, column, first + static_cast<Float>(row * 4 + column));
        }
    }
    return matrix;
}

class GlCameraTest : public GlTest::GlRendererTest
{
protected:
    void EnableView(SInt32 left, SInt32 right, SInt32 bottom, SInt32 top)
    {
        GlEs20::View view(&mRenderer);
        view.SetScreenRect(left, right, bottom, top);
        ASSERT_TRUE(view.Enable());
    }
};

struct ScissorCase
{
    const char* what;
    SInt32 view[4];   // left, right, bottom, top
    SInt32 camera[4]; // left, right, bottom, top
    std::vector<GLint> box;
    Bool empty;
};

// The camera's rectangle, clamped to the view's, becomes the scissor box; an empty or inverted result gives an
// empty box that GL accepts (and that the draw loop skips by the empty flag).
TEST_F(GlCameraTest, ScissorIsTheCameraRectangleClampedToTheView)
{
    const ScissorCase cases[] = {
        {"camera inside the view", {0, 16, 0, 16}, {2, 10, 3, 12}, {2, 3, 8, 9}, false},
        {"camera larger than the view", {4, 12, 2, 14}, {0, 16, 0, 16}, {4, 2, 8, 12}, false},
        {"camera overlapping the view's right edge", {0, 8, 0, 16}, {6, 12, 0, 16}, {6, 0, 2, 16}, false},
        {"equal left and right edges", {0, 16, 0, 16}, {5, 5, 0, 16}, {5, 0, 0, 16}, true},
        {"camera wholly right of the view", {0, 8, 0, 8}, {10, 14, 0, 8}, {10, 0, 0, 8}, true},
        {"camera wholly below the view", {0, 16, 8, 16}, {0, 16, 0, 4}, {0, 8, 16, 0}, true},
    };
    TestSupport::ForEachCase(cases,
                             [&](const ScissorCase& c)
                             {
                                 EnableView(c.view[0], c.view[1], c.view[2], c.view[3]);
                                 GlEs20::Camera camera(&mRenderer);
                                 camera.SetClearColorBuffer(false);
                                 camera.SetClearDepthBuffer(false);
                                 camera.SetScreenRect(c.camera[0], c.camera[1], c.camera[2], c.camera[3]);
                                 mRenderer.mState.mLightScissorActive = true;
                                 ASSERT_TRUE(camera.Enable());
                                 EXPECT_EQ(ScissorBox(), c.box);
                                 EXPECT_EQ(mRenderer.mState.mScissorEmpty, c.empty);
                                 EXPECT_FALSE(mRenderer.mState.mLightScissorActive);
                                 EXPECT_EQ(mRenderer.mState.mCurrentCamera, &camera);
                                 EXPECT_EQ(GlPlatform::glGetError(), static_cast<GLenum>(GL_NO_ERROR));
                             });
}

TEST_F(GlCameraTest, ViewSetsTheScissorToItsRectangle)
{
    EnableView(1, 9, 2, 2);
    EXPECT_EQ(ScissorBox(), (std::vector<GLint>{1, 2, 8, 0}));
    EXPECT_TRUE(mRenderer.mState.mScissorEmpty);
    EnableView(0, 16, 0, 16);
    EXPECT_EQ(ScissorBox(), (std::vector<GLint>{0, 0, 16, 16}));
    EXPECT_FALSE(mRenderer.mState.mScissorEmpty);
}

TEST_F(GlCameraTest, FrontFaceFollowsTheVertexOrder)
{
    EnableView(0, 16, 0, 16);
    GlEs20::Camera camera(&mRenderer);
    camera.SetClearColorBuffer(false);
    camera.SetClearDepthBuffer(false);
    camera.SetFrontFacingVertexOrder(IEnums::VertexOrder::CLOCKWISE);
    ASSERT_TRUE(camera.Enable());
    GLint face = 0;
    GlPlatform::glGetIntegerv(GL_FRONT_FACE, &face);
    EXPECT_EQ(face, GL_CW);
    camera.SetFrontFacingVertexOrder(IEnums::VertexOrder::COUNTER_CLOCKWISE);
    ASSERT_TRUE(camera.Enable());
    GlPlatform::glGetIntegerv(GL_FRONT_FACE, &face);
    EXPECT_EQ(face, GL_CCW);
}

// A camera clears colour even when the last material switched colour writes off: it forces the full mask, clears the
// whole frame buffer, and leaves no current material so that the next one is applied in full.
TEST_F(GlCameraTest, CameraClearForcesTheMasksAndTheNextMaterial)
{
    EnableView(0, 16, 0, 16);
    GlEs20::Material noColor(&mRenderer);
    noColor.SetColorBufferMode(IEnums::ColorBufferMode::NONE);
    noColor.SetDepthBufferMode(IEnums::DepthBufferMode::READ_ONLY);
    noColor.SetStencilBufferMode(IEnums::StencilBufferMode::READ_ONLY);
    ASSERT_TRUE(noColor.Enable());

    GlEs20::Camera camera(&mRenderer);
    camera.SetScreenRect(4, 8, 4, 8);
    camera.SetClearColorBuffer(true);
    camera.SetClearDepthBuffer(true);
    camera.SetClearStencilBuffer(true);
    camera.SetColorClearValue(Color(0.0f, 1.0f, 0.0f, 1.0f));
    ASSERT_TRUE(camera.Enable());
    EXPECT_EQ(GlTest::ReadPixel(0, 0), 0x00FF00FFu);
    EXPECT_EQ(GlTest::ReadPixel(15, 15), 0x00FF00FFu);
    GLboolean mask[4] = {};
    GlPlatform::glGetBooleanv(GL_COLOR_WRITEMASK, mask);
    EXPECT_TRUE(mask[0] && mask[1] && mask[2] && mask[3]);
    EXPECT_EQ(mRenderer.mState.mCurrentMaterial, nullptr);
    EXPECT_EQ(GlPlatform::glIsEnabled(GL_SCISSOR_TEST), GL_TRUE);

    GLint depthWrite = -1;
    GlPlatform::glGetIntegerv(GL_DEPTH_WRITEMASK, &depthWrite);
    EXPECT_EQ(depthWrite, GL_TRUE);

    // The material's own masks come back although its modes are what the cache already holds.
    ASSERT_TRUE(noColor.Enable());
    GlPlatform::glGetBooleanv(GL_COLOR_WRITEMASK, mask);
    EXPECT_FALSE(mask[0] || mask[1] || mask[2] || mask[3]);
    GlPlatform::glGetIntegerv(GL_DEPTH_WRITEMASK, &depthWrite);
    EXPECT_EQ(depthWrite, GL_FALSE);
    GLint stencilWrite = -1;
    GlPlatform::glGetIntegerv(GL_STENCIL_WRITEMASK, &stencilWrite);
    EXPECT_EQ(stencilWrite, 0);
}

TEST_F(GlCameraTest, CameraWithoutClearsKeepsTheCurrentMaterial)
{
    EnableView(0, 16, 0, 16);
    GlEs20::Material material(&mRenderer);
    ASSERT_TRUE(material.Enable());
    GlEs20::Camera camera(&mRenderer);
    camera.SetClearColorBuffer(false);
    camera.SetClearDepthBuffer(false);
    GlPlatform::ResetCallCounts();
    ASSERT_TRUE(camera.Enable());
    EXPECT_EQ(GlPlatform::GetCallCount(GlPlatform::EntryPoint::Clear), 0u);
    EXPECT_EQ(mRenderer.mState.mCurrentMaterial, &material);
}

// The camera's matrices, position and direction reach the program in the fixed order, for both stages.
TEST_F(GlCameraTest, CameraHandsItsMatricesToTheProgram)
{
    GlEs20::Camera camera(&mRenderer);
    Math::Matrix<Float> transform;
    transform.Set(0, 3, 1.0f);
    transform.Set(1, 3, 2.0f);
    transform.Set(2, 3, 3.0f);
    camera.SetTransform(transform);
    camera.SetProjection(Numbered(1.0f), 0.5f, 100.0f, false);
    GlTest::RecordingProgram program(&mRenderer);
    ASSERT_TRUE(camera.ApplyToProgram(&program));
    using UI = IEnums::UniformItem;
    EXPECT_EQ(program.Items(),
              (std::vector<UInt32>{UInt32(UI::CAMERA_WORLD_MATRIX), UInt32(UI::CAMERA_VIEW_PROJECTION_MATRIX),
                                   UInt32(UI::CAMERA_VIEW_MATRIX), UInt32(UI::CAMERA_PROJECTION_MATRIX),
                                   UInt32(UI::CAMERA_POSITION), UInt32(UI::CAMERA_DIRECTION)}));
    for (const auto& call : program.mCalls)
    {
        EXPECT_EQ(call.mStage, IEnums::ShaderType::ALL);
    }
    EXPECT_EQ(program.mCalls[0].mValues, Values(camera.GetWorldMatrix()));
    EXPECT_EQ(program.mCalls[1].mValues, Values(camera.GetViewProjectionMatrix()));
    EXPECT_EQ(program.mCalls[2].mValues, Values(camera.GetViewMatrix()));
    EXPECT_EQ(program.mCalls[3].mValues, Values(camera.GetProjectionMatrix()));
    EXPECT_EQ(program.mCalls[4].mValues, Values(camera.GetPosition()));
    EXPECT_EQ(program.mCalls[5].mValues, Values(camera.GetDirection()));
    EXPECT_NE(program.mCalls[1].mValues, program.mCalls[3].mValues);
}

// Light keys are the item's base plus the unit; a directional light stands against its direction (every sign
// flipped, zeros too) and a point light has no direction.
TEST_F(GlCameraTest, LightHandsItsValuesToTheProgramByUnit)
{
    GlEs20::Light light(&mRenderer);
    // Columns x, -z, y: the local direction (0, 0, -1) turns into (0, -1, 0).
    Math::Matrix<Float> down;
    down.Set(1, 1, 0.0f);
    down.Set(2, 1, -1.0f);
    down.Set(1, 2, 1.0f);
    down.Set(2, 2, 0.0f);
    light.SetTransform(down);
    light.SetType(IEnums::LightType::DIRECTIONAL);
    light.SetShadowViewProjectionMatrix(Numbered(100.0f), 0);
    GlTest::RecordingProgram program(&mRenderer);
    ASSERT_TRUE(light.ApplyToProgram(&program, 2));
    EXPECT_EQ(program.Items(), (std::vector<UInt32>{11, 27, 19, 35, 59, 67, 43, 51, 75, 83, 91, 179, 187, 195, 203}));
    const std::vector<Float>& position = program.Find(43)->mValues;
    EXPECT_EQ(position, (std::vector<Float>{0.0f, 1.0f, 0.0f, 0.0f}));
    EXPECT_TRUE(std::signbit(position[0]) && std::signbit(position[2]) && std::signbit(position[3]));
    EXPECT_EQ(program.Find(51)->mValues, (std::vector<Float>{0.0f, -1.0f, 0.0f, 0.0f}));
    EXPECT_EQ(program.Find(179)->mValues, Values(Numbered(100.0f)));
    EXPECT_FALSE(light.IsChanged());

    light.SetType(IEnums::LightType::POINT);
    program.mCalls.clear();
    ASSERT_TRUE(light.ApplyToProgram(&program, 0));
    EXPECT_EQ(program.Find(49)->mValues, (std::vector<Float>{0.0f, 0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(program.Find(41)->mValues, Values(light.GetPosition()));
}

TEST_F(GlCameraTest, SpotVectorHoldsExponentCosineAndIntensity)
{
    GlEs20::Light light(&mRenderer);
    light.SetType(IEnums::LightType::SPOT);
    light.SetSpot(4.0f, 0.5f);
    light.SetIntensity(2.0f);
    EXPECT_FLOAT_EQ(light.GetSpotVector().x, 4.0f);
    EXPECT_NEAR(light.GetSpotVector().y, std::cos(0.5f), 1e-3f);
    EXPECT_FLOAT_EQ(light.GetSpotVector().z, 2.0f);
    // The base keeps its own exponent and angle.
    EXPECT_FLOAT_EQ(light.GetSpotCutoffAngle(), 0.5f);
    GlTest::RecordingProgram program(&mRenderer);
    ASSERT_TRUE(light.ApplyToProgram(&program, 1));
    EXPECT_EQ(program.Find(66)->mValues, Values(light.GetSpotVector()));
    EXPECT_EQ(program.Find(50)->mValues, Values(light.GetDirection()));
}

TEST_F(GlCameraTest, LightsAndBonesTakeTheirUnits)
{
    State& state = mRenderer.mState;
    GlEs20::Light first(&mRenderer);
    GlEs20::Light second(&mRenderer);
    ASSERT_TRUE(first.Enable(3));
    ASSERT_TRUE(second.Enable(3));
    EXPECT_EQ(state.mCurrentLights[3], &second);
    EXPECT_EQ(state.mPreviousLights[3], &first);
    GlEs20::Bone bone(&mRenderer);
    ASSERT_TRUE(bone.Enable(63));
    EXPECT_EQ(state.mCurrentBones[63], &bone);
    // Units beyond the tables are ignored rather than written past them.
    EXPECT_TRUE(first.Enable(State::kMaxLights));
    EXPECT_TRUE(bone.Enable(State::kMaxBones));
}

TEST_F(GlCameraTest, BoneHandsItsMatrixByUnit)
{
    GlEs20::Bone bone(&mRenderer);
    bone.SetTransform(Numbered(1.0f));
    bone.SetOffsetMatrix(Numbered(20.0f));
    GlEs20::Bone reversed(&mRenderer);
    reversed.SetOffsetMatrix(Numbered(20.0f));
    reversed.SetTransform(Numbered(1.0f));
    EXPECT_EQ(Values(bone.GetBoneMatrix()), Values(Numbered(1.0f) * Numbered(20.0f)));
    EXPECT_EQ(Values(reversed.GetBoneMatrix()), Values(bone.GetBoneMatrix()));
    GlTest::RecordingProgram program(&mRenderer);
    ASSERT_TRUE(bone.ApplyToProgram(&program, 5));
    EXPECT_EQ(program.Items(), (std::vector<UInt32>{115}));
    EXPECT_EQ(program.mCalls[0].mValues, Values(bone.GetBoneMatrix()));
}
} // namespace
