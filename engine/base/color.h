// RGBA colour of the engine, components as floats normally from 0 to 1, red first.
#pragma once

#include "engine/base/types.h"

namespace Vesk
{
class Color
{
public:
    Color(Float redValue, Float greenValue, Float blueValue, Float alphaValue)
        : red(redValue), green(greenValue), blue(blueValue), alpha(alphaValue)
    {
    }

    // Component times 255, rounded half away from zero and not clamped: 1.5 gives 383, -0.5 gives -128.
    SInt32 GetRedByte() const { return ToByte(red); }
    SInt32 GetGreenByte() const { return ToByte(green); }
    SInt32 GetBlueByte() const { return ToByte(blue); }

    Float red;
    Float green;
    Float blue;
    Float alpha;

private:
    static SInt32 ToByte(Float component);
};
} // namespace Vesk
