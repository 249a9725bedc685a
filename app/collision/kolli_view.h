// The collision view: the 2D scene of up to 16 vehicles around their collision, driven by the collision data's
// simulation. It builds one set of scene objects per vehicle (body with ten wheels, number label, sensor arrow,
// run-out position with its wheels, four skid marks, course line) plus the collision tangent and the vector
// overlays, runs the collision step by step or silently (run, secondary collisions and export live in files of
// their own), draws strobe images along the run-out, prints, and keeps the 3D view in step.
//
// Ownership: the scene objects belong to the view's object list (the document's list registered for the collision
// view); every pointer slot below is borrowed and refreshed by InitObjects. The strobe images are the view's own:
// they enter the drawing list only for a drawing pass (InsertStrobes / RemoveStrobes). The collision data object
// is the view's.
//
// Units: scene objects in centimetres, simulation and document data in metres, seconds and radians; vehicle
// index 0 to 15.
#pragma once

#include "app/collision/collision_run.h"
#include "app/collision/kolli_course.h"
#include "app/collision/kolli_readouts.h"
#include "app/collision/kolli_skid_marks.h"
#include "app/ids/kes_ids.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/kes_messages.h"
#include "platform/kesmv/mv_curve.h"
#include "platform/kesmv/mv_transf.h"
#include "platform/kesmv/mv_view.h"

#include <array>
#include <memory>
#include <vector>

struct CDPoint;
struct Kollisionsdaten;
class CKesData;
class CKfzDaten;
class CKolliDat;
class CKolliDlg;
class CKolliFrame;
class CMvDummy;
class CMvDummyFzg;
class CMvFzgNr;
class CMvGrid;
class CMvPoly;
class CMvSensor;
class CMvTangente;
class CMvVector;
class CMvWheel;
class CStatusBar;

// Commands, status panes and messages of the collision view.
enum KolliViewIds : UINT
{
    ID_KOLLI_DLG = 9621,
    ID_KOLLI_TANGENTE = 2426,
    ID_KOLLI_IMPULSE = 2427,
    ID_KOLLI_GESCHW1 = 2428,
    ID_KOLLI_GESCHW2 = 2429,
    ID_KOLLI_AUSLAUF = 2433,
    ID_KOLLI_SIMULTOOL = 2434,
    ID_KOLLI_STROBOS = 2435,
    ID_KOLLI_RUTSCHSPUREN = 2436,
    ID_KOLLI_TANGENTE_GROESSER = 2420,
    ID_KOLLI_IMPULSE_GROESSER = 2421,
    ID_KOLLI_GESCHW_GROESSER = 2422,
    ID_KOLLI_TANGENTE_KLEINER = 2423,
    ID_KOLLI_IMPULSE_KLEINER = 2424,
    ID_KOLLI_GESCHW_KLEINER = 2425,
    ID_KOLLI_SIMUKOORD = 2570,
    ID_KOLLI_SIMULDIA = 2574,
    ID_KOLLI_SENSOR = 2214,
    ID_KOLLI_RECORDING = 2243,
    ID_KOLLI_FZG_FILLED = 2248,
    ID_KOLLI_PRINT_PREVIEW = 2005,
    ID_KOLLI_PRINT_SCALE = 2217,
    ID_KOLLI_KURS_NEU = 11045,
    ID_KOLLI_KURS_EIN = 11046,
    ID_KOLLI_LAST_TRANSF = 14274,
    ID_KOLLI_SCALE_BKG = 14252,
    ID_KOLLI_INDICATOR_MASSSTAB = 701,
    ID_KOLLI_INDICATOR_ARBEITSZEIT = 710,
    ID_KOLLI_INDICATOR_LAYER = 711,
};

// Body transforms recorded per vehicle by a silent run, for the strobe images.
using KolliStrobeLists = std::array<std::vector<CMvTransf>, 16>;

// Wraps an angle into (-180, 180] degrees or (-pi, pi] radians.
double NormalizeAngle(bool degrees, double x);

class CKolliView : public CMvView
{
    DECLARE_DYNCREATE(CKolliView)
public:
    static constexpr int kFzg = 16;
    static constexpr int kRaeder = 10;
    static constexpr int kSpuren = CKolliSkidMarks::kSpuren;
    static constexpr int kImpulsVektoren = 6;
    static constexpr int kGeschwVektoren = 4;
    // Object ids of the scene objects (ids above 99999 are left out of the 3D view).
    static constexpr int kGridId = 120;
    static constexpr int kFzgBaseId = 1000;
    static constexpr int kSensorBaseId = 4540;
    static constexpr int kKursBaseId = 6000;
    // Colour index of vehicle 0 in the document's colour table; its wheels use the next block.
    static constexpr int kFzgColorIdx = static_cast<int>(KES_COLOR_FZG_FIRST);
    static constexpr int kRadColorIdx = 17290;
    // A vehicle of at least this mass is a fixed obstacle.
    static constexpr double kFestHindernisMasse = 99999.0;
    // The work-mode bit of the objects that belong to the collision view.
    static constexpr DWORD kKolliObjectMode = 0x80000;
    // Paper length per scene length of a new view's printed page (1:200).
    static constexpr double kDruckMassstab = 0.005;
    // The document's object list of the collision view.
    static constexpr int kKolliListe = CKesData::kListeKolli;

    CKolliView();
    ~CKolliView() override;

    static const CRuntimeClass* GetThisClass() { return RUNTIME_CLASS(CKolliView); }

    // Object ids and names.
    static int GetFzgNrObjId(int n) { return n < 8 ? 1050 + n : 4000 + n; }
    static int GetVehicleItemId(int n) { return kFzgBaseId + n; }

    // --- Data and scene (kolli_view.cpp)
    // -----------------------------------------------------------------------------------------
    CKesData* GetKesData() const override;
    CMvList* GetMvList() const override;
    void InitObjects(int bNew) override;
    void PlaceVehiclesAtStart(int n);
    bool UpdateVehicle(int v);
    void UpdateCollisionWorkModes();
    // The collision library moves a body (n = -1: the tangent).
    void SetKollFzgPosRot(int n, MvPoint position, double angle) override;
    bool IsAuslaufVisible() const;
    bool IsStrobesEnabled() const;
    bool IsRasterVisible() const;
    static bool IsSelectableKolliObject(const CMvObject* pObj);
    void GetSelectedKolliObjects();
    // The document's calculation method is 2 or 3 (the vehicles drive into their collision).
    bool IsMethode23() const;
    // Whether vehicle i has data to collide with: path-time data or start values of its own (any of them not 0).
    // A new case's vehicles have none: they are not drawn and take no part (a collision record that names them by
    // default does not count).
    bool FzgVorhanden(int i) const;
    const Kollisionsdaten* Primaer() const;
    bool IsPrimaerBerechnet() const;
    bool IsAktBerechnet() const;
    // Places vehicle i's body at its start values.
    void PlaceBodyAtStart(int i);
    void InvalidateView();
    // Invalidates with erasing and redraws at once.
    void Redraw();
    // Kind of the view among the scene views: the movie 1, the collision view 2, the path-time diagram 3.
    int GetViewKind() const { return 2; }

    CKolliDat* GetRechenDat() const { return m_pKolliDat.get(); }
    // The analysis the view was opened for, as the document's command for the forward analysis switches it: the
    // alternate-mode flag (cleared when the view turns to the forward analysis), the forward-analysis switch and the
    // driving-dynamics switch, and the collision mask last connected to the view (not owned).
    BYTE m_bAlternativModus = 0;
    BYTE m_bVorwaertsAnalyse = 0;
    BYTE m_bFahrdynamik = 0;
    CKolliDlg* m_pVerbundeneMaske = nullptr;
    CKolliDat& KolliDat() const { return *m_pKolliDat; }
    CKolliFrame* GetKolliFrame() const;
    CMvObject* GetBackgroundObj();
    CMvTangente* GetMvTangente() const override { return m_pTangente; }
    // The collision tangent shows the current collision's contact, which the collision data hold while the view is
    // open and the case does not keep: dragging or turning it changes the calculation, not the case.
    bool IsCaseObject(const CMvObject* pObj) const override;
    double GetTime() const override { return m_tAkt; }
    int HasRaster() const { return 1; }

    // Scene slots (borrowed; null before InitObjects).
    CMvDummyFzg* GetFzg(int n) const { return Valid(n) ? m_pFzg[n] : nullptr; }
    CMvDummyFzg* GetAuslaufFzg(int n) const { return Valid(n) ? m_pAuslaufFzg[n] : nullptr; }
    CMvWheel* GetRad(int n, int w) const { return Valid(n) && w >= 0 && w < kRaeder ? m_pFzgRad[n][w] : nullptr; }
    CMvWheel* GetAuslaufRad(int n, int w) const
    {
        return Valid(n) && w >= 0 && w < kRaeder ? m_pAuslaufRad[n][w] : nullptr;
    }
    CMvSensor* GetSensor(int n) const { return Valid(n) ? m_pSensor[n] : nullptr; }
    CMvPoly* GetKurs(int n) const { return m_Kurs.Line(n); }
    CMvPoly* GetRutschspur(int n, int w) const { return m_Spuren.Line(n, w); }
    CMvGrid* GetGrid() const { return m_pGrid; }
    CMvVector* GetImpulsVektor(int k) const { return k >= 0 && k < kImpulsVektoren ? m_pImpulsVektor[k] : nullptr; }
    CMvVector* GetGeschwVektor(int k) const { return k >= 0 && k < kGeschwVektoren ? m_pGeschwVektor[k] : nullptr; }
    CMvDummy* GetImpulsAnker() const { return m_pImpulsAnker; }
    CMvDummy* GetGeschwAnker(int g) const { return g == 0 || g == 1 ? m_pGeschwAnker[g] : nullptr; }
    MvPoint GetRefOffset(int n) const { return Valid(n) ? m_RefOffset[n] : MvPoint{}; }
    MvPoint GetSensorOffset(int n) const { return Valid(n) ? m_SensorOffset[n] : MvPoint{}; }

    // --- Run (kolli_run.cpp) ---------------------------------------------------------------------------------
    void ResetSimulation();
    void Run();
    void StartPlay();
    void StepSimulation(double n);
    void StepForward();
    void StepBack();
    void StepBackBy(double n);
    void SetSimulationTime(double t);
    void PrepareContinue();
    void RunSilent(double tEnd, bool recordTransforms, KolliStrobeLists* lists, bool keepState);
    void EnableSimulation(bool on, bool& startedHere);
    static bool ExportStep(CKesData* pData, bool first, double n, double& reached);
    void BroadcastSimulationTime(double t);
    void Aktualisiere_DeltaT() override;
    // Calculation at the collision before a step or play (the step commands and play share it).
    void CalculateAtCollision(bool play);

    // --- Secondary collisions and export (kolli_sk.cpp, kolli_export.cpp)
    // --------------------------------------------------------
    void Jump_to_SK(int index, bool redraw) override;
    bool TakeSecondaryCollision();
    void LoadOutlineForSK(int v, int index);
    void DeleteSecondaryCollisions();
    void OpenKolliDlg();
    void OpenSimulToolDlg();
    bool ExportToWegZeit();
    void WriteCollisionColumns(int v);
    void RestoreFzgUmrisse(int phase);

    // --- Play-bar operations of the view (kolli_frame_ops.cpp) -----------------------------------------------------
    // The stop command: pause after the current step.
    void StopRun();
    void GoToEnd();
    // The highest collision index whose time lies before t, 0 when none.
    int FindSKAtTime(double t) const;
    // Deletes the uncalculated secondary collisions and jumps to the current collision when its number changed.
    void DeleteUncalculatedSKs();

    // --- Painting, strobe images, per-vehicle update (kolli_paint.cpp) -----------------------------------------------
    // Places vehicle i's body from its simulation record (origin = position x 100 - rotated reference offset).
    void PlaceBodyFromSim(int i);
    // Points vehicle i's sensor arrow from its sensor record (fields 20 to 23).
    void PointSensorArrow(int i);
    // Hands a pending 3D vehicle update to the 3D view.
    void Flush3D();
    // Broadcasts UM_KOLLI_TIME_CHANGED to all windows with the simulation time in milliseconds.
    void BroadcastKolliTime();
    void UpdateVehicleAtTime(double t, int i);
    void BuildStrobes();
    void InsertStrobes(CMvList* pList);
    void RemoveStrobes(CMvList* pList);
    int GetStrobeCount() const { return static_cast<int>(m_Strobes.size()); }
    CMvDummyFzg* GetStrobe(int k) const;
    bool AreStrobesInserted() const { return m_bStrobesInserted; }
    double GetSensorTime() const { return m_tSensor; }
    // The 3D view shows the scene (3D content, a 3D view, 3D not switched off).
    bool Is3DOn() const;
    int LetztesAktivesFzg() const;
    // The body's placement for vehicle i's simulation record.
    CMvTransf BodyTransfFromSim(int i) const;
    // Fills fields 0 to 15 of vehicle i's sensor record for the sensor time.
    void FillSensorRecord(int i);
    // Per-vehicle sensor records (24 values each, see the sensor coordinate dialog).
    double m_SensDat[kFzg][24] = {};

    // --- Outlines, wheels, skid marks, course lines, movie objects (kolli_outlines.cpp)
    // ---------------------------------------------------
    void SwitchOutline(int i, double t);
    void DeformOutline(int i, bool marks);
    void SetWheelAngles(int i);
    void ShowWheels(int i, bool show);
    void ShowFzg(int i, bool redraw) override;
    void Fill_Aktuelle_KP_fuer_Rechnung(MvPoint* points, int i) const override;
    void HandleBremsSpurPunkt(bool marking, const MvBremsSpurPunkt* record) override;
    void RestartSkidMarks();
    // Moves the points a silent run gathered for the skid marks into their lines (the end of a silent run).
    void FlushSkidMarkSplines();
    void BuildCourseLine(int i);
    void ResetCourseLine(int i, bool notify);
    LRESULT OnKursPunkt(WPARAM wParam, LPARAM lParam);
    CMvWheel* CreateWheel(int i, int t);
    static CString WheelName(int i, int t);
    void CopyMovieObjects();
    void CopyMovieChildren(int i);
    void RemoveMovieObjects();
    void UpdateAuslaufOutlines();
    // Rebuilds vehicle i's body from its vehicle data and contour points.
    void RebuildBody(int i);

    // --- Drawing, printing, print preview (kolli_draw.cpp)
    // -------------------------------------------------------------------------
    void OnDraw(CDC* pDC) override;
    void Render(cairo_t* cr) override;
    // Prints the view onto a PDF page at the given file (the print path of the scene views); false when it printed
    // nothing.
    bool D2DPrint(const char* pdfPath);
    // The print preview: the printed page drawn into a PNG file.
    bool PaintPrintPreview(const char* pngPath);
    void ShowRaster(int show);
    void OnInitialUpdate() override;
    void OnUpdateMassstab(CCmdUI* pCmdUI);
    static CString MassstabText(double printerScale);
    void OnPrintScale();
    void OnFilePrintPreview();
    // The page of the last print preview (empty when none was drawn); the file belongs to the view.
    const CString& GetPrintPreviewPath() const { return m_sPrintPreview; }
    // Draws the page (scene at the print scale, page frame, title block and legend) into a Cairo context of
    // width x height device units with pixelsPerPoint device units per typographic point.
    bool RenderPage(cairo_t* cr, int width, int height, double pixelsPerPoint);

    // --- 3D synchronisation (kolli_3d.cpp)
    // -----------------------------------------------------------------------------------------
    int Delete3DObject(int id) override;
    void Update3DObjectVisibility(int layer);
    void Render3DView();
    void Update_3D_View();
    void UpdateSimBasDlg();
    void UpdateVehicle3DItems(int i);
    // The 3D view shows the scene and follows the collision run (the document's 3D time source is 1).
    bool Follows3D() const;

    // --- Collision vectors and overlay visibility (kolli_vectors.cpp)
    // ---------------------------------------------------------------------
    void UpdateCollisionVectors();
    void UpdateOverlayVisibility(bool show);
    void HideAuslauf();
    void UpdateAuslaufVisibility(int i, bool redraw);
    void Update_TanPos_from_RechenDat() override;
    void FillSimuKoord(int i, double t);
    KolliSimuKoord SimuKoordWerte(int i, double t) const;
    // The values last handed to the simulation coordinate dialog, per vehicle.
    const KolliSimuKoord& GetSimuKoord(int i) const { return m_LetzteSimuKoord[Valid(i) ? i : 0]; }
    // Participant k (0, 1) of the current collision.
    KolliImpulsDreieck ImpulsDreieck(int k) const;

    // --- Commands and mouse handling (kolli_commands.cpp)
    // ----------------------------------------------------------------------------------
    void OnGlobalGeoDatChanged(int n) override;
    LRESULT OnGeoDatChangedMsg(WPARAM wParam, LPARAM lParam);
    LRESULT OnUPaChanged(WPARAM wParam, LPARAM lParam);
    LRESULT OnResetRequest(WPARAM wParam, LPARAM lParam);
    void RepaintData();
    LRESULT OnRepaintDataMsg(WPARAM, LPARAM);
    LRESULT OnSelectFzg(WPARAM, LPARAM) { return 0; }
    void OnKolliDlg();
    void OnUpdateKolliDlg(CCmdUI* pCmdUI);
    void OnTangente();
    void OnUpdateTangente(CCmdUI* pCmdUI);
    void OnImpulse();
    void OnUpdateImpulse(CCmdUI* pCmdUI);
    void OnGeschw1();
    void OnUpdateGeschw1(CCmdUI* pCmdUI);
    void OnGeschw2();
    void OnUpdateGeschw2(CCmdUI* pCmdUI);
    void OnAuslauf();
    void OnUpdateAuslauf(CCmdUI* pCmdUI);
    void OnStrobos();
    void OnUpdateStrobos(CCmdUI* pCmdUI);
    void OnRutschspuren();
    void OnUpdateRutschspuren(CCmdUI* pCmdUI);
    void OnTangenteKleiner() { ScaleTangente(1.0 / 1.1); }
    void OnTangenteGroesser() { ScaleTangente(1.1); }
    void OnImpulseKleiner() { ScaleImpulse(1.0 / 1.1); }
    void OnImpulseGroesser() { ScaleImpulse(1.1); }
    void OnGeschwKleiner() { ScaleGeschw(1.0 / 1.1); }
    void OnGeschwGroesser() { ScaleGeschw(1.1); }
    void OnSimuKoord();
    void OnUpdateSimuKoord(CCmdUI* pCmdUI);
    void OnSimulDia();
    void OnUpdateSimulDia(CCmdUI* pCmdUI);
    void OnSensor();
    void OnUpdateSensor(CCmdUI* pCmdUI);
    void OnRecording();
    void OnUpdateRecording(CCmdUI* pCmdUI);
    void OnKursNeu();
    void OnKursEin();
    void OnUpdateKursNeu(CCmdUI* pCmdUI);
    void OnUpdateOptimierer(CCmdUI* pCmdUI);
    void OnFzgFilled();
    void OnUpdateLayer(CCmdUI* pCmdUI);
    void OnUpdateArbeitszeit(CCmdUI* pCmdUI);
    // The vehicle a course-line command acts on: of the single selection, -1 when none.
    int SelectedKursFzg() const;
    bool RemoveFromSelection(CMvObject* pObj);
    // Whether a drag of pObj is the last report of its multi-object drag (a single drag always is).
    bool DragComplete(CMvObject* pObj);
    // After the tangent moved or turned: recalculate a calculated collision, else hide the overlay.
    void TangenteGeaendert();
    // The current collision of a tangent event (null when the event is not to be handled), marked as placed by hand.
    static Kollisionsdaten* TangenteVonHand(CMvView* pView, CMvObject* pObj, CKolliView*& view);
    // The levers of the current collision's two vehicles from their bodies and the tangent position.
    void SetLeversFromBodies(bool onlyComplete, bool complete);
    void CloseDialogs();

    // Scene-object events (the view in which the event happened and the object).
    static void OnFzgMoved(CMvView* pView, CMvObject* pObj);
    static void OnSensorMoved(CMvView* pView, CMvObject* pObj);
    static void OnKursChanged(CMvView* pView, CMvObject* pObj);
    static void OnTangenteMoved(CMvView* pView, CMvObject* pObj);
    static void OnTangenteTurned(CMvView* pView, CMvObject* pObj);

    // --- Run state: the run's own (collision_run.h), under the names the frame, the commands and the shell use -----
private:
    std::unique_ptr<CKolliDat> m_pKolliDat;

public:
    CKolliRun m_Run{*m_pKolliDat};
    double& m_tStart = m_Run.m_tStart;
    double& m_tAkt = m_Run.m_tAkt;
    double& m_nSchritte = m_Run.m_nSchritte;
    double& m_tErreicht = m_Run.m_tErreicht;
    double& m_tSim = m_Run.m_tSim;
    int& m_nAktSK = m_Run.m_nAktSK;
    bool& m_bInPump = m_Run.m_bInPump;
    bool& m_bCloseRequested = m_Run.m_bCloseRequested;
    bool& m_bDestroyRequested = m_Run.m_bDestroyRequested;
    bool& m_bDocCloseRequested = m_Run.m_bDocCloseRequested;
    bool& m_bStopped = m_Run.m_bStopped;
    bool& m_bRecording = m_Run.m_bRecording;
    bool& m_bRechenweise23 = m_Run.m_bRechenweise23;
    bool& m_bLoopActive = m_Run.m_bLoopActive;
    bool& m_bRunning = m_Run.m_bRunning;
    bool& m_bPause = m_Run.m_bPause;
    bool& m_bPaceRealTime = m_Run.m_bPaceRealTime;
    bool& m_bSingleStep = m_Run.m_bSingleStep;
    bool& m_bStepN = m_Run.m_bStepN;
    bool& m_bAtEnd = m_Run.m_bAtEnd;
    bool& m_bNotStarted = m_Run.m_bNotStarted;
    bool& m_bContinuous = m_Run.m_bContinuous;
    bool& m_b3DPending = m_Run.m_b3DPending;
    bool& m_b3DSecond = m_Run.m_b3DSecond;
    bool& m_bSettingTime = m_Run.m_bSettingTime;
    bool& m_bOeffneKolliDlg = m_Run.m_bOeffneKolliDlg;
    bool& m_bSensorFlags = m_Run.m_bSensorFlags;
    bool& m_bSpurenAusgesetzt = m_Run.m_bSpurenAusgesetzt;
    double& m_dLastDrawnTime = m_Run.m_dLastDrawnTime;

    // --- Display switches -------------------------------------------------------------------------------------
    bool m_bShowImpulse = true;
    bool m_bShowGeschw[2] = {true, true};
    bool m_bShowAuslauf = false;
    bool m_bShowStrobes = false;
    bool m_bExportLaeuft = false;
    bool m_bSimuKoordVisible = false;
    bool m_bSensKoordVisible = false;
    bool m_bNichtBerechnet = true;
    // Whether path-time data existed for the primary collision's vehicle when the scene was built.
    bool m_bWZDatenVorhanden = false;
    // The collision view's own strobe transform lists (what the silent run records for BuildStrobes).
    KolliStrobeLists m_StroboListen;
    std::array<int, kFzg> m_nStroboAnzahl{};
    std::array<CMvTransf, kFzg> m_StroboTransf{};

    // The skid marks of every vehicle.
    CKolliSkidMarks m_Spuren;
    // The course lines of every vehicle.
    CKolliCourse m_Kurs;
    // Per vehicle: start heading (radians), first-point and sensor bytes, the flag that keeps ShowFzg from moving
    // a collision vehicle's lever (set by a body drag).
    double m_dStartKurs[kFzg] = {};
    bool m_bErsterPunkt[kFzg] = {};
    bool m_bSensorByte[kFzg] = {};
    bool m_bFzgUnveraendert[kFzg] = {};
    // Multi-object drags: the selected objects still to report and those reported.
    std::vector<CMvObject*> m_SelBodies;
    std::vector<CMvObject*> m_SelDone;

protected:
    void PaintXtra(CMvDC& dc) override;
    DECLARE_MESSAGE_MAP()

private:
    static bool Valid(int n) { return n >= 0 && n < kFzg; }
    // Whether an overlay group with the given switch is shown.
    bool AnkerSoll(bool show, bool schalter) const;
    void ScaleTangente(double factor);
    void ScaleImpulse(double factor);
    void ScaleGeschw(double factor);
    void InitVehicleObjects(int i);
    void InitOverlays();
    void InitCourseLine(int i);
    void ReattachSceneObjects();
    void ComputeOffsets(int i);
    // The export's steps per vehicle (kolli_export.cpp): its export lists, and its path-time data after the transfer.
    void FillExportLists(int v);
    void ExportVehicle(int v);
    // Where vehicle v's first collision lies on the document's axes (CKesData::mKolliVersatz).
    void SetKolliVersatz(int v);
    CMvFzgNr* CreateFzgNr(int i, CMvObject* pParent);
    void DestroyStrobes();
    // Deletes the page file of the last print preview.
    void RemovePrintPreviewFile();
    // Objects an earlier build of the scene made (removed before the scene is built again).
    bool IsOwnSceneObject(const CMvObject* obj) const;
    // Contour points (centimetres from the middle of the wheelbase) in the body's coordinates (its middle).
    std::vector<MvPoint> BodyContour(int i, const CDPoint* points) const;

    CKesData* m_pDaten = nullptr;
    CKfzDaten* m_pKfz[kFzg] = {};

    CMvTangente* m_pTangente = nullptr;
    CMvFzgNr* m_pFzgNrTmp[2] = {};
    CMvDummyFzg* m_pFzg[kFzg] = {};
    CMvWheel* m_pFzgRad[kFzg][kRaeder] = {};
    CMvDummyFzg* m_pAuslaufFzg[kFzg] = {};
    CMvWheel* m_pAuslaufRad[kFzg][kRaeder] = {};
    CMvSensor* m_pSensor[kFzg] = {};
    CMvVector* m_pImpulsVektor[kImpulsVektoren] = {};
    CMvVector* m_pGeschwVektor[kGeschwVektoren] = {};
    CMvDummy* m_pImpulsAnker = nullptr;
    CMvDummy* m_pGeschwAnker[2] = {};
    CMvGrid* m_pGrid = nullptr;
    CMvObject* m_pBackgroundCache = nullptr;

    MvPoint m_RefOffset[kFzg];
    MvPoint m_SensorOffset[kFzg];

    // The strobe images (owned by the view) and their model-outline flags.
    std::vector<std::unique_ptr<CMvDummyFzg>> m_Strobes;
    std::vector<bool> m_StroboModell;
    bool m_bStrobesInserted = false;
    int m_nGemerkterRasterStil = 0;
    double m_tSensor = 0.0;
    KolliSimuKoord m_LetzteSimuKoord[kFzg];
    // Set while a page is printed; the page's size in device units.
    bool m_bPrinting = false;
    CSize m_PageSize;
    CString m_sPrintPreview;
};

// The collision view behind a movie view, or null for another kind.
inline CKolliView* AsKolliView(CMvView* view)
{
    return DYNAMIC_DOWNCAST(CKolliView, view);
}
