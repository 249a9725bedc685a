#include "platform/kesmv/base_diagram_view.h"

#include "platform/kesmv/d2d_print_preview_dlg.h"
#include "platform/kesmv/mv_axis.h"
#include "platform/kesmv/mv_curve.h"
#include "platform/kesmv/mv_dc.h"
#include "platform/kesmv/mv_list.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

IMPLEMENT_DYNAMIC(CBaseDiagramView, CMvView)

namespace
{
// A4 landscape in points.
constexpr int kSheetWidth = 842;
constexpr int kSheetHeight = 595;
// The preview shows the sheet at screen resolution.
constexpr double kPreviewPixelsPerPoint = 96.0 / 72.0;
} // namespace

void CBaseDiagramView::InitGlobalSettings()
{
    SetBkgColor(0xFFFFFF);
    SetScaleLimits(1e-3, 1e3);
}

void CBaseDiagramView::SetAutoScale(bool on)
{
    mAutoScale = on;
    if (!mAxes.empty() && mAxes.front())
    {
        mAxes.front()->SetAutoRange(on);
    }
}

bool CBaseDiagramView::GetAutoScale() const
{
    return !mAxes.empty() && mAxes.front() ? mAxes.front()->IsAutoRange() : mAutoScale;
}

void CBaseDiagramView::ConnectPointersToAllAxes()
{
    if (mAxes.empty() || !mAxes.front())
    {
        return;
    }
    for (CMvCurve* curve : mCurves)
    {
        if (curve && !curve->GetParent())
        {
            curve->SetParent(mAxes.front());
        }
    }
}

void CBaseDiagramView::ApplyOptionsChangesToDiagram(const SDiagramSettings& settings, bool bRedraw)
{
    mSettings = settings;
    if (bRedraw)
    {
        RedrawIfWindow();
    }
}

void CBaseDiagramView::MapPageToDevice(int width, int height)
{
    SetClientSize(width, height);
    const CSize size = GetClientSize();
    SetViewScale(1.0);
    SetViewCentre(MvPoint{size.cx / 2.0, size.cy / 2.0});
    if (CMvObject* root = GetRootObj())
    {
        root->SetTransf(CMvTransf(MvPoint{}, 0.0, size.cx / kPageUnits, size.cy / kPageUnits));
    }
}

void CBaseDiagramView::MainRenderLoop(const std::vector<CMvObject*>& order, size_t first, CMvDC& dc)
{
    for (size_t i = first; i < order.size(); ++i)
    {
        PaintObject(order[i], dc);
    }
}

void CBaseDiagramView::Render(cairo_t* cr)
{
    const CSize size = GetClientSize();
    MapPageToDevice(size.cx, size.cy);
    PrepareDiagram();
    CMvDC dc(cr, size.cx, size.cy, GetViewScale(), GetViewCentre());
    if (mPrinting)
    {
        dc.SetPixelsPerPoint(mPagePixelsPerPoint);
    }
    dc.Clear(0xFFFFFF);
    MainRenderLoop(PaintOrder(), 0, dc);
    PaintXtra(dc);
}

bool CBaseDiagramView::PrintPage(cairo_t* cr, int width, int height)
{
    const CSize saved = GetClientSize();
    // Printed from the preview without the full page, the page has its frame at the print margin: the diagram is
    // drawn inside the frame, so that nothing of it (the legend's rows, the traffic-light columns) lies on the frame
    // or outside it.
    const int inset = mFullPage || !mDruckDialog
                          ? 0
                          : static_cast<int>(std::ceil(std::min(width, height) * mPrintMargin / 100.0)) + 1;
    if (inset == 0)
    {
        SetClientSize(width, height);
        Render(cr);
    }
    else
    {
        // The drawing works in device pixels of its surface: it gets a surface of the frame's inside.
        cairo_save(cr);
        cairo_set_source_rgb(cr, 1.0, 1.0, 1.0);
        cairo_paint(cr);
        cairo_restore(cr);
        const int innerWidth = std::max(1, width - 2 * inset);
        const int innerHeight = std::max(1, height - 2 * inset);
        cairo_surface_t* inner =
            cairo_surface_create_for_rectangle(cairo_get_target(cr), inset, inset, innerWidth, innerHeight);
        cairo_t* innerCr = cairo_create(inner);
        SetClientSize(innerWidth, innerHeight);
        Render(innerCr);
        cairo_destroy(innerCr);
        cairo_surface_destroy(inner);
    }
    {
        CMvDC dc(cr, width, height, 1.0, MvPoint{width / 2.0, height / 2.0});
        dc.SetPixelsPerPoint(mPagePixelsPerPoint);
        RenderPrintXtra(dc, width, height);
    }
    MapPageToDevice(saved.cx, saved.cy);
    return true;
}

bool CBaseDiagramView::PrintToPdf(const char* path)
{
    if (!path || !*path)
    {
        return false;
    }
    return WritePdfPage(path, kSheetWidth, kSheetHeight,
                        [this](cairo_t* cr)
                        {
                            mPrinting = true;
                            mPagePixelsPerPoint = 1.0;
                            const bool printed = PrintPage(cr, kSheetWidth, kSheetHeight);
                            mPrinting = false;
                            return printed;
                        });
}

void CBaseDiagramView::PaintPrintPreview_D2D()
{
    if (!mDruckDialog)
    {
        return;
    }
    const int width = static_cast<int>(kSheetWidth * kPreviewPixelsPerPoint + 0.5);
    const int height = static_cast<int>(kSheetHeight * kPreviewPixelsPerPoint + 0.5);
    cairo_surface_t* page = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(page);
    // The sheet as the printer gets it, in pixels of the screen.
    mPrinting = true;
    mPagePixelsPerPoint = kPreviewPixelsPerPoint;
    PrintPage(cr, width, height);
    mPrinting = false;
    cairo_destroy(cr);
    cairo_surface_flush(page);
    mDruckDialog->SetPage(page);
}
