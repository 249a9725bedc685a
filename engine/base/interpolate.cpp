#include "engine/base/interpolate.h"

#include <cmath>

namespace Vesk::Math
{
namespace
{
constexpr Double kPi = 3.141592653589793;

Double Smooth(Double t)
{
    return t * t * (3.0 - 2.0 * t);
}
Double Smoother(Double t)
{
    return t * t * t * (t * (6.0 * t - 15.0) + 10.0);
}
Double Exponential(Double t)
{
    return t * std::pow(2.0, 8.0 * t - 8.0);
}
Double Back(Double t)
{
    return t * t * t - t * std::sin(kPi * t);
}
Double Elastic(Double t)
{
    return std::pow(2.0, 10.0 * (t - 1.0)) * std::sin(6.5 * kPi * t);
}
Double Bounce(Double t)
{
    if (t < 4.0 / 11.0)
    {
        return 121.0 / 16.0 * t * t;
    }
    if (t < 8.0 / 11.0)
    {
        return 363.0 / 40.0 * t * t - 99.0 / 10.0 * t + 17.0 / 5.0;
    }
    if (t < 9.0 / 10.0)
    {
        return 4356.0 / 361.0 * t * t - 35442.0 / 1805.0 * t + 16061.0 / 1805.0;
    }
    return 54.0 / 5.0 * t * t - 513.0 / 25.0 * t + 268.0 / 25.0;
}

// The four forms of a base curve f: in, out, in-out and out-in.
template <Double (*F)(Double)> Double In(Double x)
{
    return F(x);
}
template <Double (*F)(Double)> Double Out(Double x)
{
    return 1.0 - F(1.0 - x);
}
template <Double (*F)(Double)> Double InOut(Double x)
{
    return x < 0.5 ? F(2.0 * x) / 2.0 : 1.0 - F(2.0 - 2.0 * x) / 2.0;
}
template <Double (*F)(Double)> Double OutIn(Double x)
{
    return x < 0.5 ? 0.5 - F(1.0 - 2.0 * x) / 2.0 : 0.5 + F(2.0 * x - 1.0) / 2.0;
}

Double Cube(Double t)
{
    return t * t * t;
}
Double Quart(Double t)
{
    return t * t * t * t;
}
Double Circular(Double t)
{
    return 1.0 - std::sqrt(1.0 - t * t);
}

Double Constant(Double)
{
    return 0.0;
}
Double Linear(Double x)
{
    return x;
}
Double CubicOutIn(Double x)
{
    const Double d = x - 0.5;
    return 4.0 * d * d * d + 0.5;
}
Double SmoothIn(Double x)
{
    return 2.0 * Smooth(x / 2.0);
}
Double SmoothOut(Double x)
{
    return 2.0 * Smooth((x + 1.0) / 2.0) - 1.0;
}
Double SmoothOutIn(Double x)
{
    return x < 0.5 ? Smooth(x + 0.5) - 0.5 : Smooth(x - 0.5) + 0.5;
}
Double SmootherIn(Double x)
{
    return 2.0 * Smoother(x / 2.0);
}
Double SmootherOut(Double x)
{
    return 2.0 * Smoother((x + 1.0) / 2.0) - 1.0;
}
Double SmootherOutIn(Double x)
{
    return x < 0.5 ? Smoother(x + 0.5) - 0.5 : Smoother(x - 0.5) + 0.5;
}
Double CircularOut(Double x)
{
    return std::sqrt((2.0 - x) * x);
}
Double CircularInOut(Double x)
{
    const Double u = x < 0.5 ? x + 0.5 : x - 0.5;
    const Double r = std::sqrt(u - u * u);
    return x < 0.5 ? 0.5 - r : 0.5 + r;
}
Double CircularOutIn(Double x)
{
    const Double r = std::sqrt(x - x * x);
    return x < 0.5 ? r : 1.0 - r;
}
Double BounceInOut(Double x)
{
    return x < 0.5 ? (1.0 - Bounce(1.0 - 2.0 * x)) / 2.0 : 0.5 + Bounce(2.0 * x - 1.0) / 2.0;
}
Double BounceOutIn(Double x)
{
    return x < 0.5 ? Bounce(2.0 * x) / 2.0 : 0.5 + (1.0 - Bounce(2.0 - 2.0 * x)) / 2.0;
}

constexpr InterpolationFunction kCurves[] = {
    Constant,
    Linear,
    In<Cube>,
    Out<Cube>,
    InOut<Cube>,
    CubicOutIn,
    SmoothIn,
    SmoothOut,
    Smooth,
    SmoothOutIn,
    SmootherIn,
    SmootherOut,
    Smoother,
    SmootherOutIn,
    In<Quart>,
    Out<Quart>,
    InOut<Quart>,
    OutIn<Quart>,
    Exponential,
    Out<Exponential>,
    InOut<Exponential>,
    OutIn<Exponential>,
    Circular,
    CircularOut,
    CircularInOut,
    CircularOutIn,
    Back,
    Out<Back>,
    InOut<Back>,
    OutIn<Back>,
    Elastic,
    Out<Elastic>,
    InOut<Elastic>,
    OutIn<Elastic>,
    Out<Bounce>,
    Bounce,
    BounceInOut,
    BounceOutIn,
};
} // namespace

InterpolationFunction GetInterpolationFunction(UInt32 curve)
{
    return curve < sizeof(kCurves) / sizeof(kCurves[0]) ? kCurves[curve] : Linear;
}

Double Interpolate(UInt32 curve, Double x)
{
    return GetInterpolationFunction(curve)(x);
}
} // namespace Vesk::Math
