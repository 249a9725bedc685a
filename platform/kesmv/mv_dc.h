// Drawing surface of the scene views: a Cairo context whose user space is the scene (centimetres,
// y upwards) under the view's zoom and pan. Objects draw in their own coordinates after the view
// pushed their world placement.
#pragma once

#include "platform/kesmv/mv_paint_attr.h"
#include "platform/kesmv/path.h"

#include <functional>

using cairo_t = struct _cairo;
using cairo_surface_t = struct _cairo_surface;

// Writes a PDF file of one page of width x height points that `draw` draws; false when the file cannot be written or
// `draw` returns false.
bool WritePdfPage(const char* path, int width, int height, const std::function<bool(cairo_t*)>& draw);

class CMvDC
{
public:
    // pixelsPerCm: zoom; centre: the scene point shown in the middle of a width x height device.
    CMvDC(cairo_t* cr, int width, int height, double pixelsPerCm, MvPoint centre);
    ~CMvDC();
    CMvDC(const CMvDC&) = delete;
    CMvDC& operator=(const CMvDC&) = delete;

    cairo_t* GetCairo() const { return mCr; }
    double GetPixelsPerCm() const { return mPixelsPerCm; }
    // Device pixels of a typographic point: 96 / 72 on screens, 1 on PDF pages (whose unit is the point).
    void SetPixelsPerPoint(double factor) { mPixelsPerPoint = factor > 0.0 ? factor : 1.0; }
    double GetPixelsPerPoint() const { return mPixelsPerPoint; }
    // The scene extent that the device shows.
    MvRect GetVisibleRect() const;
    MvPoint DeviceToScene(double x, double y) const;
    MvPoint SceneToDevice(MvPoint p) const;

    // Placement stack: Push composes a placement with the current one, Pop undoes the last Push.
    void Push(const CMvTransf& transf);
    void Pop();

    // Pen and brush for the following drawing calls.
    void SetPaint(const CMvPaintAttr& attr, COLORREF fg);
    void Clear(COLORREF color);
    // Fills (brush not null) and strokes (pen not null) the drawn figures of the path.
    void DrawPath(const CPath& path, bool forceFill = false);
    void DrawLine(MvPoint a, MvPoint b);
    // Text centred on a point, upright on the device whatever the placement; height in device pixels.
    void DrawText(MvPoint at, const char* text, double pixelHeight);
    // Text of a font (empty: the default face) placed at a point of the current coordinates: hAlign 0 puts the
    // point at the text's left end, 1 at its middle, 2 at its right end; the text is centred vertically on it and
    // turned by `degrees` counter-clockwise on the device.
    void DrawTextAt(MvPoint at, const char* text, double pixelHeight, const char* font, bool bold, int hAlign,
                    double degrees = 0.0);
    // The same at a device point (pixels).
    void DrawTextAtDevice(MvPoint device, const char* text, double pixelHeight, const char* font, bool bold, int hAlign,
                          double degrees = 0.0);
    // Width in device pixels of a text drawn by DrawTextAt.
    double MeasureText(const char* text, double pixelHeight, const char* font, bool bold) const;
    // Fills an axis-aligned rectangle of the current coordinates with a colour, with no outline.
    void FillRect(const MvRect& rect, COLORREF color);
    // Limits the following drawing to a device rectangle (x0, y0 to x1, y1 in pixels) until PopClip.
    void PushClip(double x0, double y0, double x1, double y1);
    void PopClip();
    // A line between two device points (pixels) with the current pen.
    void DrawDeviceLine(MvPoint a, MvPoint b);
    // Device pixels of a point of the current coordinates.
    MvPoint UserToDevice(MvPoint p) const;
    // Paints an image stretched over a rectangle of the current coordinates; crop (null for none) names the percent
    // of the image left undrawn at its left, top, right and bottom.
    void DrawImage(cairo_surface_t* image, const MvRect& dst, const double* crop = nullptr);

private:
    void ApplyStroke();

    cairo_t* mCr;
    int mWidth;
    int mHeight;
    double mPixelsPerCm;
    MvPoint mCentre;
    int mDepth = 0;
    int mClipDepth = 0;
    double mPixelsPerPoint = 96.0 / 72.0;
    CMvPaintAttr mAttr;
    COLORREF mFg = 0;
};
