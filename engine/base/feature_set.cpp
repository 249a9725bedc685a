#include "engine/base/feature_set.h"

namespace Vesk::Util
{
namespace
{
// The enum's default, one above the last feature; never stored.
constexpr UInt32 kFeatureEnd = 2582;
// Enough words for every feature value below kFeatureEnd.
constexpr UInt32 kInitialWords = 81;

// Two short codes that older callers pass for the compressed texture features.
constexpr UInt32 kLegacyPvrtc = 24;
constexpr UInt32 kLegacyEtc1 = 25;
} // namespace

FeatureSet::FeatureSet() : mSupported(kInitialWords, 0u)
{
}

void FeatureSet::GrowToCover(Bits& bits, UInt32 bit)
{
    UInt32 word = bit / 32;
    if (word >= bits.size())
    {
        bits.resize(word + 1, 0u);
    }
}

bool FeatureSet::IsSet(const Bits& bits, UInt32 bit)
{
    UInt32 word = bit / 32;
    return word < bits.size() && (bits[word] >> (bit % 32) & 1u) != 0;
}

void FeatureSet::SetFeatureSupported(IEnums::Feature feature, bool supported)
{
    UInt32 bit = static_cast<UInt32>(feature);
    if (bit >= kFeatureEnd)
    {
        return;
    }
    GrowToCover(mSupported, bit);
    if (supported)
    {
        mSupported[bit / 32] |= 1u << (bit % 32);
    }
    else
    {
        mSupported[bit / 32] &= ~(1u << (bit % 32));
    }
}

void FeatureSet::SetFeatureOverride(IEnums::Feature feature, bool enable)
{
    UInt32 bit = static_cast<UInt32>(feature);
    if (bit >= kFeatureEnd)
    {
        return;
    }
    Bits& bits = enable ? mForcedOn : mForcedOff;
    GrowToCover(bits, bit);
    bits[bit / 32] |= 1u << (bit % 32);
}

bool FeatureSet::IsFeatureAvailable(IEnums::Feature feature) const
{
    UInt32 bit = static_cast<UInt32>(feature);
    if (bit == kLegacyPvrtc)
    {
        bit = static_cast<UInt32>(IEnums::Feature::TEXTURE_COMPRESSION_PVRTC);
    }
    else if (bit == kLegacyEtc1)
    {
        bit = static_cast<UInt32>(IEnums::Feature::TEXTURE_COMPRESSION_ETC1);
    }
    else if (bit >= kFeatureEnd)
    {
        return false;
    }
    if (IsSet(mForcedOff, bit))
    {
        return false;
    }
    if (IsSet(mForcedOn, bit))
    {
        return true;
    }
    return IsSet(mSupported, bit);
}
} // namespace Vesk::Util
