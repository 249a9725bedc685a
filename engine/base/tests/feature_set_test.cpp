#include "engine/base/feature_set.h"

#include <gtest/gtest.h>

using namespace Vesk;
using Vesk::IEnums::Feature;

namespace
{
Feature F(UInt32 value)
{
    return static_cast<Feature>(value);
}
} // namespace

TEST(FeatureSet, NewSetHasNothing)
{
    Util::FeatureSet features;
    for (UInt32 v = 0; v < 2700; ++v)
    {
        ASSERT_FALSE(features.IsFeatureAvailable(F(v))) << v;
    }
}

TEST(FeatureSet, SupportedAndLegacyCodes)
{
    Util::FeatureSet features;
    features.SetFeatureSupported(Feature::TEXTURE_COMPRESSION_ETC1, true);
    features.SetFeatureSupported(Feature::FRAGMENT_SHADER_SHADOW_SAMPLERS, true);
    features.SetFeatureSupported(Feature::COLOR_BUFFER_FORMAT_RF11_GF11_BF10, true);
    EXPECT_TRUE(features.IsFeatureAvailable(F(25)));
    EXPECT_TRUE(features.IsFeatureAvailable(Feature::TEXTURE_COMPRESSION_ETC1));
    EXPECT_FALSE(features.IsFeatureAvailable(F(24)));
    EXPECT_FALSE(features.IsFeatureAvailable(Feature::TEXTURE_COMPRESSION_ETC2));
    EXPECT_TRUE(features.IsFeatureAvailable(F(2581)));

    features.SetFeatureSupported(Feature::TEXTURE_COMPRESSION_PVRTC, true);
    EXPECT_TRUE(features.IsFeatureAvailable(F(24)));
    features.SetFeatureSupported(Feature::TEXTURE_COMPRESSION_ETC1, false);
    EXPECT_FALSE(features.IsFeatureAvailable(F(25)));
    EXPECT_TRUE(features.IsFeatureAvailable(F(24)));
}

TEST(FeatureSet, OverridesBeatTheDeviceAndOffBeatsOn)
{
    Util::FeatureSet features;
    const Feature f = Feature::FRAMEBUFFER_MIP_MAPS;
    features.SetFeatureOverride(f, true);
    EXPECT_TRUE(features.IsFeatureAvailable(f));
    features.SetFeatureOverride(f, false);
    EXPECT_FALSE(features.IsFeatureAvailable(f));
    features.SetFeatureOverride(f, true);
    features.SetFeatureSupported(f, true);
    EXPECT_FALSE(features.IsFeatureAvailable(f)) << "an override is never removed";

    const Feature g = Feature::ACCELERATED_VIDEO_DECODING;
    features.SetFeatureSupported(g, true);
    features.SetFeatureOverride(g, false);
    EXPECT_FALSE(features.IsFeatureAvailable(g));
}

TEST(FeatureSet, ValuesFromTheDefaultOnAreIgnored)
{
    Util::FeatureSet features;
    for (UInt32 v : {2582u, 2591u, 5000u, 0xFFFFFFFFu})
    {
        features.SetFeatureSupported(F(v), true);
        features.SetFeatureOverride(F(v), true);
        EXPECT_FALSE(features.IsFeatureAvailable(F(v))) << v;
    }
    features.SetFeatureSupported(F(2581), false);
    EXPECT_FALSE(features.IsFeatureAvailable(F(2581)));
}
