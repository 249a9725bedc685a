#include "platform/kesmv/mv_preview_view.h"

#include "platform/kesmv/mv_view.h"
#include "platform/mfc/dc.h"
#include "platform/mfc/frame_wnd.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

IMPLEMENT_DYNAMIC(CMvPreviewView, CView)

CMvPreviewView* CMvPreviewView::Open(CMvView* pView)
{
    CFrameWnd* frame = pView && pView->GetSafeHwnd() ? pView->GetParentFrame() : nullptr;
    if (!frame)
    {
        return nullptr;
    }
    CRect place;
    pView->GetWindowRect(&place);
    frame->ScreenToClient(&place);
    auto* preview = new CMvPreviewView(pView);
    if (!preview->Create(nullptr, "Druckvorschau", WS_CHILD | WS_VISIBLE, place, frame, AFX_IDW_PANE_FIRST + 1))
    {
        delete preview;
        return nullptr;
    }
    pView->ShowWindow(SW_HIDE);
    frame->SetActiveView(preview);
    return preview;
}

CMvPrtOptDlg* CMvPreviewView::GetPrtOptDlg() const
{
    return mView ? mView->GetPrtOptDlg() : nullptr;
}

double CMvPreviewView::SheetScale()
{
    if (mView->GetDruckVorschauBlattMassfaktor() <= 0.0)
    {
        CRect client;
        GetClientRect(&client);
        const double fit = std::min(static_cast<double>(client.Width()) / kSheetWidth,
                                    static_cast<double>(client.Height()) / kSheetHeight);
        mView->SetDruckVorschauBlattMassfaktor(fit > 0.0 ? fit : 96.0 / 72.0);
    }
    return mView->GetDruckVorschauBlattMassfaktor();
}

bool CMvPreviewView::SavePageAsPng(const char* path)
{
    if (!mView || !path || !*path)
    {
        return false;
    }
    const double scale = SheetScale();
    return mView->SavePrintPreviewAsPng(path, static_cast<int>(std::lround(kSheetWidth * scale)),
                                        static_cast<int>(std::lround(kSheetHeight * scale)));
}

void CMvPreviewView::OnDraw(CDC* pDC)
{
    cairo_t* cr = pDC ? pDC->GetCairoContext() : nullptr;
    if (!mView || !cr)
    {
        return;
    }
    const double scale = SheetScale();
    cairo_save(cr);
    mView->RenderPage(cr, static_cast<int>(std::lround(kSheetWidth * scale)),
                      static_cast<int>(std::lround(kSheetHeight * scale)), scale, true);
    cairo_restore(cr);
}

void CMvPreviewView::ExternShutDown()
{
    CFrameWnd* frame = GetParentFrame();
    if (mView)
    {
        mView->ShowWindow(SW_SHOW);
        if (frame)
        {
            frame->SetActiveView(mView);
        }
    }
    else if (frame && frame->GetActiveView() == this)
    {
        frame->SetActiveView(nullptr);
    }
    DestroyWindow();
}
