#include "engine/logic/interpolate_vector.h"

namespace Vesk::Math
{
void InterpolateVector(Vector<Float>& out, const Vector<Float>& from, const Vector<Float>& to, Double factor)
{
    if (factor == 1.0)
    {
        out = to;
        return;
    }
    const Float f = static_cast<Float>(factor);
    out.x = from.x + (to.x - from.x) * f;
    out.y = from.y + (to.y - from.y) * f;
    out.z = from.z + (to.z - from.z) * f;
    out.w = from.w + (to.w - from.w) * f;
}
} // namespace Vesk::Math
