// Small vector helpers of the geometries and pair colliders: three-component products on the engine's
// four-component vectors, and the parts of a transform that the colliders read.
#pragma once

#include "engine/physics/i_object.h"

namespace Vesk::Physics::Builtin::CollisionMath
{
inline Float Dot3(const Vector& a, const Vector& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

inline Float LengthSquared3(const Vector& a)
{
    return Dot3(a, a);
}

inline Float Component(const Vector& v, UInt32 axis)
{
    return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
}

inline Float& Component(Vector& v, UInt32 axis)
{
    return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
}

// The translation column as a point (w = 1).
inline Vector Translation(const Matrix& m)
{
    return Vector(m.Get(0, 3), m.Get(1, 3), m.Get(2, 3), 1);
}

// Column 0, 1 or 2 of the upper 3x3 part as a direction (w = 0).
inline Vector Column(const Matrix& m, UInt32 column)
{
    return Vector(m.Get(0, column), m.Get(1, column), m.Get(2, column), 0);
}

// The upper 3x3 part times v; the result keeps v's w.
inline Vector Rotate(const Matrix& m, const Vector& v)
{
    return Vector(m.Get(0, 0) * v.x + m.Get(0, 1) * v.y + m.Get(0, 2) * v.z,
                  m.Get(1, 0) * v.x + m.Get(1, 1) * v.y + m.Get(1, 2) * v.z,
                  m.Get(2, 0) * v.x + m.Get(2, 1) * v.y + m.Get(2, 2) * v.z, v.w);
}

inline Float MaxComponent(const Vector& v)
{
    const Float xy = v.x > v.y ? v.x : v.y;
    return xy > v.z ? xy : v.z;
}

// The closest points qa, qb of the lines pa + alpha ua and pb + beta ub (unit directions), not clamped to any
// segment; nearly parallel lines give alpha = beta = 0.
inline void ClosestPointsOfLines(const Vector& pa, const Vector& ua, const Vector& pb, const Vector& ub, Vector& qa,
                                 Vector& qb)
{
    const Vector d = pb - pa;
    const Float uaub = Dot3(ua, ub);
    const Float q1 = Dot3(ua, d);
    const Float q2 = -Dot3(ub, d);
    const Float den = 1 - uaub * uaub;
    Float alpha = 0;
    Float beta = 0;
    if (den > 0.0001f)
    {
        alpha = (q1 + uaub * q2) / den;
        beta = (uaub * q1 + q2) / den;
    }
    qa = pa + ua * alpha;
    qb = pb + ub * beta;
}
} // namespace Vesk::Physics::Builtin::CollisionMath
