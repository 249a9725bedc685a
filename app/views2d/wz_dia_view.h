// The path-time diagram view: one of three diagrams of all 16 vehicles (1 distance against time, 2 speed against
// distance, 3 speed against time). The diagram is a small scene in the document's object list of its type: the grid
// (the page), the axes, one curve per vehicle with its number label, the ruler at the current time, the title, the
// title block with the report field and the vehicle entries, and ten traffic-light bands.
//
// Ownership: every object belongs to the document's list of the diagram type (CKesData::mListen[type]), which is
// stored with the document; the pointers below are borrowed and refreshed by every InitObjects. Objects are found
// again by their tags (object ids), listed below.
#pragma once

#include "platform/kesmv/base_diagram_view.h"

#include <array>

class CMvCurve;
class CMvFzgLabel;
class CMvFzgNr;
class CMvLabel;
class CMvRectangle;
class CMvRuler;
class CWZAmpel;
class CWZAxis;
class CWZGrid;
struct CDRect;

// The diagram type of the view being created: set by the main frame while it opens a diagram frame, else 0.
extern int g_nNewDiaTyp;

class CWZDiaView : public CBaseDiagramView
{
    DECLARE_DYNCREATE(CWZDiaView)
public:
    static constexpr int kFzg = 16;
    static constexpr int kAmpeln = 10;
    // Diagram types.
    static constexpr int kWegZeit = 1;
    static constexpr int kWegGeschw = 2;
    static constexpr int kZeitGeschw = 3;
    // Object tags.
    static constexpr int kGridTag = 110;
    static constexpr int kTitelTag = 2010;
    static constexpr int kRahmenTag = 2020;
    static constexpr int kGutachtenTag = 2030;
    static constexpr int kAchseTag = 2060;
    static constexpr int kLinealTag = 2070;
    static constexpr int kAmpelTagFirst = 2080;
    // Work-mode bits the diagram sets on its objects (the scene library's meanings).
    static constexpr DWORD kWorkModeDiagram = 0x80000;
    static constexpr DWORD kWorkModeLayoutFixed = 0x10040;
    static constexpr DWORD kWorkModeLabel = 0x8200F;
    static constexpr DWORD kWorkModeNumber = 0x8201F;
    static constexpr DWORD kWorkModeReconnected = 0x2003;
    // Alignments of the labels.
    static constexpr int kAlignLabel = 36;
    static constexpr int kAlignNumber = 37;
    // The value the axes take for "at the range's edge".
    static constexpr double kAxisEdge = 2.718281828459045;
    // The font used when the configured diagram font is empty.
    static constexpr const char* kDefaultFont = "Microsoft YaHei";

    CWZDiaView();

    static const CRuntimeClass* GetThisClass() { return RUNTIME_CLASS(CWZDiaView); }

    // Type and title.
    void SetDiaType(int type);
    int GetDiaType() const { return m_nDiaTyp; }
    const CString& GetTitel() const { return m_strTitel; }
    static UINT GetDiaTitleId(int type);

    // The document data: set by a creator, else asked of the main window for the view's document.
    CKesData* GetKesData() const override;
    // The document's object list of this diagram type; null for another type.
    CMvList* GetMvList() const override;
    int GetViewKind() const { return 3; }
    CMvObject* GetCoordRelParent() const;

    // Construction (see the header comment).
    void InitObjects(int bNew) override;
    static int GetFzgLabelTag(int n) { return n < 8 ? 2050 + n : 5550 + n; }
    static int GetFrontCurveTag(int n) { return 7200 + n; }
    static int GetRearCurveTag(int n) { return 7250 + n; }
    static int GetVehicleItemId(int n) { return 1000 + n; }
    static int GetFzgNrObjId(int n) { return n < 8 ? 1050 + n : 4000 + n; }
    CMvFzgNr* CreateFzgNr(CKesData* pData, int n);
    virtual void ApplyDiagramSettings(const SDiagramSettings& settings, int noPropagate);

    // The report field of the page.
    void SetDruckFeldGutachten(const char* text) { m_strDruckFeldGutachten = text; }
    const CString& GetDruckFeldGutachten() const { return m_strDruckFeldGutachten; }

    // Objects.
    CWZGrid* GetGrid() const { return m_pGrid; }
    CWZAxis* GetAxes() const { return m_pAchse; }
    CMvCurve* GetKurve(int n) const { return n >= 0 && n < kFzg ? m_pKurve[n] : nullptr; }
    CMvCurve* GetKurveVorn(int n) const { return n >= 0 && n < kFzg ? m_pKurveVorn[n] : nullptr; }
    CMvCurve* GetKurveHinten(int n) const { return n >= 0 && n < kFzg ? m_pKurveHinten[n] : nullptr; }
    CMvRuler* GetLineal() const { return m_pLineal; }
    CMvLabel* GetTitelLabel() const { return m_pTitel; }
    CMvRectangle* GetRahmen() const { return m_pRahmen; }
    CMvLabel* GetGutachten() const { return m_pGutachten; }
    CMvFzgLabel* GetFzgLabel(int n) const { return n >= 0 && n < kFzg ? m_pFzgLabel[n] : nullptr; }
    CWZAmpel* GetAmpel(int j) const { return j >= 0 && j < kAmpeln ? m_pAmpel[j] : nullptr; }

    // Vehicle curves: sampling and placement.
    void BuildVehicleCurve(int n);
    void AddCurvePoint(CKesData* pData, int n, class CDrawSpline& spline, CMvCurve* pCurve, double s, double t,
                       double v, bool bMark, int phase);
    void ApplyCurvePlacement(int n);
    void StoreCurvePlacement(int n, int notify);
    void UpdateOutlineCurves(int n);
    double GetFrontLength(int n) const;
    double GetRearLength(int n) const;
    int GetCurveIndex(const CMvObject* pObj) const;
    static void OnCurveMoved(CMvView* pView, CMvObject* pCurve);
    void OnFzgEinAus(UINT nID);
    void OnKurvenNullpunkt();
    bool Remove(CMvObject* pObj) override;

    // Commands, broadcasts and navigation.
    void MoveRulerToTime();
    void GlobalWZDatChanged(int n) override;
    void GlobalUPaChanged(int n) override;
    void OnGlobalGeoDatChanged(int n) override { OnGlobalGeoDatChanged(n, 0); }
    int OnGlobalGeoDatChanged(int n, int value);
    int RepaintData(int a, int b);
    void ApplyAS() { RepaintData(0, 0); }
    void BeginPan(CPoint point);
    void ExecPan(CPoint movement);
    void EndPan(CPoint point);
    // Panning in the print preview: the range moves as on screen and the preview draws its page again.
    void Pan_D2D_Print_Preview(CPoint movement) override;
    void ExecZoom(double factor, int value);
    void ExecZoom(const CRect& clientRect);
    int AllowTooltips() const { return 0; }
    int HasRaster() const { return 1; }
    BOOL IsRasterVisible() const;
    void ShowRaster(BOOL b);
    static void OnRulerMoved(CMvView* pView, CMvObject* pObj);
    static void OnAmpelEvent(CMvView* pView, CMvObject* pObj);
    static void OnGutachtenChanged(CMvLabel* pLabel, const CString& text);
    void OnKurvenPositionierung();
    // The modal axis and traffic-light dialogs on this view.
    void OnAchsenPositionierung();
    void OnAmpeln();
    // Printing the readout: the screen factor f (1 without a resolution, else 144 dpi over the screen's, at most 2)
    // and the picture's rectangle of w x h device units on the page, centred at the page point that matches the
    // readout's centre (u, v as shares of the view's client area) and kept whole on the page.
    static double ReadoutScreenFactor(int screenLogPixels);
    static CDRect PlaceReadout(const CDRect& page, double w, double h, double u, double v);
    // The document's coordinates readout: opened and closed; checked while shown, with the ruler following it.
    void OnKoordinatenanzeige();
    void OnUpdateKoordinatenanzeige(CCmdUI* pCmdUI);
    void OnDxfSave();
    void OnUpdateDxfSave(CCmdUI* pCmdUI);
    void OnDiaWZ();
    void OnDiaTV();
    void OnDiaWV();
    void OnUpdateDiaWZ(CCmdUI* pCmdUI);
    void OnUpdateDiaTV(CCmdUI* pCmdUI);
    void OnUpdateDiaWV(CCmdUI* pCmdUI);
    void OnUpdatePan(CCmdUI* pCmdUI);
    void OnUpdateArbeitszeit(CCmdUI* pCmdUI);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnInitialUpdate() override;
    LRESULT OnTimeChangedMessage(WPARAM wParam, LPARAM lParam);
    LRESULT OnRepaintDataMessage(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetDiaType(WPARAM wParam, LPARAM lParam);
    // The pane text of the working time ("AZ:  12 min").
    static CString ArbeitszeitText(const CKesData& data);

    // Rendering, printing and DXF export.
    // Writes the visible objects (or the selection) as DXF; false when nothing could be written.
    bool ExportDxf(const char* path);
    // A new list of copies of what the DXF file shows; the caller releases it with ReleaseObjectsToExportAsDxf.
    CMvList* GetObjectsToExportAsDxf();
    static void ReleaseObjectsToExportAsDxf(CMvList* pList);
    // Prints the page from the open print preview; false without the preview, without grid, while initialising, or
    // when the file cannot be written.
    bool D2DPrint(const char* pdfPath);

protected:
    void PrepareDiagram() override;
    void MainRenderLoop(const std::vector<CMvObject*>& order, size_t first, CMvDC& dc) override;
    bool PrintPage(cairo_t* cr, int width, int height) override;
    void RenderPrintXtra(CMvDC& dc, int width, int height) override;
    // On paper, the open coordinates readout where it stands over the view.
    void PaintXtra(CMvDC& dc) override;
    DECLARE_MESSAGE_MAP()

private:
    CKesData* Data() const { return GetKesData(); }
    CMvObject* FindByTag(int tag) const;
    // Moves the range by the accumulated pan movement (without drawing).
    void PanRange(CPoint movement);
    void FixDiagramFont();
    void BuildNew();
    void TakeOver();
    void TakeOverUntagged();
    void Complete();
    CMvLabel* CreateGutachten();
    CMvFzgLabel* CreateFzgLabel(int n);
    void SetupCurve(CMvCurve* pCurve, int n);
    void SetLegendsOfType();
    bool DescendsFromAxes(const CMvObject* pObj) const;

    int m_nDiaTyp = 0;
    CString m_strTitel;
    CString m_strDruckFeldGutachten;
    CWZGrid* m_pGrid = nullptr;
    CWZAxis* m_pAchse = nullptr;
    std::array<CMvCurve*, kFzg> m_pKurve{};
    std::array<CMvCurve*, kFzg> m_pKurveVorn{};
    std::array<CMvCurve*, kFzg> m_pKurveHinten{};
    CMvRuler* m_pLineal = nullptr;
    CMvLabel* m_pTitel = nullptr;
    CMvRectangle* m_pRahmen = nullptr;
    CMvLabel* m_pGutachten = nullptr;
    std::array<CMvFzgLabel*, kFzg> m_pFzgLabel{};
    std::array<CWZAmpel*, kAmpeln> m_pAmpel{};
    bool m_bInitialising = false;
};
