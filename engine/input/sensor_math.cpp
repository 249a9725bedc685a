#include "engine/input/sensor_math.h"

#include <cmath>

namespace Vesk::Input
{
Double WrapRadians(Double radians)
{
    Double x = std::fmod(radians, 2.0 * kPi);
    if (x < 0.0)
    {
        x += 2.0 * kPi;
    }
    if (x >= kPi)
    {
        x -= 2.0 * kPi;
    }
    return x;
}

EulerAngles GetEulerAngles(const Float (&m)[16])
{
    EulerAngles angles;
    angles.x = static_cast<Float>(std::asin(static_cast<Double>(-m[9])));
    angles.y = static_cast<Float>(std::atan2(static_cast<Double>(-m[8]), static_cast<Double>(m[10])));
    angles.z = static_cast<Float>(std::atan2(static_cast<Double>(m[1]), static_cast<Double>(m[5])));
    return angles;
}

std::array<Double, 16> MakeRotationFromVectors(const Double (&a)[3], const Double (&b)[3])
{
    std::array<Double, 16> m{};
    Double h[3] = {b[1] * a[2] - b[2] * a[1], b[2] * a[0] - b[0] * a[2], b[0] * a[1] - b[1] * a[0]};
    const Double lengthSquared = h[0] * h[0] + h[1] * h[1] + h[2] * h[2];
    if (lengthSquared < 0.01)
    {
        m[0] = m[5] = m[10] = m[15] = 1.0;
        return m;
    }
    const Double hLength = std::sqrt(lengthSquared);
    const Double aLength = std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
    Double f[3];
    for (UInt32 i = 0; i < 3; ++i)
    {
        h[i] /= hLength;
        f[i] = a[i] / aLength;
    }
    const Double g[3] = {f[1] * h[2] - f[2] * h[1], f[2] * h[0] - f[0] * h[2], f[0] * h[1] - f[1] * h[0]};
    for (UInt32 i = 0; i < 3; ++i)
    {
        m[4 * i] = h[i];
        m[4 * i + 1] = g[i];
        m[4 * i + 2] = f[i];
    }
    m[15] = 1.0;
    return m;
}

Bool IsZeroVector(Double x, Double y, Double z)
{
    return x == 0.0 && y == 0.0 && z == 0.0;
}
} // namespace Vesk::Input
