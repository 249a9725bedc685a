#include "engine/base/vector.h"

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace
{
using Vector = Vesk::Math::Vector<float>;

Vector RandomVector(std::mt19937& engine)
{
    std::uniform_real_distribution<float> d(-100.0f, 100.0f);
    const float x = d(engine), y = d(engine), z = d(engine), w = d(engine);
    return Vector(x, y, z, w);
}

glm::vec4 ToGlm(const Vector& v)
{
    return glm::vec4(v.x, v.y, v.z, v.w);
}

void ExpectNear(const Vector& actual, const glm::vec4& expected, float tolerance)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
    EXPECT_NEAR(actual.w, expected.w, tolerance);
}

TEST(Vector, ConstructorKinds)
{
    const Vector zero(0);
    const Vector origin(1);
    const Vector other(7);
    ExpectNear(zero, glm::vec4(0, 0, 0, 0), 0);
    ExpectNear(origin, glm::vec4(0, 0, 0, 1), 0);
    ExpectNear(other, glm::vec4(0, 0, 0, 0), 0);
}

TEST(Vector, OperationsAgreeWithGlm)
{
    std::mt19937 engine(20261214);
    for (int i = 0; i < 200; ++i)
    {
        SCOPED_TRACE(i);
        const Vector a = RandomVector(engine);
        const Vector b = RandomVector(engine);
        const float s = std::uniform_real_distribution<float>(-3.0f, 3.0f)(engine);
        const glm::vec4 ga = ToGlm(a), gb = ToGlm(b);
        ExpectNear(a + b, ga + gb, 0);
        ExpectNear(a - b, ga - gb, 0);
        ExpectNear(-a, -ga, 0);
        ExpectNear(a * s, ga * s, 0);
        EXPECT_NEAR(a.GetLength(), glm::length(glm::vec3(ga)), 1e-4f);

        const glm::vec3 cross = glm::cross(glm::vec3(ga), glm::vec3(gb));
        ExpectNear(a.Cross(b), glm::vec4(cross, a.w * b.w), 1e-2f);

        Vector n = a;
        n.Normalize();
        ExpectNear(n, glm::vec4(glm::normalize(glm::vec3(ga)), 0.0f), 1e-6f);

        Vector hi = a;
        hi.Maximize(b);
        ExpectNear(hi, glm::max(ga, gb), 0);
        Vector lo = a;
        lo.Minimize(b);
        ExpectNear(lo, glm::min(ga, gb), 0);
    }
}

TEST(Vector, NormalizingZeroGivesNonFiniteComponents)
{
    Vector v(0.0f, 0.0f, 0.0f, 1.0f);
    v.Normalize();
    EXPECT_FALSE(std::isfinite(v.x));
    EXPECT_FALSE(std::isfinite(v.z));
    EXPECT_EQ(v.w, 0.0f);
}
} // namespace
