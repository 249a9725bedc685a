// Every item of the three item tables: its default, its accessors and its change counting, expanded from the
// same tables that declare the accessors.
#include "engine/core/app_configuration.h"
#include "engine/core/engine_configuration.h"
#include "engine/core/platform_configuration.h"
#include "engine/core/tests/config_test_support.h"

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
    }
    {
        const AppConfiguration config;
        VESK_APP_CONFIGURATION_ITEMS(CHECK_DEFAULT)
    }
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
} // namespace
} // namespace Vesk::Util
