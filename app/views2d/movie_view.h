// The movie view: the animated 2D accident scene of a document. It builds the per-vehicle scene objects
// (path line, vehicle, number label, ten wheels, brake lights, indicators) in the document's movie object list,
// keeps borrowed pointers to them in fixed per-vehicle slots, moves the scene to the movie time and hands every
// vehicle's pose to the 3D view.
//
// Ownership: the objects belong to the document's movie list (list 0 of the document data), which outlives the
// view; every slot below is a borrowed pointer that InitObjects refreshes. The view never deletes an object but
// through CMvView::Remove.
//
// Time: movie times are seconds on the document's time axis, which grows toward the past (t = 0 near the
// collision, the run-out negative). The movie plays from its start time (the largest) down to its end time.
#pragma once

#include "app/views2d/movie_barrier.h"
#include "app/views2d/movie_play_clock.h"
#include "app/views2d/movie_pose.h"
#include "platform/kesmv/mv_view.h"

#include <array>
#include <vector>

class CFahrlinie;
class CMvBrakeLights;
class CMvDummy;
class CMvDummyFzg;
class CMvPoly;
class CMvRectangle;
class CMvTangente;
class CMvVector;
class CMvFlashLights;
class CMvFzg;
class CMvGrid;
class CMvMovieRoot;
class CMvPathObject;
class CMvWheel;
class CWegZeitRechDat;
class CMovieFrame;
class CStatusBar;

// Commands and status panes of the movie view.
enum MovieViewIds : UINT
{
    ID_MV_VIEWANGLE = 2155,
    ID_MV_AMPELN = 2237,
    ID_MV_VIERECKVERFAHREN = 2247,
    ID_MV_SICHTLINIEN = 2219,
    ID_MV_EINSTELLUNGEN = 2216,
    ID_MV_MENTOVIS = 2229,
    ID_MV_LENKEN = 2249,
    ID_MV_DREIECKSVERFAHREN = 2333,
    ID_INDICATOR_MASSSTAB = 701,
    ID_INDICATOR_ARBEITSZEIT = 710,
    ID_INDICATOR_LAYER = 711,
};

// The drawing tools of the movie view's commands (the scene library's shape numbers).
inline constexpr int kDrawShapeAmpel = CMvView::kShapeAmpel;
inline constexpr int kDrawShapeViereck = 26;

class CMovieView : public CMvView
{
    DECLARE_DYNCREATE(CMovieView)
public:
    static constexpr int kFzg = 16;
    static constexpr int kWheels = 10;
    // Object ids of the scene objects, stored with the document.
    static constexpr int kGridId = 110;
    static constexpr int kFzgBaseId = 1000;
    static constexpr int kLegacyPathBaseId = 1100;
    static constexpr int kFahrlinieBaseId = 1800;
    static constexpr int kBremslichterBaseId = 4400;
    static constexpr int kBlinkerBaseId = 4500;
    static constexpr int kDiagramBaseId = 7299;

    CMovieView();
    ~CMovieView() override;

    static const CRuntimeClass* GetThisClass() { return RUNTIME_CLASS(CMovieView); }

    // The document data: set by a creator, else asked of the main window for the view's document.
    CKesData* GetKesData() const override;
    // The document's movie object list (list 0 of the document data).
    CMvList* GetMvList() const override;

    // Construction of the scene (see the header comment).
    CMvObject* CreateRoot() override;
    void InitObjects(int bNew) override;
    void OnInitialUpdate() override;
    // Removes an object from the scene; a slot that holds it is emptied first, since the list deletes it.
    bool Remove(CMvObject* pObj) override;
    // True when an old-style path object of vehicle n existed and was turned into the path line.
    bool ConvertLegacyPath(int n);
    // The phase marking of a converted path: marks the node after the old object's phase-start node with the phase
    // before the vehicle's first reversal and places it there. Returns k, the phase-start index + 1 (0 when the old
    // object has no phase-start node or no drawn path).
    long long MarkLegacyPhaseStart(CMvObject* old, CFahrlinie* line, int n);
    static CMvObject* FindDiagramObject(CMovieView* pView, int kind);
    static void InsertIntoBackground(CMvView* pView, CMvObject* pObj);
    virtual int GetViewKind() const { return 1; }
    int HasRaster() const { return 1; }
    bool IsRasterVisible() const;

    // Object ids of vehicle n's objects.
    static int GetVehicleItemId(int n) { return kFzgBaseId + n; }
    static int GetVehiclePartItemId(int n, int w);
    static int GetFzgNrObjId(int n) { return n < 8 ? 1050 + n : 4000 + n; }
    // The name of vehicle n's wheel w as the scene views show it: the wheel number (from 1) and, for a wheel 0 to 9,
    // its position in brackets.
    static CString WheelName(int n, int w);

    CMvFzg* GetFzg(int n) const;
    CFahrlinie* GetFahrlinie(int n) const;
    CMvWheel* GetReifen(int n, int w) const;
    CMvBrakeLights* GetBremslichter(int n) const;
    CMvFlashLights* GetBlinker(int n, int side) const;
    CMvGrid* GetGrid() const { return m_pGrid; }
    CMovieFrame* GetMovieFrame() const;

    // Movie time.
    double GetTime() const override { return m_dTime; }
    void SetMovieTime(double t, int bFillData);
    static void SetDocumentMovieTime(CKesData* pData, double t);
    DWORD RestartPlayClock();
    double NextPlayTime();
    // One pass of the frame's play loop at the present tick count (the play clock, movie_play_clock.h).
    MoviePlayStep NextPlayStep(const MoviePlayRules& rules);
    void ComputeTimeRange();
    void AlignTimeOrigins();
    double GetTimeMax() const { return m_dTimeMax; }
    int CheckFahrauftragPhase(int n);
    void UpdateFahrlinie(int n, bool bAll);

    // Data changes announced by the document data.
    void GlobalWZDatChanged(int n) override;
    void GlobalUPaChanged(int n) override;
    void OnGlobalGeoDatChanged(int n) override { OnGlobalGeoDatChanged(n, false); }
    int OnGlobalGeoDatChanged(int n, bool bForce);

    // 3D coupling.
    void Update_3D_Fzg(int n, int kind);
    void Update_3D_View();
    void Render3DView();
    int Delete3DObject(int id) override;
    void Update3DObjectVisibility(int layer);
    // Hands the objects of a list on a line layer whose visibility changed to the active 3D view (the collision
    // view shares it).
    static void Update3DLayer(CMvList* list, int layer);
    // Terrain height at a scene point: 0 without data or terrain.
    double TerrainHeight(double x, double y) const;
    void CalcTiltFromTerrain(int count, double& a, double& b, double h, double l, double& roll, double& pitch,
                             double psi, MovieVec3& A, MovieVec3& B, MovieVec3& F, const MovieVec3& R) const;
    const MovieFzg3D& GetFzg3D() const { return m_Fzg3D; }

    // Object utilities.
    void MirrorObject(CMvObject* pObj, double fx, double fy);
    void LinienObj_Visibility_Korrigieren();
    void ShowRaster(int show);
    void CalcWheelPosition3D(long long fzg);
    void Open_Blinker_Dlg(int fzg);
    void Open_Bremslichter_Dlg(int fzg);
    static void Update3DChildren(CMvObject* pObj, CView* pView3D);
    CMvFzg* GetSelectedFzg() const;
    static int InnenspiegelObjId(int n) { return 1400 + n; }
    static int AussenspiegelLinksObjId(int n) { return 1420 + n; }
    static int AussenspiegelRechtsObjId(int n) { return 1440 + n; }
    const MovieVec3& GetFzgBezug3D(int n) const { return m_FzgBezug3D[Slot(n)]; }
    const MovieVec3& GetRadPos3D(int n, int i) const { return m_RadPos3D[Slot(n)][i < 0 || i > 9 ? 0 : i]; }

    // Run-out collision: the tangent of the collision library's run-out collision analysis at the collision point
    // (pos in scene centimetres, rot radians; zeigen 0 takes it out) with the momentum vectors of both sides
    // (incoming, outgoing, collision impulse) and their speed vectors (before, after) once it is calculated.
    void Set_AuslKolliTangente(MvPoint pos, double rot, int zeigen) override;
    // The tangent was moved: its place goes into the analysis, which calculates again once the button is up.
    void OnMoveKolliTangente() override;
    // The tangent was turned (the collision view's callback of event 2 on a movie view).
    void OnTangenteMoved();
    CMvTangente* GetMvTangente() const override { return m_pTangente; }
    void ErzeugeAuslaufKolliObjekte();
    void AktualisiereAuslaufKolliObjekte();
    // zeigeTangente 1 shows the tangent, 0 and values above 1 hide it; the vectors show when zeigeVektoren is
    // above 0, the collision is calculated and the analysis wants them.
    void ZeigeAuslaufKolliObjekte(int zeigeTangente, int zeigeVektoren);
    // The view drops every run-out collision object (they belong to the run-out collision analysis).
    void Delete_all_Auslaufkolli_Obj() override;
    void SetNeutralSelectionForAuslaufKolli() override;
    // With a run-out dialog for vehicle n the dialog reads position v from the movie (0 comes back); without one
    // the value comes back unchanged.
    int OnMoveKolliAuslaufFzg(int n, int v) override;
    // The chains of the vehicles whose run-out dialog has one take their vehicle's outline and colour again.
    void UpdateSpVChainFzgStyles() override;
    // Opens the run-out dialog of vehicle fzg (0 to 15), or reruns the collision analysis of the open one.
    void Open_Auslaufkolli(long long fzg, long long unbenutzt) override;
    // Removes the chains of vehicle positions that no open run-out dialog owns.
    void CheckSpvChains() override;
    // A position of vehicle a's run-out inserted after position b, or position b removed.
    virtual void InsertAuslaufPosition(int a, int b);
    void DeleteAuslaufPosition(int a, int b);
    // Key P: the run-out's rest position at the cursor.
    void OnAuslaufPositionieren();
    // Events of the run-out collision tangent: moved (0) and turned (2).
    static void OnAuslKolliTangenteVerschoben(CMvView* pView, CMvObject* pObj);
    static void OnAuslKolliTangenteGedreht(CMvView* pView, CMvObject* pObj);
    // An angle in radians wrapped into (-pi, pi].
    static double NormalizeAngle(double a);

    // Collision optimiser: collision and end positions of a pair, the start tangent, their overlap, the
    // centre-of-gravity ellipse and the picture of a chosen solution.
    void ShowAnfPos(long long veh1, MvPoint pos1, double rot1, long long veh2, MvPoint pos2, double rot2,
                    MvPoint tanPos, double tanRot, int sichtbar, int modus) override;
    void HideAnfPos() override;
    void ShowEndPos(long long veh1, MvPoint pos1, double rot1, long long veh2, MvPoint pos2, double rot2, bool zeige1,
                    bool zeige2, int modus) override;
    void HideEndPos() override;
    int Read_Opti_AnfPos(MvPoint& pos1, double& rot1, MvPoint& pos2, double& rot2, MvPoint& tanPos, double& tanRot,
                         CPath& poly, int& verschoben) override;
    int Read_Opti_EndPos(MvPoint& pos1, double& rot1, MvPoint& pos2, double& rot2) override;
    void OptiFzgChanged(int seite, int fzg) override;
    void OptiTangenteMoved() override { m_bTangentePlatziert = m_bTangenteVerschoben = 1; }
    bool ShowLoesungsPos(long long veh1, MvPoint end1, double endRot1, long long veh2, MvPoint end2, double endRot2,
                         bool zeigeKolPos, MvPoint kol1, double kolRot1, MvPoint kol2, double kolRot2,
                         bool zeigeTangente, MvPoint tanPos, double tanRot, std::vector<OptiSekKol> sekKol,
                         std::vector<OptiBremsSpuren> bremsSpuren, bool zeigeBremsSpuren,
                         std::vector<OptiStrobos> strobos1, std::vector<OptiStrobos> strobos2, bool zeigeStrobos,
                         bool zeigeUeberlapp) override;
    bool HideLoesungsPos() override;
    void ShowSchwerpunktEllipse(MvPoint centre, double a, double b, double rot, int modus) override;
    void ReadSchwerpunktEllipse(double& a, double& b, double& rot, MvPoint& centre) override;
    void HideSchwerpunktEllipse() override;
    // 1 when the outlines of the two collision positions cross (the overlap polygon and, until the user placed it,
    // the start tangent follow them).
    int UpdateUeberlapp();
    void RecalcUeberlapp()
    {
        m_bTangentePlatziert = 0;
        UpdateUeberlapp();
    }
    void ShowAnfPosObjects(int flag);
    static void OnAnfPosEvent(CMvView* pView, CMvObject* pObj);
    static void OnAnfTangenteEvent(CMvView* pView, CMvObject* pObj);
    // Hidden overlays carry the work-mode bits 0x1C; shown ones have them cleared.
    static constexpr DWORD kOverlayHidden = 0x1C;
    static void ShowOverlay(CMvObject* pObj, bool show);
    static bool IsOverlayHidden(const CMvObject* pObj);

    // Barrier method: the barrier vehicle, the collision position, a person, a bicycle and the two splinter fields,
    // by type 0 to 5; the objects are the barrier part's (movie_barrier.h).
    enum SchrkTyp : int
    {
        SchrkFzg = CMovieBarrier::Fzg,
        SchrkKol = CMovieBarrier::Kol,
        SchrkPerson = CMovieBarrier::Person,
        SchrkFahrrad = CMovieBarrier::Fahrrad,
        SchrkGesSplitter = CMovieBarrier::GesSplitter,
        SchrkHauptSplitter = CMovieBarrier::HauptSplitter,
    };
    void ShowSchrkFzgPos(long long fzg, MvPoint pos, double rot, bool neu) override
    {
        m_Barrier.ShowFzgPos(fzg, pos, rot, neu);
    }
    void ShowSchrkKolPos(MvPoint pos, double rot, double laenge, double breite, bool neu) override
    {
        m_Barrier.ShowKolPos(pos, rot, laenge, breite, neu);
    }
    void ShowSchrkGesSplitterPos(MvPoint pos, double rot, double laenge, double breite, bool neu) override
    {
        m_Barrier.ShowGesSplitterPos(pos, rot, laenge, breite, neu);
    }
    void ShowSchrkHauptSplitterPos(MvPoint pos, double rot, double laenge, double breite, bool neu) override
    {
        m_Barrier.ShowHauptSplitterPos(pos, rot, laenge, breite, neu);
    }
    void ShowSchrkPersonenPos(MvPoint pos, double rot, double laenge, double breite, long long fzg, bool neu) override
    {
        m_Barrier.ShowPersonenPos(pos, rot, laenge, breite, fzg, neu);
    }
    void ShowSchrkFahrradPos(MvPoint pos, double rot, double laenge, double breite, long long fzg, bool neu) override
    {
        m_Barrier.ShowFahrradPos(pos, rot, laenge, breite, fzg, neu);
    }
    void HideSchrkObjekt(int type) override { m_Barrier.Hide(type); }
    bool GetSchrkObjectDaten(int type, MvPoint& pos, double& rot, MvPoint& groesse) override
    {
        return m_Barrier.GetDaten(type, pos, rot, groesse);
    }

    // The printed page: a rectangle of the output in device pixels (y downwards).
    struct PageBox
    {
        double left = 0.0, top = 0.0, right = 0.0, bottom = 0.0;
        double Width() const { return right - left; }
        double Height() const { return bottom - top; }
        PageBox Inflated(double dx, double dy) const { return PageBox{left - dx, top - dy, right + dx, bottom + dy}; }
    };
    // The cells of the legend of `shown` vehicles in the area, filled column by column (four rows for a layout
    // value below 2, else two), as many columns as needed sharing the width; `indent` keeps each text off its
    // cell's left edge.
    static std::vector<PageBox> LegendLayout(int shown, int layout, const PageBox& area, double indent);
    // "Maßstab" and the print scale: "n : 1" for a scale above 1, else "1 : n" with n = 1 / scale, the scale the
    // page is printed at (the document's reference scale is set by nothing, so it would always print "1 : 1").
    static CString MassstabZeile(double scale);

    // Run-time flags of the dialogs that drive the view.
    void SetOptimiererDlgaktiv(BYTE active) { m_bOptimiererDlgAktiv = active; }
    void SetSchrankenVerfahrenaktiv(BYTE active) { m_bSchrankenVerfahrenAktiv = active; }
    BYTE IsOptimiererDlgaktiv() const { return m_bOptimiererDlgAktiv; }
    BYTE IsSchrankenVerfahrenaktiv() const { return m_bSchrankenVerfahrenAktiv; }

    // Event callbacks bound to the scene objects.
    static void OnFzgMoved(CMvView* pView, CMvObject* pObj);
    static void OnFahrlinieDeleted(CMvView* pView, CMvObject* pObj);
    static void OnFzgDeleted(CMvView* pView, CMvObject* pObj);
    static void HideOnEvent(CMvView* pView, CMvObject* pObj);
    static void OnFahrlinieAttrChanged(CMvView* pView, CMvObject* pObj);
    static void OnFzgAttrChanged(CMvView* pView, CMvObject* pObj);
    static void OnRad0AttrChanged(CMvView* pView, CMvObject* pObj);
    static void OnRadAttrChanged(CMvView* pView, CMvObject* pObj);
    static void OnSichtLinEvent(CMvView* pView, CMvObject* pObj);

    // The seconds of movie time per millisecond of play-clock time, from the settings.
    static double PlayClockFactor();

    // Commands and messages.
    BOOL OnEraseBkgnd(CDC* pDC);
    // Status panes of the view: without a bar, the main frame's.
    void OnSetStatusBar(CStatusBar* pBar);
    void UpdateStatusLine() {}
    void OnUpdateMassstab(CCmdUI* pCmdUI);
    void OnUpdateLayer(CCmdUI* pCmdUI);
    void OnUpdateArbeitszeit(CCmdUI* pCmdUI);
    // The texts of the active-layer and working-time panes (the collision view shows the same panes).
    static CString LayerText(const CKesData& data);
    static CString ArbeitszeitText(const CKesData& data);
    // The scale pane's text for a print scale.
    static CString MassstabText(double printerScale);
    // F3: copies every visible vehicle at its current place as background objects.
    void OnFixieren();
    void OnAmpeln();
    // Commands of the scene view base: previous zoom (key L), the view's picture into a file, filled vehicles.
    void OnPreviousZoom();
    void OnBmpSave();
    void OnFzgFilled();
    // Print (Ctrl+P, the standard bar's button): the view prints through its print preview.
    void OnFilePrint();
    // Toggles the configuration's on/off switch of command 14268; returns the new value. The update checks it.
    int OnSchalter();
    void OnSchalterCommand() { OnSchalter(); }
    void OnUpdateSchalter(CCmdUI* pCmdUI);
    // Commands whose library functions this build does not have (Mentovis, steering input, the scaling of the
    // background object, picture printing and rectification, the 3D meshes of the scene): shown disabled.
    void OnUpdateNichtVerfuegbar(CCmdUI* pCmdUI);
    // The simulation data dialog of the selected vehicle (vehicle 1 when no vehicle is selected).
    void OnSimulationsdaten();
    // The document's coordinates readout, opened and closed.
    void OnKoordinatenanzeige();
    void OnUpdateKoordinatenanzeige(CCmdUI* pCmdUI);
    void OnViereckverfahren();
    void OnSichtlinien();
    void OnMovieEinstellungen();
    // The path line of the single selection (a path line, or the line a selected vehicle drives on), or null.
    CFahrlinie* SelectedFahrlinie() const;
    // The move-vehicle dialog on that path line.
    void OnFzgVerschieben();
    void OnUpdateFzgVerschieben(CCmdUI* pCmdUI);
    // The print-scale dialog on this view.
    void OnMassstab();
    // Opens or closes the view-angle evaluation.
    void OnSichtWinkelAuswertung();
    void OnUpdateSichtWinkelAuswertung(CCmdUI* pCmdUI);
    void OnUpdateOptimierer(CCmdUI* pCmdUI);
    void OnUpdateSchrankenverfahren(CCmdUI* pCmdUI);

    // View-angle links and mirror fields. The sight line of vehicle n toward vehicle m has this id.
    static int SichtLinObjId(int n, int m);
    LRESULT OnSichtlinienChanged(WPARAM wParam, LPARAM lParam);
    LRESULT OnSpiegelChanged(WPARAM wParam, LPARAM lParam);
    // Builds the outline of a mirror's field of view (kind as the data's mirrors) from its parameter record.
    static void SpiegelFeld(CMvPathObject& field, int kind, const double* par);
    void OnFzgEinAus(UINT nID);
    void OnGotoPoint(UINT nID);
    void OnUpdateGotoPoint(CCmdUI* pCmdUI);
    void OnKurvenNullpunkt();
    LRESULT OnStrobosChanged(WPARAM wParam, LPARAM lParam);
    // The sight lines drawn from the strobe images: lParam says they changed (marked, and a rebuild of vehicle 0
    // posted as the libraries expect); then they are rebuilt where marked, for vehicle wParam or all.
    LRESULT OnSLStrobosChanged(WPARAM wParam, LPARAM lParam);
    LRESULT OnBremsspurenChanged(WPARAM wParam, LPARAM lParam);
    LRESULT OnStreetMapClipboard(WPARAM wParam, LPARAM lParam);
    void OnFahrlinieFormReset();
    void OnFahrlinieFixPtSelect();
    // The path line of the single selected vehicle or path line, and its vehicle number n (-1 without one).
    CFahrlinie* SelectedPathLine(int& n) const;
    LRESULT OnAcceptedWithoutEffect(WPARAM wParam, LPARAM lParam);
    LRESULT OnAmpelChanged(WPARAM wParam, LPARAM lParam);
    LRESULT OnFahrlinieKopieren(WPARAM wParam, LPARAM lParam);
    LRESULT OnFahrlinieFixOrt(WPARAM wParam, LPARAM lParam);
    LRESULT OnFahrlinieRebuild(WPARAM wParam, LPARAM lParam);
    LRESULT OnPoseAtPhase(WPARAM wParam, LPARAM lParam);
    LRESULT OnPoseAtPhaseNorm(WPARAM wParam, LPARAM lParam);
    // The movie time of a marked point of a vehicle (the command's range says which kind); 0 when none.
    int FindMarkedPoint(UINT nID, double& t) const;

protected:
    // Pose of vehicle n at time t handed to the 3D scene; false when it has none (no path line or path).
    bool HandPoseTo3D(int n, double t);
    void Items3DAfterUPaChange(int n);
    void Items3DAfterGeoDatChange(int n, bool bForce);
    void Pass3D(double t);
    void BroadcastIfViewAngles(int n);
    // A deleted vehicle or path line switches its vehicle off ("on", and with the flag also "visible").
    static void SwitchOffDeleted(CMvView* pView, CMvObject* pObj, bool evenIfOnlyVisible);
    void Redraw();
    // Around the scene of a printed page or an exported picture: the title block and the floating windows.
    void PaintXtra(CMvDC& dc) override;
    // The eye point of vehicle n, set to its default when the data has none yet: for a view toward a vehicle
    // (towardFzg) or along a direction or toward the fixed point.
    MvPoint Augpunkt(int n, bool towardFzg) const;
    void SichtLinieWinkel(int n, BOOL show);
    void SichtLiniePunkt(int n, BOOL show);
    // A picked fixed point moves the fixed-point mark there and the view-angle evaluation follows.
    void PickPoint(MvPoint scenePoint) override;
    void SichtLinieFzg(int n, int m, BOOL show, bool foveal);
    LRESULT PoseAtPhase(WPARAM wParam, LPARAM lParam, bool normalise);
    // The window goes: the run-out dialogs let go of the view while the document data still exist (the document
    // may go with its last view before the view is deleted).
    void OnDestroy();

    DECLARE_MESSAGE_MAP()

private:
    static int Slot(int n) { return n < 0 ? 0 : (n >= kFzg ? kFzg - 1 : n); }
    CKesData* Data() const { return GetKesData(); }
    void InitBackground(int bNew);
    void InitFzg(int n);
    void InitWheels(int n);
    void DropDuplicateWheels();
    CMvObject* FindObj(int id) const;

    int m_nSavedGridStyle = 0;
    double m_dTimeMax = 0.0;
    CMoviePlayClock m_PlayClock;
    MovieVec3 m_Scratch[2];
    MovieVec3 m_FzgBezug3D[kFzg];
    MovieVec3 m_RadPos3D[kFzg][kWheels];
    double m_dKippwinkel[kFzg] = {};
    CFahrlinie* m_pFahrlinie[kFzg] = {};
    CMvFzg* m_pFzg[kFzg] = {};
    CMvGrid* m_pGrid = nullptr;
    CMvWheel* m_pReifen[kFzg][kWheels] = {};
    CMvBrakeLights* m_pBremslichter[kFzg] = {};
    CMvFlashLights* m_pBlinker[kFzg][2] = {};
    CWegZeitRechDat* m_pWZRechDat[kFzg] = {};
    CMvTransf m_RootTransf;
    double m_dTime = 0.0;
    CMvMovieRoot* m_pRoot = nullptr;
    MovieFzg3D m_Fzg3D;
    BYTE m_bSchrankenVerfahrenAktiv = 0;
    BYTE m_bOptimiererDlgAktiv = 0;

protected:
    // Run-out collision objects, placed by the run-out collision dialog; borrowed like every slot.
    static constexpr int kGeschwAnker = 2;
    CMvTangente* m_pTangente = nullptr;
    CMvVector* m_pAuslVektor[kFzg] = {};
    CMvVector* m_pImpulsVektor[2][3] = {};       // per side: incoming, outgoing momentum, collision impulse
    CMvVector* m_pGeschwVektor[2][2] = {};       // per side: speed before, after
    CMvDummy* m_pImpulsAnker = nullptr;          // at the collision point, scale 0.02
    CMvDummy* m_pGeschwAnker[kGeschwAnker] = {}; // per side, at the collision point, scale 60
    BYTE m_bZeigeImpulse = 1;
    BYTE m_bZeigeGeschw[2] = {1, 1};
    int m_nLetzterKolliSatz = -1;

    // Collision optimiser objects; borrowed like every slot.
    CMvDummyFzg* m_pAnfPos[2] = {};
    CMvDummyFzg* m_pEndPos[2] = {};
    CMvTangente* m_pAnfTangente = nullptr;
    CMvPoly* m_pUeberlapp = nullptr;
    int m_bTangentePlatziert = 0;
    int m_bTangenteVerschoben = 0;
    CMvDummyFzg* m_pLoesungEndPos[2] = {};
    CMvDummyFzg* m_pLoesungAnfPos[2] = {};
    CMvTangente* m_pLoesungTangente = nullptr;
    std::vector<CMvDummyFzg*> m_SekKolFzg[2];
    std::vector<CMvTangente*> m_SekKolTangenten;
    std::vector<CMvDummyFzg*> m_Strobos[2];
    std::vector<CMvPoly*> m_Bremsspuren;
    CMvRectangle* m_pSchwerpunktEllipse = nullptr;

    // Barrier-method objects.
    CMovieBarrier m_Barrier{*this};

private:
    // The run-out collision analysis that shows its objects in this view closes with it (the objects stay in the
    // document's list).
    void CloseAuslaufKolli();
    // The chain of vehicle n's run-out dialog takes the vehicle's outline again (onlyVisible: only while the
    // dialog's window is visible).
    void RebuildSpvChain(int n, bool onlyVisible);
    // The page frame and title block of a printed page of width x height device pixels; the frame inside its
    // margins.
    PageBox PaintTitleBlock(CMvDC& dc, int width, int height);
    // The picture of a floating window pasted where it lies over the view, kept inside the area.
    void PastePicture(CMvDC& dc, const PageBox& area, CWnd* pWnd);
    // The removal of an overlay: marked as going, removed from the view, the slot nulled.
    template <class T> void DropOverlay(T*& slot);
    CMvDummyFzg* NewPosDummy(int veh, const CString& name, MvPoint pos, double rot, int penWidth, int penStyle,
                             DWORD clearBits, DWORD setBits);
    CMvTangente* NewTangente(const CString& name, double scale, double length, COLORREF colour, DWORD clearBits,
                             DWORD setBits, MvPoint pos, double rot);
    // The overlap of two vehicles' outlines placed at two positions into m_pUeberlapp; withTangent places the start
    // tangent as UpdateUeberlapp does. 1 when they cross.
    int Ueberlapp(int a, MvPoint posA, double rotA, int b, MvPoint posB, double rotB, bool grenzGeraden,
                  bool withTangent);
    friend class MovieViewPeer;
};
