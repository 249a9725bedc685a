// The command surface of the collision view: its message map, display toggles, dialogs, status panes, data-change
// messages and the handlers of dragged bodies, sensors, course lines and the tangent.
#include "app/collision/kolli_view.h"

#include "app/collision/kolli_angles.h"
#include "app/collision/kolli_frame.h"
#include "app/views2d/movie_view.h"
#include "app/views2d/view3d_services.h"
#include "platform/basilo/kes_cfg.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/kes_messages.h"
#include "platform/basilo/simu_koord_dlg.h"
#include "platform/kesmv/mv_dummy.h"
#include "platform/kesmv/mv_dummy_fzg.h"
#include "platform/kesmv/mv_poly.h"
#include "platform/kesmv/mv_sensor.h"
#include "platform/kesmv/mv_tangente.h"
#include "platform/kesxtra/kes_xtra_masks.h"
#include "platform/kesxtra/kolli_dat.h"
#include "platform/kesxtra/kolli_dlg.h"
#include "platform/kesxtra/simul_kurven.h"
#include "platform/mfc/afx.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

BEGIN_MESSAGE_MAP(CKolliView, CMvView)
ON_MESSAGE(UM_GEODAT_CHANGED, &CKolliView::OnGeoDatChangedMsg)
ON_MESSAGE(UM_KOLLI_UPA, &CKolliView::OnUPaChanged)
ON_COMMAND(ID_FILE_PRINT, &CKolliView::OnFilePrintPreview)
ON_COMMAND(ID_KOLLI_PRINT_PREVIEW, &CKolliView::OnFilePrintPreview)
ON_UPDATE_COMMAND_UI(ID_KOLLI_INDICATOR_MASSSTAB, &CKolliView::OnUpdateMassstab)
ON_COMMAND(ID_KOLLI_PRINT_SCALE, &CKolliView::OnPrintScale)
ON_UPDATE_COMMAND_UI(ID_KOLLI_INDICATOR_LAYER, &CKolliView::OnUpdateLayer)
ON_UPDATE_COMMAND_UI(ID_KOLLI_INDICATOR_ARBEITSZEIT, &CKolliView::OnUpdateArbeitszeit)
ON_MESSAGE(UM_REPAINT_DATA, &CKolliView::OnRepaintDataMsg)
ON_MESSAGE(UM_SELECT_FZG, &CKolliView::OnSelectFzg)
ON_COMMAND(ID_KOLLI_DLG, &CKolliView::OnKolliDlg)
ON_UPDATE_COMMAND_UI(ID_KOLLI_DLG, &CKolliView::OnUpdateKolliDlg)
ON_COMMAND(ID_KOLLI_TANGENTE, &CKolliView::OnTangente)
ON_UPDATE_COMMAND_UI(ID_KOLLI_TANGENTE, &CKolliView::OnUpdateTangente)
ON_COMMAND(ID_KOLLI_IMPULSE, &CKolliView::OnImpulse)
ON_UPDATE_COMMAND_UI(ID_KOLLI_IMPULSE, &CKolliView::OnUpdateImpulse)
ON_COMMAND(ID_KOLLI_GESCHW1, &CKolliView::OnGeschw1)
ON_UPDATE_COMMAND_UI(ID_KOLLI_GESCHW1, &CKolliView::OnUpdateGeschw1)
ON_COMMAND(ID_KOLLI_GESCHW2, &CKolliView::OnGeschw2)
ON_UPDATE_COMMAND_UI(ID_KOLLI_GESCHW2, &CKolliView::OnUpdateGeschw2)
ON_COMMAND(ID_KOLLI_AUSLAUF, &CKolliView::OnAuslauf)
ON_UPDATE_COMMAND_UI(ID_KOLLI_AUSLAUF, &CKolliView::OnUpdateAuslauf)
ON_COMMAND(ID_KOLLI_STROBOS, &CKolliView::OnStrobos)
ON_UPDATE_COMMAND_UI(ID_KOLLI_STROBOS, &CKolliView::OnUpdateStrobos)
ON_COMMAND(ID_KOLLI_RUTSCHSPUREN, &CKolliView::OnRutschspuren)
ON_UPDATE_COMMAND_UI(ID_KOLLI_RUTSCHSPUREN, &CKolliView::OnUpdateRutschspuren)
ON_COMMAND(ID_KOLLI_TANGENTE_KLEINER, &CKolliView::OnTangenteKleiner)
ON_COMMAND(ID_KOLLI_TANGENTE_GROESSER, &CKolliView::OnTangenteGroesser)
ON_COMMAND(ID_KOLLI_IMPULSE_KLEINER, &CKolliView::OnImpulseKleiner)
ON_COMMAND(ID_KOLLI_IMPULSE_GROESSER, &CKolliView::OnImpulseGroesser)
ON_COMMAND(ID_KOLLI_GESCHW_KLEINER, &CKolliView::OnGeschwKleiner)
ON_COMMAND(ID_KOLLI_GESCHW_GROESSER, &CKolliView::OnGeschwGroesser)
ON_COMMAND(ID_KOLLI_SIMULTOOL, &CKolliView::OpenSimulToolDlg)
ON_COMMAND(ID_KOLLI_SIMUKOORD, &CKolliView::OnSimuKoord)
ON_UPDATE_COMMAND_UI(ID_KOLLI_SIMUKOORD, &CKolliView::OnUpdateSimuKoord)
ON_COMMAND(ID_KOLLI_SIMULDIA, &CKolliView::OnSimulDia)
ON_UPDATE_COMMAND_UI(ID_KOLLI_SIMULDIA, &CKolliView::OnUpdateSimulDia)
ON_COMMAND(ID_KOLLI_SENSOR, &CKolliView::OnSensor)
ON_UPDATE_COMMAND_UI(ID_KOLLI_SENSOR, &CKolliView::OnUpdateSensor)
ON_COMMAND(ID_KOLLI_RECORDING, &CKolliView::OnRecording)
ON_UPDATE_COMMAND_UI(ID_KOLLI_RECORDING, &CKolliView::OnUpdateRecording)
ON_MESSAGE(UM_KOLLI_KURSPUNKT, &CKolliView::OnKursPunkt)
ON_COMMAND(ID_KOLLI_KURS_NEU, &CKolliView::OnKursNeu)
ON_COMMAND(ID_KOLLI_KURS_EIN, &CKolliView::OnKursEin)
ON_UPDATE_COMMAND_UI(ID_KOLLI_OPTIMIERER, &CKolliView::OnUpdateOptimierer)
ON_MESSAGE(UM_KOLLI_RESET_REQUEST, &CKolliView::OnResetRequest)
ON_COMMAND(ID_KOLLI_FZG_FILLED, &CKolliView::OnFzgFilled)
ON_UPDATE_COMMAND_UI(ID_KOLLI_KURS_NEU, &CKolliView::OnUpdateKursNeu)
END_MESSAGE_MAP()

// --- Display toggles ---------------------------------------------------------------------------------------------

void CKolliView::OnTangente()
{
    if (m_pTangente)
    {
        m_pTangente->SetVisible(!m_pTangente->IsVisible());
        InvalidateView();
    }
}

void CKolliView::OnUpdateTangente(CCmdUI* pCmdUI)
{
    if (m_pTangente)
    {
        pCmdUI->SetCheck(m_pTangente->IsVisible() ? 1 : 0);
    }
}

void CKolliView::OnImpulse()
{
    m_bShowImpulse = !m_bShowImpulse;
    UpdateOverlayVisibility(true);
}

void CKolliView::OnGeschw1()
{
    m_bShowGeschw[0] = !m_bShowGeschw[0];
    UpdateOverlayVisibility(true);
}

void CKolliView::OnGeschw2()
{
    m_bShowGeschw[1] = !m_bShowGeschw[1];
    UpdateOverlayVisibility(true);
}

namespace
{
void UpdateAnkerCommand(CCmdUI* pCmdUI, const CMvDummy* anker, bool nichtBerechnet)
{
    if (anker)
    {
        pCmdUI->Enable(!nichtBerechnet);
        pCmdUI->SetCheck(anker->IsVisible() ? 1 : 0);
    }
}
} // namespace

void CKolliView::OnUpdateImpulse(CCmdUI* pCmdUI)
{
    UpdateAnkerCommand(pCmdUI, m_pImpulsAnker, m_bNichtBerechnet);
}

void CKolliView::OnUpdateGeschw1(CCmdUI* pCmdUI)
{
    UpdateAnkerCommand(pCmdUI, m_pGeschwAnker[0], m_bNichtBerechnet);
}

void CKolliView::OnUpdateGeschw2(CCmdUI* pCmdUI)
{
    UpdateAnkerCommand(pCmdUI, m_pGeschwAnker[1], m_bNichtBerechnet);
}

void CKolliView::OnStrobos()
{
    const bool wasOff = !m_bShowStrobes;
    m_bShowStrobes = !m_bShowStrobes;
    if (wasOff)
    {
        BuildStrobes();
    }
    InvalidateView();
}

void CKolliView::OnUpdateStrobos(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!(m_bNichtBerechnet && !m_bRechenweise23));
    pCmdUI->SetCheck(IsStrobesEnabled() ? 1 : 0);
}

void CKolliView::OnRutschspuren()
{
    if (!m_pDaten)
    {
        return;
    }
    m_pDaten->m_bKolliSpuren = m_pDaten->m_bKolliSpuren ? 0 : 1;
    // The switch is saved with the document.
    m_pDaten->SetModifiedFlag(TRUE);
    if (m_bShowAuslauf)
    {
        RunSilent(m_pDaten->m_dKolliAnzeigeZeit, false, &m_StroboListen, false);
    }
    else
    {
        RestartSkidMarks();
    }
    for (int i = 0; i < kFzg; ++i)
    {
        ShowFzg(i, false);
    }
    UpdateOverlayVisibility(true);
    Redraw();
}

void CKolliView::OnUpdateRutschspuren(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_pDaten && m_pDaten->m_bKolliSpuren ? 1 : 0);
}

void CKolliView::OnFzgFilled()
{
    for (CMvDummyFzg* body : m_pFzg)
    {
        if (!body)
        {
            continue;
        }
        if (body->HasWorkMode(CMvObject::WorkModeFilled))
        {
            body->ClearWorkMode(CMvObject::WorkModeFilled);
        }
        else
        {
            body->SetWorkMode(CMvObject::WorkModeFilled);
        }
        body->Invalidate();
    }
    for (CMvDummyFzg* auslauf : m_pAuslaufFzg)
    {
        if (auslauf)
        {
            auslauf->Update_Filled_Darstellung();
            auslauf->InvalidateUmriss(false);
        }
    }
    Redraw();
}

void CKolliView::OnAuslauf()
{
    m_bShowAuslauf = !m_bShowAuslauf;
    CKolliDat& kd = *m_pKolliDat;
    if (!m_bRechenweise23 && !IsPrimaerBerechnet())
    {
        kd.Set_pAkt(0);
        kd.DatBerechnung(true, true);
        if (!IsPrimaerBerechnet())
        {
            return;
        }
    }
    // The silent run places the run-out positions only while they are visible, which asks whether the current
    // collision is calculated: a calculation just made must count.
    m_bNichtBerechnet = !IsAktBerechnet();
    if (m_bShowAuslauf)
    {
        if (m_bRunning && GetKolliFrame())
        {
            RestartSkidMarks();
            GetKolliFrame()->SendMessage(WM_COMMAND, IDC_KOLLI_BEGINN, 0);
            return;
        }
        if (m_bAtEnd)
        {
            ResetSimulation();
        }
        else if (m_pDaten)
        {
            RunSilent(m_pDaten->m_dKolliAnzeigeZeit, false, &m_StroboListen, false);
        }
    }
    else
    {
        RestartSkidMarks();
    }
    m_bNichtBerechnet = !IsAktBerechnet();
    UpdateOverlayVisibility(true);
    Redraw();
}

void CKolliView::OnUpdateAuslauf(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!(m_bNichtBerechnet && !m_bRechenweise23));
    pCmdUI->SetCheck(IsAuslaufVisible() ? 1 : 0);
}

void CKolliView::OnRecording()
{
    CKolliDat& kd = *m_pKolliDat;
    m_bRecording = !m_bRecording;
    kd.m_bAufzeichnung = m_bRecording;
    if (m_bRecording && m_pDaten)
    {
        ResetSimulation();
        if (m_pDaten->m_dKolliLaufEnde == 0.0)
        {
            // The run's length is measured first, so that the recording knows its range.
            kd.m_bAufzeichnung = false;
            RunSilent(m_pDaten->m_dKolliEndZeit, false, &m_StroboListen, false);
            kd.m_bAufzeichnung = true;
        }
        if (CKolliFrame* frame = GetKolliFrame())
        {
            frame->SetTimeRange(0.0, m_pDaten->m_dKolliLaufEnde * 1000.0);
        }
        RunSilent(m_pDaten->m_dKolliEndZeit, false, &m_StroboListen, false);
    }
    kd.m_bAufzeichnung = false;
    ResetSimulation();
}

void CKolliView::OnUpdateRecording(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_bRecording ? 1 : 0);
}

void CKolliView::ScaleTangente(double factor)
{
    if (m_pTangente)
    {
        m_pTangente->SetModulo(factor * m_pTangente->GetModulo());
        InvalidateView();
    }
}

void CKolliView::ScaleImpulse(double factor)
{
    if (m_pImpulsAnker && m_pImpulsAnker->IsVisible())
    {
        const double s = factor * m_pImpulsAnker->GetScale().x;
        m_pImpulsAnker->SetScale(s, s);
        InvalidateView();
    }
}

void CKolliView::ScaleGeschw(double factor)
{
    const bool visible =
        (m_pGeschwAnker[0] && m_pGeschwAnker[0]->IsVisible()) || (m_pGeschwAnker[1] && m_pGeschwAnker[1]->IsVisible());
    if (!visible)
    {
        return;
    }
    for (CMvDummy* anker : m_pGeschwAnker)
    {
        if (anker)
        {
            const double s = factor * anker->GetScale().x;
            anker->SetScale(s, s);
        }
    }
    InvalidateView();
}

// --- Dialogs --------------------------------------------------------------------------------------------------

void CKolliView::OnKolliDlg()
{
    CKolliDat& kd = *m_pKolliDat;
    if (!m_pDaten)
    {
        return;
    }
    bool shown = false;
    if (!kd.m_pKolliDlg || !kd.m_pKolliDlg->GetSafeHwnd())
    {
        OpenKolliDlg();
        shown = kd.m_pKolliDlg && kd.m_pKolliDlg->GetSafeHwnd();
    }
    else if (kd.m_pKolliDlg->IsWindowVisible())
    {
        kd.m_pKolliDlg->ShowWindow(SW_HIDE);
    }
    else
    {
        kd.m_pKolliDlg->ShowWindow(SW_SHOW);
        shown = true;
    }
    if (m_pTangente)
    {
        m_pTangente->SetVisible(shown);
    }
    m_bRunning = false;
    const Kollisionsdaten* primaer = Primaer();
    if (IsAktBerechnet() && primaer)
    {
        for (int f : {primaer->mFzg1, primaer->mFzg2})
        {
            if (Valid(f))
            {
                kd.m_bFzgAktiv[f] = true;
                m_pDaten->UPa(f).mEin = 1;
            }
        }
        Jump_to_SK(kd.pAkt ? kd.pAkt->mSKNr : 0, true);
        kd.DatBerechnung();
    }
    else if (!kd.m_Kollisionen.empty())
    {
        // Both vehicles of the primary collision must take part; a missing one is replaced by the first vehicle
        // that does and is not already the other partner (a vehicle never collides with itself).
        Kollisionsdaten& p = kd.m_Kollisionen.front();
        int* partner[2] = {&p.mFzg1, &p.mFzg2};
        for (int j = 0; j < 2; ++j)
        {
            int& f = *partner[j];
            if (Valid(f) && m_pDaten->UPa(f).mEin == 1)
            {
                continue;
            }
            const int other = *partner[1 - j];
            for (int c = 0; c < kFzg; ++c)
            {
                if (c != other && m_pDaten->UPa(c).mEin == 1)
                {
                    f = c;
                    shown = false;
                    break;
                }
            }
        }
    }
    InvalidateView();
    if (shown && TakeSecondaryCollision())
    {
        UpdateCollisionVectors();
    }
}

void CKolliView::OnUpdateKolliDlg(CCmdUI* pCmdUI)
{
    const CKolliDlg* dlg = m_pKolliDat->m_pKolliDlg;
    if (dlg && !dlg->IsClosing())
    {
        pCmdUI->SetCheck(dlg->GetSafeHwnd() && dlg->IsWindowVisible() ? 1 : 0);
    }
}

void CKolliView::OnSimuKoord()
{
    SwitchSimu_KoordDlg(m_pDaten);
    m_bSimuKoordVisible = IsSimu_KoordDlgVisible(m_pDaten, 1) != FALSE;
    if (m_bSimuKoordVisible && !m_bRunning)
    {
        for (int i = 0; i < kFzg; ++i)
        {
            if (m_pKolliDat->m_bFzgAktiv[i])
            {
                FillSimuKoord(i, m_tAkt);
            }
        }
    }
}

void CKolliView::OnUpdateSimuKoord(CCmdUI* pCmdUI)
{
    m_bSimuKoordVisible = IsSimu_KoordDlgVisible(m_pDaten, 0) != FALSE;
    pCmdUI->SetCheck(m_bSimuKoordVisible ? 1 : 0);
    pCmdUI->Enable(CanOpenSimu_KoordDlg(m_pDaten));
}

void CKolliView::OnSimulDia()
{
    CKolliDat& kd = *m_pKolliDat;
    if (!m_bRechenweise23 && !IsPrimaerBerechnet())
    {
        kd.Set_pAkt(0);
        kd.DatBerechnung(true, true);
        if (!IsPrimaerBerechnet())
        {
            return;
        }
    }
    SimulKurven.SetDatenQuelle(&kd.mSim);
    const double grenzen[CSimulKurven::kDiagramme][2] = {{100.0, -100.0}, {180.0, -180.0}, {180.0, -180.0},
                                                         {10000.0, 0.0},  {10000.0, 0.0},  {10000.0, 0.0}};
    for (int k = 0; k < CSimulKurven::kDiagramme; ++k)
    {
        SimulKurven.SetAchse(k, grenzen[k][0], grenzen[k][1]);
    }
    SimulKurven.RepaintSimulDia();
    SimulKurven.OpenSimulDia();
    m_tAkt = 0.0;
    m_nAktSK = 0;
    kd.Set_pAkt(0);
    if (m_pDaten)
    {
        kd.m_bAufzeichnung = true;
        RunSilent(m_pDaten->m_dKolliEndZeit, false, &m_StroboListen, false);
        kd.m_bAufzeichnung = false;
        // A diagram painted while the run recorded would keep showing the curves as they were then.
        SimulKurven.RepaintSimulDia();
    }
}

void CKolliView::OnUpdateSimulDia(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}

void CKolliView::OnSensor()
{
    bool anySensor = false;
    for (int i = 0; m_pKfz[0] && i < kFzg; ++i)
    {
        anySensor = anySensor || (m_pKolliDat->m_bFzgAktiv[i] && m_pSensor[i]);
    }
    bool shown = false;
    if (anySensor)
    {
        m_bSensKoordVisible = IsSens_KoordDlgVisible(m_pDaten, 0) != FALSE;
        SwitchSens_KoordDlg(m_pDaten);
        shown = IsSens_KoordDlgVisible(m_pDaten, 0) != FALSE;
    }
    m_bSensKoordVisible = shown;
    if (shown && m_tStart == 0.0)
    {
        Run();
        InvalidateView();
    }
    Redraw();
}

void CKolliView::OnUpdateSensor(CCmdUI* pCmdUI)
{
    m_bSensKoordVisible = IsSens_KoordDlgVisible(m_pDaten, 0) != FALSE;
    pCmdUI->SetCheck(m_bSensKoordVisible ? 1 : 0);
}

void CKolliView::OnUpdateOptimierer(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(0);
    pCmdUI->Enable(FALSE);
}

void CKolliView::OnUpdateLayer(CCmdUI* pCmdUI)
{
    if (m_pDaten)
    {
        pCmdUI->SetText(CMovieView::LayerText(*m_pDaten));
    }
}

void CKolliView::OnUpdateArbeitszeit(CCmdUI* pCmdUI)
{
    if (m_pDaten)
    {
        pCmdUI->SetText(CMovieView::ArbeitszeitText(*m_pDaten));
    }
}

// --- Data changes -----------------------------------------------------------------------------------------------

LRESULT CKolliView::OnGeoDatChangedMsg(WPARAM wParam, LPARAM)
{
    OnGlobalGeoDatChanged(static_cast<int>(wParam));
    return 0;
}

void CKolliView::OnGlobalGeoDatChanged(int n)
{
    CKolliDat& kd = *m_pKolliDat;
    if (!m_pDaten)
    {
        return;
    }
    m_bRecording = false;
    kd.m_bLaufFertig = false;
    kd.Calc_Dxf12_ChangeTimes();
    if (!m_bNotStarted && (m_nAktSK == 0 || m_bRunning) && GetKolliFrame())
    {
        GetKolliFrame()->OnBeginn();
    }
    if (n >= kFzg || n < 0)
    {
        kd.mSim.InitUmg();
        n = 0;
    }
    RestartSkidMarks();
    // Every vehicle from n on is brought up to date, also after one that cannot be (its objects are missing).
    for (int k = n; k < kFzg; ++k)
    {
        UpdateVehicle(k);
    }
    SimulKurven.RepaintSimulDia();
    if (m_bShowStrobes)
    {
        BuildStrobes();
    }
    if (m_bNotStarted)
    {
        if (m_bShowAuslauf)
        {
            RunSilent(m_pDaten->m_dKolliAnzeigeZeit, false, &m_StroboListen, false);
        }
        else
        {
            ResetSimulation();
        }
    }
    else if (CKolliFrame* frame = GetKolliFrame())
    {
        frame->SendMessage(WM_COMMAND, IDC_KOLLI_BEGINN, 0);
    }
    UpdateSimBasDlg();
}

LRESULT CKolliView::OnUPaChanged(WPARAM wParam, LPARAM)
{
    const int i = static_cast<int>(wParam);
    if (!Valid(i) || !m_pDaten)
    {
        return 0;
    }
    m_bRecording = false;
    m_pKolliDat->m_bFzgAktiv[i] = m_pDaten->UPa(i).mEin != 0 && FzgVorhanden(i);
    UpdateVehicleAtTime(m_tAkt, i);
    if (View3D::GetActive3DView() && Is3DOn())
    {
        View3D::Update3DView();
    }
    return 0;
}

LRESULT CKolliView::OnResetRequest(WPARAM, LPARAM)
{
    if (!m_bNotStarted && m_nAktSK == 0 && !m_bRechenweise23)
    {
        ResetSimulation();
    }
    return 0;
}

LRESULT CKolliView::OnRepaintDataMsg(WPARAM, LPARAM)
{
    RepaintData();
    return 0;
}

void CKolliView::RepaintData()
{
    CKolliDat& kd = *m_pKolliDat;
    if (!m_pDaten)
    {
        return;
    }
    m_nAktSK = kd.pAkt ? kd.pAkt->mSKNr : 0;
    for (int i = 0; i < kFzg; ++i)
    {
        if (!kd.m_bFzgAktiv[i])
        {
            continue;
        }
        const bool collisionVehicle = kd.pAkt && kd.pAkt->GetFzg_i(i) >= 0;
        if (!m_bRechenweise23 && collisionVehicle)
        {
            m_pDaten->UPa(i).mEin = 1;
        }
        kd.m_bFzgAktiv[i] = m_pDaten->UPa(i).mEin != 0 && FzgVorhanden(i);
        if (m_pFzg[i])
        {
            m_pFzg[i]->SetVisible(kd.m_bFzgAktiv[i]);
        }
        ShowFzg(i, false);
    }
    if (!m_bRunning)
    {
        if (!m_bRechenweise23)
        {
            UpdateCollisionVectors();
        }
        else if (IsAktBerechnet() && kd.m_tSim >= kd.pAkt->mZeit && !kd.m_bOeffneKolliDlg)
        {
            UpdateCollisionVectors();
        }
    }
    m_bAtEnd = false;
    InvalidateView();
    m_bSensorFlags = true;
    const double t = (m_bRechenweise23 && m_bNotStarted) ? 0.0 : kd.m_tSim;
    for (int i = 0; i < kFzg; ++i)
    {
        if (kd.m_bFzgAktiv[i])
        {
            UpdateVehicleAtTime(t, i);
        }
    }
    Flush3D();
    m_bSensorFlags = false;
    BroadcastKolliTime();
    m_bNichtBerechnet = !IsAktBerechnet();
    UpdateOverlayVisibility(true);
}

// --- Course lines ---------------------------------------------------------------------------------------------

int CKolliView::SelectedKursFzg() const
{
    const CMvObject* obj = GetSingleSelection();
    if (!obj)
    {
        return -1;
    }
    for (int i = 0; i < kFzg; ++i)
    {
        if (obj == m_pFzg[i] || obj == GetKurs(i))
        {
            return i;
        }
    }
    const CString& name = obj->GetName();
    const int blank = name.ReverseFind(' ');
    return blank >= 0 ? std::atoi(name.Mid(blank + 1)) - 1 : -1;
}

void CKolliView::OnKursNeu()
{
    const int i = SelectedKursFzg();
    if (Valid(i))
    {
        ResetCourseLine(i, true);
        BuildCourseLine(i);
        ResetSimulation();
    }
    Redraw();
}

void CKolliView::OnKursEin()
{
    const int i = SelectedKursFzg();
    if (Valid(i) && m_pDaten)
    {
        ResetCourseLine(i, false);
        m_Kurs.SetNeu(i, false);
        m_pKolliDat->m_bKursverfolgung[i] = true;
        m_pDaten->KfzDat(i).mKursverfolgung = 1;
        // The vehicle data's course-tracking switch is stored with the document.
        m_pDaten->SetModifiedFlag(TRUE);
        BuildCourseLine(i);
    }
    Redraw();
}

void CKolliView::OnUpdateKursNeu(CCmdUI* pCmdUI)
{
    const CMvObject* obj = GetSingleSelection();
    const int i = SelectedKursFzg();
    const bool body = obj && obj->IsKindOf(RUNTIME_CLASS(CMvDummyFzg));
    const bool line =
        obj && obj->IsKindOf(RUNTIME_CLASS(CMvPoly)) && Valid(i) && m_pKfz[i] && m_pKfz[i]->mKursverfolgung != 0;
    pCmdUI->Enable(body || line);
}

// --- Dragged objects ----------------------------------------------------------------------------------------------

bool CKolliView::RemoveFromSelection(CMvObject* pObj)
{
    if (m_SelBodies.empty())
    {
        return false;
    }
    auto it = std::find(m_SelBodies.begin(), m_SelBodies.end(), pObj);
    if (it != m_SelBodies.end())
    {
        m_SelDone.push_back(*it);
        m_SelBodies.erase(it);
    }
    if (m_SelBodies.empty())
    {
        m_SelDone.clear();
        return true;
    }
    return false;
}

bool CKolliView::DragComplete(CMvObject* pObj)
{
    if (GetSelection().size() <= 1)
    {
        return true;
    }
    GetSelectedKolliObjects();
    return RemoveFromSelection(pObj);
}

void CKolliView::OnFzgMoved(CMvView* pView, CMvObject* pObj)
{
    CKolliView* view = AsKolliView(pView);
    if (!view || !pObj || !view->m_pDaten || view->m_bRunning)
    {
        return;
    }
    CKolliDat& kd = *view->m_pKolliDat;
    const Kollisionsdaten* akt = kd.pAkt;
    int i = -1;
    if (akt && Valid(akt->mFzg2) && view->m_pFzg[akt->mFzg2] == pObj)
    {
        i = akt->mFzg2;
    }
    else if (akt && Valid(akt->mFzg1) && view->m_pFzg[akt->mFzg1] == pObj)
    {
        i = akt->mFzg1;
    }
    for (int k = 0; i < 0 && k < kFzg; ++k)
    {
        if (view->m_pFzg[k] == pObj)
        {
            i = k;
        }
    }
    if (i < 0 || !(view->m_tAkt == 0.0 || (view->m_tAkt < 0.0 && view->m_bNotStarted)))
    {
        return;
    }
    CKesData& data = *view->m_pDaten;
    const MvPoint o = pObj->GetOrigin();
    const double r = pObj->GetRotation();
    const MvPoint ref = Rotated(view->m_RefOffset[i], r);
    auto& basis = data.mSimuBasis;
    const double oldHeading = basis[CKesData::SimuGierWinkel][i];
    const double oldKurs = basis[CKesData::SimuKurs][i];
    basis[CKesData::SimuX][i] = (o.x + ref.x) / 100.0;
    basis[CKesData::SimuY][i] = (o.y + ref.y) / 100.0;
    basis[CKesData::SimuGierWinkel][i] = r * kRadZuGrad;
    basis[CKesData::SimuKurs][i] = basis[CKesData::SimuGierWinkel][i] - (oldHeading - oldKurs);
    view->UpdateSimBasDlg();
    kd.LoescheSekKoll(view->m_bRechenweise23 ? 0 : (akt ? akt->mSKNr + 1 : 1));
    if (kd.pAkt)
    {
        kd.pAkt->mNeuBerechnen = true;
    }
    kd.mSim.InitBeg(i);
    const bool complete = view->DragComplete(pObj);
    bool reset = false;
    if (view->m_bShowAuslauf && (view->m_bNotStarted || kd.m_tSim == 0.0) && complete)
    {
        view->ResetSimulation();
        reset = true;
    }
    else
    {
        kd.Init_Simu_BasisDaten(i);
    }
    if (view->IsStrobesEnabled())
    {
        if (!reset && complete)
        {
            view->RunSilent(data.m_dKolliAnzeigeZeit, false, &view->m_StroboListen, false);
        }
        view->BuildStrobes();
    }
    view->InvalidateView();
    const Kollisionsdaten* now = kd.pAkt;
    if (!view->m_bRechenweise23 && kd.m_pKolliDlg && complete && now && now->GetFzg_i(i) >= 0 && view->m_pTangente)
    {
        const MvPoint t = view->m_pTangente->GetOrigin();
        kd.SetHebelFromPos(now->GetFzg_i(i), o.x + ref.x - t.x, o.y + ref.y - t.y, r, true);
    }
    if (view->m_pKfz[i] && view->m_pKfz[i]->mKursverfolgung != 0)
    {
        view->BuildCourseLine(i);
    }
    if (view->Follows3D())
    {
        view->UpdateVehicleAtTime(0.0, i);
    }
}

void CKolliView::OnSensorMoved(CMvView* pView, CMvObject* pObj)
{
    CKolliView* view = AsKolliView(pView);
    if (!view || !pObj || !view->m_pDaten)
    {
        return;
    }
    view->HideAuslauf();
    int i = -1;
    for (int k = 0; k < kFzg; ++k)
    {
        if (view->m_pFzg[k] && pObj->GetParent() == view->m_pFzg[k])
        {
            i = k;
        }
    }
    if (i < 0)
    {
        return;
    }
    CKfzDaten kfz = view->m_pDaten->KfzDat(i);
    const MvPoint s{pObj->GetOrigin().x - view->m_RefOffset[i].x, pObj->GetOrigin().y - view->m_RefOffset[i].y};
    // The sensor point is kept behind the front axle like the centre of gravity it is measured from.
    kfz.mSensor[0] = kfz.mSchwerpunktBeladen[0] - s.x / 100.0;
    kfz.mSensor[1] = kfz.mSchwerpunktBeladen[1] + s.y / 100.0;
    kfz.Uebertragen(*view->m_pDaten, i, view->GetSafeHwnd(), 1);
    view->m_pKfz[i] = &view->m_pDaten->KfzDat(i);
    view->ComputeOffsets(i);
    if (!view->m_bRunning && view->m_bPause)
    {
        view->UpdateVehicleAtTime(view->GetSensorTime(), i);
    }
}

void CKolliView::OnKursChanged(CMvView* pView, CMvObject* pObj)
{
    CKolliView* view = AsKolliView(pView);
    auto* line = DYNAMIC_DOWNCAST(CMvPoly, pObj);
    if (!view || !line || !view->m_pDaten)
    {
        return;
    }
    int i = -1;
    for (int k = 0; k < kFzg; ++k)
    {
        if (view->GetKurs(k) == line)
        {
            i = k;
        }
    }
    if (i < 0 || line->GetPointCount() < 2)
    {
        return;
    }
    const MvPoint p{line->GetPoint(1).x + line->GetOrigin().x, line->GetPoint(1).y + line->GetOrigin().y};
    auto& basis = view->m_pDaten->mSimuBasis;
    basis[CKesData::SimuX][i] = p.x / 100.0;
    basis[CKesData::SimuY][i] = p.y / 100.0;
    const double heading = basis[CKesData::SimuGierWinkel][i] * kGradZuRad;
    const MvPoint ref = Rotated(view->m_RefOffset[i], heading);
    if (CMvDummyFzg* body = view->m_pFzg[i])
    {
        body->SetOrigin(MvPoint{p.x - ref.x, p.y - ref.y});
        body->SetRotation(heading);
    }
    view->Redraw();
    view->Aktualisiere_DeltaT();
}

void CKolliView::TangenteGeaendert()
{
    CKolliDat& kd = *m_pKolliDat;
    if (IsAktBerechnet())
    {
        kd.DatBerechnung();
        UpdateCollisionVectors();
        UpdateOverlayVisibility(true);
        Aktualisiere_DeltaT();
    }
    else
    {
        UpdateOverlayVisibility(false);
    }
}

void CKolliView::SetLeversFromBodies(bool onlyComplete, bool complete)
{
    CKolliDat& kd = *m_pKolliDat;
    for (int j = 0; j < 2; ++j)
    {
        const int f = kd.GetFzgNr(j);
        if (!Valid(f) || !m_pFzg[f])
        {
            return;
        }
        if (onlyComplete && !complete)
        {
            continue;
        }
        const CMvDummyFzg* body = m_pFzg[f];
        const MvPoint ref = Rotated(m_RefOffset[f], body->GetRotation());
        kd.SetHebelFromPos(j, body->GetOrigin().x + ref.x - kd.m_TangentePos.x,
                           body->GetOrigin().y + ref.y - kd.m_TangentePos.y, body->GetRotation(), false);
    }
}

Kollisionsdaten* CKolliView::TangenteVonHand(CMvView* pView, CMvObject* pObj, CKolliView*& view)
{
    view = AsKolliView(pView);
    if (!view || !pObj || !view->m_pDaten || view->m_bRunning || !view->m_pKolliDat->pAkt)
    {
        return nullptr;
    }
    // The current collision's tangent is placed by hand from now on; the later collisions place theirs again.
    CKolliDat& kd = *view->m_pKolliDat;
    Kollisionsdaten* akt = kd.pAkt;
    akt->mTangenteGesetzt = true;
    for (size_t s = static_cast<size_t>(akt->mSKNr) + 1; s < kd.m_Kollisionen.size(); ++s)
    {
        kd.m_Kollisionen[s].mTangenteGesetzt = false;
    }
    return akt;
}

void CKolliView::OnTangenteMoved(CMvView* pView, CMvObject* pObj)
{
    CKolliView* view = nullptr;
    Kollisionsdaten* akt = TangenteVonHand(pView, pObj, view);
    if (!akt)
    {
        return;
    }
    CKolliDat& kd = *view->m_pKolliDat;
    kd.m_TangentePos = CDPoint(pObj->GetOrigin().x, pObj->GetOrigin().y);
    akt->mStossX = kd.m_TangentePos.x / 100.0;
    akt->mStossY = kd.m_TangentePos.y / 100.0;
    kd.m_bTangenteGesetzt = true;
    const bool complete = view->DragComplete(pObj);
    view->SetLeversFromBodies(true, complete);
    kd.LoescheSekKoll(akt->mSKNr + 1);
    view->TangenteGeaendert();
}

void CKolliView::OnTangenteTurned(CMvView* pView, CMvObject* pObj)
{
    CKolliView* view = nullptr;
    Kollisionsdaten* akt = TangenteVonHand(pView, pObj, view);
    if (!akt)
    {
        return;
    }
    CKolliDat& kd = *view->m_pKolliDat;
    akt->mTangentenWinkel = pObj->GetRotation();
    kd.LoescheSekKoll(akt->mSKNr + 1);
    if (kd.pAkt)
    {
        kd.pAkt->mNeuBerechnen = true;
    }
    view->SetLeversFromBodies(false, true);
    view->TangenteGeaendert();
}

void CKolliView::CloseDialogs()
{
    CKolliDat& kd = *m_pKolliDat;
    m_bSimuKoordVisible = false;
    m_bSensKoordVisible = false;
    kd.m_bLaufFertig = false;
    if (kd.m_pKolliDlg)
    {
        kd.DatCancel();
    }
    kd.SetView(nullptr);
}
