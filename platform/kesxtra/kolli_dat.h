// The collision data of a collision view: the list of collisions (the primary collision first, then the secondary
// collisions in time order), the simulation state of the 16 vehicles, and the operations that calculate a collision
// (impact.h), advance the run-out (runout.h) and find new collisions (simul_object.h).
//
// The collision view embeds one CKolliDat, constructed with the document data and the view, and reads and writes
// its state directly. Vehicles are numbered 0 to 15. Positions are those of the centre of gravity in metres, angles
// radians, speeds m/s; the contour points are vehicle centimetres with the origin in the middle of the wheelbase.
//
// The start of a run comes from the document data: each vehicle's start values (CKesData::mSimuBasis: place,
// heading, speed, direction of motion and yaw rate) and its vehicle data (masses, axles, wheels and their friction,
// braking and tyre phases). In calculation method 1 the primary collision is at time 0 where the vehicles stand at
// their start; in methods 2 and 3 the vehicles drive from their start until they collide.
//
// `pAkt` points into `m_Kollisionen`: every operation that changes the list sets it again, so it must be read
// afresh after a call that may append or delete records.
#pragma once

#include "platform/basilo/kolli_zustand.h"
#include "platform/kesxtra/d_point.h"
#include "platform/kesxtra/runout.h"
#include "platform/kesxtra/simul_object.h"

#include <vector>

class CKesData;
class CKolliDlg;
class CMvView;

class CKolliDat
{
public:
    static constexpr int kFzg = 16;
    static constexpr int kKonturPunkte = 96;
    static constexpr int kExportWerte = 16;

    CKolliDat(CKesData* pDaten, CMvView* pView);
    ~CKolliDat();
    CKolliDat(const CKolliDat&) = delete;
    CKolliDat& operator=(const CKolliDat&) = delete;

    CKesData* GetKesData() const { return m_pDaten; }
    // The document data, when it was not known at construction (the view learns it later).
    void SetKesData(CKesData* pDaten) { m_pDaten = pDaten; }
    void SetView(CMvView* pView) { m_pView = pView; }
    CMvView* GetView() const { return m_pView; }

    // --- Set-up ---
    // Empties the collision list down to one uncalculated primary collision and resets the simulation state;
    // with keepSettings the per-collision settings (k, mu, tangent) of the primary collision stay.
    void Loeschen(bool keepSettings);
    // Clears the run bookkeeping (run-out ends, export lists, accumulated blocks, recording).
    void LoescheBereich(bool keepSettings);
    // Loads the primary collision and every vehicle's start from the document data.
    void InitFromKesData();
    // The global settings: time step, tolerance time and the automatic secondary collisions from the document.
    void InitGlobaleSettings();
    // Vehicle i's mass and inertia from its vehicle data; fixed obstacle when its mass is at least 99999.
    void InitMasse(int i);
    // Vehicle i's run-out model (wheels, loads, friction) for time t after its last collision.
    KesXtra::AuslaufFahrzeug AuslaufModell(int i, double t) const;
    // Vehicle i's simulation record back to its start values (-1: all vehicles).
    void Init_Simu_BasisDaten(int i);
    // The times at which each vehicle's outline changes from the undeformed to the deformed one.
    void Calc_Dxf12_ChangeTimes();

    // --- Current collision and simulation state ---
    void Set_pAkt(int n);
    int GetAktIndex() const { return m_nAkt; }
    // The state at the current collision into the simulation: the recorded state of every vehicle (the start
    // values for the primary collision) and, when the collision is calculated, the velocities after it for its
    // two vehicles.
    void pAktSED_to_Sim();
    // vorKolli: every vehicle back to its start values at time 0 (before any collision), the pending collision
    // cleared; otherwise as pAktSED_to_Sim.
    void Set_mSim_to_pAkt(bool vorKolli);
    void Set_mSim_to_pAktSED();
    // Copies the simulation state into record `index` with its two vehicles (the state at a found collision).
    void Simu_to_Kolli(int index, bool mitZustand, int a, int b);

    // --- Simulation ---
    // Advances vehicle i's run-out to the step that ends at t (step dt): updates m_SimFzg[i], m_bInRuhe[i], its
    // run-out end and path; with `record` the record goes into the simulation curves. A t before the record's time
    // recomputes the vehicle from the last calculated collision before t; a t several steps ahead catches up in
    // whole steps.
    void AuslaufPosition(int i, double t, double dt, bool record);
    // Calculates the current collision from the state recorded in it: impact point and tangent (unless placed by
    // hand), the impulse, the velocities after it and the deformed outlines. Returns whether it is calculated.
    bool DatBerechnung();
    bool DatBerechnung(bool neuZeichnen, bool mitAuslauf);
    // The impact point and tangent of the current collision from the two vehicles' outlines at the collision.
    void BerechnetTangetenPos(int fzg1, int fzg2, bool setzen);
    // The impact point of two vehicles placed at (x, y) cm with headings in radians: the middle of their outlines'
    // overlap. With `setzen` the current collision takes it. The tangent position (cm) is returned in m_TangentePos.
    bool GetCenterOfCollision(int fzg1, double x1, double y1, double psi1, int fzg2, double x2, double y2, double psi2,
                              bool setzen);
    // Participant j (0, 1) of the current collision is placed so that its reference lever from the tangent
    // position is (lx, ly) cm with heading `rot`; `neu` marks the collision for recalculation.
    void SetHebelFromPos(int j, double lx, double ly, double rot, bool neu);
    // Vehicle of participant j of the current collision, -1 when none.
    int GetFzgNr(int j) const;
    // Takes the speeds before the collision from the path-time data at the document's time 0, where the collision lies
    // (the data's own time 0 - time offset; n: that vehicle, -1 both).
    void GetKolliDatFromMovie(int n);
    // Whether the two vehicles' path-time data give their speeds at the collision; when they do, takes them.
    bool Check_if_SpVCtrlRech_possible(int a, int b);
    // Closes the collision dialog without taking its input.
    void DatCancel();

    // --- Secondary collisions ---
    // Deletes the secondary collisions from number n on (n <= 0: all of them). Returns how many went.
    int LoescheSekKoll(int n);
    // Deletes the uncalculated secondary collisions; true when any went.
    bool Loesche_Ungerechnete_SKs();
    // Deletes the secondary collisions after number n whose time lies after t (not reached by the run).
    void DeleteWrongSecondaryCollisions(double t, int n);
    // The lowest and highest secondary-collision number into m_nSKMin and m_nSKMax (0 and 0 without any).
    void Determine_SKMIN_SKMAX();
    // Appends an uncalculated record for a collision of a and b at time t; returns its index, -1 when the list is
    // full.
    int NeueKollision(double t, int a, int b);

    // --- Outlines ---
    void Init_FzgUmrissVorKolli(int i);
    // Outline n of vehicle i (1 before its collision, 2 the deformed one after) into m_KonturPts[i].
    void Init_FzgUmriss(int i, int n);
    // The outline vehicle i shows at time t: 2 once a calculated collision of it lies before t, else 1.
    int FzgUmrissNeeded(int i, double t) const;
    // Recomputes the run-out position's contour points of vehicle i from outline n.
    void Calc_Norm_KP_from_KonturPts(int i, int n);
    // Deforms vehicle i's outline at the current collision (the part inside the other vehicle is pushed back to
    // the contact plane) and stores it in the record; with `marken` also in m_KonturPts[i].
    void DeformContur(int i, bool marken);

    // --- Export into the path-time data ---
    void Reset_Export_Vars(int i);
    // Keeps how every vehicle's run-out ended (m_AuslaufErgebnis): the end of a silent run calls it before the
    // view goes back to the collision it showed.
    void AuslaufAbschliessen();
    // Vehicle i's run-out result, taken from the present state when no run kept one.
    void Correct_Abschnitte(int i);
    // Transfers the calculated collision list and the run-out results into the document data's first collision state
    // (CKesData::mKolliZustand) and marks the document modified. For every exported vehicle the entries of its export
    // lists become its tracking records in the document (CKesData::mSpurWerte), the last one where the vehicle stands
    // now; a record the export already completed as the run-out end is kept.
    void GlobalUebertrag();
    // Writes entry j of vehicle v's export lists (its place m_ExportLage and value m_ExportWert) into the vehicle's
    // tracking record j as kind `art` (CKesData::SpurSatzArt) and marks the record in use.
    void SchreibeSpurSatz(int v, int j, int art);
    // The collision events of vehicle v in time order: the first record of each event number it takes part in.
    std::vector<Kollisionsdaten*> KolliEreignisse(int v);
    // The number of collision events (records grouped by their event number) that vehicle i takes part in.
    int DetermineGesamtKolZahlForFzg(int i) const;
    // Vehicle i's main-collision number in the last record up to index sk that it takes part in; -1 without.
    int GetFzgHauptKolNr_Until_SK(int i, int sk) const;
    // The first collision record of vehicle i, or null.
    const Kollisionsdaten* GetFirstKolForFzg(int i) const;

    // --- State (read and written directly by the view) ---
    std::vector<Kollisionsdaten> m_Kollisionen;
    Kollisionsdaten* pAkt = nullptr;
    SimulObject mSim;
    double m_tSim = 0.0;
    double m_tSimStart[2] = {0.0, 0.0}; // the two simulation-time fields a jump before the collision clears
    bool m_bFzgAktiv[kFzg] = {};
    bool m_bFestHindernis[kFzg] = {};
    bool m_bInRuhe[kFzg] = {};
    bool m_bFzgStart[kFzg] = {};
    bool m_bKursverfolgung[kFzg] = {};
    SimFzgDaten m_SimFzg[kFzg];
    SimFzgDaten m_SimFzgStart[kFzg]; // the state of each vehicle at the start
    double m_dMasse[kFzg] = {};      // kg
    double m_dTraegheit[kFzg] = {};  // kg m^2
    CDPoint m_RefOffsetM[kFzg]; // m, the simulated point (centre of gravity) from the body's middle; the view sets it
    // m, the centre of gravity from the middle of the wheelbase (vehicle coordinates, x forward, y left): where the
    // contour points are placed from.
    double m_dSchwerpunktX[kFzg] = {};
    double m_dSchwerpunktY[kFzg] = {};
    CDPoint Schwerpunkt(int i) const { return {m_dSchwerpunktX[i], m_dSchwerpunktY[i]}; }

    // Found collision, and the two vehicles of the last collision found (kept until the next one).
    bool m_bNeueKollision = false;
    int m_nNeuFzg1 = -1;
    int m_nNeuFzg2 = -1;
    int m_nLetzteKolliFzg[2] = {-1, -1};
    // The collision state GlobalUebertrag transferred last (the document data's first collision state): the
    // calculated collision list and each vehicle's run-out. Empty without document data.
    const CKolliZustand& Uebertragen() const;

    // Run flags.
    bool m_bSilent = false;
    bool m_bStopRequest = false;
    bool m_bBackwards = false;
    bool m_bAufzeichnung = false;
    bool m_bLaufFertig = false;
    bool m_bUmrissGewechselt = false;  // an outline was switched during the run
    bool m_bOhneKolliRechnung = false; // the run goes on without calculating collisions
    bool m_bOeffneKolliDlg = false;    // the silent run is opening the collision dialog
    bool m_bRechenweise23 = false;     // the view's two copies of "method 2 or 3"
    bool m_bRechenweise23Start = false;
    bool m_bAutoSK = false;        // found secondary collisions are calculated at once
    bool m_bSKVersteckt = false;   // new secondary collisions start with course tracking off
    double m_dToleranzZeit = 0.05; // s, a detection later than the previous collision plus this is a new event
    double m_dDeltaT = 0.001;      // s
    bool m_bKolliMarken = false;   // the collision marks option
    CKolliDlg* m_pKolliDlg = nullptr;

    // Outlines.
    bool m_bDeformiert = true;
    int m_nUmriss[kFzg] = {};
    CDPoint m_KonturPts[kFzg][kKonturPunkte];
    CDPoint m_AuslaufKonturPts[kFzg][kKonturPunkte];
    double m_tUmrissWechsel[kFzg] = {}; // s, when the outline changes to the deformed one (-1: never)

    // Tangent.
    CDPoint m_TangentePos; // cm
    bool m_bTangenteGesetzt = false;
    bool m_bTangenteImMovie = false; // the run-out collision's tangent was last placed in the movie

    // Course tracking queries (cm, filled by the view): the query points Q and R and their answers.
    struct KursAbfrage
    {
        CDPoint Q, R, M, A, W;
        double e = 0.0;
        double f = 0.0;
    };
    KursAbfrage m_Kurs[kFzg];
    int m_KursIndex1[kFzg] = {};
    int m_KursIndex2[kFzg] = {};

    // Secondary-collision bookkeeping.
    double m_tLetzteKolli[kFzg] = {};
    int m_nKolliArt[kFzg] = {};
    int m_nSKMin = 0;
    int m_nSKMax = 0;
    double m_dBlock[kFzg][16] = {}; // per vehicle: values accumulated during a run

    // Run-out results (the silent run leaves them): time at which each vehicle came to rest (-1 still moving) and
    // its path since its last collision.
    double m_tAuslaufEnde[kFzg] = {};
    double m_dAuslaufWeg[kFzg] = {};
    // How the last silent run left each vehicle: when it came to rest (or the run ended), its path since its last
    // collision and its speed then (0 at rest).
    struct AuslaufErgebnis
    {
        double mEnde = -1.0;
        double mWeg = 0.0;
        double mVEnde = 0.0;
    };
    AuslaufErgebnis m_AuslaufErgebnis[kFzg];

    // Export flags and lists.
    bool m_bExportSpurverfolgung = false; // export for tracking: no all-calculated test, no run-out display
    bool m_bAlleRechnen = false;          // the export's second run calculates every collision
    bool m_bExportiert[kFzg] = {};
    double m_ExportZeit[kFzg][kExportWerte] = {};
    double m_ExportWert[kFzg][kExportWerte] = {};
    int m_nExportAnzahl[kFzg] = {};
    SimFzgDaten m_ExportLage[kFzg][kExportWerte]; // where the vehicle was at each entry (direction: after it)
    double m_dZeitVersatz = 0.0;

private:
    void ZeigeAufAkt();
    void ZustandAusStart(int i);
    // Vehicle i back to its state at the last calculated collision at or before t (its start before any).
    void ZustandVor(int i, double t);
    void NachStossInSim(const Kollisionsdaten& k);
    KesXtra::Gelaende GetGelaende() const;
    // The wheel states and tyre force magnitudes of the record's state.
    static void SetzeRadKraefte(SimFzgDaten& s, const KesXtra::AuslaufFahrzeug& fzg, const KesXtra::Gelaende& gelaende,
                                bool ruht);

    CKesData* m_pDaten;
    CMvView* m_pView;
    int m_nAkt = 0;
};
