// The clock of the movie view: the current movie time, the time range over the vehicles' path-time data, the play
// clock that the movie frame's play loop reads, and the reactions to the document data's change notifications.
#include "app/views2d/movie_frame.h"
#include "app/views2d/movie_view.h"
#include "app/views2d/view3d_services.h"
#include "platform/basilo/fzg_vorhanden.h"
#include "platform/basilo/kes_cfg.h"
#include "platform/basilo/kes_data.h"
#include "platform/kesmv/fahrlinie.h"
#include "platform/kesmv/mv_brake_lights.h"
#include "platform/kesmv/mv_flash_lights.h"
#include "platform/kesmv/mv_fzg.h"
#include "platform/kesmv/mv_prt_opt_dlg.h"
#include "platform/kesmv/mv_wheel.h"
#include "platform/mfc/afx.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
bool IsNearlyZero(double value)
{
    return value == 0.0 || std::fabs(value) < 1e-9;
}

// First and last phase slot with data; -1 when there is none.
int FirstPhase(const CWegZeitDat& wz)
{
    for (int k = 0; k < CWegZeitDat::kPhasen; ++k)
    {
        if (wz.DatenVorhanden(k))
        {
            return k;
        }
    }
    return -1;
}

int LastPhase(const CWegZeitDat& wz)
{
    for (int k = CWegZeitDat::kPhasen - 1; k >= 0; --k)
    {
        if (wz.DatenVorhanden(k))
        {
            return k;
        }
    }
    return -1;
}
} // namespace

void CMovieView::SetDocumentMovieTime(CKesData* pData, double t)
{
    CMvList* list = pData ? pData->mListen[0] : nullptr;
    if (auto* view = list ? DYNAMIC_DOWNCAST(CMovieView, list->GetView()) : nullptr)
    {
        view->SetMovieTime(t, 1);
    }
}

void CMovieView::SetMovieTime(double t, int bFillData)
{
    if (!GetSafeHwnd() || !IsWindowVisible())
    {
        return;
    }
    CKesData* data = GetKesData();
    if (data)
    {
        data->m_Koord.FillTimeBounds();
    }
    if (CMvObject* root = GetRootObj())
    {
        m_RootTransf = root->GetTransf();
    }
    if (t != m_dTime || std::isnan(t) || std::isnan(m_dTime))
    {
        m_dTime = t;
        if (CMvObject* root = GetRootObj())
        {
            root->SetTransf(m_RootTransf);
            root->Invalidate();
        }
        if (CMvList* list = GetMvList())
        {
            for (int i = 0; i < list->GetCount(); ++i)
            {
                CMvObject* obj = list->GetAt(i);
                if (obj->IsVisible() && !obj->HasWorkMode(0x800))
                {
                    obj->OnTimeChanged(this);
                    obj->Invalidate();
                }
            }
        }
        RedrawIfWindow();
    }
    if (bFillData && data)
    {
        data->m_Koord.FillData(-1, 2.718281828459045, t, GetMovieFrame());
    }
    for (int n = 0; n < kFzg && data; ++n)
    {
        CMvFzg* fzg = m_pFzg[n];
        const CUBEParameter& upa = data->UPa(n);
        if (!upa.mEin || !fzg)
        {
            continue;
        }
        if (!FzgVorhanden(*data, n))
        {
            // Without path-time data the vehicle has no place in the movie.
            if (fzg->IsVisible())
            {
                fzg->SetVisible(0);
            }
            continue;
        }
        if (!m_pWZRechDat[n])
        {
            m_pWZRechDat[n] = &data->WZRechDat(n);
        }
        if (upa.mZeitspanne)
        {
            // The span of the phases the vehicle moves by, on the data's own time axis.
            const CWegZeitDat& wz = data->WZDat(n);
            const int first = FirstPhase(wz);
            const int last = LastPhase(wz);
            const double e = last >= 0 ? wz.mZeitPunkt[last + 1] : m_dTimeMax;
            const double s = first >= 0 ? wz.mZeitPunkt[first] : m_dTimeMax;
            const bool standing = first >= 0 && IsNearlyZero(wz.mV0[first]);
            const double tData = t - upa.mZeitOffset;
            if (tData > e || (!standing && s > tData))
            {
                if (fzg->IsVisible())
                {
                    fzg->SetVisible(0);
                }
            }
            else if (!fzg->IsVisible())
            {
                fzg->SetVisible(1);
            }
        }
        // The lie of the body. A vehicle drawn the usual way (drawing switch 0) with its first two wheels shown
        // keeps its tilt and wheels; otherwise its tilt follows the drawing it shows: with the second drawing (the
        // one after a collision) it lies on the side the vehicle data name, a two-wheeler leaning by 0.8 of a
        // right angle; with the first it stands upright. The wheels go with the second drawing and come back with
        // the first; a wheel hidden by its setting (0x40) stays hidden.
        const CKfzDaten& kfz = data->KfzDat(n);
        const auto shown = [&](int w) { return m_pReifen[n][w] && m_pReifen[n][w]->IsVisible(); };
        if (kfz.mZeichnungsSchalter == 0 && shown(0) && shown(1))
        {
            continue;
        }
        const int art = fzg->GetUmrissArt();
        const bool liegt = kfz.mLiegeSeite >= 0 && kfz.mLiegeSeite <= 2;
        if (art == 2 && liegt)
        {
            const double factor = kfz.IsZweirad() ? 0.8 : 1.0;
            const double sign[3] = {0.0, -1.0, 1.0};
            m_dKippwinkel[n] = sign[kfz.mLiegeSeite] * factor * std::numbers::pi / 2.0;
        }
        else if (art == 1 && liegt)
        {
            m_dKippwinkel[n] = 0.0;
        }
        for (int w = 0; w < kWheels; ++w)
        {
            CMvWheel* wheel = m_pReifen[n][w];
            if (!wheel)
            {
                continue;
            }
            if (art == 2 && wheel->IsVisible())
            {
                wheel->SetVisible(0);
            }
            else if (art != 2 && !wheel->IsVisible() && !wheel->HasWorkMode(0x40))
            {
                wheel->SetVisible(1);
            }
        }
    }
    Pass3D(t);
    // The print options show the view as it prints; they follow it like an open print dialog.
    if (CMvPrtOptDlg* options = GetPrtOptDlg())
    {
        options->UpdateDialog();
    }
}

DWORD CMovieView::RestartPlayClock()
{
    if (CKesData* data = GetKesData())
    {
        data->m_Koord.FillTimeBounds();
    }
    return m_PlayClock.Restart(::GetTickCount());
}

double CMovieView::NextPlayTime()
{
    return m_PlayClock.NextTime(m_dTime, ::GetTickCount(), PlayClockFactor());
}

MoviePlayStep CMovieView::NextPlayStep(const MoviePlayRules& rules)
{
    return m_PlayClock.Advance(m_dTime, ::GetTickCount(), rules);
}

void CMovieView::ComputeTimeRange()
{
    CMovieFrame* frame = GetMovieFrame();
    if (!frame)
    {
        return;
    }
    CKesData* data = GetKesData();
    const double t = GetTime();
    m_dTimeMax = 0.0;
    double tMin = 0.0;
    for (int n = 0; n < kFzg && data; ++n)
    {
        if (m_pFzg[n] && m_pFzg[n]->IsVisible())
        {
            const CUBEParameter& upa = data->UPa(n);
            const CWegZeitDat& wz = data->WZDat(n);
            if (wz.DatenVorhanden(-1))
            {
                m_dTimeMax = std::max(m_dTimeMax, wz.ZeitMaxPos() + upa.mZeitOffset);
                tMin = std::min(tMin, wz.ZeitMinPos() + upa.mZeitOffset);
            }
        }
    }
    const double clamped = t > m_dTimeMax ? m_dTimeMax : std::max(tMin, t);
    SetMovieTime(clamped, 0);
    const double pos = frame->TimeToSliderPos(clamped);
    frame->SetSliderRange(0, (m_dTimeMax - tMin) * 1000.0);
    frame->ShowTime(pos);
    if (View3D::Scene() && data && data->mKein3D == 0 && View3D::IsSceneActive())
    {
        View3D::SetTimeRange(0, (m_dTimeMax - tMin) * 1000.0);
        View3D::ShowTime(pos);
    }
}

void CMovieView::AlignTimeOrigins()
{
    CKesData* data = GetKesData();
    if (!data)
    {
        return;
    }
    // Every computation starts from 0 (the range always holds the instant the data refer to), so a stale
    // maximum of vehicles since switched off does not survive.
    m_dTimeMax = 0.0;
    for (int n = 0; n < kFzg; ++n)
    {
        const CWegZeitDat& wz = data->WZDat(n);
        const CUBEParameter& upa = data->UPa(n);
        if (!wz.DatenVorhanden(-1) || upa.mEin != 1)
        {
            continue;
        }
        m_dTimeMax = std::max(m_dTimeMax, wz.ZeitMaxPos() + upa.mZeitOffset);
    }
}

int CMovieView::CheckFahrauftragPhase(int n)
{
    CKesData* data = GetKesData();
    if (n < 0 || n >= kFzg || !m_pFahrlinie[n] || !data)
    {
        return 0;
    }
    CUBEParameter& upa = data->UPa(n);
    // The scene library keeps no driving orders of its own: a path line's order is empty.
    if (!upa.mFahrauftrag)
    {
        return 1;
    }
    if (upa.mFahrauftragAngewendet)
    {
        return upa.mModus == 6 ? 1 : 0;
    }
    upa.mFahrauftragAngewendet = 1;
    upa.mFahrauftragNeuAufbau = 1;
    upa.mFahrauftragWert = 0;
    upa.mModus = 6;
    return 1;
}

void CMovieView::GlobalWZDatChanged(int n)
{
    AlignTimeOrigins();
    CKesData* data = GetKesData();
    if (data)
    {
        data->SetModifiedFlag();
    }
    if (n < 0 || n >= kFzg || !m_pFzg[n] || !m_pFahrlinie[n] || !data)
    {
        return;
    }
    CFahrlinie* line = m_pFahrlinie[n];
    if (data->WZDat(n).DatenVorhanden(-1) && CheckFahrauftragPhase(n))
    {
        line->Invalidate();
        line->Build();
        line->OnTimeChanged(this);
        if (data->UPa(n).mEin)
        {
            line->ReBuild();
        }
    }
    else
    {
        line->OnTimeChanged(this);
    }
    // The strobe images and the brake marks stand where the path-time data put the vehicle.
    if (line->IsStrobosVisible())
    {
        line->BuildStrobos();
    }
    line->BuildBremsSpuren();
    data->m_Koord.FillTimeBounds();
    if (CMovieFrame* frame = GetMovieFrame())
    {
        frame->SetSliderRange(0, (data->m_Koord.GetStartTime() - data->m_Koord.GetEndTime()) * 1000.0);
    }
}

void CMovieView::GlobalUPaChanged(int n)
{
    CKesData* data = GetKesData();
    if (n == -1)
    {
        for (int i = 0; i < kFzg; ++i)
        {
            GlobalUPaChanged(i);
        }
    }
    else if (n >= 0 && n < kFzg)
    {
        if (m_pFahrlinie[n] && m_pFahrlinie[n]->GetPath().GetNodeCount() == 0)
        {
            GlobalWZDatChanged(n);
        }
        else if (m_pFahrlinie[n])
        {
            if (m_pFahrlinie[n]->IsStrobosVisible())
            {
                m_pFahrlinie[n]->BuildStrobos();
            }
            if (m_pFahrlinie[n]->IsBremsSpurenVisible())
            {
                m_pFahrlinie[n]->BuildBremsSpuren();
            }
        }
        if (View3D::Scene() && data && data->mKein3D == 0)
        {
            Items3DAfterUPaChange(n);
        }
        if (m_pFahrlinie[n])
        {
            m_pFahrlinie[n]->OnTimeChanged(this);
            m_pFahrlinie[n]->Invalidate();
        }
        if (m_pFzg[n])
        {
            m_pFzg[n]->Invalidate();
        }
    }
    if (CMovieFrame* frame = GetMovieFrame(); frame && data)
    {
        frame->SetSliderRange(0, (data->m_Koord.GetStartTime() - data->m_Koord.GetEndTime()) * 1000.0);
    }
}

int CMovieView::OnGlobalGeoDatChanged(int n, bool bForce)
{
    CKesData* data = GetKesData();
    if (n >= 0 && n < kFzg)
    {
        CMvFzg* fzg = m_pFzg[n];
        if (!fzg || !m_pFahrlinie[n])
        {
            return 0;
        }
        if (data && fzg->GetDxf() && fzg->GetDxf()->GetFileName() != data->KfzDat(n).mDxfDatei)
        {
            fzg->SetDxf(nullptr);
        }
        fzg->InvalidateUmriss(true);
        fzg->Build(0, 0, 1, 0);
        // The settings announce a new filled switch as changed vehicle data.
        if (KesCfg.mFzgAusgefuellt != fzg->HasWorkMode(CMvObject::WorkModeFilled))
        {
            KesCfg.mFzgAusgefuellt ? fzg->SetWorkMode(CMvObject::WorkModeFilled)
                                   : fzg->ClearWorkMode(CMvObject::WorkModeFilled);
        }
        fzg->Invalidate();
        for (int w = 0; w < kWheels; ++w)
        {
            if (m_pReifen[n][w])
            {
                m_pReifen[n][w]->Build(0);
                m_pReifen[n][w]->Invalidate();
            }
        }
        for (CMvObject* lamp : {static_cast<CMvObject*>(m_pBremslichter[n]), static_cast<CMvObject*>(m_pBlinker[n][0]),
                                static_cast<CMvObject*>(m_pBlinker[n][1])})
        {
            if (lamp)
            {
                lamp->ReBuild();
            }
        }
        // The data may have switched the marks off: a rebuild then drops them.
        m_pFahrlinie[n]->BuildBremsSpuren();
        CalcWheelPosition3D(n);
        fzg->BuildTrailer(this);
        m_pFahrlinie[n]->UpdateFahrauftrag();
        if (m_pFahrlinie[n]->IsStrobosVisible())
        {
            m_pFahrlinie[n]->ForceTotalStrobosReBuild();
            m_pFahrlinie[n]->BuildStrobos();
        }
        if (View3D::Scene() && data && data->mKein3D == 0)
        {
            Items3DAfterGeoDatChange(n, bForce);
        }
        SetMovieTime(GetTime(), 1);
        m_pFahrlinie[n]->OnTimeChanged(this);
        RebuildSpvChain(n, true);
        RedrawIfWindow();
        return 0;
    }
    if (n == -1 && data)
    {
        for (int i = 0; i < kFzg; ++i)
        {
            if (data->UPa(i).mEin)
            {
                OnGlobalGeoDatChanged(i, bForce);
            }
        }
    }
    return 0;
}

void CMovieView::UpdateFahrlinie(int n, bool bAll)
{
    if (!bAll || n < 0 || n >= kFzg || !m_pFahrlinie[n])
    {
        return;
    }
    const CMvPaintAttr& attr = m_pFahrlinie[n]->GetPaintAttr();
    for (CFahrlinie* line : m_pFahrlinie)
    {
        if (line && line != m_pFahrlinie[n])
        {
            CMvPaintAttr copy = line->GetPaintAttr();
            copy.SetPenStyle(attr.GetPenStyle());
            copy.SetPenWidth(attr.GetPenWidth());
            line->SetPaintAttr(copy);
            line->Invalidate();
        }
    }
}
