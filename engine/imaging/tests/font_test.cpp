#include "engine/imaging/font.h"

#include "engine/base/string.h"
#include "engine/imaging/outline_rasterizer.h"
#include "engine/imaging/tests/freetype_font.h"
#include "engine/imaging/video_surface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace Vesk
{
namespace
{
using PF = IEnums::PixelFormat;
using AX = IEnums::TextAlignmentX;
using AY = IEnums::TextAlignmentY;

constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const std::string kCharacters = " abcdefghijklmnopqrstuvwxyzAVTWo.0123456789,";

Float Round(Float v)
{
    return v < 0 ? std::ceil(v - 0.5f) : std::floor(v + 0.5f);
}

struct FontFixture : testing::Test
{
    FontFixture() : resource(kFontPath, kCharacters), font(&resource, kSize) {}

    // The width of a one-line text from FreeType's own advances and kerning, rounded per character as the layout
    // rounds them.
    Float ExpectedWidth(const std::string& text) const
    {
        Float width = 0;
        UInt32 previous = 0;
        for (unsigned char c : text)
        {
            width += Round(resource.Advance(c) * kSize);
            if (previous != 0)
            {
                width += Round(resource.GetKerning(previous, c) * kSize);
            }
            previous = c;
        }
        return width;
    }

    Float LineHeight() const { return Round(resource.GetFace()->height / resource.GetUnits() * kSize); }

    static constexpr Float kSize = 20.0f;
    Testing::FreeTypeFont resource;
    Util::Font font;
};

TEST_F(FontFixture, OneLineMatchesFreeTypeAdvancesAndKerning)
{
    ASSERT_TRUE(resource.IsLoaded());
    ASSERT_TRUE(resource.HasKerning()) << "the reference font carries kerning pairs";
    EXPECT_NE(Round(resource.GetKerning('A', 'V') * kSize), 0.0f);
    for (const std::string text : {"AV", "To", "WAVE", "kerning matters"})
    {
        SCOPED_TRACE(text);
        Float sizeX = 0;
        Float sizeY = 0;
        ASSERT_TRUE(font.GetTextSize(String(text.c_str()), false, 0, 0, 0, 0, sizeX, sizeY));
        std::string withoutMissing;
        for (char c : text)
        {
            if (kCharacters.find(c) != std::string::npos || c == ' ')
            {
                withoutMissing += c;
            }
        }
        EXPECT_EQ(sizeX, ExpectedWidth(withoutMissing));
        EXPECT_EQ(sizeY, LineHeight());
    }
}

TEST_F(FontFixture, LineBreaking)
{
    const Float a = Round(resource.Advance('a') * kSize);
    const Float space = Round(resource.Advance(' ') * kSize);
    const Float b = Round(resource.Advance('b') * kSize);
    UInt32 lineEnd;
    UInt32 nextStart;
    Float width;
    Bool broken;
    // "a b" narrower than the whole but wider than "a ": "a" on the first line, "b" starts the second.
    ASSERT_TRUE(font.GetLine("a b", 0, 3, a + space + b - 1, lineEnd, nextStart, width, broken));
    EXPECT_EQ(lineEnd, 1u);
    EXPECT_EQ(nextStart, 2u);
    EXPECT_EQ(width, a);
    EXPECT_TRUE(broken);
    // A word wider than the limit breaks between characters; a glyph wider than the limit stays alone.
    ASSERT_TRUE(font.GetLine("abab", 0, 4, a + b + 1, lineEnd, nextStart, width, broken));
    EXPECT_EQ(lineEnd, 2u);
    EXPECT_EQ(nextStart, 2u);
    ASSERT_TRUE(font.GetLine("ab", 0, 2, 2, lineEnd, nextStart, width, broken));
    EXPECT_EQ(lineEnd, 1u);
    EXPECT_EQ(width, a);
    // Newline and NUL.
    ASSERT_TRUE(font.GetLine("ab\ncd", 0, 5, 1e9f, lineEnd, nextStart, width, broken));
    EXPECT_EQ(lineEnd, 3u);
    EXPECT_TRUE(broken);
    ASSERT_TRUE(font.GetLine("ab\0cd", 0, 5, 1e9f, lineEnd, nextStart, width, broken));
    EXPECT_EQ(lineEnd, 2u);
    EXPECT_FALSE(broken);
    // Invalid UTF-8 is reported.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(font.GetLine("a\xff", 0, 2, 1e9f, lineEnd, nextStart, width, broken));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("to UTF32 at position 1"), std::string::npos);
}

TEST_F(FontFixture, TextSizes)
{
    Float x;
    Float y;
    ASSERT_TRUE(font.GetTextSize(String("ab\n"), false, 0, 0, 0, 0, x, y));
    Float x1;
    Float y1;
    ASSERT_TRUE(font.GetTextSize(String("ab"), false, 0, 0, 0, 0, x1, y1));
    EXPECT_EQ(y, y1 + LineHeight()); // the empty last line counts
    EXPECT_EQ(x, x1);
    ASSERT_TRUE(font.GetTextSize(String(""), false, 0, 0, 0, 0, x, y));
    EXPECT_EQ(x, 0);
    ASSERT_TRUE(font.GetTextSize(String(std::string(300, 'W').c_str()), false, 0, 0, 0, 0, x, y));
    EXPECT_EQ(x, 2048);
    // Missing characters are skipped and the kerning pair forms across them.
    ASSERT_TRUE(font.GetTextSize(String("A#V"), false, 0, 0, 0, 0, x, y));
    EXPECT_EQ(x, ExpectedWidth("AV"));
    // Wrapping: two lines.
    ASSERT_TRUE(font.GetTextSize(String("abc abc"), true, 0, 0, ExpectedWidth("abc a"), 0, x, y));
    EXPECT_EQ(x, ExpectedWidth("abc"));
    EXPECT_EQ(y, 2 * LineHeight());
    Util::Font noFont(nullptr, 10);
    EXPECT_FALSE(noFont.GetTextSize(String("a"), false, 0, 0, 0, 0, x, y));
}

TEST_F(FontFixture, SameDigitWidthCentresNarrowDigits)
{
    font.SetUseSameDigitWidth(true);
    const Float digit = Round(resource.Advance('0') * kSize);
    Float x;
    Float y;
    ASSERT_TRUE(font.GetTextSize(String("1818"), false, 0, 0, 0, 0, x, y));
    EXPECT_EQ(x, 4 * digit);

    // The font's digits share one advance: a wider digit width leaves room around each. A digit sits in the middle
    // of its digit advance: as if drawn alone, moved by half the difference.
    font.SetDigitWidth(1.5f);
    const Float wide = Round(resource.Advance('0') * 1.5f * kSize);
    const Float one = Round(resource.Advance('1') * kSize);
    ASSERT_LT(one, wide);
    auto draw = [&](Util::VideoSurface& surface, Float x)
    {
        return font.RenderText(String("1"), Color(1, 1, 1, 1), Color(0, 0, 0, 1), true, false, x, 0, 0, 0, AX::LEFT,
                               AY::TOP, &surface);
    };
    Util::VideoSurface centred(PF::L8, 60, 30);
    ASSERT_TRUE(draw(centred, 10));
    font.SetUseSameDigitWidth(false);
    Util::VideoSurface moved(PF::L8, 60, 30);
    ASSERT_TRUE(draw(moved, 10 + (wide - one) * 0.5f));
    const ConstData& a = centred.GetPixels();
    EXPECT_TRUE(std::equal(a.GetData(), a.GetData() + a.GetByteSize(), moved.GetPixels().GetData()));
    Util::VideoSurface plain(PF::L8, 60, 30);
    ASSERT_TRUE(draw(plain, 10));
    EXPECT_FALSE(std::equal(a.GetData(), a.GetData() + a.GetByteSize(), plain.GetPixels().GetData()));
}

// A box of size X 0 takes the text's own width; with letter spacing and word wrap, the widest line still fits it and
// the text is laid out as without wrapping.
TEST_F(FontFixture, WrappingInTheTextsOwnWidthKeepsItsLines)
{
    font.SetSpacing(0.1f); // 2 pixels after every character
    const String text("ab cd\nabcd");
    Util::VideoSurface wrapped(PF::L8, 120, 60);
    ASSERT_TRUE(font.RenderText(text, Color(1, 1, 1, 1), Color(0, 0, 0, 1), true, true, 0, 0, 0, 0, AX::LEFT, AY::TOP,
                                &wrapped));
    Util::VideoSurface unwrapped(PF::L8, 120, 60);
    ASSERT_TRUE(font.RenderText(text, Color(1, 1, 1, 1), Color(0, 0, 0, 1), true, false, 0, 0, 0, 0, AX::LEFT, AY::TOP,
                                &unwrapped));
    const ConstData& a = wrapped.GetPixels();
    EXPECT_TRUE(std::equal(a.GetData(), a.GetData() + a.GetByteSize(), unwrapped.GetPixels().GetData()));
}

// Drawing failures are reported and never leave the rasterizer's section open: the next text draws.
TEST_F(FontFixture, RenderFailuresReportAndCloseTheSection)
{
    Util::VideoSurface surface(PF::L8, 100, 40);
    auto draw = [&](Float x)
    {
        return font.RenderText(String("ab"), Color(1, 1, 1, 1), Color(0, 0, 0, 1), true, false, x, 0, 0, 0, AX::LEFT,
                               AY::TOP, &surface);
    };
    Util::OutlineRasterizer* rasterizer = Util::AcquireOutlineRasterizer();
    const Util::OutlineRasterizer::Handle* open = rasterizer->BeginRasterizing();
    ASSERT_NE(open, nullptr);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(draw(0));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Failed to begin rasterizing."), std::string::npos);
    ASSERT_TRUE(rasterizer->EndRasterizing(open));
    ASSERT_TRUE(Util::ReleaseOutlineRasterizer(rasterizer));

    // A pen position beyond what 26.6 fixed point holds fails the first glyph, which ends at byte 1.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(draw(1e9f));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Failed to rasterize outline 1."), std::string::npos);
    EXPECT_TRUE(draw(0));
}

// The leftmost and rightmost inked columns of an L8 surface.
std::pair<SInt32, SInt32> InkedColumns(const IVideoSurface& surface)
{
    SInt32 left = -1;
    SInt32 right = -1;
    for (UInt32 x = 0; x < surface.GetSizeX(); ++x)
    {
        for (UInt32 y = 0; y < surface.GetSizeY(); ++y)
        {
            if (surface.GetPixels().GetData()[y * surface.GetBytesPerRow() + x] != 0)
            {
                left = left < 0 ? static_cast<SInt32>(x) : left;
                right = static_cast<SInt32>(x);
            }
        }
    }
    return {left, right};
}

TEST_F(FontFixture, RenderTextAlignsInItsBox)
{
    Util::VideoSurface left(PF::L8, 200, 40);
    ASSERT_TRUE(font.RenderText(String("To"), Color(1, 1, 1, 1), Color(0, 0, 0, 1), true, false, 10, 0, 180, 40,
                                AX::LEFT, AY::TOP, &left));
    Util::VideoSurface right(PF::L8, 200, 40);
    ASSERT_TRUE(font.RenderText(String("To"), Color(1, 1, 1, 1), Color(0, 0, 0, 1), true, false, 10, 0, 180, 40,
                                AX::RIGHT, AY::TOP, &right));
    const auto l = InkedColumns(left);
    const auto r = InkedColumns(right);
    ASSERT_GE(l.first, 0);
    // The right-aligned text is the left one moved by the box width less the text width.
    EXPECT_EQ(r.first - l.first, static_cast<SInt32>(180 - ExpectedWidth("To")));
    EXPECT_EQ(r.second - l.second, r.first - l.first);

    // BASE_LINE places the text as TOP does; BOTTOM moves it down by the free height.
    Util::VideoSurface baseLine(PF::L8, 200, 40);
    ASSERT_TRUE(font.RenderText(String("To"), Color(1, 1, 1, 1), Color(0, 0, 0, 1), true, false, 10, 0, 180, 40,
                                AX::LEFT, AY::BASE_LINE, &baseLine));
    EXPECT_TRUE(
        std::equal(left.GetPixels().GetData(), left.GetPixels().GetData() + 8000, baseLine.GetPixels().GetData()));
    // The glyphs drawn through the surface forward to the font.
    Util::VideoSurface forwarded(PF::L8, 200, 40);
    ASSERT_TRUE(forwarded.RenderText(&font, String("To"), Color(1, 1, 1, 1), Color(0, 0, 0, 1), true, false, 10, 0, 180,
                                     40, AX::LEFT, AY::TOP));
    EXPECT_TRUE(
        std::equal(left.GetPixels().GetData(), left.GetPixels().GetData() + 8000, forwarded.GetPixels().GetData()));
    // Blur 10 at size 20 blurs with sigma 2: the edges soften.
    font.SetBlur(10);
    Util::VideoSurface blurred(PF::L8, 200, 40);
    ASSERT_TRUE(font.RenderText(String("To"), Color(1, 1, 1, 1), Color(0, 0, 0, 1), true, false, 10, 0, 180, 40,
                                AX::LEFT, AY::TOP, &blurred));
    EXPECT_LT(InkedColumns(blurred).first, l.first);
}
} // namespace
} // namespace Vesk
