// RGBA colour of the engine, components as floats normally from 0 to 1, red first.
#pragma once

#include "engine/base/types.h"

namespace Vesk
{
class Color
{
public:
    // The form in which a colour was written as text.
    enum StringFormat
    {
        STRING_FORMAT_NONE = 0,        // nothing parsed; also every failure
        STRING_FORMAT_FLOAT = 1,       // components with postfix 'f'
        STRING_FORMAT_INTEGER = 2,     // components with postfix 'i' (0 to 255)
        STRING_FORMAT_HEX = 3,         // one hex value with postfix 'h', or components with postfix 'h'
        STRING_FORMAT_MIXED = 4,       // components with different postfixes
        STRING_FORMAT_UNSPECIFIED = 5, // at least one value without postfix
    };

    Color(Float redValue, Float greenValue, Float blueValue, Float alphaValue)
        : red(redValue), green(greenValue), blue(blueValue), alpha(alphaValue)
    {
    }

    // Component times 255, rounded half away from zero and not clamped: 1.5 gives 383, -0.5 gives -128.
    SInt32 GetRedByte() const { return ToByte(red); }
    SInt32 GetGreenByte() const { return ToByte(green); }
    SInt32 GetBlueByte() const { return ToByte(blue); }
    SInt32 GetAlphaByte() const { return ToByte(alpha); }
    // (red * 0.299 + green * 0.5864) + blue * 0.1146 in single precision, then as a component byte.
    SInt32 GetLuminanceByte() const;
    // Red in bits 0-7, green 8-15, blue 16-23, alpha 24-31: each component byte's low 8 bits (-1 gives 255).
    UInt32 ToRgbaUInt32() const;

    Float red;
    Float green;
    Float blue;
    Float alpha;

private:
    static SInt32 ToByte(Float component);
};
} // namespace Vesk
