// The collision run: its state (times, the step bytes, the flags the frame and the commands read) and its stepping
// over the collision data. The animated run and the silent run of the collision view both advance through
// `Advance`: the animated one with a per-step hook that draws and pumps messages, the silent one in one call per
// stretch between collisions. The class needs no view and no window; it reads and writes the collision data
// (`CKolliDat`) directly.
//
// The steps of a stretch lie on a grid: step k of a stretch begun at t0 with step d is at t0 + k d (from the start
// and the count, so that no sum of steps drifts off the grid). One step: every vehicle that moves by the stretch's rule
// (the animated run's or the silent run's) advances its run-out to the step's time; then the collision detection runs.
// Times in seconds.
#pragma once

#include <functional>

class CKolliDat;

// Why Advance returned.
enum class KolliHalt
{
    Erreicht,     // the next step lies at or after the requested time
    Kollision,    // the last step found a collision (CKolliDat::m_bNeueKollision)
    Ruhe,         // every taking-part vehicle is at rest after the last step
    Angehalten,   // the per-step hook asked to stop
    Schrittgrenze // the stretch reached its step limit (kMaxSchritte unless set otherwise)
};

// Which vehicles a step moves: the animated run and the silent run keep their own rules.
enum class KolliRegel
{
    // Every taking-part vehicle at time 0; else those that are not at rest or whose found collision is pending,
    // fixed obstacles never.
    Animiert,
    // Every taking-part vehicle that is no fixed obstacle and not at rest, at or before time 0 also those at rest.
    Still
};

class CKolliRun
{
public:
    static constexpr int kFzg = 16;
    // A stretch ends after this many steps even when no other end condition was met.
    static constexpr int kMaxSchritte = 1000000;

    explicit CKolliRun(CKolliDat& kd) : m_kd(&kd) {}
    CKolliRun(const CKolliRun&) = delete;
    CKolliRun& operator=(const CKolliRun&) = delete;

    // --- Stepping ----------------------------------------------------------------------------------------------
    // One stretch of steps. A stretch keeps its own grid, count and hooks, so that a run started from inside a
    // hook (a command that arrives while the animated run pumps messages) leaves the stretch that called it intact.
    class Strecke
    {
    public:
        // Evaluates the steps of the stretch whose times lie before `to`, in order, until one of the halts. The
        // time of the run (m_tAkt, m_tSim and the collision data's m_tSim) is then that of the step evaluated last,
        // or, at KolliHalt::Erreicht, that of the first step not evaluated. A later call goes on with the next step,
        // so advancing to a time in several calls evaluates the same steps as one call.
        KolliHalt Advance(double to);
        // The time of step k of the stretch.
        double Zeit(int k) const { return m_t0 + k * m_d; }
        double Schrittweite() const { return m_d; }
        // The steps evaluated so far.
        int Schritte() const { return m_k; }
        // Whether vehicle i was at rest before the last evaluated step.
        bool WarInRuhe(int i) const { return i >= 0 && i < kFzg && m_bWarInRuhe[i]; }

        // Called before vehicle i advances in the step at t (the animated run switches its outline there).
        std::function<void(int i, double t)> m_VorFahrzeug;
        // Called after each step and its collision detection; false stops the stretch (KolliHalt::Angehalten).
        std::function<bool(double t)> m_NachSchritt;

    private:
        friend class CKolliRun;
        Strecke(CKolliRun& run, KolliRegel regel, double t0, double d, int maxSchritte)
            : m_run(run), m_regel(regel), m_t0(t0), m_d(d), m_nMaxSchritte(maxSchritte)
        {
        }

        CKolliRun& m_run;
        KolliRegel m_regel;
        double m_t0;
        double m_d;
        int m_nMaxSchritte;
        int m_k = 0;
        bool m_bWarInRuhe[kFzg] = {};
    };

    // A stretch that begins at t0 with step d (> 0), moves the vehicles by the given rule and ends after maxSchritte
    // steps; no step is evaluated yet.
    Strecke Beginne(KolliRegel regel, double t0, double d, int maxSchritte = kMaxSchritte)
    {
        return Strecke(*this, regel, t0, d, maxSchritte);
    }
    // Whether vehicle i advances in the step at t under the rule (a vehicle that takes no part never does).
    bool Bewegt(int i, double t, KolliRegel regel) const;
    // Every taking-part vehicle is at rest.
    bool AlleInRuhe() const;
    // The collision data the run steps (the view builds a new one when its document data changes).
    void SetKolliDat(CKolliDat& kd) { m_kd = &kd; }

    // --- Run state (read and written by the run, the frame and the commands) -------------------------------------
    double m_tStart = 0.0;
    double m_tAkt = 0.0;
    double m_nSchritte = 1.0;
    double m_tErreicht = 0.0;
    // The time of the simulation state, kept equal to the collision data's.
    double m_tSim = 0.0;
    int m_nAktSK = 0;
    bool m_bInPump = false;
    bool m_bCloseRequested = false;
    bool m_bDestroyRequested = false;
    // The case was to close while the run pumped: the run leaves and the close follows once it has returned.
    bool m_bDocCloseRequested = false;
    bool m_bStopped = false;
    bool m_bRecording = false;
    bool m_bRechenweise23 = false;
    bool m_bLoopActive = false;
    bool m_bRunning = false;
    // The four step bytes, set together by the commands.
    bool m_bPause = false;
    bool m_bPaceRealTime = true;
    bool m_bSingleStep = false;
    bool m_bStepN = false;
    bool m_bAtEnd = false;
    bool m_bNotStarted = true;
    bool m_bContinuous = false;
    bool m_b3DPending = false;
    bool m_b3DSecond = false;
    // Set while SetSimulationTime runs in recording mode with a valid old time.
    bool m_bSettingTime = false;
    // Set while the silent run opens the collision dialog.
    bool m_bOeffneKolliDlg = false;
    // Set while sensor records are written (before the per-vehicle updates of a step, cleared before the broadcast).
    bool m_bSensorFlags = false;
    // Skid marks are not recorded while set.
    bool m_bSpurenAusgesetzt = false;
    // The highest time reached in this view's runs (also kept in the document data).
    double m_dLastDrawnTime = 0.0;

private:
    // Sets the run's time and the collision data's to t.
    void SetzeZeit(double t);

    CKolliDat* m_kd;
};
