#include "engine/core/app_configuration.h"
#include "engine/core/engine_configuration.h"
#include "engine/core/linked_configurations.h"
#include "engine/core/platform_configuration.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Vesk::Util
{
namespace
{
using Unit = IEnums::LengthMeasure;

TEST(LinkedConfigurationsTest, EachReachesTheOtherTwoUntilDestroyed)
{
    IPlatformConfiguration* platform = LinkedConfigurations::Create();
    ASSERT_NE(platform, nullptr);
    IEngineConfiguration* engine = platform->GetEngineConfiguration();
    IAppConfiguration* app = platform->GetAppConfiguration();
    ASSERT_NE(dynamic_cast<EngineConfiguration*>(engine), nullptr);
    ASSERT_NE(dynamic_cast<AppConfiguration*>(app), nullptr);
    EXPECT_EQ(engine->GetPlatformConfiguration(), platform);
    EXPECT_EQ(engine->GetAppConfiguration(), app);
    EXPECT_EQ(app->GetPlatformConfiguration(), platform);
    EXPECT_EQ(app->GetEngineConfiguration(), engine);

    // A change made through one link is seen through another.
    platform->GetAppConfiguration()->SetDisplaySize(1024, 768);
    EXPECT_EQ(engine->GetAppConfiguration()->GetDisplaySizeX(), 1024u);

    EXPECT_TRUE(LinkedConfigurations::Destroy(platform));
    EXPECT_EQ(platform, nullptr);
}

TEST(LinkedConfigurationsTest, DestroyRefusesNull)
{
    IPlatformConfiguration* none = nullptr;
    EXPECT_FALSE(LinkedConfigurations::Destroy(none));
}

TEST(LinkedConfigurationsTest, FreeDeleteTakesAllThreeAndRefusesNull)
{
    IPlatformConfiguration* none = nullptr;
    EXPECT_FALSE(DeletePlatformConfiguration(none));

    IPlatformConfiguration* platform = LinkedConfigurations::Create();
    ASSERT_NE(platform, nullptr);
    EXPECT_TRUE(DeletePlatformConfiguration(platform));
    EXPECT_EQ(platform, nullptr); // the linked two went with it: ASan reports a leak otherwise
}

TEST(PlatformConfigurationTest, FamilyQueriesMatchEveryMemberOfTheFamily)
{
    PlatformConfiguration config;
    config.SetTargetDevice(static_cast<IEnums::TargetDevice>(0x0305));
    struct Case
    {
        UInt32 query;
        Bool expected;
    };
    const Case cases[] = {{0x0305, true}, {0x0300, true}, {0x0306, false}, {0x0400, false}, {0x0005, false}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(config.IsTargetDevice(static_cast<IEnums::TargetDevice>(c.query)), c.expected) << c.query;
    }
    config.SetGpu(static_cast<IEnums::Gpu>(0x0200));
    EXPECT_TRUE(config.IsGpu(static_cast<IEnums::Gpu>(0x0200)));
    EXPECT_FALSE(config.IsGpu(static_cast<IEnums::Gpu>(0x0201)));
}

TEST(PlatformConfigurationTest, PixelConversionsFollowThePixelSize)
{
    PlatformConfiguration config;
    // One inch at 96 dots per inch.
    EXPECT_NEAR(config.ToPixelsX(1.0f, Unit::INCHES), 96.0f, 1e-4f);
    EXPECT_EQ(config.ToPixelsX(1.0f, Unit::VIRTUAL), 0.0f);
    EXPECT_EQ(config.FromPixelsY(7.0f, static_cast<Unit>(9)), 0.0f);

    config.SetPixelSize(0.5f, 0.25f);
    config.SetPixelSizeScale(2.0f, 1.0f);
    struct Case
    {
        Unit unit;
        Float length;
        Float pixelsX; // at 1.0 mm per pixel
        Float pixelsY; // at 0.25 mm per pixel
    };
    const Case cases[] = {
        {Unit::PIXELS, 3.0f, 3.0f, 3.0f},
        {Unit::MILLIMETERS, 3.0f, 3.0f, 12.0f},
        {Unit::CENTIMETERS, 3.0f, 30.0f, 120.0f},
        {Unit::INCHES, 2.0f, 50.8f, 203.2f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.unit));
        EXPECT_FLOAT_EQ(config.ToPixelsX(c.length, c.unit), c.pixelsX);
        EXPECT_FLOAT_EQ(config.ToPixelsY(c.length, c.unit), c.pixelsY);
        EXPECT_NEAR(config.FromPixelsX(c.pixelsX, c.unit), c.length, 1e-5f);
        EXPECT_NEAR(config.FromPixelsY(c.pixelsY, c.unit), c.length, 1e-5f);
    }
}

TEST(PlatformConfigurationTest, CompactTextsDropDashesAndTheTextListIsCopied)
{
    PlatformConfiguration config;
    config.SetCompactText1("a-b--c-");
    config.SetCompactText2("--");
    EXPECT_TRUE(config.GetCompactText1() == "abc");
    EXPECT_TRUE(config.GetCompactText2() == "");

    Array<String> list;
    list.Add("one");
    list.Add("two");
    config.SetPlatformTextList(list);
    list.Add("three");
    ASSERT_EQ(config.GetPlatformTextList().GetCount(), 2);
    config.SetPlatformTextList(config.GetPlatformTextList());
    EXPECT_TRUE(config.GetPlatformTextList()[1] == "two");
}

TEST(EngineConfigurationTest, ResultActionsCoverCodesFiveToEleven)
{
    EngineConfiguration config;
    using Code = IEnums::ResultCode;
    using Action = IEnums::ResultAction;
    const UInt32 expected[] = {0, 0, 0, 0, 0, 3, 3, 2, 3, 3, 3, 3, 0, 0};
    for (UInt32 code = 0; code < 14; ++code)
    {
        EXPECT_EQ(static_cast<UInt32>(config.GetResultAction(static_cast<Code>(code))), expected[code]) << code;
    }

    UInt32 seen = 0;
    config.HasChanged(seen);
    EXPECT_FALSE(config.SetResultAction(static_cast<Code>(4), Action::IGNORE));
    EXPECT_FALSE(config.SetResultAction(static_cast<Code>(12), Action::IGNORE));
    EXPECT_TRUE(config.SetResultAction(Code::ATTRIBUTE_UNKNOWN_ERROR, Action::WARN));
    EXPECT_FALSE(config.HasChanged(seen));
    EXPECT_TRUE(config.SetResultAction(Code::ATTRIBUTE_UNKNOWN_ERROR, Action::ABORT));
    EXPECT_TRUE(config.HasChanged(seen));
    EXPECT_EQ(config.GetResultAction(Code::ATTRIBUTE_UNKNOWN_ERROR), Action::ABORT);
    EXPECT_EQ(config.GetResultAction(static_cast<Code>(4)), Action::UNDEFINED);
}

TEST(EngineConfigurationTest, SingleValueRangeSettersStoreBothBounds)
{
    EngineConfiguration config;
    UInt32 seen = 0;
    UInt32 total = 0;
    config.SetTickCount(3);
    EXPECT_EQ(config.GetMinTickCount(), 3u);
    EXPECT_EQ(config.GetMaxTickCount(), 3u);
    EXPECT_TRUE(config.HasTickCountChanged(seen));
    EXPECT_TRUE(config.HasChanged(total));
    EXPECT_EQ(total, 1u);
    config.SetTickCount(3);
    EXPECT_FALSE(config.HasTickCountChanged(seen));
    EXPECT_FALSE(config.HasChanged(total));

    // The default duration range is 0 to 1, so one value differs from the upper bound.
    config.SetTickDuration(0.0);
    EXPECT_EQ(config.GetMaxTickDuration(), 0.0);
    EXPECT_TRUE(config.HasChanged(total));
}

TEST(EngineConfigurationTest, NotANumberAlwaysCountsAsAChange)
{
    EngineConfiguration config;
    UInt32 seen = 0;
    const Float nan = std::numeric_limits<Float>::quiet_NaN();
    config.SetMaxAnisotropy(nan);
    EXPECT_TRUE(config.HasMaxAnisotropyChanged(seen));
    config.SetMaxAnisotropy(nan);
    EXPECT_TRUE(config.HasMaxAnisotropyChanged(seen));
    EXPECT_EQ(seen, 2u);
    config.SetPixelOffset(0.0f, nan);
    config.SetPixelOffset(0.0f, nan);
    EXPECT_TRUE(config.HasPixelOffsetChanged(seen = 0));
    EXPECT_EQ(seen, 2u);
}

TEST(EngineConfigurationTest, DefaultPixelFormatFollowsTheTextureDefaults)
{
    using PF = IEnums::PixelFormat;
    struct Case
    {
        UInt32 rgb;
        UInt32 rgba;
        PF withoutAlpha;
        PF withAlpha;
    };
    const Case cases[] = {
        {0, 0, PF::R8_G8_B8, PF::R8_G8_B8_A8},
        {2, 5, PF::R5_G6_B5, PF::R5_G5_B5_A1},
        {1, 6, PF::R8_G8_B8, PF::R4_G4_B4_A4},
        {2, 2, PF::R5_G6_B5, PF::R8_G8_B8_A8},
    };
    for (const Case& c : cases)
    {
        EngineConfiguration config;
        config.SetDefaultRgbPixelFormat(static_cast<IEnums::RgbPixelFormat>(c.rgb));
        config.SetDefaultRgbaPixelFormat(static_cast<IEnums::RgbaPixelFormat>(c.rgba));
        EXPECT_EQ(config.GetDefaultPixelFormat(false), c.withoutAlpha) << c.rgb;
        EXPECT_EQ(config.GetDefaultPixelFormat(true), c.withAlpha) << c.rgba;
    }
    EXPECT_EQ(static_cast<UInt32>(PF::R8_G8_B8_A8), 8u);
    EXPECT_EQ(static_cast<UInt32>(PF::R8_G8_B8), 6u);
}

TEST(EngineConfigurationTest, EntriesAnswerEmptyBeyondTheCount)
{
    EngineConfiguration config;
    EXPECT_TRUE(config.GetEngineEntryName(0) == "");
    EXPECT_EQ(config.GetEngineEntryValue1(0), 0.0f);
    for (int i = 0; i < 5; ++i)
    {
        config.AddEngineEntry(i == 4 ? "last" : "entry", "text", 1.0f, 2.0f, 3.0f, 4.0f, Float(i));
    }
    ASSERT_EQ(config.GetNumberOfEngineEntries(), 5u);
    EXPECT_TRUE(config.GetEngineEntryName(4) == "last");
    EXPECT_TRUE(config.GetEngineEntryText(4) == "text");
    EXPECT_EQ(config.GetEngineEntryValue2(4), 2.0f);
    EXPECT_EQ(config.GetEngineEntryValue5(3), 3.0f);
    EXPECT_TRUE(config.GetEngineEntryText(5) == "");
    EXPECT_EQ(config.GetEngineEntryValue4(5), 0.0f);
}
} // namespace
} // namespace Vesk::Util
