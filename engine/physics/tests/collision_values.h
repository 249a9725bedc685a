// Test support of the collision tests: rigid poses, and contacts as plain values, as the engine's colliders or the
// outside reference made them.
#pragma once

#include "engine/physics/i_object.h"

namespace Vesk::Physics::Builtin
{
class BodyShape;
}

namespace Vesk::Physics::Builtin::Testing
{
// A rigid pose: rotation from a unit quaternion (w, x, y, z) and a translation.
inline Matrix MakePose(const Double q[4], const Vector& position)
{
    const Double w = q[0], x = q[1], y = q[2], z = q[3];
    const Double r[3][3] = {{1 - 2 * (y * y + z * z), 2 * (x * y - w * z), 2 * (x * z + w * y)},
                            {2 * (x * y + w * z), 1 - 2 * (x * x + z * z), 2 * (y * z - w * x)},
                            {2 * (x * z - w * y), 2 * (y * z + w * x), 1 - 2 * (x * x + y * y)}};
    Matrix m;
    for (UInt32 row = 0; row < 3; ++row)
    {
        for (UInt32 column = 0; column < 3; ++column)
        {
            m.Set(row, column, static_cast<Float>(r[row][column]));
        }
    }
    m.SetTranslationComponent(position);
    m.SetFlags(Matrix::kFlagInitialised | Matrix::kFlagRotation | Matrix::kFlagTranslation);
    return m;
}

struct ContactValues
{
    const BodyShape* shape1;
    const BodyShape* shape2;
    Vector point;
    Vector normal;
    Float depth;
    UInt32 surfaceIndex2;
};
} // namespace Vesk::Physics::Builtin::Testing
