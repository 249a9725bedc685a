#include "engine/imaging/filter.h"

#include <cmath>
#include <numbers>

namespace Vesk::Util
{
Double BoxFilter::GetWeight2D(Double x, Double y) const
{
    return std::fabs(x) <= mRadius && std::fabs(y) <= mRadius ? 1.0 : 0.0;
}

Double BoxFilter::GetWeight1D(Double x) const
{
    return std::fabs(x) <= mRadius ? 1.0 : 0.0;
}

Double BilinearFilter::GetWeight2D(Double x, Double y) const
{
    const Double ax = std::fabs(x);
    const Double ay = std::fabs(y);
    return ax < mRadius && ay < mRadius ? (mRadius - ax) * (mRadius - ay) : 0.0;
}

Double BilinearFilter::GetWeight1D(Double x) const
{
    const Double ax = std::fabs(x);
    return ax < mRadius ? mRadius - ax : 0.0;
}

GaussianFilter::GaussianFilter(Double radius, Double sigma) : Filter(radius > 0.0 ? radius : 3.0)
{
    const Double s = sigma > 0.0 ? sigma : 1.0;
    mNorm = std::sqrt(2.0 * std::numbers::pi) * s;
    mTwoSigmaSquared = 2.0 * s * s;
}

Double GaussianFilter::GetWeight2D(Double x, Double y) const
{
    if (std::fabs(x) > mRadius || std::fabs(y) > mRadius)
    {
        return 0.0;
    }
    return std::exp(-(x * x + y * y) / mTwoSigmaSquared) / (mTwoSigmaSquared * std::numbers::pi);
}

Double GaussianFilter::GetWeight1D(Double x) const
{
    if (std::fabs(x) > mRadius)
    {
        return 0.0;
    }
    return std::exp(-(x * x) / mTwoSigmaSquared) / mNorm;
}
} // namespace Vesk::Util
