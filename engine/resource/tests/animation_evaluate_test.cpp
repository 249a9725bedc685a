// The evaluation of key pairs against closed forms: linear and eased fractions, the cubic-bezier curve, spherical
// interpolation and the rotation conversions.
#include "engine/resource/animation_writer.h"
#include "engine/resource/native_animation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace Vesk;
using namespace Vesk::Resource;

namespace
{
// Named as the interpolation kinds they stand for.
// NOLINTBEGIN(readability-identifier-naming)
constexpr UInt32 CONSTANT = 0;
constexpr UInt32 LINEAR = 1;
constexpr UInt32 EASE_IN = 2;
constexpr UInt32 CUBIC_BEZIER = 38;
// NOLINTEND(readability-identifier-naming)
const Double kPi = std::acos(-1.0);

// An animation that holds only the given cubic-bezier parameter sets: evaluation reads nothing else of it.
class Sets
{
public:
    explicit Sets(std::initializer_list<CubicBezierParameters> sets)
    {
        AnimationWriter writer;
        for (const CubicBezierParameters& set : sets)
        {
            writer.AddCubicBezierParameters(set);
        }
        writer.Write(mFile);
        Bool releasable = false;
        Result result;
        mObject.reset(NativeAnimation::Create(nullptr, nullptr, IEnums::ResourceType::ANIMATION, nullptr, String(),
                                              String(), IEnums::FileCategory::ROOT, mFile, releasable, result));
    }
    const IAnimation& Get() const { return *dynamic_cast<const IAnimation*>(mObject.get()); }

private:
    Data mFile;
    std::unique_ptr<IObject> mObject;
};

Float Smooth(Double t)
{
    return static_cast<Float>(3 * t * t - 2 * t * t * t);
}
} // namespace

TEST(AnimationEvaluate, ScalarKeysFollowTheirInterpolation)
{
    Sets none({});
    const IAnimation& a = none.Get();
    struct Case
    {
        const char* what;
        FloatKey k0;
        FloatKey k1;
        Double time;
        Float expected;
    };
    const Case cases[] = {
        {"linear halfway", {0, LINEAR, 10}, {2, LINEAR, 20}, 1.0, 15.0f},
        {"linear at the second key", {0, LINEAR, 0.1f}, {3, LINEAR, 0.7f}, 3.0, 0.7f},
        {"ease in is t cubed", {0, EASE_IN, 0}, {1, LINEAR, 8}, 0.5, 1.0f},
        {"constant keeps the first value", {0, CONSTANT, 4}, {1, LINEAR, 8}, 0.9, 4.0f},
        {"equal times give the first value", {1, LINEAR, 4}, {1, LINEAR, 8}, 1.0, 4.0f},
        {"falling times give the first value", {2, LINEAR, 4}, {1, LINEAR, 8}, 1.5, 4.0f},
        {"bezier without a set is linear", {0, CUBIC_BEZIER | 3u << 8, 0}, {1, LINEAR, 1}, 0.25, 0.25f},
        {"curve number past the table is linear", {0, 200, 0}, {1, LINEAR, 1}, 0.25, 0.25f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Float value = -1;
        ASSERT_TRUE(a.EvaluateFloat(&c.k0, &c.k1, c.time, value));
        EXPECT_FLOAT_EQ(value, c.expected);
        Double precise = -1;
        ASSERT_TRUE(a.EvaluateDouble(&c.k0, &c.k1, c.time, precise));
        EXPECT_NEAR(precise, c.expected, 1e-6);
    }
    // Integers truncate toward zero; the unsigned form keeps the low 32 bits of a 64-bit truncation.
    const SInt32Key i0{0, LINEAR, 0}, i1{1, LINEAR, 3}, n0{0, LINEAR, -1}, n1{1, LINEAR, -4};
    SInt32 signedValue = 0;
    UInt32 unsignedValue = 0;
    EXPECT_TRUE(a.EvaluateSInt32(&i0, &i1, 0.5, signedValue));
    EXPECT_EQ(signedValue, 1);
    EXPECT_TRUE(a.EvaluateSInt32(&n0, &n1, 0.5, signedValue));
    EXPECT_EQ(signedValue, -2) << "-2.5 truncated toward zero";
    EXPECT_TRUE(a.EvaluateUInt32(&n0, &n1, 0.5, unsignedValue));
    EXPECT_EQ(unsignedValue, 0xFFFFFFFEu);
    EXPECT_TRUE(a.EvaluateSInt32(&i0, &i1, 1.0, signedValue));
    EXPECT_EQ(signedValue, 3);
    // A bool track steps at its keys.
    const BoolKey b0{0, LINEAR, 1, {}}, b1{1, LINEAR, 0, {}};
    Bool flag = false;
    for (Double time : {0.0, 0.5, 0.999, 1.0})
    {
        EXPECT_TRUE(a.EvaluateBool(&b0, &b1, time, flag));
        EXPECT_TRUE(flag) << time;
    }
    Float unset = 0;
    EXPECT_FALSE(a.EvaluateFloat(nullptr, &cases[0].k1, 0.0, unset));
}

TEST(AnimationEvaluate, CubicBezierFollowsItsCurve)
{
    // Control times 0, 1/3, 2/3, 1 make the time coordinate linear, so the curve parameter is the time and the
    // values 0, 0, 1, 1 give the smoothstep polynomial.
    Sets sets({{1.0f / 3, 0, -1.0f / 3, 0}, {0.5f, 2.0f, -0.5f, -1.0f}});
    const IAnimation& a = sets.Get();
    const FloatKey k0{0, CUBIC_BEZIER, 0}, k1{1, LINEAR, 1};
    for (Double t : {0.00005, 0.1, 0.25, 0.5, 0.8, 0.99995})
    {
        SCOPED_TRACE(t);
        Float value = -1;
        Double precise = -1;
        ASSERT_TRUE(a.EvaluateFloat(&k0, &k1, t, value));
        ASSERT_TRUE(a.EvaluateDouble(&k0, &k1, t, precise));
        const Float expected = t < 0.0001 ? 0.0f : (t > 0.9999 ? 1.0f : Smooth(t));
        EXPECT_NEAR(value, expected, 2e-4);
        EXPECT_NEAR(precise, expected, 2e-4);
    }
    Float value = -1;
    ASSERT_TRUE(a.EvaluateFloat(&k0, &k1, 0.00009, value));
    EXPECT_EQ(value, 0.0f) << "within 0.0001 of the first key the curve starts";
    ASSERT_TRUE(a.EvaluateFloat(&k0, &k1, 0.99991, value));
    EXPECT_EQ(value, 1.0f);

    // A set with deltas on a longer span: the time coordinate t0 + 4 (3u(1-u)^2 0.5 + 3u^2(1-u) 0.5 + u^3)
    // solved for u, then the value curve 10, 12, 19, 20 at u.
    const FloatKey s0{2, CUBIC_BEZIER | 1u << 8, 10}, s1{6, LINEAR, 20};
    for (Double u : {0.2, 0.5, 0.7})
    {
        const Double v = 1 - u;
        const Double time = 2 + 4 * (3 * v * v * u * 0.5 + 3 * v * u * u * 0.5 + u * u * u);
        const Double expected = v * v * v * 10 + 3 * v * v * u * 12 + 3 * v * u * u * 19 + u * u * u * 20;
        Double precise = 0;
        ASSERT_TRUE(a.EvaluateDouble(&s0, &s1, time, precise));
        EXPECT_NEAR(precise, expected, 2e-3) << u;
    }

    // Other kinds than float are eased by the set's time curve alone: with linear control times, linearly.
    const VectorKey p0{0, CUBIC_BEZIER, 0, 0, 0}, p1{1, LINEAR, 4, 8, -4};
    Math::Vector<Float> position(Math::Vector<Float>::kZero);
    ASSERT_TRUE(a.EvaluatePosition(&p0, &p1, 0.25, position));
    EXPECT_NEAR(position.x, 1.0f, 1e-3);
    EXPECT_NEAR(position.y, 2.0f, 1e-3);
    EXPECT_NEAR(position.z, -1.0f, 1e-3);
}

TEST(AnimationEvaluate, VectorsColoursAndMatrices)
{
    Sets none({});
    const IAnimation& a = none.Get();
    const VectorKey v0{0, LINEAR, 1, 2, 3}, v1{2, LINEAR, 3, 2, 1};
    Math::Vector<Float> vector(Math::Vector<Float>::kZero);
    ASSERT_TRUE(a.EvaluatePosition(&v0, &v1, 0.5, vector));
    EXPECT_FLOAT_EQ(vector.x, 1.5f);
    EXPECT_FLOAT_EQ(vector.z, 2.5f);
    EXPECT_EQ(vector.w, 1.0f);
    ASSERT_TRUE(a.EvaluateScale(&v0, &v1, 2.0, vector));
    EXPECT_EQ(vector.x, 3.0f);
    EXPECT_EQ(vector.w, 0.0f);

    // Matrix outputs change only their part and its flag.
    Math::Matrix<Float> matrix;
    matrix.SetRotation(0.5f, 0, 0, 0);
    const Float rotated = matrix.Get(1, 2);
    ASSERT_TRUE(a.EvaluatePositionMatrix(&v0, &v1, 0.0, matrix));
    EXPECT_EQ(matrix.Get(0, 3), 1.0f);
    EXPECT_EQ(matrix.Get(2, 3), 3.0f);
    EXPECT_EQ(matrix.Get(1, 2), rotated);
    EXPECT_TRUE(matrix.GetFlags() & Math::Matrix<Float>::kFlagTranslation);
    const VectorKey zero{0, LINEAR, 0, 0, 0}, ones{0, LINEAR, 1, 1, 1};
    ASSERT_TRUE(a.EvaluatePositionMatrix(&zero, &zero, 0.0, matrix));
    EXPECT_FALSE(matrix.GetFlags() & Math::Matrix<Float>::kFlagTranslation);
    ASSERT_TRUE(a.EvaluateScaleMatrix(&v0, &v1, 1.0, matrix));
    EXPECT_FLOAT_EQ(matrix.Get(0, 0), 2.0f);
    EXPECT_FLOAT_EQ(matrix.Get(1, 1), 2.0f);
    EXPECT_EQ(matrix.Get(1, 2), rotated);
    EXPECT_TRUE(matrix.GetFlags() & Math::Matrix<Float>::kFlagScale);
    ASSERT_TRUE(a.EvaluateScaleMatrix(&ones, &ones, 0.0, matrix));
    EXPECT_FALSE(matrix.GetFlags() & Math::Matrix<Float>::kFlagScale);

    const ColorKey c0{0, LINEAR, 0, 1, 0.5f, 1}, c1{1, LINEAR, 1, 0, 0.5f, 0};
    Color colour(0, 0, 0, 0);
    ASSERT_TRUE(a.EvaluateColor(&c0, &c1, 0.25, colour));
    EXPECT_FLOAT_EQ(colour.red, 0.25f);
    EXPECT_FLOAT_EQ(colour.green, 0.75f);
    EXPECT_FLOAT_EQ(colour.blue, 0.5f);
    EXPECT_FLOAT_EQ(colour.alpha, 0.75f);
}

TEST(AnimationEvaluate, QuaternionsInterpolateSphericallyAndConvert)
{
    Sets none({});
    const IAnimation& a = none.Get();
    // Identity to a quarter turn about z: halfway is an eighth turn, (cos pi/8, 0, 0, sin pi/8).
    const Float s = static_cast<Float>(std::sqrt(0.5));
    const QuaternionRotationKey q0{0, LINEAR, 1, 0, 0, 0}, q1{1, LINEAR, s, 0, 0, s};
    Math::Quaternion<Float> q;
    ASSERT_TRUE(a.EvaluateQuaternion(&q0, &q1, 0.5, q));
    EXPECT_NEAR(q.r, std::cos(kPi / 8), 1e-6);
    EXPECT_NEAR(q.k, std::sin(kPi / 8), 1e-6);
    EXPECT_EQ(q.i, 0.0f);

    // Opposite signs of one rotation: linear weights and the sign flip keep (1, 0, 0, 0) all the way.
    const QuaternionRotationKey plus{0, LINEAR, 1, 0, 0, 0}, minus{1, LINEAR, -1, 0, 0, 0};
    for (Double time : {0.0, 0.3, 0.5, 1.0})
    {
        ASSERT_TRUE(a.EvaluateQuaternion(&plus, &minus, time, q));
        EXPECT_FLOAT_EQ(q.r, 1.0f) << time;
        EXPECT_FLOAT_EQ(q.k, 0.0f) << time;
    }

    // As a matrix: the eighth turn about z maps x to (cos, sin, 0) and keeps the translation.
    Math::Matrix<Float> matrix;
    matrix.SetTranslationComponent(5, 6, 7);
    matrix.SetScaleComponent(2, 2, 2);
    ASSERT_TRUE(a.EvaluateQuaternionMatrix(&q0, &q1, 0.5, matrix));
    EXPECT_NEAR(matrix.Get(0, 0), std::cos(kPi / 4), 1e-6);
    EXPECT_NEAR(matrix.Get(1, 0), std::sin(kPi / 4), 1e-6);
    EXPECT_NEAR(matrix.Get(0, 1), -std::sin(kPi / 4), 1e-6);
    EXPECT_NEAR(matrix.Get(2, 2), 1.0, 1e-6);
    EXPECT_EQ(matrix.Get(0, 3), 5.0f);
    EXPECT_EQ(matrix.GetFlags() & 7, Math::Matrix<Float>::kFlagTranslation | Math::Matrix<Float>::kFlagRotation);

    // As axis and angle; the identity becomes axis (0, 0, -1) with angle 0.
    Math::Vector<Float> axisAngle(Math::Vector<Float>::kZero);
    ASSERT_TRUE(a.EvaluateQuaternionAxisAngle(&q0, &q1, 1.0, axisAngle));
    EXPECT_NEAR(axisAngle.z, 1.0, 1e-6);
    EXPECT_NEAR(axisAngle.w, kPi / 2, 1e-6);
    ASSERT_TRUE(a.EvaluateQuaternionAxisAngle(&q0, &q0, 0.0, axisAngle));
    EXPECT_EQ(axisAngle.x, 0.0f);
    EXPECT_EQ(axisAngle.z, -1.0f);
    EXPECT_EQ(axisAngle.w, 0.0f);
    // A scalar part beyond 1 (a quaternion of length 2) is normalised first; so is one beyond -1, whose angle
    // would otherwise be undefined.
    const QuaternionRotationKey twice{0, CONSTANT, 2 * s, 0, 2 * s, 0}, negative{0, CONSTANT, -2 * s, 0, 0, 2 * s};
    ASSERT_TRUE(a.EvaluateQuaternionAxisAngle(&twice, &twice, 0.0, axisAngle));
    EXPECT_NEAR(axisAngle.y, 1.0, 1e-6);
    EXPECT_NEAR(axisAngle.w, kPi / 2, 1e-6);
    ASSERT_TRUE(a.EvaluateQuaternionAxisAngle(&negative, &negative, 0.0, axisAngle));
    EXPECT_FALSE(std::isnan(axisAngle.w));
    EXPECT_NEAR(axisAngle.w, 1.5 * kPi, 1e-5);
    EXPECT_NEAR(axisAngle.z, 1.0, 1e-6);
}

TEST(AnimationEvaluate, AxisAngleKeys)
{
    Sets none({});
    const IAnimation& a = none.Get();
    // The axis moves from x to y and is scaled back to length 1; the angle moves linearly.
    const AxisAngleRotationKey k0{0, LINEAR, 1, 0, 0, 0}, k1{1, LINEAR, 0, 1, 0, 2};
    Math::Vector<Float> axisAngle(Math::Vector<Float>::kZero);
    ASSERT_TRUE(a.EvaluateAxisAngle(&k0, &k1, 0.5, axisAngle));
    EXPECT_NEAR(axisAngle.x, std::sqrt(0.5), 1e-6);
    EXPECT_NEAR(axisAngle.y, std::sqrt(0.5), 1e-6);
    EXPECT_FLOAT_EQ(axisAngle.w, 1.0f);
    // A single key is taken as stored, unscaled.
    const AxisAngleRotationKey loose{0, CONSTANT, 0, 0, 2, 1};
    ASSERT_TRUE(a.EvaluateAxisAngle(&loose, &k1, 0.5, axisAngle));
    EXPECT_EQ(axisAngle.z, 2.0f);
    // Opposite axes meet at zero halfway; the axis stays zero instead of becoming non-finite.
    const AxisAngleRotationKey down{1, LINEAR, -1, 0, 0, 0};
    ASSERT_TRUE(a.EvaluateAxisAngle(&k0, &down, 0.5, axisAngle));
    EXPECT_EQ(axisAngle.x, 0.0f);

    // A quarter turn about z, as quaternion and as matrix; they describe the same rotation.
    const AxisAngleRotationKey quarter{0, CONSTANT, 0, 0, 1, static_cast<Float>(kPi / 2)};
    Math::Quaternion<Float> q;
    ASSERT_TRUE(a.EvaluateAxisAngleQuaternion(&quarter, &quarter, 0.0, q));
    EXPECT_NEAR(q.r, std::sqrt(0.5), 1e-6);
    EXPECT_NEAR(q.k, std::sqrt(0.5), 1e-6);
    Math::Matrix<Float> fromAxis;
    Math::Matrix<Float> fromQuaternion;
    ASSERT_TRUE(a.EvaluateAxisAngleMatrix(&quarter, &quarter, 0.0, fromAxis));
    q.SetRotationOf(fromQuaternion);
    for (UInt32 i = 0; i < 16; ++i)
    {
        EXPECT_NEAR(fromAxis.GetValues()[i], fromQuaternion.GetValues()[i], 1e-6) << i;
    }
    EXPECT_NEAR(fromAxis.Get(1, 0), 1.0, 1e-6);
    EXPECT_TRUE(fromAxis.GetFlags() & Math::Matrix<Float>::kFlagRotation);
    // An angle of exactly 0 resets the rotation and clears both flags.
    ASSERT_TRUE(a.EvaluateAxisAngleMatrix(&k0, &k0, 0.0, fromAxis));
    EXPECT_EQ(fromAxis.Get(1, 0), 0.0f);
    EXPECT_EQ(fromAxis.Get(0, 0), 1.0f);
    EXPECT_EQ(fromAxis.GetFlags() & (Math::Matrix<Float>::kFlagRotation | Math::Matrix<Float>::kFlagScale), 0);
}

TEST(AnimationEvaluate, EulerKeysKeepTheFirstKeysOrder)
{
    Sets none({});
    const IAnimation& a = none.Get();
    const EulerRotationKey k0{0, LINEAR, 0.2f, 0.4f, 0.6f, 5}, k1{1, LINEAR, 0.4f, 0.0f, 1.0f, 0};
    EulerRotation euler{};
    ASSERT_TRUE(a.EvaluateEuler(&k0, &k1, 0.5, euler));
    EXPECT_FLOAT_EQ(euler.angleX, 0.3f);
    EXPECT_FLOAT_EQ(euler.angleY, 0.2f);
    EXPECT_FLOAT_EQ(euler.angleZ, 0.8f);
    EXPECT_EQ(euler.rotationOrder, 5u);

    // Each order gives the matrix of SetRotation with that order, and the quaternion of that matrix.
    for (UInt32 order = 0; order < 6; ++order)
    {
        SCOPED_TRACE(order);
        const EulerRotationKey key{0, CONSTANT, 0.3f, 0.7f, 1.1f, order};
        Math::Matrix<Float> expected;
        expected.SetRotation(0.3f, 0.7f, 1.1f, order);
        Math::Matrix<Float> matrix;
        ASSERT_TRUE(a.EvaluateEulerMatrix(&key, &k1, 0.5, matrix));
        for (UInt32 i = 0; i < 16; ++i)
        {
            EXPECT_EQ(matrix.GetValues()[i], expected.GetValues()[i]) << i;
        }
        Math::Quaternion<Float> q;
        ASSERT_TRUE(a.EvaluateEulerQuaternion(&key, &k1, 0.5, q));
        Math::Matrix<Float> back;
        q.SetRotationOf(back);
        for (UInt32 i = 0; i < 16; ++i)
        {
            EXPECT_NEAR(back.GetValues()[i], expected.GetValues()[i], 1e-5) << i;
        }
    }
    // The orders differ: XYZ and ZYX of the same angles are different rotations.
    Math::Matrix<Float> xyz;
    Math::Matrix<Float> zyx;
    const EulerRotationKey e5{0, CONSTANT, 0.3f, 0.7f, 1.1f, 5}, e0{0, CONSTANT, 0.3f, 0.7f, 1.1f, 0};
    a.EvaluateEulerMatrix(&e5, &e5, 0, xyz);
    a.EvaluateEulerMatrix(&e0, &e0, 0, zyx);
    EXPECT_GT(std::fabs(xyz.Get(0, 2) - zyx.Get(0, 2)), 0.1f);
}
