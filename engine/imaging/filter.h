// The sampling filters of the scalers: box, tent (called bilinear) and Gaussian. Their weights are not normalised;
// the scalers' weight tables normalise them.
#pragma once

#include "engine/imaging/i_filter.h"

namespace Vesk::Util
{
// Keeps the radius; the weights are the derived filters'.
class Filter : public IFilter
{
public:
    explicit Filter(Double radius) : mRadius(radius) {}
    Double GetRadius() const override { return mRadius; }
    void SetRadius(Double radius) override { mRadius = radius; }

protected:
    Double mRadius;
};

// 1 within the radius (inclusive), else 0.
class BoxFilter : public Filter
{
public:
    explicit BoxFilter(Double radius = 0.5) : Filter(radius) {}
    Double GetWeight2D(Double x, Double y) const override;
    Double GetWeight1D(Double x) const override;
};

// radius - |x| within the radius (exclusive), else 0.
class BilinearFilter : public Filter
{
public:
    explicit BilinearFilter(Double radius = 1.0) : Filter(radius) {}
    Double GetWeight2D(Double x, Double y) const override;
    Double GetWeight1D(Double x) const override;
};

// The normal density of deviation sigma, cut off beyond the radius (a distance equal to the radius still weighs).
// A radius not above 0 becomes 3 and a sigma not above 0 becomes 1.
class GaussianFilter : public Filter
{
public:
    GaussianFilter(Double radius = 3.0, Double sigma = 1.0);
    Double GetWeight2D(Double x, Double y) const override;
    Double GetWeight1D(Double x) const override;

private:
    Double mNorm;
    Double mTwoSigmaSquared;
};
} // namespace Vesk::Util
