#include "engine/base/math_functions.h"

#include <cmath>
#include <limits>

namespace Vesk::Math
{
namespace
{
struct SineTable
{
    Float values[kSineTableSize];

    SineTable()
    {
        const Double pi = 3.14159265358979323846;
        for (SInt32 i = 0; i < kSineTableSize; ++i)
        {
            values[i] = static_cast<Float>(std::sin(i * pi / kSineTableSize));
        }
    }
};

// Rounds half away from zero to a step count; only the low 32 bits matter to the table look-up.
UInt32 GetSineStep(Float x)
{
    const Float t = x * kSineStepsPerRadian;
    SInt64 n;
    if (x >= 0.0f)
    {
        n = TruncateToSInt64(t + 0.5f);
    }
    else
    {
        // NaN lands here too: the indefinite value negated is itself, whose low 32 bits are 0.
        n = TruncateToSInt64(0.5f - t);
        n = static_cast<SInt64>(0ull - static_cast<UInt64>(n));
    }
    return static_cast<UInt32>(n);
}

Float LookUpSine(UInt32 step)
{
    const Float value = GetSineTable()[step & (kSineTableSize - 1)];
    return (step & kSineTableSize) ? -value : value;
}
} // namespace

const Float* GetSineTable()
{
    // Built on first use so that static initialisers of other units may already rotate things.
    static const SineTable table;
    return table.values;
}

SInt64 TruncateToSInt64(Double value)
{
    // 2^63 is exact in double; anything at or beyond it (or NaN) has no 64-bit value.
    const Double limit = 9223372036854775808.0;
    if (!(value >= -limit && value < limit))
    {
        return std::numeric_limits<SInt64>::min();
    }
    return static_cast<SInt64>(value);
}

Float Sin(Float x)
{
    return LookUpSine(GetSineStep(x));
}

Double Sin(Double x)
{
    return std::sin(x);
}

Float Cos(Float x)
{
    return LookUpSine(GetSineStep(x) + kSineTableSize / 2);
}

Double Cos(Double x)
{
    return std::cos(x);
}

Float Tan(Float x)
{
    return std::tan(x);
}

Double Tan(Double x)
{
    return std::tan(x);
}

Float ArcSin(Float x)
{
    return static_cast<Float>(std::asin(static_cast<Double>(x)));
}

Double ArcSin(Double x)
{
    return std::asin(x);
}

Float ArcCos(Float x)
{
    return static_cast<Float>(std::acos(static_cast<Double>(x)));
}

Double ArcCos(Double x)
{
    return std::acos(x);
}

Float ArcTan(Float x)
{
    return static_cast<Float>(std::atan(static_cast<Double>(x)));
}

Double ArcTan(Double x)
{
    return std::atan(x);
}

Float ArcTan2(Float y, Float x)
{
    return static_cast<Float>(std::atan2(static_cast<Double>(y), static_cast<Double>(x)));
}

Double ArcTan2(Double y, Double x)
{
    return std::atan2(y, x);
}

Float SinHyp(Float x)
{
    return static_cast<Float>(std::sinh(static_cast<Double>(x)));
}

Double SinHyp(Double x)
{
    return std::sinh(x);
}

Float CosHyp(Float x)
{
    return static_cast<Float>(std::cosh(static_cast<Double>(x)));
}

Double CosHyp(Double x)
{
    return std::cosh(x);
}

Float TanHyp(Float x)
{
    return static_cast<Float>(std::tanh(static_cast<Double>(x)));
}

Double TanHyp(Double x)
{
    return std::tanh(x);
}

Float ArcSinHyp(Float x)
{
    return static_cast<Float>(ArcSinHyp(static_cast<Double>(x)));
}

Double ArcSinHyp(Double x)
{
    return std::log(std::sqrt(x * x + 1.0) + x);
}

Float ArcCosHyp(Float x)
{
    return static_cast<Float>(ArcCosHyp(static_cast<Double>(x)));
}

Double ArcCosHyp(Double x)
{
    return std::log(std::sqrt(x * x - 1.0) + x);
}

Float ArcTanHyp(Float x)
{
    return static_cast<Float>(ArcTanHyp(static_cast<Double>(x)));
}

Double ArcTanHyp(Double x)
{
    return 0.5 * std::log((x + 1.0) / (1.0 - x));
}

Float Exp(Float x)
{
    return std::exp(x);
}

Double Exp(Double x)
{
    return std::exp(x);
}

Float Log(Float x)
{
    return std::log(x);
}

Double Log(Double x)
{
    return std::log(x);
}

Float Log10(Float x)
{
    return std::log(x) / std::log(10.0f);
}

Double Log10(Double x)
{
    return std::log(x) / std::log(10.0);
}

Float Log2(Float x)
{
    return std::log(x) / std::log(2.0f);
}

Double Log2(Double x)
{
    return std::log(x) / std::log(2.0);
}

Float Pow(Float x, Float y)
{
    return std::pow(x, y);
}

Double Pow(Double x, Double y)
{
    return std::pow(x, y);
}

Float Sqrt(Float x)
{
    return std::sqrt(x);
}

Double Sqrt(Double x)
{
    return std::sqrt(x);
}

Float Floor(Float x)
{
    return std::floor(x);
}

Double Floor(Double x)
{
    return std::floor(x);
}

Float Ceil(Float x)
{
    return std::ceil(x);
}

Double Ceil(Double x)
{
    return std::ceil(x);
}

Float Fmod(Float x, Float y)
{
    return std::fmod(x, y);
}

Double Fmod(Double x, Double y)
{
    return std::fmod(x, y);
}

Bool IsNaN(Float x)
{
    return std::isnan(x);
}

Bool IsNaN(Double x)
{
    return std::isnan(x);
}

Bool IsInfinite(Float x)
{
    return std::isinf(x);
}

Bool IsInfinite(Double x)
{
    return std::isinf(x);
}

Bool IsFinite(Float x)
{
    return std::isfinite(x);
}

Bool IsFinite(Double x)
{
    return std::isfinite(x);
}
} // namespace Vesk::Math
