#include "engine/video/core/camera.h"

#include "engine/video/core/tests/glm_convert.h"
#include "engine/video/core/tests/plain_objects.h"
#include "engine/video/core/tests/test_renderer.h"
#include "engine/video/core/view.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include <random>

namespace Vesk::Video
{
namespace
{
using Testing::FromGlm;
using Testing::MatrixDistance;
using Testing::PlainCamera;
using Testing::PlainView;
using Testing::ToGlm;

// A rotation about an arbitrary axis, a scale per axis and a translation, as a scene graph's transform makes them.
glm::mat4 RandomTransform(std::mt19937& random, bool uniformScale = false)
{
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    std::uniform_real_distribution<float> scale(0.25f, 4.0f);
    const glm::vec3 axis = glm::normalize(glm::vec3(unit(random), unit(random), unit(random)) + glm::vec3(0.01f));
    glm::mat4 m = glm::translate(glm::mat4(1.0f), glm::vec3(unit(random), unit(random), unit(random)) * 50.0f);
    m = glm::rotate(m, unit(random) * 3.14159265f, axis);
    const float x = scale(random);
    return glm::scale(m, uniformScale ? glm::vec3(x) : glm::vec3(x, scale(random), scale(random)));
}

glm::mat4 RandomRigidTransform(std::mt19937& random)
{
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    const glm::vec3 axis = glm::normalize(glm::vec3(unit(random), unit(random), unit(random)) + glm::vec3(0.01f));
    const glm::mat4 m = glm::translate(glm::mat4(1.0f), glm::vec3(unit(random), unit(random), unit(random)) * 5.0f);
    return glm::rotate(m, unit(random) * 3.14159265f, axis);
}

class CameraTest : public ::testing::Test
{
protected:
    Testing::TestRenderer mRenderer;
    PlainCamera mCamera{&mRenderer};
};

TEST_F(CameraTest, DefaultsAndClassRecord)
{
    EXPECT_STREQ(mCamera.GetClassInfo().GetClassName().Begin(), "Vesk::Video::Camera");
    EXPECT_EQ(mCamera.GetClassInfo().GetBaseClassInfo(), &Object::GetStaticClassInfo());
    EXPECT_EQ(mCamera.GetClassInfo().GetCreateFunction(), nullptr);
    ICamera& camera = mCamera;
    EXPECT_EQ(camera.GetObjectInterface(), static_cast<IObject*>(&mCamera));
    EXPECT_TRUE(camera.GetClearColorBuffer());
    EXPECT_TRUE(camera.GetClearDepthBuffer());
    EXPECT_FALSE(camera.GetClearStencilBuffer());
    EXPECT_EQ(camera.GetColorClearValue().alpha, 1.0f);
    EXPECT_EQ(camera.GetDepthClearValue(), 1.0f);
    EXPECT_EQ(camera.GetFrontFacingVertexOrder(), IEnums::VertexOrder::COUNTER_CLOCKWISE);
    EXPECT_EQ(camera.GetDepthSortMode(), IEnums::DepthSortMode::WORLD_Z);
    EXPECT_EQ(camera.GetView(), nullptr);
    EXPECT_TRUE(mCamera.IsOrthographic());
    EXPECT_TRUE(camera.IsSphereVisible(Math::Vector<Float>(0.0f, 0.0f, 1000.0f, 1.0f), 0.001f))
        << "orthographic: every sphere counts as visible";
}

TEST_F(CameraTest, ScreenRectanglesOfCameraAndView)
{
    PlainView view(&mRenderer);
    ASSERT_TRUE(mCamera.SetScreenRect(1, 2, 3, 4));
    ASSERT_TRUE(view.SetScreenRect(1, 2, 3, 4));
    const IView& v = view;
    EXPECT_EQ(mCamera.GetScreenRectLeft(), 1);
    EXPECT_EQ(mCamera.GetScreenRectRight(), 2);
    EXPECT_EQ(mCamera.GetScreenRectBottom(), 3);
    EXPECT_EQ(mCamera.GetScreenRectTop(), 4);
    EXPECT_EQ(v.GetScreenRectLeft(), 1);
    EXPECT_EQ(v.GetScreenRectRight(), 2);
    EXPECT_EQ(v.GetScreenRectBottom(), 3);
    EXPECT_EQ(v.GetScreenRectTop(), 4);
    EXPECT_STREQ(view.GetClassInfo().GetClassName().Begin(), "Vesk::Video::View");
    EXPECT_EQ(v.GetFrameBuffer(), nullptr);
}

TEST_F(CameraTest, MatricesEqualGlmInverseAndProduct)
{
    std::mt19937 random(7);
    const glm::mat4 projections[] = {
        glm::perspective(0.9f, 4.0f / 3.0f, 0.5f, 200.0f),
        glm::frustum(-0.3f, 0.5f, -0.2f, 0.4f, 1.0f, 50.0f),
        glm::ortho(-10.0f, 10.0f, -5.0f, 5.0f, -1.0f, 100.0f),
    };
    for (int i = 0; i < 100; ++i)
    {
        // With a target, the camera's own scale must be uniform: a scale on the left of a turn shears the axes.
        const glm::mat4 transform = RandomTransform(random, i % 2 == 0);
        // Targets turn and move (cube faces, flips); a sheared product would have no orthogonal inverse.
        const glm::mat4 target = RandomRigidTransform(random);
        const glm::mat4& projection = projections[i % 3];
        const Math::Matrix<Float> targetMatrix = FromGlm(target);
        ASSERT_TRUE(mCamera.SetTransform(FromGlm(transform)));
        ASSERT_TRUE(
            mCamera.SetProjection(FromGlm(projection, Math::Matrix<Float>::kFlagInverse), 0.5f, 200.0f, i % 3 == 2));
        ASSERT_TRUE(mCamera.SetTargetTransform(i % 2 == 0 ? &targetMatrix : nullptr));

        const glm::mat4 world = i % 2 == 0 ? transform * target : transform;
        SCOPED_TRACE(i);
        EXPECT_LT(MatrixDistance(mCamera.GetWorldMatrix(), world), 1e-5f);
        EXPECT_LT(MatrixDistance(mCamera.GetViewMatrix(), glm::inverse(world)), 1e-5f);
        EXPECT_LT(MatrixDistance(mCamera.GetProjectionMatrix(), projection), 1e-5f);
        EXPECT_LT(MatrixDistance(mCamera.GetViewProjectionMatrix(), projection * glm::inverse(world)), 1e-5f);
        EXPECT_NEAR(mCamera.GetPosition().x, world[3][0], 1e-4f);
        EXPECT_NEAR(mCamera.GetPosition().z, world[3][2], 1e-4f);
        const glm::vec3 direction = -glm::normalize(glm::vec3(world[2]));
        EXPECT_NEAR(mCamera.GetDirection().x, direction.x, 1e-5f);
        EXPECT_NEAR(mCamera.GetDirection().y, direction.y, 1e-5f);
        EXPECT_NEAR(mCamera.GetDirection().z, direction.z, 1e-5f);
        EXPECT_EQ(mCamera.GetDirection().w, 0.0f);
    }
}

TEST_F(CameraTest, TranslationOnlyLooksDownNegativeZ)
{
    Math::Matrix<Float> moved;
    moved.SetTranslationComponent(3.0f, 4.0f, 5.0f);
    ASSERT_EQ(moved.GetFlags(), Math::Matrix<Float>::kFlagInitialised | Math::Matrix<Float>::kFlagTranslation);
    moved.SetFlags(Math::Matrix<Float>::kFlagTranslation);
    ASSERT_TRUE(mCamera.SetTransform(moved));
    EXPECT_EQ(mCamera.GetDirection().z, -1.0f);
    EXPECT_EQ(mCamera.GetDirection().x, 0.0f);
    EXPECT_EQ(mCamera.GetDirection().w, 0.0f);
    EXPECT_EQ(mCamera.GetPosition().y, 4.0f);
    EXPECT_EQ(mCamera.GetViewMatrix().Get(0, 3), -3.0f);
}

TEST_F(CameraTest, TargetTransformCanBeRemoved)
{
    std::mt19937 random(3);
    const glm::mat4 transform = RandomTransform(random);
    const Math::Matrix<Float> target = FromGlm(RandomRigidTransform(random));
    ASSERT_TRUE(mCamera.SetTransform(FromGlm(transform)));
    ASSERT_TRUE(mCamera.SetTargetTransform(&target));
    EXPECT_GT(MatrixDistance(mCamera.GetWorldMatrix(), transform), 1e-3f);
    ASSERT_TRUE(mCamera.SetTargetTransform(nullptr));
    EXPECT_EQ(mCamera.GetTargetTransform(), nullptr);
    EXPECT_LT(MatrixDistance(mCamera.GetWorldMatrix(), transform), 1e-6f);
}

TEST_F(CameraTest, SphereTestOfObviousCases)
{
    ASSERT_TRUE(mCamera.SetProjection(FromGlm(glm::perspective(1.0f, 1.5f, 1.0f, 100.0f)), 1.0f, 100.0f, false));
    const struct
    {
        const char* what;
        Float x, y, z, radius;
        Bool visible;
    } cases[] = {
        {"wholly behind the eye", 0.0f, 0.0f, 10.0f, 2.0f, false},
        {"around the eye", 0.0f, 0.0f, 0.5f, 1.0f, true},
        {"on the axis in front", 0.0f, 0.0f, -30.0f, 0.1f, true},
        {"far to the side", 100.0f, 0.0f, -10.0f, 1.0f, false},
        {"above the frustum", 0.0f, 50.0f, -10.0f, 2.0f, false},
    };
    for (const auto& row : cases)
    {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(mCamera.IsSphereVisible(Math::Vector<Float>(row.x, row.y, row.z, 1.0f), row.radius), row.visible);
    }
}

// A sphere is found inside when one of many points of its ball lies inside the frustum: the cone test must accept
// every such sphere, also for an off-centre frustum.
TEST_F(CameraTest, SphereTestNeverRejectsASphereThatReachesIntoTheFrustum)
{
    const glm::mat4 projections[] = {
        glm::perspective(1.2f, 16.0f / 9.0f, 0.5f, 60.0f),
        glm::frustum(-0.2f, 0.6f, -0.5f, 0.1f, 1.0f, 40.0f),
    };
    std::mt19937 random(11);
    std::uniform_real_distribution<float> side(-30.0f, 30.0f);
    std::uniform_real_distribution<float> depth(-70.0f, 5.0f);
    std::uniform_real_distribution<float> size(0.05f, 8.0f);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    for (const glm::mat4& projection : projections)
    {
        ASSERT_TRUE(mCamera.SetProjection(FromGlm(projection), 0.5f, 60.0f, false));
        int inside = 0;
        int rejected = 0;
        for (int sphere = 0; sphere < 1000; ++sphere)
        {
            const glm::vec3 center(side(random), side(random), depth(random));
            const float radius = size(random);
            Bool reaches = false;
            for (int sample = 0; sample < 400 && !reaches; ++sample)
            {
                glm::vec3 offset(unit(random), unit(random), unit(random));
                if (glm::length(offset) > 1.0f)
                {
                    continue;
                }
                const glm::vec4 clip = projection * glm::vec4(center + offset * radius, 1.0f);
                reaches = clip.w > 0.0f && std::abs(clip.x) <= clip.w && std::abs(clip.y) <= clip.w &&
                          std::abs(clip.z) <= clip.w;
            }
            const Bool visible =
                mCamera.IsSphereVisible(Math::Vector<Float>(center.x, center.y, center.z, 1.0f), radius);
            inside += reaches ? 1 : 0;
            rejected += visible ? 0 : 1;
            EXPECT_TRUE(!reaches || visible) << "sphere " << sphere << " at " << center.x << ", " << center.y << ", "
                                             << center.z << " radius " << radius;
        }
        EXPECT_GT(inside, 50) << "the spheres must exercise the test";
        EXPECT_GT(rejected, 50) << "the test must reject something";
    }
}
} // namespace
} // namespace Vesk::Video
