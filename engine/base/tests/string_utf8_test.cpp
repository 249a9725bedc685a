#include "engine/base/array.h"
#include "engine/base/string.h"
#include "testing/vesk/text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Vesk;

namespace
{
using Vesk::Testing::Std;

template <typename T> std::vector<T> Items(const Array<T>& array)
{
    return std::vector<T>(array.GetItems(), array.GetItems() + array.GetCount());
}

// Text from several scripts, each with the compiler's own UTF-8, UTF-16, UTF-32 and wide forms as the reference.
struct Sample
{
    const char8_t* utf8;
    const char16_t* utf16;
    const char32_t* utf32;
    const wchar_t* wide;
};
#define SAMPLE(text)                                                                                                   \
    Sample                                                                                                             \
    {                                                                                                                  \
        u8##text, u##text, U##text, L##text                                                                            \
    }
const Sample kSamples[] = {
    SAMPLE("plain ASCII"),
    SAMPLE("Stra\u00dfe \u00c4rger \u00f6l"),
    SAMPLE("\u0394\u03b9\u03ac\u03b3\u03c1\u03b1\u03bc\u03bc\u03b1 \u041f\u0440\u0438\u0432\u0435\u0442"),
    SAMPLE("\u05e9\u05dc\u05d5\u05dd \u0645\u0631\u062d\u0628\u0627"),
    SAMPLE("\u65e5\u672c\u8a9e \u4e2d\u6587 \ud55c\uad6d\uc5b4 \u0e44\u0e17\u0e22"),
    SAMPLE("\U0001F600 \U0001D11E \U00010348 \U0010FFFF \uFFFF"),
    SAMPLE(""),
};
#undef SAMPLE

std::string Utf8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

template <typename Unit, typename Literal> std::vector<Unit> Units(const Literal* text)
{
    std::vector<Unit> units;
    for (; *text != 0; ++text)
    {
        units.push_back(static_cast<Unit>(*text));
    }
    units.push_back(0);
    return units;
}
} // namespace

TEST(StringUtf8, ConversionsMatchTheCompilersEncodingsAndRoundTrip)
{
    for (const Sample& sample : kSamples)
    {
        const String text(Utf8(sample.utf8).c_str());
        Array<UInt16> utf16;
        Array<UInt32> utf32;
        Array<WideChar> wide;
        ASSERT_TRUE(text.ToUTF16(utf16));
        ASSERT_TRUE(text.ToUTF32(utf32));
        ASSERT_TRUE(text.ToWideChar(wide));
        EXPECT_EQ(Items(utf16), Units<UInt16>(sample.utf16)) << Utf8(sample.utf8);
        EXPECT_EQ(Items(utf32), Units<UInt32>(sample.utf32)) << Utf8(sample.utf8);
        EXPECT_EQ(Items(wide), Units<WideChar>(sample.wide)) << Utf8(sample.utf8);

        String back("previous content");
        ASSERT_TRUE(back.FromUTF16(utf16));
        EXPECT_TRUE(back == text);
        ASSERT_TRUE(back.FromUTF32(utf32));
        EXPECT_TRUE(back == text);
        ASSERT_TRUE(back.FromWideChar(wide));
        EXPECT_TRUE(back == text);
        ASSERT_TRUE(back.FromUTF16(reinterpret_cast<const UInt16*>(sample.utf16)));
        EXPECT_TRUE(back == text);
        ASSERT_TRUE(back.FromUTF32(reinterpret_cast<const UInt32*>(sample.utf32)));
        EXPECT_TRUE(back == text);
        ASSERT_TRUE(back.FromWideChar(sample.wide));
        EXPECT_TRUE(back == text);

        EXPECT_EQ(text.GetLengthUTF8(), static_cast<SInt32>(utf32.GetCount() - 1));
        const Array<String> chars = text.GetCharsUTF8();
        ASSERT_EQ(chars.GetCount(), utf32.GetCount() - 1);
        String joined;
        for (SInt32 i = 0; i < chars.GetCount(); ++i)
        {
            String one;
            ASSERT_TRUE(one.AppendUTF8(utf32[i]));
            EXPECT_TRUE(chars[i] == one);
            joined.Append(chars[i]);
        }
        EXPECT_TRUE(joined == text);
        String appended;
        EXPECT_TRUE(appended.AppendUTF8(utf32.GetItems(), static_cast<UInt32>(utf32.GetCount())));
        EXPECT_TRUE(appended == text);
    }
}

TEST(StringUtf8, ConversionsStopAtAZeroByteAndFailOnBrokenInput)
{
    const char withZero[] = {'a', 0, 'b'};
    Array<UInt16> units;
    ASSERT_TRUE(String(withZero, 3).ToUTF16(units));
    EXPECT_EQ(Items(units), (std::vector<UInt16>{'a', 0}));

    ASSERT_TRUE(String().ToUTF16(units));
    EXPECT_EQ(Items(units), (std::vector<UInt16>{0}));

    // A broken character ends the walk: what came before stays, without a terminator.
    Array<UInt32> codePoints;
    EXPECT_FALSE(String("ab\xE4\x41").ToUTF32(codePoints));
    EXPECT_EQ(Items(codePoints), (std::vector<UInt32>{'a', 'b'}));
    // An overlong '/' must not reach a wide path as a '/'.
    Array<WideChar> wide;
    EXPECT_FALSE(String("..\xC0\xAF"
                        "etc")
                     .ToWideChar(wide));
    EXPECT_EQ(Items(wide), (std::vector<WideChar>{'.', '.'}));

    String text;
    Array<UInt16> brokenPair;
    brokenPair.Add('x');
    brokenPair.Add(0xD83D);
    EXPECT_FALSE(text.FromUTF16(brokenPair));
    EXPECT_EQ(Std(text), "x");
    const UInt16 loneLow[] = {'y', 0xDC00, 0};
    EXPECT_TRUE(text.FromUTF16(loneLow));
    EXPECT_EQ(Std(text), "y\xED\xB0\x80");
    const UInt32 tooLarge[] = {'z', 0x110000, 'w', 0};
    EXPECT_FALSE(text.FromUTF32(tooLarge));
    EXPECT_EQ(Std(text), "z");
    EXPECT_FALSE(text.FromUTF16(static_cast<const UInt16*>(nullptr)));
    EXPECT_EQ(text.GetLength(), 0);

    // The array forms stop at their end even without a zero element.
    Array<UInt32> unterminated;
    unterminated.Add('o');
    unterminated.Add('k');
    EXPECT_TRUE(text.FromUTF32(unterminated));
    EXPECT_EQ(Std(text), "ok");
}

TEST(StringUtf8, CharacterWalks)
{
    const String text("\xC3\xA4"
                      "b");
    EXPECT_EQ(text.GetLengthUTF8(), 2);
    EXPECT_EQ(text.GetLength(), 3);

    const String euro("a\xE2\x82\xAC"
                      "c");
    EXPECT_EQ(Std(euro.GetCharUTF8(1)), "\xE2\x82\xAC");
    EXPECT_EQ(Std(euro.GetCharUTF8(2)), "\x82\xAC");
    EXPECT_EQ(Std(euro.GetCharUTF8(4)), "c");
    EXPECT_EQ(euro.GetCharUTF8(5).GetLength(), 0);
    EXPECT_EQ(euro.GetCharUTF8(-1).GetLength(), 0);
    EXPECT_EQ(euro.GetCharUTF8(6).GetLength(), 0);

    const Array<String> pieces = String("\x80\x80"
                                        "a\xC3\xA4")
                                     .GetCharsUTF8();
    ASSERT_EQ(pieces.GetCount(), 3);
    EXPECT_EQ(Std(pieces[0]), "\x80\x80");
    EXPECT_EQ(Std(pieces[1]), "a");
    EXPECT_EQ(Std(pieces[2]), "\xC3\xA4");
    EXPECT_EQ(String().GetCharsUTF8().GetCount(), 0);

    String shrinking("x\xE2\x82\xAC");
    EXPECT_TRUE(shrinking.RemoveLastCharUTF8());
    EXPECT_EQ(Std(shrinking), "x");
    EXPECT_TRUE(shrinking.RemoveLastCharUTF8());
    EXPECT_FALSE(shrinking.RemoveLastCharUTF8());
    String continuations("\x80\x80");
    EXPECT_TRUE(continuations.RemoveLastCharUTF8());
    EXPECT_EQ(continuations.GetLength(), 0);
}

TEST(StringUtf8, AppendingCodePoints)
{
    String text("a");
    EXPECT_TRUE(text.AppendUTF8(0));
    EXPECT_EQ(Std(text), "a");
    EXPECT_FALSE(text.AppendUTF8(0x110000));
    EXPECT_EQ(Std(text), "a");
    EXPECT_TRUE(text.AppendUTF8(0x20AC, 3));
    EXPECT_EQ(Std(text), "a\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC");
    EXPECT_TRUE(text.AppendUTF8('-', 20));
    EXPECT_EQ(text.GetLength(), 30);

    String listed;
    const UInt32 points[] = {'o', 0, 'k', 0x110000, '!'};
    EXPECT_FALSE(listed.AppendUTF8(points, 5));
    EXPECT_EQ(Std(listed), "ok");
}
