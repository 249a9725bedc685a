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

FeatureSet::FeatureSet()
{
    GrowToCover(mSupported, kInitialWords * 32 - 1);
}

void FeatureSet::GrowToCover(Bits& bits, UInt32 bit)
{
    const SInt32 word = static_cast<SInt32>(bit / 32);
    if (word >= bits.GetCount())
    {
        const SInt32 oldCount = bits.GetCount();
        bits.SetCount(word + 1);
        for (SInt32 i = oldCount; i <= word; ++i)
        {
            bits[i] = 0;
        }
    }
}

bool FeatureSet::IsSet(const Bits& bits, UInt32 bit)
{
    const SInt32 word = static_cast<SInt32>(bit / 32);
    return word < bits.GetCount() && (bits[word] >> (bit % 32) & 1u) != 0;
}

void FeatureSet::SetFeatureSupported(IEnums::Feature feature, bool supported)
{
    UInt32 bit = static_cast<UInt32>(feature);
    if (bit >= kFeatureEnd)
    {
        return;
    }
    GrowToCover(mSupported, bit);
    const SInt32 word = static_cast<SInt32>(bit / 32);
    if (supported)
    {
        mSupported[word] |= 1u << (bit % 32);
    }
    else
    {
        mSupported[word] &= ~(1u << (bit % 32));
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
    bits[static_cast<SInt32>(bit / 32)] |= 1u << (bit % 32);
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
