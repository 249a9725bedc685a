#include "engine/base/paths.h"

#include <gtest/gtest.h>

#include <fnmatch.h>
#include <string>

using namespace Vesk;
using namespace Vesk::Util;

namespace
{
int ToCLibraryFlags(UInt32 flags)
{
    int result = 0;
    result |= (flags & WILDCARD_NO_ESCAPE) ? FNM_NOESCAPE : 0;
    result |= (flags & WILDCARD_PATH_NAME) ? FNM_PATHNAME : 0;
    result |= (flags & WILDCARD_LEADING_PERIOD) ? FNM_PERIOD : 0;
    result |= (flags & WILDCARD_CASE_FOLD) ? FNM_CASEFOLD : 0;
    result |= (flags & WILDCARD_LEADING_DIRECTORY) ? FNM_LEADING_DIR : 0;
    return result;
}
} // namespace

TEST(WildcardMatch, CasesFromTheFileRules)
{
    struct Case
    {
        const char* pattern;
        const char* text;
        UInt32 flags;
        bool matches;
    };
    const Case cases[] = {
        {"*.png", "x.png", 0, true},
        {"*.png", "a/x.png", 0, true},
        {"*.png", "a/x.png", WILDCARD_PATH_NAME, false},
        {"*.png", ".png", WILDCARD_LEADING_PERIOD, false},
        {"*.png", ".png", 0, true},
        {"[a-c]x", "bx", 0, true},
        {"[!a-c]x", "bx", 0, false},
        {"[^a-c]x", "dx", 0, true},
        // A '/' inside brackets makes the '[' an ordinary character.
        {"[a/b]", "[a/b]", 0, true},
        {"[a/b]", "a", 0, false},
        {"[a/b]", "/", 0, false},
        // A bracket expression without its ']' matches nothing.
        {"[ab", "a", 0, false},
        {"[ab", "[ab", 0, false},
        {"[]a]", "]", 0, true},
        {"[!]a]", "]", 0, false},
        {"[!]a]", "b", 0, true},
        {"\\*", "*", 0, true},
        {"\\*", "\\*", WILDCARD_NO_ESCAPE, true},
        {"[\\]]", "]", 0, true},
        {"a\\", "a\\", 0, true},
        {"*/b", "a/b", WILDCARD_PATH_NAME, true},
        {"*/b", "a/x/b", WILDCARD_PATH_NAME, false},
        {"*", "a/b", WILDCARD_PATH_NAME, false},
        {"a", "a/b/c", WILDCARD_LEADING_DIRECTORY, true},
        {"a*", "ab/c", WILDCARD_PATH_NAME | WILDCARD_LEADING_DIRECTORY, true},
        {"a/?", "a/.", WILDCARD_PATH_NAME | WILDCARD_LEADING_PERIOD, false},
        {"A[B-C]*", "abx", WILDCARD_CASE_FOLD, true},
        {"a[b-c]", "AB", WILDCARD_CASE_FOLD, true},
        {"a[b-c]", "AB", 0, false},
        {"", "", 0, true},
        {"", "a", 0, false},
        {"***a", "a", 0, true},
        {"?", "", 0, false},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(MatchWildcard(String(c.pattern), String(c.text), c.flags), c.matches)
            << "pattern " << c.pattern << " text " << c.text << " flags " << c.flags;
    }
}

// Where BSD and the C library's fnmatch agree (no '/' inside brackets, no unterminated brackets), the C library is
// the reference for every combination of patterns, texts and flags below.
TEST(WildcardMatch, AgreesWithTheCLibrary)
{
    const char* patterns[] = {
        "*",      "?",     "*.txt", "a*b",    "a?c",  "[abc]*", "[!abc]*", "[a-cx-z]?", "*/*",   "*/.*",  ".*",
        "a/*/c",  "\\*a",  "a\\?",  "*[0-9]", "**/x", "a*",     "*a*b*c*", "[]]x",      "[!]]x", "x[a-]", "A*",
        "[A-C]b", "*.TXT", "a/b",   "a/*",    "?/?",  "*c",     "[\\!]x",  "[a\\-c]",   "\\",    "a[]-]",
    };
    const char* texts[] = {
        "",    "a",  "abc", "a.txt", ".txt", "a/b",   "a/b/c", "a/.b", ".a", "*a",  "a?", "ab9",
        "x/x", "]x", "bx",  "x-",    "Ab",   "A.TXT", "aXbYc", "b/c",  "-",  "a-c", "!x", "a/bc",
    };
    const UInt32 flagSets[] = {
        0,
        WILDCARD_NO_ESCAPE,
        WILDCARD_PATH_NAME,
        WILDCARD_LEADING_PERIOD,
        WILDCARD_PATH_NAME | WILDCARD_LEADING_PERIOD,
        WILDCARD_CASE_FOLD,
        WILDCARD_LEADING_DIRECTORY,
        WILDCARD_PATH_NAME | WILDCARD_LEADING_DIRECTORY,
    };
    for (const char* pattern : patterns)
    {
        for (const char* text : texts)
        {
            for (UInt32 flags : flagSets)
            {
                const bool expected = fnmatch(pattern, text, ToCLibraryFlags(flags)) == 0;
                EXPECT_EQ(MatchWildcard(String(pattern), String(text), flags), expected)
                    << "pattern " << pattern << " text " << text << " flags " << flags;
            }
        }
    }
}

TEST(WildcardMatch, StarRecursionHasADepthBudget)
{
    // "*c0*c1*c2..." over "c0c1c2..." with distinct characters: every '*' after the first needs one more level
    // of recursion, so 60 stars match and 70 run out of the 64 levels.
    const auto build = [](int stars, std::string& pattern, std::string& text)
    {
        pattern.clear();
        text.clear();
        for (char c = '0'; static_cast<int>(text.size()) < stars; ++c)
        {
            if (c == '?' || c == '[' || c == '\\' || c == ']')
            {
                continue;
            }
            pattern += '*';
            pattern += c;
            text += c;
        }
    };
    std::string pattern;
    std::string text;
    build(60, pattern, text);
    EXPECT_TRUE(MatchWildcard(String(pattern.c_str()), String(text.c_str()), 0));
    build(70, pattern, text);
    EXPECT_FALSE(MatchWildcard(String(pattern.c_str()), String(text.c_str()), 0));
}

// Many stars over a long run of one character leave the matcher a vast number of ways to spread the text over
// them; every way fails when the last character is missing. Trying each again would take longer than any test may
// run, so these answers also show that a place found not to match is never tried twice.
TEST(WildcardMatch, ManyStarsOverARepeatedCharacterStayPolynomial)
{
    std::string pattern;
    for (int i = 0; i < 20; ++i)
    {
        pattern += "*a";
    }
    const std::string run(200, 'a');
    struct Case
    {
        std::string pattern;
        std::string text;
        UInt32 flags;
        bool match;
    };
    const Case cases[] = {
        {pattern + "*b", run, 0, false},
        {pattern + "*b", run + "b", 0, true},
        {pattern + "?b", run + "xb", 0, true},
        {pattern + "*b", run, WILDCARD_CASE_FOLD | WILDCARD_PATH_NAME, false},
        {"x/" + pattern + "*b", "x/" + run + "/b", WILDCARD_PATH_NAME, false},
        {"x/" + pattern + "*b", "x/" + run + "/b", 0, true},
        {pattern + "*[bc]", run + "c", 0, true},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(MatchWildcard(String(c.pattern.c_str()), String(c.text.c_str()), c.flags), c.match)
            << c.pattern << " " << c.text;
    }
}

TEST(WildcardMatch, HasWildcards)
{
    struct Case
    {
        const char* text;
        UInt32 flags;
        bool has;
    };
    const Case cases[] = {
        {"a\\*b", 0, false},     {"a*b", 0, true},     {"a\\*b", WILDCARD_NO_ESCAPE, true},
        {"plain.txt", 0, false}, {"a\\\\*", 0, false}, // the second backslash still hides the '*'
        {"a\\x*", 0, true},      {"x]", 0, true},      {"\\?\\[", 0, false},
        {"", 0, false},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(HasWildcards(String(c.text), c.flags), c.has) << c.text;
    }
}
