// Drawing, printing and print preview of the collision view: the strobe images join the drawing list only for a
// pass; a printed page (PDF) and its preview (PNG) show the scene at the print scale inside the page frame.
#include "app/collision/kolli_view.h"

#include "app/view3d/geometry_helpers.h"
#include "app/views2d/movie_strings.h"
#include "app/views2d/print_scale_dlg.h"
#include "platform/basilo/directories.h"
#include "platform/basilo/kes_data.h"
#include "platform/kesmv/mv_dc.h"
#include "platform/kesmv/mv_grid.h"
#include "platform/kesxtra/kolli_dat.h"
#include "platform/mfc/afx.h"

#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <string>

#include <unistd.h>

namespace
{
// A4 landscape in points, the unit of PDF pages.
constexpr int kPageWidth = 842;
constexpr int kPageHeight = 595;
constexpr double kCmPerPoint = 2.54 / 72.0;
} // namespace

void CKolliView::Render(cairo_t* cr)
{
    CMvList* list = GetMvList();
    const bool inserted = !m_bStrobesInserted;
    if (inserted)
    {
        InsertStrobes(list);
    }
    CMvView::Render(cr);
    if (m_bStrobesInserted)
    {
        RemoveStrobes(list);
    }
}

void CKolliView::OnDraw(CDC* pDC)
{
    CMvList* list = GetMvList();
    if (!m_bStrobesInserted)
    {
        InsertStrobes(list);
    }
    CMvView::OnDraw(pDC);
    if (m_bStrobesInserted)
    {
        RemoveStrobes(list);
    }
}

bool CKolliView::RenderPage(cairo_t* cr, int width, int height, double pixelsPerPoint)
{
    const CSize savedSize = GetClientSize();
    const double savedScale = GetViewScale();
    // The print scale is paper length per scene length: a scene centimetre covers that many paper centimetres.
    const double paperPerScene = GetPrinterScale() > 0.0 ? GetPrinterScale() : 0.004;
    SetClientSize(width, height);
    SetScaleLimits(1e-6, 1e3);
    SetViewScale(paperPerScene / kCmPerPoint * pixelsPerPoint);
    m_bPrinting = true;
    m_PageSize = CSize(width, height);
    Render(cr);
    m_bPrinting = false;
    SetClientSize(savedSize.cx, savedSize.cy);
    SetViewScale(savedScale);
    return true;
}

bool CKolliView::D2DPrint(const char* pdfPath)
{
    if (!pdfPath || !*pdfPath || !m_pGrid)
    {
        return false;
    }
    return WritePdfPage(pdfPath, kPageWidth, kPageHeight,
                        [this](cairo_t* cr) { return RenderPage(cr, kPageWidth, kPageHeight, 1.0); });
}

bool CKolliView::PaintPrintPreview(const char* pngPath)
{
    if (!pngPath || !*pngPath || !m_pGrid)
    {
        return false;
    }
    // The page at screen resolution (96 pixels per inch).
    constexpr double kPixelsPerPoint = 96.0 / 72.0;
    const int w = static_cast<int>(kPageWidth * kPixelsPerPoint);
    const int h = static_cast<int>(kPageHeight * kPixelsPerPoint);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    cairo_t* cr = cairo_create(surface);
    const bool painted = RenderPage(cr, w, h, kPixelsPerPoint);
    cairo_destroy(cr);
    const bool ok = painted && cairo_surface_write_to_png(surface, pngPath) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return ok;
}

void CKolliView::OnFilePrintPreview()
{
    // Printing goes through the preview: the page is drawn into a file of its own in the temporary folder, from
    // where it is printed. The file is made with exclusive creation under a fresh name, so previews of several views
    // or users never share or overwrite a file (nor follow a link someone left under a guessable name); it goes
    // away with the next preview of this view or with the view.
    RemovePrintPreviewFile();
    std::string path = std::string(GetTempDirectory().GetString()) + "/kolli_preview_XXXXXX.png";
    const int fd = ::mkstemps(path.data(), 4);
    if (fd < 0)
    {
        return;
    }
    ::close(fd);
    m_sPrintPreview = path.c_str();
    if (!PaintPrintPreview(m_sPrintPreview))
    {
        RemovePrintPreviewFile();
    }
}

void CKolliView::RemovePrintPreviewFile()
{
    if (!m_sPrintPreview.IsEmpty())
    {
        std::remove(m_sPrintPreview.GetString());
        m_sPrintPreview.Empty();
    }
}

CString CKolliView::MassstabText(double s)
{
    int a = 1;
    int b = 1;
    if (s > 1.0)
    {
        a = RoundToInt(s);
    }
    else if (s > 0.0)
    {
        b = RoundToInt(1.0 / s);
    }
    CString text;
    text.Format("%s %i:%i", MovieString(IDS_MASSSTAB).GetString(), a, b);
    return text;
}

void CKolliView::OnUpdateMassstab(CCmdUI* pCmdUI)
{
    // The scene is drawn with Cairo in one pass: no preview is ever being rendered when the pane asks.
    pCmdUI->SetText(MassstabText(GetPrinterScale()));
}

void CKolliView::OnPrintScale()
{
    CPrintScaleDlg dlg(this);
    dlg.DoModal();
    if (CWnd* main = AfxGetMainWnd())
    {
        main->Invalidate(FALSE);
    }
    InvalidateView();
}

void CKolliView::ShowRaster(int show)
{
    if (!m_pGrid)
    {
        return;
    }
    m_pGrid->ShowKeptStyle(show != 0, m_nGemerkterRasterStil, CMvGrid::StyleDots);
    InvalidateView();
}

void CKolliView::OnInitialUpdate()
{
    CMvView::OnInitialUpdate();
    for (int i = 0; i < kFzg; ++i)
    {
        if (m_pKolliDat->m_bFzgAktiv[i])
        {
            m_pKolliDat->m_bInRuhe[i] = false;
        }
    }
    SetScrollSizes(MM_TEXT, CSize(100, 100));
    // The view opens on the vehicles that take part, at a scale that shows a car some 200 pixels long.
    MvPoint sum;
    int count = 0;
    for (int i = 0; m_pDaten && i < kFzg; ++i)
    {
        if (m_pKolliDat->m_bFzgAktiv[i])
        {
            sum.x += m_pDaten->mSimuBasis[CKesData::SimuX][i] * 100.0;
            sum.y += m_pDaten->mSimuBasis[CKesData::SimuY][i] * 100.0;
            ++count;
        }
    }
    if (count > 0)
    {
        SetViewCentre(MvPoint{sum.x / count, sum.y / count});
    }
    SetScaleLimits(1e-4, 1e3);
    SetViewScale(0.5);
}
