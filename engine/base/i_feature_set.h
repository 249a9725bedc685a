// The engine-wide answer to "may this feature be used here?". The renderers mark what the device supports, the
// host or application may force single features on or off, and everything that chooses between ways of doing
// something asks IsFeatureAvailable. The engine configuration owns the one instance.
#pragma once

#include "engine/base/enums_platform.h"

namespace Vesk
{
class IFeatureSet
{
public:
    virtual void SetFeatureSupported(IEnums::Feature feature, bool supported) = 0;
    virtual void SetFeatureOverride(IEnums::Feature feature, bool enable) = 0;
    virtual bool IsFeatureAvailable(IEnums::Feature feature) const = 0;
    virtual ~IFeatureSet() = default;
};
} // namespace Vesk
