#include "engine/core/app_base.h"
#include "engine/core/app_configuration.h"

#include <gtest/gtest.h>

namespace Vesk::Util
{
namespace
{
using SO = IEnums::ScreenOrientation;
using Rotation = IEnums::Orientation;

class AnsweringApp : public App::AppBase
{
public:
    Bool IsUserConfigurationAvailable(const String& name) const override { return name == "Expert"; }
    Bool Init(const IAppState*) override { return true; }
    Bool DeInit(const IAppState*) override { return true; }
};

UInt32 Total(const AppConfiguration& config)
{
    UInt32 seen = 0;
    config.HasChanged(seen);
    return seen;
}

TEST(AppConfigurationTest, OneApplicationIsRegisteredAtATime)
{
    AppConfiguration config;
    AnsweringApp first;
    AnsweringApp second;
    EXPECT_FALSE(config.IsUserConfigurationAvailable("Expert"));
    EXPECT_TRUE(config.RegisterApp(&first));
    EXPECT_FALSE(config.RegisterApp(&second));
    EXPECT_FALSE(config.UnregisterApp(&second));
    EXPECT_TRUE(config.IsUserConfigurationAvailable("Expert"));
    EXPECT_FALSE(config.IsUserConfigurationAvailable("expert"));
    EXPECT_TRUE(config.UnregisterApp(&first));
    EXPECT_FALSE(config.UnregisterApp(&first));
    EXPECT_FALSE(config.IsUserConfigurationAvailable("Expert"));
    EXPECT_EQ(Total(config), 0u);
}

TEST(AppConfigurationTest, RotationTurnsTheDisplay)
{
    AppConfiguration config;
    config.SetScreenOrientation(SO::PORTRAIT_1);
    UInt32 orientedSeen = 0;
    UInt32 ratioSeen = 0;
    config.HasOrientedDisplaySizeChanged(orientedSeen);
    config.HasAspectRatioChanged(ratioSeen);

    config.SetOrientationRotation(Rotation::ROTATE_90_CW);
    EXPECT_EQ(config.GetDerivedScreenOrientation(), SO::LANDSCAPE_2);
    EXPECT_EQ(config.GetOrientedDisplaySizeX(), 600u);
    EXPECT_EQ(config.GetOrientedDisplaySizeY(), 960u);
    EXPECT_EQ(config.GetAspectRatioNumerator(), 600u);
    EXPECT_EQ(config.GetAspectRatioDenominator(), 960u);
    EXPECT_FLOAT_EQ(config.GetAspectRatio(), 0.625f);
    EXPECT_TRUE(config.HasOrientedDisplaySizeChanged(orientedSeen));
    EXPECT_TRUE(config.HasAspectRatioChanged(ratioSeen));
    EXPECT_EQ(config.GetDisplaySizeX(), 960u);

    // Resizing the window recomputes with the rotation kept.
    config.SetDisplaySize(800, 400);
    EXPECT_EQ(config.GetOrientedDisplaySizeX(), 400u);
    EXPECT_EQ(config.GetOrientedDisplaySizeY(), 800u);
    EXPECT_FLOAT_EQ(config.GetAspectRatio(), 0.5f);
}

TEST(AppConfigurationTest, DerivedOrientationFollowsTheTurnTable)
{
    // Rows: rotation; columns: screen orientation 1, 2, 4, 8 and one that is no single orientation.
    const UInt32 screens[] = {1, 2, 4, 8, 0};
    struct Row
    {
        UInt32 rotation;
        UInt32 derived[5];
    };
    const Row rows[] = {
        {2, {8, 1, 2, 4, 8}}, {4, {4, 8, 1, 2, 4}}, {8, {2, 4, 8, 1, 2}}, {1, {1, 2, 4, 8, 1}}, {0, {1, 2, 4, 8, 1}},
    };
    for (const Row& row : rows)
    {
        for (int i = 0; i < 5; ++i)
        {
            AppConfiguration config;
            config.SetOrientationRotation(static_cast<Rotation>(row.rotation));
            config.SetScreenOrientation(static_cast<SO>(screens[i]));
            EXPECT_EQ(static_cast<UInt32>(config.GetDerivedScreenOrientation()), row.derived[i])
                << "rotation " << row.rotation << ", screen " << screens[i];
        }
    }
}

TEST(AppConfigurationTest, OrientationSetsFollowTheRotation)
{
    struct Row
    {
        UInt32 rotation;
        UInt32 a;
        UInt32 aFirst;
        UInt32 aSecond;
        UInt32 b;
        UInt32 bFirst;
        UInt32 bSecond;
    };
    const Row rows[] = {
        {2, 10, 8, 2, 5, 1, 4},
        {4, 5, 4, 1, 10, 8, 2},
        {8, 10, 2, 8, 5, 4, 1},
        {1, 5, 1, 4, 10, 2, 8},
    };
    for (const Row& row : rows)
    {
        AppConfiguration config;
        UInt32 seenA = 0;
        config.SetOrientationRotation(static_cast<Rotation>(row.rotation));
        EXPECT_EQ(static_cast<UInt32>(config.GetOrientationSetA()), row.a) << row.rotation;
        EXPECT_EQ(static_cast<UInt32>(config.GetOrientationSetAMember(false)), row.aFirst) << row.rotation;
        EXPECT_EQ(static_cast<UInt32>(config.GetOrientationSetAMember(true)), row.aSecond) << row.rotation;
        EXPECT_EQ(static_cast<UInt32>(config.GetOrientationSetB()), row.b) << row.rotation;
        EXPECT_EQ(static_cast<UInt32>(config.GetOrientationSetBMember(false)), row.bFirst) << row.rotation;
        EXPECT_EQ(static_cast<UInt32>(config.GetOrientationSetBMember(true)), row.bSecond) << row.rotation;
        // The constructed set A is LANDSCAPE, so only a PORTRAIT row changes it.
        EXPECT_EQ(config.HasOrientationSetAChanged(seenA), row.a != 10) << row.rotation;
    }
}

TEST(AppConfigurationTest, AspectRatioSetters)
{
    AppConfiguration config;
    config.SetAspectRatio(1.5f);
    EXPECT_EQ(config.GetAspectRatioNumerator(), 98304u);
    EXPECT_EQ(config.GetAspectRatioDenominator(), 65536u);
    EXPECT_EQ(config.GetAspectRatio(), 1.5f);

    UInt32 seen = 0;
    config.HasAspectRatioChanged(seen);
    const UInt32 before = Total(config);
    config.SetAspectRatio(98304, 65536);
    EXPECT_FALSE(config.HasAspectRatioChanged(seen));
    EXPECT_EQ(Total(config), before);
    config.SetAspectRatio(16, 9);
    EXPECT_FLOAT_EQ(config.GetAspectRatio(), 16.0f / 9.0f);
    EXPECT_TRUE(config.HasAspectRatioChanged(seen));

    // Ratios without an unsigned numerator are clamped instead of converted.
    config.SetAspectRatio(-2.0f);
    EXPECT_EQ(config.GetAspectRatioNumerator(), 0u);
    config.SetAspectRatio(1e30f);
    EXPECT_EQ(config.GetAspectRatioNumerator(), 0xFFFFFFFFu);
}

TEST(AppConfigurationTest, AFixedFrameRequestIsSeenWhenOnlyTheCountChanges)
{
    AppConfiguration config;
    UInt32 seen = 0;
    config.SetFixedFrames(60, 5);
    EXPECT_TRUE(config.HasFixedFramesChanged(seen));
    EXPECT_EQ(config.GetFixedFrameCount(), 5u);
    EXPECT_EQ(Total(config), 1u);
    EXPECT_FALSE(config.HasFixedFramesChanged(seen));

    config.SetFixedFrames(30, 5);
    EXPECT_TRUE(config.HasFixedFramesChanged(seen));
    config.SetFixedFrames(25, 3);
    EXPECT_EQ(Total(config), 4u);
    EXPECT_TRUE(config.HasFixedFramesChanged(seen));
    config.SetFixedFrames(25, 3);
    EXPECT_FALSE(config.HasFixedFramesChanged(seen));
}

TEST(AppConfigurationTest, EqualValuesCountNothingAlsoForDerivingSetters)
{
    AppConfiguration config;
    config.SetStatisticsFlags(config.GetStatisticsFlags());
    EXPECT_EQ(Total(config), 0u);
    // The first recomputation replaces the constructed sets and aspect ratio, which are no row of their tables.
    config.SetDisplaySize(960, 600);
    EXPECT_EQ(config.GetAspectRatioNumerator(), 960u);
    const UInt32 settled = Total(config);
    EXPECT_GT(settled, 0u);
    config.SetDisplaySize(960, 600);
    config.SetScreenOrientation(SO::DEFAULT);
    config.SetOrientationRotation(Rotation::DEFAULT);
    EXPECT_EQ(Total(config), settled);
}
} // namespace
} // namespace Vesk::Util
