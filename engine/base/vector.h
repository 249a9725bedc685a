// Four-component vector of the engine's geometry: points carry w = 1, directions w = 0.
#pragma once

#include "engine/base/math_functions.h"
#include "engine/base/types.h"

namespace Vesk::Math
{
template <typename T> class Vector
{
public:
    // Kinds of the initialising constructor.
    static constexpr SInt32 kZero = 0;
    static constexpr SInt32 kOrigin = 1; // (0, 0, 0, 1)
    static constexpr SInt32 kUninitialised = 2;

    // Kind 0 (and any unknown kind): all zero; 1: the origin point (0, 0, 0, 1); 2: nothing is written.
    explicit Vector(SInt32 kind)
    {
        if (kind == kUninitialised)
        {
            return;
        }
        x = y = z = w = T(0);
        if (kind == kOrigin)
        {
            w = T(1);
        }
    }

    Vector(T xValue, T yValue, T zValue, T wValue) : x(xValue), y(yValue), z(zValue), w(wValue) {}

    Vector operator+(const Vector& b) const { return Vector(x + b.x, y + b.y, z + b.z, w + b.w); }
    Vector operator-(const Vector& b) const { return Vector(x - b.x, y - b.y, z - b.z, w - b.w); }
    Vector operator-() const { return Vector(-x, -y, -z, -w); }
    Vector operator*(T scalar) const { return Vector(x * scalar, y * scalar, z * scalar, w * scalar); }

    // The length of the x, y, z part; w does not count.
    T GetLength() const { return Sqrt(x * x + y * y + z * z); }

    // Makes this a unit direction (w = 0). A zero vector becomes non-finite.
    Vector& Normalize()
    {
        w = T(0);
        const T inverse = T(1) / GetLength();
        x *= inverse;
        y *= inverse;
        z *= inverse;
        return *this;
    }

    Vector Cross(const Vector& b) const
    {
        return Vector(y * b.z - z * b.y, z * b.x - x * b.z, x * b.y - y * b.x, w * b.w);
    }

    Vector& Maximize(const Vector& b)
    {
        x = b.x > x ? b.x : x;
        y = b.y > y ? b.y : y;
        z = b.z > z ? b.z : z;
        w = b.w > w ? b.w : w;
        return *this;
    }

    Vector& Minimize(const Vector& b)
    {
        x = b.x < x ? b.x : x;
        y = b.y < y ? b.y : y;
        z = b.z < z ? b.z : z;
        w = b.w < w ? b.w : w;
        return *this;
    }

    T x;
    T y;
    T z;
    T w;
};
} // namespace Vesk::Math
