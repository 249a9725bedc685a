// Base of the 2D scene views: holds the scene (an object list with its root), the zoom and pan,
// the selection, and paints the object tree with Cairo into the view's window. Derived views create
// their objects in InitObjects and answer the virtual operations below. The view registers with
// its document data for broadcasts and hands the data changes to the Global* operations.
#pragma once

#include "platform/kesmv/kolli_opti_records.h"
#include "platform/kesmv/mv_list.h"
#include "platform/kesmv/path.h"
#include "platform/mfc/scroll_view.h"

#include <utility>
#include <vector>

class CKesData;
class CMvDC;
class CMvFrame;
class CMvPrtOptDlg;
class CMvTangente;

using cairo_t = struct _cairo;
using cairo_surface_t = struct _cairo_surface;

// A skid-mark point the collision library reports to its view during a run: the vehicle, its wheel (0 to 3) and the
// wheel's contact point in metres.
struct MvBremsSpurPunkt
{
    int fzg = 0;
    int rad = 0;
    double x = 0.0;
    double y = 0.0;
};

class CMvBitmap;

// One entry of a view's undo list: what was done (MvUndoRecord::kAdded: the object was added) to which object.
struct MvUndoRecord
{
    static constexpr int kAdded = 5;
    int kind = 0;
    CMvObject* obj = nullptr;
};

class CMvView : public CScrollView
{
    DECLARE_DYNAMIC(CMvView)
public:
    CMvView();
    ~CMvView() override;
    CMvView(const CMvView&) = delete;
    CMvView& operator=(const CMvView&) = delete;

    // The document data; set by the creator before the window exists (broadcast registration needs it).
    void SetKesData(CKesData* pData) { mData = pData; }
    virtual CKesData* GetKesData() const { return mData; }
    // The MDI child frame of the view when it is a scene frame.
    CMvFrame* GetFrame() const;
    // The list the view shows; derived views answer their document's list. The view does not own it.
    void SetMvList(CMvList* pList) { mList = pList; }
    virtual CMvList* GetMvList() const { return mList; }
    CMvObject* GetRootObj() const;
    // The object background pictures are put under: the one set, else the first grid of the list.
    void SetBackgroundObj(CMvObject* pObj) { mBackground = pObj; }
    CMvObject* GetBackgroundObj() const;

    // Installs the root (CreateRoot) when the list has none, then InitObjects; bNew is set for a list
    // that held no objects yet.
    void InitialUpdate();
    virtual CMvObject* CreateRoot();
    virtual void InitObjects(int bNew) {}
    virtual double GetTime() const { return 0.0; }
    // Tells every object of the list that the view's time moved.
    void TimeChanged();

    // Services the collision library asks of the view it calculates for (the collision view answers them; the
    // base ignores them): place body n (-1: the tangent), record a skid-mark point, hand out the 96 contour points
    // (centimetres, vehicle coordinates) vehicle n currently shows, show vehicle n, make a collision current, put the
    // tangent where the data says, and follow a changed strobe interval.
    virtual void SetKollFzgPosRot(int n, MvPoint position, double angle) {}
    virtual void HandleBremsSpurPunkt(bool marking, const MvBremsSpurPunkt* record) {}
    virtual void Fill_Aktuelle_KP_fuer_Rechnung(MvPoint* points, int n) const {}
    virtual void ShowFzg(int n, bool redraw) {}
    virtual void Jump_to_SK(int index, bool redraw) {}
    virtual void Update_TanPos_from_RechenDat() {}
    virtual void Aktualisiere_DeltaT() {}

    // Data changes of vehicle n announced through the document data. The base rebuilds the scene
    // objects of vehicle n after a change of its vehicle data; the others are left to derived views.
    virtual void OnGlobalGeoDatChanged(int n);
    virtual void GlobalWZDatChanged(int n) {}
    virtual void GlobalUPaChanged(int n) {}

    // Adds an object to the list (its reference object is where the caller placed it in the tree). While the
    // document has a 3D view, an object without object id gets one of its own (kFirstFreeObjId on) and the 3D view
    // is told (UM_3D_OBJECT_ADDED with the object id).
    bool Add(CMvObject* pObj, CMvObject* pRef = nullptr);
    // Marks the object as going (work mode 0x40), drops it from the selection and deletes it from the list; the 3D
    // view learns it first (Delete3DObject with the object's 3D ID, when it has one).
    virtual bool Remove(CMvObject* pObj);
    // Object ids that Add hands out start here; the program's own fixed ids lie below.
    static constexpr int kFirstFreeObjId = 1000000;

    // Notes what was just done to an object in the view's undo list (the newest last, at most kUndoRecords of them;
    // the oldest go first). An object that leaves the view (Remove) leaves the list with it.
    void NewUndoRecord(int kind, CMvObject* pObj);
    const std::vector<MvUndoRecord>& GetUndoRecords() const { return mUndoRecords; }
    static constexpr size_t kUndoRecords = 64;

    // The 3D view of the document (answers Is3DView), or null.
    virtual bool Is3DView() const { return false; }
    CMvView* Get3DView() const;
    // Tells the 3D view that the 2D object of that 3D ID is gone; its answer, 0 without a 3D view.
    virtual int Delete3DObject(int id);
    void InvalObj(CMvObject* pObj);
    bool NeedsRepaint() const { return mNeedsRepaint; }

    // Selects the object; with bAdd the selection grows, else it is replaced. Objects that refuse
    // selection (work mode 0x4) or are hidden are not selected.
    bool Select(CMvObject* pObj, int bAdd = 0);
    void Deselect(CMvObject* pObj);
    void DeselectAll();
    bool IsSelected(const CMvObject* pObj) const;
    const std::vector<CMvObject*>& GetSelection() const { return mSelection; }
    // Adds the object to the selection whatever its locks (a command that acts on all objects at once).
    void AddToSelection(CMvObject* pObj);
    // The selected object when exactly one is selected, else null.
    CMvObject* GetSingleSelection() const;

    // User actions on objects: they respect the work-mode locks and fire the object's events. Moved and turned
    // objects and their children are placed again in the 3D view (UM_3D_OBJECT_REFRESH), changed ones refreshed
    // (UM_3D_OBJECT_CHANGED); their flat 3D counterparts follow (CMvObject::UpdateStatus3D).
    // A move or turn by a non-zero amount marks the case changed.
    bool MoveObject(CMvObject* pObj, MvPoint delta);
    bool RotateObject(CMvObject* pObj, double angle);
    bool DeleteRequest(CMvObject* pObj);
    bool ChangeAttributes(CMvObject* pObj, const CMvPaintAttr& attr);

    // The rotation handle of a single selection: a grip drawn on the screen kRotationGripPx pixels from the
    // object's origin (above it when placed), joined to the origin by a line; it moves and turns with the object.
    // Dragging the grip with the left button turns the object about its origin through RotateObject, so its lock
    // and its events hold; the grip follows the mouse around the origin. RepositionRotationHandle puts the grip above
    // the single selection, or takes it away when there is none or the object is locked against turning; the grip goes
    // with its object's selection. The grip keeps its scene distance from the origin: a change of the view's scale
    // would move it nearer to or further from its object on the screen, so SaveRotationHandlePos remembers its pixel
    // offset from the origin and the next ApplyScale puts it back there (the view's own zoom operations do both).
    void RepositionRotationHandle();
    void SaveRotationHandlePos();
    // The grip's scene point and its object; false when no handle is shown.
    bool GetRotationHandle(MvPoint& grip) const;
    CMvObject* GetRotationHandleObj() const { return mRotationObj; }
    static constexpr double kRotationGripPx = 24.0;
    static constexpr double kRotationGripRadiusPx = 4.0;
    // A press this close to the grip (pixels) takes it.
    static constexpr double kRotationGripHitPx = 6.0;

    // Zoom in device pixels per scene centimetre, held within the limits by ApplyScale. Limits of 0 (or a minimum
    // above the maximum) leave the zoom free; GetScaleLimits answers the limits as they were set (0 and 0 when none).
    void SetScaleLimits(double minPixelsPerCm, double maxPixelsPerCm);
    void GetScaleLimits(double& minPixelsPerCm, double& maxPixelsPerCm) const
    {
        minPixelsPerCm = mLimitMin;
        maxPixelsPerCm = mLimitMax;
    }
    void SetViewScale(double pixelsPerCm);
    double GetViewScale() const { return mPixelsPerCm; }
    void ApplyScale();
    void SetViewCentre(MvPoint centre) { mCentre = centre; }
    MvPoint GetViewCentre() const { return mCentre; }
    // Zooms by `factor` keeping the scene point `fixed` where it is on the screen; the view before is remembered.
    void Zoom(double factor, MvPoint fixed);
    // Remembers the current zoom and centre (at most kViewHistory of them).
    void SaveViewTransf();
    // Goes back to the zoom and centre remembered last; false when there is none.
    bool RetrieveLastViewTransf();
    static constexpr size_t kViewHistory = 32;
    void SetClientSize(int width, int height);
    CSize GetClientSize() const { return CSize(mWidth, mHeight); }
    // Scene point under a client pixel.
    MvPoint ClientToDoc(CPoint point) const;
    // The topmost visible object whose drawn extent holds the scene point, or null.
    CMvObject* HitTest(MvPoint scenePoint) const;

    // Scale of the printed scene: paper length per scene length (0.004 prints at 1:250).
    void SetPrinterScale(double scale) { mPrinterScale = scale; }
    double GetPrinterScale() const { return mPrinterScale; }

    // Vehicles drawn filled in their colour or as outlines, by the configuration's switch ("FzgAusgefuellt" of
    // section "Movie"): OnFzg_filled toggles the switch and applies it to every vehicle of the list.
    void OnFzg_filled();
    void ApplyFzgFilled();
    // Asks for a PNG file and writes the view's picture into it; false when cancelled or not written.
    bool OnBMPSave();

    // Copies the selected objects with everything below them into the view's clipboard (one for the whole
    // program); false when nothing is selected.
    bool OnEditCopy();
    // Places a copy of the clipboard's objects under the background object (without their object ids, which
    // belong to the originals) and selects them; false when there is nothing to paste or no background object.
    bool OnEditPaste();
    // Places the street map that a map program left on the clipboard as a picture in the background of the scene,
    // in the middle of the view, each of its pixels `metresPerPixel` metres of the scene, and selects it alone. The
    // document stores pictures by file, so the map is written as a PNG file of its own ("Strassenkarte1.png",
    // "Strassenkarte2.png", ... the first free name) beside the document, or in the temporary folder while the
    // document has no file yet. Null, and nothing placed, when the clipboard holds no picture, the scale is not a
    // positive number or the file cannot be written.
    CMvBitmap* LoadStreetMapViaClipBoard(double metresPerPixel);

    // What the scene is drawn for: the screen, a page of the printer (or its preview), or a picture of the
    // target rectangle (the exported pictures).
    enum DrawMode : int
    {
        DrawScreen = 0,
        DrawPrinter = 1,
        DrawBitmap = 2,
    };
    int GetDrawMode() const { return mDrawMode; }
    // The device context prints (a page for the printer, not its preview).
    bool IsPrinting() const { return mPrinting; }
    bool GetPrintPreview() const { return mPreview; }
    // The part of the client area (device pixels) a picture is made of.
    CRect GetTargetRect() const { return CRect(0, 0, mWidth, mHeight); }
    // A page that takes the device's whole resolution gets no frame.
    void SetWholeDevice(bool whole) { mWholeDevice = whole; }
    bool GetWholeDevice() const { return mWholeDevice; }
    // The print options (null: none) and the clerk named under the user on the page.
    void SetPrtOptDlg(CMvPrtOptDlg* pOptions);
    CMvPrtOptDlg* GetPrtOptDlg() const { return mPrtOpt; }
    void SetSachbearbeiter(const CString& name) { mSachbearbeiter = name; }
    const CString& GetSachbearbeiter() const { return mSachbearbeiter; }
    // Renders a page of width x height device pixels (points on a PDF page: pixelsPerPoint 1) for the printer or,
    // with `preview`, for its preview; the view's size is restored afterwards.
    void RenderPage(cairo_t* cr, int width, int height, double pixelsPerPoint, bool preview);
    // The page's preview as a PNG file of width x height pixels; false when writing fails.
    bool SavePrintPreviewAsPng(const char* path, int width, int height);
    // Opens the print preview (CMvPreviewView) in the view's place in its frame; false without a frame window.
    bool OnFilePrintPreview();
    // Pixels per point of the sheet in the print preview; 0 until the preview fits the sheet into its window.
    double GetDruckVorschauBlattMassfaktor() const { return mDruckVorschauBlattMassfaktor; }
    void SetDruckVorschauBlattMassfaktor(double factor) { mDruckVorschauBlattMassfaktor = factor > 0.0 ? factor : 0.0; }
    // The next preview fits the sheet into its window again.
    void ResetDruckVorschauBlattMassfaktor() { mDruckVorschauBlattMassfaktor = 0.0; }

    void SetBkgColor(COLORREF color) { mBkgColor = color; }
    // Paints the scene into a Cairo context of the client size: background, then the object tree
    // parents before children, then PaintXtra.
    virtual void Render(cairo_t* cr);
    // Renders into a new image of the client size and writes it as PNG; false when writing fails.
    bool SaveRenderTargetAsPng(const char* path);

    // Overlays of the calculation dialogs (collision optimiser, barrier method). The dialogs place their marker
    // objects through these operations and read the user's edits back; the base view shows nothing and reads
    // nothing (0 or false). Positions are scene centimetres, rotations radians, sizes metres.
    using OptiSekKol = CKolliOptiUserEingaben::OptiSekKol;
    using OptiBremsSpuren = CKolliOptiUserEingaben::OptiBremsSpuren;
    using OptiStrobos = CKolliOptiUserEingaben::OptiStrobos;
    virtual void ShowAnfPos(long long, MvPoint, double, long long, MvPoint, double, MvPoint, double, int, int) {}
    virtual void HideAnfPos() {}
    virtual void ShowEndPos(long long, MvPoint, double, long long, MvPoint, double, bool, bool, int) {}
    virtual void HideEndPos() {}
    virtual int Read_Opti_AnfPos(MvPoint&, double&, MvPoint&, double&, MvPoint&, double&, CPath&, int&) { return 0; }
    virtual int Read_Opti_EndPos(MvPoint&, double&, MvPoint&, double&) { return 0; }
    virtual void OptiFzgChanged(int, int) {}
    virtual void OptiTangenteMoved() {}
    virtual bool ShowLoesungsPos(long long, MvPoint, double, long long, MvPoint, double, bool, MvPoint, double, MvPoint,
                                 double, bool, MvPoint, double, std::vector<OptiSekKol>, std::vector<OptiBremsSpuren>,
                                 bool, std::vector<OptiStrobos>, std::vector<OptiStrobos>, bool, bool)
    {
        return false;
    }
    virtual bool HideLoesungsPos() { return false; }
    virtual void ShowSchwerpunktEllipse(MvPoint, double, double, double, int) {}
    virtual void ReadSchwerpunktEllipse(double&, double&, double&, MvPoint&) {}
    virtual void HideSchwerpunktEllipse() {}
    virtual void ShowSchrkFzgPos(long long, MvPoint, double, bool) {}
    virtual void ShowSchrkKolPos(MvPoint, double, double, double, bool) {}
    virtual void ShowSchrkGesSplitterPos(MvPoint, double, double, double, bool) {}
    virtual void ShowSchrkHauptSplitterPos(MvPoint, double, double, double, bool) {}
    virtual void ShowSchrkPersonenPos(MvPoint, double, double, double, long long, bool) {}
    virtual void ShowSchrkFahrradPos(MvPoint, double, double, double, long long, bool) {}
    virtual void HideSchrkObjekt(int) {}
    virtual bool GetSchrkObjectDaten(int, MvPoint&, double&, MvPoint&) { return false; }

    // The run-out collision of the collision library: its run-out collision dialog places a collision tangent with
    // the momentum and speed vectors in the movie and reads the user's moves of it back; its run-out dialogs keep
    // chains of vehicle positions in the view. The base view shows none of it (v comes back unchanged).
    virtual void Set_AuslKolliTangente(MvPoint pos, double rot, int zeigen) {}
    virtual void OnMoveKolliTangente() {}
    virtual void Open_Auslaufkolli(long long fzg, long long unbenutzt) {}
    virtual void CheckSpvChains() {}
    virtual CMvTangente* GetMvTangente() const { return nullptr; }
    virtual void Delete_all_Auslaufkolli_Obj() {}
    virtual void SetNeutralSelectionForAuslaufKolli() {}
    virtual int OnMoveKolliAuslaufFzg(int n, int v) { return v; }
    virtual void UpdateSpVChainFzgStyles() {}

    // Drawing order among siblings (children of one parent, or the top objects of the list): SetUpLevel draws the
    // object after its next sibling, SetTopLevel after all of them.
    void SetUpLevel(CMvObject* pObj);
    void SetTopLevel(CMvObject* pObj);

    void OnDraw(CDC* pDC) override;
    void OnInitialUpdate() override;
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnDestroy();
    void OnSize(UINT nType, int cx, int cy);
    // With the traffic-light tool chosen (shape 25) a click places the next traffic light there; with point
    // picking (shape 8) it fixes the point the view-angle evaluation looks at. A press on the rotation grip starts
    // turning its object.
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    // The wheel zooms in (forward) or out around the point under the mouse.
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    static constexpr int kShapeAmpel = 25;
    static constexpr int kShapePunkt = 8;

protected:
    // Marks the document data changed (nothing without data): a user action changed what the case file holds.
    void MarkCaseChanged();
    // Whether moving or turning the object changes the case. The view's objects are the document's stored lists,
    // so every object does unless a derived view shows it for a state of its own that the case does not keep.
    virtual bool IsCaseObject(const CMvObject* /*pObj*/) const { return true; }
    // The picked point (scene coordinates) becomes the document's view-angle fixed point, in metres of the
    // background. Views that show the fixed point move it there.
    virtual void PickPoint(MvPoint scenePoint);
    // Further drawing of derived views over the scene.
    virtual void PaintXtra(CMvDC& dc) {}

    LRESULT OnGeoDatMessage(WPARAM wParam, LPARAM lParam);
    LRESULT OnWZDatMessage(WPARAM wParam, LPARAM lParam);
    LRESULT OnUPaMessage(WPARAM wParam, LPARAM lParam);
    LRESULT OnTimeMessage(WPARAM wParam, LPARAM lParam);
    void RedrawIfWindow();
    DECLARE_MESSAGE_MAP()

    // The visible objects in drawing order: parents before children.
    std::vector<CMvObject*> PaintOrder() const;
    // Draws one object placed by its whole chain of parents, so that mirrored and scaled parents draw exactly.
    static void PaintObject(CMvObject* pObj, CMvDC& dc);

private:
    // SetUpLevel (one step) and SetTopLevel (toTop) of an object among its siblings.
    void RaiseLevel(CMvObject* pObj, bool toTop);

    // The object and its children after a user action: their flat 3D counterparts follow, and the 3D view gets the
    // message with each 3D ID.
    void Tell3DView(CMvObject* pObj, UINT message, bool withChildren);
    MvPoint RotationPivot() const;
    // The handle goes when its object is no longer the single selection.
    void DropStaleRotationHandle();
    void PaintRotationHandle(CMvDC& dc) const;

    CKesData* mData = nullptr;
    CMvList* mList = nullptr;
    CMvObject* mBackground = nullptr;
    std::vector<CMvObject*> mSelection;
    double mPixelsPerCm = 0.1;
    double mPrinterScale = 1.0;
    double mMinScale = 1e-4;
    double mMaxScale = 1e3;
    double mLimitMin = 0.0;
    double mLimitMax = 0.0;
    MvPoint mCentre;
    std::vector<std::pair<double, MvPoint>> mViewHistory;
    int mWidth = 640;
    int mHeight = 480;
    COLORREF mBkgColor = 0xFFFFFF;
    int mDrawMode = DrawScreen;
    bool mPrinting = false;
    bool mPreview = false;
    bool mWholeDevice = false;
    double mPixelsPerPoint = 96.0 / 72.0;
    CMvPrtOptDlg* mPrtOpt = nullptr;
    double mDruckVorschauBlattMassfaktor = 0.0;
    CString mSachbearbeiter;
    bool mNeedsRepaint = true;
    bool mRegistered = false;
    CMvObject* mRotationObj = nullptr;
    // The grip in its object's coordinates: it moves and turns with the object.
    MvPoint mRotationGrip;
    // Pixel offset of the grip from the pivot remembered by SaveRotationHandlePos for the next ApplyScale.
    bool mRotationSaved = false;
    MvPoint mRotationSavedPx;
    bool mTurning = false;
    std::vector<MvUndoRecord> mUndoRecords;
};
