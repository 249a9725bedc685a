// What the movie view draws around the scene when it is printed or exported: the page frame with its coloured
// margins, the two title strips (the user, the print fields, the scale, the notes and the legend of the vehicles),
// and the pictures of the floating windows that lie over the view (the coordinates readout and the view-angle
// evaluation). The screen gets none of it. Everything is placed in device pixels of the output.
#include "app/views2d/koord_sicht_wi_dlg.h"
#include "app/views2d/movie_strings.h"
#include "app/views2d/movie_view.h"
#include "app/views2d/movie_view_constants.h"
#include "platform/basilo/fzg_vorhanden.h"
#include "platform/basilo/kes_cfg.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/koord_dlg.h"
#include "platform/kesmv/mv_dc.h"
#include "platform/kesmv/mv_fzg.h"
#include "platform/kesmv/mv_prt_opt_dlg.h"
#include "platform/mfc/window_render.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace
{
using Box = CMovieView::PageBox;

// Halves away from zero, as the page layout rounds.
void SetRgb(cairo_t* cr, COLORREF c)
{
    cairo_set_source_rgb(cr, GetRValue(c) / 255.0, GetGValue(c) / 255.0, GetBValue(c) / 255.0);
}

void FillBox(cairo_t* cr, const Box& b, COLORREF c)
{
    SetRgb(cr, c);
    cairo_rectangle(cr, b.left, b.top, b.Width(), b.Height());
    cairo_fill(cr);
}

void OutlineBox(cairo_t* cr, const Box& b, COLORREF c)
{
    SetRgb(cr, c);
    cairo_set_line_width(cr, 1.0);
    cairo_rectangle(cr, b.left + 0.5, b.top + 0.5, b.Width(), b.Height());
    cairo_stroke(cr);
}

// Horizontal placement of a text in a box by the scene library's alignment code: the low two bits 0 left,
// 1 centred, 2 right (4, 20 and 1044 are left, 37 centred, 38 right).
int HAlign(int align)
{
    return align & 0x3;
}

// Draws the lines of a text into a box: top-down from the top for the codes with bit 0x400 (notes) and 0x4 without
// bit 0x20, else centred vertically.
void TextInBox(CMvDC& dc, const Box& box, const CString& text, int align, double height, const char* font)
{
    std::vector<std::string> lines;
    std::string all(text.GetString());
    for (size_t from = 0;;)
    {
        const size_t at = all.find('\n', from);
        lines.push_back(all.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos)
        {
            break;
        }
        from = at + 1;
    }
    const double lineHeight = height * 1.2;
    const bool fromTop = (align & 0x400) != 0;
    double y = fromTop ? box.top + lineHeight / 2.0
                       : (box.top + box.bottom) / 2.0 - lineHeight * (static_cast<double>(lines.size()) - 1.0) / 2.0;
    const int h = HAlign(align);
    const double x =
        h == 0 ? box.left + height * 0.3 : (h == 1 ? (box.left + box.right) / 2.0 : box.right - height * 0.3);
    for (const std::string& line : lines)
    {
        dc.DrawTextAtDevice(MvPoint{x, y}, line.c_str(), height, font, true, h);
        y += lineHeight;
    }
}
} // namespace

std::vector<CMovieView::PageBox> CMovieView::LegendLayout(int shown, int layout, const PageBox& area, double indent)
{
    std::vector<PageBox> cells;
    if (shown <= 0)
    {
        return cells; // no vehicle shown: an empty legend (and no division by zero)
    }
    const int rows = layout < 2 ? 4 : 2;
    const double rowHeight = std::fabs(area.Height()) / rows;
    // As many columns as the vehicles need, sharing the legend's width, so that no column reaches into the notes.
    const int columns = (shown + rows - 1) / rows;
    const double columnWidth = std::fabs(area.Width()) / columns;
    for (int i = 0; i < shown; ++i)
    {
        const int c = i / rows;
        const int r = i % rows;
        // Rows count up from the strip's bottom edge.
        cells.push_back(PageBox{area.left + c * columnWidth + indent, area.bottom - (r + 1) * rowHeight,
                                area.left + (c + 1) * columnWidth, area.bottom - r * rowHeight});
    }
    return cells;
}

void CMovieView::PaintXtra(CMvDC& dc)
{
    const bool printing = IsPrinting();
    const int mode = GetDrawMode();
    if (!printing && mode != DrawBitmap && !GetPrintPreview())
    {
        return;
    }
    cairo_t* cr = dc.GetCairo();
    cairo_save(cr);
    cairo_identity_matrix(cr);
    const CSize device = GetClientSize();
    Box b;
    if (mode == DrawBitmap)
    {
        const CRect target = GetTargetRect();
        b = Box{static_cast<double>(target.left), static_cast<double>(target.top), static_cast<double>(target.right),
                static_cast<double>(target.bottom)};
    }
    else if (GetWholeDevice())
    {
        b = Box{0.0, 0.0, static_cast<double>(device.cx), static_cast<double>(device.cy)};
    }
    else
    {
        b = PaintTitleBlock(dc, device.cx, device.cy);
    }
    b = b.Inflated(-10.0, -10.0);
    if (printing || mode == DrawBitmap)
    {
        // The document's time-coordinate window (the coordinates readout) first, then the view-angle evaluation.
        PastePicture(dc, b, Data() ? Data()->m_pKoordDlg : nullptr);
        PastePicture(dc, b, CKoordSichtWiDlg::GetInstance());
    }
    cairo_restore(cr);
}

CMovieView::PageBox CMovieView::PaintTitleBlock(CMvDC& dc, int width, int height)
{
    cairo_t* cr = dc.GetCairo();
    const Box E{0.0, 0.0, static_cast<double>(width), static_cast<double>(height)};
    const double u = std::clamp(KesCfg.mDruckRand, 0.0, 45.0) / 100.0;
    const Box F{std::trunc(E.Width() * u), std::trunc(E.Height() * u), std::trunc(E.Width() * (1.0 - u)),
                std::trunc(E.Height() * (1.0 - u))};
    const COLORREF pen = KesCfg.mDruckRahmenFarbe;
    const COLORREF brush = KesCfg.mDruckRandFarbe;
    // The margins around the frame, beyond the page by 10 units on every side.
    const Box outer = E.Inflated(10.0, 10.0);
    FillBox(cr, Box{outer.left, outer.top, outer.right, F.top}, brush);
    FillBox(cr, Box{outer.left, F.bottom, outer.right, outer.bottom}, brush);
    FillBox(cr, Box{outer.left, F.top, F.left, F.bottom}, brush);
    FillBox(cr, Box{F.right, F.top, outer.right, F.bottom}, brush);
    OutlineBox(cr, F, pen);
    const double v = std::trunc(std::fabs(F.Width()) / 50.0);
    const double w = std::trunc(std::fabs(F.Height()) / 50.0);
    OutlineBox(cr, F.Inflated(v, w), pen);

    const double B = std::trunc(std::fabs(F.Height()) / 15.0);
    const Box S1{F.left, F.bottom - B, F.right, F.bottom};
    const Box S2{F.left, F.top, F.right, F.top + B};
    for (const Box& strip : {S1, S2})
    {
        FillBox(cr, strip, brush);
        OutlineBox(cr, strip, pen);
    }
    const Box T{S1.left + v, S1.top, S1.right - v, S1.bottom};
    const Box C{S2.left + RoundHalfAway(0.9 * S2.Width()), S2.top, S2.right, S2.bottom};
    SetRgb(cr, pen);
    cairo_move_to(cr, C.left + 0.5, C.top);
    cairo_line_to(cr, C.left + 0.5, C.bottom);
    cairo_stroke(cr);

    const double textHeight = std::max(1.0, KesCfg.mLayoutDruck * dc.GetPixelsPerPoint());
    const char* font = KesCfg.mDruckFont.GetString();
    dc.SetPaint(CMvPaintAttr(), pen);
    CString user = KesCfg.GetUser();
    if (!GetSachbearbeiter().IsEmpty())
    {
        user += "\n" + GetSachbearbeiter();
    }
    TextInBox(dc, T, user, 4, textHeight, font);
    const CMvPrtOptDlg* options = GetPrtOptDlg();
    if (options && !options->GetDruckFeldMitte().IsEmpty())
    {
        TextInBox(dc, T, options->GetDruckFeldMitte(), 37, textHeight, font);
    }
    if (options)
    {
        TextInBox(dc, T, options->GetDruckFeldGutachten(), 38, textHeight, font);
    }
    if (options && options->GetMassstab())
    {
        TextInBox(dc, C, MassstabZeile(GetPrinterScale()), 37, textHeight, font);
    }
    const Box N{C.left - 2.0 * C.Width(), C.top, C.left, C.bottom};
    if (options)
    {
        TextInBox(dc, N, options->GetDruckNotizen(), 1044, textHeight, font);
        OutlineBox(cr, N, pen);
    }

    // The legend of the shown vehicles, in the top strip left of the notes.
    const CKesData* data = Data();
    if (data)
    {
        std::vector<int> shown;
        for (int n = 0; n < kFzg; ++n)
        {
            if (FzgVorhanden(*data, n))
            {
                shown.push_back(n);
            }
        }
        const std::vector<PageBox> cells = LegendLayout(static_cast<int>(shown.size()), KesCfg.mLegendenLayout,
                                                        PageBox{S2.left, S2.top, N.left, S2.bottom}, v);
        for (size_t i = 0; i < cells.size(); ++i)
        {
            const int n = shown[i];
            CString text;
            text.Format("%i: %s", n + 1, data->KfzDat(n).mName.GetString());
            dc.SetPaint(CMvPaintAttr(), m_pFzg[n] ? m_pFzg[n]->GetDrawFgColor() : pen);
            TextInBox(dc, cells[i], text, 20, std::min(textHeight, cells[i].Height() / 1.3), font);
        }
    }
    return F;
}

CString CMovieView::MassstabZeile(double scale)
{
    int a = 1;
    int b = 1;
    if (scale > 1.0)
    {
        a = static_cast<int>(RoundHalfAway(scale));
    }
    else if (scale > 0.0)
    {
        b = static_cast<int>(RoundHalfAway(1.0 / scale));
    }
    CString text;
    text.Format("%s\n%i : %i", MovieString(IDS_MASSSTAB).GetString(), a, b);
    return text;
}

void CMovieView::PastePicture(CMvDC& dc, const PageBox& area, CWnd* pWnd)
{
    if (!pWnd || !pWnd->GetSafeHwnd())
    {
        return;
    }
    // The window's current picture, taken in memory: a file under a guessable name in the shared temporary folder
    // could be another user's, or stand in the way.
    cairo_surface_t* picture = AfxRenderWindow(pWnd, true);
    if (!picture)
    {
        return;
    }
    if (cairo_surface_status(picture) != CAIRO_STATUS_SUCCESS)
    {
        cairo_surface_destroy(picture);
        return;
    }
    const double bw = cairo_image_surface_get_width(picture);
    const double bh = cairo_image_surface_get_height(picture);
    // Scale: printer pixels per screen pixel while printing, else the view's share of the desktop when smaller.
    double sx = 1.0;
    double sy = 1.0;
    if (const CMvPrtOptDlg* options = GetPrtOptDlg())
    {
        if (options->GetDruckAktiv())
        {
            sx = sy = std::max(1.0, std::trunc(dc.GetPixelsPerPoint() * 72.0 / 96.0));
        }
        else
        {
            const CSize client = GetClientSize();
            const double fx = client.cx / static_cast<double>(::GetSystemMetrics(SM_CXSCREEN));
            const double fy = client.cy / static_cast<double>(::GetSystemMetrics(SM_CYSCREEN));
            if (fx > 0.0 && fx < 1.0 && fy > 0.0 && fy < 1.0)
            {
                sx = fx, sy = fy;
            }
        }
    }
    const double hw = bw * sx;
    const double hh = bh * sy;
    // Where the window lies over the view, as a share of the client area, placed into the output area and kept
    // wholly inside it.
    CRect window;
    pWnd->GetWindowRect(&window);
    ScreenToClient(&window);
    const CSize client = GetClientSize();
    const double fx = client.cx > 0 ? (window.left + window.right) / 2.0 / client.cx : 0.5;
    const double fy = client.cy > 0 ? (window.top + window.bottom) / 2.0 / client.cy : 0.5;
    const double areaW = area.right - area.left;
    const double areaH = area.bottom - area.top;
    double cx = area.left + fx * areaW;
    double cy = area.top + fy * areaH;
    cx = std::clamp(cx, area.left + hw / 2.0, std::max(area.left + hw / 2.0, area.right - hw / 2.0));
    cy = std::clamp(cy, area.top + hh / 2.0, std::max(area.top + hh / 2.0, area.bottom - hh / 2.0));
    cairo_t* cr = dc.GetCairo();
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_translate(cr, cx - hw / 2.0, cy - hh / 2.0);
    cairo_scale(cr, sx, sy);
    cairo_set_source_surface(cr, picture, 0.0, 0.0);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(picture);
}
