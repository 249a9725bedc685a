#include "app/photogrammetry/three_point_solver.h"

#include "engine/base/math_functions.h"

#include <cmath>

namespace
{
using Vector = ThreePointSolver::Vector;
using Vesk::Float;

constexpr double kRadiansPerDegree = 0.017453292519943295;

Float Dot(const Vector& a, const Vector& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Vector Direction(Vector v)
{
    v.w = 0;
    return v.Normalize();
}

// An angle that is not a number counts as not zero.
bool IsZero(Float angle)
{
    return angle == 0;
}
} // namespace

void ThreePointSolver::SetPickedPoint(int i, const Vector& point)
{
    mPicked[i] = point;
}

void ThreePointSolver::SetPointAngle(int i, Float degrees)
{
    mAngle[i] = static_cast<Float>(degrees * kRadiansPerDegree);
}

void ThreePointSolver::SolvePoints(int r, int i, int j)
{
    const Float a = mAngle[i];
    const Float b = mAngle[j];
    const Vector u = mPicked[i] - mPicked[r];
    const Vector v = mPicked[j] - mPicked[r];
    mSolved = true;
    mRoles[0] = mPicked[r];
    if (IsZero(a) && IsZero(b))
    {
        mRoles[1] = mPicked[i];
        mRoles[2] = mPicked[j];
    }
    else if (IsZero(a))
    {
        mRoles[1] = mPicked[i];
        mRoles[2] = mPicked[r] + SolveInPlanePoint(v, u, b, 0);
    }
    else if (IsZero(b))
    {
        mRoles[1] = mPicked[r] + SolveInPlanePoint(u, v, a, 0);
        mRoles[2] = mPicked[j];
    }
    else
    {
        // Both solves run even when the first fails; the flag then stays cleared.
        mRoles[1] = mPicked[r] + SolveInPlanePoint(u, v, a, b);
        mRoles[2] = mPicked[r] + SolveInPlanePoint(v, u, b, a);
    }
    mByNumber[r] = mRoles[0];
    mByNumber[i] = mRoles[1];
    mByNumber[j] = mRoles[2];
}

Vector ThreePointSolver::SolveInPlanePoint(const Vector& u, const Vector& v, Float a, Float b)
{
    const Vector zero(Vector::kZero);
    const Vector uHat = Direction(u);
    const Float lu = u.GetLength();
    const Float lv = v.GetLength();
    const Float f = Vesk::Math::Sin(a) * lu;
    const Float h = Vesk::Math::Sin(b) * lv;
    const Float o = (v - u).GetLength();
    if (f - h > o)
    {
        mSolved = false;
        return zero;
    }
    const Float t = std::sqrt(o * o - (f - h) * (f - h));
    const Float r = std::sqrt(t * t + h * h);
    const Vector w = (v - u) * 2.0f;
    const Float c1 = f * f - r * r + Dot(v, v) - Dot(u, u);
    const Float c = Vesk::Math::Cos(a) * Vesk::Math::Cos(a) * lu;
    const Vector n = Direction(uHat.Cross(w));
    const Float d = Dot(uHat, uHat);
    const Float e = Dot(uHat, w);
    const Float ff = Dot(w, w);
    const Float g = ff * d - e * e;
    const Float hh = (d * c1 - e * c) / g;
    const Float ii = (ff * c - e * c1) / g;
    const Vector x0 = uHat * ii + w * hh;
    const Vector k = x0 - u;
    const Float p = 2 * Dot(n, k);
    const Float q = Dot(n, n);
    const auto disc =
        static_cast<Float>(static_cast<double>(p) * p - 4.0 * q * (Dot(k, k) - static_cast<double>(f) * f));
    // h - f > o leaves no level distance either: t, and with it everything after, is then not a number.
    if (disc < 0 || std::isnan(disc))
    {
        mSolved = false;
        return zero;
    }
    const Float root = std::sqrt(disc);
    const Vector x1 = x0 + n * ((-p - root) / (2 * q));
    const Vector x2 = x0 + n * ((root - p) / (2 * q));
    Vector m = Direction(u.Cross(v));
    if (m.y < 0)
    {
        m = -m;
    }
    const bool first = (a > 0 && Dot(m, x1) < 0) || (!(a > 0) && Dot(m, x1) > 0);
    Vector answer = first ? x1 : x2;
    answer.w = 0;
    return answer;
}
