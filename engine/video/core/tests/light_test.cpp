#include "engine/video/core/light.h"

#include "engine/video/core/tests/glm_convert.h"
#include "engine/video/core/tests/plain_objects.h"
#include "engine/video/core/tests/test_renderer.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <random>

namespace Vesk::Video
{
namespace
{
using Testing::FromGlm;
using Testing::MatrixDistance;
using Testing::PlainBone;
using Testing::PlainCamera;
using Testing::PlainLight;

// The world transform of something at eye that looks at target (its negative z axis points there).
glm::mat4 LookingAt(const glm::vec3& eye, const glm::vec3& target)
{
    const glm::vec3 forward = glm::normalize(target - eye);
    const glm::vec3 up = std::abs(forward.y) > 0.9f ? glm::vec3(1.0f, 0.0f, 0.0f) : glm::vec3(0.0f, 1.0f, 0.0f);
    return glm::inverse(glm::lookAt(eye, target, up));
}

class LightTest : public ::testing::Test
{
protected:
    void PlaceCamera(const glm::vec3& eye, const glm::vec3& target, Float fieldOfView, Float nearPlane)
    {
        ASSERT_TRUE(mCamera.SetTransform(FromGlm(LookingAt(eye, target))));
        ASSERT_TRUE(mCamera.SetProjection(FromGlm(glm::perspective(fieldOfView, 1.5f, nearPlane, 500.0f)), nearPlane,
                                          500.0f, false));
    }

    void MakeSpot(const glm::vec3& position, const glm::vec3& target, Float cutoff, Float range,
                  IEnums::LightShape shape)
    {
        ASSERT_TRUE(mLight.SetType(IEnums::LightType::SPOT));
        ASSERT_TRUE(mLight.SetShape(shape));
        ASSERT_TRUE(mLight.SetSpot(0.0f, cutoff));
        ASSERT_TRUE(mLight.SetRange(range));
        ASSERT_TRUE(mLight.SetTransform(FromGlm(LookingAt(position, target))));
    }

    Testing::TestRenderer mRenderer;
    PlainCamera mCamera{&mRenderer};
    PlainLight mLight{&mRenderer};
};

TEST_F(LightTest, ANewLightIsAWhitePointLight)
{
    EXPECT_STREQ(mLight.GetClassInfo().GetClassName().Begin(), "Vesk::Video::Light");
    EXPECT_EQ(mLight.GetType(), IEnums::LightType::POINT);
    EXPECT_EQ(mLight.GetShape(), IEnums::LightShape::CIRCLE);
    EXPECT_EQ(mLight.GetIntensity(), 1.0f);
    EXPECT_EQ(mLight.GetColor(IEnums::LightingComponent::SPECULAR).green, 1.0f);
    EXPECT_EQ(mLight.GetConstantAttenuation(), 1.0f);
    EXPECT_EQ(mLight.GetRange(), 0.0f);
    EXPECT_EQ(mLight.GetSpotCutoffAngle(), 1.5707964f);
    EXPECT_TRUE(mLight.IsChanged());
}

TEST_F(LightTest, SettersMarkTheLightChangedButNotTheShadowMatrices)
{
    mLight.SetChanged(false);
    EXPECT_FALSE(mLight.SetShadowViewProjectionMatrix(Math::Matrix<Float>(Math::Matrix<Float>::kZero), 4));
    Math::Matrix<Float> shadow;
    shadow.SetTranslationComponent(1.0f, 2.0f, 3.0f);
    EXPECT_TRUE(mLight.SetShadowViewProjectionMatrix(shadow, 3));
    EXPECT_FALSE(mLight.IsChanged());
    EXPECT_EQ(mLight.GetShadowViewProjectionMatrix(3).Get(1, 3), 2.0f);
    EXPECT_EQ(mLight.GetShadowViewProjectionMatrix(9).Get(1, 3), 0.0f) << "the identity past the last split";

    EXPECT_TRUE(mLight.SetLinearAttenuation(0.5f));
    EXPECT_TRUE(mLight.IsChanged());
    EXPECT_EQ(mLight.GetAttenuation().y, 0.5f);
    EXPECT_FALSE(mLight.SetColor(static_cast<IEnums::LightingComponent>(4), Color(1.0f, 0.0f, 0.0f, 1.0f)))
        << "there are four colours";
}

TEST_F(LightTest, MatricesFollowTheTransform)
{
    const glm::mat4 transform = LookingAt(glm::vec3(3.0f, 4.0f, 5.0f), glm::vec3(-1.0f, 0.0f, 2.0f));
    const glm::mat4 projection = glm::perspective(0.7f, 1.0f, 1.0f, 40.0f);
    ASSERT_TRUE(mLight.SetTransform(FromGlm(transform)));
    ASSERT_TRUE(mLight.SetProjection(FromGlm(projection)));
    EXPECT_LT(MatrixDistance(mLight.GetViewMatrix(), glm::inverse(transform)), 1e-5f);
    EXPECT_LT(MatrixDistance(mLight.GetViewProjectionMatrix(), projection * glm::inverse(transform)), 1e-5f);
    const glm::vec3 direction = glm::normalize(glm::vec3(-4.0f, -4.0f, -3.0f));
    EXPECT_NEAR(mLight.GetDirection().x, direction.x, 1e-5f);
    EXPECT_NEAR(mLight.GetDirection().y, direction.y, 1e-5f);
    EXPECT_NEAR(mLight.GetDirection().z, direction.z, 1e-5f);
    EXPECT_NEAR(mLight.GetPosition().y, 4.0f, 1e-5f);
}

TEST_F(LightTest, LightsWithoutAConeCoverTheWholeScreen)
{
    PlaceCamera(glm::vec3(0.0f), glm::vec3(0.0f, 0.0f, -1.0f), 1.0f, 0.5f);
    const struct
    {
        const char* what;
        IEnums::LightType type;
        Float cutoff;
    } cases[] = {
        {"directional", IEnums::LightType::DIRECTIONAL, 0.3f},
        {"point", IEnums::LightType::POINT, 0.3f},
        {"spot wider than 85.5 degrees", IEnums::LightType::SPOT, 1.5f},
    };
    for (const auto& row : cases)
    {
        SCOPED_TRACE(row.what);
        MakeSpot(glm::vec3(0.0f, 0.0f, -5.0f), glm::vec3(0.0f, 0.0f, -6.0f), row.cutoff, 10.0f,
                 IEnums::LightShape::CIRCLE);
        ASSERT_TRUE(mLight.SetType(row.type));
        const Math::Vector<Float> bounds = mLight.GetScreenBounds(&mCamera);
        EXPECT_EQ(bounds.x, -1.0f);
        EXPECT_EQ(bounds.y, -1.0f);
        EXPECT_EQ(bounds.z, 1.0f);
        EXPECT_EQ(bounds.w, 1.0f);
    }
}

TEST_F(LightTest, NarrowSpotsAlongAndBesideTheView)
{
    PlaceCamera(glm::vec3(0.0f), glm::vec3(0.0f, 0.0f, -1.0f), 1.0f, 0.5f);
    MakeSpot(glm::vec3(0.0f, 0.0f, -5.0f), glm::vec3(0.0f, 0.0f, -6.0f), 0.1f, 10.0f, IEnums::LightShape::CIRCLE);
    Math::Vector<Float> bounds = mLight.GetScreenBounds(&mCamera);
    EXPECT_NEAR(bounds.x, -bounds.z, 1e-5f) << "symmetric about the centre";
    EXPECT_NEAR(bounds.y, -bounds.w, 1e-5f);
    EXPECT_GT(bounds.z, 0.0f);
    EXPECT_LT(bounds.z, 0.5f);

    MakeSpot(glm::vec3(-20.0f, 0.0f, -30.0f), glm::vec3(-20.0f, 0.0f, -31.0f), 0.1f, 5.0f,
             IEnums::LightShape::RECTANGLE);
    bounds = mLight.GetScreenBounds(&mCamera);
    EXPECT_LT(bounds.z, 0.0f) << "far to the left";
}

// Points of the cone (from the apex to the cap at the range) that lie in front of the camera's near plane must
// project inside the bounds, for both cross-sections and with the apex on either side of the near plane.
TEST_F(LightTest, ScreenBoundsContainEverySampledConePoint)
{
    std::mt19937 random(5);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    std::uniform_real_distribution<float> fraction(0.0f, 1.0f);
    std::uniform_real_distribution<float> cutoff(0.05f, 1.45f);
    std::uniform_real_distribution<float> range(1.0f, 30.0f);
    int checked = 0;
    for (int spot = 0; spot < 200; ++spot)
    {
        const IEnums::LightShape shape = spot % 2 == 0 ? IEnums::LightShape::CIRCLE : IEnums::LightShape::RECTANGLE;
        const glm::vec3 position(unit(random) * 10.0f, unit(random) * 10.0f, unit(random) * 10.0f);
        const glm::vec3 target = position + glm::vec3(unit(random), unit(random), unit(random));
        MakeSpot(position, target, cutoff(random), range(random), shape);
        PlaceCamera(glm::vec3(unit(random) * 8.0f, unit(random) * 8.0f, 20.0f),
                    glm::vec3(unit(random) * 3.0f, unit(random) * 3.0f, 0.0f), 1.1f, 0.5f + fraction(random));
        const Math::Vector<Float> bounds = mLight.GetScreenBounds(&mCamera);

        const Math::Matrix<Float>& world = mLight.GetWorldMatrix();
        const glm::vec3 axisX(world.Get(0, 0), world.Get(1, 0), world.Get(2, 0));
        const glm::vec3 axisY(world.Get(0, 1), world.Get(1, 1), world.Get(2, 1));
        const glm::vec3 axisZ(world.Get(0, 2), world.Get(1, 2), world.Get(2, 2));
        const Float radius = std::tan(mLight.GetSpotCutoffAngle()) * mLight.GetRange();
        const glm::mat4 view = Testing::ToGlm(mCamera.GetViewMatrix());
        const glm::mat4 projection = Testing::ToGlm(mCamera.GetProjectionMatrix());
        for (int sample = 0; sample < 300; ++sample)
        {
            Float u;
            Float v;
            if (shape == IEnums::LightShape::CIRCLE)
            {
                const Float angle = fraction(random) * 6.2831853f;
                const Float distance = sample % 3 == 0 ? 1.0f : std::sqrt(fraction(random));
                u = distance * std::cos(angle);
                v = distance * std::sin(angle);
            }
            else
            {
                u = sample % 3 == 0 ? (unit(random) < 0.0f ? -1.0f : 1.0f) : unit(random);
                v = unit(random);
            }
            const Float along = sample % 4 == 0 ? 1.0f : fraction(random);
            const glm::vec3 point = position + along * (-axisZ * mLight.GetRange() + radius * (u * axisX + v * axisY));
            const glm::vec4 inView = view * glm::vec4(point, 1.0f);
            if (inView.z > -mCamera.GetNearPlane())
            {
                continue;
            }
            const glm::vec4 clip = projection * inView;
            const Float x = clip.x / clip.w;
            const Float y = clip.y / clip.w;
            const Float slack = 1e-4f * (1.0f + std::abs(x) + std::abs(y));
            ++checked;
            ASSERT_TRUE(x >= bounds.x - slack && x <= bounds.z + slack && y >= bounds.y - slack &&
                        y <= bounds.w + slack)
                << "spot " << spot << " sample " << sample << ": (" << x << ", " << y << ") outside (" << bounds.x
                << ", " << bounds.y << ", " << bounds.z << ", " << bounds.w << ")";
        }
    }
    EXPECT_GT(checked, 10000);
}

TEST(BoneTest, BoneMatrixIsTransformTimesOffset)
{
    Testing::TestRenderer renderer;
    PlainBone bone(&renderer);
    EXPECT_STREQ(bone.GetClassInfo().GetClassName().Begin(), "Vesk::Video::Bone");
    EXPECT_LT(MatrixDistance(bone.GetBoneMatrix(), glm::mat4(1.0f)), 1e-7f);

    const glm::mat4 transform = LookingAt(glm::vec3(1.0f, 2.0f, 3.0f), glm::vec3(0.0f));
    ASSERT_TRUE(bone.SetTransform(FromGlm(transform)));
    ASSERT_TRUE(bone.SetOffsetMatrix(FromGlm(glm::inverse(transform))));
    EXPECT_LT(MatrixDistance(bone.GetBoneMatrix(), glm::mat4(1.0f)), 1e-5f) << "offset undoes the transform";

    const glm::mat4 moved = glm::translate(transform, glm::vec3(0.0f, 1.0f, 0.0f));
    ASSERT_TRUE(bone.SetTransform(FromGlm(moved)));
    EXPECT_LT(MatrixDistance(bone.GetBoneMatrix(), moved * glm::inverse(transform)), 1e-5f);
}
} // namespace
} // namespace Vesk::Video
