// The evaluation of a key pair. Every value component moves from the first key's value to the second's by the
// fraction of the first key's interpolation; float tracks with a cubic-bezier parameter set follow the bezier
// curve of their values instead. Nothing here allocates.
#include "engine/base/interpolate.h"
#include "engine/base/math_functions.h"
#include "engine/resource/animation.h"

namespace Vesk::Resource
{
namespace
{
// Named as the interpolation kinds they stand for.
// NOLINTBEGIN(readability-identifier-naming)
constexpr UInt32 CONSTANT = static_cast<UInt32>(IEnums::Interpolation::CONSTANT);
constexpr UInt32 CUBIC_BEZIER = static_cast<UInt32>(IEnums::Interpolation::CUBIC_BEZIER);
// NOLINTEND(readability-identifier-naming)

// The curve parameter at which the time coordinate of the bezier with control times t0, t0 + span startWeight,
// t1 + span endWeight and t1 reaches t, by halving the curve until its split point lies within 0.0001 of t.
template <typename T> T SolveBezierParameter(T t0, T t1, T startWeight, T endWeight, T t)
{
    const T tolerance = T(0.0001);
    if (t - t0 < tolerance)
    {
        return T(0);
    }
    if (t1 - t < tolerance)
    {
        return T(1);
    }
    const T span = t1 - t0;
    T p0 = t0, p1 = t0 + span * startWeight, p2 = t1 + span * endWeight, p3 = t1;
    T low = T(0), high = T(1);
    T u = T(0.5);
    for (UInt32 halving = 0; halving < 16; ++halving)
    {
        const T a = (p0 + p1) / T(2), b = (p1 + p2) / T(2), c = (p2 + p3) / T(2);
        const T d = (a + b) / T(2), e = (b + c) / T(2);
        const T middle = (d + e) / T(2);
        u = (low + high) / T(2);
        if ((middle - t < T(0) ? t - middle : middle - t) < tolerance)
        {
            break;
        }
        // The left half spans the times from p0 to the split point (in either direction).
        if ((t - p0) * (t - middle) <= T(0))
        {
            p1 = a;
            p2 = d;
            p3 = middle;
            high = u;
        }
        else
        {
            p0 = middle;
            p1 = e;
            p2 = c;
            low = u;
        }
        u = (low + high) / T(2);
    }
    return u < T(0) ? T(0) : (u > T(1) ? T(1) : u);
}

template <typename T> T BezierValue(T y0, T y1, const CubicBezierParameters& set, T u)
{
    const T v = T(1) - u;
    return v * v * v * y0 + T(3) * v * v * u * (y0 + T(set.startDelta)) + T(3) * v * u * u * (y1 + T(set.endDelta)) +
           u * u * u * y1;
}

Float Lerp(Float c0, Float c1, Double f)
{
    return f == 1.0 ? c1 : static_cast<Float>((static_cast<Double>(c1) - c0) * f + c0);
}

Double LerpDouble(Double c0, Double c1, Double f)
{
    return f == 1.0 ? c1 : (c1 - c0) * f + c0;
}

// Scales the axis to length 1; a zero axis (two opposite axes halfway) stays as it is instead of turning into
// non-finite values.
void NormalizeAxis(Float& x, Float& y, Float& z)
{
    const Double length =
        Math::Sqrt(static_cast<Double>(x) * x + static_cast<Double>(y) * y + static_cast<Double>(z) * z);
    if (length > 0.0)
    {
        x = static_cast<Float>(x / length);
        y = static_cast<Float>(y / length);
        z = static_cast<Float>(z / length);
    }
}

void AxisAngleToMatrix(Float x, Float y, Float z, Float angle, Math::Matrix<Float>& m)
{
    if (angle == 0.0f)
    {
        m.SetIdentityRotation();
        return;
    }
    const Double s = Math::Sin(static_cast<Double>(angle));
    const Double c = Math::Cos(static_cast<Double>(angle));
    const Double t = 1.0 - c;
    const Double dx = x, dy = y, dz = z;
    m.Set(0, 0, static_cast<Float>(dx * dx * t + c));
    m.Set(1, 0, static_cast<Float>(dx * dy * t + dz * s));
    m.Set(2, 0, static_cast<Float>(dx * dz * t - dy * s));
    m.Set(0, 1, static_cast<Float>(dx * dy * t - dz * s));
    m.Set(1, 1, static_cast<Float>(dy * dy * t + c));
    m.Set(2, 1, static_cast<Float>(dy * dz * t + dx * s));
    m.Set(0, 2, static_cast<Float>(dx * dz * t + dy * s));
    m.Set(1, 2, static_cast<Float>(dy * dz * t - dx * s));
    m.Set(2, 2, static_cast<Float>(dz * dz * t + c));
    m.SetFlags((m.GetFlags() & ~Math::Matrix<Float>::kFlagScale) | Math::Matrix<Float>::kFlagRotation);
}

// Axis (x, y, z) and angle (w) of a quaternion. A quaternion whose scalar part lies outside -1 to 1 is first
// divided by its length, so that the arc cosine stays defined.
Math::Vector<Float> QuaternionToAxisAngle(const Math::Quaternion<Float>& q)
{
    Double r = q.r, i = q.i, j = q.j, k = q.k;
    if (r > 1.0 || r < -1.0)
    {
        const Double length = Math::Sqrt(r * r + i * i + j * j + k * k);
        if (length != 0.0)
        {
            r /= length;
            i /= length;
            j /= length;
            k /= length;
        }
        r = r > 1.0 ? 1.0 : (r < -1.0 ? -1.0 : r);
    }
    Double angle = 2.0 * Math::ArcCos(r);
    const Double s = Math::Sqrt(1.0 - r * r);
    if (s >= 0.001)
    {
        i /= s;
        j /= s;
        k /= s;
    }
    if (i == 0.0 && j == 0.0 && k == 0.0)
    {
        k = -1.0;
        angle = 0.0;
    }
    return Math::Vector<Float>(static_cast<Float>(i), static_cast<Float>(j), static_cast<Float>(k),
                               static_cast<Float>(angle));
}
} // namespace

Bool Animation::GetFraction(Float time0, UInt32 interpolation, Float time1, Double time, Double& fraction) const
{
    const UInt32 kind = interpolation & 0xFF;
    const Float span = time1 - time0;
    if (kind == CONSTANT || !(span > 0.0f))
    {
        // A single key: blending the first key with itself at 1 gives its value exactly.
        fraction = 1.0;
        return false;
    }
    const Double x = (time - time0) / (static_cast<Double>(time1) - time0);
    if (kind == CUBIC_BEZIER)
    {
        // Other kinds than float have no value curve: the set's time curve alone eases them from 0 to 1.
        const CubicBezierParameters* set = GetCubicBezierParameters(interpolation >> 8);
        fraction =
            set == nullptr ? x : SolveBezierParameter<Double>(time0, time1, set->startWeight, set->endWeight, time);
        return true;
    }
    fraction = Math::Interpolate(kind, x);
    return true;
}

Bool Animation::EvaluateFloat(const FloatKey* key0, const FloatKey* key1, Double time, Float& value) const
{
    if (key0 == nullptr || key1 == nullptr)
    {
        return false;
    }
    const CubicBezierParameters* set =
        (key0->interpolation & 0xFF) == CUBIC_BEZIER ? GetCubicBezierParameters(key0->interpolation >> 8) : nullptr;
    if (set != nullptr && key1->time - key0->time > 0.0f)
    {
        const Float u = SolveBezierParameter<Float>(key0->time, key1->time, set->startWeight, set->endWeight,
                                                    static_cast<Float>(time));
        value = BezierValue<Float>(key0->value, key1->value, *set, u);
        return true;
    }
    Double f = 1.0;
    value = GetFraction(key0->time, key0->interpolation, key1->time, time, f) ? Lerp(key0->value, key1->value, f)
                                                                              : key0->value;
    return true;
}

Bool Animation::EvaluateDouble(const FloatKey* key0, const FloatKey* key1, Double time, Double& value) const
{
    if (key0 == nullptr || key1 == nullptr)
    {
        return false;
    }
    const CubicBezierParameters* set =
        (key0->interpolation & 0xFF) == CUBIC_BEZIER ? GetCubicBezierParameters(key0->interpolation >> 8) : nullptr;
    if (set != nullptr && key1->time - key0->time > 0.0f)
    {
        const Double u = SolveBezierParameter<Double>(key0->time, key1->time, set->startWeight, set->endWeight, time);
        value = BezierValue<Double>(key0->value, key1->value, *set, u);
        return true;
    }
    Double f = 1.0;
    value = GetFraction(key0->time, key0->interpolation, key1->time, time, f) ? LerpDouble(key0->value, key1->value, f)
                                                                              : key0->value;
    return true;
}

Bool Animation::EvaluateSInt32(const SInt32Key* key0, const SInt32Key* key1, Double time, SInt32& value) const
{
    UInt32 bits = 0;
    if (!EvaluateUInt32(key0, key1, time, bits))
    {
        return false;
    }
    value = static_cast<SInt32>(bits);
    return true;
}

Bool Animation::EvaluateUInt32(const SInt32Key* key0, const SInt32Key* key1, Double time, UInt32& value) const
{
    if (key0 == nullptr || key1 == nullptr)
    {
        return false;
    }
    Double f = 1.0;
    if (!GetFraction(key0->time, key0->interpolation, key1->time, time, f))
    {
        value = static_cast<UInt32>(key0->value);
        return true;
    }
    // Through a 64-bit integer, so that overshooting curves and non-finite times wrap instead of being undefined.
    value = static_cast<UInt32>(Math::TruncateToSInt64(LerpDouble(key0->value, key1->value, f)));
    return true;
}

Bool Animation::EvaluateBool(const BoolKey* key0, const BoolKey* key1, Double, Bool& value) const
{
    if (key0 == nullptr || key1 == nullptr)
    {
        return false;
    }
    value = key0->value != 0;
    return true;
}

Bool Animation::EvaluateColor(const ColorKey* key0, const ColorKey* key1, Double time, Color& value) const
{
    if (key0 == nullptr || key1 == nullptr)
    {
        return false;
    }
    Double f = 1.0;
    const ColorKey& to = GetFraction(key0->time, key0->interpolation, key1->time, time, f) ? *key1 : *key0;
    value = Color(Lerp(key0->red, to.red, f), Lerp(key0->green, to.green, f), Lerp(key0->blue, to.blue, f),
                  Lerp(key0->alpha, to.alpha, f));
    return true;
}

Bool Animation::EvaluatePosition(const VectorKey* key0, const VectorKey* key1, Double time,
                                 Math::Vector<Float>& value) const
{
    if (key0 == nullptr || key1 == nullptr)
    {
        return false;
    }
    Double f = 1.0;
    const VectorKey& to = GetFraction(key0->time, key0->interpolation, key1->time, time, f) ? *key1 : *key0;
    value = Math::Vector<Float>(Lerp(key0->x, to.x, f), Lerp(key0->y, to.y, f), Lerp(key0->z, to.z, f), 1.0f);
    return true;
}

Bool Animation::EvaluateScale(const VectorKey* key0, const VectorKey* key1, Double time,
                              Math::Vector<Float>& value) const
{
    if (!EvaluatePosition(key0, key1, time, value))
    {
        return false;
    }
    value.w = 0.0f;
    return true;
}

Bool Animation::EvaluatePositionMatrix(const VectorKey* key0, const VectorKey* key1, Double time,
                                       Math::Matrix<Float>& value) const
{
    Math::Vector<Float> position(Math::Vector<Float>::kUninitialised);
    if (!EvaluatePosition(key0, key1, time, position))
    {
        return false;
    }
    value.SetTranslationComponent(position);
    return true;
}

Bool Animation::EvaluateScaleMatrix(const VectorKey* key0, const VectorKey* key1, Double time,
                                    Math::Matrix<Float>& value) const
{
    Math::Vector<Float> scale(Math::Vector<Float>::kUninitialised);
    if (!EvaluateScale(key0, key1, time, scale))
    {
        return false;
    }
    value.SetScaleComponent(scale);
    return true;
}

Bool Animation::EvaluateEuler(const EulerRotationKey* key0, const EulerRotationKey* key1, Double time,
                              EulerRotation& value) const
{
    if (key0 == nullptr || key1 == nullptr)
    {
        return false;
    }
    Double f = 1.0;
    const EulerRotationKey& to = GetFraction(key0->time, key0->interpolation, key1->time, time, f) ? *key1 : *key0;
    value.angleX = Lerp(key0->angleX, to.angleX, f);
    value.angleY = Lerp(key0->angleY, to.angleY, f);
    value.angleZ = Lerp(key0->angleZ, to.angleZ, f);
    value.rotationOrder = key0->rotationOrder;
    return true;
}

Bool Animation::EvaluateEulerMatrix(const EulerRotationKey* key0, const EulerRotationKey* key1, Double time,
                                    Math::Matrix<Float>& value) const
{
    EulerRotation rotation{};
    if (!EvaluateEuler(key0, key1, time, rotation))
    {
        return false;
    }
    value.SetRotation(rotation.angleX, rotation.angleY, rotation.angleZ, rotation.rotationOrder);
    return true;
}

Bool Animation::EvaluateEulerQuaternion(const EulerRotationKey* key0, const EulerRotationKey* key1, Double time,
                                        Math::Quaternion<Float>& value) const
{
    Math::Matrix<Float> rotation;
    if (!EvaluateEulerMatrix(key0, key1, time, rotation))
    {
        return false;
    }
    value = Math::Quaternion<Float>::FromRotationMatrix(rotation);
    return true;
}

Bool Animation::EvaluateAxisAngle(const AxisAngleRotationKey* key0, const AxisAngleRotationKey* key1, Double time,
                                  Math::Vector<Float>& value) const
{
    if (key0 == nullptr || key1 == nullptr)
    {
        return false;
    }
    Double f = 1.0;
    if (!GetFraction(key0->time, key0->interpolation, key1->time, time, f))
    {
        value = Math::Vector<Float>(key0->axisX, key0->axisY, key0->axisZ, key0->angle);
        return true;
    }
    Float x = Lerp(key0->axisX, key1->axisX, f);
    Float y = Lerp(key0->axisY, key1->axisY, f);
    Float z = Lerp(key0->axisZ, key1->axisZ, f);
    NormalizeAxis(x, y, z);
    value = Math::Vector<Float>(x, y, z, Lerp(key0->angle, key1->angle, f));
    return true;
}

Bool Animation::EvaluateAxisAngleMatrix(const AxisAngleRotationKey* key0, const AxisAngleRotationKey* key1, Double time,
                                        Math::Matrix<Float>& value) const
{
    Math::Vector<Float> axisAngle(Math::Vector<Float>::kUninitialised);
    if (!EvaluateAxisAngle(key0, key1, time, axisAngle))
    {
        return false;
    }
    AxisAngleToMatrix(axisAngle.x, axisAngle.y, axisAngle.z, axisAngle.w, value);
    return true;
}

Bool Animation::EvaluateAxisAngleQuaternion(const AxisAngleRotationKey* key0, const AxisAngleRotationKey* key1,
                                            Double time, Math::Quaternion<Float>& value) const
{
    Math::Vector<Float> axisAngle(Math::Vector<Float>::kUninitialised);
    if (!EvaluateAxisAngle(key0, key1, time, axisAngle))
    {
        return false;
    }
    const Double half = static_cast<Double>(axisAngle.w) / 2.0;
    const Double s = Math::Sin(half);
    value = Math::Quaternion<Float>(static_cast<Float>(Math::Cos(half)), static_cast<Float>(axisAngle.x * s),
                                    static_cast<Float>(axisAngle.y * s), static_cast<Float>(axisAngle.z * s));
    return true;
}

Bool Animation::EvaluateQuaternion(const QuaternionRotationKey* key0, const QuaternionRotationKey* key1, Double time,
                                   Math::Quaternion<Float>& value) const
{
    if (key0 == nullptr || key1 == nullptr)
    {
        return false;
    }
    Double f = 1.0;
    if (!GetFraction(key0->time, key0->interpolation, key1->time, time, f))
    {
        value = Math::Quaternion<Float>(key0->r, key0->i, key0->j, key0->k);
        return true;
    }
    const Double d = static_cast<Double>(key0->r) * key1->r + static_cast<Double>(key0->i) * key1->i +
                     static_cast<Double>(key0->j) * key1->j + static_cast<Double>(key0->k) * key1->k;
    const Double absolute = d < 0.0 ? -d : d;
    Double w0 = 1.0 - f;
    Double w1 = f;
    if (1.0 - absolute > 0.0001)
    {
        const Double a = Math::ArcCos(absolute);
        const Double sine = Math::Sin(a);
        w0 = Math::Sin((1.0 - f) * a) / sine;
        w1 = Math::Sin(f * a) / sine;
    }
    if (d < 0.0)
    {
        w1 = -w1;
    }
    value = Math::Quaternion<Float>(
        static_cast<Float>(w0 * key0->r + w1 * key1->r), static_cast<Float>(w0 * key0->i + w1 * key1->i),
        static_cast<Float>(w0 * key0->j + w1 * key1->j), static_cast<Float>(w0 * key0->k + w1 * key1->k));
    return true;
}

Bool Animation::EvaluateQuaternionMatrix(const QuaternionRotationKey* key0, const QuaternionRotationKey* key1,
                                         Double time, Math::Matrix<Float>& value) const
{
    Math::Quaternion<Float> rotation;
    if (!EvaluateQuaternion(key0, key1, time, rotation))
    {
        return false;
    }
    rotation.SetRotationOf(value);
    return true;
}

Bool Animation::EvaluateQuaternionAxisAngle(const QuaternionRotationKey* key0, const QuaternionRotationKey* key1,
                                            Double time, Math::Vector<Float>& value) const
{
    Math::Quaternion<Float> rotation;
    if (!EvaluateQuaternion(key0, key1, time, rotation))
    {
        return false;
    }
    value = QuaternionToAxisAngle(rotation);
    return true;
}
} // namespace Vesk::Resource
