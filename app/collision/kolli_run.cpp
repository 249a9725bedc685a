// The collision run of the collision view: reset, the animated run of one segment with its message pump, the step
// and play commands, the silent run that computes a state without drawing, and the picture export's stepping.
#include "app/collision/kolli_frame.h"
#include "app/collision/kolli_view.h"

#include "app/view3d/geometry_helpers.h"
#include "app/views2d/movie_frame.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/ui_helpers.h"
#include "platform/kesmv/mv_dummy_fzg.h"
#include "platform/kesmv/mv_sensor.h"
#include "platform/kesxtra/kolli_dat.h"
#include "platform/mfc/afx_ids.h"
#include "platform/win32/win_sync.h"
#include "platform/win32/win_timer.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

namespace
{
// A segment's end is reached half a millisecond after its time (segment ends lie on a 10 ms grid).
constexpr double kEndToleranz = 0.0005;

// The step of the run: the stored one, when it is a step at all. A stored value that is not positive, not a number
// or longer than a second (a damaged document) runs with 1 ms: with it the times of a run grew beyond what the
// play bar and the broadcasts carry in milliseconds.
double Schritt(const CKesData* data)
{
    const double d = data != nullptr ? data->m_dKolliDeltaT : 0.001;
    return d > 0.0 && d <= 1.0 ? d : 0.001;
}

// A segment end on the 10 ms grid.
double AufZehnMs(double t)
{
    return RoundToInt(t * 100.0) / 100.0;
}

// One evaluated step at t (the step-back commands and the slider): the collision data recomputes each vehicle from
// its last calculated collision before t.
void ZustandZeigen(CKolliView& view, double t)
{
    view.m_tStart = view.m_tAkt = view.m_tSim = t;
    view.m_bPause = true;
    view.m_bPaceRealTime = true;
    view.m_bSingleStep = true;
    view.m_bStepN = false;
    view.KolliDat().m_bBackwards = true;
    view.Run();
    view.KolliDat().m_bBackwards = false;
}

// Leaves a run at once (a close, destroy or stop request during the pump): the run's flags go back to idle, so
// that play works again, and a recorded close or destroy is posted to the frame: it is carried out once the
// command that ran the loop has returned, so nothing of the view is touched after it is gone.
void RunVerlassen(CKolliView& view)
{
    view.m_bLoopActive = false;
    view.m_bRunning = false;
    view.m_bInPump = false;
    const bool schliessen = view.m_bCloseRequested;
    const bool zerstoeren = view.m_bDestroyRequested;
    const bool dokument = view.m_bDocCloseRequested;
    view.m_bCloseRequested = view.m_bDestroyRequested = view.m_bDocCloseRequested = false;
    CFrameWnd* frame = view.GetParentFrame();
    if (frame == nullptr)
    {
        return;
    }
    if (dokument)
    {
        frame->PostMessage(WM_COMMAND, ID_FILE_CLOSE, 0);
    }
    else if (schliessen)
    {
        frame->PostMessage(WM_COMMAND, 2, 0);
    }
    else if (zerstoeren)
    {
        frame->PostMessage(WM_DESTROY, 0, 0);
    }
}
// The set-up of the forward step commands: one step (single-step mode) or n steps (step-by-n mode), paced.
void VorwaertsVorbereiten(CKolliView& view, bool einzeln)
{
    view.HideAuslauf();
    view.PrepareContinue();
    view.m_bPause = false;
    view.m_bPaceRealTime = true;
    view.m_bSingleStep = einzeln;
    view.m_bStepN = !einzeln;
    view.KolliDat().m_bBackwards = false;
    view.m_bAtEnd = false;
    view.m_bNotStarted = false;
    view.KolliDat().m_bStopRequest = false;
}

// One segment of the animated run: its start m0, its end o, its step d, the slow-motion factor F and the tick count
// at its start; what its steps did.
struct Segment
{
    double m0;
    double o;
    double d;
    double F;
    DWORD start;
    CKesData& daten;
    const CKolliRun::Strecke* strecke = nullptr;
    bool gezeichnet = false;
    bool verlassen = false; // a close, destroy or stop request: leave without the end processing
};

// After each evaluated step of the animated run: draws the vehicles that are due, pumps the messages and decides
// whether the segment goes on. A found collision is left to the run (the segment ends at it without pumping).
bool SchrittZeigen(CKolliView& view, Segment& seg, double t)
{
    CKolliDat& kd = view.KolliDat();
    CKesData& daten = seg.daten;
    view.m_tStart = t;
    const double wand = (GetTickCount() - seg.start) / 1000.0;
    const bool voraus = (t - seg.m0) * seg.F >= wand;
    view.m_tSim = view.m_tErreicht = view.m_tAkt;
    kd.m_tSim = view.m_tSim;
    view.m_bSensorFlags = true;
    seg.gezeichnet = false;
    for (int i = 0; i < CKolliView::kFzg; ++i)
    {
        if (!kd.m_bFzgAktiv[i] || kd.m_bFestHindernis[i])
        {
            continue;
        }
        // A vehicle that rested before this step stays as drawn; one that came to rest in it is drawn there.
        if (seg.strecke->WarInRuhe(i) && kd.m_bInRuhe[i] && view.m_tAkt != 0.0 && !view.m_bAtEnd)
        {
            continue;
        }
        const bool zeichnen = (voraus && view.m_bPaceRealTime && !view.m_bStepN) || view.m_bAtEnd ||
                              view.m_bSingleStep || view.m_bPause || kd.m_bInRuhe[i] || view.m_tAkt >= seg.o - seg.d;
        if (!zeichnen)
        {
            continue;
        }
        view.SetWheelAngles(i);
        view.PlaceBodyFromSim(i);
        if (view.GetSensor(i) != nullptr && view.GetSensor(i)->IsVisible())
        {
            view.PointSensorArrow(i);
        }
        view.UpdateVehicleAtTime(view.m_tAkt, i);
        seg.gezeichnet = true;
    }
    view.Flush3D();
    if (seg.gezeichnet)
    {
        view.m_bSensorFlags = false;
        view.BroadcastKolliTime();
    }
    if (kd.m_bNeueKollision)
    {
        return true;
    }
    view.m_bInPump = true;
    ProcessEvents();
    view.m_bInPump = false;
    if (seg.gezeichnet)
    {
        view.InvalidateView();
    }
    if (view.m_bDestroyRequested || view.m_bCloseRequested || view.m_bDocCloseRequested || kd.m_bStopRequest)
    {
        seg.verlassen = true;
        return false;
    }
    if (!view.m_bLoopActive)
    {
        return false;
    }
    if (!daten.m_bKolliAutoSK && view.m_bPause)
    {
        return false;
    }
    view.m_bStopped = view.m_bAtEnd || view.m_Run.AlleInRuhe();
    if (view.m_bStopped || view.m_tAkt >= daten.m_dKolliEndZeit)
    {
        view.m_bLoopActive = false;
        view.m_bPause = false;
        kd.m_bLaufFertig = true;
        kd.DeleteWrongSecondaryCollisions(view.m_tAkt, kd.pAkt->mSKNr);
        return false;
    }
    if (view.m_bPause)
    {
        for (int i = 0; i < CKolliView::kFzg; ++i)
        {
            if (kd.m_bFzgAktiv[i])
            {
                view.UpdateVehicleAtTime(view.m_tAkt, i);
            }
        }
        view.Flush3D();
        view.BroadcastKolliTime();
        view.UpdateCollisionWorkModes();
        return false;
    }
    return true;
}
} // namespace

double NormalizeAngle(bool degrees, double x)
{
    const double turn = degrees ? 360.0 : 2.0 * 3.14159265358979323846;
    if (std::fabs(x) > 10.0 * turn)
    {
        x -= std::trunc(x / turn) * turn;
    }
    while (x > turn / 2.0)
    {
        x -= turn;
    }
    while (x <= -turn / 2.0)
    {
        x += turn;
    }
    return x;
}

void CKolliView::ResetSimulation()
{
    CKolliDat& kd = *m_pKolliDat;
    kd.m_bStopRequest = false;
    kd.InitGlobaleSettings();
    m_bPause = true;
    m_bPaceRealTime = true;
    m_bNotStarted = true;
    m_nAktSK = 0;
    if (!m_bContinuous)
    {
        m_bStepN = false;
    }
    m_bRunning = false;
    m_tStart = m_tAkt = m_tSim = kd.m_tSim = 0.0;
    kd.Set_pAkt(0);
    kd.pAkt->mSKNr = 0;
    for (int i = 0; i < kFzg; ++i)
    {
        kd.m_bFzgAktiv[i] = m_pDaten != nullptr && m_pDaten->UPa(i).mEin == 1 && FzgVorhanden(i);
    }
    const int primaer1 = kd.m_Kollisionen.front().mFzg1;
    const int primaer2 = kd.m_Kollisionen.front().mFzg2;
    for (int i = 0; i < kFzg; ++i)
    {
        if (!kd.m_bFzgAktiv[i])
        {
            continue;
        }
        kd.m_bFzgStart[i] = true;
        PlaceVehiclesAtStart(i);
        if (i != primaer1 && i != primaer2)
        {
            ShowFzg(i, false);
        }
    }
    for (int i = 0; i < kFzg; ++i)
    {
        kd.m_bKursverfolgung[i] = m_pDaten != nullptr && m_pDaten->KfzDat(i).mKursverfolgung != 0;
    }
    for (const int i : {kd.pAkt->mFzg1, kd.pAkt->mFzg2})
    {
        if (Valid(i))
        {
            m_bFzgUnveraendert[i] = false;
        }
    }
    kd.m_bUmrissGewechselt = false;
    if (IsPrimaerBerechnet())
    {
        Jump_to_SK(m_bRechenweise23 ? -1 : 0, true);
    }
    // A collision with a vehicle that no longer takes part can never be reached: it and all after it go.
    for (const Kollisionsdaten& k : kd.m_Kollisionen)
    {
        const auto ausgeschlossen = [&](int n) { return Valid(n) && !kd.m_bFzgAktiv[n]; };
        if (ausgeschlossen(k.mFzg1) || ausgeschlossen(k.mFzg2))
        {
            kd.LoescheSekKoll(k.mSKNr);
            break;
        }
    }
    for (int i = 0; i < kFzg; ++i)
    {
        if (kd.m_bFzgAktiv[i])
        {
            UpdateVehicleAtTime(0.0, i);
        }
    }
    Flush3D();
    if (m_bShowAuslauf && m_pDaten != nullptr)
    {
        RunSilent(m_pDaten->m_dKolliAnzeigeZeit, false, &m_StroboListen, false);
        Update_TanPos_from_RechenDat();
        UpdateCollisionVectors();
    }
    m_bStopped = false;
    m_tStart = m_tAkt = m_tSim = kd.m_tSim = 0.0;
    PlaceVehiclesAtStart(-1);
    Redraw();
    m_SelBodies.clear();
    m_SelDone.clear();
}

void CKolliView::CalculateAtCollision(bool play)
{
    CKolliDat& kd = *m_pKolliDat;
    if (m_pDaten == nullptr || kd.pAkt == nullptr)
    {
        return;
    }
    const double kolliZeit = kd.pAkt->mZeit;
    const bool amStoss = m_tAkt - kolliZeit <= 1e-9;
    if (!((!m_bRechenweise23 && amStoss) || (amStoss && m_tAkt > m_pDaten->m_dKolliDeltaT)))
    {
        return;
    }
    if (!kd.pAkt->mBerechnet || (play && kd.pAkt->mNeuBerechnen))
    {
        kd.DatBerechnung(true, true);
    }
    if (kd.m_bKolliMarken)
    {
        const Kollisionsdaten& p = kd.m_Kollisionen.front();
        if (play && Valid(p.mFzg1) && Valid(p.mFzg2))
        {
            const SimFzgDaten& a = kd.m_SimFzg[p.mFzg1];
            const SimFzgDaten& b = kd.m_SimFzg[p.mFzg2];
            kd.GetCenterOfCollision(p.mFzg1, a.mX * 100.0, a.mY * 100.0, a.mGierWinkel, p.mFzg2, b.mX * 100.0,
                                    b.mY * 100.0, b.mGierWinkel, false);
        }
        for (const int i : {kd.pAkt->mFzg1, kd.pAkt->mFzg2})
        {
            if (Valid(i))
            {
                DeformOutline(i, true);
            }
        }
    }
}

void CKolliView::PrepareContinue()
{
    CKolliDat& kd = *m_pKolliDat;
    m_bPaceRealTime = true;
    m_bSingleStep = false;
    kd.m_bBackwards = false;
    m_bStepN = false;
    const double ende = m_pDaten != nullptr ? m_pDaten->m_dKolliEndZeit : 0.0;
    if (!m_bPause || std::fabs(m_tStart - ende) <= 0.001)
    {
        const int k = m_nAktSK;
        if ((k > 0 || (k == 0 && m_bRechenweise23)) && k < static_cast<int>(kd.m_Kollisionen.size()))
        {
            m_tStart = kd.m_Kollisionen[static_cast<size_t>(k)].mZeit;
        }
        else
        {
            m_tStart = m_tAkt = 0.0;
        }
    }
    if (m_bAtEnd)
    {
        m_tStart = m_tAkt = 0.0;
    }
    m_bAtEnd = false;
    m_bPause = false;
    kd.m_bStopRequest = false;
    if (!m_bRechenweise23 && !kd.pAkt->mBerechnet)
    {
        kd.DatBerechnung();
    }
    const Kollisionsdaten& k = *kd.pAkt;
    if (m_tAkt == k.mZeit && k.mBerechnet)
    {
        // The motion after the collision: speed, direction, yaw rate and the accelerations start afresh.
        const int fzg[2] = {k.mFzg1, k.mFzg2};
        for (int j = 0; j < 2; ++j)
        {
            if (!Valid(fzg[j]))
            {
                continue;
            }
            SimFzgDaten& s = kd.m_SimFzg[fzg[j]];
            s.mV = k.mTeil[j].mVNach;
            s.mKurs = k.mTeil[j].mKursNach;
            s.mGier = k.mTeil[j].mGierNach;
            s.mAx = 0.0;
            s.mAy = 0.0;
            // The run-out of the vehicle begins afresh at this collision.
            kd.m_tAuslaufEnde[fzg[j]] = -1.0;
            kd.m_dAuslaufWeg[fzg[j]] = 0.0;
            kd.m_bInRuhe[fzg[j]] = false;
        }
        kd.m_bNeueKollision = false;
    }
    m_tAkt += 0.001;
    UpdateCollisionWorkModes();
    m_tAkt -= 0.001;
}

void CKolliView::Run()
{
    CKolliDat& kd = *m_pKolliDat;
    if (m_pDaten == nullptr)
    {
        return;
    }
    kd.Calc_Dxf12_ChangeTimes();
    const double F = m_pDaten->m_dKolliZeitlupe;
    double d = Schritt(m_pDaten);
    if (m_tAkt < 0.0)
    {
        for (int i = 0; i < kFzg; ++i)
        {
            if (!kd.m_bFzgAktiv[i])
            {
                continue;
            }
            kd.Init_FzgUmrissVorKolli(i);
            RebuildBody(i);
        }
    }
    // A slowed-down animation takes shorter steps, so that it stays smooth.
    if (!m_pDaten->m_bKolliAutoSK && !m_bSingleStep)
    {
        if (F > 50.0)
        {
            d = d * 10.0 / F;
        }
        else if (F > 10.0)
        {
            d = d * 5.0 / F;
        }
    }
    bool gezeichnet = false;
    for (;;)
    {
        double m = m_tStart;
        const double m0 = m;
        m_bRunning = true;
        m_bStopped = false;
        double o = m_pDaten->m_dKolliEndZeit;
        if (m_bContinuous || m_bStepN)
        {
            if (m_bContinuous)
            {
                m_bStepN = true;
            }
            const double t = d * m_nSchritte;
            o = AufZehnMs(t + (m_bContinuous ? m_tErreicht : m));
            if (kd.m_bBackwards)
            {
                o = m + kd.pAkt->mZeit - t;
                d = t;
            }
        }
        else if (m_bSingleStep)
        {
            o = m + d;
            if (!kd.m_bBackwards)
            {
                m = o;
            }
        }
        // Steps before `bis` are evaluated: up to the segment's end (half a millisecond's tolerance), in single-step
        // mode the one step at m. The backward commands evaluate the one step at m too: their pause ends the
        // segment after it.
        double bis = m_bSingleStep ? m + d / 2.0 : o + kEndToleranz;
        if (kd.m_bBackwards)
        {
            bis = std::numeric_limits<double>::infinity();
        }
        const Kollisionsdaten& primaer = kd.m_Kollisionen.front();
        for (int i = 0; i < kFzg; ++i)
        {
            if (!kd.m_bFzgAktiv[i])
            {
                continue;
            }
            kd.m_bInRuhe[i] = false;
            if (!m_bRechenweise23 && (i == primaer.mFzg1 || i == primaer.mFzg2))
            {
                m_pDaten->UPa(i).mEin = 1;
            }
        }
        Update_TanPos_from_RechenDat();
        UpdateCollisionVectors();
        m_bLoopActive = true;
        if (m_tAkt <= 0.0)
        {
            RestartSkidMarks();
            kd.pAktSED_to_Sim();
        }
        CKolliRun::Strecke strecke = m_Run.Beginne(KolliRegel::Animiert, m, d);
        Segment seg{m0, o, d, F, GetTickCount(), *m_pDaten, &strecke};
        strecke.m_VorFahrzeug = [this](int i, double t) { SwitchOutline(i, t); };
        strecke.m_NachSchritt = [this, &seg](double t) { return SchrittZeigen(*this, seg, t); };
        const KolliHalt halt = strecke.Advance(bis);
        gezeichnet = seg.gezeichnet;
        if (seg.verlassen)
        {
            // The run leaves at once; the frame closes outside the loop.
            RunVerlassen(*this);
            return;
        }
        if (halt == KolliHalt::Erreicht)
        {
            // The state stays at the last evaluated step, and so does the time.
            if (strecke.Schritte() > 0)
            {
                m_tSim = kd.m_tSim = m_tAkt = strecke.Zeit(strecke.Schritte() - 1);
            }
            m_tStart = m_tAkt;
        }
        else if (halt == KolliHalt::Kollision)
        {
            if (m_bRechenweise23)
            {
                m_pDaten->m_nRechenweise = 3;
                kd.pAkt->mZeit = m_tAkt;
                if (kd.pAkt->mSKNr == 0)
                {
                    kd.Set_pAkt(0);
                    kd.pAkt->mFzg1 = kd.m_nNeuFzg1;
                    kd.pAkt->mFzg2 = kd.m_nNeuFzg2;
                }
                OpenKolliDlg();
            }
            for (const int n : {kd.m_nNeuFzg1, kd.m_nNeuFzg2})
            {
                if (n >= 0 && n < kFzg)
                {
                    kd.m_bInRuhe[n] = false;
                }
            }
            StopRun();
            for (int i = 0; i < kFzg; ++i)
            {
                if (kd.m_bFzgAktiv[i])
                {
                    UpdateVehicleAtTime(m_tAkt, i);
                }
            }
            Flush3D();
            BroadcastKolliTime();
        }
        bool weiter = false; // another pass of the outer loop
        if (m_bSingleStep || m_bStepN)
        {
            if (!m_bContinuous)
            {
                m_bSingleStep = false;
                m_bStepN = false;
            }
            m_bPause = true;
        }
        else if (m_bStopped && !m_bAtEnd)
        {
            m_pDaten->m_dKolliLaufEnde = m_tAkt;
        }
        m_bLoopActive = false;
        m_bRunning = false;
        if (kd.m_bNeueKollision && TakeSecondaryCollision())
        {
            kd.m_bNeueKollision = false;
            const Kollisionsdaten& akt = *kd.pAkt;
            if (akt.mEndWert[0] == 0.0 && akt.mEndWert[1] == 0.0)
            {
                m_bStopped = true;
                m_bPause = false;
            }
            else if (m_pDaten->m_bKolliAutoSK)
            {
                kd.DatBerechnung();
                Update_TanPos_from_RechenDat();
                PrepareContinue();
                weiter = true;
            }
            else
            {
                if (!akt.mBerechnet)
                {
                    kd.BerechnetTangetenPos(akt.mFzg1, akt.mFzg2, true);
                }
                kd.DatBerechnung();
                Update_TanPos_from_RechenDat();
            }
        }
        if (!weiter)
        {
            break;
        }
    }
    m_tSim = kd.m_tSim = m_tAkt;
    if (gezeichnet)
    {
        InvalidateView();
    }
    const bool ende =
        m_bStopped ? (!kd.m_bNeueKollision && !m_bPause && !m_bNotStarted) : m_tAkt >= m_pDaten->m_dKolliEndZeit;
    if (ende)
    {
        m_bAtEnd = true;
        kd.m_bLaufFertig = true;
    }
    DeleteUncalculatedSKs();
}

void CKolliView::StartPlay()
{
    CKolliDat& kd = *m_pKolliDat;
    UpdateCollisionWorkModes();
    m_bNotStarted = false;
    if (m_tAkt <= 0.0)
    {
        for (int i = 0; i < kFzg; ++i)
        {
            kd.m_bFzgStart[i] = true;
            kd.m_bKursverfolgung[i] = m_pDaten != nullptr && m_pDaten->KfzDat(i).mKursverfolgung != 0;
        }
    }
    if (IsStrobesEnabled())
    {
        OnStrobos();
    }
    m_bContinuous = false;
    CalculateAtCollision(true);
    PrepareContinue();
    Run();
}

void CKolliView::StepSimulation(double n)
{
    if (m_bAtEnd)
    {
        return;
    }
    VorwaertsVorbereiten(*this, false);
    m_nSchritte = n;
    CalculateAtCollision(false);
    if (!m_bStopped)
    {
        Run();
    }
    else
    {
        m_tErreicht = m_tAkt;
    }
    Redraw();
}

void CKolliView::StepForward()
{
    CKolliDat& kd = *m_pKolliDat;
    if (m_bAtEnd)
    {
        return;
    }
    VorwaertsVorbereiten(*this, true);
    m_bStopped = false;
    const double vorher = m_tAkt;
    CalculateAtCollision(false);
    if (kd.pAkt != nullptr && vorher - kd.pAkt->mZeit <= 1e-9 &&
        ((!m_bRechenweise23) || vorher > (m_pDaten != nullptr ? m_pDaten->m_dKolliDeltaT : 0.0)))
    {
        m_tStart = kd.pAkt->mZeit;
    }
    Run();
    Redraw();
}

void CKolliView::StepBack()
{
    const double d = Schritt(m_pDaten);
    if (m_tAkt - d < 0.001)
    {
        ResetSimulation();
    }
    ZustandZeigen(*this, std::max(m_tAkt - d, 0.0));
    Redraw();
}

void CKolliView::StepBackBy(double n)
{
    const double d = Schritt(m_pDaten);
    m_nSchritte = n;
    ZustandZeigen(*this, std::max(m_tAkt - n * d, 0.0));
    Redraw();
}

void CKolliView::SetSimulationTime(double t)
{
    CKolliDat& kd = *m_pKolliDat;
    const double d = Schritt(m_pDaten);
    const double alt = m_tAkt;
    const int altSK = m_nAktSK;
    m_bSettingTime = m_bRecording && alt >= 0.0;
    m_bAtEnd = false;
    ZustandZeigen(*this, std::max(t - d, 0.0));
    if (m_bRecording)
    {
        const bool kreuzt = (alt == 0.0 && m_tAkt > 0.0) || (m_tAkt == 0.0 && alt > 0.0);
        if (m_nAktSK != altSK || kreuzt)
        {
            for (int i = 0; i < kFzg; ++i)
            {
                if (!kd.m_bFzgAktiv[i])
                {
                    continue;
                }
                kd.Init_FzgUmriss(i, kd.FzgUmrissNeeded(i, m_tAkt));
                RebuildBody(i);
            }
        }
    }
    m_bSettingTime = false;
}

void CKolliView::RunSilent(double tEnd, bool recordTransforms, KolliStrobeLists* lists, bool keepState)
{
    CKolliDat& kd = *m_pKolliDat;
    if (m_pDaten == nullptr)
    {
        return;
    }
    BeginWaitCursor();
    kd.m_bSilent = true;
    const double d = Schritt(m_pDaten);
    m_bStopped = false;
    const int gemerkt = kd.pAkt->mSKNr;
    if (m_bRecording)
    {
        for (int i = 0; i < kFzg; ++i)
        {
            if (kd.m_bFzgAktiv[i])
            {
                kd.mSim.PrepareRecording(i, m_pDaten->m_dKolliLaufEnde);
            }
        }
    }
    // Where the silent run starts: at a collision whose time is the current time, else at the current collision.
    double t0 = kd.pAkt->mZeit;
    for (size_t n = 0; n < kd.m_Kollisionen.size(); ++n)
    {
        if (std::fabs(kd.m_Kollisionen[n].mZeit - m_tAkt) <= 1e-9)
        {
            m_nAktSK = static_cast<int>(n);
            kd.Set_pAkt(m_nAktSK);
            t0 = kd.pAkt->mZeit;
            break;
        }
    }
    if (m_bRechenweise23 && m_nAktSK == 0 && (kd.pAkt->mZeit > m_tAkt || !kd.pAkt->mBerechnet))
    {
        t0 = 0.0;
        kd.Set_mSim_to_pAkt(true);
    }
    else
    {
        if (!kd.pAkt->mBerechnet && (!m_bRechenweise23 || kd.m_bAlleRechnen))
        {
            kd.DatBerechnung();
        }
        kd.Set_mSim_to_pAkt(false);
    }
    if (t0 <= 0.0 && m_nAktSK == 0)
    {
        for (int i = 0; i < kFzg; ++i)
        {
            if (kd.m_bFzgAktiv[i])
            {
                kd.Init_FzgUmrissVorKolli(i);
            }
        }
        if (!m_bRechenweise23 && !kd.pAkt->mBerechnet)
        {
            kd.DatBerechnung();
        }
    }
    RestartSkidMarks();
    const Kollisionsdaten& primaer = kd.m_Kollisionen.front();
    for (int i = 0; i < kFzg; ++i)
    {
        kd.m_bKursverfolgung[i] = m_pDaten->KfzDat(i).mKursverfolgung != 0;
        if (!m_bRechenweise23 && (i == primaer.mFzg1 || i == primaer.mFzg2))
        {
            m_pDaten->UPa(i).mEin = 1;
        }
        if (!kd.m_bFzgAktiv[i])
        {
            kd.m_bInRuhe[i] = true;
        }
    }
    m_bLoopActive = true;
    // Whole milliseconds; the stored interval is taken only where it makes a strobe interval (no strobes when it
    // is not positive, at most one at the start when it is longer than any run).
    const double uMs = std::trunc(m_pDaten->m_dKolliStroboDeltaT * 1000.0);
    const int u = uMs > 0.0 ? static_cast<int>(std::min(uMs, static_cast<double>(INT_MAX))) : 0;
    if (recordTransforms && lists != nullptr)
    {
        for (auto& liste : *lists)
        {
            liste.clear();
        }
        m_nStroboAnzahl.fill(0);
    }
    // The strobe images: every taking-part vehicle's body at each step on the strobe grid (not at a collision).
    CKolliRun::Strecke strecke = m_Run.Beginne(KolliRegel::Still, t0, d);
    strecke.m_NachSchritt = [&](double t)
    {
        if (recordTransforms && lists != nullptr && u > 0 && !kd.m_bNeueKollision && std::llround(t * 1000.0) % u == 0)
        {
            for (int i = 0; i < kFzg; ++i)
            {
                if (!kd.m_bFzgAktiv[i])
                {
                    continue;
                }
                (*lists)[static_cast<size_t>(i)].push_back(BodyTransfFromSim(i));
                ++m_nStroboAnzahl[static_cast<size_t>(i)];
            }
        }
        return true;
    };
    for (;;)
    {
        const KolliHalt halt = strecke.Advance(tEnd);
        if (halt == KolliHalt::Ruhe)
        {
            kd.DeleteWrongSecondaryCollisions(tEnd, gemerkt);
        }
        if (halt != KolliHalt::Kollision)
        {
            break;
        }
        const double t = m_tAkt;
        if (m_bRechenweise23 && m_nAktSK == 0 && !kd.pAkt->mBerechnet)
        {
            m_pDaten->m_nRechenweise = 3;
            if (kd.m_pKolliDlg == nullptr)
            {
                kd.m_Kollisionen.front().mZeit = kd.m_tSim;
                m_bOeffneKolliDlg = kd.m_bOeffneKolliDlg = true;
                OpenKolliDlg();
                m_bOeffneKolliDlg = kd.m_bOeffneKolliDlg = false;
                ResetSimulation();
                if (kd.m_pKolliDlg != nullptr)
                {
                    kd.m_bSilent = false;
                    EndWaitCursor();
                    RunSilent(tEnd, recordTransforms, lists, keepState);
                    return;
                }
            }
        }
        if (!TakeSecondaryCollision())
        {
            break;
        }
        kd.m_bNeueKollision = false;
        const Kollisionsdaten& akt = *kd.pAkt;
        if (akt.mEndWert[0] == 0.0 && akt.mEndWert[1] == 0.0)
        {
            m_bStopped = true;
            break;
        }
        if (!(m_pDaten->m_bKolliAutoSK || kd.m_bAlleRechnen || akt.mBerechnet))
        {
            kd.BerechnetTangetenPos(akt.mFzg1, akt.mFzg2, true);
            break;
        }
        if (!kd.pAkt->mBerechnet)
        {
            kd.DatBerechnung();
        }
        PrepareContinue();
        m_tAkt = m_tSim = kd.m_tSim = t;
        // A collision that could not be calculated stops the run before its next step.
        if (m_bStopped)
        {
            m_tAkt = m_tSim = kd.m_tSim = strecke.Zeit(strecke.Schritte());
            break;
        }
    }
    kd.AuslaufAbschliessen();
    m_pDaten->m_dKolliLaufEnde = kd.m_tSim;
    if (CKolliFrame* frame = GetKolliFrame())
    {
        frame->SetTimeRange(0.0, kd.m_tSim * 1000.0);
    }
    m_bLoopActive = false;
    kd.m_bUmrissGewechselt = false;
    DeleteUncalculatedSKs();
    if (IsAuslaufVisible())
    {
        for (int i = 0; i < kFzg; ++i)
        {
            CMvDummyFzg* auslauf = GetAuslaufFzg(i);
            if (auslauf == nullptr || !kd.m_bFzgAktiv[i])
            {
                continue;
            }
            const CMvTransf tr = BodyTransfFromSim(i);
            auslauf->SetOrigin(tr.GetOrigin());
            auslauf->SetRotation(tr.GetRotation());
        }
    }
    FlushSkidMarkSplines();
    kd.m_bSilent = false;
    if (!kd.m_bAlleRechnen && !keepState)
    {
        kd.Set_pAkt(std::min<int>(gemerkt, static_cast<int>(kd.m_Kollisionen.size()) - 1));
        kd.Set_mSim_to_pAkt(false);
        Jump_to_SK(kd.GetAktIndex(), true);
        Update_TanPos_from_RechenDat();
    }
    if (m_bRecording)
    {
        for (int i = 0; i < kFzg; ++i)
        {
            if (kd.m_bFzgAktiv[i])
            {
                kd.mSim.PostProcessRecording(i);
            }
        }
    }
    EndWaitCursor();
}

void CKolliView::EnableSimulation(bool on, bool& startedHere)
{
    m_bContinuous = on;
    if (on && !m_bRecording)
    {
        OnRecording();
        startedHere = true;
    }
    else if (!on && startedHere && m_bRecording)
    {
        OnRecording();
        startedHere = false;
    }
}

bool CKolliView::ExportStep(CKesData* pData, bool first, double n, double& reached)
{
    CMvList* liste = pData != nullptr ? pData->mListen[kKolliListe] : nullptr;
    CKolliView* view = nullptr;
    if (liste != nullptr)
    {
        view = dynamic_cast<CKolliView*>(liste->GetView());
    }
    if (view == nullptr)
    {
        return false;
    }
    if (first)
    {
        view->ResetSimulation();
        bool hier = false;
        view->EnableSimulation(true, hier);
        view->m_bStopped = false;
        return true;
    }
    view->StepSimulation(n);
    reached = view->m_tErreicht;
    return true;
}

void CKolliView::BroadcastSimulationTime(double t)
{
    CKolliDat& kd = *m_pKolliDat;
    m_bSensorFlags = true;
    for (int i = 0; i < kFzg; ++i)
    {
        if (kd.m_bFzgAktiv[i] && !kd.m_bFestHindernis[i])
        {
            UpdateVehicleAtTime(t, i);
        }
    }
    Flush3D();
    m_bSensorFlags = false;
    BroadcastKolliTime();
}

void CKolliView::Aktualisiere_DeltaT()
{
    if (m_bShowStrobes)
    {
        BuildStrobes();
    }
    else if (m_bShowAuslauf && m_pDaten != nullptr)
    {
        RunSilent(m_pDaten->m_dKolliAnzeigeZeit, false, &m_StroboListen, false);
    }
}
