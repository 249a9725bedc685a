#include "engine/base/string_utils.h"
#include "testing/vesk/text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Vesk;
using namespace Vesk::Util;

namespace
{
Array<String> MakeArray(const std::vector<std::string>& items)
{
    Array<String> array;
    for (const std::string& item : items)
    {
        array.Add(String(item.data(), static_cast<SInt32>(item.size())));
    }
    return array;
}

std::vector<std::string> ToVector(const Array<String>& array)
{
    std::vector<std::string> items;
    for (SInt32 i = 0; i < array.GetCount(); ++i)
    {
        items.emplace_back(array[i].Begin(), static_cast<size_t>(array[i].GetLength()));
    }
    return items;
}

using Vesk::Testing::Std;
} // namespace

TEST(StringUtils, ConstantsAreSharedAndFixed)
{
    EXPECT_EQ(GetEmptyString().GetLength(), 0);
    EXPECT_EQ(&GetEmptyString(), &GetEmptyString());
    EXPECT_EQ(GetEmptyStringArray().GetCount(), 0);
    EXPECT_TRUE(GetWhitespaceChars() == " \t\r\n");
}

TEST(StringUtils, SplitAtOneCharacter)
{
    struct Case
    {
        const char* text;
        bool keepEmpty;
        std::vector<std::string> segments;
    };
    const Case cases[] = {
        {",a,,b,", false, {"a", "b"}},
        {",a,,b,", true, {"", "a", "", "b", ""}},
        {"", false, {}},
        {"", true, {}},
        {"1,,2", true, {"1", "", "2"}},
        {"1,2,", true, {"1", "2", ""}},
        {",,,", false, {}},
        {"abc", false, {"abc"}},
        {",", true, {"", ""}},
    };
    for (const Case& c : cases)
    {
        Array<String> segments = MakeArray({"stale"});
        const UInt32 count = SplitString(String(c.text), ',', segments, c.keepEmpty);
        EXPECT_EQ(count, c.segments.size()) << c.text;
        EXPECT_EQ(ToVector(segments), c.segments) << c.text << " keepEmpty " << c.keepEmpty;
    }
}

TEST(StringUtils, SplitAtASetOfCharacters)
{
    Array<String> segments;
    EXPECT_EQ(SplitString(String(" a\t b ;c"), String(" \t;"), segments, false), 3u);
    EXPECT_EQ(ToVector(segments), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(SplitString(String("a; b"), String("; "), segments, true), 3u);
    EXPECT_EQ(ToVector(segments), (std::vector<std::string>{"a", "", "b"}));
}

TEST(StringUtils, SplitIntoKeyIndexKeepsRepeatedKeys)
{
    StringKeyIndex keys;
    keys.Add(String("stale"));
    EXPECT_EQ(SplitString(String("x,y,x"), ',', keys, false), 3u);
    EXPECT_EQ(keys.Find(String("x")), 0);
    EXPECT_EQ(keys.FindNext(String("x"), 0), 2);
    EXPECT_EQ(keys.Find(String("stale")), -1);
    EXPECT_EQ(SplitString(String("p q"), String(" "), keys, false), 2u);
    EXPECT_EQ(keys.Find(String("q")), 1);
}

TEST(StringUtils, JoinLooksAtTheIndexForTheSeparator)
{
    struct Case
    {
        std::vector<std::string> items;
        bool keepEmpty;
        const char* joined;
    };
    const Case cases[] = {
        {{"", "a", "b"}, false, ",a,b"},
        {{"", "a", "b"}, true, ",a,b"},
        {{"a", "", "b"}, false, "a,b"},
        {{"a", "", "b"}, true, "a,,b"},
        {{}, true, ""},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(Std(JoinStrings(MakeArray(c.items), String(","), c.keepEmpty)), c.joined);
    }
}

TEST(StringUtils, NextLineHandlesAllBreakForms)
{
    struct Case
    {
        const char* text;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"a\r\nb\n", {"a", "b"}}, {"a\n\rb", {"a", "", "b"}}, // LF CR is two breaks
        {"a\rb", {"a", "b"}},     {"\n\nx", {"", "", "x"}},   {"single", {"single"}}, {"", {""}},
    };
    for (const Case& c : cases)
    {
        const String text(c.text);
        std::vector<std::string> lines;
        SInt32 position = 0;
        while (position != -1)
        {
            lines.push_back(Std(GetNextLine(text, position)));
        }
        EXPECT_EQ(lines, c.lines) << c.text;
    }
    SInt32 position = 10;
    EXPECT_EQ(GetNextLine(String("abc"), position).GetLength(), 0);
    EXPECT_EQ(position, -1);
}

TEST(StringUtils, NextWordSkipsRunsOfBlanks)
{
    const String text("  one \t two\r\n");
    SInt32 position = 0;
    EXPECT_EQ(Std(GetNextWord(text, position)), "");
    EXPECT_EQ(position, 2);
    EXPECT_EQ(Std(GetNextWord(text, position)), "one");
    EXPECT_EQ(position, 8);
    EXPECT_EQ(Std(GetNextWord(text, position)), "two");
    EXPECT_EQ(position, -1);
    position = 0;
    EXPECT_EQ(Std(GetNextWord(String("last"), position)), "last");
    EXPECT_EQ(position, -1);
}

TEST(StringUtils, IndentLines)
{
    struct Case
    {
        const char* text;
        SInt32 amount;
        bool indentEmpty;
        const char* result;
    };
    const Case cases[] = {
        {"a\n\nb", 2, false, "  a\n\n  b\n"},
        {"a\n\nb", 2, true, "  a\n  \n  b\n"},
        {"a\n\nb", 0, false, "a\n\nb"},
        {"", 3, false, ""},
        {"    a\n b\n\tc", -2, false, "  a\nb\n\tc\n"},
        {"a\n", 1, false, " a\n\n"},
        {"   x", -2147483647 - 1, false, "x\n"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(Std(IndentLines(String(c.text), c.amount, c.indentEmpty)), c.result) << c.text << c.amount;
    }
}

TEST(StringUtils, ExpandPlaceholders)
{
    const Array<String> arguments = MakeArray({"x", "y"});
    struct Case
    {
        const char* text;
        const char* result;
    };
    const Case cases[] = {
        {"{0} and {1}{2}", "x and y"},
        {"{x}", ""},
        {"a{0", "a{0"},
        {"{}", ""},
        {"{ 1}", "y"},
        {"{1.5}", "y"},
        {"{-1}", ""},
        {"{4294967296}", ""},
        {"}{0}{", "}x{"},
        {"no braces", "no braces"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(Std(ExpandPlaceholders(String(c.text), arguments)), c.result) << c.text;
    }
    // Replacement texts are not searched again, and no arguments leave the text alone.
    EXPECT_EQ(Std(ExpandPlaceholders(String("{0}{1}"), MakeArray({"{1}", "z"}))), "{1}z");
    EXPECT_EQ(Std(ExpandPlaceholders(String("{0}"), Array<String>())), "{0}");
}

TEST(StringUtils, ScopeAndDotParts)
{
    const String qualified("Vesk::Graph::Node");
    EXPECT_EQ(Std(GetTextBeforeFirstScope(qualified)), "Vesk");
    EXPECT_EQ(Std(GetTextAfterFirstScope(qualified)), "Graph::Node");
    EXPECT_TRUE(ContainsScope(qualified));
    EXPECT_EQ(Std(GetTextBeforeFirstScope(String("Node"))), "");
    EXPECT_EQ(Std(GetTextAfterFirstScope(String("Node"))), "");
    EXPECT_FALSE(ContainsScope(String("a:b")));

    EXPECT_EQ(Std(GetTextBeforeFirstDot(String("node.member.x"))), "node");
    EXPECT_EQ(Std(GetTextAfterFirstDot(String("node.member.x"))), "member.x");
    EXPECT_EQ(Std(GetTextAfterFirstDot(String("node"))), "");
    EXPECT_TRUE(ContainsDot(String("a.")));
    EXPECT_FALSE(ContainsDot(String("a")));
}

TEST(StringUtils, FindLastScopeSeparatorIgnoresTemplateArguments)
{
    struct Case
    {
        const char* text;
        SInt32 position;
    };
    const Case cases[] = {
        {"Vesk::Map<Vesk::String,int>::Add", 27},
        {"Vesk::Util::Split", 10},
        {"Split", -1},
        {"Vesk::Array<Vesk", -1}, // a "<" met outside brackets ends the walk
        {"::a", 0},
        {"", -1},
        {"A<B::C>", -1},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(FindLastScopeSeparator(String(c.text)), c.position) << c.text;
    }
}

TEST(StringUtils, NameClassTests)
{
    struct Case
    {
        const char* text;
        bool identifier;
        bool alphaNumeric;
        bool integer;
    };
    const Case cases[] = {
        {"", false, false, false},          {"abc1", true, true, false},  {"_x", true, false, false},
        {"{0}.member", true, false, false}, {"1abc", false, true, false}, {"a-b", false, false, false},
        {"+", false, false, false},         {"-0", false, false, true},   {"+12", false, false, true},
        {"1.0", false, false, false},       {"42", false, true, true},    {".x", true, false, false},
    };
    for (const Case& c : cases)
    {
        const String text(c.text);
        EXPECT_EQ(IsValidIdentifier(text), c.identifier) << c.text;
        EXPECT_EQ(IsAlphaNumericString(text), c.alphaNumeric) << c.text;
        EXPECT_EQ(IsIntegerString(text), c.integer) << c.text;
    }
    // Only the characters up to a zero byte are looked at.
    EXPECT_TRUE(IsValidIdentifier(String("ab\0-", 4)));
}

TEST(StringUtils, StripNumberSuffix)
{
    struct Case
    {
        const char* text;
        bool trim;
        bool ok;
        const char* rest;
        SInt32 number;
    };
    const Case cases[] = {
        {"light 12", true, true, "light", 12}, {"light 12", false, true, "light ", 12},
        {" light7 ", true, true, "light", 7},  {"123", true, false, "123", 0},
        {"abc", true, false, "abc", 0},        {"  ", true, false, "", 0},
    };
    for (const Case& c : cases)
    {
        String text(c.text);
        SInt32 number = -99;
        EXPECT_EQ(StripNumberSuffix(text, number, c.trim), c.ok) << c.text;
        EXPECT_EQ(Std(text), c.rest) << c.text;
        EXPECT_EQ(number, c.ok ? c.number : -99) << c.text;
    }
}

TEST(StringUtils, StripIndexSuffix)
{
    struct Case
    {
        const char* text;
        bool trim;
        bool ok;
        const char* rest;
        SInt32 index;
    };
    const Case cases[] = {
        {"uLight[3]", true, true, "uLight", 3}, {"a[]", true, true, "a", 0},      {"[3]", true, true, "", 3},
        {"a [12] ", false, true, "a ", 12},     {"a [12] ", true, true, "a", 12}, {"a[x]", true, false, "a[x]", 0},
        {"a1]", true, false, "a1]", 0},         {"12]", true, false, "12]", 0},   {"a", true, false, "a", 0},
    };
    for (const Case& c : cases)
    {
        String text(c.text);
        SInt32 index = -99;
        EXPECT_EQ(StripIndexSuffix(text, index, c.trim), c.ok) << c.text;
        EXPECT_EQ(Std(text), c.rest) << c.text;
        EXPECT_EQ(index, c.ok ? c.index : -99) << c.text;
    }
}

TEST(StringUtils, TrimStringsTrimsEveryElement)
{
    Array<String> strings = MakeArray({" a ", "b", "\t\n", ""});
    TrimStrings(strings);
    EXPECT_EQ(ToVector(strings), (std::vector<std::string>{"a", "b", "", ""}));
}
