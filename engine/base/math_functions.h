// The engine's math functions. Engine code calls these instead of <cmath> so that every subsystem gets the same
// results: the Float sine and cosine read a 16384-entry half-turn table (about 1e-4 accurate, no quadrant branches),
// the inverse hyperbolic functions use their closed logarithmic forms, and Float forms that need the extra range
// are computed in double precision.
#pragma once

#include "engine/base/types.h"

namespace Vesk::Math
{
// Steps of the sine table per radian: the Float nearest to 32768 / (2 pi), i.e. 32768 steps per full turn.
inline constexpr Float kSineStepsPerRadian = 5215.18896484375f;
inline constexpr SInt32 kSineTableSize = 16384;

// Entry i is sin(i * pi / 16384) rounded to Float, for i = 0 to 16383.
const Float* GetSineTable();

// Converts toward zero to a 64-bit integer. A NaN or a value outside the 64-bit range gives the machine's
// "integer indefinite" value (the lowest SInt64) instead of undefined behaviour, so its low 32 bits are 0.
SInt64 TruncateToSInt64(Double value);

Float Sin(Float x);
Double Sin(Double x);
Float Cos(Float x);
Double Cos(Double x);
Float Tan(Float x);
Double Tan(Double x);

Float ArcSin(Float x);
Double ArcSin(Double x);
Float ArcCos(Float x);
Double ArcCos(Double x);
Float ArcTan(Float x);
Double ArcTan(Double x);
Float ArcTan2(Float y, Float x);
Double ArcTan2(Double y, Double x);

Float SinHyp(Float x);
Double SinHyp(Double x);
Float CosHyp(Float x);
Double CosHyp(Double x);
Float TanHyp(Float x);
Double TanHyp(Double x);
Float ArcSinHyp(Float x);
Double ArcSinHyp(Double x);
Float ArcCosHyp(Float x);
Double ArcCosHyp(Double x);
Float ArcTanHyp(Float x);
Double ArcTanHyp(Double x);

Float Exp(Float x);
Double Exp(Double x);
Float Log(Float x);
Double Log(Double x);
// Quotients of natural logarithms, so the last bit can differ from log10 and log2 of the C library.
Float Log10(Float x);
Double Log10(Double x);
Float Log2(Float x);
Double Log2(Double x);
Float Pow(Float x, Float y);
Double Pow(Double x, Double y);
Float Sqrt(Float x);
Double Sqrt(Double x);

Float Floor(Float x);
Double Floor(Double x);
Float Ceil(Float x);
Double Ceil(Double x);
Float Fmod(Float x, Float y);
Double Fmod(Double x, Double y);

Bool IsNaN(Float x);
Bool IsNaN(Double x);
Bool IsInfinite(Float x);
Bool IsInfinite(Double x);
// True for zero, normal and subnormal values.
Bool IsFinite(Float x);
Bool IsFinite(Double x);
} // namespace Vesk::Math
