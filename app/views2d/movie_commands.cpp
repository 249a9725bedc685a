// The commands and private messages of the movie view.
#include "app/dialogs/sicht_lin_dlg.h"
#include "app/dialogs/simu_dat_dlg.h"
#include "app/ids/kes_ids.h"
#include "app/views2d/fix_pt_select_dlg.h"
#include "app/views2d/fzg_move_dlg.h"
#include "app/views2d/koord_sicht_wi_dlg.h"
#include "app/views2d/movie_dialog_ids.h"
#include "app/views2d/movie_frame.h"
#include "app/views2d/movie_strings.h"
#include "app/views2d/movie_view.h"
#include "app/views2d/print_scale_dlg.h"
#include "app/views2d/view3d_services.h"
#include "platform/basilo/kes_cfg.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/kes_messages.h"
#include "platform/basilo/koord_dlg.h"
#include "platform/kesmv/fahrlinie.h"
#include "platform/kesmv/mv_ampel.h"
#include "platform/kesmv/mv_draw_tool.h"
#include "platform/kesmv/mv_fzg.h"
#include "platform/kesmv/mv_poly.h"
#include "platform/kesmv/mv_property_sheet.h"
#include "platform/kesmv/mv_tangente.h"
#include "platform/kesmv/mv_text.h"
#include "platform/mfc/afx.h"
#include "platform/plog/log.h"

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace
{
constexpr UINT kFzgEinAusLast = ID_FZG_EIN_AUS_FIRST + 15;
} // namespace

double CMovieView::NormalizeAngle(double a)
{
    while (a > std::numbers::pi)
    {
        a -= 2.0 * std::numbers::pi;
    }
    while (a <= -std::numbers::pi)
    {
        a += 2.0 * std::numbers::pi;
    }
    return a;
}

BEGIN_MESSAGE_MAP(CMovieView, CMvView)
ON_WM_ERASEBKGND()
ON_WM_DESTROY()
ON_COMMAND_RANGE(ID_FZG_EIN_AUS_FIRST, kFzgEinAusLast, &CMovieView::OnFzgEinAus)
ON_COMMAND_RANGE(ID_PUNKT_REAKTION_FIRST, ID_PUNKT_REAKTION_FIRST + 15, &CMovieView::OnGotoPoint)
ON_COMMAND_RANGE(ID_PUNKT_ERKENNUNG_FIRST, ID_PUNKT_ERKENNUNG_FIRST + 15, &CMovieView::OnGotoPoint)
ON_COMMAND_RANGE(ID_PUNKT_BREMS_FIRST, ID_PUNKT_BREMS_FIRST + 15, &CMovieView::OnGotoPoint)
ON_COMMAND_RANGE(ID_PUNKT_SCHWELL_FIRST, ID_PUNKT_SCHWELL_FIRST + 15, &CMovieView::OnGotoPoint)
ON_UPDATE_COMMAND_UI_RANGE(ID_PUNKT_REAKTION_FIRST, ID_PUNKT_REAKTION_FIRST + 15, &CMovieView::OnUpdateGotoPoint)
ON_UPDATE_COMMAND_UI_RANGE(ID_PUNKT_ERKENNUNG_FIRST, ID_PUNKT_ERKENNUNG_FIRST + 15, &CMovieView::OnUpdateGotoPoint)
ON_UPDATE_COMMAND_UI_RANGE(ID_PUNKT_BREMS_FIRST, ID_PUNKT_BREMS_FIRST + 15, &CMovieView::OnUpdateGotoPoint)
ON_UPDATE_COMMAND_UI_RANGE(ID_PUNKT_SCHWELL_FIRST, ID_PUNKT_SCHWELL_FIRST + 15, &CMovieView::OnUpdateGotoPoint)
ON_COMMAND(ID_KURVEN_NULLPUNKT, &CMovieView::OnKurvenNullpunkt)
ON_COMMAND(ID_FIXIEREN, &CMovieView::OnFixieren)
ON_COMMAND(ID_MV_AMPELN, &CMovieView::OnAmpeln)
ON_COMMAND(ID_KOORDINATENANZEIGE, &CMovieView::OnKoordinatenanzeige)
ON_COMMAND(ID_PREVIOUS_ZOOM, &CMovieView::OnPreviousZoom)
ON_COMMAND(ID_BMP_SAVE, &CMovieView::OnBmpSave)
ON_COMMAND(ID_FZG_FILLED, &CMovieView::OnFzgFilled)
ON_COMMAND(ID_FILE_PRINT, &CMovieView::OnFilePrint)
ON_COMMAND(ID_MV_DRUCKEN, &CMovieView::OnFilePrint)
ON_COMMAND(ID_MV_SCHALTER, &CMovieView::OnSchalterCommand)
ON_COMMAND(ID_SIMULATIONSDATEN, &CMovieView::OnSimulationsdaten)
ON_UPDATE_COMMAND_UI(ID_MV_SCHALTER, &CMovieView::OnUpdateSchalter)
ON_UPDATE_COMMAND_UI(ID_MV_MENTOVIS, &CMovieView::OnUpdateNichtVerfuegbar)
ON_UPDATE_COMMAND_UI(ID_MV_LENKEN, &CMovieView::OnUpdateNichtVerfuegbar)
ON_UPDATE_COMMAND_UI(ID_MV_SCALE_BKG_OBJ, &CMovieView::OnUpdateNichtVerfuegbar)
ON_UPDATE_COMMAND_UI(ID_MV_BMP_PRINT, &CMovieView::OnUpdateNichtVerfuegbar)
ON_UPDATE_COMMAND_UI(ID_MV_BMP_RECTIFICATION, &CMovieView::OnUpdateNichtVerfuegbar)
ON_UPDATE_COMMAND_UI(ID_MV_MAKE_MESH, &CMovieView::OnUpdateNichtVerfuegbar)
ON_COMMAND(ID_POSITION_AT_CURSOR, &CMovieView::OnAuslaufPositionieren)
ON_UPDATE_COMMAND_UI(ID_KOORDINATENANZEIGE, &CMovieView::OnUpdateKoordinatenanzeige)
ON_COMMAND(ID_MV_VIERECKVERFAHREN, &CMovieView::OnViereckverfahren)
ON_COMMAND(ID_MV_SICHTLINIEN, &CMovieView::OnSichtlinien)
ON_COMMAND(ID_MV_EINSTELLUNGEN, &CMovieView::OnMovieEinstellungen)
ON_COMMAND(ID_FZG_VERSCHIEBEN, &CMovieView::OnFzgVerschieben)
ON_COMMAND(ID_MV_MASSSTAB, &CMovieView::OnMassstab)
ON_COMMAND(ID_MV_VIEWANGLE, &CMovieView::OnSichtWinkelAuswertung)
ON_UPDATE_COMMAND_UI(ID_MV_VIEWANGLE, &CMovieView::OnUpdateSichtWinkelAuswertung)
ON_UPDATE_COMMAND_UI(ID_FZG_VERSCHIEBEN, &CMovieView::OnUpdateFzgVerschieben)
ON_COMMAND(ID_FAHRLINIE_FORM_RESET, &CMovieView::OnFahrlinieFormReset)
ON_UPDATE_COMMAND_UI(ID_FAHRLINIE_FORM_RESET, &CMovieView::OnUpdateFzgVerschieben)
ON_COMMAND(ID_FAHRLINIE_FIX_PT_SELECT, &CMovieView::OnFahrlinieFixPtSelect)
ON_UPDATE_COMMAND_UI(ID_FAHRLINIE_FIX_PT_SELECT, &CMovieView::OnUpdateFzgVerschieben)
ON_UPDATE_COMMAND_UI(ID_KOLLI_OPTIMIERER, &CMovieView::OnUpdateOptimierer)
ON_UPDATE_COMMAND_UI(ID_FG_SCHRANKENVERFAHREN, &CMovieView::OnUpdateSchrankenverfahren)
ON_UPDATE_COMMAND_UI(ID_INDICATOR_MASSSTAB, &CMovieView::OnUpdateMassstab)
ON_UPDATE_COMMAND_UI(ID_INDICATOR_LAYER, &CMovieView::OnUpdateLayer)
ON_UPDATE_COMMAND_UI(ID_INDICATOR_ARBEITSZEIT, &CMovieView::OnUpdateArbeitszeit)
ON_MESSAGE(UM_STROBOS_CHANGED, &CMovieView::OnStrobosChanged)
ON_MESSAGE(UM_SICHTLINIEN_CHANGED, &CMovieView::OnSichtlinienChanged)
ON_MESSAGE(UM_SPIEGEL_CHANGED, &CMovieView::OnSpiegelChanged)
ON_MESSAGE(UM_BREMSSPUREN_CHANGED, &CMovieView::OnBremsspurenChanged)
ON_MESSAGE(UM_STREETMAP_CLIPBOARD, &CMovieView::OnStreetMapClipboard)
ON_MESSAGE(UM_SL_STROBOS_CHANGED, &CMovieView::OnSLStrobosChanged)
ON_MESSAGE(UM_AMPEL_CHANGED, &CMovieView::OnAmpelChanged)
ON_MESSAGE(UM_LIB_582, &CMovieView::OnAcceptedWithoutEffect)
ON_MESSAGE(UM_LIB_583, &CMovieView::OnAcceptedWithoutEffect)
ON_MESSAGE(UM_LIB_586, &CMovieView::OnAcceptedWithoutEffect)
ON_MESSAGE(UM_FAHRLINIE_KOPIEREN, &CMovieView::OnFahrlinieKopieren)
ON_MESSAGE(UM_FAHRLINIE_FIXORT, &CMovieView::OnFahrlinieFixOrt)
ON_MESSAGE(UM_FAHRLINIE_REBUILD, &CMovieView::OnFahrlinieRebuild)
ON_MESSAGE(UM_FZG_POSE_AT_PHASE, &CMovieView::OnPoseAtPhase)
ON_MESSAGE(UM_FZG_POSE_AT_PHASE_NORM, &CMovieView::OnPoseAtPhaseNorm)
END_MESSAGE_MAP()

BOOL CMovieView::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CMovieView::Redraw()
{
    if (GetSafeHwnd())
    {
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }
}

void CMovieView::OnFzgEinAus(UINT nID)
{
    const int n = static_cast<int>(nID - ID_FZG_EIN_AUS_FIRST);
    CKesData* data = GetKesData();
    CMvFzg* fzg = GetFzg(n);
    if (!data || !fzg)
    {
        return;
    }
    CUBEParameter& upa = data->UPa(n);
    if (fzg->IsVisible())
    {
        fzg->Invalidate();
    }
    const int visible = fzg->IsVisible() ? 1 : 0;
    if (upa.mSichtbar != visible)
    {
        upa.mSichtbar = visible;
    }
    upa.mEin = upa.mEin == 0 ? 1 : 0;
    // The on switch is saved with the document.
    data->SetModifiedFlag(TRUE);
    int show = upa.mEin;
    if (show && upa.mZeitspanne)
    {
        if (CMvObject* root = GetRootObj())
        {
            m_RootTransf = root->GetTransf();
        }
        const CWegZeitDat& wz = data->WZDat(n);
        const double tData = GetTime() - upa.mZeitOffset;
        if (wz.DatenVorhanden(-1) && (tData < wz.ZeitMinPos() || tData > wz.ZeitMaxPos()))
        {
            show = 0;
        }
    }
    fzg->SetVisible(show);
    fzg->UpdateStatus3D(false);
    data->SendBroadcastMessage(UM_UPA_CHANGED, static_cast<WPARAM>(n), 0, HWND(nullptr));
    data->SendBroadcastMessage(UM_TIME_CHANGED, static_cast<WPARAM>(n), 0, HWND(nullptr));
    ComputeTimeRange();
    Redraw();
    // The vehicle's texts: shown again, each is marked to be restored; hidden, each keeps its ratio and the view's
    // scale of this moment and leaves the selection.
    bool touched = false;
    for (int i = 0; i < fzg->GetChildCount(); ++i)
    {
        auto* text = dynamic_cast<CMvText*>(fzg->GetChild(i));
        if (!text)
        {
            continue;
        }
        touched = true;
        if (show)
        {
            text->m_bRestore = 1;
            continue;
        }
        text->m_dRestoreRatio = text->GetRatio();
        text->m_dRestoreScale = GetViewScale();
        if (IsSelected(text))
        {
            Deselect(text);
        }
    }
    if (touched)
    {
        Redraw();
    }
}

int CMovieView::FindMarkedPoint(UINT nID, double& t) const
{
    CKesData* data = GetKesData();
    struct Range
    {
        UINT first;
        int kind;
    };
    static constexpr Range kRanges[] = {{ID_PUNKT_ERKENNUNG_FIRST, 6},
                                        {ID_PUNKT_REAKTION_FIRST, 5},
                                        {ID_PUNKT_BREMS_FIRST, 2},
                                        {ID_PUNKT_SCHWELL_FIRST, 4}};
    for (const Range& range : kRanges)
    {
        if (nID < range.first || nID > range.first + 15 || !data)
        {
            continue;
        }
        const int v = static_cast<int>(nID - range.first);
        const CWegZeitRechDat& rech = data->WZRechDat(v);
        for (int k = CWegZeitRechDat::kSpalten - 1; k >= 0; --k)
        {
            const int kind = rech.m_nArt[k];
            const bool braking = range.kind == 2 && (kind == 10 || kind == 13) && rech.mA[k] > 1.0;
            if (kind == range.kind || braking)
            {
                t = rech.mZeit[k] + data->UPa(v).mZeitOffset;
                return 1;
            }
        }
        return 0;
    }
    return 0;
}

void CMovieView::OnGotoPoint(UINT nID)
{
    double t = 0.0;
    CMovieFrame* frame = GetMovieFrame();
    if (frame && FindMarkedPoint(nID, t))
    {
        const UINT first = nID >= ID_PUNKT_SCHWELL_FIRST     ? ID_PUNKT_SCHWELL_FIRST
                           : nID >= ID_PUNKT_BREMS_FIRST     ? ID_PUNKT_BREMS_FIRST
                           : nID >= ID_PUNKT_ERKENNUNG_FIRST ? ID_PUNKT_ERKENNUNG_FIRST
                                                             : ID_PUNKT_REAKTION_FIRST;
        frame->GotoSliderPos(static_cast<int>(first), frame->TimeToSliderPos(t), 0);
    }
}

void CMovieView::OnUpdateGotoPoint(CCmdUI* pCmdUI)
{
    double t = 0.0;
    pCmdUI->Enable(FindMarkedPoint(pCmdUI->m_nID, t) != 0);
}

void CMovieView::OnKurvenNullpunkt()
{
    CKesData* data = GetKesData();
    CMovieFrame* frame = GetMovieFrame();
    if (!data)
    {
        return;
    }
    const double a = data->m_Koord.GetTime();
    data->m_dAktZeit = 0.0;
    for (int n = 0; n < kFzg; ++n)
    {
        if (!m_pFzg[n] || !m_pFzg[n]->IsVisible())
        {
            continue;
        }
        CUBEParameter& upa = data->UPa(n);
        upa.mZeitOffset -= a;
        upa.mWegOffset -= data->m_Koord.GetWeg(n);
        GlobalWZDatChanged(n);
        CWegZeitDat wz = data->WZDat(n);
        wz.CalcWZPos(*data, n);
        data->SendBroadcastMessage(UM_UPA_CHANGED, static_cast<WPARAM>(n), 0, HWND(nullptr));
    }
    if (frame)
    {
        const double pos = frame->TimeToSliderPos(0);
        frame->ShowTime(pos);
        SetMovieTime(frame->SliderPosToTime(pos), 1);
    }
    RestartPlayClock();
    ComputeTimeRange();
    if (View3D::Scene() && data->m3DSchalter)
    {
        View3D::Update3DView();
    }
}

LRESULT CMovieView::OnStrobosChanged(WPARAM wParam, LPARAM)
{
    const int n = static_cast<int>(wParam);
    for (int i = 0; i < kFzg; ++i)
    {
        if ((i == n || n < 0 || n >= kFzg) && m_pFahrlinie[i])
        {
            m_pFahrlinie[i]->BuildStrobos();
        }
    }
    Redraw();
    return 0;
}

LRESULT CMovieView::OnSLStrobosChanged(WPARAM wParam, LPARAM lParam)
{
    const int n = static_cast<int>(wParam);
    const bool valid = n >= 0 && n < kFzg;
    if (lParam != 0)
    {
        if (!valid)
        {
            for (int i = 0; i < kFzg; ++i)
            {
                OnSLStrobosChanged(static_cast<WPARAM>(i), lParam);
            }
        }
        else
        {
            if (m_pFahrlinie[n])
            {
                m_pFahrlinie[n]->SetSLStrobosModified();
            }
            if (GetSafeHwnd())
            {
                PostMessage(UM_SL_STROBOS_CHANGED, 0, 0);
            }
        }
    }
    if (!valid)
    {
        for (int i = 0; i < kFzg; ++i)
        {
            OnSLStrobosChanged(static_cast<WPARAM>(i), 0);
        }
        return 0;
    }
    if (m_pFahrlinie[n])
    {
        m_pFahrlinie[n]->BuildSichtLinForStrobos();
    }
    Redraw();
    return 0;
}

LRESULT CMovieView::OnBremsspurenChanged(WPARAM wParam, LPARAM)
{
    const int n = static_cast<int>(wParam);
    for (int i = 0; i < kFzg; ++i)
    {
        if ((i == n || n < 0 || n >= kFzg) && m_pFahrlinie[i])
        {
            m_pFahrlinie[i]->BuildBremsSpuren();
        }
    }
    Redraw();
    return 0;
}

LRESULT CMovieView::OnStreetMapClipboard(WPARAM, LPARAM lParam)
{
    const auto* scale = reinterpret_cast<const POINT*>(lParam);
    if (scale && scale->y > 0 && LoadStreetMapViaClipBoard(static_cast<double>(scale->x) / scale->y))
    {
        Redraw();
    }
    return 0;
}

LRESULT CMovieView::OnAcceptedWithoutEffect(WPARAM, LPARAM)
{
    return 0;
}

LRESULT CMovieView::OnAmpelChanged(WPARAM, LPARAM lParam)
{
    // The light lives in the document's movie list, whichever movie view shows it.
    CKesData* data = GetKesData();
    CMvList* list = data ? data->mListen[0] : nullptr;
    CMvView* view = list ? list->GetView() : nullptr;
    if (!view || !view->GetSafeHwnd())
    {
        return 0;
    }
    const auto n = static_cast<int>(lParam);
    if (auto* light = dynamic_cast<CMvAmpel*>(list->FindByObjId(CMvAmpel::kObjIdFirst + n)))
    {
        light->UpdateAmpel(n);
        view->InvalObj(light);
        if (auto* movie = dynamic_cast<CMovieView*>(view))
        {
            movie->Redraw();
        }
    }
    return 0;
}

LRESULT CMovieView::OnFahrlinieKopieren(WPARAM, LPARAM lParam)
{
    const int s = static_cast<int>(lParam & 0xFFFF);
    const int d = static_cast<int>((lParam >> 16) & 0xFFFF);
    CKesData* data = GetKesData();
    if (s >= kFzg || d >= kFzg || !data || !m_pFahrlinie[s] || !m_pFahrlinie[d])
    {
        return 0;
    }
    CUBEParameter& from = data->UPa(s);
    CUBEParameter& to = data->UPa(d);
    to.mFahrauftrag = from.mFahrauftrag;
    to.mFixOrt = from.mFixOrt;
    to.mFahrauftragWert = from.mFahrauftragWert;
    to.mFahrauftragAngewendet = 0;
    CFahrlinie* line = m_pFahrlinie[d];
    line->Invalidate();
    line->SetPath(m_pFahrlinie[s]->GetPath());
    line->SetTransf(m_pFahrlinie[s]->GetTransf());
    line->ReBuild();
    line->OnTimeChanged(this);
    // The destination's path, placement and driving order are stored with the document.
    data->SetModifiedFlag(TRUE);
    return 0;
}

LRESULT CMovieView::OnFahrlinieFixOrt(WPARAM wParam, LPARAM lParam)
{
    const int n = static_cast<int>(wParam);
    if (n < 0 || n >= kFzg || !m_pFahrlinie[n])
    {
        return 0;
    }
    m_pFahrlinie[n]->SetFixOrt(lParam >= 0 && lParam <= 2 ? static_cast<int>(lParam) : 0);
    // The path line's fix location is stored with the document.
    if (CKesData* data = GetKesData())
    {
        data->SetModifiedFlag(TRUE);
    }
    m_pFahrlinie[n]->ReBuild();
    Redraw();
    return 0;
}

LRESULT CMovieView::OnFahrlinieRebuild(WPARAM wParam, LPARAM)
{
    const int n = static_cast<int>(wParam);
    if (n >= 0 && n < kFzg && m_pFahrlinie[n])
    {
        m_pFahrlinie[n]->ReBuild();
        Redraw();
    }
    return 0;
}

LRESULT CMovieView::PoseAtPhase(WPARAM wParam, LPARAM lParam, bool normalise)
{
    const int n = static_cast<int>(wParam);
    auto* pose = reinterpret_cast<FzgPoseRecord*>(lParam);
    CKesData* data = GetKesData();
    if (n < 0 || n >= kFzg || !m_pFahrlinie[n] || !pose || !data)
    {
        return 0;
    }
    const CWegZeitDat& wz = data->WZDat(n);
    const long long k = pose->phase;
    if (k < 0 || k > CWegZeitDat::kPhasen)
    {
        return 0;
    }
    const double t = (!normalise && k < 1) ? 0.0 : wz.mZeitPunkt[k] + data->UPa(n).mZeitOffset;
    CFahrlinie* line = m_pFahrlinie[n];
    const CMvTransf at = line->GetTransfAtWeg(line->WegAtTime(t));
    double angle = line->GetRotation() + at.GetRotation();
    if (normalise)
    {
        angle = NormalizeAngle(angle);
    }
    const MvPoint p = line->GetTransf().DirectTransf(at.DirectTransf(MvPoint{}));
    pose->x = p.x;
    pose->y = p.y;
    pose->angle = angle;
    return 0;
}

LRESULT CMovieView::OnPoseAtPhase(WPARAM wParam, LPARAM lParam)
{
    return PoseAtPhase(wParam, lParam, false);
}

LRESULT CMovieView::OnPoseAtPhaseNorm(WPARAM wParam, LPARAM lParam)
{
    return PoseAtPhase(wParam, lParam, true);
}

void CMovieView::OnFixieren()
{
    PLOG_VERBOSE_("CMovieView::OnFixieren") << "User pressed F3 to copy all visible vehicles.";
    CMvObject* background = GetBackgroundObj();
    if (!background)
    {
        PLOG_WARNING_("CMovieView::OnFixieren") << "Background object was not found! No F3 copies will be made!";
        return;
    }
    DeselectAll();
    CString list;
    // Each vehicle's placement is expressed relative to the background for the copy and given back afterwards.
    std::vector<std::pair<CMvFzg*, CMvTransf>> taken;
    for (int n = 0; n < kFzg; ++n)
    {
        CMvFzg* fzg = m_pFzg[n];
        if (!fzg || !fzg->IsVisible())
        {
            continue;
        }
        CString number;
        number.Format("%d; ", n + 1);
        list += number;
        Select(fzg, 1);
        taken.emplace_back(fzg, fzg->GetTransf());
        const MvPoint p0 = background->InverseWorldTransf(fzg->DirectWorldTransf(MvPoint{0.0, 0.0}));
        const MvPoint p1 = background->InverseWorldTransf(fzg->DirectWorldTransf(MvPoint{1.0, 0.0}));
        fzg->SetOrigin(p0);
        fzg->SetRotation(std::atan2(p1.y - p0.y, p1.x - p0.x));
    }
    PLOG_VERBOSE_("CMovieView::OnFixieren") << "Visible vehicles were: " << static_cast<const char*>(list);
    OnEditCopy();
    OnEditPaste();
    if (GetSingleSelection())
    {
        RepositionRotationHandle();
    }
    for (auto& [fzg, transf] : taken)
    {
        fzg->SetTransf(transf);
        fzg->Invalidate();
    }
    Redraw();
}

void CMovieView::OnPreviousZoom()
{
    RetrieveLastViewTransf();
}

void CMovieView::OnBmpSave()
{
    OnBMPSave();
}

void CMovieView::OnFilePrint()
{
    OnFilePrintPreview();
}

int CMovieView::OnSchalter()
{
    KesCfg.mMovieSchalter = !KesCfg.mMovieSchalter;
    return KesCfg.mMovieSchalter ? 1 : 0;
}

void CMovieView::OnUpdateSchalter(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(KesCfg.mMovieSchalter ? 1 : 0);
}

void CMovieView::OnUpdateNichtVerfuegbar(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(FALSE);
}

void CMovieView::OnSimulationsdaten()
{
    int n = 0;
    if (const CMvFzg* fzg = GetSelectedFzg())
    {
        for (int i = 0; i < kFzg; ++i)
        {
            if (m_pFzg[i] == fzg)
            {
                n = i;
            }
        }
    }
    CSimuDatDlg::Open(n, GetKesData());
}

void CMovieView::OnFzgFilled()
{
    OnFzg_filled();
    // The overlap and the start tangent stay above the filled vehicles.
    if (m_pUeberlapp && KesCfg.mFzgAusgefuellt)
    {
        SetUpLevel(m_pUeberlapp);
        SetUpLevel(m_pUeberlapp);
        if (m_pAnfTangente)
        {
            SetUpLevel(m_pAnfTangente);
        }
    }
}

void CMovieView::OnKoordinatenanzeige()
{
    SwitchKoordinatenDlg(GetKesData());
}

void CMovieView::OnUpdateKoordinatenanzeige(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(IsKoordinatenDlgVisible(GetKesData()) ? 1 : 0);
    pCmdUI->Enable(CanOpenKoordinatenDlg(GetKesData()));
}

void CMovieView::OnAmpeln()
{
    OnUpdate(this, 2, nullptr);
    CMvDrawTool::c_drawShape = kDrawShapeAmpel;
}

void CMovieView::OnViereckverfahren()
{
    OnUpdate(this, 2, nullptr);
    CMvDrawTool::c_drawShape = kDrawShapeViereck;
}

void CMovieView::OnSichtlinien()
{
    if (CKesData* data = GetKesData())
    {
        CSichtLinDlg dialog(data, this);
        dialog.DoModal();
    }
}

void CMovieView::OnMovieEinstellungen()
{
    // The view window shows itself under its frame's title (the case and the window's number); the view's own
    // window text is empty unless something gave it one.
    CString viewTitle;
    GetWindowText(viewTitle);
    CFrameWnd* frame = GetParentFrame();
    if (viewTitle.IsEmpty() && frame != nullptr)
    {
        frame->GetWindowText(viewTitle);
    }
    const CString title = MovieString(IDS_MOVIE_SETTINGS) + " - " + viewTitle;
    CMvPropertySheet sheet(title, AfxGetMainWnd(), this, GetMvList(), GetRootObj());
    sheet.DoModal();
}

void CMovieView::OnUpdateOptimierer(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_bOptimiererDlgAktiv ? 1 : 0);
}

void CMovieView::OnUpdateSchrankenverfahren(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_bSchrankenVerfahrenAktiv ? 1 : 0);
}

CFahrlinie* CMovieView::SelectedFahrlinie() const
{
    CMvObject* selected = GetSingleSelection();
    if (selected && selected->GetObjId() >= kFzgBaseId && selected->GetObjId() < kFzgBaseId + kFzg)
    {
        selected = selected->GetParent();
    }
    if (!selected || selected->GetObjId() < kFahrlinieBaseId || selected->GetObjId() >= kFahrlinieBaseId + kFzg)
    {
        return nullptr;
    }
    return DYNAMIC_DOWNCAST(CFahrlinie, selected);
}

void CMovieView::OnFzgVerschieben()
{
    if (CFahrlinie* line = SelectedFahrlinie())
    {
        CFzgMoveDlg dialog(line, this);
        dialog.DoModal();
    }
}

CFahrlinie* CMovieView::SelectedPathLine(int& n) const
{
    CMvObject* selected = GetSingleSelection();
    n = -1;
    if (const auto* fzg = DYNAMIC_DOWNCAST(CMvFzg, selected))
    {
        n = fzg->GetFzgNr();
    }
    else if (const auto* line = DYNAMIC_DOWNCAST(CFahrlinie, selected))
    {
        n = line->GetFzg();
    }
    return n >= 0 && n < kFzg ? m_pFahrlinie[n] : nullptr;
}

void CMovieView::OnFahrlinieFormReset()
{
    int n = -1;
    CFahrlinie* line = SelectedPathLine(n);
    if (line && line->ExecuteFormResetDlg())
    {
        // The vehicle, its strobe images and brake marks take their places on the new line.
        GlobalWZDatChanged(n);
        Redraw();
    }
}

void CMovieView::OnFahrlinieFixPtSelect()
{
    int n = -1;
    if (CFahrlinie* line = SelectedPathLine(n); line && ExecuteFixPtSelectDlg(*line, this))
    {
        Redraw();
    }
}

void CMovieView::OnUpdateFzgVerschieben(CCmdUI* pCmdUI)
{
    const CMvObject* selected = GetSingleSelection();
    const int id = selected ? selected->GetObjId() : 0;
    pCmdUI->Enable((id >= kFzgBaseId && id < kFzgBaseId + kFzg) ||
                   (id >= kFahrlinieBaseId && id < kFahrlinieBaseId + kFzg));
}

void CMovieView::OnSichtWinkelAuswertung()
{
    CKoordSichtWiDlg::Toggle(GetKesData(), this);
}

void CMovieView::OnUpdateSichtWinkelAuswertung(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(CKoordSichtWiDlg::IsOpen() ? 1 : 0);
    pCmdUI->Enable(CKoordSichtWiDlg::CanOpen() ? TRUE : FALSE);
}

void CMovieView::OnMassstab()
{
    CPrintScaleDlg dialog(this);
    dialog.DoModal();
    auto* main = dynamic_cast<CFrameWnd*>(AfxGetMainWnd());
    auto* frame = main ? main->GetActiveFrame() : nullptr;
    if (CView* active = frame ? frame->GetActiveView() : nullptr)
    {
        active->Invalidate(TRUE);
    }
}
