#include "platform/mfc/cstring.h"
#include "platform/mfc/rect.h"

#include <gtest/gtest.h>

#include <cstdio>

TEST(CString, SlicingClampsOutOfRangeArguments)
{
    CString s("Kestrova");
    struct Case
    {
        CString got;
        const char* want;
    };
    const Case cases[] = {
        {s.Left(3), "Kes"},
        {s.Left(99), "Kestrova"},
        {s.Left(-1), ""},
        {s.Right(4), "rova"},
        {s.Right(99), "Kestrova"},
        {s.Mid(3), "trova"},
        {s.Mid(3, 2), "tr"},
        {s.Mid(20), ""},
        {s.Mid(-2, 3), "Kes"},
        {s.Mid(6, 9), "va"},
        {s.SpanIncluding("Kes"), "Kes"},
        {s.SpanExcluding("o"), "Kestr"},
    };
    for (const Case& c : cases)
    {
        EXPECT_STREQ(c.got, c.want);
    }
}

TEST(CString, FindAndReplace)
{
    CString s("a.b.c");
    EXPECT_EQ(s.Find('.'), 1);
    EXPECT_EQ(s.Find('.', 2), 3);
    EXPECT_EQ(s.Find("b.c"), 2);
    EXPECT_EQ(s.Find('x'), -1);
    EXPECT_EQ(s.Find('.', 99), -1);
    EXPECT_EQ(s.ReverseFind('.'), 3);
    EXPECT_EQ(s.FindOneOf("cb"), 2);
    EXPECT_EQ(s.Replace(".", "::"), 2);
    EXPECT_STREQ(s, "a::b::c");
    EXPECT_EQ(s.Replace("", "x"), 0);
    EXPECT_EQ(s.Remove(':'), 4);
    EXPECT_STREQ(s, "abc");
    s.Insert(1, "XY");
    s.Delete(0);
    EXPECT_STREQ(s, "XYbc");
}

TEST(CString, TrimCaseAndCompare)
{
    CString s("  \tGr\xC3\xBC\xC3\x9F Dich \r\n");
    s.Trim();
    EXPECT_STREQ(s, "Gr\xC3\xBC\xC3\x9F Dich");
    s.MakeUpper(); // non-ASCII bytes stay as they are
    EXPECT_STREQ(s, "GR\xC3\xBC\xC3\x9F DICH");
    EXPECT_EQ(CString("abc").CompareNoCase("ABC"), 0);
    EXPECT_LT(CString("abc").Compare("abd"), 0);
    CString x("xxhixx");
    EXPECT_STREQ(x.Trim('x'), "hi");
    EXPECT_TRUE(CString("a") == "a");
    EXPECT_TRUE("b" != CString("a"));
}

TEST(CString, FormatMatchesPrintf)
{
    char expected[128];
    std::snprintf(expected, sizeof expected, "%s %5.2f %-4d|%x", "v", 3.14159, 42, 255);
    CString s;
    s.Format("%s %5.2f %-4d|%x", "v", 3.14159, 42, 255);
    EXPECT_STREQ(s, expected);
    s.AppendFormat("%03d", 7);
    EXPECT_STREQ(s.Right(3), "007");
    CString big;
    big.Format("%0500d", 1); // longer than any fixed buffer
    EXPECT_EQ(big.GetLength(), 500);
}

TEST(CString, TokenizeSkipsEmptyTokens)
{
    CString s(";a;;bc;");
    int pos = 0;
    std::vector<std::string> tokens;
    for (CString t = s.Tokenize(";", pos); pos != -1; t = s.Tokenize(";", pos))
    {
        tokens.push_back(t.Str());
    }
    EXPECT_EQ(tokens, (std::vector<std::string>{"a", "bc"}));
}

TEST(CString, BufferAccess)
{
    CString s;
    char* p = s.GetBuffer(10);
    std::snprintf(p, 10, "abc");
    s.ReleaseBuffer();
    EXPECT_EQ(s.GetLength(), 3);
    EXPECT_FALSE(CString().LoadString(1)); // no resource module loaded
}

TEST(CRect, GeometryRules)
{
    CRect r(10, 20, 30, 60);
    EXPECT_EQ(r.Width(), 20);
    EXPECT_EQ(r.Height(), 40);
    EXPECT_EQ(r.CenterPoint(), CPoint(20, 40));
    EXPECT_TRUE(r.PtInRect(CPoint(10, 20)));
    EXPECT_FALSE(r.PtInRect(CPoint(30, 20))); // right edge is outside
    CRect i;
    EXPECT_FALSE(i.IntersectRect(&r, CRect(30, 0, 40, 10)));
    EXPECT_TRUE(i.IsRectNull());
    EXPECT_TRUE(i.IntersectRect(&r, CRect(25, 50, 99, 99)));
    EXPECT_EQ(i, CRect(25, 50, 30, 60));
    CRect u;
    EXPECT_TRUE(u.UnionRect(&r, CRect(0, 0, 1, 1)));
    EXPECT_EQ(u, CRect(0, 0, 30, 60));
    CRect n(5, 5, 1, 1);
    n.NormalizeRect();
    EXPECT_EQ(n, CRect(1, 1, 5, 5));
    r.InflateRect(1, 2);
    EXPECT_EQ(r, CRect(9, 18, 31, 62));
    EXPECT_EQ(CPoint(5, 5) - CPoint(2, 1), CSize(3, 4));
}
