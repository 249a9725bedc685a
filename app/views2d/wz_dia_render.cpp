// Drawing, printing and DXF export of the path-time diagram view.
#include "app/views2d/wz_dia_view.h"

#include "app/views2d/wz_ampel.h"
#include "app/views2d/wz_axis.h"
#include "platform/basilo/fehler_meldung.h"
#include "platform/basilo/kes_cfg.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/kes_messages.h"
#include "platform/basilo/koord_dlg.h"
#include "platform/kesmv/d2d_print_preview_dlg.h"
#include "platform/kesmv/mv_curve.h"
#include "platform/kesmv/mv_dc.h"
#include "platform/kesmv/mv_dxf_writer.h"
#include "platform/kesmv/mv_label.h"
#include "platform/kesmv/mv_list.h"

#include "platform/mfc/dc.h"
#include "platform/mfc/file_dialog.h"
#include "platform/mfc/gdi_object.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace
{
// Printed pages are PDF pages in points.
constexpr int kPrintLogPixels = 72;
// A title wider than this share of the axes' width is shrunk to fit it.
constexpr double kTitelAnteil = 0.75;
} // namespace

void CWZDiaView::PrepareDiagram()
{
    for (int n = 0; n < kFzg; ++n)
    {
        CMvCurve* curve = m_pKurve[n];
        if (curve && curve->IsVisible() && curve->GetPath().GetNodeCount() > 0)
        {
            curve->GetPaintAttr().SetFgColorIdx(static_cast<int>(KES_COLOR_FZG_FIRST) + n);
        }
    }
    if (m_pAchse)
    {
        m_pAchse->SetTransf(m_pAchse->RangeToClipTransf());
    }
}

bool CWZDiaView::DescendsFromAxes(const CMvObject* pObj) const
{
    for (const CMvObject* p = pObj ? pObj->GetParent() : nullptr; p; p = p->GetParent())
    {
        if (p == m_pAchse)
        {
            return true;
        }
    }
    return false;
}

void CWZDiaView::MainRenderLoop(const std::vector<CMvObject*>& order, size_t first, CMvDC& dc)
{
    // The axes' clip rectangle on the device: everything that belongs to the axes stays inside it.
    MvPoint c0{0.0, 0.0};
    MvPoint c1{static_cast<double>(GetClientSize().cx), static_cast<double>(GetClientSize().cy)};
    if (m_pAchse && m_pAchse->HasClipRect() && m_pAchse->GetParent())
    {
        const CMvTransf parent = m_pAchse->GetParent()->GetWorldTransf();
        const CDRect clip = m_pAchse->GetClipRect();
        c0 = dc.SceneToDevice(parent.DirectTransf(MvPoint{clip.left, clip.top}));
        c1 = dc.SceneToDevice(parent.DirectTransf(MvPoint{clip.right, clip.bottom}));
    }
    const double clipWidth = std::abs(c1.x - c0.x);
    const double titleSize = m_pTitel ? m_pTitel->GetFontSize() : KesCfg.mDiagrammTitelGroesse;
    for (size_t i = first; i < order.size(); ++i)
    {
        CMvObject* o = order[i];
        const bool clipped = DescendsFromAxes(o);
        if (clipped)
        {
            dc.PushClip(c0.x, c0.y, c1.x, c1.y);
        }
        if (o == m_pTitel)
        {
            const double width = m_pTitel->MeasureTextWidth(dc);
            if (width > 0.0 && width > kTitelAnteil * clipWidth)
            {
                m_pTitel->SetFontSize(std::floor(titleSize * (kTitelAnteil * clipWidth / width) + 0.5));
            }
        }
        PaintObject(o, dc);
        if (clipped)
        {
            dc.PopClip();
        }
    }
    if (m_pTitel)
    {
        m_pTitel->SetFontSize(titleSize);
    }
}

void CWZDiaView::RenderPrintXtra(CMvDC& dc, int width, int height)
{
    const CD2DPrintPreviewDlg* preview = GetDruckDialog();
    if (IsFullPage() || !preview)
    {
        return;
    }
    // The page frame inside the print margin and the title as the page's header above it.
    const double margin = std::min(width, height) * GetPrintMargin() / 100.0;
    CMvPaintAttr pen;
    pen.SetPenWidth(1);
    dc.SetPaint(pen, 0x000000);
    const MvPoint a = dc.DeviceToScene(margin, margin);
    const MvPoint b = dc.DeviceToScene(width - margin, height - margin);
    dc.DrawLine(MvPoint{a.x, a.y}, MvPoint{b.x, a.y});
    dc.DrawLine(MvPoint{b.x, a.y}, MvPoint{b.x, b.y});
    dc.DrawLine(MvPoint{b.x, b.y}, MvPoint{a.x, b.y});
    dc.DrawLine(MvPoint{a.x, b.y}, MvPoint{a.x, a.y});
    if (m_pTitel && !m_pTitel->GetText().IsEmpty())
    {
        dc.SetPaint(pen, m_pTitel->GetDrawFgColor());
        dc.DrawTextAtDevice(MvPoint{width / 2.0, margin / 2.0}, m_pTitel->GetText(),
                            preview->GetTitleFontSize() * dc.GetPixelsPerPoint(), m_pTitel->GetFontName(), true, 1);
    }
}

double CWZDiaView::ReadoutScreenFactor(int screenLogPixels)
{
    return screenLogPixels <= 0 ? 1.0 : std::min(2.0, 144.0 / screenLogPixels);
}

CDRect CWZDiaView::PlaceReadout(const CDRect& page, double w, double h, double u, double v)
{
    const auto keep = [](double q, double low, double high)
    {
        if (low > high)
        {
            std::swap(low, high);
        }
        return std::clamp(q, low, high);
    };
    const double x = keep(page.left + page.Width() * u, page.left + w / 2.0, page.right - w / 2.0);
    const double y = keep(page.top + page.Height() * v, page.top + h / 2.0, page.bottom - h / 2.0);
    return CDRect{x - w / 2.0, y - h / 2.0, x + w / 2.0, y + h / 2.0};
}

void CWZDiaView::PaintXtra(CMvDC& dc)
{
    CKesData* data = Data();
    CWnd* readout = data ? data->m_pKoordDlg : nullptr;
    if (!IsPrinting() || !readout || !readout->GetSafeHwnd() || !GetSafeHwnd())
    {
        return;
    }
    CRect client;
    GetClientRect(&client);
    CBitmap picture;
    if (client.Width() <= 0 || client.Height() <= 0 || !CloneDlgInBmp(readout, picture, false) || !picture.GetImage())
    {
        return;
    }
    CRect placed;
    readout->GetWindowRect(&placed);
    ScreenToClient(&placed);
    const double u = (placed.left + placed.right) / 2.0 / client.Width();
    const double v = (placed.top + placed.bottom) / 2.0 / client.Height();
    CClientDC screen(this);
    const int screenX = screen.GetDeviceCaps(LOGPIXELSX);
    const int screenY = screen.GetDeviceCaps(LOGPIXELSY);
    const double f = ReadoutScreenFactor(screenX);
    // The page's resolution: the printer's points, or the preview's pixels per point.
    const double deviceLogPixels = kPrintLogPixels * dc.GetPixelsPerPoint();
    const double kx = screenX > 0 ? deviceLogPixels * f / screenX : 1.0;
    const double ky = screenY > 0 ? deviceLogPixels * f / screenY : 1.0;
    const CSize size = picture.GetBitmapDimension();
    const CSize page = GetClientSize();
    const CDRect r = PlaceReadout(CDRect{0.0, 0.0, static_cast<double>(page.cx), static_cast<double>(page.cy)},
                                  size.cx * kx, size.cy * ky, u, v);
    cairo_t* cr = dc.GetCairo();
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_reset_clip(cr);
    cairo_translate(cr, r.left, r.top);
    cairo_scale(cr, kx, ky);
    cairo_set_source_surface(cr, picture.GetImage(), 0.0, 0.0);
    cairo_paint(cr);
    cairo_restore(cr);
}

bool CWZDiaView::PrintPage(cairo_t* cr, int width, int height)
{
    if (!m_pGrid || m_bInitialising)
    {
        return false;
    }
    // Without the full page the title gives way to the page's header; the page drawn from the print preview has no
    // title-block frame.
    const bool titleShown = m_pTitel && m_pTitel->IsVisible();
    const bool frameShown = m_pRahmen && m_pRahmen->IsVisible();
    if (!IsFullPage() && m_pTitel)
    {
        m_pTitel->SetVisible(FALSE);
    }
    if (IsPrintPreview() && m_pRahmen)
    {
        m_pRahmen->SetVisible(FALSE);
    }
    const bool printed = CBaseDiagramView::PrintPage(cr, width, height);
    if (!IsFullPage() && m_pTitel && titleShown)
    {
        m_pTitel->SetVisible(TRUE);
    }
    if (m_pRahmen && frameShown)
    {
        m_pRahmen->SetVisible(TRUE);
    }
    return printed;
}

bool CWZDiaView::D2DPrint(const char* pdfPath)
{
    if (!m_pGrid || !GetDruckDialog() || m_bInitialising)
    {
        return false;
    }
    SetPrintMargin(KesCfg.mDiagrammDruckRand);
    return PrintToPdf(pdfPath);
}

CMvList* CWZDiaView::GetObjectsToExportAsDxf()
{
    auto* list = new CMvList(1);
    if (!m_pAchse)
    {
        return list;
    }
    CMvObject* background = GetBackgroundObj();
    // The copies are kept in world places; the group that holds them has the background's name and no placement.
    auto* group = new CMvObject(nullptr, "DxfBackground");
    (void)background;
    // The page in its own layout units: the root's mapping to the window is left out for the export.
    CMvObject* root = GetRootObj();
    const CMvTransf rootTransf = root ? root->GetTransf() : CMvTransf();
    if (root)
    {
        root->SetTransf(CMvTransf());
    }
    PrepareDiagram();
    m_pAchse->PaintToList(*list, group);
    for (CMvObject* source : GetSelection())
    {
        if (dynamic_cast<CWZAmpel*>(source))
        {
            continue;
        }
        CMvObject* copy = nullptr;
        if (const auto* label = dynamic_cast<const CMvLabel*>(source))
        {
            auto* text = new CMvLabel(nullptr, "WZText");
            text->SetPath(label->GetPath());
            text->SetText(label->GetText());
            copy = text;
        }
        else if (const auto* curve = dynamic_cast<const CMvCurve*>(source))
        {
            auto* line = new CMvRectangle(nullptr, "Curve");
            line->SetPath(curve->GetPath());
            copy = line;
            for (const auto& mark : curve->GetWorldMarkLines())
            {
                auto* tick = new CMvRectangle(nullptr, "Curve");
                CPath path;
                path.MoveTo(mark.first.x, mark.first.y);
                path.LineTo(mark.second.x, mark.second.y);
                tick->SetPath(path);
                tick->SetParent(group);
                tick->SetTransf(CMvTransf());
                list->Add(tick);
            }
        }
        else if (const auto* rect = dynamic_cast<const CMvRectangle*>(source))
        {
            auto* outline = new CMvRectangle(nullptr, rect->GetName());
            outline->SetPath(rect->GetPath());
            copy = outline;
        }
        else
        {
            continue;
        }
        copy->SetPaintAttr(source->GetPaintAttr());
        // In world placement under the group.
        copy->SetTransf(source->GetWorldTransf());
        copy->SetParent(group);
        list->Add(copy);
    }
    if (root)
    {
        root->SetTransf(rootTransf);
    }
    list->Add(group);
    return list;
}

void CWZDiaView::ReleaseObjectsToExportAsDxf(CMvList* pList)
{
    delete pList;
}

bool CWZDiaView::ExportDxf(const char* path)
{
    const bool selectAll = GetSelection().empty();
    if (selectAll)
    {
        if (CMvList* list = GetMvList())
        {
            for (int i = 0; i < list->GetCount(); ++i)
            {
                CMvObject* o = list->GetAt(i);
                if (o->IsVisible())
                {
                    AddToSelection(o);
                }
            }
        }
    }
    CMvList* objects = GetObjectsToExportAsDxf();
    const bool ok = MvWriteDxf(*objects, path);
    ReleaseObjectsToExportAsDxf(objects);
    if (selectAll)
    {
        DeselectAll();
    }
    return ok;
}

void CWZDiaView::OnDxfSave()
{
    CFileDialog dialog(FALSE, "dxf", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, "DXF (*.dxf)|*.dxf||", this);
    if (dialog.DoModal() != IDOK)
    {
        return;
    }
    const CString path = dialog.GetPathName();
    if (!ExportDxf(path))
    {
        FehlerMeldung(this, kMeldungDateiNichtGeschrieben, path);
    }
}
