// Float limits shared by the math types and their users. The epsilon is 2^-23 (bits 0x34000000), the gap between
// 1 and the next Float; the matrix inverse treats pivots below it as zero.
#pragma once

#include "engine/base/types.h"

namespace Vesk::Math
{
struct FloatLimits
{
    static constexpr Float Epsilon = 0x1p-23f;    // NOLINT(readability-identifier-naming): the given name
    static constexpr Float Max = 0x1.fffffep127f; // NOLINT(readability-identifier-naming): the given name
    // Quiet NaN with no payload (bits 0x7FC00000) and positive infinity (bits 0x7F800000).
    static constexpr Float kQuietNaN = __builtin_nanf("");
    static constexpr Float kInfinity = __builtin_inff();
};
} // namespace Vesk::Math
