// Rotation quaternions against the closed-form rotations of the matrix: each quaternion's matrix turns vectors as
// the axis-angle rotation it stands for, and FromRotationMatrix finds the quaternion back up to its sign.
#include "engine/base/quaternion.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Vesk;
using namespace Vesk::Math;

namespace
{
struct AxisAngle
{
    Double x, y, z, angle;
};

Quaternion<Float> FromAxisAngle(const AxisAngle& a)
{
    const Double length = std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z);
    const Double s = std::sin(a.angle / 2) / length;
    return Quaternion<Float>(static_cast<Float>(std::cos(a.angle / 2)), static_cast<Float>(a.x * s),
                             static_cast<Float>(a.y * s), static_cast<Float>(a.z * s));
}
} // namespace

TEST(Quaternion, MatrixAndBackForRotationsWhoseLargestPartDiffers)
{
    const Double pi = std::acos(-1.0);
    // Small angles make r the largest part; half turns about x, y and z make i, j or k the largest.
    const AxisAngle rotations[] = {
        {0, 0, 1, 0.3}, {1, 2, 3, 1.0},    {1, 0, 0, pi},     {0, 1, 0, pi},     {0, 0, 1, pi},
        {1, 1, 0, 2.9}, {-1, 0.2, 0, 3.0}, {0, -1, 0.3, 2.8}, {0.2, 0, -1, 3.1}, {1, -1, 1, -2.5},
    };
    for (const AxisAngle& rotation : rotations)
    {
        SCOPED_TRACE(rotation.angle);
        const Quaternion<Float> q = FromAxisAngle(rotation);
        Matrix<Float> m;
        m.SetTranslationComponent(1, 2, 3);
        m.SetScaleComponent(2, 2, 2);
        q.SetRotationOf(m);
        EXPECT_EQ(m.GetFlags() & 7, Matrix<Float>::kFlagTranslation | Matrix<Float>::kFlagRotation);
        EXPECT_EQ(m.Get(0, 3), 1.0f);

        // Rodrigues' formula for the unit axis n: v cos a + (n x v) sin a + n (n . v)(1 - cos a).
        const Double length = std::sqrt(rotation.x * rotation.x + rotation.y * rotation.y + rotation.z * rotation.z);
        const Double n[3] = {rotation.x / length, rotation.y / length, rotation.z / length};
        const Double v[3] = {0.3, -0.5, 0.8};
        const Double c = std::cos(rotation.angle), s = std::sin(rotation.angle);
        const Double dot = n[0] * v[0] + n[1] * v[1] + n[2] * v[2];
        const Double cross[3] = {n[1] * v[2] - n[2] * v[1], n[2] * v[0] - n[0] * v[2], n[0] * v[1] - n[1] * v[0]};
        const Vector<Float> turned =
            m * Vector<Float>(static_cast<Float>(v[0]), static_cast<Float>(v[1]), static_cast<Float>(v[2]), 0.0f);
        const Float result[3] = {turned.x, turned.y, turned.z};
        for (int axis = 0; axis < 3; ++axis)
        {
            EXPECT_NEAR(result[axis], v[axis] * c + cross[axis] * s + n[axis] * dot * (1 - c), 1e-5) << axis;
        }

        // Every part's magnitude is a square root of diagonal sums, so a small part carries the square root of
        // the float rounding: about 1e-4.
        const Quaternion<Float> back = Quaternion<Float>::FromRotationMatrix(m);
        const Float sign = (back.r * q.r + back.i * q.i + back.j * q.j + back.k * q.k) < 0 ? -1.0f : 1.0f;
        EXPECT_NEAR(back.r, sign * q.r, 3e-4);
        EXPECT_NEAR(back.i, sign * q.i, 3e-4);
        EXPECT_NEAR(back.j, sign * q.j, 3e-4);
        EXPECT_NEAR(back.k, sign * q.k, 3e-4);
    }
}

TEST(Quaternion, IdentityAndDefault)
{
    const Quaternion<Float> identity;
    EXPECT_EQ(identity.r, 1.0f);
    const Quaternion<Float> back = Quaternion<Float>::FromRotationMatrix(Matrix<Float>());
    EXPECT_EQ(back.r, 1.0f);
    EXPECT_EQ(back.i, 0.0f);
    EXPECT_EQ(back.j, 0.0f);
    EXPECT_EQ(back.k, 0.0f);
}
