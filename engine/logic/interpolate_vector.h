// Vesk::Math::InterpolateVector: the blend of two four-component key values by an eased factor (the result of
// Math::Interpolate). A factor of exactly 1 hands back the second value unchanged, so a blend that has reached its
// key lands on the key's value bit for bit.
#pragma once

#include "engine/base/vector.h"

namespace Vesk::Math
{
void InterpolateVector(Vector<Float>& out, const Vector<Float>& from, const Vector<Float>& to, Double factor);
} // namespace Vesk::Math
