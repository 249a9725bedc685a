#include "engine/base/text_conversions.h"
#include "testing/captured_output.h"
#include "testing/vesk/text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Vesk;
using namespace Vesk::Util;

namespace
{
using Vesk::Testing::Std;

// Parses and returns what went to the error output.
std::string ParseCapturing(const char* text, Color& color, Color::StringFormat& format, bool& ok)
{
    return TestSupport::PrintedToStderr([&] { ok = StringToColor(String(text), color, format); });
}

int CountOf(const std::string& text, const std::string& part)
{
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
    {
        ++count;
    }
    return count;
}

void ExpectColor(const Color& color, Float red, Float green, Float blue, Float alpha, const char* text)
{
    EXPECT_FLOAT_EQ(color.red, red) << text;
    EXPECT_FLOAT_EQ(color.green, green) << text;
    EXPECT_FLOAT_EQ(color.blue, blue) << text;
    EXPECT_FLOAT_EQ(color.alpha, alpha) << text;
}
} // namespace

TEST(ColorText, ParsesEveryForm)
{
    struct Case
    {
        const char* text;
        Float red, green, blue, alpha;
        Color::StringFormat format;
    };
    const Case cases[] = {
        {"ff0000h", 1, 0, 0, 1, Color::STRING_FORMAT_HEX},
        {"80ff0000h", 1, 0, 0, 128 / 255.0f, Color::STRING_FORMAT_HEX},
        {" FF0000 H ", 1, 0, 0, 1, Color::STRING_FORMAT_HEX},
        {"0xff0000h", 1, 0, 0, 0, Color::STRING_FORMAT_HEX}, // the prefix counts towards the length
        {"1f,0.5f,0f", 1, 0.5f, 0, 1, Color::STRING_FORMAT_FLOAT},
        {"255i,0.5f,0h", 1, 0.5f, 0, 1, Color::STRING_FORMAT_MIXED},
        {"255i, 128i, 0i, 64i", 1, 128 / 255.0f, 0, 64 / 255.0f, Color::STRING_FORMAT_INTEGER},
        {"ffh,80h,0h", 1, 128 / 255.0f, 0, 1, Color::STRING_FORMAT_HEX},
        {"2f,-1f,0f", 2, -1, 0, 1, Color::STRING_FORMAT_FLOAT}, // not clamped
        {",1f,,0f,0f,", 1, 0, 0, 1, Color::STRING_FORMAT_FLOAT},
    };
    for (const Case& c : cases)
    {
        Color color(9, 9, 9, 9);
        Color::StringFormat format = Color::STRING_FORMAT_NONE;
        bool ok = false;
        const std::string warnings = ParseCapturing(c.text, color, format, ok);
        EXPECT_TRUE(ok) << c.text;
        EXPECT_EQ(warnings, "") << c.text;
        EXPECT_EQ(format, c.format) << c.text;
        ExpectColor(color, c.red, c.green, c.blue, c.alpha, c.text);
    }
}

TEST(ColorText, MissingPostfixesWarnAndAssumeHexOrFloat)
{
    Color color(9, 9, 9, 9);
    Color::StringFormat format = Color::STRING_FORMAT_NONE;
    bool ok = false;

    std::string warnings = ParseCapturing("ff0000", color, format, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(format, Color::STRING_FORMAT_UNSPECIFIED);
    ExpectColor(color, 1, 0, 0, 1, "ff0000");
    EXPECT_NE(warnings.find(", line 203: Warning, type postfix missing in string 'ff0000', use 'h' for single hex "
                            "value, or 'i'/'f'/'h' for integer/float/hex RGB triples or RGBA quadruples. Assuming "
                            "hex string."),
              std::string::npos)
        << warnings;

    warnings = ParseCapturing("fff", color, format, ok);
    EXPECT_TRUE(ok);
    ExpectColor(color, 0, 15 / 255.0f, 1, 1, "fff");
    EXPECT_NE(warnings.find(", line 203: Warning, type postfix missing in string 'fff'"), std::string::npos)
        << warnings;

    warnings = ParseCapturing("1,0,0", color, format, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(format, Color::STRING_FORMAT_UNSPECIFIED);
    ExpectColor(color, 1, 0, 0, 1, "1,0,0");
    EXPECT_EQ(CountOf(warnings, "Warning, type postfix missing for component"), 3) << warnings;
    EXPECT_NE(warnings.find(", line 246: Warning, type postfix missing for component 2 in string '1,0,0', use 'h' "
                            "for single hex value, or 'i'/'f'/'h' for integer/float/hex RGB triples or RGBA "
                            "quadruples. Assuming float value."),
              std::string::npos)
        << warnings;
}

TEST(ColorText, FailuresWarnAndLeaveTheColour)
{
    struct Case
    {
        const char* text;
        const char* warning;
    };
    const Case cases[] = {
        {"1f,0f", ", line 225: Warning, conversion failed for string '1f,0f': Not enough individual color values "
                  "(min. 3 for RGB)"},
        {" , ", ", line 225: Warning, conversion failed for string ' , ': Not enough individual color values"},
        {"1f,1f,1f,1f,1f", ", line 230: Warning, conversion failed for string '1f,1f,1f,1f,1f': Too many "
                           "individual color values (max. 4 for RGBA)"},
        {"xyzh", ", line 218: Warning, conversion failed for string 'xyzh': Single value is not a hex string"},
        {"1f,zf,0f", ", line 240: Warning, conversion failed for component 2 in string '1f,zf,0f'"},
        {"1f,0f,0.5x", ", line 240: Warning, conversion failed for component 3 in string '1f,0f,0.5x'"},
    };
    for (const Case& c : cases)
    {
        Color color(9, 9, 9, 9);
        Color::StringFormat format = Color::STRING_FORMAT_FLOAT;
        bool ok = true;
        const std::string warnings = ParseCapturing(c.text, color, format, ok);
        EXPECT_FALSE(ok) << c.text;
        EXPECT_EQ(format, Color::STRING_FORMAT_NONE) << c.text;
        ExpectColor(color, 9, 9, 9, 9, c.text);
        EXPECT_NE(warnings.find(c.warning), std::string::npos) << warnings;
    }
}

TEST(ColorText, ShortFormsReportWhetherPostfixesDecided)
{
    Color color(0, 0, 0, 0);
    Bool typeGiven = false;
    EXPECT_TRUE(StringToColor(String("1f,1f,1f"), color, typeGiven));
    EXPECT_TRUE(typeGiven);
    TestSupport::PrintedToStderr([&] { EXPECT_TRUE(StringToColor(String("1,1,1"), color, typeGiven)); });
    EXPECT_FALSE(typeGiven);
    EXPECT_TRUE(StringToColor(String("00ff00h"), color));
    ExpectColor(color, 0, 1, 0, 1, "00ff00h");
}

TEST(ColorText, Components)
{
    struct Case
    {
        const char* text;
        bool ok;
        Float value;
        Color::StringFormat format;
    };
    const Case cases[] = {
        {"255i", true, 1.0f, Color::STRING_FORMAT_INTEGER},
        {" 51I ", true, 0.2f, Color::STRING_FORMAT_INTEGER},
        {"1.5i", true, 1 / 255.0f, Color::STRING_FORMAT_INTEGER}, // '.' may follow an integer
        {"ffh", true, 1.0f, Color::STRING_FORMAT_HEX},
        {"0.25f", true, 0.25f, Color::STRING_FORMAT_FLOAT},
        {"0.25", true, 0.25f, Color::STRING_FORMAT_NONE},
        {"i", false, 0, Color::STRING_FORMAT_NONE},
        {"x", false, 0, Color::STRING_FORMAT_NONE},
        {"", false, 0, Color::STRING_FORMAT_NONE},
        {"1gi", false, 0, Color::STRING_FORMAT_NONE},
    };
    for (const Case& c : cases)
    {
        Float value = 42.0f;
        Color::StringFormat format = Color::STRING_FORMAT_MIXED;
        EXPECT_EQ(StringToColorComponent(String(c.text), value, format), c.ok) << c.text;
        EXPECT_FLOAT_EQ(value, c.ok ? c.value : 42.0f) << c.text;
        if (c.ok)
        {
            EXPECT_EQ(format, c.format) << c.text;
            Bool typeGiven = false;
            Float again = 0.0f;
            EXPECT_TRUE(StringToColorComponent(String(c.text), again, typeGiven));
            EXPECT_EQ(typeGiven, c.format != Color::STRING_FORMAT_NONE) << c.text;
            EXPECT_TRUE(StringToColorComponent(String(c.text), again));
        }
    }
}

TEST(ColorText, ColorToStringForms)
{
    const Color color(1.0f, 0.5f, 0.0f, 1.0f);
    EXPECT_EQ(Std(ColorToString(color, Color::STRING_FORMAT_HEX)), "ffff8000h");
    EXPECT_EQ(Std(ColorToString(color, Color::STRING_FORMAT_INTEGER)), "255i,128i,0i,255i");
    EXPECT_EQ(Std(ColorToString(color, Color::STRING_FORMAT_FLOAT)), "1.000000f,0.500000f,0.000000f,1.000000f");
    EXPECT_EQ(Std(ColorToString(color, Color::STRING_FORMAT_MIXED)), "1.000000f,0.500000f,0.000000f,1.000000f");
    EXPECT_EQ(Std(ColorToString(color)), "1.000000f,0.500000f,0.000000f,1.000000f");

    // No clamping: the integer form leaves the range, the hex form keeps the low 8 bits.
    const Color outside(2.0f, -0.5f, 0.0f, 1.0f);
    EXPECT_EQ(Std(ColorToString(outside, Color::STRING_FORMAT_INTEGER)), "510i,-128i,0i,255i");
    EXPECT_EQ(Std(ColorToString(outside, Color::STRING_FORMAT_HEX)), "fffe8000h");

    EXPECT_EQ(Std(ColorToString(color, Color::STRING_FORMAT_HEX, String("%02X"))), "FFFF8000h");
    EXPECT_EQ(Std(ColorToString(color, Color::STRING_FORMAT_INTEGER, String("%d"))), "255i,128i,0i,255i");
    EXPECT_EQ(Std(ColorToString(color, Color::STRING_FORMAT_FLOAT, String("%.2f"))), "1.00f,0.50f,0.00f,1.00f");
    EXPECT_EQ(Std(ColorToString(color, String("%g"))), "1f,0.5f,0f,1f");
}

TEST(ColorText, WrittenFormsReadBackWithTheirFormat)
{
    const Color colors[] = {Color(1, 0.5f, 0, 1), Color(0.2f, 0.4f, 0.6f, 0.8f), Color(0, 0, 0, 0)};
    const Color::StringFormat formats[] = {Color::STRING_FORMAT_FLOAT, Color::STRING_FORMAT_INTEGER,
                                           Color::STRING_FORMAT_HEX};
    for (const Color& color : colors)
    {
        for (Color::StringFormat format : formats)
        {
            const String text = ColorToString(color, format);
            Color back(9, 9, 9, 9);
            Color::StringFormat readFormat = Color::STRING_FORMAT_NONE;
            ASSERT_TRUE(StringToColor(text, back, readFormat)) << Std(text);
            EXPECT_EQ(readFormat, format) << Std(text);
            const Float tolerance = format == Color::STRING_FORMAT_FLOAT ? 1e-6f : 0.501f / 255.0f;
            EXPECT_NEAR(back.red, color.red, tolerance) << Std(text);
            EXPECT_NEAR(back.green, color.green, tolerance) << Std(text);
            EXPECT_NEAR(back.blue, color.blue, tolerance) << Std(text);
            EXPECT_NEAR(back.alpha, color.alpha, tolerance) << Std(text);
        }
    }
}
