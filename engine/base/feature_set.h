// Feature availability as three bit sets: what the device supports, what is forced on and what is forced off.
// Forced off beats forced on, and both beat what the device reports. Written during engine Init on the render
// thread, read-only afterwards; it takes no locks.
#pragma once

#include "engine/base/array.h"
#include "engine/base/i_feature_set.h"

namespace Vesk::Util
{
class FeatureSet : public IFeatureSet
{
public:
    FeatureSet();

    // Features at or above the enum's default (2582) are ignored.
    void SetFeatureSupported(IEnums::Feature feature, bool supported) override;
    // An override is never removed; a feature may be forced both on and off (off wins).
    void SetFeatureOverride(IEnums::Feature feature, bool enable) override;
    bool IsFeatureAvailable(IEnums::Feature feature) const override;

private:
    using Bits = Array<UInt32>;

    static void GrowToCover(Bits& bits, UInt32 bit);
    static bool IsSet(const Bits& bits, UInt32 bit);

    Bits mSupported;
    Bits mForcedOn;
    Bits mForcedOff;
};
} // namespace Vesk::Util
