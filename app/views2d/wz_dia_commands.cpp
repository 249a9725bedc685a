// Commands, broadcasts and navigation of the path-time diagram view: the ruler at the current time, the reactions
// to the document's changes, the automatic fitting of the range, panning and zooming.
#include "app/views2d/wz_dia_view.h"

#include "app/ids/kes_ids.h"
#include "app/views2d/achsen_pos_dlg.h"
#include "app/views2d/active_views.h"
#include "app/views2d/ampeln_dlg.h"
#include "app/views2d/darst_tool_bar.h"
#include "app/views2d/movie_strings.h"
#include "app/views2d/movie_view.h"
#include "app/views2d/start_werte_dlg.h"
#include "app/views2d/wz_ampel.h"
#include "app/views2d/wz_axis.h"
#include "app/views2d/wz_dia_strings.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/kes_messages.h"
#include "platform/basilo/koord_dlg.h"
#include "platform/kesmv/d2d_print_preview_dlg.h"
#include "platform/kesmv/mv_curve.h"
#include "platform/kesmv/mv_label.h"
#include "platform/kesmv/mv_list.h"
#include "platform/kesmv/mv_ruler.h"
#include "platform/mfc/afx.h"
#include "platform/win32/win_timer.h"

#include <algorithm>
#include <cstdio>

namespace
{
// Pan state, shared by every diagram view.
bool s_bPanning = false;
CPoint s_ptPanLast;
CPoint s_ptPanDelta;
CDRect s_rcPanStart;
// The range shown when no curve gives one.
constexpr CDRect kLeererBereich{-10.0, -5.0, 10.0, 5.0};
} // namespace

BEGIN_MESSAGE_MAP(CWZDiaView, CBaseDiagramView)
ON_COMMAND_RANGE(ID_FZG_EIN_AUS_FIRST, ID_FZG_EIN_AUS_FIRST + CWZDiaView::kFzg - 1, &CWZDiaView::OnFzgEinAus)
ON_COMMAND(ID_KURVEN_POSITIONIERUNG, &CWZDiaView::OnKurvenPositionierung)
ON_COMMAND(ID_KURVEN_NULLPUNKT, &CWZDiaView::OnKurvenNullpunkt)
ON_COMMAND(ID_ACHSEN_POSITIONIERUNG, &CWZDiaView::OnAchsenPositionierung)
ON_COMMAND(ID_MV_AMPELN, &CWZDiaView::OnAmpeln)
ON_COMMAND(ID_KOORDINATENANZEIGE, &CWZDiaView::OnKoordinatenanzeige)
ON_UPDATE_COMMAND_UI(ID_KOORDINATENANZEIGE, &CWZDiaView::OnUpdateKoordinatenanzeige)
ON_UPDATE_COMMAND_UI(ID_PAN, &CWZDiaView::OnUpdatePan)
ON_COMMAND(ID_DXF_SAVE, &CWZDiaView::OnDxfSave)
ON_UPDATE_COMMAND_UI(ID_DXF_SAVE, &CWZDiaView::OnUpdateDxfSave)
ON_COMMAND(ID_DIA_WEG_ZEIT, &CWZDiaView::OnDiaWZ)
ON_COMMAND(ID_DIA_ZEIT_GESCHW, &CWZDiaView::OnDiaTV)
ON_COMMAND(ID_DIA_WEG_GESCHW, &CWZDiaView::OnDiaWV)
ON_UPDATE_COMMAND_UI(ID_DIA_WEG_ZEIT, &CWZDiaView::OnUpdateDiaWZ)
ON_UPDATE_COMMAND_UI(ID_DIA_ZEIT_GESCHW, &CWZDiaView::OnUpdateDiaTV)
ON_UPDATE_COMMAND_UI(ID_DIA_WEG_GESCHW, &CWZDiaView::OnUpdateDiaWV)
ON_UPDATE_COMMAND_UI(ID_INDICATOR_ARBEITSZEIT, &CWZDiaView::OnUpdateArbeitszeit)
ON_MESSAGE(UM_TIME_CHANGED, &CWZDiaView::OnTimeChangedMessage)
ON_MESSAGE(UM_REPAINT_DATA, &CWZDiaView::OnRepaintDataMessage)
ON_REGISTERED_MESSAGE(::RegisterWindowMessageA("KesGetDiaType"), &CWZDiaView::OnGetDiaType)
ON_WM_MOUSEMOVE()
END_MESSAGE_MAP()

LRESULT CWZDiaView::OnGetDiaType(WPARAM, LPARAM)
{
    return m_nDiaTyp;
}

void CWZDiaView::OnInitialUpdate()
{
    CBaseDiagramView::OnInitialUpdate();
    SetStateValue(0);
    SetScrollSizes(MM_TEXT, CSize(100, 100));
}

LRESULT CWZDiaView::OnTimeChangedMessage(WPARAM, LPARAM)
{
    MoveRulerToTime();
    return 0;
}

LRESULT CWZDiaView::OnRepaintDataMessage(WPARAM, LPARAM)
{
    RepaintData(0, 0);
    RedrawIfWindow();
    return 0;
}

void CWZDiaView::MoveRulerToTime()
{
    CKesData* data = Data();
    if (!m_pLineal || !data)
    {
        return;
    }
    const double T = data->m_dAktZeit;
    const MvPoint o = m_pLineal->GetOrigin();
    if (m_nDiaTyp == kWegZeit && o.y != T)
    {
        InvalObj(m_pLineal);
        m_pLineal->SetOrigin(MvPoint{o.x, T});
        InvalObj(m_pLineal);
    }
    else if (m_nDiaTyp == kZeitGeschw && o.x != T)
    {
        InvalObj(m_pLineal);
        m_pLineal->SetOrigin(MvPoint{T, o.y});
        InvalObj(m_pLineal);
    }
}

void CWZDiaView::OnKoordinatenanzeige()
{
    SwitchKoordinatenDlg(Data());
}

void CWZDiaView::OnUpdateKoordinatenanzeige(CCmdUI* pCmdUI)
{
    const bool timeAxis = m_nDiaTyp == kWegZeit || m_nDiaTyp == kZeitGeschw;
    const bool shown = IsKoordinatenDlgVisible(Data()) != FALSE;
    pCmdUI->SetCheck(shown && timeAxis ? 1 : 0);
    pCmdUI->Enable(timeAxis && CanOpenKoordinatenDlg(Data()));
    if (timeAxis && m_pLineal && m_pLineal->IsVisible() != shown)
    {
        // The ruler marks the readout's time while the readout is shown.
        InvalObj(m_pLineal);
        m_pLineal->SetVisible(shown ? TRUE : FALSE);
        InvalObj(m_pLineal);
    }
    MoveRulerToTime();
}

void CWZDiaView::OnRulerMoved(CMvView* pView, CMvObject*)
{
    auto* view = dynamic_cast<CWZDiaView*>(pView);
    CKesData* data = view ? view->Data() : nullptr;
    if (!data || !view->m_pLineal)
    {
        return;
    }
    data->m_Koord.FillTimeBounds();
    const MvPoint o = view->m_pLineal->GetOrigin();
    if (view->m_nDiaTyp == kWegZeit)
    {
        data->m_Koord.FillData(-1, o.x, o.y, view);
    }
    else if (view->m_nDiaTyp == kZeitGeschw)
    {
        data->m_Koord.FillData(-1, 0.0, o.x, view);
    }
}

void CWZDiaView::OnAmpelEvent(CMvView* pView, CMvObject* pObj)
{
    if (pView)
    {
        pView->InvalObj(pObj);
    }
    if (pObj)
    {
        // For a light this clears its shown flag in the document.
        pObj->SetVisible(FALSE);
    }
}

void CWZDiaView::OnGutachtenChanged(CMvLabel* pLabel, const CString& text)
{
    // The view that shows the label's list takes the text as its report field.
    CKesData* data = pLabel ? pLabel->GetKesData() : nullptr;
    CDocument* doc = data ? data->GetDocument() : nullptr;
    if (!doc)
    {
        return;
    }
    POSITION pos = doc->GetFirstViewPosition();
    while (pos)
    {
        CView* v = doc->GetNextView(pos);
        auto* view = dynamic_cast<CWZDiaView*>(v);
        CMvList* list = view ? view->GetMvList() : nullptr;
        if (list && list->Contains(pLabel))
        {
            view->SetDruckFeldGutachten(text);
        }
    }
}

BOOL CWZDiaView::IsRasterVisible() const
{
    return m_pAchse ? m_pAchse->GetShowGitter() : FALSE;
}

void CWZDiaView::ShowRaster(BOOL b)
{
    if (m_pAchse && (m_pAchse->GetShowGitter() != FALSE) != (b != FALSE))
    {
        m_pAchse->SetShowGitter(b);
        InvalObj(m_pAchse);
    }
}

void CWZDiaView::GlobalWZDatChanged(int n)
{
    if (n < 0 || n >= kFzg)
    {
        for (int i = 0; i < kFzg; ++i)
        {
            GlobalWZDatChanged(i);
        }
        return;
    }
    if (CMvCurve* curve = m_pKurve[n])
    {
        InvalObj(curve);
        curve->SetHasData(0);
        BuildVehicleCurve(n);
        InvalObj(curve);
    }
    UpdateOutlineCurves(n);
    if (GetSafeHwnd())
    {
        PostMessage(UM_REPAINT_DATA, 0, 0);
    }
}

void CWZDiaView::GlobalUPaChanged(int n)
{
    if (n < 0 || n >= kFzg)
    {
        return;
    }
    ApplyCurvePlacement(n);
    UpdateOutlineCurves(n);
    if (GetSafeHwnd())
    {
        PostMessage(UM_REPAINT_DATA, 0, 0);
    }
}

int CWZDiaView::OnGlobalGeoDatChanged(int n, int value)
{
    (void)value;
    if (n >= 0 && n < kFzg)
    {
        UpdateOutlineCurves(n);
        CBaseDiagramView::OnGlobalGeoDatChanged(n);
        if (GetSafeHwnd())
        {
            RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
        }
    }
    else if (n == -1 && Data())
    {
        for (int i = 0; i < kFzg; ++i)
        {
            OnGlobalGeoDatChanged(i, value);
        }
    }
    return 0;
}

int CWZDiaView::RepaintData(int, int)
{
    if (GetAutoScale() && m_pAchse)
    {
        MvRect all;
        for (CMvCurve* curve : m_pKurve)
        {
            if (curve && curve->IsVisible())
            {
                all.Include(curve->GetTransf().MapRects(curve->GetMaxRect()));
            }
        }
        if (!all.IsEmpty() && all.Width() != 0.0 && all.Height() != 0.0)
        {
            m_pAchse->CalcBestSteps(CDRect{all.left, all.bottom, all.right, all.top}, GetKurvenfreierRand() * 100.0);
        }
        else
        {
            m_pAchse->CalcBestSteps(kLeererBereich, 0.0);
        }
        if (CD2DPrintPreviewDlg* preview = GetDruckDialog())
        {
            preview->Ansehen();
        }
    }
    RedrawIfWindow();
    return 0;
}

void CWZDiaView::BeginPan(CPoint point)
{
    s_rcPanStart = m_pAchse ? m_pAchse->GetRange() : CDRect{};
    s_ptPanDelta = CPoint(0, 0);
    s_ptPanLast = point;
    s_bPanning = true;
}

void CWZDiaView::PanRange(CPoint movement)
{
    if (!m_pAchse)
    {
        return;
    }
    s_ptPanDelta.x += movement.x;
    s_ptPanDelta.y += movement.y;
    MapPageToDevice(GetClientSize().cx, GetClientSize().cy);
    PrepareDiagram();
    const CMvTransf world = m_pAchse->GetWorldTransf();
    const MvPoint p0 = world.InverseTransf(ClientToDoc(CPoint(0, 0)));
    const MvPoint p1 = world.InverseTransf(ClientToDoc(s_ptPanDelta));
    if (s_rcPanStart.Width() == 0.0 && s_rcPanStart.Height() == 0.0)
    {
        s_rcPanStart = m_pAchse->GetRange();
    }
    const double dx = p0.x - p1.x;
    const double dy = p0.y - p1.y;
    m_pAchse->CalcBestSteps(
        CDRect{s_rcPanStart.left + dx, s_rcPanStart.top + dy, s_rcPanStart.right + dx, s_rcPanStart.bottom + dy}, 0.0);
}

void CWZDiaView::ExecPan(CPoint movement)
{
    PanRange(movement);
    RedrawIfWindow();
}

void CWZDiaView::Pan_D2D_Print_Preview(CPoint movement)
{
    PanRange(movement);
    ApplyScale();
    if (CD2DPrintPreviewDlg* preview = GetDruckDialog())
    {
        preview->Ansehen();
    }
}

void CWZDiaView::EndPan(CPoint)
{
    s_bPanning = false;
}

void CWZDiaView::OnMouseMove(UINT nFlags, CPoint point)
{
    if (nFlags & MK_MBUTTON)
    {
        if (!s_bPanning)
        {
            BeginPan(point);
            return;
        }
        ExecPan(CPoint(point.x - s_ptPanLast.x, point.y - s_ptPanLast.y));
        s_ptPanLast = point;
        return;
    }
    if (s_bPanning)
    {
        EndPan(point);
        return;
    }
    // Everything else the scene view does with the mouse, among it turning an object by its rotation handle.
    CMvView::OnMouseMove(nFlags, point);
}

void CWZDiaView::ExecZoom(double factor, int)
{
    if (!m_pAchse)
    {
        return;
    }
    MvPoint d = m_pAchse->GetStep();
    if (factor < 1.0)
    {
        d = MvPoint{-d.x, -d.y};
    }
    const CDRect r = m_pAchse->GetRange();
    m_pAchse->CalcBestSteps(CDRect{r.left + d.x, r.top + d.y, r.right - d.x, r.bottom - d.y}, 0.0);
    RedrawIfWindow();
}

void CWZDiaView::ExecZoom(const CRect& clientRect)
{
    if (!m_pAchse)
    {
        return;
    }
    MapPageToDevice(GetClientSize().cx, GetClientSize().cy);
    PrepareDiagram();
    const CMvTransf world = m_pAchse->GetWorldTransf();
    const MvPoint a = world.InverseTransf(ClientToDoc(CPoint(clientRect.left, clientRect.top)));
    const MvPoint b = world.InverseTransf(ClientToDoc(CPoint(clientRect.right, clientRect.bottom)));
    m_pAchse->CalcBestSteps(CDRect{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)},
                            0.0);
    RedrawIfWindow();
}

void CWZDiaView::OnKurvenPositionierung()
{
    CKesData* data = Data();
    if (!data)
    {
        return;
    }
    // The vehicle of the one selected curve, else the first.
    const int n = GetCurveIndex(GetSingleSelection());
    CStartWerteDlg dialog(data, n < 0 ? 0 : n, -1);
    dialog.DoModal();
}

void CWZDiaView::OnAchsenPositionierung()
{
    CAchsenPosDlg dialog(this);
    dialog.DoModal();
}

void CWZDiaView::OnAmpeln()
{
    CAmpelnDlg dialog(this);
    dialog.DoModal();
}

void CWZDiaView::OnUpdateDxfSave(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}

void CWZDiaView::OnUpdatePan(CCmdUI* pCmdUI)
{
    pCmdUI->SetRadio(GetDrawTool() == kPanTool);
}

namespace
{
bool DocumentHasDiagram(const CWZDiaView& view, int type)
{
    if (view.GetDiaType() == type)
    {
        return true;
    }
    CDocument* doc = view.GetDocument();
    if (!doc)
    {
        return false;
    }
    POSITION pos = doc->GetFirstViewPosition();
    while (pos)
    {
        CView* v = doc->GetNextView(pos);
        if (auto* dia = dynamic_cast<CWZDiaView*>(v); dia && dia->GetDiaType() == type)
        {
            return true;
        }
    }
    return false;
}

} // namespace

void CWZDiaView::OnDiaWZ()
{
    SwitchActiveDia(kWegZeit);
}

void CWZDiaView::OnDiaTV()
{
    SwitchActiveDia(kZeitGeschw);
}

void CWZDiaView::OnDiaWV()
{
    SwitchActiveDia(kWegGeschw);
}

void CWZDiaView::OnUpdateDiaWZ(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(DocumentHasDiagram(*this, kWegZeit) ? 1 : 0);
}

void CWZDiaView::OnUpdateDiaTV(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(DocumentHasDiagram(*this, kZeitGeschw) ? 1 : 0);
}

void CWZDiaView::OnUpdateDiaWV(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(DocumentHasDiagram(*this, kWegGeschw) ? 1 : 0);
}

CString CWZDiaView::ArbeitszeitText(const CKesData& data)
{
    // The minutes since counting started and those counted before, rounded down. The start is the 32-bit tick count
    // the document took: the unsigned difference of two such counts stays right across the counter's wrap.
    const DWORD since = ::GetTickCount() - static_cast<DWORD>(data.mArbeitszeitStart);
    const double minutes = since / 60000.0;
    const long long whole = static_cast<long long>(static_cast<double>(data.mArbeitszeit) / 60000.0 + minutes);
    char text[64];
    std::snprintf(text, sizeof text, "%s:  %lld min", MovieString(IDS_ARBEITSZEIT).GetString(), whole);
    return CString(text);
}

void CWZDiaView::OnUpdateArbeitszeit(CCmdUI* pCmdUI)
{
    if (const CKesData* data = Data())
    {
        pCmdUI->Enable(TRUE);
        pCmdUI->SetText(ArbeitszeitText(*data));
    }
}
