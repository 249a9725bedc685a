#include "engine/base/frustum.h"

namespace Vesk::Math
{
namespace
{
Vector<Float> Row(const Matrix<Float>& m, UInt32 row)
{
    return Vector<Float>(m.Get(row, 0), m.Get(row, 1), m.Get(row, 2), m.Get(row, 3));
}
} // namespace

void ExtractFrustumPlanes(Vector<Float> (&planes)[6], const Matrix<Float>& m)
{
    const Vector<Float> r0 = Row(m, 0);
    const Vector<Float> r1 = Row(m, 1);
    const Vector<Float> r2 = Row(m, 2);
    const Vector<Float> r3 = Row(m, 3);
    planes[0] = r3 + r0;
    planes[1] = r3 - r0;
    planes[2] = r3 - r1;
    planes[3] = r3 + r1;
    planes[4] = r3 + r2;
    planes[5] = r3 - r2;
    for (Vector<Float>& plane : planes)
    {
        const Float length = Sqrt(plane.x * plane.x + plane.y * plane.y + plane.z * plane.z);
        if (length > 0.0f)
        {
            plane = plane * (1.0f / length);
        }
    }
}
} // namespace Vesk::Math
