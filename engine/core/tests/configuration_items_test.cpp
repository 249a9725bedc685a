// Every item of the three item tables: its default, its accessors and its change counting, expanded from the
// same tables that declare the accessors.
#include "engine/base/result.h"
#include "engine/core/app_configuration.h"
#include "engine/core/engine_configuration.h"
#include "engine/core/platform_configuration.h"
#include "engine/core/tests/config_test_support.h"

#include <cstdio>
#include <map>
#include <string>
#include <type_traits>

namespace Vesk::Util
{
namespace
{
using Testing::ExpectValue;
using Testing::Other;

// ---- defaults

#define CHECK_DEFAULT(kind, ...) CHECK_DEFAULT_##kind(__VA_ARGS__)
#define CHECK_DEFAULT_ITEM(Name, Type, Default) ExpectValue<Type>(config.Get##Name(), Type(Default), #Name);
#define CHECK_DEFAULT_ITEM_IS(Name, Type, Default)                                                                     \
    CHECK_DEFAULT_ITEM(Name, Type, Default)                                                                            \
    EXPECT_TRUE(config.Is##Name(Type(Default))) << #Name;                                                              \
    EXPECT_FALSE(config.Is##Name(Other(Type(Default)))) << #Name;
#define CHECK_DEFAULT_ITEM_PLAIN CHECK_DEFAULT_ITEM
#define CHECK_DEFAULT_ITEM_CUSTOM CHECK_DEFAULT_ITEM
#define CHECK_DEFAULT_ITEM_DERIVED CHECK_DEFAULT_ITEM
#define CHECK_DEFAULT_ITEM_IS_GETTER(Name, Default) ExpectValue<Bool>(config.Is##Name(), Default, #Name);
#define CHECK_DEFAULT_PAIR(Name, Type, A, B, DefA, DefB)                                                               \
    ExpectValue<Type>(config.Get##Name##A(), Type(DefA), #Name #A);                                                    \
    ExpectValue<Type>(config.Get##Name##B(), Type(DefB), #Name #B);
#define CHECK_DEFAULT_PAIR_CUSTOM CHECK_DEFAULT_PAIR
#define CHECK_DEFAULT_PAIR_DERIVED CHECK_DEFAULT_PAIR
#define CHECK_DEFAULT_QUAD(Name, Type, A, B, C, D, DefA, DefB, DefC, DefD)                                             \
    CHECK_DEFAULT_PAIR(Name, Type, A, B, DefA, DefB)                                                                   \
    CHECK_DEFAULT_PAIR(Name, Type, C, D, DefC, DefD)
#define CHECK_DEFAULT_RANGE(Name, Type, DefMin, DefMax)                                                                \
    ExpectValue<Type>(config.GetMin##Name(), Type(DefMin), "Min" #Name);                                               \
    ExpectValue<Type>(config.GetMax##Name(), Type(DefMax), "Max" #Name);
#define CHECK_DEFAULT_P_ITEM CHECK_DEFAULT_ITEM
#define CHECK_DEFAULT_P_CUSTOM CHECK_DEFAULT_ITEM
#define CHECK_DEFAULT_P_FAMILY CHECK_DEFAULT_ITEM
#define CHECK_DEFAULT_P_IS_GETTER CHECK_DEFAULT_ITEM_IS_GETTER
#define CHECK_DEFAULT_P_PAIR CHECK_DEFAULT_PAIR
#define CHECK_DEFAULT_P_QUAD CHECK_DEFAULT_QUAD

TEST(ConfigurationItemsTest, EveryItemStartsAtItsDefault)
{
    {
        const PlatformConfiguration config;
        VESK_PLATFORM_CONFIGURATION_ITEMS(CHECK_DEFAULT)
        EXPECT_EQ(config.GetPlatformTextList().GetCount(), 0);
    }
    {
        const EngineConfiguration config;
        VESK_ENGINE_CONFIGURATION_ITEMS(CHECK_DEFAULT)
        EXPECT_EQ(config.GetAttributes()->GetNumberOfAttributes(), 0u);
    }
    {
        const AppConfiguration config;
        VESK_APP_CONFIGURATION_ITEMS(CHECK_DEFAULT)
    }
}

TEST(ConfigurationItemsTest, HostFillsTheEngineAttributes)
{
    EngineConfiguration config;
    UInt32 seen = 0;
    config.HasChanged(seen);
    ASSERT_TRUE(config.GetAttributes()->AddAttribute(String("vehicleCount"), String("3")));
    const IEngineConfiguration& reader = config;
    EXPECT_EQ(reader.GetAttributes(), config.GetAttributes());
    SInt32 count = 0;
    Result report;
    EXPECT_TRUE(reader.GetAttributes()->GetValue("vehicleCount", nullptr, count, report));
    EXPECT_EQ(count, 3);
    EXPECT_FALSE(config.HasChanged(seen));
    // Each configuration owns its own list.
    EXPECT_EQ(EngineConfiguration().GetAttributes()->GetNumberOfAttributes(), 0u);
}

// A few defaults spelled out against the numbers the item tables give, so that a wrong enum or literal in the
// item tables is caught too.
TEST(ConfigurationItemsTest, DefaultsMatchTheDocumentedNumbers)
{
    const EngineConfiguration engine;
    const AppConfiguration app;
    const PlatformConfiguration platform;
    EXPECT_EQ(static_cast<UInt32>(engine.GetSuspendableResources()), 0xFFFFFFFFu);
    EXPECT_EQ(app.GetStatisticsFlags(), 1932587895u);
    EXPECT_EQ(app.GetAppInteger4(), 0xFFFFFFFFu);
    EXPECT_EQ(static_cast<UInt32>(app.GetLanguage()), 1u);
    EXPECT_EQ(static_cast<UInt32>(app.GetDerivedScreenOrientation()), 1u);
    EXPECT_FLOAT_EQ(platform.GetPixelSizeX(), 0.2645833f);
    EXPECT_EQ(static_cast<UInt32>(app.GetOrientationSetA()), 10u);
    EXPECT_EQ(static_cast<UInt32>(app.GetOrientationSetAMember(false)), 2u);
    EXPECT_EQ(static_cast<UInt32>(app.GetOrientationSetAMember(true)), 8u);
    EXPECT_EQ(static_cast<UInt32>(app.GetOrientationSetB()), 5u);
    EXPECT_EQ(static_cast<UInt32>(app.GetOrientationSetBMember(false)), 1u);
    EXPECT_EQ(static_cast<UInt32>(app.GetOrientationSetBMember(true)), 4u);
    EXPECT_EQ(app.GetAspectRatioNumerator(), 0u);
    EXPECT_EQ(app.GetAspectRatioDenominator(), 1u);
    EXPECT_EQ(app.GetAspectRatio(), 0.0f);
    EXPECT_EQ(app.GetFixedFrameRate(), 60u);
    EXPECT_EQ(app.GetFixedFrameCount(), 0u);
    EXPECT_EQ(engine.GetEngineVersionMajor(), 2019);
    EXPECT_EQ(engine.GetEngineVersionMinor(), 2);
    EXPECT_EQ(engine.GetNumberOfEngineEntries(), 0u);
}

// ---- change counting: an equal value counts nothing; a different one counts once in the item and the total

template <class Config> UInt32 TotalCount(const Config& config)
{
    UInt32 seen = 0;
    config.HasChanged(seen);
    return seen;
}

#define CHECK_COUNTING(kind, ...) CHECK_COUNTING_##kind(__VA_ARGS__)
#define CHECK_COUNTING_CASE(Name, Setter, SameArgs, OtherArgs, Query)                                                  \
    {                                                                                                                  \
        SCOPED_TRACE(#Name);                                                                                           \
        [[maybe_unused]] UInt32 seen = 0;                                                                              \
        const UInt32 before = TotalCount(config);                                                                      \
        Setter SameArgs;                                                                                               \
        EXPECT_EQ(TotalCount(config), before);                                                                         \
        Query(EXPECT_FALSE(config.Has##Name##Changed(seen)));                                                          \
        Setter OtherArgs;                                                                                              \
        EXPECT_EQ(TotalCount(config), before + 1);                                                                     \
        Query(EXPECT_TRUE(config.Has##Name##Changed(seen)));                                                           \
        Query(EXPECT_FALSE(config.Has##Name##Changed(seen)));                                                          \
    }
#define WITH_QUERY(check) check
#define WITHOUT_QUERY(check)
#define CHECK_COUNTING_ITEM(Name, Type, Default)                                                                       \
    CHECK_COUNTING_CASE(Name, config.Set##Name, (config.Get##Name()), (Other<Type>(config.Get##Name())), WITH_QUERY)   \
    ExpectValue<Type>(config.Get##Name(), Other<Type>(Type(Default)), #Name);
#define CHECK_COUNTING_ITEM_IS(Name, Type, Default)                                                                    \
    CHECK_COUNTING_ITEM(Name, Type, Default)                                                                           \
    EXPECT_TRUE(config.Is##Name(Other<Type>(Type(Default))));
#define CHECK_COUNTING_ITEM_PLAIN(Name, Type, Default)                                                                 \
    CHECK_COUNTING_CASE(Name, config.Set##Name, (config.Get##Name()), (Other<Type>(config.Get##Name())),               \
                        WITHOUT_QUERY)                                                                                 \
    ExpectValue<Type>(config.Get##Name(), Other<Type>(Type(Default)), #Name);
#define CHECK_COUNTING_ITEM_IS_GETTER(Name, Default)                                                                   \
    CHECK_COUNTING_CASE(Name, config.Set##Name, (config.Is##Name()), (!config.Is##Name()), WITH_QUERY)                 \
    EXPECT_EQ(config.Is##Name(), !(Default));
#define CHECK_COUNTING_PAIR(Name, Type, A, B, DefA, DefB)                                                              \
    CHECK_COUNTING_CASE(Name, config.Set##Name, (config.Get##Name##A(), config.Get##Name##B()),                        \
                        (config.Get##Name##A(), Other<Type>(config.Get##Name##B())), WITH_QUERY)                       \
    ExpectValue<Type>(config.Get##Name##A(), Type(DefA), #Name #A);                                                    \
    ExpectValue<Type>(config.Get##Name##B(), Other<Type>(Type(DefB)), #Name #B);
#define CHECK_COUNTING_QUAD(Name, Type, A, B, C, D, DefA, DefB, DefC, DefD)                                            \
    CHECK_COUNTING_CASE(                                                                                               \
        Name, config.Set##Name,                                                                                        \
        (config.Get##Name##A(), config.Get##Name##B(), config.Get##Name##C(), config.Get##Name##D()),                  \
        (config.Get##Name##A(), config.Get##Name##B(), Other<Type>(config.Get##Name##C()), config.Get##Name##D()),     \
        WITH_QUERY)                                                                                                    \
    ExpectValue<Type>(config.Get##Name##C(), Other<Type>(Type(DefC)), #Name #C);                                       \
    ExpectValue<Type>(config.Get##Name##D(), Type(DefD), #Name #D);
#define CHECK_COUNTING_RANGE(Name, Type, DefMin, DefMax)                                                               \
    CHECK_COUNTING_CASE(Name, config.Set##Name##Range, (config.GetMin##Name(), config.GetMax##Name()),                 \
                        (Other<Type>(config.GetMin##Name()), config.GetMax##Name()), WITH_QUERY)                       \
    ExpectValue<Type>(config.GetMin##Name(), Other<Type>(Type(DefMin)), "Min" #Name);
// Setters with side effects on derived items have tests of their own.
#define CHECK_COUNTING_ITEM_CUSTOM(Name, Type, Default)
#define CHECK_COUNTING_ITEM_DERIVED(Name, Type, Default)
#define CHECK_COUNTING_PAIR_CUSTOM(Name, Type, A, B, DefA, DefB)
#define CHECK_COUNTING_PAIR_DERIVED(Name, Type, A, B, DefA, DefB)

TEST(ConfigurationItemsTest, EngineItemsCountOnlyRealChanges)
{
    EngineConfiguration config;
    VESK_ENGINE_CONFIGURATION_ITEMS(CHECK_COUNTING)
}

TEST(ConfigurationItemsTest, AppItemsCountOnlyRealChanges)
{
    AppConfiguration config;
    VESK_APP_CONFIGURATION_ITEMS(CHECK_COUNTING)
}

// ---- the platform configuration stores unconditionally and counts nothing

#define CHECK_STORING(kind, ...) CHECK_STORING_##kind(__VA_ARGS__)
#define CHECK_STORING_P_ITEM(Name, Type, Default)                                                                      \
    config.Set##Name(Other<Type>(Type(Default)));                                                                      \
    ExpectValue<Type>(config.Get##Name(), Other<Type>(Type(Default)), #Name);
#define CHECK_STORING_P_FAMILY CHECK_STORING_P_ITEM
#define CHECK_STORING_P_CUSTOM CHECK_STORING_P_ITEM
#define CHECK_STORING_P_IS_GETTER(Name, Default)                                                                       \
    config.Set##Name(!(Default));                                                                                      \
    EXPECT_EQ(config.Is##Name(), !(Default)) << #Name;
#define CHECK_STORING_P_PAIR(Name, Type, A, B, DefA, DefB)                                                             \
    config.Set##Name(Type(DefB), Other<Type>(Type(DefA)));                                                             \
    ExpectValue<Type>(config.Get##Name##A(), Type(DefB), #Name #A);                                                    \
    ExpectValue<Type>(config.Get##Name##B(), Other<Type>(Type(DefA)), #Name #B);
#define CHECK_STORING_P_QUAD(Name, Type, A, B, C, D, DefA, DefB, DefC, DefD)                                           \
    config.Set##Name(1, 2, 3, 4);                                                                                      \
    EXPECT_EQ(config.Get##Name##A(), Type(1));                                                                         \
    EXPECT_EQ(config.Get##Name##B(), Type(2));                                                                         \
    EXPECT_EQ(config.Get##Name##C(), Type(3));                                                                         \
    EXPECT_EQ(config.Get##Name##D(), Type(4));

TEST(ConfigurationItemsTest, PlatformItemsStoreWhatTheyAreGiven)
{
    PlatformConfiguration config;
    VESK_PLATFORM_CONFIGURATION_ITEMS(CHECK_STORING)
}

// ---- every default written out by hand from the documented item lists, apart from the item tables of the code, so
// that a wrong literal or a dropped row shows

std::string Text(const String& value)
{
    return std::string(value.Begin(), value.GetLength());
}
std::string Text(Bool value)
{
    return value ? "true" : "false";
}
std::string Text(const System::Time& value)
{
    return std::to_string(value.GetTotalNanoSeconds());
}
std::string Text(Double value)
{
    char text[32];
    std::snprintf(text, sizeof(text), "%g", value);
    return text;
}
template <class T> std::string Text(T value)
{
    if constexpr (std::is_enum_v<T>)
    {
        return std::to_string(static_cast<UInt32>(value));
    }
    else if constexpr (std::is_floating_point_v<T>)
    {
        return Text(Double(value));
    }
    else
    {
        return std::to_string(value);
    }
}
template <class... T> std::string Texts(const T&... values)
{
    std::string text;
    ((text += (text.empty() ? "" : ", ") + Text(values)), ...);
    return text;
}

#define RECORD(kind, ...) RECORD_##kind(__VA_ARGS__)
#define RECORD_ITEM(Name, Type, Default) actual[#Name] = Texts(config.Get##Name());
#define RECORD_ITEM_IS RECORD_ITEM
#define RECORD_ITEM_PLAIN RECORD_ITEM
#define RECORD_ITEM_CUSTOM RECORD_ITEM
#define RECORD_ITEM_DERIVED RECORD_ITEM
#define RECORD_ITEM_IS_GETTER(Name, Default) actual[#Name] = Texts(config.Is##Name());
#define RECORD_PAIR(Name, Type, A, B, DefA, DefB) actual[#Name] = Texts(config.Get##Name##A(), config.Get##Name##B());
#define RECORD_PAIR_CUSTOM RECORD_PAIR
#define RECORD_PAIR_DERIVED RECORD_PAIR
#define RECORD_QUAD(Name, Type, A, B, C, D, DefA, DefB, DefC, DefD)                                                    \
    actual[#Name] = Texts(config.Get##Name##A(), config.Get##Name##B(), config.Get##Name##C(), config.Get##Name##D());
#define RECORD_RANGE(Name, Type, DefMin, DefMax) actual[#Name] = Texts(config.GetMin##Name(), config.GetMax##Name());
#define RECORD_P_ITEM RECORD_ITEM
#define RECORD_P_FAMILY RECORD_ITEM
#define RECORD_P_CUSTOM RECORD_ITEM
#define RECORD_P_IS_GETTER RECORD_ITEM_IS_GETTER
#define RECORD_P_PAIR RECORD_PAIR
#define RECORD_P_QUAD RECORD_QUAD

using Defaults = std::map<std::string, std::string>;

void ExpectDefaults(const Defaults& actual, const Defaults& documented)
{
    for (const auto& [name, value] : documented)
    {
        const auto found = actual.find(name);
        if (found == actual.end())
        {
            ADD_FAILURE() << name << " is missing";
            continue;
        }
        EXPECT_EQ(found->second, value) << name;
    }
    for (const auto& [name, value] : actual)
    {
        EXPECT_TRUE(documented.count(name) != 0) << name << " is not documented";
    }
}

TEST(ConfigurationItemsTest, EveryItemHasItsDocumentedDefault)
{
    {
        SCOPED_TRACE("platform");
        const PlatformConfiguration config;
        Defaults actual;
        VESK_PLATFORM_CONFIGURATION_ITEMS(RECORD)
        ExpectDefaults(actual, {
                                   {"CompactText1", ""},
                                   {"CompactText2", ""},
                                   {"PlatformText1", "??"},
                                   {"PlatformText2", "N/A"},
                                   {"PlatformText3", "N/A"},
                                   {"PlatformText4", "N/A"},
                                   {"PlatformText5", "N/A"},
                                   {"PlatformText6", "N/A"},
                                   {"TargetClass", "0"},
                                   {"TargetDevice", "0"},
                                   {"TargetHost", "0"},
                                   {"OperatingSystem", "0"},
                                   {"Gpu", "0"},
                                   {"IntegerQuad", "8, 8, 8, 8"},
                                   {"IntegerE", "24"},
                                   {"IntegerF", "8"},
                                   {"FloatPair", "444.5, 444.5"},
                                   {"PixelSize", "0.264583, 0.264583"},
                                   {"PixelSizeScale", "1, 1"},
                                   {"PlatformText7", "N/A"},
                                   {"MultiThreadingAvailable", "true"},
                               });
    }
    {
        SCOPED_TRACE("engine");
        const EngineConfiguration config;
        Defaults actual;
        VESK_ENGINE_CONFIGURATION_ITEMS(RECORD)
        ExpectDefaults(actual, {
                                   {"EngineFileName", ""},
                                   {"LogFileName", ""},
                                   {"LogicThreadMode", "0"},
                                   {"EngineTimeValue", "0"},
                                   {"ProductName", "VeskApp"},
                                   {"EngineTextA", "N/A"},
                                   {"EngineInteger1", "0"},
                                   {"VideoApi", "0"},
                                   {"AudioApi", "0"},
                                   {"VideoRendererClassName", ""},
                                   {"AudioRendererClassName", ""},
                                   {"PhysicsSimulatorClassName", ""},
                                   {"EngineTextB", ""},
                                   {"EngineInteger2", "0"},
                                   {"EngineInteger3", "4"},
                                   {"EngineInteger4", "0"},
                                   {"ReleaseResourcesOnSuspend", "false"},
                                   {"SuspendableResources", "4294967295"},
                                   {"ViewLength", "1, 1"},
                                   {"PixelOffset", "0, 0"},
                                   {"MethodCallDrainTime", "0.015"},
                                   {"AnyCallerThreadAllowed", "true"},
                                   {"VerticalSync", "true"},
                                   {"GlPlatformFlag", "false"},
                                   {"GraphicsGlobalFlag", "false"},
                                   {"FrameBufferDefault", "1"},
                                   {"MaxAnisotropy", "1"},
                                   {"PrescaleFactor", "1"},
                                   {"TickDuration", "0, 1"},
                                   {"TickCount", "1, 1"},
                                   {"EngineFlag1", "false"},
                                   {"EngineFlag2", "false"},
                                   {"EngineFlag3", "false"},
                                   {"EngineInteger5", "3"},
                                   {"DefaultRgbPixelFormat", "0"},
                                   {"DefaultRgbaPixelFormat", "0"},
                                   // The three settings the resource framework reads.
                                   {"ResourceCollectionClassName", ""},
                                   {"PreferredPackageFormat", "0"},
                                   {"DefaultResourceFileCategory", "4"},
                               });
    }
    {
        SCOPED_TRACE("app");
        const AppConfiguration config;
        Defaults actual;
        VESK_APP_CONFIGURATION_ITEMS(RECORD)
        ExpectDefaults(actual, {
                                   {"WindowTitle", "Vesk Engine"},
                                   {"Language", "1"},
                                   {"CurrencySymbol", "$"},
                                   {"CurrencyCode", "USD"},
                                   {"DecimalSeparator", "."},
                                   {"GroupingSeparator", ","},
                                   {"AppRunState", "0"},
                                   {"AppFlag1", "false"},
                                   {"EvictVideoObjects", "false"},
                                   {"AppFlag2", "true"},
                                   {"AppFlag3", "false"},
                                   {"AppInteger1", "60"},
                                   {"AppFlag4", "false"},
                                   {"AppInteger2", "60"},
                                   {"AppFlag5", "false"},
                                   {"AppReal1", "0"},
                                   {"AppReal2", "0"},
                                   {"AppText1", ""},
                                   {"AppFlag6", "false"},
                                   {"AppFlag7", "true"},
                                   {"AppFlag8", "false"},
                                   {"AppReal3", "0.3"},
                                   {"AppFlag9", "false"},
                                   {"AppInteger3", "0"},
                                   {"ScreenOrientation", "0"},
                                   {"OrientationRotation", "0"},
                                   {"DerivedScreenOrientation", "1"},
                                   {"DisplaySize", "960, 600"},
                                   {"AppIntegerQuad", "0, 0, 0, 0"},
                                   {"OrientedDisplaySize", "960, 600"},
                                   {"AppFlag10", "false"},
                                   {"AppFlag11", "false"},
                                   {"AppFlag12", "false"},
                                   {"UnclampedMousePosition", "false"},
                                   {"AppFlag14", "false"},
                                   {"MaxFrameTime", "1"},
                                   {"TimeScale", "1"},
                                   {"SmoothingFactor", "0.1"},
                                   {"AppInteger4", "4294967295"},
                                   {"AppFlag15", "true"},
                                   {"AppFlag16", "true"},
                                   {"AppInteger5", "15"},
                                   {"AppFlag17", "false"},
                                   {"AppFlag18", "false"},
                                   {"SystemDebugLayerShown", "true"},
                                   {"SystemDebugLayerScale", "1"},
                                   {"StatisticsFlags", "1932587895"},
                                   {"UserDebugLayerShown", "true"},
                                   {"UserDebugLayerScale", "1"},
                                   {"MouseDebugLayerShown", "false"},
                                   {"MouseDebugLayerScale", "1"},
                                   {"SignatureFlags", "824"},
                                   {"DebugLevel", "1"},
                                   {"TrackerResultLevel", "1"},
                               });
    }
}
} // namespace
} // namespace Vesk::Util
