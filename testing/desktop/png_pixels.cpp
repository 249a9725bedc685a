#include "testing/desktop/png_pixels.h"

#include <cairo.h>

#include <cstdint>

namespace TestSupport
{
PngPixels::PngPixels(const std::string& path) : mSurface(cairo_image_surface_create_from_png(path.c_str())) {}

PngPixels::~PngPixels()
{
    cairo_surface_destroy(mSurface);
}

bool PngPixels::IsValid() const
{
    return cairo_surface_status(mSurface) == CAIRO_STATUS_SUCCESS;
}

int PngPixels::Width() const
{
    return IsValid() ? cairo_image_surface_get_width(mSurface) : 0;
}

int PngPixels::Height() const
{
    return IsValid() ? cairo_image_surface_get_height(mSurface) : 0;
}

COLORREF PngPixels::At(int x, int y) const
{
    return IsValid() ? SurfacePixel(mSurface, x, y) : RGB(0, 0, 0);
}

COLORREF SurfacePixel(cairo_surface_t* surface, int x, int y)
{
    if (x < 0 || y < 0 || x >= cairo_image_surface_get_width(surface) || y >= cairo_image_surface_get_height(surface))
    {
        return RGB(0, 0, 0);
    }
    const unsigned char* bytes = cairo_image_surface_get_data(surface);
    const auto v = *reinterpret_cast<const std::uint32_t*>(bytes + y * cairo_image_surface_get_stride(surface) + x * 4);
    return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
}

bool PngPixels::ShowsNear(int x, int y, COLORREF colour, int radius) const
{
    const auto distance = [](COLORREF a, COLORREF b)
    {
        const int dr = GetRValue(a) - GetRValue(b);
        const int dg = GetGValue(a) - GetGValue(b);
        const int db = GetBValue(a) - GetBValue(b);
        return dr * dr + dg * dg + db * db;
    };
    for (int dx = -radius; dx <= radius; ++dx)
    {
        for (int dy = -radius; dy <= radius; ++dy)
        {
            const COLORREF c = At(x + dx, y + dy);
            if (distance(c, colour) < distance(c, RGB(255, 255, 255)))
            {
                return true;
            }
        }
    }
    return false;
}

double DifferingShare(const std::string& a, const std::string& b)
{
    const PngPixels first(a);
    const PngPixels second(b);
    const int w = first.Width();
    const int h = first.Height();
    if (w * h == 0 || w != second.Width() || h != second.Height())
    {
        return 1.0;
    }
    long differing = 0;
    for (int y = 0; y < h; ++y)
    {
        for (int x = 0; x < w; ++x)
        {
            differing += first.At(x, y) != second.At(x, y);
        }
    }
    return static_cast<double>(differing) / (static_cast<double>(w) * h);
}
} // namespace TestSupport
