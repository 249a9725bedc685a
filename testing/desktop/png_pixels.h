// Pictures written by the views, read back for tests: the colour of a pixel, whether a thin antialiased line of a
// colour passes near a pixel, and the share of pixels two pictures differ in.
#pragma once

#include "platform/win32/windows.h"

#include <string>

using cairo_surface_t = struct _cairo_surface;

namespace TestSupport
{
class PngPixels
{
public:
    // An unreadable file gives a picture of size 0 whose pixels are all black.
    explicit PngPixels(const std::string& path);
    ~PngPixels();
    PngPixels(const PngPixels&) = delete;
    PngPixels& operator=(const PngPixels&) = delete;

    bool IsValid() const;
    int Width() const;
    int Height() const;
    // The colour (0x00BBGGRR) at (x, y); black outside the picture.
    COLORREF At(int x, int y) const;
    // Whether a pixel within `radius` of (x, y) is nearer to the colour than to white: where an antialiased line of
    // that colour on a white page passes.
    bool ShowsNear(int x, int y, COLORREF colour, int radius = 2) const;

private:
    cairo_surface_t* mSurface;
};

// The colour (0x00BBGGRR) at (x, y) of a cairo image surface of 32-bit pixels (a rendered window, a picture read
// back); black outside it.
COLORREF SurfacePixel(cairo_surface_t* surface, int x, int y);

// The share of pixels in which two PNG files of the same size differ; 1 when the sizes differ or one is unreadable.
double DifferingShare(const std::string& a, const std::string& b);
} // namespace TestSupport
