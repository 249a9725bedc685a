#include "tools/font_map_writer/font_map.h"

#include <cairo-ft.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>

namespace Vesk::Resource
{
namespace
{
constexpr unsigned kColumns = 16;
// Transparent pixels around every cell, so that sampling at a cell's edge never reads its neighbour.
constexpr int kGap = 1;

int NextPowerOfTwo(int value)
{
    int power = 1;
    while (power < value)
    {
        power *= 2;
    }
    return power;
}

cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length)
{
    static_cast<std::vector<unsigned char>*>(closure)->insert(static_cast<std::vector<unsigned char>*>(closure)->end(),
                                                              data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

// The glyph of one character and its ink box, in pixels relative to the pen on the baseline.
struct Shape
{
    cairo_glyph_t glyph{};
    cairo_text_extents_t extents{};
};

// A scaled font made from the file alone: a pattern holding only the file and the face index keeps the user's
// fontconfig rules (sub-pixel order, hinting) out of the rendering.
cairo_scaled_font_t* CreateScaledFont(const std::string& fontFile, int faceIndex, double pixelSize)
{
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FILE, reinterpret_cast<const FcChar8*>(fontFile.c_str()));
    FcPatternAddInteger(pattern, FC_INDEX, faceIndex);
    cairo_font_face_t* face = cairo_ft_font_face_create_for_pattern(pattern);
    FcPatternDestroy(pattern);
    cairo_matrix_t size;
    cairo_matrix_init_scale(&size, pixelSize, pixelSize);
    cairo_matrix_t identity;
    cairo_matrix_init_identity(&identity);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
    cairo_scaled_font_t* font = cairo_scaled_font_create(face, &size, &identity, options);
    cairo_font_options_destroy(options);
    cairo_font_face_destroy(face);
    return font;
}
} // namespace

FontMap::~FontMap()
{
    if (mSurface != nullptr)
    {
        cairo_surface_destroy(mSurface);
    }
}

bool FontMap::Render(const std::string& fontFile, int faceIndex, double pixelSize, std::string& error)
{
    cairo_scaled_font_t* font = CreateScaledFont(fontFile, faceIndex, pixelSize);
    if (cairo_scaled_font_status(font) != CAIRO_STATUS_SUCCESS)
    {
        error = "cannot load the font: " + std::string(cairo_status_to_string(cairo_scaled_font_status(font)));
        cairo_scaled_font_destroy(font);
        return false;
    }
    cairo_font_extents_t fontExtents;
    cairo_scaled_font_extents(font, &fontExtents);
    const double ascent = std::ceil(fontExtents.ascent);
    const double lineHeight = std::max(ascent + std::ceil(fontExtents.descent), std::round(fontExtents.height));

    std::vector<Shape> shapes;
    double advance = 0;
    for (unsigned code = kFirstCode; code <= kLastCode; ++code)
    {
        const char text[2] = {static_cast<char>(code), 0};
        cairo_glyph_t* glyphs = nullptr;
        int count = 0;
        if (cairo_scaled_font_text_to_glyphs(font, 0, 0, text, 1, &glyphs, &count, nullptr, nullptr, nullptr) !=
                CAIRO_STATUS_SUCCESS ||
            count != 1)
        {
            cairo_glyph_free(glyphs);
            cairo_scaled_font_destroy(font);
            error = "the font has no single glyph for character " + std::to_string(code);
            return false;
        }
        Shape shape;
        shape.glyph = glyphs[0];
        cairo_glyph_free(glyphs);
        cairo_scaled_font_glyph_extents(font, &shape.glyph, 1, &shape.extents);
        advance = std::max(advance, std::round(shape.extents.x_advance));
        shapes.push_back(shape);
    }

    // One cell size for all: the union of every ink box with the advance and the line, in line coordinates (pen at
    // x 0, top of the line at y 0, y downwards, baseline at the ascent).
    double left = 0;
    double right = advance;
    double top = 0;
    double bottom = lineHeight;
    for (const Shape& shape : shapes)
    {
        if (shape.extents.width <= 0 || shape.extents.height <= 0)
        {
            continue;
        }
        left = std::min(left, std::floor(shape.extents.x_bearing));
        right = std::max(right, std::ceil(shape.extents.x_bearing + shape.extents.width));
        top = std::min(top, std::floor(ascent + shape.extents.y_bearing));
        bottom = std::max(bottom, std::ceil(ascent + shape.extents.y_bearing + shape.extents.height));
    }
    const int cellWidth = static_cast<int>(right - left);
    const int cellHeight = static_cast<int>(bottom - top);
    const unsigned rows = (static_cast<unsigned>(shapes.size()) + kColumns - 1) / kColumns;
    mWidth = NextPowerOfTwo(kGap + static_cast<int>(kColumns) * (cellWidth + kGap));
    mHeight = NextPowerOfTwo(kGap + static_cast<int>(rows) * (cellHeight + kGap));

    if (mSurface != nullptr)
    {
        cairo_surface_destroy(mSurface);
    }
    mSurface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, mWidth, mHeight);
    cairo_t* cr = cairo_create(mSurface);
    cairo_set_scaled_font(cr, font);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    mGlyphs.clear();
    for (unsigned i = 0; i < shapes.size(); ++i)
    {
        const int cellX = kGap + static_cast<int>(i % kColumns) * (cellWidth + kGap);
        const int cellY = kGap + static_cast<int>(i / kColumns) * (cellHeight + kGap);
        cairo_save(cr);
        cairo_rectangle(cr, cellX, cellY, cellWidth, cellHeight);
        cairo_clip(cr);
        cairo_glyph_t glyph = shapes[i].glyph;
        glyph.x = cellX - left;
        glyph.y = cellY - top + ascent;
        cairo_show_glyphs(cr, &glyph, 1);
        cairo_restore(cr);

        FontWriter::Glyph record;
        record.code = kFirstCode + i;
        record.texCoords[0] = static_cast<float>(cellX) / static_cast<float>(mWidth);
        record.texCoords[1] = static_cast<float>(cellY) / static_cast<float>(mHeight);
        record.texCoords[2] = static_cast<float>(cellX + cellWidth) / static_cast<float>(mWidth);
        record.texCoords[3] = static_cast<float>(cellY + cellHeight) / static_cast<float>(mHeight);
        record.coords[0] = static_cast<float>(left);
        record.coords[1] = static_cast<float>(top);
        record.coords[2] = static_cast<float>(right);
        record.coords[3] = static_cast<float>(bottom);
        record.size[0] = static_cast<float>(std::round(shapes[i].extents.x_advance));
        record.size[1] = static_cast<float>(lineHeight);
        mGlyphs.push_back(record);
    }
    const cairo_status_t status = cairo_status(cr);
    cairo_destroy(cr);
    cairo_scaled_font_destroy(font);
    cairo_surface_flush(mSurface);
    if (status != CAIRO_STATUS_SUCCESS)
    {
        error = "cannot draw the glyphs: " + std::string(cairo_status_to_string(status));
        return false;
    }
    mLineHeight = static_cast<float>(lineHeight);
    mBaseline = static_cast<float>(ascent);
    mSpaceWidth = mGlyphs[' ' - kFirstCode].size[0];
    mDigitWidth = mGlyphs['0' - kFirstCode].size[0];
    return true;
}

bool FontMap::WritePicture(std::vector<unsigned char>& png) const
{
    png.clear();
    return mSurface != nullptr &&
           cairo_surface_write_to_png_stream(mSurface, AppendBytes, &png) == CAIRO_STATUS_SUCCESS;
}

bool FontMap::WriteFont(Data& out) const
{
    if (mGlyphs.empty())
    {
        return false;
    }
    // In the order the text drawing code reads them: line height, baseline, letter spacing, line gap, space width,
    // digit width, offset x and offset y, in pixels; values 9 to 11 stay 0.
    const Float values[11] = {mLineHeight, mBaseline, 0, 0, mSpaceWidth, mDigitWidth, 0, 0, 0, 0, 0};
    FontWriter writer(values);
    return writer.AddGlyphs(mGlyphs.data(), static_cast<UInt32>(mGlyphs.size())) && writer.Write(out);
}
} // namespace Vesk::Resource
