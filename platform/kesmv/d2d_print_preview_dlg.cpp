#include "platform/kesmv/d2d_print_preview_dlg.h"

#include "platform/kesmv/base_diagram_view.h"

CD2DPrintPreviewDlg::CD2DPrintPreviewDlg(CBaseDiagramView* pView) : mView(pView)
{
    if (mView)
    {
        mView->SetDruckDialog(this);
        mView->SetPrintPreview(true);
        Ansehen();
    }
}

CD2DPrintPreviewDlg::~CD2DPrintPreviewDlg()
{
    if (mView && mView->GetDruckDialog() == this)
    {
        mView->SetDruckDialog(nullptr);
        mView->SetPrintPreview(false);
    }
    SetPage(nullptr);
}

void CD2DPrintPreviewDlg::Ansehen()
{
    if (mView)
    {
        mView->PaintPrintPreview_D2D();
    }
}

bool CD2DPrintPreviewDlg::SavePageAsPng(const char* path) const
{
    return mPage && path && *path && cairo_surface_write_to_png(mPage, path) == CAIRO_STATUS_SUCCESS;
}

void CD2DPrintPreviewDlg::SetPage(cairo_surface_t* page)
{
    if (mPage)
    {
        cairo_surface_destroy(mPage);
    }
    mPage = page;
}
