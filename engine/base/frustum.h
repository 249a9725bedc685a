// The six planes of the view frustum of a projection (or view-projection) matrix, in the order left, right, top,
// bottom, near, far. Each plane (a, b, c, d) is normalised so that (a, b, c) has length 1 (a plane with a zero
// normal stays as it is); a point p lies on its inner side when a·x + b·y + c·z + d ≥ 0.
#pragma once

#include "engine/base/matrix.h"

namespace Vesk::Math
{
void ExtractFrustumPlanes(Vector<Float> (&planes)[6], const Matrix<Float>& m);
}
