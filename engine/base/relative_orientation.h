// Rotation between two orientations in the one-bit-per-quarter-turn encoding shared by the Orientation
// (ROTATE_0 1, ROTATE_90_CW 2, ROTATE_180 4, ROTATE_90_CCW 8) and ScreenOrientation (PORTRAIT_1 1, LANDSCAPE_1 2,
// PORTRAIT_2 4, LANDSCAPE_2 8) enums. Values are taken as plain numbers because callers mix the two enums.
#pragma once

#include "engine/base/types.h"

namespace Vesk::IEnums
{
// The orientation value (1, 2, 4 or 8) that turns the reference into the target. Any value other than 1, 2, 4 or 8
// (DEFAULT, combined bits, ...) counts as no turn; the result is never 0.
UInt32 GetRelativeOrientation(UInt32 reference, UInt32 target);
} // namespace Vesk::IEnums
