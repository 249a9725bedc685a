// Vesk::IFilter: a sampling filter of the scalers: a weight as a function of the distance from a sample's centre,
// zero beyond the filter's radius.
#pragma once

#include "engine/base/types.h"

namespace Vesk
{
class IFilter
{
public:
    virtual ~IFilter() = default;
    virtual Double GetRadius() const = 0;
    virtual void SetRadius(Double radius) = 0;
    virtual Double GetWeight2D(Double x, Double y) const = 0;
    virtual Double GetWeight1D(Double x) const = 0;
};
} // namespace Vesk
