// The numbered easing curves of the animation keys (the values of IEnums::Interpolation). The argument is not
// clamped; callers pass 0 <= x <= 1. CONSTANT gives 0, and LINEAR, CUBIC_BEZIER and unknown numbers give x.
#pragma once

#include "engine/base/types.h"

namespace Vesk::Math
{
using InterpolationFunction = Double (*)(Double);

Double Interpolate(UInt32 curve, Double x);
InterpolationFunction GetInterpolationFunction(UInt32 curve);
} // namespace Vesk::Math
