#include "engine/base/c_runtime.h"

#include "engine/base/string.h"
#include "testing/vesk/temporary_folder.h"
#include "testing/vesk/text.h"
#include "testing/whole_file.h"

#include <gtest/gtest.h>

#include <cctype>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <unistd.h>

using namespace Vesk;

namespace
{
using Vesk::Testing::Std;

// The C library's own formatting of the same call, as the reference.
template <typename... Arguments> std::string Reference(const char* format, Arguments... arguments)
{
    const int length = std::snprintf(nullptr, 0, format, arguments...);
    std::string text(static_cast<size_t>(length) + 1, '\0');
    std::snprintf(text.data(), text.size(), format, arguments...);
    text.resize(static_cast<size_t>(length));
    return text;
}
} // namespace

TEST(CRuntime, PrintToBufferFollowsTheSnprintfContract)
{
    char buffer[4] = {'x', 'x', 'x', 'x'};
    EXPECT_EQ(System::PrintToBuffer(buffer, 4, "%d", 12345), 5);
    EXPECT_STREQ(buffer, "123");
    EXPECT_EQ(System::PrintToBuffer(buffer, 4, "%s", "ab"), 2);
    EXPECT_STREQ(buffer, "ab");
    EXPECT_EQ(System::PrintToBuffer(nullptr, 0, "%s", "measure"), 7);
}

TEST(CRuntime, PrintToStringMatchesSnprintf)
{
    const std::string longText(300, 'w');
    const std::vector<std::pair<std::string, std::function<String()>>> cases = {
        {Reference("%d", 42), [] { return System::PrintToString("%d", 42); }},
        {Reference("%s", ""), [] { return System::PrintToString("%s", ""); }},
        {Reference("%5.2f|%-6s|%x", 3.14159, "ab", 255u),
         [] { return System::PrintToString("%5.2f|%-6s|%x", 3.14159, "ab", 255u); }},
        {Reference("%lld %llu", LLONG_MIN, ULLONG_MAX),
         [] { return System::PrintToString("%lld %llu", LLONG_MIN, ULLONG_MAX); }},
        {Reference("%g %e %%", 1e-300, 6.02e23), [] { return System::PrintToString("%g %e %%", 1e-300, 6.02e23); }},
        {Reference("%013d", -7), [] { return System::PrintToString("%013d", -7); }},
        {Reference("%014d", -7), [] { return System::PrintToString("%014d", -7); }},
        {Reference("%031d", 1), [] { return System::PrintToString("%031d", 1); }},
        {Reference("%032d", 1), [] { return System::PrintToString("%032d", 1); }},
        {Reference("<%s>", longText.c_str()), [&] { return System::PrintToString("<%s>", longText.c_str()); }},
        {Reference("%s=%d", "\xC3\xA4", 1), [] { return Util::PrintToString("%s=%d", "\xC3\xA4", 1); }},
    };
    for (const auto& [expected, print] : cases)
    {
        const String printed = print();
        EXPECT_EQ(Std(printed), expected);
        EXPECT_EQ(printed.GetLength(), static_cast<SInt32>(expected.size()));
        EXPECT_EQ(printed.Begin()[printed.GetLength()], '\0');
    }
}

TEST(CRuntime, PrintToStringChoosesTheStringFormByLength)
{
    const String two = System::PrintToString("%d", 42);
    EXPECT_EQ(two.GetLength(), 2);
    EXPECT_EQ(static_cast<const void*>(two.Begin()), static_cast<const void*>(&two));

    const String forty = System::PrintToString("%040d", 5);
    EXPECT_EQ(forty.GetLength(), 40);
    EXPECT_EQ(forty.GetCapacity(), 40);
    const String copy = forty;
    EXPECT_EQ(copy.Begin(), forty.Begin());

    EXPECT_EQ(System::PrintToString("%s", "").GetLength(), 0);
}

TEST(CRuntime, AppendPrintToFileAppendsAndClosesEveryTime)
{
    const Testing::TemporaryFolder folder;
    const std::string path = folder.Path("append.txt");
    EXPECT_EQ(System::AppendPrintToFile(path.c_str(), "%s, line %d\n", "first", 1), 14);
    // Readable at once: nothing stays buffered.
    EXPECT_EQ(std::filesystem::file_size(path), 14u);
    EXPECT_EQ(System::AppendPrintToFile(path.c_str(), "%s", "second"), 6);
    EXPECT_EQ(TestSupport::ReadWholeFile(path), "first, line 1\nsecond");

    const std::string missing = folder.Path("no_such_folder/file.txt");
    EXPECT_EQ(System::AppendPrintToFile(missing.c_str(), "%d", 1), -1);
}

TEST(CRuntime, StrCompareComparesUnsignedBytes)
{
    struct Case
    {
        const char* first;
        const char* second;
        SInt32 result;
    };
    const Case cases[] = {
        {"abc", "abcd", -1}, {"abcd", "abc", 1}, {"", "", 0},       {"abc", "abc", 0},
        {"b", "a", 1},       {"\xFF", "a", 1},   {"a", "\x80", -1}, {"", "a", -1},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(System::StrCompare(c.first, c.second), c.result) << c.first << " " << c.second;
        const int reference = std::strcmp(c.first, c.second);
        EXPECT_EQ(c.result, (reference > 0) - (reference < 0));
    }
}

TEST(CRuntime, CharacterClassesAreTheCLibrarys)
{
    for (int c = -1; c < 256; ++c)
    {
        EXPECT_EQ(System::IsAlpha(c), std::isalpha(c) != 0) << c;
        EXPECT_EQ(System::IsAlphaNumeric(c), std::isalnum(c) != 0) << c;
        EXPECT_EQ(System::IsControl(c), std::iscntrl(c) != 0) << c;
        EXPECT_EQ(System::IsDigit(c), std::isdigit(c) != 0) << c;
        EXPECT_EQ(System::IsHexDigit(c), std::isxdigit(c) != 0) << c;
        EXPECT_EQ(System::IsPunctuation(c), std::ispunct(c) != 0) << c;
        EXPECT_EQ(System::IsSpace(c), std::isspace(c) != 0) << c;
    }
}

TEST(CRuntime, SortAndBinarySearch)
{
    int values[] = {5, -3, 9, 0, 5, 2};
    const auto compare = [](const void* a, const void* b)
    {
        const int x = *static_cast<const int*>(a);
        const int y = *static_cast<const int*>(b);
        return (x > y) - (x < y);
    };
    System::Sort(values, 6, sizeof(int), compare);
    EXPECT_EQ(std::vector<int>(values, values + 6), (std::vector<int>{-3, 0, 2, 5, 5, 9}));
    const int key = 9;
    EXPECT_EQ(System::BinarySearch(&key, values, 6, sizeof(int), compare), &values[5]);
    const int absent = 4;
    EXPECT_EQ(System::BinarySearch(&absent, values, 6, sizeof(int), compare), nullptr);
}

TEST(CRuntime, MemoryWrappersBehaveAsTheCFunctions)
{
    char text[] = "abcdef";
    EXPECT_EQ(System::MemMove(text + 1, text, 4), text + 1);
    EXPECT_STREQ(text, "aabcdf");
    EXPECT_EQ(System::MemSet(text, 'z', 2), text);
    EXPECT_STREQ(text, "zzbcdf");
    EXPECT_LT(System::MemCompare("ab", "b", 1), 0);
    EXPECT_EQ(System::StrLength("four"), 4u);
    void* block = System::Malloc(16);
    ASSERT_NE(block, nullptr);
    System::Free(block);
}

TEST(CRuntime, RandFollowsItsSeed)
{
    System::SeedRand(99);
    const SInt32 first = System::Rand();
    System::SeedRand(99);
    EXPECT_EQ(System::Rand(), first);
}

TEST(CRuntime, MinPrefersTheFirstOnATieAndSwapExchanges)
{
    const int a = 3;
    const int b = 3;
    const int c = 2;
    EXPECT_EQ(&Math::Min(a, b), &a);
    EXPECT_EQ(&Math::Min(a, c), &c);
    EXPECT_EQ(&Math::Min(c, a), &c);

    String x("x");
    String y("a text long enough for a shared block");
    Util::Swap(x, y);
    EXPECT_TRUE(x == "a text long enough for a shared block");
    EXPECT_TRUE(y == "x");
}

TEST(CRuntime, ExecuteReportsTheCommandResult)
{
    EXPECT_EQ(System::Execute("exit 0"), 0);
    EXPECT_NE(System::Execute("exit 3"), 0);
}
