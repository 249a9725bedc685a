#include "engine/base/color.h"

#include "engine/base/math_functions.h"

// The luminance weights are summed in this order, each product rounded to single precision on its own.
#if defined(__clang__)
#pragma clang fp contract(off)
#else
#pragma GCC optimize("fp-contract=off")
#endif

namespace Vesk
{
SInt32 Color::GetLuminanceByte() const
{
    const Float luminance = (red * 0.299f + green * 0.5864f) + blue * 0.1146f;
    return ToByte(luminance);
}

UInt32 Color::ToRgbaUInt32() const
{
    return (static_cast<UInt32>(GetRedByte()) & 0xFFu) | ((static_cast<UInt32>(GetGreenByte()) & 0xFFu) << 8) |
           ((static_cast<UInt32>(GetBlueByte()) & 0xFFu) << 16) | ((static_cast<UInt32>(GetAlphaByte()) & 0xFFu) << 24);
}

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
