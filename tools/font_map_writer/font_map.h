// FontMap renders the printable ASCII characters (32 to 126) of one font file into a white-on-transparent picture,
// one cell per character on a grid, and describes every cell as a glyph of a bitmap font: texture coordinates in
// 0..1 into the picture (v grows downwards, from the picture's first row), drawing coordinates in pixels relative to
// the pen at the top of a line, and as drawing size the pen advance and the line height.
//
// The same font file, size and libraries give the same bytes: hinting and anti-aliasing are set here, not taken
// from the user's font settings.
#pragma once

#include "engine/base/data.h"
#include "engine/resource/font_writer.h"

#include <string>
#include <vector>

struct _cairo_surface;

namespace Vesk::Resource
{
class FontMap
{
public:
    static constexpr unsigned kFirstCode = 32;
    static constexpr unsigned kLastCode = 126;

    FontMap() = default;
    FontMap(const FontMap&) = delete;
    FontMap& operator=(const FontMap&) = delete;
    ~FontMap();

    // Renders the face at index faceIndex of fontFile with an em of pixelSize pixels.
    bool Render(const std::string& fontFile, int faceIndex, double pixelSize, std::string& error);
    // The picture as PNG bytes.
    bool WritePicture(std::vector<unsigned char>& png) const;
    // The "FONT" file: the font values, then one GLPH chunk with the glyphs in code order.
    bool WriteFont(Data& out) const;

    int GetWidth() const { return mWidth; }
    int GetHeight() const { return mHeight; }
    const std::vector<FontWriter::Glyph>& GetGlyphs() const { return mGlyphs; }

private:
    _cairo_surface* mSurface = nullptr;
    int mWidth = 0;
    int mHeight = 0;
    float mLineHeight = 0;
    float mBaseline = 0;
    float mSpaceWidth = 0;
    float mDigitWidth = 0;
    std::vector<FontWriter::Glyph> mGlyphs;
};
} // namespace Vesk::Resource
