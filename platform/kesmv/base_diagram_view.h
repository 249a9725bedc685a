// Base of the diagram views: a page of 100 x 100 layout units that fills the view (x to the right, y upwards),
// axes that map a data range onto a part of the page, curves in data units, automatic fitting of the range to the
// curves, and printing of the page into a PDF file.
//
// The page: the list's root object carries the mapping from layout units to device pixels; the view sets it before
// every drawing (and for a print, to the paper), so stored objects keep layout units whatever the window's size.
// The scene unit of a diagram view is the device pixel (CMvView's scale is 1).
#pragma once

#include "platform/kesmv/mv_view.h"

#include <vector>

class CD2DPrintPreviewDlg;
class CMvAxis;
class CMvCurve;

// Fonts of a diagram that the graphics settings change.
struct SDiagramSettings
{
    CString titleFont;
    double titleSize = 14.0;
    CString labelFont;
    double labelSize = 8.0;
};

class CBaseDiagramView : public CMvView
{
    DECLARE_DYNAMIC(CBaseDiagramView)
public:
    // Layout units of the page along each side.
    static constexpr double kPageUnits = 100.0;

    CBaseDiagramView() = default;

    // Reads the settings every diagram shares (background colour, scene scale).
    void InitGlobalSettings();
    // Makes every listed curve without a parent a child of the first listed axes.
    void ConnectPointersToAllAxes();
    // Applies changed fonts to the diagram; the base keeps the settings for PaintXtra and redraws.
    virtual void ApplyOptionsChangesToDiagram(const SDiagramSettings& settings, bool bRedraw);
    const SDiagramSettings& GetDiagramSettings() const { return mSettings; }

    std::vector<CMvAxis*>& GetAxesList() { return mAxes; }
    std::vector<CMvCurve*>& GetCurveList() { return mCurves; }

    // Automatic fitting of the range to the curves, and the share of the range kept free of curves (below 1). The
    // switch is the first listed axes' own (stored with them), the view's only while it lists none.
    void SetAutoScale(bool on);
    bool GetAutoScale() const;
    void SetKurvenfreierRand(double margin) { mKurvenfreierRand = margin; }
    double GetKurvenfreierRand() const { return mKurvenfreierRand; }

    // The view's current tool; 5 pans the range with the mouse.
    static constexpr int kPanTool = 5;
    void SetDrawTool(int tool) { mDrawTool = tool; }
    int GetDrawTool() const { return mDrawTool; }

    // Print state: the preview is shown; the full page is printed as drawn (no page frame or header).
    void SetPrintPreview(bool on) { mPrintPreview = on; }
    bool IsPrintPreview() const { return mPrintPreview; }
    // The open print preview (null: none); it registers itself while it is open.
    void SetDruckDialog(CD2DPrintPreviewDlg* pDialog) { mDruckDialog = pDialog; }
    CD2DPrintPreviewDlg* GetDruckDialog() const { return mDruckDialog; }
    // Draws the printed page into the open print preview (nothing without one).
    virtual void PaintPrintPreview_D2D();
    // Moves what the print preview shows by a movement in client pixels; the base view's page does not move.
    virtual void Pan_D2D_Print_Preview(CPoint movement) {}
    void SetFullPage(bool on) { mFullPage = on; }
    bool IsFullPage() const { return mFullPage; }
    bool IsPrinting() const { return mPrinting; }
    // Print margin of the page frame, percent of the paper's shorter side.
    void SetPrintMargin(double percent) { mPrintMargin = percent; }
    double GetPrintMargin() const { return mPrintMargin; }
    // One state value of the view that a diagram resets after its first update.
    void SetStateValue(int value) { mStateValue = value; }
    int GetStateValue() const { return mStateValue; }

    // Maps the page onto a device of the size: sets the root's placement and the view's scale and centre.
    void MapPageToDevice(int width, int height);
    // Paints the page: the root's mapping, PrepareDiagram, the background, MainRenderLoop and PaintXtra.
    void Render(cairo_t* cr) override;
    // Prints the page on an A4 landscape sheet into a PDF file: PrintPage draws it. False when the file cannot be
    // written or PrintPage refuses.
    bool PrintToPdf(const char* path);

protected:
    // Called before each drawing, after the page is mapped: derived views place their axes here.
    virtual void PrepareDiagram() {}
    // Draws the objects of the drawing order from position `first` on.
    virtual void MainRenderLoop(const std::vector<CMvObject*>& order, size_t first, CMvDC& dc);
    // Draws one print sheet of width x height points; the base renders the page over the whole sheet.
    virtual bool PrintPage(cairo_t* cr, int width, int height);
    // Draws the page frame and header of a print.
    virtual void RenderPrintXtra(CMvDC& dc, int width, int height) {}

private:
    SDiagramSettings mSettings;
    std::vector<CMvAxis*> mAxes;
    std::vector<CMvCurve*> mCurves;
    bool mAutoScale = true;
    double mKurvenfreierRand = 0.05;
    int mDrawTool = 0;
    bool mPrintPreview = false;
    CD2DPrintPreviewDlg* mDruckDialog = nullptr;
    // Device pixels per point of the page being drawn: 1 on paper, the screen's in the preview.
    double mPagePixelsPerPoint = 1.0;
    bool mFullPage = false;
    bool mPrinting = false;
    double mPrintMargin = 5.0;
    int mStateValue = 1;
};
