#include "app/collision/kolli_frame.h"

#include "app/collision/kolli_strings.h"
#include "app/collision/kolli_view.h"
#include "app/dialogs/docking_tool_bar.h"
#include "app/view3d/geometry_helpers.h"
#include "app/view3d/play_bar_strings.h"
#include "app/views2d/movie_strings.h"
#include "app/views2d/play_bar_layout.h"
#include "app/views2d/view3d_services.h"
#include "platform/basilo/kes_cfg.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/kes_messages.h"
#include "platform/kesxtra/kolli_dat.h"
#include "platform/mfc/afx.h"
#include "platform/mfc/dialog_template.h"

#include <cmath>

IMPLEMENT_DYNAMIC(CKolliPlayBar, CMoviePlayBar)
IMPLEMENT_DYNCREATE(CKolliFrame, CMvFrame)

bool g_bKolliFrameOffen = false;

BEGIN_MESSAGE_MAP(CKolliPlayBar, CMoviePlayBar)
ON_WM_HSCROLL()
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CKolliFrame, CMvFrame)
ON_WM_DESTROY()
ON_WM_CLOSE()
ON_WM_CREATE()
ON_COMMAND(IDC_KOLLI_ZURUECK, &CKolliFrame::OnZurueck)
ON_UPDATE_COMMAND_UI(IDC_KOLLI_ZURUECK, &CKolliFrame::OnUpdateZurueck)
ON_COMMAND(IDC_KOLLI_BEGINN, &CKolliFrame::OnBeginn)
ON_COMMAND(IDC_KOLLI_PLAY, &CKolliFrame::OnPlay)
ON_COMMAND(IDC_KOLLI_VOR, &CKolliFrame::OnVor)
ON_COMMAND(ID_KOLLI_VOR100, &CKolliFrame::OnVor100)
ON_COMMAND(IDC_KOLLI_ENDE, &CKolliFrame::OnEnde)
ON_COMMAND(ID_KOLLI_ZURUECK100, &CKolliFrame::OnZurueck100)
ON_UPDATE_COMMAND_UI(IDC_KOLLI_SLIDER, &CKolliFrame::OnUpdateSlider)
ON_COMMAND(IDC_KOLLI_STOP, &CKolliFrame::OnStop)
ON_COMMAND(IDCANCEL, &CKolliFrame::OnCancelCmd)
ON_COMMAND(IDC_KOLLI_VORIGE_SK, &CKolliFrame::OnVorigeSK)
ON_COMMAND(IDC_KOLLI_NAECHSTE_SK, &CKolliFrame::OnNaechsteSK)
ON_COMMAND(IDC_KOLLI_EXPORT, &CKolliFrame::OnExport)
ON_COMMAND(IDC_KOLLI_LOESCHEN, &CKolliFrame::OnLoeschen)
ON_UPDATE_COMMAND_UI(IDC_KOLLI_EXPORT, &CKolliFrame::OnUpdateExport)
ON_COMMAND_RANGE(IDC_KOLLI_FZG_FIRST, IDC_KOLLI_FZG_LAST, &CKolliFrame::OnFzg)
ON_UPDATE_COMMAND_UI_RANGE(IDC_KOLLI_FZG_FIRST, IDC_KOLLI_FZG_LAST, &CKolliFrame::OnUpdateFzg)
ON_MESSAGE(UM_TOOLBAR_HIGHLIGHT, &CKolliFrame::OnToolbarHighlight)
END_MESSAGE_MAP()

namespace
{
bool g_bSliderGuard = false;

// Commands of the collision toolbar's 15 buttons.
constexpr UINT kToolbarButtons[15] = {9621, 2426, 2427, 2428, 2429, 2567, 2570, 2574,
                                      2214, 2433, 2436, 2435, 2243, 2434, 2};
} // namespace

void CKolliFrame::RegisterResources()
{
    static bool done = false;
    if (done)
    {
        return;
    }
    done = true;
    AfxDlgTemplate bar;
    bar.dwStyle = WS_CHILD;
    bar.rect = PlayBarDlu(0, 0, 826, 18);
    bar.strFontName = "Microsoft YaHei";
    bar.nPointSize = 8;
    bar.items = {
        {IDC_KOLLI_BEGINN, "Button", kPlayBarPushRadio | BS_BITMAP, "", PlayBarDlu(4, 3, 30, 11)},
        {IDC_KOLLI_ZURUECK, "Button", kPlayBarPushRadio, "<", PlayBarDlu(36, 3, 12, 11)},
        {IDC_KOLLI_SLIDER, "msctls_trackbar32", TBS_HORZ | TBS_NOTICKS | WS_CHILD, "", PlayBarDlu(50, 1, 132, 15)},
        {IDC_KOLLI_VOR, "Button", kPlayBarPushRadio, ">", PlayBarDlu(184, 3, 12, 11)},
        {IDC_KOLLI_PLAY, "Button", kPlayBarPushRadio | BS_BITMAP, "", PlayBarDlu(198, 3, 30, 11)},
        {IDC_KOLLI_STOP, "Button", kPlayBarPushRadio | BS_BITMAP, "", PlayBarDlu(230, 3, 30, 11)},
        {IDC_KOLLI_ENDE, "Button", kPlayBarPushRadio | BS_BITMAP, "", PlayBarDlu(262, 3, 30, 11)},
        {IDC_KOLLI_ZEIT, "Static", SS_RIGHT | SS_CENTERIMAGE | SS_SUNKEN | WS_CHILD, "1000,000 s ",
         PlayBarDlu(296, 2, 35, 14)},
        {static_cast<UINT>(-1), "Static", WS_CHILD, "Sekund\xC3\xA4re Koll.", PlayBarDlu(336, 4, 40, 10)},
        {static_cast<UINT>(-1), "Static", WS_CHILD, "Nr:", PlayBarDlu(378, 4, 12, 10)},
        {IDC_KOLLI_VORIGE_SK, "Button", kPlayBarPushRadio | BS_BITMAP, "<", PlayBarDlu(392, 3, 12, 11)},
        {IDC_KOLLI_SK_NR, "Static", SS_CENTERIMAGE | SS_SUNKEN | WS_CHILD, "0", PlayBarDlu(406, 3, 14, 11)},
        {IDC_KOLLI_NAECHSTE_SK, "Button", kPlayBarPushRadio | BS_BITMAP, ">", PlayBarDlu(422, 3, 12, 11)},
        {IDC_KOLLI_LOESCHEN, "Button", kPlayBarPushRadio, "Del", PlayBarDlu(438, 3, 18, 11)},
        {IDC_KOLLI_EXPORT, "Button", kPlayBarPushRadio, "Export", PlayBarDlu(458, 3, 26, 11)},
        {static_cast<UINT>(-1), "Static", SS_RIGHT | WS_CHILD, "Kollision - Auslaufsimulation",
         PlayBarDlu(700, 4, 120, 10)},
    };
    for (UINT n = 0; n < 16; ++n)
    {
        CString text;
        text.Format("%u", n + 1);
        bar.items.push_back({IDC_KOLLI_FZG_FIRST + n, "Button", kPlayBarPushRadio, text,
                             PlayBarDlu(488 + static_cast<int>(n) * 13, 3, 12, 11)});
    }
    AfxSetDialogTemplate(IDD_KOLLI_PLAYBAR, bar);
    RegisterPlayBarStrings();
    AfxSetStringResources({
        {IDC_KOLLI_EXPORT, "Export f\xC3\xBCr die Spurverfolgung\nSpurverfolgungsexport"},
        {IDC_KOLLI_LOESCHEN, "L\xC3\xB6schen der Sekund\xC3\xA4rkollisionen"},
    });
    const std::vector<UINT> buttons(std::begin(kToolbarButtons), std::end(kToolbarButtons));
    CToolBar::SetResource(IDR_KOLLI_TOOLBAR, CSize(40, 36), buttons);
    CToolBar::SetResource(695, CSize(30, 27), buttons);
    CToolBar::SetResource(696, CSize(20, 18), buttons);
    const BYTE v = FVIRTKEY;
    const BYTE c = FVIRTKEY | FCONTROL;
    const BYTE s = FVIRTKEY | FSHIFT;
    AfxSetAcceleratorResource(IDR_KOLLISION, {{0, '+', IDC_KOLLI_VOR},
                                              {v, VK_ADD, IDC_KOLLI_VOR},
                                              {0, '-', IDC_KOLLI_ZURUECK},
                                              {v, VK_SUBTRACT, IDC_KOLLI_ZURUECK},
                                              {0, 29, ID_KOLLI_VOR100},
                                              {c, VK_ADD, ID_KOLLI_VOR100},
                                              {0, 189, ID_KOLLI_ZURUECK100},
                                              {c, VK_SUBTRACT, ID_KOLLI_ZURUECK100},
                                              {v, 'T', ID_KOLLI_TANGENTE_KLEINER},
                                              {s, 'T', ID_KOLLI_TANGENTE_GROESSER},
                                              {v, 'P', ID_KOLLI_IMPULSE_KLEINER},
                                              {s, 'P', ID_KOLLI_IMPULSE_GROESSER},
                                              {v, 'V', ID_KOLLI_GESCHW_KLEINER},
                                              {s, 'V', ID_KOLLI_GESCHW_GROESSER},
                                              {v, 0x68, 16533},
                                              {v, 0x62, 16534},
                                              {v, 0x64, 16535},
                                              {v, 0x66, 16536}});
}

CKolliFrame::CKolliFrame()
{
    RegisterResources();
    g_bKolliFrameOffen = true;
}

CKolliFrame::~CKolliFrame()
{
    g_bKolliFrameOffen = false;
}

CKolliView* CKolliFrame::GetKolliView() const
{
    if (auto* view = DYNAMIC_DOWNCAST(CKolliView, GetActiveView()))
    {
        return view;
    }
    return DYNAMIC_DOWNCAST(CKolliView, GetDlgItem(AFX_IDW_PANE_FIRST));
}

CKesData* CKolliFrame::GetKesData() const
{
    CKolliView* view = GetKolliView();
    return view ? view->GetKesData() : nullptr;
}

bool CKolliFrame::IsCtrlHeld()
{
    return (::GetKeyState(VK_CONTROL) & 0x8000) != 0;
}

void CKolliFrame::GetToolbarList(std::vector<UINT>& list) const
{
    for (CControlBar* bar : CMvFrame::GetToolbarList())
    {
        list.push_back(static_cast<UINT>(bar->GetDlgCtrlID()));
    }
    list.push_back(IDW_KOLLI_TOOLBAR);
}

void CKolliFrame::SetToolbarImages()
{
    struct Size
    {
        UINT strip;
        int w, h;
    };
    Size size{0, 16, 15};
    if (KesCfg.mIcongroesseGross)
    {
        size = Size{675, 40, 36};
    }
    else if (KesCfg.mIcongroesseMittel)
    {
        size = Size{676, 30, 27};
    }
    else if (KesCfg.mIcongroesseKlein)
    {
        size = Size{677, 20, 18};
    }
    if (!m_wndKolliToolBar.GetSafeHwnd())
    {
        return;
    }
    m_wndKolliToolBar.SetFullColorImage(size.strip, RGB(140, 140, 140), size.w, size.h);
    m_wndKolliToolBar.SetImageDimensions(size.w, size.h);
    m_wndKolliToolBar.SetBorders(0, 0, 0, 0);
    m_wndKolliToolBar.Brighten_Disabled_LayerBar(102);
    m_wndKolliToolBar.Brighten_Hot_Images(240, 255);
    m_wndKolliToolBar.AttachImages(15);
    const UINT resource =
        KesCfg.mIcongroesseGross ? static_cast<UINT>(IDR_KOLLI_TOOLBAR) : (KesCfg.mIcongroesseKlein ? 696u : 695u);
    if (m_wndKolliToolBar.LoadToolBar(resource))
    {
        for (int i = 0; i < 15; ++i)
        {
            m_wndKolliToolBar.SetButtonInfo(i, kToolbarButtons[i], TBBS_BUTTON, i);
        }
        m_wndKolliToolBar.SetSizes(CSize(size.w + 7, size.h + 6), CSize(size.w, size.h));
    }
    if (GetSafeHwnd())
    {
        RecalcLayout(TRUE);
    }
}

BOOL CKolliFrame::BuildControlBars()
{
    if (!CreateDockingToolBar(m_wndKolliToolBar, this, IDW_KOLLI_TOOLBAR, IDR_KOLLI_TOOLBAR,
                              KolliString(IDS_KOLLI_DARSTELLUNG)))
    {
        return FALSE;
    }
    if (!m_wndPlayBar.Create(this, IDD_KOLLI_PLAYBAR, CBRS_BOTTOM | CBRS_TOOLTIPS | CBRS_FLYBY, IDD_KOLLI_PLAYBAR))
    {
        return FALSE;
    }
    m_wndPlayBar.m_wndSlider.SubclassDlgItem(IDC_KOLLI_SLIDER, &m_wndPlayBar);
    for (UINT id = IDC_KOLLI_FZG_FIRST; id <= IDC_KOLLI_FZG_LAST; ++id)
    {
        m_wndFzgButtons[id - IDC_KOLLI_FZG_FIRST].SubclassDlgItem(id, &m_wndPlayBar);
    }
    DockControlBar(&m_wndKolliToolBar, AFX_IDW_DOCKBAR_RIGHT);
    const struct
    {
        UINT resource;
        int button;
    } images[6] = {{361, IDC_KOLLI_BEGINN}, {362, IDC_KOLLI_ENDE},        {363, IDC_KOLLI_PLAY},
                   {364, IDC_KOLLI_STOP},   {368, IDC_KOLLI_NAECHSTE_SK}, {369, IDC_KOLLI_VORIGE_SK}};
    for (int k = 0; k < 6; ++k)
    {
        CWnd* button = m_wndPlayBar.GetDlgItem(images[k].button);
        if (button && m_bmpPlayBar[k].LoadBitmap(images[k].resource))
        {
            button->SendMessage(BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(m_bmpPlayBar[k].GetSafeHandle()));
        }
    }
    return TRUE;
}

int CKolliFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CMvFrame::OnCreate(lpCreateStruct) == -1)
    {
        return -1;
    }
    SetToolbarImages();
    return 0;
}

// --- Display -----------------------------------------------------------------------------------------------------

CSliderCtrl* CKolliFrame::GetSlider() const
{
    return m_wndPlayBar.GetSlider();
}

double CKolliFrame::GetSliderPos() const
{
    return m_wndPlayBar.GetSliderPos();
}

void CKolliFrame::SetTimeRange(double minMs, double maxMs)
{
    m_wndPlayBar.SetSliderRange(static_cast<int>(minMs), static_cast<int>(maxMs));
}

namespace
{
CString FieldText(const CDialogBar& bar, int id)
{
    CWnd* field = bar.GetSafeHwnd() ? bar.GetDlgItem(id) : nullptr;
    CString text;
    if (field)
    {
        field->GetWindowText(text);
    }
    return text;
}

void SetFieldText(CDialogBar& bar, int id, const CString& text)
{
    if (CWnd* field = bar.GetSafeHwnd() ? bar.GetDlgItem(id) : nullptr)
    {
        field->SetWindowText(text);
    }
}
} // namespace

CString CKolliFrame::GetTimeText() const
{
    return FieldText(m_wndPlayBar, IDC_KOLLI_ZEIT);
}

CString CKolliFrame::GetSKText() const
{
    return FieldText(m_wndPlayBar, IDC_KOLLI_SK_NR);
}

void CKolliFrame::ShowTime(double ms)
{
    const int m = RoundToInt(ms);
    // The whole milliseconds are shown as they are: multiplying back and truncating in floating point would show
    // one millisecond too little for some values (4007 ms as 4.006).
    CString text;
    text.Format("%7.3f s ", m * 0.001);
    SetFieldText(m_wndPlayBar, IDC_KOLLI_ZEIT, text);
    if (CSliderCtrl* slider = GetSlider(); slider && slider->GetPos() != m)
    {
        slider->SetPos(m);
    }
}

void CKolliFrame::ShowSKNumber(int n)
{
    if (n == m_nAnzeigeSK)
    {
        return;
    }
    CString text;
    text.Format("%i", n);
    SetFieldText(m_wndPlayBar, IDC_KOLLI_SK_NR, text);
    m_nAnzeigeSK = n;
}

void CKolliFrame::ShowTimeSeconds(double t)
{
    if (t == m_dAnzeigeZeit)
    {
        return;
    }
    CString text;
    text.Format("%7.3f s ", t);
    SetFieldText(m_wndPlayBar, IDC_KOLLI_ZEIT, text);
    m_dAnzeigeZeit = t;
}

BOOL CKolliFrame::IsPlaying() const
{
    return GetSafeHwnd() && m_wndPlayBar.IsChecked(IDC_KOLLI_PLAY);
}

void CKolliFrame::CheckButton(int id, int state)
{
    m_wndPlayBar.CheckButton(id, state);
}

// --- Play-bar actions ----------------------------------------------------------------------------------------------

void CKolliFrame::SetSliderTime(int id, double ms, bool release)
{
    if (release)
    {
        CheckButton(id, BST_UNCHECKED);
    }
    ShowTime(ms);
    OnStop();
    if (CKolliView* view = GetKolliView())
    {
        view->BroadcastSimulationTime(ms * 0.001);
    }
}

void CKolliFrame::OnBeginn()
{
    CKolliView* view = GetKolliView();
    CSliderCtrl* slider = GetSlider();
    if (!view)
    {
        return;
    }
    SetSliderTime(IDC_KOLLI_BEGINN, slider ? slider->GetRangeMin() : 0, true);
    view->ResetSimulation();
    ShowSKNumber(view->m_nAktSK);
}

void CKolliFrame::OnZurueck()
{
    if (IsCtrlHeld())
    {
        OnZurueck100();
        return;
    }
    CKolliView* view = GetKolliView();
    CSliderCtrl* slider = GetSlider();
    if (!view || !slider || !view->m_bRecording)
    {
        return;
    }
    SetSliderTime(IDC_KOLLI_VOR, m_wndPlayBar.SteppedPos(-1), false);
    view->StepBack();
}

void CKolliFrame::OnZurueck100()
{
    CKolliView* view = GetKolliView();
    CSliderCtrl* slider = GetSlider();
    if (!view || !slider || !view->m_bRecording)
    {
        return;
    }
    SetSliderTime(IDC_KOLLI_ZURUECK, m_wndPlayBar.SteppedPos(-100), true);
    view->StepBackBy(100);
}

void CKolliFrame::OnVor()
{
    if (IsCtrlHeld())
    {
        OnVor100();
        return;
    }
    CKolliView* view = GetKolliView();
    CSliderCtrl* slider = GetSlider();
    if (!view || !slider)
    {
        return;
    }
    SetSliderTime(IDC_KOLLI_VOR, m_wndPlayBar.SteppedPos(1), false);
    view->StepForward();
}

void CKolliFrame::OnVor100()
{
    CKolliView* view = GetKolliView();
    CSliderCtrl* slider = GetSlider();
    if (!view || !slider)
    {
        return;
    }
    SetSliderTime(IDC_KOLLI_VOR, m_wndPlayBar.SteppedPos(100), true);
    view->StepSimulation(100);
}

void CKolliFrame::OnEnde()
{
    CKolliView* view = GetKolliView();
    CSliderCtrl* slider = GetSlider();
    if (!view)
    {
        return;
    }
    SetSliderTime(IDC_KOLLI_ENDE, slider ? slider->GetRangeMax() : 0, true);
    view->GoToEnd();
}

void CKolliFrame::OnStop()
{
    if (CKolliView* view = GetKolliView())
    {
        view->StopRun();
    }
    CheckButton(IDC_KOLLI_PLAY, BST_UNCHECKED);
}

void CKolliFrame::OnPlay()
{
    CKolliView* view = GetKolliView();
    if (!view || view->m_bRunning)
    {
        return;
    }
    view->HideAuslauf();
    SetFocus();
    CheckButton(IDC_KOLLI_PLAY, BST_CHECKED);
    if (view->m_bAtEnd)
    {
        view->ResetSimulation();
        view->BroadcastSimulationTime(0.0);
    }
    view->StartPlay();
    if (g_bKolliFrameOffen && !view->IsAuslaufVisible())
    {
        if (GetSlider())
        {
            view->BroadcastSimulationTime(GetSliderPos() * 0.001);
        }
        view->InvalidateView();
    }
}

void CKolliFrame::OnVorigeSK()
{
    CKolliView* view = GetKolliView();
    if (!view)
    {
        return;
    }
    CKolliDat& kd = view->KolliDat();
    const int count = static_cast<int>(kd.m_Kollisionen.size());
    if (view->m_nAktSK > 0)
    {
        bool matched = false;
        for (const Kollisionsdaten& k : kd.m_Kollisionen)
        {
            if (std::fabs(view->GetTime() - k.mZeit) <= 1e-9)
            {
                --view->m_nAktSK;
                matched = true;
                break;
            }
        }
        if (!matched && view->m_nAktSK > count - 1)
        {
            view->m_nAktSK = count - 1;
        }
    }
    else if (count == 0 || !view->IsPrimaerBerechnet())
    {
        return;
    }
    GotoSK(*view);
}

void CKolliFrame::OnNaechsteSK()
{
    CKolliView* view = GetKolliView();
    if (!view)
    {
        return;
    }
    CKolliDat& kd = view->KolliDat();
    const int count = static_cast<int>(kd.m_Kollisionen.size());
    const int k = view->m_nAktSK;
    if (k < count - 1)
    {
        const bool toPrimary = view->m_bRechenweise23 && k == 0 && view->IsPrimaerBerechnet() &&
                               kd.m_Kollisionen.front().mZeit > view->GetTime();
        if (!toPrimary)
        {
            ++view->m_nAktSK;
        }
    }
    if (view->m_nAktSK >= count)
    {
        return;
    }
    GotoSK(*view);
}

void CKolliFrame::GotoSK(CKolliView& view)
{
    CKolliDat& kd = view.KolliDat();
    ShowSKNumber(view.m_nAktSK);
    view.Jump_to_SK(view.m_nAktSK, true);
    const bool calculated = kd.pAkt && kd.pAkt->mBerechnet;
    kd.DatBerechnung();
    // A collision calculated only now is shown with its new data.
    if (!calculated && view.GetSafeHwnd())
    {
        view.PostMessage(UM_REPAINT_DATA, 0, 0);
    }
    if (!kd.m_bOhneKolliRechnung && view.IsAuslaufVisible())
    {
        view.Aktualisiere_DeltaT();
    }
}

void CKolliFrame::OnExport()
{
    if (CKolliView* view = GetKolliView())
    {
        view->RestoreFzgUmrisse(47);
        m_bExportiert = view->ExportToWegZeit();
        view->ResetSimulation();
    }
}

void CKolliFrame::OnLoeschen()
{
    if (CKolliView* view = GetKolliView())
    {
        view->DeleteSecondaryCollisions();
        view->RestoreFzgUmrisse(47);
        view->Jump_to_SK(view->m_bRechenweise23 ? -1 : 0, true);
        view->RestartSkidMarks();
        view->HideAuslauf();
    }
}

void CKolliFrame::OnUpdateExport(CCmdUI* pCmdUI)
{
    CKolliView* view = GetKolliView();
    pCmdUI->SetCheck(m_bExportiert ? 1 : 0);
    const Kollisionsdaten* primaer = view ? view->Primaer() : nullptr;
    const bool ready = view && (view->KolliDat().m_bOhneKolliRechnung || view->KolliDat().m_bLaufFertig);
    pCmdUI->Enable(primaer && primaer->m_nRechenVariante == 2 && ready);
}

void CKolliFrame::OnUpdateZurueck(CCmdUI* pCmdUI)
{
    CKolliView* view = GetKolliView();
    const bool recording = view && view->m_bRecording;
    CheckButton(IDC_KOLLI_ZURUECK, BST_UNCHECKED);
    if (CWnd* button = m_wndPlayBar.GetSafeHwnd() ? m_wndPlayBar.GetDlgItem(IDC_KOLLI_ZURUECK) : nullptr)
    {
        button->ShowWindow(recording ? SW_SHOW : SW_HIDE);
    }
}

void CKolliFrame::OnUpdateSlider(CCmdUI* pCmdUI)
{
    CKolliView* view = GetKolliView();
    const bool recording = view && view->m_bRecording;
    pCmdUI->SetCheck(recording ? 1 : 0);
    if (CSliderCtrl* slider = GetSlider())
    {
        slider->ShowWindow(recording ? SW_SHOW : SW_HIDE);
    }
}

void CKolliFrame::OnSliderChanged()
{
    CKolliView* view = GetKolliView();
    CKesData* data = GetKesData();
    if (!view || !data)
    {
        return;
    }
    const double p = GetSliderPos();
    if (view->GetSensorTime() * 1000.0 == p)
    {
        return;
    }
    if (IsPlaying())
    {
        OnStop();
    }
    SetTimeRange(0.0, data->m_dKolliLaufEnde * 1000.0);
    ShowTime(p);
    const double t = p * 0.001;
    const int n = view->FindSKAtTime(t);
    if (t < 0.001)
    {
        view->ResetSimulation();
    }
    if (n != view->m_nAktSK)
    {
        view->m_nAktSK = n;
        ShowSKNumber(n);
        view->Jump_to_SK(n, true);
    }
    view->BroadcastSimulationTime(t);
    view->SetSimulationTime(t);
    CheckButton(IDC_KOLLI_PLAY, BST_UNCHECKED);
    CheckButton(IDC_KOLLI_STOP, BST_UNCHECKED);
}

void CKolliPlayBar::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    // Moving the slider from ShowTime can send further scroll messages; they are not handled again.
    if (g_bSliderGuard)
    {
        return;
    }
    g_bSliderGuard = true;
    auto* frame = DYNAMIC_DOWNCAST(CKolliFrame, GetParentFrame());
    if (frame && pScrollBar && reinterpret_cast<CWnd*>(pScrollBar)->GetSafeHwnd() == m_wndSlider.GetSafeHwnd())
    {
        frame->OnSliderChanged();
    }
    g_bSliderGuard = false;
}

void CKolliFrame::OnFzg(UINT nID)
{
    CKolliView* view = GetKolliView();
    CKesData* data = GetKesData();
    const int i = static_cast<int>(nID) - IDC_KOLLI_FZG_FIRST;
    if (!view || !data || i < 0 || i >= CKolliView::kFzg)
    {
        return;
    }
    CKolliDat& kd = view->KolliDat();
    kd.m_bFzgAktiv[i] = !kd.m_bFzgAktiv[i];
    // The on switch is saved with the document.
    data->UPa(i).mEin = kd.m_bFzgAktiv[i] ? 1 : 0;
    data->SetModifiedFlag(TRUE);
    view->ShowFzg(i, true);
    view->UpdateAuslaufVisibility(i, true);
    if (View3D::Scene() && view->Follows3D())
    {
        view->UpdateVehicle3DItems(i);
    }
}

void CKolliFrame::OnUpdateFzg(CCmdUI* pCmdUI)
{
    CKolliView* view = GetKolliView();
    CKesData* data = GetKesData();
    const int i = static_cast<int>(pCmdUI->m_nID) - IDC_KOLLI_FZG_FIRST;
    if (!view || !data || i < 0 || i >= CKolliView::kFzg)
    {
        return;
    }
    CKolliDat& kd = view->KolliDat();
    // A vehicle without data has nothing to show or to collide with: its button is off and disabled.
    const bool present = view->FzgVorhanden(i);
    const bool takesPart = data->UPa(i).mEin == 1 && present;
    if (takesPart != kd.m_bFzgAktiv[i])
    {
        kd.m_bFzgAktiv[i] = takesPart;
        view->ShowFzg(i, true);
    }
    pCmdUI->Enable(present ? TRUE : FALSE);
    pCmdUI->SetCheck(kd.m_bFzgAktiv[i] ? 1 : 0);
}

LRESULT CKolliFrame::OnToolbarHighlight(WPARAM, LPARAM lParam)
{
    const int id = static_cast<int>(lParam);
    if ((id == IDC_KOLLI_EXPORT && m_wndPlayBar.m_nHighlightId == -1) ||
        (id == -1 && m_wndPlayBar.m_nHighlightId == IDC_KOLLI_EXPORT))
    {
        m_wndPlayBar.m_nHighlightId = id;
        if (m_wndPlayBar.GetSafeHwnd())
        {
            m_wndPlayBar.Invalidate(TRUE);
            m_wndPlayBar.UpdateWindow();
        }
    }
    return 0;
}

// --- Closing ---------------------------------------------------------------------------------------------------

void CKolliFrame::OnCancelCmd()
{
    OnClose();
}

void CKolliFrame::OnClose()
{
    CKolliView* view = GetKolliView();
    if (view)
    {
        if (CKesData* data = GetKesData(); data && data->mMovieFrame != this)
        {
            data->mAssistent.ContinueExternIfCurrPageIs(KesAssist::StepCollisionDone, -1, -1);
        }
        if (view->m_bInPump)
        {
            view->m_bCloseRequested = true;
            return;
        }
    }
    CMvFrame::OnClose();
}

void CKolliFrame::OnDestroy()
{
    CKolliView* view = GetKolliView();
    if (view)
    {
        if (view->m_bInPump)
        {
            view->m_bDestroyRequested = true;
            return;
        }
        view->CloseDialogs();
    }
    NotifyClosed();
    CMvFrame::OnDestroy();
}

void CKolliFrame::NotifyClosed()
{
    CKesData* data = GetKesData();
    if (data && View3D::GetActive3DView())
    {
        data->SendBroadcastMessage(UM_KOLLI_FRAME_CLOSED, 0, 1, this);
    }
}
