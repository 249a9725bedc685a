#include "engine/base/color.h"

#include "engine/base/math_functions.h"

namespace Vesk
{
SInt32 Color::ToByte(Float component)
{
    const Float value = component * 255.0f;
    const Float rounded = value < 0.0f ? Math::Ceil(value - 0.5f) : Math::Floor(value + 0.5f);
    // Out-of-range and NaN components give the integer-indefinite value rather than undefined behaviour.
    const SInt64 wide = Math::TruncateToSInt64(rounded);
    if (wide < -2147483648ll || wide > 2147483647ll)
    {
        return static_cast<SInt32>(0x80000000u);
    }
    return static_cast<SInt32>(wide);
}
} // namespace Vesk
