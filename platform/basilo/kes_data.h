// The data of one document: the 16 vehicles' data, path-time data, calculated path-time data and display
// parameters, the document's own settings and state, and the list of windows that follow its changes.
//
// The document owns one CKesData. References handed out by KfzDat, WZDat, WZRechDat and UPa stay valid while the
// data live. Windows register with the data and get its broadcasts (private messages, kes_messages.h) until they
// unregister; a destroyed window is passed over.
#pragma once

#include "platform/basilo/assistant_status.h"
#include "platform/basilo/ges_mesh.h"
#include "platform/basilo/kfz_daten.h"
#include "platform/basilo/kolli_zustand.h"
#include "platform/basilo/koord.h"
#include "platform/basilo/sicht_lin.h"
#include "platform/basilo/sicht_wi_dat.h"
#include "platform/basilo/simu_koord.h"
#include "platform/basilo/spv.h"
#include "platform/basilo/ube_parameter.h"
#include "platform/basilo/weg_zeit_dat.h"
#include "platform/basilo/weg_zeit_rech_dat.h"
#include "platform/mfc/archive.h"
#include "platform/mfc/cstring.h"
#include "platform/win32/windows.h"

#include <set>
#include <vector>

class CAuslaufDlg;
class CDocument;
class CFrameWnd;
class CKoordDlg;
class CSensKoordDlg;
class CSimuKoordDlg;
class CMvList;
class CMvObject;

class CKesData
{
public:
    static constexpr int kFahrzeuge = 16;
    static constexpr int kObjektListen = 7;
    static constexpr int kListeMovie = 0; // the movie's 2D scene
    static constexpr int kListeKolli = 4; // the collision view's scene
    static constexpr int kLayer = 20;
    static constexpr int kAmpeln = 10;

    explicit CKesData(CDocument* pDoc = nullptr);
    // Closes the coordinates readout of the data when it is open.
    ~CKesData();
    CKesData(const CKesData&) = delete;
    CKesData& operator=(const CKesData&) = delete;

    CDocument* GetDocument() const { return mDokument; }

    // Searches a file that the document names. Mode 3 looks in the program folder: the relative name placed there
    // (names resolve only inside the folder, see MakeFilePathAbsolute). Other modes find nothing. "" when nothing
    // was found; the caller checks that the file exists.
    static constexpr int kSeekInProgramFolder = 3;
    CString SeekFile(const CString& path, int mode) const;

    // Vehicle n (0 to 15); an index outside that range is clamped, so that a bad index never reaches past the
    // arrays.
    CKfzDaten& KfzDat(int n) { return mKfz[Index(n)]; }
    CWegZeitDat& WZDat(int n) { return mWZ[Index(n)]; }
    CWegZeitRechDat& WZRechDat(int n) { return mWZRech[Index(n)]; }
    CUBEParameter& UPa(int n) { return mUPa[Index(n)]; }
    const CKfzDaten& KfzDat(int n) const { return mKfz[Index(n)]; }
    const CWegZeitDat& WZDat(int n) const { return mWZ[Index(n)]; }
    const CWegZeitRechDat& WZRechDat(int n) const { return mWZRech[Index(n)]; }
    const CUBEParameter& UPa(int n) const { return mUPa[Index(n)]; }

    // Colour (0x00BBGGRR) of vehicle n by id 17270 + n, of its wheels by 17290 + n; 0 for other ids.
    COLORREF GetColor(UINT id) const;
    void SetColor(UINT id, COLORREF color);

    // Broadcast list. Registering twice keeps one entry.
    void RegisterBroadcastWnd(HWND hWnd);
    void UnregisterBroadcastWnd(HWND hWnd);
    // Any window class with GetSafeHwnd (the framework's windows).
    template <class W> void RegisterBroadcastWnd(W* pWnd)
    {
        RegisterBroadcastWnd(pWnd ? pWnd->GetSafeHwnd() : nullptr);
    }
    template <class W> void UnregisterBroadcastWnd(W* pWnd)
    {
        UnregisterBroadcastWnd(pWnd ? pWnd->GetSafeHwnd() : nullptr);
    }
    const std::vector<HWND>& GetBroadcastList() const { return mBroadcast; }
    // Sends the message to every registered window but the sender and returns when all have handled it.
    void SendBroadcastMessage(UINT msg, WPARAM wParam, LPARAM lParam, HWND hSender);
    // Posts the message to every registered window but the sender; they handle it from their queues.
    void BroadcastMessage(UINT msg, WPARAM wParam, LPARAM lParam, HWND hSender);
    template <class W> void SendBroadcastMessage(UINT msg, WPARAM wParam, LPARAM lParam, W* pSender)
    {
        SendBroadcastMessage(msg, wParam, lParam, pSender ? pSender->GetSafeHwnd() : HWND(nullptr));
    }
    template <class W> void BroadcastMessage(UINT msg, WPARAM wParam, LPARAM lParam, W* pSender)
    {
        BroadcastMessage(msg, wParam, lParam, pSender ? pSender->GetSafeHwnd() : HWND(nullptr));
    }

    // Whether the document may be written to `path`: refused without data or without a path.
    static BOOL CanSaveDocument(const CKesData* pData, const CString& path, int gatherFlag);
    // True while no collision calculation direction (forward 0, backward 1) has been chosen.
    bool GetKolliVWRWUndefined() const { return m_nRechenweise != 0 && m_nRechenweise != 1; }

    void SetModifiedFlag(BOOL modified = TRUE) { mModified = modified; }
    BOOL IsModified() const { return mModified; }

    // Writes or reads every stored member behind a version tag; the vehicles' objects carry tags of their own.
    // Reading replaces the stored members only when the whole read succeeds.
    void Serialize(CArchive& ar);

    template <class Visitor> void VisitMembers(Visitor&& visit)
    {
        visit(mDokName, 1);
        visit(mTextDateiPfad, 1);
        visit(mKolliAnsichtModus, 1);
        visit(mArbeitszeit, 1);
        visit(m3DQuelle, 1);
        visit(mKameraOffsetX, 1);
        visit(mKameraOffsetY, 1);
        visit(mKameraGezeigt, 1);
        visit(mSonnenRotation, 1);
        visit(mAusgewaehltesFzg, 1);
        visit(mAktiverLayer, 1);
        visit(mLayerSichtbar, 1);
        visit(m_dAktZeit, 1);
        visit(mStartZeit, 1);
        visit(mEndZeit, 1);
        visit(mAmpelSchalter, 1);
        visit(mSichtlinien, 1);
        visit(mSichtlinienAnzeigen, 1);
        visit(mSteigung, 1);
        visit(mQuerneigung, 1);
        visit(mLuftdichte, 1);
        visit(mKurvenradius, 1);
        visit(m_dKolliDeltaT, 1);
        visit(m_dKolliEndZeit, 1);
        visit(m_dKolliZeitlupe, 1);
        visit(m_dKolliAnzeigeZeit, 1);
        visit(m_dKolliStroboDeltaT, 1);
        visit(m_dKolliLaufEnde, 1);
        visit(m_bKolliAutoSK, 1);
        visit(m_nRechenweise, 1);
        visit(m_bKolliSpuren, 1);
        visit(mMassstab, 1);
        visit(mFzgFarbe, 1);
        visit(mRadFarbe, 1);
        visit(mNeigung, 2);
        visit(mNeigungRichtung, 2);
        visit(mSimuBasis, 2);
        visit(mSehstrahlFzg, 2);
        visit(mSpiegel, 2);
        visit(mAugpunkt, 2);
        mSichtWinkel.VisitMembers(visit, 2);
        visit(mSpiegelParameter, 3);
        visit(mSichtEndpunkt, 3);
        visit(mAmpelDauer, 4);
        visit(mAmpelBezugsZeit, 4);
        visit(mAmpelModus, 4);
        visit(mAmpelVoll, 4);
        visit(mStrobos, 5);
        visit(mStroboIntervall, 5);
        visit(mStroboBeginn, 5);
        visit(mStroboNurBisNull, 5);
        visit(mMassstabGesetzt, 5);
        visit(mSpurBelegt, 6);
        visit(mSpurArt, 6);
        visit(mSpurWerte, 6);
        visit(mKolliVersatz, 6);
        mSichtLin.VisitMembers(visit, 7);
        // The stored 3D camera is a position and a heading; files before version 8 kept the position alone.
        visit(mKameraRichtung, 8);
        // The defined point of the play bar, from version 9; older files read it as not defined.
        mSonderPunkt.VisitMembers(visit, 9);
    }

    // Stored members.
    CString mDokName;            // file name of the document without folder and extension
    CString mTextDateiPfad;      // the document's editor text file, or empty
    int mKolliAnsichtModus = 0;  // collision view: 1 analysis forward, 2 driving dynamics; 0 and 3 further states
    LONGLONG mArbeitszeit = 0;   // accumulated working time, ms
    int m3DQuelle = 0;           // 2D view the 3D view follows: 0 movie view, 1 collision view
    double mKameraOffsetX = 0.0; // 3D camera object offset in the 2D scene
    double mKameraOffsetY = 0.0;
    int mKameraGezeigt = 0;       // the 3D camera object is in the 2D scene
    double mSonnenRotation = 0.0; // rad, sun-direction marker
    int mAusgewaehltesFzg = 0;    // vehicle the data dialogs start with
    int mAktiverLayer = 0;
    int mLayerSichtbar[kLayer];               // per background layer: shown
    double m_dAktZeit = 0.0;                  // s, current time of the document
    double mStartZeit = 0.0;                  // s, start of the movie (largest time)
    double mEndZeit = 0.0;                    // s, end of the movie
    int mAmpelSchalter[kAmpeln];              // traffic lights shown (in the path-time diagram)
    int mSichtlinien[kFahrzeuge][kFahrzeuge]; // sight line from vehicle i to vehicle j shown
    int mSichtlinienAnzeigen = 0;
    double mSteigung = 0.0;            // %, gradient of the scene along x
    double mQuerneigung = 0.0;         // %, gradient across (along y)
    double mLuftdichte = 1.2;          // kg/m^3
    double mKurvenradius[kFahrzeuge];  // m, 0: straight
    double m_dKolliDeltaT = 0.001;     // s, step of the collision run
    double m_dKolliEndZeit = -2.0;     // s, end time of the collision run
    double m_dKolliZeitlupe = 1.0;     // slow-motion factor
    double m_dKolliAnzeigeZeit = 0.0;  // s
    double m_dKolliStroboDeltaT = 0.1; // s, strobe interval
    double m_dKolliLaufEnde = 0.0;     // s, where the last collision run ended
    int m_bKolliAutoSK = 0;            // secondary collisions found automatically
    int m_nRechenweise = -1;           // collision calculation: 0 forward, 1 backward, else not chosen
    int m_bKolliSpuren = 0;            // tracks drawn during the collision run
    double mMassstab = 1.0;            // reference scale of the scene
    COLORREF mFzgFarbe[kFahrzeuge];
    COLORREF mRadFarbe[kFahrzeuge];
    double mNeigung = 0.0;         // %, the gradient of the scene as one value
    double mNeigungRichtung = 0.0; // degrees, its direction
    // Start values of the simulation, per vehicle (SimuBasis index, then vehicle).
    enum SimuBasis
    {
        SimuStartZeit = 0,  // s
        SimuGeschw = 1,     // m/s, speed of the centre of gravity
        SimuKurs = 2,       // degrees, course angle
        SimuGier = 3,       // degrees/s, yaw rate
        SimuX = 4,          // m, centre of gravity
        SimuY = 5,          // m
        SimuGierWinkel = 6, // degrees
        SimuBasisWerte = 7,
    };
    double mSimuBasis[SimuBasisWerte][kFahrzeuge];
    // Sight lines and mirrors.
    LONGLONG mSehstrahlFzg = 0; // the vehicle whose mirror fields are shown
    enum Spiegel
    {
        InnenSpiegel = 0,
        AussenLinks = 1,
        AussenRechts = 2,
    };
    int mSpiegel[3] = {0, 0, 0};
    double mAugpunkt[kFahrzeuge][2]; // eye point of each vehicle, where its sight lines start (0, 0: none yet)
    CSichtLin mSichtLin{this};       // the drivers' views: each vehicle's 3D camera
    CSichtWiDat mSichtWinkel;
    // The field of view of each mirror (index as Spiegel), seen from the eye point of the sight-ray vehicle.
    enum SpiegelWert
    {
        SpBreite = 0,     // cm, width of the mirror
        SpWinkel = 1,     // degrees, turn of the mirror
        SpX = 2,          // cm, place of the mirror's middle from the eye point, forward
        SpY = 3,          // cm, to the side (inner and right mirror: to the right; left mirror: to the left)
        SpGrenze1 = 4,    // degrees, the two boundary angles of the field
        SpGrenze2 = 5,    //
        SpSichtweite = 6, // m, how far the field reaches
        kSpiegelWerte = 7,
    };
    double mSpiegelParameter[3][kSpiegelWerte] = {{25.0, 0.0, 60.0, 35.0, -10.0, 10.0, 60.0},
                                                  {15.0, 0.0, 40.0, 50.0, -10.0, 10.0, 90.0},
                                                  {15.0, 0.0, 40.0, 140.0, -10.0, 10.0, 90.0}};
    double mSichtEndpunkt[kFahrzeuge][2] = {}; // cm, where the sight line toward each vehicle ends on it
    // Traffic lights: the seven phase durations in whole seconds (green, flashing green, off, yellow, red,
    // red-and-yellow, flashing yellow), the diagram time at which yellow begins, the operating mode 0 to 4, and
    // whether the phases are drawn solid (non-zero) or hatched.
    static constexpr int kAmpelPhasen = 7;
    int mAmpelDauer[kAmpeln][kAmpelPhasen];
    double mAmpelBezugsZeit[kAmpeln];
    int mAmpelModus[kAmpeln];
    int mAmpelVoll = 1;
    // Strobe images of the movie: shown, their interval, where they begin (0 the start, 1 the zero point, 2 the
    // end) and whether they stop at t = 0.
    int mStrobos = 0;
    double mStroboIntervall = 0.5; // s
    int mStroboBeginn = 0;
    int mStroboNurBisNull = 0;
    // The user set a print scale for the scene.
    int mMassstabGesetzt = 0;
    // Tracking records: per vehicle, one record for each phase of its run-out that the collision export wrote (the
    // phases' order is that of the export: the vehicle's collision events in time order, the last one its run-out
    // end). A record in use holds where the vehicle was at the end of its phase.
    static constexpr int kSpurSaetze = 16;
    enum SpurWert
    {
        SpurX = 0,              // m, the vehicle's reference point
        SpurY = 1,              //
        SpurZ = 2,              // m
        SpurKurs = 3,           // degrees, direction of motion
        SpurFrei1 = 4,          // (0)
        SpurFrei2 = 5,          // (0)
        SpurEreignis = 6,       // m/s, the vehicle's speed after the event (0 at rest)
        SpurGierWinkel = 7,     // degrees, heading
        SpurEreignisVorher = 8, // the previous record's speed and heading: the phase's start
        SpurGierWinkelVorher = 9,
        kSpurWerte = 10,
    };
    enum SpurSatzArt
    {
        SpurUebertragen = 1, // the place the collision library transferred (a collision event, or where it stood)
        SpurAuslaufEnde = 2, // the vehicle at the end of its run-out, completed by the export
    };
    int mSpurBelegt[kFahrzeuge][kSpurSaetze] = {}; // 1: the record is in use
    int mSpurArt[kFahrzeuge][kSpurSaetze] = {};    // SpurSatzArt
    double mSpurWerte[kFahrzeuge][kSpurSaetze][kSpurWerte] = {};
    // Per vehicle the offset pair of its first collision: where (m, on its path axis) and when (s after the primary
    // collision) it lies on the document's axes. The collision export sets it.
    double mKolliVersatz[kFahrzeuge][2] = {};
    enum KolliVersatz
    {
        VersatzWeg = 0,
        VersatzZeit = 1,
    };
    // Empties vehicle n's tracking records.
    void ResetSpurSaetze(int n);
    // Vehicle n's run-out chains (run-time only, like the collision states: the run-out dialog writes them anew).
    CSpV& SpV(int n) { return mSpurVerfolgung[n]; }
    const CSpV& SpV(int n) const { return mSpurVerfolgung[n]; }
    CSpV mSpurVerfolgung[kFahrzeuge];
    // What the collision command weighs before it offers the run-out collision instead of the forward analysis
    // (CKesDoc::OpenRunoutCollision): the first switch allows it only for the two collision partners named when
    // one of them is marked, the second rules it out. Run-time only; all off by default.
    int mAuslaufKolliSchalter[2] = {0, 0};
    int mKolliPartner[2] = {-1, -1};
    int mKolliPartnerMarke[kFahrzeuge] = {};

    // Run-time state (not stored).
    CSichtWiArbeit mSichtWiArbeit;     // the working record of the view-angle evaluation
    CKoord m_Koord{*this};             // the time coordinate over m_dAktZeit, mStartZeit, mEndZeit and m_dAktWeg
    CString mDokPfad;                  // path of the document
    CString mVorherigerDokPfad;        // path before the last open or save
    int mDxfSammeln = 0;               // a save gathers the vehicles' outline files into the document's folder
    std::vector<CString> mBildDateien; // picture files opened into the document since it was loaded
    double mArbeitszeitStart = 0.0;    // tick count (ms) at the opening or the last reset of the working time
    int m3DAktiv = 0;                  // the 3D view has been started
    int m3DNeuAufbau[kFahrzeuge];      // per vehicle: 3D items to be rebuilt
    int m3DAnsichtOffen = 0;
    double mKameraRichtung = 0.0;      // rad, heading of the 3D camera as the 3D view last set it (stored)
    double mNordKreuzRotation = 0.0;   // rad, the turn of the 2D scene's north cross that the 3D compass follows
    int mMovieZeit = 1;                // the movie frame drives the current time (0: the collision frame)
    CAssistantStatus mAssistent{this}; // the tutorial of the assistant, kept while its dialog is closed
    int mAssistentDlgOffen = 0;        // the assistant dialog is open
    double m_dAktWeg[kFahrzeuge];      // m, each vehicle's path at the current time (CWegZeitDat::CalcWZPos)
    CMvList* mListen[kObjektListen];   // the document's object lists (list 0: the 2D scene), owned by the document
    // The two collision states: the calculated collision list and run-outs that the collision view transferred last
    // (CKolliDat::GlobalUebertrag) are the first; the collisions the run-out collision analysis worked back from the
    // run-outs (CAuslaufKolliDlg) are the second. They are not stored with the document: the next transfer or
    // analysis brings them again.
    CKolliZustand mKolliZustand[2];
    // Serial collisions (a chain of vehicles hitting one another in turn): the vehicles in the order they collide,
    // the calculation step shown, each vehicle's results per step and its occupant. The serial-collision module
    // fills them; like the collision states they are not stored with the document.
    static constexpr int kSerienSchritte = 16;
    struct SerienErgebnis
    {
        double mGeschw = 0.0;        // km/h, collision speed
        double mSteifigkeit = 0.0;   // kN/m, structural stiffness
        double mLaenge = 0.0;        // cm, deformation depth
        double mVerzoegerung = 0.0;  // m/s^2, mean deceleration in the collision
        double mGeschwLaengs = 0.0;  // km/h, the two direction speeds: along the vehicle
        double mGeschwQuer = 0.0;    // km/h, and across it
        double mStosszahl = 0.0;     // coefficient of restitution of the collision with the next vehicle
        double mGeschwVorher = 0.0;  // km/h, before the collision
        double mGeschwNachher = 0.0; // km/h, after it
    };
    struct SerienInsasse
    {
        double mVorverlagerung = 0.0; // cm, forward displacement of the occupant
        double mFreiraum = 0.0;       // cm, free space in front of the occupant
        int mSitz = 0;                // 0 driver, 1 front passenger, 2 rear left, 3 rear middle, 4 rear right, 5 load
        double mBeschlKopf = 0.0;     // m/s^2
        double mBeschlBrust = 0.0;    // m/s^2
    };
    int mSerienFolge[kFahrzeuge] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    int mSerienSchritt = 0;
    SerienErgebnis mSerienErgebnis[kFahrzeuge][kSerienSchritte];
    SerienInsasse mSerienInsasse[kFahrzeuge];
    int m3DSchalter = 0; // the scene has 3D content
    int mKein3D = 0;     // non-zero: no 3D work at all
    CGesMesh mGesMesh;   // terrain of the scene (empty: flat ground at height 0)
    // 2D scene objects that the 3D view has still to take in: new ones, deleted ones and changed ones, by address.
    // The 3D view's logic empties them at its next step.
    std::set<CMvObject*> mMvObjekteNeu;
    std::set<CMvObject*> mMvObjekteGeloescht;
    std::set<CMvObject*> mMvObjekteGeaendert;
    CFrameWnd* mMovieFrame = nullptr; // the movie frame that drives the current time, or null
    CKoordDlg* m_pKoordDlg = nullptr; // the coordinates readout while its window lives (koord_dlg.h)
    // The collision run's simulation and sensor values and their readouts while their windows live
    // (simu_koord_dlg.h).
    CSimuKoord m_SimuKoord{*this};
    CSensKoord m_SensKoord{*this};
    CSimuKoordDlg* m_pSimuKoordDlg = nullptr;
    CSensKoordDlg* m_pSensKoordDlg = nullptr;
    // Per vehicle: its open run-out dialog of the collision library (null when none; the dialog clears it when it
    // goes) and whether a run-out dialog was opened for it.
    CAuslaufDlg* m_pAuslaufDlg[kFahrzeuge] = {};
    int m_bAuslaufDlg[kFahrzeuge] = {};
    // The defined point of the movie's play bar, as its settings dialog writes it.
    struct SonderPunkt
    {
        BYTE mDefiniert = 0; // a point is defined
        int mModus = 12599;  // 12598 a vehicle's phase, 12599 a fixed time
        int mFahrzeug = 1;   // 1 to 16
        int mPhase = 0;      // phase number
        BYTE mDatenEnde = 0; // the end of the vehicle's data instead of the phase
        double mZeit = 0.0;  // s, the fixed time
        template <class Visitor> void VisitMembers(Visitor&& visit, int since)
        {
            visit(mDefiniert, since);
            visit(mModus, since);
            visit(mFahrzeug, since);
            visit(mPhase, since);
            visit(mDatenEnde, since);
            visit(mZeit, since);
        }
    } mSonderPunkt;

    static constexpr int kVersion = 9;

private:
    static int Index(int n) { return n < 0 ? 0 : (n >= kFahrzeuge ? kFahrzeuge - 1 : n); }
    void CopyStoredFrom(CKesData& other);

    CDocument* mDokument;
    BOOL mModified = FALSE;
    std::vector<HWND> mBroadcast;
    CKfzDaten mKfz[kFahrzeuge];
    CWegZeitDat mWZ[kFahrzeuge];
    CWegZeitRechDat mWZRech[kFahrzeuge];
    CUBEParameter mUPa[kFahrzeuge];
};
