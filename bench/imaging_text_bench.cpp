// Rasterising a paragraph: the engine's outline rasterizer drawing every glyph of a laid-out paragraph into an L8
// surface, against FreeType rendering the same glyph outlines at the same positions into an 8-bit bitmap.
#include "engine/imaging/outline_rasterizer.h"
#include "engine/imaging/tests/freetype_font.h"
#include "engine/imaging/video_surface.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{
using namespace Vesk;

const std::string kParagraph =
    "The expert reconstructs the collision from the marks on the road, the resting positions of the vehicles and "
    "the statements of the witnesses, then writes the report that the court reads. Every figure is checked twice.";
constexpr Float kSize = 16.0f;
constexpr UInt32 kWidth = 640;
constexpr UInt32 kHeight = 128;

struct Placed
{
    const Resource::IOutline* outline;
    Float x;
    Float y;
};

// The glyphs of the paragraph on lines of the surface's width, advances rounded to pixels.
std::vector<Placed> Layout(const Testing::FreeTypeFont& font)
{
    std::vector<Placed> placed;
    Float x = 2;
    Float y = kHeight - 16;
    for (unsigned char c : kParagraph)
    {
        const Resource::IOutline* outline = font.FindOutline(c);
        const Float advance = static_cast<Float>(static_cast<int>(outline->GetAdvance() * kSize + 0.5f));
        if (x + advance > kWidth - 2)
        {
            x = 2;
            y -= 20;
        }
        placed.push_back({outline, x, y});
        x += advance;
    }
    return placed;
}

void BM_Paragraph_EngineRasterizer(benchmark::State& state)
{
    const Testing::FreeTypeFont font("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", kParagraph);
    const std::vector<Placed> glyphs = Layout(font);
    Util::OutlineRasterizer* rasterizer = Util::AcquireOutlineRasterizer();
    Util::VideoSurface surface(IEnums::PixelFormat::L8, kWidth, kHeight);
    for (auto _ : state)
    {
        std::memset(surface.GetMutablePixels().GetData(), 0, surface.GetPixels().GetByteSize());
        const Util::OutlineRasterizer::Handle* handle = rasterizer->BeginRasterizing();
        for (const Placed& g : glyphs)
        {
            rasterizer->Rasterize(handle, g.outline, Color(1, 1, 1, 1), Color(0, 0, 0, 0), &surface, g.x, g.y, kSize,
                                  kSize, 0.0f);
        }
        rasterizer->EndRasterizing(handle);
        benchmark::ClobberMemory();
    }
    Util::ReleaseOutlineRasterizer(rasterizer);
    state.SetItemsProcessed(state.iterations() * glyphs.size());
}

void BM_Paragraph_FreeTypeRendering(benchmark::State& state)
{
    const Testing::FreeTypeFont font("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", kParagraph);
    const std::vector<Placed> glyphs = Layout(font);
    FT_Library library;
    FT_Init_FreeType(&library);
    std::vector<UInt8> pixels(kWidth * kHeight);
    FT_Bitmap bitmap{};
    bitmap.rows = kHeight;
    bitmap.width = kWidth;
    bitmap.pitch = kWidth;
    bitmap.buffer = pixels.data();
    bitmap.num_grays = 256;
    bitmap.pixel_mode = FT_PIXEL_MODE_GRAY;
    std::vector<FT_Vector> points;
    std::vector<char> tags;
    std::vector<short> contours;
    for (auto _ : state)
    {
        std::memset(pixels.data(), 0, pixels.size());
        for (const Placed& g : glyphs)
        {
            const UInt32 n = g.outline->GetNumberOfPoints();
            if (n == 0)
            {
                continue;
            }
            points.resize(n);
            tags.resize(n);
            for (UInt32 i = 0; i < n; ++i)
            {
                points[i].x = static_cast<SInt32>((kSize * g.outline->GetPoints()[2 * i] + g.x) * 64.0f);
                points[i].y = static_cast<SInt32>((g.outline->GetPoints()[2 * i + 1] * kSize + g.y) * 64.0f);
                tags[i] = static_cast<char>(g.outline->GetPointTags()[i]);
            }
            contours.assign(g.outline->GetContourEnds(),
                            g.outline->GetContourEnds() + g.outline->GetNumberOfContours());
            FT_Outline outline{};
            outline.n_points = static_cast<short>(n);
            outline.n_contours = static_cast<short>(contours.size());
            outline.points = points.data();
            outline.tags = tags.data();
            outline.contours = contours.data();
            FT_Outline_Get_Bitmap(library, &outline, &bitmap);
        }
        benchmark::ClobberMemory();
    }
    FT_Done_FreeType(library);
    state.SetItemsProcessed(state.iterations() * glyphs.size());
}
} // namespace

BENCHMARK(BM_Paragraph_EngineRasterizer)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Paragraph_FreeTypeRendering)->Unit(benchmark::kMicrosecond);
