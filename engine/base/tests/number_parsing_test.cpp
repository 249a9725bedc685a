#include "engine/base/number_parsing.h"
#include "engine/base/string.h"
#include "testing/comma_locale.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

using namespace Vesk;
using namespace Vesk::System;

namespace
{
// Texts for the floating forms, checked against the C library's own conversion in the "C" locale.
const char* const kFloatingTexts[] = {"1.5",     "  -2.25e3xyz",
                                      "+.5",     ".",
                                      "",        "abc",
                                      "0x1.8p1", "0X1P-2",
                                      "inf",     "-Infinity",
                                      "nan",     "nan(123)",
                                      "1e400",   "-1e400",
                                      "1e-400",  "1e-310",
                                      "3.4e38",  "3.5e38",
                                      "1e-45",   "1e-50",
                                      "12abc",   "1e",
                                      "1e+",     "5.",
                                      "\t\n7.0", "1,5",
                                      "0.1",     "123456789012345678901234567890",
                                      "-0.0",    "1.7976931348623157e308"};

struct FloatingResult
{
    bool ok;
    double value;
    UInt32 consumed;
};

template <typename T> FloatingResult Reference(const char* text, T (*convert)(const char*, char**))
{
    char* end = nullptr;
    errno = 0;
    const T value = convert(text, &end);
    const UInt32 consumed = UInt32(end - text);
    return {consumed != 0 && errno != ERANGE, double(value), consumed};
}

bool SameNumber(double a, double b)
{
    return (std::isnan(a) && std::isnan(b)) || (a == b && std::signbit(a) == std::signbit(b));
}
} // namespace

TEST(NumberParsing, DoubleAndFloatFollowTheCLibrary)
{
    for (const char* text : kFloatingTexts)
    {
        SCOPED_TRACE(text);
        const FloatingResult expectedDouble = Reference<double>(text, std::strtod);
        Double d = -42.0;
        UInt32 consumed = 9999;
        EXPECT_EQ(ParseDouble(String(text), d, consumed), expectedDouble.ok);
        EXPECT_EQ(consumed, expectedDouble.consumed);
        EXPECT_TRUE(SameNumber(d, expectedDouble.ok ? expectedDouble.value : -42.0)) << d;

        const FloatingResult expectedFloat = Reference<float>(text, std::strtof);
        Float f = -42.0f;
        consumed = 9999;
        EXPECT_EQ(ParseFloat(String(text), f, consumed), expectedFloat.ok);
        EXPECT_EQ(consumed, expectedFloat.consumed);
        EXPECT_TRUE(SameNumber(f, expectedFloat.ok ? expectedFloat.value : -42.0)) << f;
    }
}

TEST(NumberParsing, FloatingCasesOfTheEngine)
{
    Double d = 0.0;
    UInt32 consumed = 0;
    EXPECT_FALSE(ParseDouble(String("1e400"), d, consumed));
    EXPECT_EQ(consumed, 5u);
    EXPECT_EQ(d, 0.0);

    Float f = 0.0f;
    EXPECT_TRUE(ParseFloat(String("1.5"), f, consumed));
    EXPECT_EQ(f, 1.5f);
    EXPECT_EQ(consumed, 3u);
    // Within double range but beyond float: a single-precision overflow, not a rounded double.
    EXPECT_FALSE(ParseFloat(String("1e39"), f, consumed));
    EXPECT_EQ(f, 1.5f);
}

namespace
{
struct IntegerCase
{
    const char* text;
    SInt32 base;
    bool ok;
    long long value; // the expected value when ok
    UInt32 consumed;
};
} // namespace

TEST(NumberParsing, SInt32ChecksThe32BitRange)
{
    const IntegerCase cases[] = {
        {"12abc", 10, true, 12, 2},
        {"abc", 10, false, 0, 0},
        {"  -7", 10, true, -7, 4},
        {"99999999999", 10, false, 0, 11},
        {"2147483647", 10, true, 2147483647, 10},
        {"2147483648", 10, false, 0, 10},
        {"-2147483648", 10, true, -2147483648LL, 11},
        {"-2147483649", 10, false, 0, 11},
        {"0x1F", 16, true, 31, 4},
        {"0x1F", 0, true, 31, 4},
        {"017", 0, true, 15, 3},
        {"017", 10, true, 17, 3},
        {"1F", 10, true, 1, 1},
        {"zz", 36, true, 35 * 36 + 35, 2},
        {"12", 1, false, 0, 0},
        {"12", 37, false, 0, 0},
        {"", 10, false, 0, 0},
        {"-", 10, false, 0, 0},
        {"+5", 10, true, 5, 2},
    };
    for (const IntegerCase& c : cases)
    {
        SCOPED_TRACE(std::string(c.text) + " base " + std::to_string(c.base));
        SInt32 value = 123;
        UInt32 consumed = 9999;
        EXPECT_EQ(ParseSInt32(String(c.text), value, consumed, c.base), c.ok);
        EXPECT_EQ(consumed, c.consumed);
        EXPECT_EQ(value, c.ok ? SInt32(c.value) : 123);
    }
}

TEST(NumberParsing, UInt32NegatesLikeA32BitStrtoul)
{
    const IntegerCase cases[] = {
        {"-1", 10, true, 4294967295LL, 2},
        {"4294967295", 10, true, 4294967295LL, 10},
        {"4294967296", 10, false, 0, 10},
        {"99999999999", 10, false, 0, 11},
        {"-4294967295", 10, true, 1, 11},
        {"-4294967296", 10, false, 0, 11},
        {"-0", 10, true, 0, 2},
        {"0xffffffff", 16, true, 4294967295LL, 10},
        {" -0x10", 0, true, 4294967280LL, 6},
        {"-18446744073709551615", 10, false, 0, 21},
        {"x", 10, false, 0, 0},
    };
    for (const IntegerCase& c : cases)
    {
        SCOPED_TRACE(std::string(c.text) + " base " + std::to_string(c.base));
        UInt32 value = 123;
        UInt32 consumed = 9999;
        EXPECT_EQ(ParseUInt32(String(c.text), value, consumed, c.base), c.ok);
        EXPECT_EQ(consumed, c.consumed);
        EXPECT_EQ(value, c.ok ? UInt32(c.value) : 123u);
    }
}

TEST(NumberParsing, SixtyFourBitFormsFollowTheCLibrary)
{
    const char* const texts[] = {"0",
                                 "99999999999",
                                 "-99999999999",
                                 "9223372036854775807",
                                 "9223372036854775808",
                                 "-9223372036854775809",
                                 "18446744073709551615",
                                 "18446744073709551616",
                                 "-1",
                                 "  0x7fffFFFFffffFFFF",
                                 "0777",
                                 "junk",
                                 "",
                                 "12abc"};
    const SInt32 bases[] = {0, 8, 10, 16};
    for (const char* text : texts)
    {
        for (SInt32 base : bases)
        {
            SCOPED_TRACE(std::string(text) + " base " + std::to_string(base));
            char* end = nullptr;
            errno = 0;
            const long long signedReference = std::strtoll(text, &end, base);
            const bool signedOk = end != text && errno != ERANGE;
            SInt64 s = 5;
            UInt32 consumed = 9999;
            EXPECT_EQ(ParseSInt64(String(text), s, consumed, base), signedOk);
            EXPECT_EQ(consumed, UInt32(end - text));
            EXPECT_EQ(s, signedOk ? signedReference : 5);

            // A 32-bit strtol agrees with the 64-bit one wherever the value fits 32 bits, and fails elsewhere.
            SInt32 s32 = 5;
            const bool fits = signedReference >= std::numeric_limits<SInt32>::min() &&
                              signedReference <= std::numeric_limits<SInt32>::max();
            EXPECT_EQ(ParseSInt32(String(text), s32, consumed, base), signedOk && fits);
            EXPECT_EQ(consumed, UInt32(end - text));

            errno = 0;
            const unsigned long long unsignedReference = std::strtoull(text, &end, base);
            const bool unsignedOk = end != text && errno != ERANGE;
            UInt64 u = 5;
            EXPECT_EQ(ParseUInt64(String(text), u, consumed, base), unsignedOk);
            EXPECT_EQ(consumed, UInt32(end - text));
            EXPECT_EQ(u, unsignedOk ? unsignedReference : 5u);
        }
    }
}

TEST(NumberParsing, DecimalPointIsADotWhateverTheLocale)
{
    const TestSupport::CommaLocale comma(LC_ALL);
    if (!comma.Active())
    {
        GTEST_SKIP() << "no locale with a decimal comma on this machine";
    }
    ASSERT_EQ(std::strtod("1,5", nullptr), 1.5) << "the locale does not use a decimal comma";

    Double d = 0.0;
    UInt32 consumed = 0;
    const bool dotOk = ParseDouble(String("1.5"), d, consumed);
    const Double dotValue = d;
    const UInt32 dotConsumed = consumed;
    const bool commaOk = ParseDouble(String("1,5"), d, consumed);
    Float f = 0.0f;
    UInt32 floatConsumed = 0;
    const bool floatOk = ParseFloat(String("-2.25"), f, floatConsumed);
    float scanned = 0.0f;
    const SInt32 fields = ScanString(String("3.75"), "%f", &scanned);

    EXPECT_TRUE(dotOk);
    EXPECT_EQ(dotValue, 1.5);
    EXPECT_EQ(dotConsumed, 3u);
    EXPECT_TRUE(commaOk);
    EXPECT_EQ(d, 1.0);
    EXPECT_EQ(consumed, 1u);
    EXPECT_TRUE(floatOk);
    EXPECT_EQ(f, -2.25f);
    EXPECT_EQ(floatConsumed, 5u);
    EXPECT_EQ(fields, 1);
    EXPECT_EQ(scanned, 3.75f);
}

TEST(NumberParsing, ScanStringAssignsFieldsByFormat)
{
    int a = 0;
    unsigned b = 0;
    double c = 0.0;
    char word[8] = {};
    EXPECT_EQ(ScanString(String("12 0x1f 2.5 abc"), "%d %x %lf %7s", &a, &b, &c, word), 4);
    EXPECT_EQ(a, 12);
    EXPECT_EQ(b, 31u);
    EXPECT_EQ(c, 2.5);
    EXPECT_STREQ(word, "abc");

    EXPECT_EQ(ScanString(String("7 x"), "%d %d", &a, &a), 1);
    EXPECT_EQ(a, 7);
    EXPECT_EQ(ScanString(String(""), "%d", &a), -1);
}
