// The print preview of a scene view. It takes the view's place in the view's frame (the frame's active view; the
// scene view is hidden meanwhile) and shows the printed sheet, A4 landscape, fitted into its window: the view's
// sheet scale (pixels per point) is worked out at the first drawing and kept by the view until it is reset.
// ExternShutDown closes the preview and gives the frame its scene view back.
#pragma once

#include "platform/mfc/view.h"

class CMvPrtOptDlg;
class CMvView;

class CMvPreviewView : public CView
{
    DECLARE_DYNAMIC(CMvPreviewView)
public:
    // A4 landscape in points.
    static constexpr int kSheetWidth = 842;
    static constexpr int kSheetHeight = 595;

    // Opens the preview of the view in the view's frame and makes it the frame's active view; null when the view
    // has no frame window.
    static CMvPreviewView* Open(CMvView* pView);

    CMvView* GetPreviewedView() const { return mView; }
    // The previewed view's print options (null: none).
    CMvPrtOptDlg* GetPrtOptDlg() const;
    // Writes the sheet as drawn in the preview (its size follows the sheet scale) into a PNG file.
    bool SavePageAsPng(const char* path);
    // Closes the preview: the scene view is shown and active again, and the preview window is destroyed.
    void ExternShutDown();

    void OnDraw(CDC* pDC) override;

private:
    explicit CMvPreviewView(CMvView* pView) : mView(pView) {}
    // The sheet scale, fitting the sheet into the window when the view has none.
    double SheetScale();

    CMvView* mView;
};
