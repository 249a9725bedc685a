#include "platform/kesmv/mv_dc.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace
{
void SetColor(cairo_t* cr, COLORREF c, double alpha)
{
    cairo_set_source_rgba(cr, (c & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, ((c >> 16) & 0xFF) / 255.0, alpha);
}

void AddPath(cairo_t* cr, const CPath& path)
{
    const auto& nodes = path.GetNodes();
    bool open = false;
    for (size_t i = 0; i < nodes.size(); ++i)
    {
        const CPath::Node& n = nodes[i];
        if (!CPath::IsDrawn(n.kind))
        {
            continue;
        }
        const int kind = n.kind & ~CPath::CLOSEFIGURE;
        if (kind == CPath::MOVETO || !open)
        {
            cairo_move_to(cr, n.x, n.y);
            open = true;
        }
        else if (kind == CPath::BEZIERTO && i + 2 < nodes.size() && CPath::IsDrawn(nodes[i + 1].kind) &&
                 CPath::IsDrawn(nodes[i + 2].kind))
        {
            cairo_curve_to(cr, n.x, n.y, nodes[i + 1].x, nodes[i + 1].y, nodes[i + 2].x, nodes[i + 2].y);
            i += 2;
            if (nodes[i].kind & CPath::CLOSEFIGURE)
            {
                cairo_close_path(cr);
            }
            continue;
        }
        else
        {
            cairo_line_to(cr, n.x, n.y);
        }
        if (n.kind & CPath::CLOSEFIGURE)
        {
            cairo_close_path(cr);
        }
    }
}
} // namespace

bool WritePdfPage(const char* path, int width, int height, const std::function<bool(cairo_t*)>& draw)
{
    cairo_surface_t* surface = cairo_pdf_surface_create(path, width, height);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS)
    {
        cairo_surface_destroy(surface);
        return false;
    }
    cairo_t* cr = cairo_create(surface);
    const bool drawn = draw(cr);
    cairo_show_page(cr);
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    const bool ok = drawn && cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return ok;
}

CMvDC::CMvDC(cairo_t* cr, int width, int height, double pixelsPerCm, MvPoint centre)
    : mCr(cr), mWidth(width), mHeight(height), mPixelsPerCm(pixelsPerCm > 0.0 ? pixelsPerCm : 1.0), mCentre(centre)
{
    cairo_save(mCr);
    cairo_translate(mCr, width / 2.0, height / 2.0);
    cairo_scale(mCr, mPixelsPerCm, -mPixelsPerCm);
    cairo_translate(mCr, -centre.x, -centre.y);
}

CMvDC::~CMvDC()
{
    while (mClipDepth > 0)
    {
        PopClip();
    }
    while (mDepth > 0)
    {
        Pop();
    }
    cairo_restore(mCr);
}

MvRect CMvDC::GetVisibleRect() const
{
    MvRect r;
    r.Include(DeviceToScene(0, 0));
    r.Include(DeviceToScene(mWidth, mHeight));
    return r;
}

MvPoint CMvDC::DeviceToScene(double x, double y) const
{
    return MvPoint{mCentre.x + (x - mWidth / 2.0) / mPixelsPerCm, mCentre.y - (y - mHeight / 2.0) / mPixelsPerCm};
}

MvPoint CMvDC::SceneToDevice(MvPoint p) const
{
    return MvPoint{mWidth / 2.0 + (p.x - mCentre.x) * mPixelsPerCm, mHeight / 2.0 - (p.y - mCentre.y) * mPixelsPerCm};
}

void CMvDC::Push(const CMvTransf& t)
{
    cairo_save(mCr);
    ++mDepth;
    const MvPoint o = t.GetOrigin();
    const MvPoint s = t.GetScale();
    cairo_translate(mCr, o.x, o.y);
    cairo_rotate(mCr, t.GetRotation());
    // Cairo refuses singular matrices; a zero scale draws nothing instead.
    cairo_scale(mCr, s.x != 0.0 ? s.x : 1e-9, s.y != 0.0 ? s.y : 1e-9);
}

void CMvDC::Pop()
{
    if (mDepth > 0)
    {
        cairo_restore(mCr);
        --mDepth;
    }
}

void CMvDC::SetPaint(const CMvPaintAttr& attr, COLORREF fg)
{
    mAttr = attr;
    mFg = fg;
}

void CMvDC::Clear(COLORREF color)
{
    cairo_save(mCr);
    cairo_identity_matrix(mCr);
    SetColor(mCr, color, 1.0);
    cairo_paint(mCr);
    cairo_restore(mCr);
}

void CMvDC::ApplyStroke()
{
    const double alpha = mAttr.GetUseAlpha() ? mAttr.GetAlphaVal() / 255.0 : 1.0;
    SetColor(mCr, mFg, alpha);
    double pixels = std::max(1, mAttr.GetPenWidth());
    if (mAttr.GetWidthcm() > 0.0)
    {
        // Centimetres of the scene, measured along the current placement's x axis.
        double dx = mAttr.GetWidthcm();
        double dy = 0.0;
        cairo_user_to_device_distance(mCr, &dx, &dy);
        pixels = std::hypot(dx, dy);
    }
    // Widths and dashes are device pixels: the stroke runs under the identity matrix, so that a placement that
    // scales x and y apart (the diagrams' pages) draws lines of one width in every direction.
    cairo_identity_matrix(mCr);
    cairo_set_line_width(mCr, pixels);
    double dash = 0.0;
    switch (mAttr.GetPenStyle())
    {
    case CMvPaintAttr::PenDash:
        dash = 6.0;
        break;
    case CMvPaintAttr::PenDot:
    case CMvPaintAttr::PenDashDot:
        dash = 2.0;
        break;
    default:
        break;
    }
    if (dash > 0.0)
    {
        cairo_set_dash(mCr, &dash, 1, 0.0);
    }
    else
    {
        cairo_set_dash(mCr, nullptr, 0, 0.0);
    }
}

void CMvDC::DrawPath(const CPath& path, bool forceFill)
{
    cairo_new_path(mCr);
    AddPath(mCr, path);
    const double alpha = mAttr.GetUseAlpha() ? mAttr.GetAlphaVal() / 255.0 : 1.0;
    if (forceFill || mAttr.GetBrushStyle() != CMvPaintAttr::BrushNull)
    {
        SetColor(mCr, mAttr.GetBgRGBColor(), alpha);
        cairo_fill_preserve(mCr);
    }
    if (mAttr.GetPenStyle() != CMvPaintAttr::PenNull)
    {
        cairo_save(mCr);
        ApplyStroke();
        cairo_stroke(mCr);
        cairo_restore(mCr);
    }
    cairo_new_path(mCr);
}

void CMvDC::DrawLine(MvPoint a, MvPoint b)
{
    if (mAttr.GetPenStyle() == CMvPaintAttr::PenNull)
    {
        return;
    }
    cairo_new_path(mCr);
    cairo_move_to(mCr, a.x, a.y);
    cairo_line_to(mCr, b.x, b.y);
    cairo_save(mCr);
    ApplyStroke();
    cairo_stroke(mCr);
    cairo_restore(mCr);
}

void CMvDC::DrawText(MvPoint at, const char* text, double pixelHeight)
{
    if (!text || !*text || pixelHeight <= 0.0)
    {
        return;
    }
    double x = at.x;
    double y = at.y;
    cairo_user_to_device(mCr, &x, &y);
    cairo_save(mCr);
    cairo_identity_matrix(mCr);
    cairo_select_font_face(mCr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(mCr, pixelHeight);
    cairo_text_extents_t ext;
    cairo_text_extents(mCr, text, &ext);
    SetColor(mCr, mFg, 1.0);
    cairo_move_to(mCr, x - ext.width / 2.0 - ext.x_bearing, y - ext.height / 2.0 - ext.y_bearing);
    cairo_show_text(mCr, text);
    cairo_restore(mCr);
}

void CMvDC::DrawImage(cairo_surface_t* image, const MvRect& dst, const double* crop)
{
    if (!image || dst.IsEmpty() || cairo_surface_status(image) != CAIRO_STATUS_SUCCESS)
    {
        return;
    }
    const int w = cairo_image_surface_get_width(image);
    const int h = cairo_image_surface_get_height(image);
    if (w <= 0 || h <= 0 || dst.Width() <= 0.0 || dst.Height() <= 0.0)
    {
        return;
    }
    cairo_save(mCr);
    // Image rows run downwards, the scene's y upwards.
    cairo_translate(mCr, dst.left, dst.top);
    cairo_scale(mCr, dst.Width() / w, -dst.Height() / h);
    cairo_set_source_surface(mCr, image, 0, 0);
    if (crop != nullptr)
    {
        // Percent of the picture cut away at its left, top, right and bottom; the rows' first is the top.
        const double x0 = crop[0] / 100.0 * w;
        const double y0 = crop[1] / 100.0 * h;
        const double x1 = w - crop[2] / 100.0 * w;
        const double y1 = h - crop[3] / 100.0 * h;
        if (x1 > x0 && y1 > y0)
        {
            cairo_rectangle(mCr, x0, y0, x1 - x0, y1 - y0);
        }
    }
    else
    {
        cairo_rectangle(mCr, 0, 0, w, h);
    }
    cairo_fill(mCr);
    cairo_restore(mCr);
}

namespace
{
void SelectFont(cairo_t* cr, const char* font, bool bold, double pixelHeight)
{
    cairo_select_font_face(cr, font && *font ? font : "sans-serif", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, pixelHeight);
}
} // namespace

void CMvDC::DrawTextAt(MvPoint at, const char* text, double pixelHeight, const char* font, bool bold, int hAlign,
                       double degrees)
{
    if (!text || !*text || pixelHeight <= 0.0)
    {
        return;
    }
    DrawTextAtDevice(UserToDevice(at), text, pixelHeight, font, bold, hAlign, degrees);
}

void CMvDC::DrawTextAtDevice(MvPoint device, const char* text, double pixelHeight, const char* font, bool bold,
                             int hAlign, double degrees)
{
    if (!text || !*text || pixelHeight <= 0.0)
    {
        return;
    }
    const double x = device.x;
    const double y = device.y;
    cairo_save(mCr);
    cairo_identity_matrix(mCr);
    SelectFont(mCr, font, bold, pixelHeight);
    cairo_text_extents_t ext;
    cairo_text_extents(mCr, text, &ext);
    cairo_font_extents_t fext;
    cairo_font_extents(mCr, &fext);
    SetColor(mCr, mFg, 1.0);
    cairo_translate(mCr, x, y);
    cairo_rotate(mCr, -degrees * 3.14159265358979323846 / 180.0);
    const double dx = hAlign == 1 ? -ext.x_advance / 2.0 : (hAlign == 2 ? -ext.x_advance : 0.0);
    // The line's middle between ascent and descent sits on the point, whatever letters the text holds.
    const double dy = (fext.ascent - fext.descent) / 2.0;
    cairo_move_to(mCr, dx, dy);
    cairo_show_text(mCr, text);
    cairo_restore(mCr);
}

double CMvDC::MeasureText(const char* text, double pixelHeight, const char* font, bool bold) const
{
    if (!text || !*text || pixelHeight <= 0.0)
    {
        return 0.0;
    }
    cairo_save(mCr);
    cairo_identity_matrix(mCr);
    SelectFont(mCr, font, bold, pixelHeight);
    cairo_text_extents_t ext;
    cairo_text_extents(mCr, text, &ext);
    cairo_restore(mCr);
    return ext.x_advance;
}

void CMvDC::FillRect(const MvRect& rect, COLORREF color)
{
    if (rect.IsEmpty())
    {
        return;
    }
    cairo_new_path(mCr);
    cairo_rectangle(mCr, rect.left, rect.bottom, rect.Width(), rect.Height());
    SetColor(mCr, color, 1.0);
    cairo_fill(mCr);
}

void CMvDC::PushClip(double x0, double y0, double x1, double y1)
{
    cairo_save(mCr);
    ++mClipDepth;
    cairo_matrix_t m;
    cairo_get_matrix(mCr, &m);
    cairo_identity_matrix(mCr);
    cairo_new_path(mCr);
    cairo_rectangle(mCr, std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0));
    cairo_clip(mCr);
    cairo_set_matrix(mCr, &m);
}

void CMvDC::PopClip()
{
    if (mClipDepth > 0)
    {
        cairo_restore(mCr);
        --mClipDepth;
    }
}

MvPoint CMvDC::UserToDevice(MvPoint p) const
{
    cairo_user_to_device(mCr, &p.x, &p.y);
    return p;
}

void CMvDC::DrawDeviceLine(MvPoint a, MvPoint b)
{
    if (mAttr.GetPenStyle() == CMvPaintAttr::PenNull)
    {
        return;
    }
    cairo_save(mCr);
    ApplyStroke();
    cairo_new_path(mCr);
    cairo_move_to(mCr, a.x, a.y);
    cairo_line_to(mCr, b.x, b.y);
    cairo_stroke(mCr);
    cairo_restore(mCr);
}
