#include "engine/imaging/outline_rasterizer.h"

#include "engine/imaging/tests/freetype_font.h"
#include "engine/imaging/video_surface.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace Vesk
{
namespace
{
using PF = IEnums::PixelFormat;
using Util::OutlineRasterizer;
using Util::VideoSurface;

constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// A closed polygon of on-curve points.
Testing::FreeTypeOutline Polygon(std::vector<Float> points, UInt32 flags = 0)
{
    Testing::FreeTypeOutline outline;
    outline.points = std::move(points);
    outline.tags.assign(outline.points.size() / 2, 1);
    outline.ends = {static_cast<UInt16>(outline.tags.size() - 1)};
    outline.flags = flags;
    return outline;
}

// FreeType's own rendering of the outline placed as the rasterizer places it: 26.6 points truncated toward zero,
// rendered into an 8-bit bitmap whose top row is the surface's top row.
std::vector<UInt8> FreeTypeCoverage(const Resource::IOutline& glyph, Float x, Float y, Float scale, UInt32 sizeX,
                                    UInt32 sizeY)
{
    FT_Library library;
    FT_Init_FreeType(&library);
    std::vector<FT_Vector> points(glyph.GetNumberOfPoints());
    std::vector<char> tags(glyph.GetNumberOfPoints());
    std::vector<short> contours(glyph.GetContourEnds(), glyph.GetContourEnds() + glyph.GetNumberOfContours());
    for (UInt32 i = 0; i < points.size(); ++i)
    {
        points[i].x = static_cast<SInt32>((scale * glyph.GetPoints()[2 * i] + x) * 64.0f);
        points[i].y = static_cast<SInt32>((glyph.GetPoints()[2 * i + 1] * scale + y) * 64.0f);
        tags[i] = static_cast<char>(glyph.GetPointTags()[i]);
    }
    FT_Outline outline{};
    outline.n_points = static_cast<short>(points.size());
    outline.n_contours = static_cast<short>(contours.size());
    outline.points = points.data();
    outline.tags = tags.data();
    outline.contours = contours.data();
    outline.flags = (glyph.GetOutlineFlags() & 2) ? FT_OUTLINE_EVEN_ODD_FILL : 0;
    std::vector<UInt8> coverage(static_cast<std::size_t>(sizeX) * sizeY, 0);
    FT_Bitmap bitmap{};
    bitmap.rows = sizeY;
    bitmap.width = sizeX;
    bitmap.pitch = static_cast<int>(sizeX);
    bitmap.buffer = coverage.data();
    bitmap.num_grays = 256;
    bitmap.pixel_mode = FT_PIXEL_MODE_GRAY;
    FT_Raster_Params params{};
    params.target = &bitmap;
    params.source = &outline;
    params.flags = FT_RASTER_FLAG_AA;
    EXPECT_EQ(FT_Outline_Render(library, &outline, &params), 0);
    FT_Done_FreeType(library);
    return coverage;
}

struct RasterizerFixture : testing::Test
{
    RasterizerFixture() : rasterizer(Util::AcquireOutlineRasterizer()) {}
    ~RasterizerFixture() override { Util::ReleaseOutlineRasterizer(rasterizer); }

    Bool Draw(const Resource::IOutline& outline, IVideoSurface& surface, Float x, Float y, Float scale,
              const Color& color = Color(1, 1, 1, 1), Float strength = 0.0f)
    {
        const OutlineRasterizer::Handle* handle = rasterizer->BeginRasterizing();
        EXPECT_NE(handle, nullptr);
        const Bool ok =
            rasterizer->Rasterize(handle, &outline, color, Color(0, 0, 0, 0), &surface, x, y, scale, scale, strength);
        EXPECT_TRUE(rasterizer->EndRasterizing(handle));
        return ok;
    }

    OutlineRasterizer* rasterizer;
};

TEST_F(RasterizerFixture, PixelAlignedSquareIsFullInsideAndEmptyOutside)
{
    VideoSurface surface(PF::L8, 8, 8);
    const auto square = Polygon({2, 2, 2, 6, 6, 6, 6, 2});
    ASSERT_TRUE(Draw(square, surface, 0, 0, 1));
    for (UInt32 row = 0; row < 8; ++row)
    {
        for (UInt32 x = 0; x < 8; ++x)
        {
            const UInt32 yUp = 7 - row; // the rasterizer counts rows up from the bottom
            const Bool inside = x >= 2 && x < 6 && yUp >= 2 && yUp < 6;
            EXPECT_EQ(surface.GetPixels().GetData()[row * 8 + x], inside ? 255 : 0) << x << ", " << row;
        }
    }
    EXPECT_EQ(FreeTypeCoverage(square, 0, 0, 1, 8, 8),
              std::vector<UInt8>(surface.GetPixels().GetData(), surface.GetPixels().GetData() + 64));
}

TEST_F(RasterizerFixture, GlyphCoverageMatchesFreeTypesRendering)
{
    Testing::FreeTypeFont font(kFontPath, "g@&Q%");
    ASSERT_TRUE(font.IsLoaded());
    for (char c : std::string("g@&Q%"))
    {
        SCOPED_TRACE(c);
        const Resource::IOutline* glyph = font.FindOutline(static_cast<UInt8>(c));
        ASSERT_NE(glyph, nullptr);
        for (Float scale : {13.0f, 37.5f})
        {
            const UInt32 size = 64;
            VideoSurface surface(PF::L8, size, size);
            ASSERT_TRUE(Draw(*glyph, surface, 5.3f, 14.7f, scale));
            const std::vector<UInt8> expected = FreeTypeCoverage(*glyph, 5.3f, 14.7f, scale, size, size);
            const UInt8* actual = surface.GetPixels().GetData();
            UInt32 inked = 0;
            for (UInt32 i = 0; i < size * size; ++i)
            {
                ASSERT_EQ(actual[i], expected[i]) << "pixel " << i;
                inked += actual[i] != 0 ? 1 : 0;
            }
            EXPECT_GT(inked, 20u);
        }
    }
}

TEST_F(RasterizerFixture, SpanWritersComposite)
{
    const auto everything = Polygon({0, 0, 0, 4, 4, 4, 4, 0});
    VideoSurface rgba(PF::R8_G8_B8_A8, 4, 4);
    ASSERT_TRUE(Draw(everything, rgba, 0, 0, 1));
    EXPECT_EQ(rgba.GetPixels().GetData()[5], 255);
    EXPECT_EQ(rgba.GetPixels().GetData()[7], 255);
    // Half coverage: a square shifted by half a pixel covers the edge pixels by 128 (over zero bytes: 128 each).
    VideoSurface half(PF::R8_G8_B8_A8, 4, 1);
    const auto strip = Polygon({0.5f, 0, 0.5f, 1, 1, 1, 1, 0});
    ASSERT_TRUE(Draw(strip, half, 0, 0, 1));
    for (UInt32 c = 0; c < 4; ++c)
    {
        EXPECT_EQ(half.GetPixels().GetData()[c], 128) << c;
    }
    // Grey text over L8: p = (L * c >> 8) + (p * (255 - c) >> 8).
    VideoSurface grey(PF::L8, 4, 4);
    grey.Fill(Color(0.4f, 0.4f, 0.4f, 1));
    const UInt32 before = grey.GetPixels().GetData()[0];
    ASSERT_TRUE(Draw(everything, grey, 0, 0, 1, Color(0.5f, 0.5f, 0.5f, 1)));
    EXPECT_EQ(grey.GetPixels().GetData()[0], ((127u * 255) >> 8) + ((before * 0) >> 8));
    // Red over RGB ignores alpha; the colour's alpha drives RGBA.
    VideoSurface rgb(PF::R8_G8_B8, 4, 4);
    ASSERT_TRUE(Draw(everything, rgb, 0, 0, 1, Color(1, 0, 0, 0.5f)));
    EXPECT_EQ(rgb.GetPixels().GetData()[0], 255 * 255 / 256);
    EXPECT_EQ(rgb.GetPixels().GetData()[1], 0);
    VideoSurface alpha(PF::A8, 4, 4);
    ASSERT_TRUE(Draw(everything, alpha, 0, 0, 1, Color(0, 0, 0, 0.5f)));
    EXPECT_EQ(alpha.GetPixels().GetData()[0], (128u * 255) >> 8);
    VideoSurface floats(PF::RF32_GF32_BF32_AF32, 4, 4);
    EXPECT_FALSE(Draw(everything, floats, 0, 0, 1));
}

TEST_F(RasterizerFixture, PlacementOutlinesAndEmboldening)
{
    // A glyph at y = 0 sits on the bottom row.
    VideoSurface surface(PF::L8, 4, 4);
    ASSERT_TRUE(Draw(Polygon({0, 0, 0, 1, 1, 1, 1, 0}), surface, 0, 0, 1));
    EXPECT_EQ(surface.GetPixels().GetData()[12], 255);
    EXPECT_EQ(surface.GetPixels().GetData()[0], 0);

    Testing::FreeTypeOutline empty;
    EXPECT_TRUE(Draw(empty, surface, 0, 0, 1));
    auto broken = Polygon({0, 0, 0, 1, 1, 1, 1, 0, 2, 2, 3, 3, 2, 3});
    broken.ends = {5};
    EXPECT_FALSE(Draw(broken, surface, 0, 0, 1)); // the last contour ends at 5 with 7 points
    // Contour ends from a font file that run backwards or past the points are refused before the emboldening walk
    // follows them.
    for (const std::vector<UInt16>& ends : {std::vector<UInt16>{5, 2, 6}, std::vector<UInt16>{9, 6}})
    {
        broken.ends = ends;
        EXPECT_FALSE(Draw(broken, surface, 0, 0, 1, Color(1, 1, 1, 1), 1.0f));
    }

    // Emboldening grows the filled area; strength 0 leaves the shape alone.
    const auto square = Polygon({4, 4, 4, 12, 12, 12, 12, 4}, 0x10000);
    VideoSurface plain(PF::L8, 16, 16);
    VideoSurface bold(PF::L8, 16, 16);
    ASSERT_TRUE(Draw(square, plain, 0, 0, 1));
    ASSERT_TRUE(Draw(square, bold, 0, 0, 1, Color(1, 1, 1, 1), 1.0f));
    UInt32 plainInk = 0;
    UInt32 boldInk = 0;
    for (UInt32 i = 0; i < 256; ++i)
    {
        plainInk += plain.GetPixels().GetData()[i];
        boldInk += bold.GetPixels().GetData()[i];
    }
    EXPECT_EQ(plainInk, 64u * 255);
    EXPECT_GT(boldInk, plainInk + 20u * 255);
}

TEST_F(RasterizerFixture, SectionProtocol)
{
    testing::internal::CaptureStderr();
    EXPECT_FALSE(rasterizer->EndRasterizing(nullptr));
    const OutlineRasterizer::Handle* handle = rasterizer->BeginRasterizing();
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(rasterizer->BeginRasterizing(), nullptr); // same thread, section open
    OutlineRasterizer::Handle stranger;
    EXPECT_FALSE(rasterizer->EndRasterizing(&stranger));
    VideoSurface surface(PF::L8, 2, 2);
    const auto square = Polygon({0, 0, 0, 1, 1, 1, 1, 0});
    EXPECT_FALSE(
        rasterizer->Rasterize(&stranger, &square, Color(1, 1, 1, 1), Color(0, 0, 0, 0), &surface, 0, 0, 1, 1, 0));
    // Another thread waits for the section to end.
    Bool otherGotIn = false;
    std::thread other(
        [&]
        {
            const OutlineRasterizer::Handle* second = rasterizer->BeginRasterizing();
            otherGotIn = second != nullptr;
            rasterizer->EndRasterizing(second);
        });
    EXPECT_TRUE(rasterizer->EndRasterizing(handle));
    other.join();
    EXPECT_TRUE(otherGotIn);
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("Not within a BeginRasterizing()/EndRasterizing() section."), std::string::npos);
    EXPECT_NE(errors.find("Already within a BeginRasterizing()/EndRasterizing() section."), std::string::npos);
    EXPECT_NE(errors.find("Wrong handle."), std::string::npos);

    OutlineRasterizer* notShared = nullptr;
    EXPECT_FALSE(Util::ReleaseOutlineRasterizer(notShared));
    OutlineRasterizer* second = Util::AcquireOutlineRasterizer();
    EXPECT_EQ(second, rasterizer);
    EXPECT_TRUE(Util::ReleaseOutlineRasterizer(second));
    EXPECT_EQ(second, nullptr);
}
} // namespace
} // namespace Vesk
