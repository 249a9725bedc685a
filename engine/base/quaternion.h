// Rotation quaternion of the animation keys and the physics bodies: (r, i, j, k) with r the scalar part.
#pragma once

#include "engine/base/math_functions.h"
#include "engine/base/matrix.h"
#include "engine/base/types.h"

namespace Vesk::Math
{
template <typename T> class Quaternion
{
public:
    // The identity rotation.
    Quaternion() : r(T(1)), i(T(0)), j(T(0)), k(T(0)) {}
    Quaternion(T rValue, T iValue, T jValue, T kValue) : r(rValue), i(iValue), j(jValue), k(kValue) {}

    // The quaternion of the upper-left 3x3 of a rotation matrix. The magnitudes come from the diagonal; the largest
    // keeps its sign and the others take theirs from the off-diagonal elements. The result is divided by the sum of
    // the squares, which is 1 for a true rotation.
    static Quaternion FromRotationMatrix(const Matrix<T>& m)
    {
        const T m00 = m.Get(0, 0), m11 = m.Get(1, 1), m22 = m.Get(2, 2);
        T q[4] = {Root((T(1) + m00 + m11 + m22) / T(4)), Root((T(1) + m00 - m11 - m22) / T(4)),
                  Root((T(1) - m00 + m11 - m22) / T(4)), Root((T(1) - m00 - m11 + m22) / T(4))};
        UInt32 largest = 0;
        for (UInt32 n = 1; n < 4; ++n)
        {
            largest = q[n] > q[largest] ? n : largest;
        }
        const T d21 = m.Get(2, 1) - m.Get(1, 2), s21 = m.Get(2, 1) + m.Get(1, 2);
        const T d02 = m.Get(0, 2) - m.Get(2, 0), s02 = m.Get(0, 2) + m.Get(2, 0);
        const T d10 = m.Get(1, 0) - m.Get(0, 1), s10 = m.Get(1, 0) + m.Get(0, 1);
        // Per largest component, the sign source of each of the others (in the order r, i, j, k).
        const T signs[4][4] = {
            {T(1), d21, d02, d10}, {d21, T(1), s10, s02}, {d02, s10, T(1), s21}, {d10, s02, s21, T(1)}};
        for (UInt32 n = 0; n < 4; ++n)
        {
            q[n] = signs[largest][n] < T(0) ? -q[n] : q[n];
        }
        const T scale = T(1) / (q[0] * q[0] + q[1] * q[1] + q[2] * q[2] + q[3] * q[3]);
        return Quaternion(q[0] * scale, q[1] * scale, q[2] * scale, q[3] * scale);
    }

    // Writes the rotation of this unit quaternion into the upper-left 3x3; the translation stays. Sets the rotation
    // flag and clears the scale flag, as the matrix's own rotation setters do.
    void SetRotationOf(Matrix<T>& m) const
    {
        m.Set(0, 0, T(1) - T(2) * (j * j + k * k));
        m.Set(1, 0, T(2) * (i * j + r * k));
        m.Set(2, 0, T(2) * (i * k - r * j));
        m.Set(0, 1, T(2) * (i * j - r * k));
        m.Set(1, 1, T(1) - T(2) * (i * i + k * k));
        m.Set(2, 1, T(2) * (j * k + r * i));
        m.Set(0, 2, T(2) * (i * k + r * j));
        m.Set(1, 2, T(2) * (j * k - r * i));
        m.Set(2, 2, T(1) - T(2) * (i * i + j * j));
        m.SetFlags((m.GetFlags() & ~Matrix<T>::kFlagScale) | Matrix<T>::kFlagRotation);
    }

    T r;
    T i;
    T j;
    T k;

private:
    static T Root(T value) { return value > T(0) ? Sqrt(value) : T(0); }
};
} // namespace Vesk::Math
