// Drawing surface of the scene views: a Cairo context whose user space is the scene (centimetres,
// y upwards) under the view's zoom and pan. Objects draw in their own coordinates after the view
// pushed their world placement.
#pragma once

#include "platform/kesmv/mv_paint_attr.h"
#include "platform/kesmv/path.h"

using cairo_t = struct _cairo;
using cairo_surface_t = struct _cairo_surface;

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
    // Paints an image stretched over a rectangle of the current coordinates.
    void DrawImage(cairo_surface_t* image, const MvRect& dst);

private:
    void ApplyStroke();

    cairo_t* mCr;
    int mWidth;
    int mHeight;
    double mPixelsPerCm;
    MvPoint mCentre;
    int mDepth = 0;
    CMvPaintAttr mAttr;
    COLORREF mFg = 0;
};
