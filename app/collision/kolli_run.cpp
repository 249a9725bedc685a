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

namespace
{
constexpr int kMaxSchritte = 1000000;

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
        return;
    if (dokument)
        frame->PostMessage(WM_COMMAND, ID_FILE_CLOSE, 0);
    else if (schliessen)
        frame->PostMessage(WM_COMMAND, 2, 0);
    else if (zerstoeren)
        frame->PostMessage(WM_DESTROY, 0, 0);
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
} // namespace

double NormalizeAngle(bool degrees, double x)
{
    const double turn = degrees ? 360.0 : 2.0 * 3.14159265358979323846;
    if (std::fabs(x) > 10.0 * turn)
        x -= std::trunc(x / turn) * turn;
    while (x > turn / 2.0)
        x -= turn;
    while (x <= -turn / 2.0)
        x += turn;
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
        m_bStepN = false;
    m_bRunning = false;
    m_tStart = m_tAkt = m_tSim = kd.m_tSim = 0.0;
    kd.Set_pAkt(0);
    kd.pAkt->mSKNr = 0;
    for (int i = 0; i < kFzg; ++i)
        kd.m_bFzgAktiv[i] = m_pDaten != nullptr && m_pDaten->UPa(i).mEin == 1 && FzgVorhanden(i);
    const int primaer1 = kd.m_Kollisionen.front().mFzg1;
    const int primaer2 = kd.m_Kollisionen.front().mFzg2;
    for (int i = 0; i < kFzg; ++i)
    {
        if (!kd.m_bFzgAktiv[i])
            continue;
        kd.m_bFzgStart[i] = true;
        PlaceVehiclesAtStart(i);
        if (i != primaer1 && i != primaer2)
            ShowFzg(i, false);
    }
    for (int i = 0; i < kFzg; ++i)
        kd.m_bKursverfolgung[i] = m_pDaten != nullptr && m_pDaten->KfzDat(i).mKursverfolgung != 0;
    for (const int i : {kd.pAkt->mFzg1, kd.pAkt->mFzg2})
    {
        if (Valid(i))
            m_bFzgUnveraendert[i] = false;
    }
    kd.m_bUmrissGewechselt = false;
    if (IsPrimaerBerechnet())
        Jump_to_SK(m_bRechenweise23 ? -1 : 0, true);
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
            UpdateVehicleAtTime(0.0, i);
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
        return;
    const double kolliZeit = kd.pAkt->mZeit;
    const bool amStoss = m_tAkt - kolliZeit <= 1e-9;
    if (!((!m_bRechenweise23 && amStoss) || (amStoss && m_tAkt > m_pDaten->m_dKolliDeltaT)))
        return;
    if (!kd.pAkt->mBerechnet || (play && kd.pAkt->mNeuBerechnen))
        kd.DatBerechnung(true, true);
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
                DeformOutline(i, true);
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
            m_tStart = kd.m_Kollisionen[static_cast<size_t>(k)].mZeit;
        else
            m_tStart = m_tAkt = 0.0;
    }
    if (m_bAtEnd)
        m_tStart = m_tAkt = 0.0;
    m_bAtEnd = false;
    m_bPause = false;
    kd.m_bStopRequest = false;
    if (!m_bRechenweise23 && !kd.pAkt->mBerechnet)
        kd.DatBerechnung();
    const Kollisionsdaten& k = *kd.pAkt;
    if (m_tAkt == k.mZeit && k.mBerechnet)
    {
        // The motion after the collision: speed, direction, yaw rate and the accelerations start afresh.
        const int fzg[2] = {k.mFzg1, k.mFzg2};
        for (int j = 0; j < 2; ++j)
        {
            if (!Valid(fzg[j]))
                continue;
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
        return;
    kd.Calc_Dxf12_ChangeTimes();
    const double F = m_pDaten->m_dKolliZeitlupe;
    double d = Schritt(m_pDaten);
    if (m_tAkt < 0.0)
    {
        for (int i = 0; i < kFzg; ++i)
        {
            if (!kd.m_bFzgAktiv[i])
                continue;
            kd.Init_FzgUmrissVorKolli(i);
            RebuildBody(i);
        }
    }
    // A slowed-down animation takes shorter steps, so that it stays smooth.
    if (!m_pDaten->m_bKolliAutoSK && !m_bSingleStep)
    {
        if (F > 50.0)
            d = d * 10.0 / F;
        else if (F > 10.0)
            d = d * 5.0 / F;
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
                m_bStepN = true;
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
                m = o;
        }
        const Kollisionsdaten& primaer = kd.m_Kollisionen.front();
        for (int i = 0; i < kFzg; ++i)
        {
            if (!kd.m_bFzgAktiv[i])
                continue;
            kd.m_bInRuhe[i] = false;
            if (!m_bRechenweise23 && (i == primaer.mFzg1 || i == primaer.mFzg2))
                m_pDaten->UPa(i).mEin = 1;
        }
        Update_TanPos_from_RechenDat();
        UpdateCollisionVectors();
        m_bLoopActive = true;
        if (m_tAkt <= 0.0)
        {
            RestartSkidMarks();
            kd.pAktSED_to_Sim();
        }
        const DWORD start = GetTickCount();
        int k = 1;
        bool weiter = false; // another pass of the outer loop
        for (;;)
        {
            m_tAkt = m_tSim = m_tStart = m;
            kd.m_tSim = m;
            if (!kd.m_bBackwards)
            {
                // The state stays at the last evaluated step, and so does the time.
                if (m_bSingleStep && k > 1 && m > d && m > o - 0.0005)
                {
                    if (m > o)
                        m_tStart = m_tAkt = m_tSim = kd.m_tSim = m - d;
                    break;
                }
                if (!(m_bSingleStep && k > 1) && m > o + 0.0005)
                {
                    if (k > 1)
                        m_tStart = m_tAkt = m_tSim = kd.m_tSim = m - d;
                    break;
                }
            }
            bool warInRuhe[kFzg] = {};
            for (int i = 0; i < kFzg; ++i)
            {
                warInRuhe[i] = kd.m_bInRuhe[i];
                if (!kd.m_bFzgAktiv[i])
                    continue;
                if (m_tAkt == 0.0 || ((!kd.m_bInRuhe[i] || kd.m_bNeueKollision) && !kd.m_bFestHindernis[i]))
                {
                    SwitchOutline(i, m_tAkt);
                    kd.AuslaufPosition(i, m, d, kd.m_bAufzeichnung);
                }
            }
            kd.mSim.DoNewCollisionDetection(m);
            const double wand = (GetTickCount() - start) / 1000.0;
            const bool voraus = (m - m0) * F >= wand;
            m_tSim = m_tErreicht = m_tAkt;
            kd.m_tSim = m_tSim;
            m_bSensorFlags = true;
            gezeichnet = false;
            for (int i = 0; i < kFzg; ++i)
            {
                if (!kd.m_bFzgAktiv[i] || kd.m_bFestHindernis[i])
                    continue;
                // A vehicle that rested before this step stays as drawn; one that came to rest in it is drawn there.
                if (warInRuhe[i] && kd.m_bInRuhe[i] && m_tAkt != 0.0 && !m_bAtEnd)
                    continue;
                const bool zeichnen = (voraus && m_bPaceRealTime && !m_bStepN) || m_bAtEnd || m_bSingleStep ||
                                      m_bPause || kd.m_bInRuhe[i] || m_tAkt >= o - d;
                if (!zeichnen)
                    continue;
                SetWheelAngles(i);
                PlaceBodyFromSim(i);
                if (GetSensor(i) != nullptr && GetSensor(i)->IsVisible())
                    PointSensorArrow(i);
                UpdateVehicleAtTime(m_tAkt, i);
                gezeichnet = true;
            }
            Flush3D();
            if (gezeichnet)
            {
                m_bSensorFlags = false;
                BroadcastKolliTime();
            }
            if (kd.m_bNeueKollision)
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
                        kd.m_bInRuhe[n] = false;
                }
                StopRun();
                for (int i = 0; i < kFzg; ++i)
                {
                    if (kd.m_bFzgAktiv[i])
                        UpdateVehicleAtTime(m_tAkt, i);
                }
                Flush3D();
                BroadcastKolliTime();
                break;
            }
            m_bInPump = true;
            ProcessEvents();
            m_bInPump = false;
            if (gezeichnet)
                InvalidateView();
            if (m_bDestroyRequested || m_bCloseRequested || m_bDocCloseRequested || kd.m_bStopRequest)
            {
                // The run leaves at once; the frame closes outside the loop.
                RunVerlassen(*this);
                return;
            }
            if (!m_bLoopActive)
                break;
            if (!m_pDaten->m_bKolliAutoSK && m_bPause)
                break;
            m_bStopped = true;
            if (!m_bAtEnd)
            {
                for (int i = 0; i < kFzg; ++i)
                {
                    if (kd.m_bFzgAktiv[i] && !kd.m_bInRuhe[i])
                        m_bStopped = false;
                }
            }
            if (m_bStopped || m_bAtEnd || m_tAkt >= m_pDaten->m_dKolliEndZeit)
            {
                m_bLoopActive = false;
                m_bPause = false;
                kd.m_bLaufFertig = true;
                kd.DeleteWrongSecondaryCollisions(m_tAkt, kd.pAkt->mSKNr);
                break;
            }
            if (m_bPause)
            {
                for (int i = 0; i < kFzg; ++i)
                {
                    if (kd.m_bFzgAktiv[i])
                        UpdateVehicleAtTime(m_tAkt, i);
                }
                Flush3D();
                BroadcastKolliTime();
                UpdateCollisionWorkModes();
                break;
            }
            ++k;
            m += d;
            if (k >= kMaxSchritte)
                break;
        }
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
                    kd.BerechnetTangetenPos(akt.mFzg1, akt.mFzg2, true);
                kd.DatBerechnung();
                Update_TanPos_from_RechenDat();
            }
        }
        if (!weiter)
            break;
    }
    m_tSim = kd.m_tSim = m_tAkt;
    if (gezeichnet)
        InvalidateView();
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
        OnStrobos();
    m_bContinuous = false;
    CalculateAtCollision(true);
    PrepareContinue();
    Run();
}

void CKolliView::StepSimulation(double n)
{
    if (m_bAtEnd)
        return;
    VorwaertsVorbereiten(*this, false);
    m_nSchritte = n;
    CalculateAtCollision(false);
    if (!m_bStopped)
        Run();
    else
        m_tErreicht = m_tAkt;
    Redraw();
}

void CKolliView::StepForward()
{
    CKolliDat& kd = *m_pKolliDat;
    if (m_bAtEnd)
        return;
    VorwaertsVorbereiten(*this, true);
    m_bStopped = false;
    const double vorher = m_tAkt;
    CalculateAtCollision(false);
    if (kd.pAkt != nullptr && vorher - kd.pAkt->mZeit <= 1e-9 &&
        ((!m_bRechenweise23) || vorher > (m_pDaten != nullptr ? m_pDaten->m_dKolliDeltaT : 0.0)))
        m_tStart = kd.pAkt->mZeit;
    Run();
    Redraw();
}

void CKolliView::StepBack()
{
    const double d = Schritt(m_pDaten);
    if (m_tAkt - d < 0.001)
        ResetSimulation();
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
                    continue;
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
        return;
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
                kd.mSim.PrepareRecording(i, m_pDaten->m_dKolliLaufEnde);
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
            kd.DatBerechnung();
        kd.Set_mSim_to_pAkt(false);
    }
    if (t0 <= 0.0 && m_nAktSK == 0)
    {
        for (int i = 0; i < kFzg; ++i)
        {
            if (kd.m_bFzgAktiv[i])
                kd.Init_FzgUmrissVorKolli(i);
        }
        if (!m_bRechenweise23 && !kd.pAkt->mBerechnet)
            kd.DatBerechnung();
    }
    RestartSkidMarks();
    const Kollisionsdaten& primaer = kd.m_Kollisionen.front();
    for (int i = 0; i < kFzg; ++i)
    {
        kd.m_bKursverfolgung[i] = m_pDaten->KfzDat(i).mKursverfolgung != 0;
        if (!m_bRechenweise23 && (i == primaer.mFzg1 || i == primaer.mFzg2))
            m_pDaten->UPa(i).mEin = 1;
        if (!kd.m_bFzgAktiv[i])
            kd.m_bInRuhe[i] = true;
    }
    m_bLoopActive = true;
    // Whole milliseconds; the stored interval is taken only where it makes a strobe interval (no strobes when it
    // is not positive, at most one at the start when it is longer than any run).
    const double uMs = std::trunc(m_pDaten->m_dKolliStroboDeltaT * 1000.0);
    const int u = uMs > 0.0 ? static_cast<int>(std::min(uMs, static_cast<double>(INT_MAX))) : 0;
    if (recordTransforms && lists != nullptr)
    {
        for (auto& liste : *lists)
            liste.clear();
        m_nStroboAnzahl.fill(0);
    }
    for (int schritt = 0; schritt < kMaxSchritte; ++schritt)
    {
        // Times from the start and the step count, so that no sum of steps drifts off the strobe grid.
        const double t = t0 + schritt * d;
        m_tAkt = m_tSim = kd.m_tSim = t;
        if (t >= tEnd || m_bStopped)
            break;
        if (t <= 0.0)
            kd.pAktSED_to_Sim();
        for (int i = 0; i < kFzg; ++i)
        {
            if (kd.m_bFzgAktiv[i] && !kd.m_bFestHindernis[i] && (!kd.m_bInRuhe[i] || t <= 0.0))
                kd.AuslaufPosition(i, t, d, kd.m_bAufzeichnung);
        }
        kd.mSim.DoNewCollisionDetection(t);
        if (kd.m_bNeueKollision)
        {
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
                break;
            kd.m_bNeueKollision = false;
            const Kollisionsdaten& akt = *kd.pAkt;
            if (akt.mEndWert[0] == 0.0 && akt.mEndWert[1] == 0.0)
            {
                m_bStopped = true;
                break;
            }
            if (m_pDaten->m_bKolliAutoSK || kd.m_bAlleRechnen || akt.mBerechnet)
            {
                if (!kd.pAkt->mBerechnet)
                    kd.DatBerechnung();
                PrepareContinue();
                m_tAkt = m_tSim = kd.m_tSim = t;
                continue;
            }
            kd.BerechnetTangetenPos(akt.mFzg1, akt.mFzg2, true);
            break;
        }
        bool alleRuhig = true;
        for (int i = 0; i < kFzg; ++i)
        {
            if (kd.m_bFzgAktiv[i] && !kd.m_bInRuhe[i])
                alleRuhig = false;
        }
        if (recordTransforms && lists != nullptr && u > 0 && std::llround(t * 1000.0) % u == 0)
        {
            for (int i = 0; i < kFzg; ++i)
            {
                if (!kd.m_bFzgAktiv[i])
                    continue;
                (*lists)[static_cast<size_t>(i)].push_back(BodyTransfFromSim(i));
                ++m_nStroboAnzahl[static_cast<size_t>(i)];
            }
        }
        if (alleRuhig)
        {
            kd.DeleteWrongSecondaryCollisions(tEnd, gemerkt);
            break;
        }
    }
    kd.AuslaufAbschliessen();
    m_pDaten->m_dKolliLaufEnde = kd.m_tSim;
    if (CKolliFrame* frame = GetKolliFrame())
        frame->SetTimeRange(0.0, kd.m_tSim * 1000.0);
    m_bLoopActive = false;
    kd.m_bUmrissGewechselt = false;
    DeleteUncalculatedSKs();
    if (IsAuslaufVisible())
    {
        for (int i = 0; i < kFzg; ++i)
        {
            CMvDummyFzg* auslauf = GetAuslaufFzg(i);
            if (auslauf == nullptr || !kd.m_bFzgAktiv[i])
                continue;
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
                kd.mSim.PostProcessRecording(i);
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
        view = dynamic_cast<CKolliView*>(liste->GetView());
    if (view == nullptr)
        return false;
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
            UpdateVehicleAtTime(t, i);
    }
    Flush3D();
    m_bSensorFlags = false;
    BroadcastKolliTime();
}

void CKolliView::Aktualisiere_DeltaT()
{
    if (m_bShowStrobes)
        BuildStrobes();
    else if (m_bShowAuslauf && m_pDaten != nullptr)
        RunSilent(m_pDaten->m_dKolliAnzeigeZeit, false, &m_StroboListen, false);
}
