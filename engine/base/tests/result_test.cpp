#include "engine/base/result.h"
#include "testing/vesk/text.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using Vesk::Result;
using Vesk::String;

using Vesk::Testing::Std;

TEST(Result, ListsByCodeAndJoinsErrorsFirst)
{
    Result result;
    EXPECT_TRUE(result.IsClean());
    result.Add(12, "w %d", 1);
    result.Add(13, "i");
    result.Add(3, "e");
    EXPECT_EQ(Std(result.GetString()), "e\nw 1\ni\n");
    EXPECT_FALSE(result.IsClean());
    EXPECT_TRUE(result.HasErrors());
    EXPECT_TRUE(result.HasWarnings());
    EXPECT_TRUE(result.HasInfos());
    EXPECT_EQ(result.GetErrorCode(0), 3);
    EXPECT_EQ(result.GetWarningCode(0), 12);
    EXPECT_EQ(result.GetInfoCode(0), 13);
    EXPECT_EQ(Std(result.GetErrorsString()), "e\n");
    EXPECT_EQ(Std(result.GetWarningsString()), "w 1\n");
    EXPECT_EQ(Std(result.GetInfosString()), "i\n");
}

TEST(Result, CodesOutsideTheKnownOnesAreIgnored)
{
    // Formatting "%s" with no argument would crash if the text were formatted for an ignored code.
    for (int code : {0, -1, 14, 1000})
    {
        Result result;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat"
        result.Add(code, "%s");
#pragma GCC diagnostic pop
        EXPECT_EQ(result.GetNumberOfErrors() + result.GetNumberOfWarnings() + result.GetNumberOfInfos(), 0u);
    }
    for (int code = 1; code <= 11; ++code)
    {
        Result result;
        result.Add(code, "error %d", code);
        EXPECT_EQ(result.GetNumberOfErrors(), 1u) << code;
        EXPECT_EQ(result.GetErrorCode(0), code);
    }
}

TEST(Result, SetEmptiesFirstEvenForAnIgnoredCode)
{
    Result result;
    result.Add(1, "a");
    result.Add(2, "b");
    result.Add(3, "c");
    result.Set(0, "ignored");
    EXPECT_EQ(result.GetNumberOfErrors(), 0u);
    EXPECT_TRUE(result.IsClean());
    result.Set(3, "Failed to process parameters");
    EXPECT_EQ(result.GetNumberOfErrors(), 1u);
    EXPECT_EQ(Std(result.GetErrorText(0)), "Failed to process parameters");
}

TEST(Result, SetMayQuoteTheResultsOwnTexts)
{
    // The arguments are read before the old entries go.
    Result result;
    result.Add(12, "careful");
    result.Add(4, "no file");
    result.Set(3, "%s after %s", result.GetErrorText(0).Begin(), result.GetWarningText(0).Begin());
    EXPECT_EQ(Std(result.GetString()), "no file after careful\n");
    EXPECT_EQ(result.GetErrorCode(0), 3);
    EXPECT_FALSE(result.HasWarnings());
}

TEST(Result, OnlyInfosIsClean)
{
    Result result;
    result.Add(13, "note");
    EXPECT_TRUE(result.IsClean());
    EXPECT_FALSE(result.HasErrors());
}

TEST(Result, IndicesPastTheEnd)
{
    Result result;
    result.Add(4, "one");
    result.Add(4, "two");
    EXPECT_EQ(result.GetErrorCode(5), 0);
    EXPECT_EQ(result.GetErrorText(5).GetLength(), 0);
    EXPECT_EQ(result.GetWarningText(0).GetLength(), 0);
    EXPECT_EQ(result.GetInfoCode(0xFFFFFFFFu), 0);
    EXPECT_EQ(Std(result.GetErrorText(1)), "two");
}

TEST(Result, AppendKeepsKindsAndOrder)
{
    Result a;
    a.Add(12, "first");
    Result b;
    b.Add(12, "second");
    b.Add(12, "third");
    b.Add(5, "error");
    a.Append(b);
    ASSERT_EQ(a.GetNumberOfWarnings(), 3u);
    EXPECT_EQ(Std(a.GetWarningText(0)), "first");
    EXPECT_EQ(Std(a.GetWarningText(2)), "third");
    EXPECT_EQ(a.GetNumberOfErrors(), 1u);

    a.Append(a);
    EXPECT_EQ(a.GetNumberOfWarnings(), 6u);
    EXPECT_EQ(Std(a.GetWarningText(3)), "first");
}

TEST(Result, CopiesAreIndependent)
{
    Result a;
    a.Add(7, "an attribute text long enough to be kept on the heap: %d", 42);
    Result b;
    b.Add(12, "replaced");
    b = a;
    a.Clear();
    EXPECT_FALSE(a.HasErrors());
    EXPECT_FALSE(b.HasWarnings());
    EXPECT_EQ(Std(b.GetErrorText(0)), "an attribute text long enough to be kept on the heap: 42");
}
} // namespace
