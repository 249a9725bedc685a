#include "engine/base/string.h"
#include "testing/vesk/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <random>
#include <span>
#include <string>
#include <thread>
#include <vector>

using Vesk::SInt32;
using Vesk::String;
using Vesk::UInt32;
using Vesk::UInt8;

namespace
{
// The 16 bytes of a String, read the way the engine's arrays move it.
struct Layout
{
    UInt8 bytes[16];
    explicit Layout(const String& text) { std::memcpy(bytes, &text, 16); }
    UInt8 Tag() const { return bytes[14]; }
    UInt8 Last() const { return bytes[15]; }
};

SInt32 ShareCount(const String& text)
{
    SInt32 count;
    std::memcpy(&count, text.Begin() - 8, sizeof(count));
    return count;
}

using Vesk::Testing::Std;

String Repeat(char character, int count)
{
    return String(std::string(static_cast<size_t>(count), character).c_str());
}
} // namespace

TEST(String, ShortTextsLiveInsideTheObjectWhateverTheWayTheyWereBuilt)
{
    const String built("abcdefghijklmn");
    String appended;
    for (char c = 'a'; c <= 'n'; ++c)
    {
        appended += c;
    }
    String joined("abcdefg");
    joined.Append("hijklmn", 7);

    EXPECT_EQ(Layout(built).Tag(), 0);
    EXPECT_EQ(Layout(built).Last(), 14);
    EXPECT_EQ(static_cast<const void*>(built.Begin()), static_cast<const void*>(&built));
    EXPECT_EQ(Layout(appended).Tag(), 0);
    EXPECT_EQ(Layout(appended).Last(), 14);
    // A multi-byte append leaves the inline form as soon as the new length would reach 14.
    EXPECT_EQ(Layout(joined).Tag(), 31);
    EXPECT_EQ(Layout(joined).Last(), 15);
    EXPECT_EQ(joined.GetCapacity(), 31);

    for (const String* text : {&appended, &joined})
    {
        EXPECT_TRUE(built == *text);
        EXPECT_EQ(built.GetHashValue(), text->GetHashValue());
        EXPECT_EQ(built.Compare(*text), 0);
    }
    EXPECT_EQ(String().GetCapacity(), 0);
    EXPECT_EQ(std::memcmp(Layout(String()).bytes, std::string(16, '\0').data(), 16), 0);
}

TEST(String, ConstructionDropsTrailingZeroBytes)
{
    const char bytes[] = {'a', 'b', 0, 0, 0};
    EXPECT_EQ(String(bytes, 5).GetLength(), 2);
    const char inner[] = {'a', 0, 'b'};
    EXPECT_EQ(String(inner, 3).GetLength(), 3);
    EXPECT_EQ(String(nullptr, 0).GetLength(), 0);
    EXPECT_EQ(String("").GetLength(), 0);
}

TEST(String, PrivateBlocksAreDuplicatedAndSharedBlocksCopiedOnWrite)
{
    const String private31 = Repeat('p', 31);
    const String copy31 = private31;
    EXPECT_EQ(Layout(private31).Tag(), 31);
    EXPECT_NE(private31.Begin(), copy31.Begin());
    EXPECT_TRUE(private31 == copy31);

    String shared = Repeat('s', 32);
    EXPECT_EQ(Layout(shared).Tag(), 32);
    EXPECT_EQ(shared.GetCapacity(), 32);
    EXPECT_EQ(ShareCount(shared), 1);
    String copy = shared;
    EXPECT_EQ(shared.Begin(), copy.Begin());
    EXPECT_EQ(ShareCount(shared), 2);

    ASSERT_TRUE(copy.Truncate(10));
    EXPECT_NE(shared.Begin(), copy.Begin());
    EXPECT_EQ(ShareCount(shared), 1);
    EXPECT_EQ(Std(copy), std::string(10, 's'));
    EXPECT_EQ(Std(shared), std::string(32, 's'));

    // Every kind of change detaches a holder of a shared block and leaves the other holders alone.
    const std::vector<void (*)(String&)> changes = {
        [](String& s) { s.Remove(0, 1); },
        [](String& s) { s.Append("x", 1); },
        [](String& s) { s += 'x'; },
        [](String& s) { s.AppendFill('x', 3); },
        [](String& s) { s.RemoveAll('s'); },
        [](String& s) { s.Replace("ss", 2, "t", 1); },
        [](String& s) { s.RemoveLastCharUTF8(); },
    };
    for (const auto& change : changes)
    {
        String holder = shared;
        change(holder);
        EXPECT_EQ(Std(shared), std::string(32, 's'));
        EXPECT_EQ(ShareCount(shared), 1);
    }
}

TEST(String, LargeBlocksKeepTheirCapacityInTheHeader)
{
    const String text = Repeat('L', 300);
    EXPECT_EQ(Layout(text).Tag(), 255);
    EXPECT_EQ(text.GetCapacity(), 300);
    const String copy = text;
    EXPECT_EQ(copy.Begin(), text.Begin());
    EXPECT_EQ(ShareCount(text), 2);
}

TEST(String, AppendingItsOwnCharactersDoublesTheText)
{
    for (const int length : {5, 10, 20, 40})
    {
        String text = Repeat('x', length - 1);
        text += 'y';
        const std::string expected = Std(text) + Std(text);
        String copy = text; // a second holder forces the append to leave a shared block
        text.Append(text.Begin(), text.GetLength());
        EXPECT_EQ(Std(text), expected) << length;
        String alone = copy;
        copy = String();
        alone.Append(alone);
        EXPECT_EQ(Std(alone), expected) << length;
    }
}

TEST(String, GrowthFillsBlocksAsTheAppendKindDecides)
{
    String single;
    for (int i = 0; i < 31; ++i)
    {
        single += 'c';
    }
    EXPECT_EQ(single.GetCapacity(), 31);
    single += 'c';
    EXPECT_EQ(single.GetCapacity(), 62);

    String multi = Repeat('m', 29);
    multi.Append("ab", 2);
    EXPECT_EQ(multi.GetLength(), 31);
    EXPECT_EQ(multi.GetCapacity(), 58);

    // Growth at least doubles, so many appends cause few moves.
    String grown;
    int moves = 0;
    const char* last = grown.Begin();
    for (int i = 0; i < 100000; ++i)
    {
        grown.Append("abc", 3);
        moves += grown.Begin() != last;
        last = grown.Begin();
    }
    EXPECT_EQ(grown.GetLength(), 300000);
    EXPECT_LE(moves, 20);
}

TEST(String, AppendsInPlaceOnlyIntoRoomOfABlockOfTheirOwn)
{
    String text = Repeat('a', 200);
    text.Append(std::string(100, 'b').c_str(), 100);
    ASSERT_EQ(Layout(text).Tag(), 255);
    ASSERT_EQ(text.GetCapacity(), 400);
    const char* block = text.Begin();
    text.Append(std::string(98, 'c').c_str(), 98);
    text += 'd';
    text += 'e'; // single characters fill the block to its last character
    EXPECT_EQ(text.Begin(), block);
    EXPECT_EQ(Std(text), std::string(200, 'a') + std::string(100, 'b') + std::string(98, 'c') + "de");
    text += 'f';
    EXPECT_NE(text.Begin(), block);
    EXPECT_EQ(text.GetCapacity(), 800);

    // A multi-byte append moves on when the new length would equal the capacity.
    String multi = Repeat('m', 200);
    multi.Append(std::string(199, 'n').c_str(), 199);
    ASSERT_EQ(multi.GetCapacity(), 400);
    const char* multiBlock = multi.Begin();
    multi.Append("o", 1);
    EXPECT_NE(multi.Begin(), multiBlock);
    EXPECT_EQ(multi.GetCapacity(), 798);

    // With room left but a second holder, both kinds of append detach and leave the other holder alone.
    for (const bool single : {true, false})
    {
        String shared = Repeat('s', 100);
        shared.Append("tt", 2);
        ASSERT_EQ(shared.GetCapacity(), 200);
        const String holder = shared;
        if (single)
        {
            shared += 'u';
        }
        else
        {
            shared.Append("uu", 2);
        }
        EXPECT_NE(shared.Begin(), holder.Begin());
        EXPECT_EQ(ShareCount(holder), 1);
        EXPECT_EQ(Std(holder), std::string(100, 's') + "tt");
        EXPECT_EQ(Std(shared), std::string(100, 's') + (single ? "ttu" : "ttuu"));
    }
}

TEST(String, AppendFillAndConcatenation)
{
    String text("ab");
    text.AppendFill('-', 3);
    EXPECT_EQ(Std(text), "ab---");
    text.AppendFill('-', 0);
    EXPECT_EQ(text.GetLength(), 5);
    EXPECT_EQ(Std(String("abc") + String("def")), "abcdef");
    EXPECT_EQ(Std(Repeat('a', 20) + "b"), std::string(20, 'a') + "b");
    EXPECT_EQ(Std(String() + String()), "");
}

TEST(String, AccessOutsideTheTextGivesZero)
{
    const String text("abcd");
    EXPECT_EQ(text[0], 'a');
    EXPECT_EQ(text[3], 'd');
    EXPECT_EQ(text[4], 0);
    EXPECT_EQ(text[5], 0);
    EXPECT_EQ(text[-1], 0);
}

TEST(String, ANullTextCountsAsEmpty)
{
    const char* none = nullptr;
    const String empty;
    const String text("abc");
    const String longText = Repeat('x', 40);
    EXPECT_EQ(String(none).GetLength(), 0);
    EXPECT_EQ(empty.CompareChars(none), 0);
    EXPECT_EQ(text.CompareChars(none), 1);
    EXPECT_TRUE(empty == none);
    EXPECT_FALSE(text == none);
    EXPECT_EQ(Std(text + none), "abc");
    EXPECT_EQ(Std(longText + none), Std(longText));
    String assigned("abc");
    assigned = none;
    EXPECT_EQ(assigned.GetLength(), 0);
}

TEST(String, CompareAndCompareChars)
{
    struct Case
    {
        const char* left;
        const char* right;
        SInt32 compare;
        SInt32 compareChars;
    };
    const Case cases[] = {
        {"ab", "abc", -1, -1},
        {"b", "a", 1, 1},
        {"abc", "ab", 1, 1},
        {"abc", "abc", 0, 0},
        {"", "", 0, 0},
        {"a", "c", -2, -1},
        {"", "x", -1, -1},
        {"\xC3\xA4", "a", 0xC3 - 'a', 1},
        {"abcdefghijklmnopqrstuvwxyz0123456789", "abcdefghijklmnopqrstuvwxyz0123456788", 1, 1},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(String(c.left).Compare(String(c.right)), c.compare) << c.left << " " << c.right;
        EXPECT_EQ(String(c.left).CompareChars(c.right), c.compareChars) << c.left << " " << c.right;
        EXPECT_EQ(String(c.left) == c.right, c.compareChars == 0);
        EXPECT_EQ(String(c.left) == String(c.right), c.compare == 0);
        const int reference = std::strcmp(c.left, c.right);
        EXPECT_EQ(c.compareChars, (reference > 0) - (reference < 0));
    }
}

TEST(String, HashIsDefinedOverTheInlineForm)
{
    EXPECT_EQ(String("abc").GetHashValue(), 3177796337u);
    EXPECT_EQ(String::GetHashValue("abc", 3), 3177796337u);

    // A heap text shortened to three characters hashes as the inline one.
    String shortened = Repeat('x', 40);
    shortened.Remove(0, 40);
    shortened.Append("abc", 3);
    EXPECT_NE(Layout(shortened).Tag(), 0);
    EXPECT_EQ(shortened.GetHashValue(), 3177796337u);

    // Longer texts hash their characters only.
    const std::string longText = "a text that is longer than fourteen bytes";
    UInt32 expected = 1234567890u;
    for (const unsigned char c : longText)
    {
        expected = expected * 31u ^ c;
    }
    EXPECT_EQ(String(longText.c_str()).GetHashValue(), expected);
    EXPECT_EQ(String::GetHashValue(longText.c_str(), static_cast<SInt32>(longText.size())), expected);
}

// Compare and equality against std::mismatch, with one differing byte at every position of texts whose lengths
// straddle the word, vector and block steps, inline and in separate blocks.
TEST(String, CompareAndEqualityFindTheFirstDifferenceAtAnyPosition)
{
    for (const int length : {0, 1, 3, 7, 8, 9, 13, 14, 15, 16, 17, 24, 31, 32, 33, 63, 64, 65, 127, 128, 129, 300})
    {
        std::string base(static_cast<size_t>(length), 'k');
        for (int i = 0; i < length; ++i)
        {
            base[static_cast<size_t>(i)] = static_cast<char>('a' + (i * 7) % 26);
        }
        const String text(base.c_str());
        for (int at = 0; at < length; ++at)
        {
            for (const char replacement : {'\x01', '\xF0'})
            {
                std::string changed = base;
                changed[static_cast<size_t>(at)] = replacement;
                const String other(changed.c_str());
                const auto difference = std::mismatch(base.begin(), base.end(), changed.begin());
                const int expected =
                    static_cast<unsigned char>(*difference.first) - static_cast<unsigned char>(*difference.second);
                EXPECT_EQ(text.Compare(other), expected) << length << " at " << at;
                EXPECT_EQ(other.Compare(text), -expected) << length << " at " << at;
                EXPECT_FALSE(text == other) << length << " at " << at;
            }
        }
        const String copy(base.c_str()); // equal bytes in a separate block
        EXPECT_TRUE(text == copy) << length;
        EXPECT_EQ(text.Compare(copy), 0) << length;
        EXPECT_EQ(text.Compare(text), 0) << length;
        const String longer((base + "x").c_str());
        EXPECT_EQ(text.Compare(longer), -1) << length;
        EXPECT_FALSE(text == longer) << length;
    }
}

TEST(String, StartsAndEndsWith)
{
    const String text("prefix-body-suffix");
    EXPECT_TRUE(text.StartsWith("prefix", 6));
    EXPECT_TRUE(text.StartsWith(String("")));
    EXPECT_FALSE(text.StartsWith("body", 4));
    EXPECT_TRUE(text.EndsWith(String("suffix")));
    EXPECT_TRUE(text.EndsWith(text));
    EXPECT_FALSE(text.EndsWith("prefix", 6));
    EXPECT_FALSE(String("ab").StartsWith("abc", 3));
    EXPECT_FALSE(String("ab").EndsWith("xab", 3));
}

// The searches agree with std::string on random texts over a small alphabet, wherever both are defined.
TEST(String, SearchesAgreeWithStdString)
{
    std::mt19937 random(7);
    const auto randomText = [&](int maxLength)
    {
        std::string text(random() % (maxLength + 1), ' ');
        for (char& c : text)
        {
            c = "abc"[random() % 3];
        }
        return text;
    };
    const auto found = [](size_t position)
    { return position == std::string::npos ? -1 : static_cast<SInt32>(position); };
    for (int round = 0; round < 2000; ++round)
    {
        const std::string reference = randomText(40);
        const String text(reference.c_str());
        const std::string pattern = randomText(4);
        const SInt32 patternLength = static_cast<SInt32>(pattern.size());
        const SInt32 length = static_cast<SInt32>(reference.size());
        for (SInt32 start = -1; start <= length + 1; ++start)
        {
            const bool inside = start >= 0 && start <= length;
            const size_t at = static_cast<size_t>(start);
            EXPECT_EQ(text.Find(pattern.c_str(), patternLength, start),
                      inside ? found(reference.find(pattern, at)) : -1);
            EXPECT_EQ(text.FindChar('b', start), inside ? found(reference.find('b', at)) : -1);
            if (!pattern.empty())
            {
                EXPECT_EQ(text.FindFirstOf(pattern.c_str(), patternLength, start),
                          inside ? found(reference.find_first_of(pattern, at)) : -1);
                EXPECT_EQ(text.FindFirstNotOf(pattern.c_str(), patternLength, start),
                          inside ? found(reference.find_first_not_of(pattern, at)) : -1);
            }
            const bool reverseInside = start >= 0 && start < length;
            EXPECT_EQ(text.ReverseFindChar('c', start), reverseInside ? found(reference.rfind('c', at)) : -1);
            if (!pattern.empty())
            {
                const SInt32 expected = reverseInside && start + 1 >= patternLength
                                            ? found(reference.rfind(pattern, at + 1 - pattern.size()))
                                            : -1;
                EXPECT_EQ(text.ReverseFind(pattern.c_str(), patternLength, start), expected);
            }
        }
    }
}

// Inline texts are searched by their whole 16 bytes; patterns of every length that fits, at every start.
TEST(String, FindInInlineTextsAgreesWithStdString)
{
    std::mt19937 random(11);
    const auto found = [](size_t position)
    { return position == std::string::npos ? -1 : static_cast<SInt32>(position); };
    for (int round = 0; round < 300; ++round)
    {
        std::string reference(random() % 15, ' ');
        for (char& c : reference)
        {
            c = "ab"[random() % 2];
        }
        const String text(reference.c_str());
        const SInt32 length = static_cast<SInt32>(reference.size());
        for (SInt32 patternLength = 1; patternLength <= 15; ++patternLength)
        {
            // A slice of the text itself, so that long patterns match too, or random bytes, or a zero byte.
            std::string pattern(static_cast<size_t>(patternLength), 'a');
            if (patternLength <= length && random() % 2 == 0)
            {
                pattern = reference.substr(random() % (length - patternLength + 1), static_cast<size_t>(patternLength));
            }
            else
            {
                for (char& c : pattern)
                {
                    c = "ab\0"[random() % 3];
                }
            }
            for (SInt32 start = 0; start <= length; ++start)
            {
                EXPECT_EQ(text.Find(pattern.data(), patternLength, start),
                          found(reference.find(pattern, static_cast<size_t>(start))))
                    << reference << " " << patternLength << " " << start;
            }
        }
    }
}

TEST(String, SearchEdges)
{
    const String text("abcdef");
    EXPECT_EQ(text.Find("efg", 3, 4), -1);
    EXPECT_EQ(text.FindChar('a', 6), -1);
    EXPECT_EQ(text.Find("", 0, 3), 3);
    EXPECT_EQ(text.FindFirstOf("", 0, 0), -1);
    EXPECT_EQ(text.FindFirstNotOf("", 0, 2), 2);
    EXPECT_EQ(text.FindFirstNotOf("", 0, 6), -1);
    EXPECT_EQ(text.ReverseFindChar('f', 6), -1);
    EXPECT_EQ(text.ReverseFind("ef", 2, 5), 4);
    EXPECT_EQ(text.ReverseFind("ef", 2, 4), -1);
    EXPECT_EQ(text.FindFirstOf("xyzfedcba", 9, 0), 0); // a set longer than four characters
    EXPECT_EQ(text.FindFirstNotOf("abcdexyz", 8, 0), 5);
}

TEST(String, RemoveTruncateAndRemoveAll)
{
    String whole("abcd");
    EXPECT_FALSE(whole.Remove(1, 4));
    EXPECT_EQ(Std(whole), "abcd");
    EXPECT_FALSE(whole.Remove(-1, 1));
    EXPECT_FALSE(whole.Remove(0, -1));
    EXPECT_TRUE(whole.Remove(0, 4));
    EXPECT_EQ(whole.GetLength(), 0);
    EXPECT_TRUE(whole == String());

    // Inline texts keep their zero tail, so they stay equal to freshly built ones.
    String middle("abcdef");
    EXPECT_TRUE(middle.Remove(1, 2));
    EXPECT_TRUE(middle == String("adef"));
    EXPECT_EQ(middle.GetHashValue(), String("adef").GetHashValue());

    String truncated("abcdef");
    EXPECT_FALSE(truncated.Truncate(7));
    EXPECT_FALSE(truncated.Truncate(-1));
    EXPECT_TRUE(truncated.Truncate(3));
    EXPECT_TRUE(truncated == String("abc"));
    String heap = Repeat('h', 50);
    EXPECT_TRUE(heap.Truncate(0));
    EXPECT_EQ(heap.Begin()[0], 0);
    EXPECT_NE(Layout(heap).Tag(), 0);

    String dotted("a.b.c..");
    EXPECT_EQ(dotted.RemoveAll('.'), 4);
    EXPECT_TRUE(dotted == String("abc"));
    EXPECT_EQ(dotted.RemoveAll('.'), 0);
    String longDotted((std::string(20, '.') + "x" + std::string(20, '.')).c_str());
    EXPECT_EQ(longDotted.RemoveAll('.'), 40);
    EXPECT_EQ(Std(longDotted), "x");
}

TEST(String, Replace)
{
    struct Case
    {
        const char* text;
        const char* pattern;
        const char* replacement;
        SInt32 count;
        const char* result;
    };
    const Case cases[] = {
        {"a-b-c", "-", "+", 2, "a+b+c"},
        {"aaaa", "aa", "b", 2, "bb"},
        {"aaa", "aa", "b", 1, "ba"},
        {"abc", "x", "y", 0, "abc"},
        {"abc", "abc", "", 1, ""},
        {"path/to/file", "/", "\\\\", 2, "path\\\\to\\\\file"},
        {"short", "o", "a much longer replacement text", 1, "sha much longer replacement textrt"},
        {"abc", "", "x", 0, "abc"}, // an empty pattern matches nothing
    };
    for (const Case& c : cases)
    {
        String text(c.text);
        EXPECT_EQ(text.Replace(c.pattern, static_cast<SInt32>(std::strlen(c.pattern)), c.replacement,
                               static_cast<SInt32>(std::strlen(c.replacement))),
                  c.count)
            << c.text;
        EXPECT_EQ(Std(text), c.result) << c.text;
    }
    // The replacement may be part of the text itself.
    String self("x-y");
    EXPECT_EQ(self.Replace("-", 1, self.Begin(), 1), 1);
    EXPECT_EQ(Std(self), "xxy");
}

TEST(String, MidLeftRight)
{
    const String text("abcd");
    struct Case
    {
        SInt32 start;
        SInt32 count;
        const char* result;
    };
    const Case cases[] = {{-3, 2, "ab"},
                          {2, -1, ""},
                          {1, 2, "bc"},
                          {3, 10, "d"},
                          {4, 1, ""},
                          {9, 1, ""},
                          {INT32_MIN, INT32_MAX, "abcd"},
                          {INT32_MAX, INT32_MAX, ""}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(Std(text.Mid(c.start, c.count)), c.result) << c.start << "," << c.count;
    }
    EXPECT_EQ(Std(text.Mid(1)), "bcd");
    EXPECT_EQ(Std(text.Right(10)), "abcd");
    EXPECT_EQ(Std(text.Right(1)), "d");
    // A count below 0 takes nothing, however far below: the start behind the end is never computed in 32 bits.
    EXPECT_EQ(Std(text.Right(-1)), "");
    EXPECT_EQ(Std(text.Right(INT32_MIN)), "");
    EXPECT_EQ(Std(text.Left(2)), "ab");
    EXPECT_EQ(Std(text.Left(-2)), "");
}

TEST(String, GetBetween)
{
    struct Case
    {
        const char* text;
        const char* start;
        const char* end;
        bool acceptMissingStart;
        bool acceptMissingEnd;
        const char* result;
    };
    const Case cases[] = {
        {"a[b]c", "[", "]", false, false, "b"},   {"a[b]c", "(", "]", false, true, ""},
        {"a[b]c", "(", "]", true, false, "a[b"},  {"a[bc", "[", "]", false, true, "bc"},
        {"a[bc", "[", "]", false, false, ""},     {"a]b[c", "[", "]", false, true, "c"},
        {"abc", "", "", true, true, "abc"},       {"abc", "", "", true, false, ""},
        {"x=1;y=2", "y=", ";", false, true, "2"}, {"[]", "[", "]", false, false, ""},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(
            Std(String(c.text).GetBetween(String(c.start), String(c.end), c.acceptMissingStart, c.acceptMissingEnd)),
            c.result)
            << c.text << " " << c.start << " " << c.end;
    }
}

TEST(String, Trimming)
{
    EXPECT_EQ(Std(String(" \t\r\n\v\f").Trim()), "");
    EXPECT_EQ(Std(String("  a b \n").Trim()), "a b");
    EXPECT_EQ(Std(String("  a b \n").TrimLeft()), "a b \n");
    EXPECT_EQ(Std(String("  a b \n").TrimRight()), "  a b");
    EXPECT_EQ(Std(String("").Trim()), "");

    const String noBlanks = Repeat('t', 40);
    EXPECT_EQ(noBlanks.TrimLeft().Begin(), noBlanks.Begin());
    EXPECT_EQ(noBlanks.TrimRight().Begin(), noBlanks.Begin());
    EXPECT_NE(noBlanks.Trim().Begin(), noBlanks.Begin());
}

TEST(String, CaseChangeKnowsAsciiAndTheGermanUmlauts)
{
    EXPECT_EQ(Std(String("\xC3\x84\xC3\x96\xC3\x9C\xC3\x9F").ToLowerUTF8()), "\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F");
    EXPECT_EQ(Std(String("\xC3\xA4\xC3\xB6\xC3\xBC").ToUpperUTF8()), "\xC3\x84\xC3\x96\xC3\x9C");
    EXPECT_EQ(Std(String("\xC3\x89").ToLowerUTF8()), "\xC3\x89");
    EXPECT_EQ(Std(String("Mixed Case 123 \xC3\x84rger").ToLowerUTF8()), "mixed case 123 \xC3\xA4rger");
    EXPECT_EQ(Std(String("Mixed Case 123 \xC3\xA4rger").ToUpperUTF8()), "MIXED CASE 123 \xC3\x84RGER");
    // The byte after 0xC3 is never treated as ASCII.
    EXPECT_EQ(Std(String("\xC3"
                         "A")
                      .ToLowerUTF8()),
              "\xC3"
              "A");
}

TEST(String, AssignmentFromItselfAndItsOwnCharacters)
{
    String text = Repeat('a', 20);
    text += 'b';
    text = text.Begin() + 15;
    EXPECT_EQ(Std(text), "aaaaab");
    text = text.Begin() + 1;
    EXPECT_EQ(Std(text), "aaaab");

    String shared = Repeat('s', 40);
    const String& alias = shared;
    shared = alias;
    EXPECT_EQ(ShareCount(shared), 1);
    String other = shared;
    other = shared;
    EXPECT_EQ(ShareCount(shared), 2);
    other = "short";
    EXPECT_EQ(ShareCount(shared), 1);

    String moved = static_cast<String&&>(other);
    EXPECT_EQ(Std(moved), "short");
    EXPECT_EQ(other.GetLength(), 0);
    moved.Clear();
    EXPECT_TRUE(moved == String());
}

TEST(String, SurvivesRelocationByMemoryCopy)
{
    const String original = Repeat('r', 40);
    alignas(String) unsigned char storage[3][sizeof(String)];
    new (storage[0]) String(original);
    new (storage[1]) String(Repeat('p', 20));
    new (storage[2]) String("inline");
    unsigned char moved[3][sizeof(String)];
    std::memcpy(moved, storage, sizeof(moved));
    std::memset(storage, 0xCD, sizeof(storage));
    auto* strings = reinterpret_cast<String*>(moved);
    EXPECT_TRUE(strings[0] == original);
    EXPECT_EQ(ShareCount(original), 2);
    EXPECT_EQ(Std(strings[1]), std::string(20, 'p'));
    EXPECT_EQ(Std(strings[2]), "inline");
    for (String& s : std::span(strings, 3))
    {
        s.~String();
    }
    EXPECT_EQ(ShareCount(original), 1);
}

TEST(String, CopiesOfOneBlockOnManyThreadsKeepTheCountExact)
{
    const String shared = Repeat('t', 64);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
    {
        threads.emplace_back(
            [&shared]
            {
                for (int i = 0; i < 20000; ++i)
                {
                    String copy = shared;
                    if (i % 7 == 0)
                    {
                        copy += 'x'; // detaches, leaving the others' count alone
                    }
                }
            });
    }
    for (std::thread& thread : threads)
    {
        thread.join();
    }
    EXPECT_EQ(ShareCount(shared), 1);
}

TEST(String, SwapExchangesTheValues)
{
    String a("short");
    String b = Repeat('l', 40);
    const char* longChars = b.Begin();
    a.Swap(b);
    EXPECT_EQ(a.Begin(), longChars);
    EXPECT_EQ(Std(b), "short");
}
