// 4x4 transform of the scene graph, cameras, lights and renderers. Elements are stored column by column
// (element (row, column) at row + 4 * column), so the translation sits at indices 12, 13 and 14 and the array can be
// handed to shaders as it is. The content flags let the product and the vector transform skip work: a flags word of
// exactly 0 means identity, exactly 1 a pure translation. Constructors mark the matrix with 0x100, so only matrices
// whose flags were set to 0 or 1 as a whole take those shortcuts.
#pragma once

#include "engine/base/float_limits.h"
#include "engine/base/math_functions.h"
#include "engine/base/types.h"
#include "engine/base/vector.h"

namespace Vesk::Math
{
template <typename T> class Matrix
{
public:
    static constexpr SInt32 kFlagTranslation = 0x1;
    static constexpr SInt32 kFlagRotation = 0x2;
    static constexpr SInt32 kFlagScale = 0x4;
    static constexpr SInt32 kFlagInverse = 0x8;
    static constexpr SInt32 kFlagInitialised = 0x100;
    static constexpr SInt32 kContentFlags = kFlagTranslation | kFlagRotation | kFlagScale | kFlagInverse;

    // Kinds of the initialising constructor.
    static constexpr SInt32 kUninitialised = 0;
    static constexpr SInt32 kZero = 1;
    static constexpr SInt32 kIdentity = 2;

    // Rotation orders of SetRotation (the values of the RotationOrder enum); any other value means ZYX.
    static constexpr UInt32 kOrderZYX = 0;
    static constexpr UInt32 kOrderZXY = 1;
    static constexpr UInt32 kOrderYZX = 2;
    static constexpr UInt32 kOrderYXZ = 3;
    static constexpr UInt32 kOrderXZY = 4;
    static constexpr UInt32 kOrderXYZ = 5;

    Matrix() { InitIdentity(); }

    // Kind 0: the values are not written (the caller fills them); 2: identity; 1 and any other kind: all zero.
    // Every initialising kind sets the flags to 0x100.
    explicit Matrix(SInt32 kind)
    {
        if (kind == kUninitialised)
        {
            return;
        }
        if (kind == kIdentity)
        {
            InitIdentity();
            return;
        }
        for (T& value : mValues)
        {
            value = T(0);
        }
        mFlags = kFlagInitialised;
    }

    T Get(UInt32 row, UInt32 column) const { return mValues[row + 4 * column]; }

    // Ignores positions outside the matrix.
    void Set(UInt32 row, UInt32 column, T value)
    {
        const UInt32 index = row + 4 * column;
        if (index < 16)
        {
            mValues[index] = value;
        }
    }

    const T* GetValues() const { return mValues; }
    SInt32 GetFlags() const { return mFlags; }
    void SetFlags(SInt32 flags) { mFlags = flags; }

    void SetZero()
    {
        for (T& value : mValues)
        {
            value = T(0);
        }
        mFlags &= ~kContentFlags;
    }

    void SetIdentity()
    {
        for (UInt32 i = 0; i < 16; ++i)
        {
            mValues[i] = (i % 5 == 0) ? T(1) : T(0);
        }
        mFlags &= ~kContentFlags;
    }

    // Resets the upper-left 3x3 only; the translation and the bottom row stay.
    void SetIdentityRotation()
    {
        SetUpper3x3(T(1), T(0), T(0), T(0), T(1), T(0), T(0), T(0), T(1));
        mFlags &= ~(kFlagRotation | kFlagScale);
    }

    void SetRotationX(T angle)
    {
        if (angle == T(0))
        {
            SetIdentityRotation();
            return;
        }
        const T s = Sin(angle);
        const T c = Cos(angle);
        SetUpper3x3(T(1), T(0), T(0), T(0), c, -s, T(0), s, c);
        MarkRotated();
    }

    void SetRotationY(T angle)
    {
        if (angle == T(0))
        {
            SetIdentityRotation();
            return;
        }
        const T s = Sin(angle);
        const T c = Cos(angle);
        SetUpper3x3(c, T(0), s, T(0), T(1), T(0), -s, T(0), c);
        MarkRotated();
    }

    // The upper-left 3x3 becomes R1 * R2 * R3 of the axis rotations that the order names, so a column vector turns
    // about the last named axis first.
    void SetRotation(T x, T y, T z, UInt32 order)
    {
        if (x == T(0) && y == T(0) && z == T(0))
        {
            SetIdentityRotation();
            return;
        }
        const T sx = Sin(x), cx = Cos(x);
        const T sy = Sin(y), cy = Cos(y);
        const T sz = Sin(z), cz = Cos(z);
        const Rotation3 rx = {{{T(1), T(0), T(0)}, {T(0), cx, -sx}, {T(0), sx, cx}}};
        const Rotation3 ry = {{{cy, T(0), sy}, {T(0), T(1), T(0)}, {-sy, T(0), cy}}};
        const Rotation3 rz = {{{cz, -sz, T(0)}, {sz, cz, T(0)}, {T(0), T(0), T(1)}}};
        Rotation3 r;
        switch (order)
        {
        case kOrderZXY:
            r = Multiply(Multiply(rz, rx), ry);
            break;
        case kOrderYZX:
            r = Multiply(Multiply(ry, rz), rx);
            break;
        case kOrderYXZ:
            r = Multiply(Multiply(ry, rx), rz);
            break;
        case kOrderXZY:
            r = Multiply(Multiply(rx, rz), ry);
            break;
        case kOrderXYZ:
            r = Multiply(Multiply(rx, ry), rz);
            break;
        default:
            r = Multiply(Multiply(rz, ry), rx);
            break;
        }
        SetUpper3x3(r.m[0][0], r.m[0][1], r.m[0][2], r.m[1][0], r.m[1][1], r.m[1][2], r.m[2][0], r.m[2][1], r.m[2][2]);
        MarkRotated();
    }

    // Writes the diagonal of the upper-left 3x3 only.
    void SetScaleComponent(T x, T y, T z)
    {
        mValues[0] = x;
        mValues[5] = y;
        mValues[10] = z;
        if (x == T(1) && y == T(1) && z == T(1))
        {
            mFlags &= ~kFlagScale;
        }
        else
        {
            mFlags |= kFlagScale;
        }
    }

    void SetScaleComponent(const Vector<T>& scale) { SetScaleComponent(scale.x, scale.y, scale.z); }

    void SetTranslationComponent(T x, T y, T z)
    {
        mValues[12] = x;
        mValues[13] = y;
        mValues[14] = z;
        if (x == T(0) && y == T(0) && z == T(0))
        {
            mFlags &= ~kFlagTranslation;
        }
        else
        {
            mFlags |= kFlagTranslation;
        }
    }

    void SetTranslationComponent(const Vector<T>& t) { SetTranslationComponent(t.x, t.y, t.z); }

    Matrix operator*(const Matrix& b) const
    {
        if (mFlags == 0)
        {
            return b;
        }
        if (b.mFlags == 0)
        {
            return *this;
        }
        Matrix r(kUninitialised);
        if (mFlags == kFlagTranslation && b.mFlags == kFlagTranslation)
        {
            r.SetIdentity();
            r.mValues[12] = mValues[12] + b.mValues[12];
            r.mValues[13] = mValues[13] + b.mValues[13];
            r.mValues[14] = mValues[14] + b.mValues[14];
            r.mFlags = kFlagTranslation;
            return r;
        }
        for (UInt32 column = 0; column < 4; ++column)
        {
            for (UInt32 row = 0; row < 4; ++row)
            {
                T sum = T(0);
                for (UInt32 k = 0; k < 4; ++k)
                {
                    sum += Get(row, k) * b.Get(k, column);
                }
                r.mValues[row + 4 * column] = sum;
            }
        }
        r.mFlags = mFlags | b.mFlags;
        return r;
    }

    // This matrix times the column vector v. A pure translation adds itself once and makes w 1, but leaves a
    // direction (w exactly 0) alone.
    Vector<T> operator*(const Vector<T>& v) const
    {
        if (mFlags == 0)
        {
            return v;
        }
        if (mFlags == kFlagTranslation)
        {
            if (v.w == T(0))
            {
                return v;
            }
            return Vector<T>(v.x + mValues[12], v.y + mValues[13], v.z + mValues[14], T(1));
        }
        const T in[4] = {v.x, v.y, v.z, v.w};
        T out[4];
        for (UInt32 row = 0; row < 4; ++row)
        {
            out[row] = Get(row, 0) * in[0] + Get(row, 1) * in[1] + Get(row, 2) * in[2] + Get(row, 3) * in[3];
        }
        return Vector<T>(out[0], out[1], out[2], out[3]);
    }

    // Gauss-Jordan elimination with partial pivoting. There is no failure: when no pivot of at least the float
    // epsilon is left, elimination stops and the partly eliminated right half is the result. The result carries
    // the inverse flag either way.
    Matrix GetFullInverse() const
    {
        Matrix r;
        const T epsilon = T(FloatLimits::Epsilon);
        T work[4][8];
        for (UInt32 row = 0; row < 4; ++row)
        {
            for (UInt32 column = 0; column < 4; ++column)
            {
                work[row][column] = Get(row, column);
                work[row][column + 4] = (row == column) ? T(1) : T(0);
            }
        }
        for (UInt32 c = 0; c < 4; ++c)
        {
            UInt32 pivot = c;
            T largest = Abs(work[c][c]);
            for (UInt32 row = c + 1; row < 4; ++row)
            {
                const T candidate = Abs(work[row][c]);
                if (candidate > largest)
                {
                    largest = candidate;
                    pivot = row;
                }
            }
            if (largest < epsilon)
            {
                break;
            }
            for (UInt32 column = c; column < 8; ++column)
            {
                const T swap = work[pivot][column];
                work[pivot][column] = work[c][column];
                work[c][column] = swap;
            }
            const T divisor = work[c][c];
            for (UInt32 column = c; column < 8; ++column)
            {
                work[c][column] /= divisor;
            }
            for (UInt32 row = 0; row < 4; ++row)
            {
                if (row == c)
                {
                    continue;
                }
                const T factor = work[row][c];
                for (UInt32 column = c; column < 8; ++column)
                {
                    work[row][column] -= work[c][column] * factor;
                }
            }
        }
        for (UInt32 row = 0; row < 4; ++row)
        {
            for (UInt32 column = 0; column < 4; ++column)
            {
                r.mValues[row + 4 * column] = work[row][column + 4];
            }
        }
        r.mFlags |= kFlagInverse;
        return r;
    }

    // Inverse of a rotation with scale (mutually orthogonal 3x3 columns) plus translation. A zero column gives
    // non-finite values.
    Matrix GetOrthogonalInverse() const
    {
        Matrix r(kUninitialised);
        for (UInt32 i = 0; i < 3; ++i)
        {
            const T reciprocal = T(1) / (Get(0, i) * Get(0, i) + Get(1, i) * Get(1, i) + Get(2, i) * Get(2, i));
            for (UInt32 k = 0; k < 3; ++k)
            {
                r.mValues[i + 4 * k] = Get(k, i) * reciprocal;
            }
        }
        for (UInt32 row = 0; row < 3; ++row)
        {
            r.mValues[row + 12] =
                -(r.Get(row, 0) * mValues[12] + r.Get(row, 1) * mValues[13] + r.Get(row, 2) * mValues[14]);
        }
        r.mValues[3] = r.mValues[7] = r.mValues[11] = T(0);
        r.mValues[15] = T(1);
        r.mFlags = mFlags;
        return r;
    }

    // Makes this the rotation of a view from eye towards target with up as the upward direction, and returns it. Its
    // rows are the side, up and backward axes of the view, each of unit length (right-handed: the view looks down
    // -z), so its orthogonal inverse places something that looks at the target. Translation zero, flags 0x100. Eye
    // equal to target, or up parallel to the view, gives non-finite values.
    Matrix& SetLookAt(const Vector<T>& eye, const Vector<T>& target, const Vector<T>& up)
    {
        Vector<T> forward(target.x - eye.x, target.y - eye.y, target.z - eye.z, T(0));
        forward.Normalize();
        Vector<T> side = forward.Cross(Vector<T>(up.x, up.y, up.z, T(0)));
        side.Normalize();
        Vector<T> upward = side.Cross(forward);
        upward.Normalize();
        SetUpper3x3(side.x, side.y, side.z, upward.x, upward.y, upward.z, -forward.x, -forward.y, -forward.z);
        mValues[3] = mValues[7] = mValues[11] = T(0);
        mValues[12] = mValues[13] = mValues[14] = T(0);
        mValues[15] = T(1);
        mFlags = kFlagInitialised;
        return *this;
    }

    // The angles (x, y, z, 0) that SetRotation with order ZYX turns into this matrix's rotation part.
    Vector<T> GetEulerAngles() const
    {
        const T x = ArcTan2(Get(2, 1), Get(2, 2));
        const T y = ArcTan2(-Get(2, 0), Sqrt(Get(0, 0) * Get(0, 0) + Get(1, 0) * Get(1, 0)));
        const T s = Sin(x);
        const T c = Cos(x);
        const T z = ArcTan2(s * Get(0, 2) - c * Get(0, 1), c * Get(1, 1) - s * Get(1, 2));
        return Vector<T>(x, y, z, T(0));
    }

private:
    struct Rotation3
    {
        T m[3][3];
    };

    static T Abs(T value) { return value < T(0) ? -value : value; }

    static Rotation3 Multiply(const Rotation3& a, const Rotation3& b)
    {
        Rotation3 r;
        for (UInt32 i = 0; i < 3; ++i)
        {
            for (UInt32 j = 0; j < 3; ++j)
            {
                r.m[i][j] = a.m[i][0] * b.m[0][j] + a.m[i][1] * b.m[1][j] + a.m[i][2] * b.m[2][j];
            }
        }
        return r;
    }

    void InitIdentity()
    {
        for (UInt32 i = 0; i < 16; ++i)
        {
            mValues[i] = (i % 5 == 0) ? T(1) : T(0);
        }
        mFlags = kFlagInitialised;
    }

    // Arguments row by row.
    void SetUpper3x3(T m00, T m01, T m02, T m10, T m11, T m12, T m20, T m21, T m22)
    {
        mValues[0] = m00;
        mValues[4] = m01;
        mValues[8] = m02;
        mValues[1] = m10;
        mValues[5] = m11;
        mValues[9] = m12;
        mValues[2] = m20;
        mValues[6] = m21;
        mValues[10] = m22;
    }

    void MarkRotated() { mFlags = (mFlags & ~kFlagScale) | kFlagRotation; }

    T mValues[16];
    SInt32 mFlags = 0;
};
} // namespace Vesk::Math
