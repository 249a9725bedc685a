// The pixels of a window: a Cairo image surface at the window's client size, kept by the window object.
#pragma once

#include "platform/mfc/dc.h"
#include "platform/mfc/wnd.h"

#include <vector>

#include <cairo.h>

struct CWnd::Surface
{
    Surface() = default;
    ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    // Keeps the content where the size is unchanged; a new size starts white.
    void EnsureSize(int width, int height);

    cairo_surface_t* mImage = nullptr;
    int mWidth = 0;
    int mHeight = 0;
    // Drawing calls of the last paint and of client DCs since.
    std::vector<AfxDrawCall> mCalls;
};

// The window layer's erase with a class brush (installed when the first window object attaches): fills `area` of
// what `hDC` draws on. A device context object of this layer is drawn through as it is; a paint or window device
// context of the window layer draws on its window's pixels, without adding to the window's paint record (the
// erase is not the window's own painting).
void AfxFillBackground(HDC hDC, HBRUSH hBrush, const RECT& area);

// Draws the pixels an owner-drawn control painted itself (after letting it paint what is invalid) at (x, y) of `cr`.
void AfxDrawOwnPixels(HWND hWnd, cairo_t* cr, double x, double y);
