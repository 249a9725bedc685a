// The debug font rendered at build time, read back as the engine reads it, and checked against its picture.
#include "engine/resource/font.h"
#include "testing/whole_file.h"
#include "tools/font_map_writer/font_map.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace Vesk;
using namespace Vesk::Resource;

namespace
{
// Rendering fills Cairo's and fontconfig's process-wide caches; empty them at the end so that the leak checker sees
// only what the tests themselves leave behind.
class FontCacheCleanup : public testing::Environment
{
public:
    void TearDown() override
    {
        cairo_debug_reset_static_data();
        FcFini();
    }
};
const testing::Environment* const kFontCacheCleanup = testing::AddGlobalTestEnvironment(new FontCacheCleanup);

// A glyph's cell in picture pixels; the texture coordinates of the map are whole pixels over the picture size.
struct Cell
{
    int x1, y1, x2, y2;
};

Cell ToCell(const IRectangle& glyph, int width, int height)
{
    return {static_cast<int>(std::lround(glyph.GetTexCoordX1() * static_cast<float>(width))),
            static_cast<int>(std::lround(glyph.GetTexCoordY1() * static_cast<float>(height))),
            static_cast<int>(std::lround(glyph.GetTexCoordX2() * static_cast<float>(width))),
            static_cast<int>(std::lround(glyph.GetTexCoordY2() * static_cast<float>(height)))};
}
} // namespace

TEST(DebugFont, ReadsBackAsANativeFontMatchingItsPicture)
{
    const std::vector<UInt8> bytes = TestSupport::ReadWholeBytes(KES_DEBUG_FONT_FILE);
    ASSERT_FALSE(bytes.empty()) << KES_DEBUG_FONT_FILE;
    const ConstData data(bytes.data(), bytes.size());
    Result result;
    Bool releasable = true;
    IObject* object = NativeFont::Create(nullptr, nullptr, IEnums::ResourceType::FONT, nullptr, String("font"),
                                         String("font.vfnt"), IEnums::FileCategory::ROOT, data, releasable, result);
    ASSERT_NE(object, nullptr) << result.GetErrorsString().Begin();
    const IFont* font = dynamic_cast<const IFont*>(object);
    ASSERT_EQ(font->GetNumberOfGlyphs(), 95u);
    EXPECT_FALSE(font->HasOutlines());
    EXPECT_FALSE(font->HasKerning());

    cairo_surface_t* picture = cairo_image_surface_create_from_png(KES_DEBUG_FONT_MAP);
    ASSERT_EQ(cairo_surface_status(picture), CAIRO_STATUS_SUCCESS);
    const int width = cairo_image_surface_get_width(picture);
    const int height = cairo_image_surface_get_height(picture);
    const int stride = cairo_image_surface_get_stride(picture);
    const UInt8* pixels = cairo_image_surface_get_data(picture);
    ASSERT_EQ(cairo_image_surface_get_format(picture), CAIRO_FORMAT_ARGB32);
    auto pixel = [&](int x, int y) { return reinterpret_cast<const UInt32*>(pixels + y * stride)[x]; };

    const Float lineHeight = font->GetFontValue1();
    const Float baseline = font->GetFontValue2();
    EXPECT_GT(baseline, 0.0f);
    EXPECT_LT(baseline, lineHeight);
    std::vector<Cell> cells;
    std::vector<bool> inCell(static_cast<size_t>(width * height), false);
    for (UInt32 i = 0; i < 95; ++i)
    {
        SCOPED_TRACE(i);
        const IRectangle* glyph = font->GetGlyph(i);
        EXPECT_EQ(glyph->GetIndex(), 32 + i);
        EXPECT_EQ(font->FindGlyph(32 + i), glyph);
        for (Float t : {glyph->GetTexCoordX1(), glyph->GetTexCoordY1(), glyph->GetTexCoordX2(), glyph->GetTexCoordY2()})
        {
            EXPECT_GE(t, 0.0f);
            EXPECT_LE(t, 1.0f);
        }
        // Monospaced: one advance and one line for every character, the cell as large as its drawing box.
        EXPECT_EQ(glyph->GetCoordSizeX(), font->GetFontValue5());
        EXPECT_EQ(glyph->GetCoordSizeY(), lineHeight);
        const Cell cell = ToCell(*glyph, width, height);
        EXPECT_LT(cell.x1, cell.x2);
        EXPECT_LT(cell.y1, cell.y2);
        EXPECT_EQ(static_cast<Float>(cell.x2 - cell.x1), glyph->GetCoordX2() - glyph->GetCoordX1());
        EXPECT_EQ(static_cast<Float>(cell.y2 - cell.y1), glyph->GetCoordY2() - glyph->GetCoordY1());
        EXPECT_LE(glyph->GetCoordX1(), 0.0f);
        EXPECT_GE(glyph->GetCoordX2(), glyph->GetCoordSizeX());
        EXPECT_LE(glyph->GetCoordY1(), 0.0f);
        EXPECT_GE(glyph->GetCoordY2(), lineHeight);
        for (const Cell& other : cells)
        {
            const bool apart = cell.x2 <= other.x1 || other.x2 <= cell.x1 || cell.y2 <= other.y1 || other.y2 <= cell.y1;
            EXPECT_TRUE(apart) << "overlaps an earlier glyph";
        }
        cells.push_back(cell);
        UInt32 inked = 0;
        for (int y = cell.y1; y < cell.y2; ++y)
        {
            for (int x = cell.x1; x < cell.x2; ++x)
            {
                inCell[static_cast<size_t>(y * width + x)] = true;
                const UInt32 p = pixel(x, y);
                const UInt32 alpha = p >> 24;
                // White: premultiplied, every colour channel equals the alpha.
                EXPECT_EQ(p, alpha * 0x01010101u);
                inked += alpha != 0 ? 1 : 0;
            }
        }
        if (glyph->GetIndex() == ' ')
        {
            EXPECT_EQ(inked, 0u);
        }
        else
        {
            EXPECT_GT(inked, 0u) << "the character has ink";
        }
    }
    // Nothing is drawn outside the cells.
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            if (!inCell[static_cast<size_t>(y * width + x)] && pixel(x, y) != 0)
            {
                ADD_FAILURE() << "ink at " << x << "," << y;
                y = height;
                break;
            }
        }
    }
    cairo_surface_destroy(picture);
    delete object;
}

TEST(DebugFont, RenderingTwiceGivesTheSameBytes)
{
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(KES_DEBUG_FONT_FAMILY));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult found = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &found);
    FcPatternDestroy(pattern);
    ASSERT_NE(match, nullptr);
    FcChar8* file = nullptr;
    ASSERT_EQ(FcPatternGetString(match, FC_FILE, 0, &file), FcResultMatch);
    const std::string path = reinterpret_cast<const char*>(file);
    FcPatternDestroy(match);

    std::vector<std::vector<UInt8>> pictures;
    std::vector<std::vector<UInt8>> fonts;
    for (int run = 0; run < 2; ++run)
    {
        FontMap map;
        std::string error;
        ASSERT_TRUE(map.Render(path, 0, KES_DEBUG_FONT_PIXELS, error)) << error;
        std::vector<unsigned char> png;
        Data font;
        ASSERT_TRUE(map.WritePicture(png));
        ASSERT_TRUE(map.WriteFont(font));
        pictures.push_back(png);
        fonts.emplace_back(font.GetData(), font.GetData() + font.GetByteSize());
    }
    EXPECT_EQ(pictures[0], pictures[1]);
    EXPECT_EQ(fonts[0], fonts[1]);
    // The build wrote the same bytes.
    EXPECT_EQ(fonts[0], TestSupport::ReadWholeBytes(KES_DEBUG_FONT_FILE));
    EXPECT_EQ(pictures[0], TestSupport::ReadWholeBytes(KES_DEBUG_FONT_MAP));
}
