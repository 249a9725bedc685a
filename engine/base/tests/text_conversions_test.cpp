#include "engine/base/text_conversions.h"
#include "testing/comma_locale.h"
#include "testing/vesk/text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

using namespace Vesk;
using namespace Vesk::Util;

namespace
{
using Vesk::Testing::Std;

// The reference text of a printf conversion, as the C library writes it in the "C" locale.
template <typename T> std::string Reference(const char* format, T value)
{
    char buffer[128];
    std::snprintf(buffer, sizeof(buffer), format, value);
    return buffer;
}
} // namespace

TEST(TextConversions, ValuesToTextFollowPrintf)
{
    EXPECT_EQ(Std(SInt32ToString(-2147483647 - 1)), "-2147483648");
    EXPECT_EQ(Std(UInt32ToString(4294967295u)), "4294967295");
    EXPECT_EQ(Std(SInt64ToString(std::numeric_limits<SInt64>::min())), "-9223372036854775808");
    EXPECT_EQ(Std(UInt64ToString(std::numeric_limits<UInt64>::max())), "18446744073709551615");
    EXPECT_EQ(Std(BoolToString(true)), "true");
    EXPECT_EQ(Std(BoolToString(false)), "false");
    for (Double value : {0.0, -1.5, 1.0 / 3.0, 1e20, 2.5e-7})
    {
        EXPECT_EQ(Std(DoubleToString(value)), Reference("%f", value));
        EXPECT_EQ(Std(DoubleToString(value, String("%.3e"))), Reference("%.3e", value));
    }
    EXPECT_EQ(Std(SInt32ToString(42, String("[%5d]"))), "[   42]");
    EXPECT_EQ(Std(UInt32ToString(255, String("%x"))), "ff");
    EXPECT_EQ(Std(SInt64ToString(-7, String("%lld!"))), "-7!");
    EXPECT_EQ(Std(UInt64ToString(8, String("%03llu"))), "008");
}

TEST(TextConversions, NumbersUseADotWhateverTheLocale)
{
    const TestSupport::CommaLocale locale;
    if (!locale.Active())
    {
        GTEST_SKIP() << "no locale with a decimal comma on this machine";
    }
    EXPECT_EQ(Std(DoubleToString(1.5)), "1.500000");
    EXPECT_EQ(Std(ColorToString(Color(1.0f, 0.5f, 0.0f, 1.0f))), "1.000000f,0.500000f,0.000000f,1.000000f");
    Double value = 0.0;
    EXPECT_TRUE(StringToDouble(String("2.25"), value));
    EXPECT_EQ(value, 2.25);
}

TEST(TextConversions, TimeToString)
{
    EXPECT_EQ(Std(TimeToString(System::Time::FromSeconds(3725))), "1:02:05");
    EXPECT_EQ(Std(TimeToString(System::Time::FromSeconds(90000))), "25:00:00");
    EXPECT_EQ(Std(TimeToString(System::Time(0, 999999999))), "0:00:00");
    EXPECT_EQ(Std(TimeToString(System::Time::FromSeconds(3725), String(" h "))), "1 h 02 h 05");
}

TEST(TextConversions, IntegersAcceptOnlyEndBlankOrDotBehindTheNumber)
{
    struct Case
    {
        const char* text;
        bool ok;
        SInt32 value;
    };
    const Case cases[] = {
        {" 42", true, 42},
        {"42x", false, 0},
        {"42 x", true, 42},
        {"", false, 0},
        {"99999999999", false, 0},
        {"12.9", true, 12},
        {"12 apples", true, 12},
        {"-17\t", true, -17},
        {"+5", true, 5},
        {"0x10", false, 0},
        {"-2147483648", true, -2147483647 - 1},
        {"2147483648", false, 0},
        {"abc", false, 0},
    };
    for (const Case& c : cases)
    {
        SInt32 value = 1234;
        EXPECT_EQ(StringToSInt32(String(c.text), value), c.ok) << c.text;
        EXPECT_EQ(value, c.ok ? c.value : 1234) << c.text;
    }

    UInt32 u32 = 0;
    EXPECT_TRUE(StringToUInt32(String("-1"), u32));
    EXPECT_EQ(u32, 4294967295u);
    EXPECT_FALSE(StringToUInt32(String("4294967296"), u32));
    SInt64 s64 = 0;
    EXPECT_TRUE(StringToSInt64(String("-9223372036854775808"), s64));
    EXPECT_EQ(s64, std::numeric_limits<SInt64>::min());
    UInt64 u64 = 0;
    EXPECT_TRUE(StringToUInt64(String("18446744073709551615"), u64));
    EXPECT_EQ(u64, std::numeric_limits<UInt64>::max());
    EXPECT_FALSE(StringToUInt64(String("18446744073709551616"), u64));
    EXPECT_TRUE(HexStringToUInt32(String("0xFFfe"), u32));
    EXPECT_EQ(u32, 0xFFFEu);
    EXPECT_TRUE(HexStringToUInt32(String("ff.5"), u32));
    EXPECT_EQ(u32, 0xFFu);
    EXPECT_FALSE(HexStringToUInt32(String("fg"), u32));
    EXPECT_TRUE(HexStringToUInt64(String("123456789abcdef0"), u64));
    EXPECT_EQ(u64, 0x123456789abcdef0ull);
}

TEST(TextConversions, FloatingPointAcceptsEndBlankOrF)
{
    struct Case
    {
        const char* text;
        bool ok;
        Double value;
    };
    const Case cases[] = {
        {"1.5f", true, 1.5},  {"1.5ff", false, 0}, {"1.5f x", true, 1.5}, {"1e3", true, 1000},
        {"1.5 m", true, 1.5}, {"1.5m", false, 0},  {"", false, 0},        {" -0.25", true, -0.25},
        {"1,5", false, 0},    {"1e999", false, 0}, {".5", true, 0.5},     {"f", false, 0},
    };
    for (const Case& c : cases)
    {
        Double value = 99.0;
        EXPECT_EQ(StringToDouble(String(c.text), value), c.ok) << c.text;
        EXPECT_EQ(value, c.ok ? c.value : 99.0) << c.text;
        Float single = 99.0f;
        EXPECT_EQ(StringToFloat(String(c.text), single), c.ok) << c.text;
        EXPECT_EQ(single, c.ok ? static_cast<Float>(c.value) : 99.0f) << c.text;
    }
    Double value = 0.0;
    EXPECT_TRUE(StringToDouble(String("inf"), value));
    EXPECT_TRUE(std::isinf(value));
    EXPECT_TRUE(StringToDouble(String("nan"), value));
    EXPECT_TRUE(std::isnan(value));
    Float single = 0.0f;
    EXPECT_FALSE(StringToFloat(String("1e39"), single)); // beyond the float range
}

TEST(TextConversions, StringToBool)
{
    struct Case
    {
        const char* text;
        bool ok;
        bool value;
    };
    const Case cases[] = {
        {"JA", false, false},    {" Yes ", true, true}, {"0.0", true, false}, {"naa", true, false},
        {"2", true, true},       {"-1", true, true},    {"0", true, false},   {"TRUE", true, true},
        {"on", true, true},      {"Off", true, false},  {"jo", true, true},   {"joo", true, true},
        {"na", true, false},     {"no", true, false},   {"", false, false},   {"yess", false, false},
        {"1 apple", true, true},
    };
    for (const Case& c : cases)
    {
        Bool value = !c.value;
        EXPECT_EQ(StringToBool(String(c.text), value), c.ok) << c.text;
        if (c.ok)
        {
            EXPECT_EQ(value, c.value) << c.text;
        }
        else
        {
            EXPECT_EQ(value, !c.value) << c.text;
        }
    }
}

TEST(TextConversions, StringToAngle)
{
    const Double pi = 3.14159265358979323846;
    struct Case
    {
        const char* text;
        bool ok;
        Double value;
        bool unit;
    };
    const Case cases[] = {
        {"180 DEG", true, pi, true},       {"3", true, 3.0, false},    {"3 grad", false, 0, false},
        {"90d", true, pi / 2, true},       {"2 rad", true, 2.0, true}, {"2r", true, 2.0, true},
        {"-45 deg ", true, -pi / 4, true}, {"deg", false, 0, false},   {"", false, 0, false},
    };
    for (const Case& c : cases)
    {
        Double value = 7.0;
        Bool unit = !c.unit;
        EXPECT_EQ(StringToAngle(String(c.text), value, unit), c.ok) << c.text;
        if (c.ok)
        {
            EXPECT_NEAR(value, c.value, 1e-12) << c.text;
            EXPECT_EQ(unit, c.unit) << c.text;
        }
        else
        {
            EXPECT_EQ(value, 7.0) << c.text;
        }
    }
}

TEST(TextConversions, ListsIntoABlock)
{
    SInt32 values[4] = {0, 0, 0, 0};
    EXPECT_EQ(StringToSInt32Values(String("1, 2,,3"), ',', values, 4), 3u);
    EXPECT_EQ(values[0], 1);
    EXPECT_EQ(values[1], 2);
    EXPECT_EQ(values[2], 3);

    SInt32 two[2] = {0, 0};
    EXPECT_EQ(StringToSInt32Values(String("1, 2,,3"), ',', two, 2), 2u);
    EXPECT_EQ(two[0], 1);
    EXPECT_EQ(two[1], 2);

    // A failing segment gives 0; the values before it stay written.
    SInt32 partial[3] = {0, 0, 0};
    EXPECT_EQ(StringToSInt32Values(String("5;x;6"), ';', partial, 3), 0u);
    EXPECT_EQ(partial[0], 5);
    EXPECT_EQ(partial[2], 0);

    Double doubles[2];
    EXPECT_EQ(StringToDoubleValues(String("0.5 1e1"), ' ', doubles, 2), 2u);
    EXPECT_EQ(doubles[1], 10.0);
    Float floats[3];
    EXPECT_EQ(StringToFloatValues(String("1f|2|3.5f"), '|', floats, 3), 3u);
    EXPECT_EQ(floats[2], 3.5f);
    Bool bools[3];
    EXPECT_EQ(StringToBoolValues(String("yes,0,off"), ',', bools, 3), 3u);
    EXPECT_TRUE(bools[0]);
    EXPECT_FALSE(bools[1]);
    UInt32 u32[1];
    EXPECT_EQ(StringToUInt32Values(String("7"), ',', u32, 1), 1u);
    SInt64 s64[1];
    EXPECT_EQ(StringToSInt64Values(String("-9000000000"), ',', s64, 1), 1u);
    EXPECT_EQ(s64[0], -9000000000ll);
    UInt64 u64[1];
    EXPECT_EQ(StringToUInt64Values(String("9000000000"), ',', u64, 1), 1u);
    EXPECT_EQ(StringToUInt64Values(String(""), ',', u64, 1), 0u);
}

TEST(TextConversions, ListsIntoAnArray)
{
    Array<SInt32> values;
    EXPECT_TRUE(StringToSInt32Values(String("1, 2,,3"), ',', values));
    ASSERT_EQ(values.GetCount(), 3);
    EXPECT_EQ(values[2], 3);
    EXPECT_FALSE(StringToSInt32Values(String("1,b"), ',', values));
    EXPECT_EQ(values.GetCount(), 0);
    EXPECT_TRUE(StringToSInt32Values(String(""), ',', values));
    EXPECT_EQ(values.GetCount(), 0);

    Array<Double> doubles;
    EXPECT_TRUE(StringToDoubleValues(String("1.5;2"), ';', doubles));
    EXPECT_EQ(doubles.GetCount(), 2);
    Array<Float> floats;
    EXPECT_TRUE(StringToFloatValues(String("1.5"), ';', floats));
    Array<Bool> bools;
    EXPECT_TRUE(StringToBoolValues(String("on off"), ' ', bools));
    EXPECT_FALSE(bools[1]);
    Array<UInt32> u32;
    EXPECT_TRUE(StringToUInt32Values(String("4"), ' ', u32));
    Array<SInt64> s64;
    EXPECT_TRUE(StringToSInt64Values(String("4 5"), ' ', s64));
    Array<UInt64> u64;
    EXPECT_FALSE(StringToUInt64Values(String("4 x"), ' ', u64));
    EXPECT_EQ(u64.GetCount(), 0);
}

TEST(TextConversions, AppendOperatorsWriteTheFixedForms)
{
    String text("v=");
    text += static_cast<SInt32>(-3);
    text += static_cast<UInt32>(4);
    text += static_cast<SInt64>(5);
    text += static_cast<UInt64>(6);
    text += true;
    EXPECT_EQ(Std(text), "v=-3456true");
    EXPECT_EQ(Std(String("d=") + 0.5), "d=0.500000");
    EXPECT_EQ(Std(String("t=") + System::Time::FromSeconds(61)), "t=0:01:01");
    EXPECT_EQ(Std(String("c=") + Color(0, 0, 0, 1)), "c=0.000000f,0.000000f,0.000000f,1.000000f");
    // A character still appends itself, and texts still concatenate.
    text = String("a");
    text += 'b';
    EXPECT_EQ(Std(text + "c"), "abc");
}
