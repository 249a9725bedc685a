// The print preview of a diagram view: the printed page drawn at screen resolution, from where the page is printed.
// While it is open the view knows it (CBaseDiagramView::GetDruckDialog) and shows its print preview; "Ansehen"
// draws the page again after the view changed (a pan of the range, a new fit of the curves). The title font size is
// the size of the page header.
#pragma once

#include <cairo.h>

class CBaseDiagramView;

class CD2DPrintPreviewDlg
{
public:
    // Opens the preview of the view and draws its page.
    explicit CD2DPrintPreviewDlg(CBaseDiagramView* pView);
    // Closes the preview: the view shows no preview any more.
    ~CD2DPrintPreviewDlg();
    CD2DPrintPreviewDlg(const CD2DPrintPreviewDlg&) = delete;
    CD2DPrintPreviewDlg& operator=(const CD2DPrintPreviewDlg&) = delete;

    CBaseDiagramView* GetView() const { return mView; }
    // Draws the page again from the view.
    void Ansehen();

    // Size of the page header's text in points.
    int GetTitleFontSize() const { return mTitleFontSize; }
    void SetTitleFontSize(int points) { mTitleFontSize = points > 0 ? points : 1; }

    // The page as drawn last (A4 landscape at 96 pixels per inch), or null before the first drawing.
    cairo_surface_t* GetPage() const { return mPage; }
    bool SavePageAsPng(const char* path) const;
    // Takes the newly drawn page; the view's preview drawing hands it over.
    void SetPage(cairo_surface_t* page);

private:
    CBaseDiagramView* mView;
    cairo_surface_t* mPage = nullptr;
    int mTitleFontSize = 16;
};
