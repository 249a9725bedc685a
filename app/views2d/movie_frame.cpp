#include "app/views2d/movie_frame.h"

#include "app/dialogs/docking_tool_bar.h"
#include "app/dialogs/kes_pictures.h"

#include "app/views2d/sonder_punkt.h"
#include "app/views2d/uhr_gross.h"
#include "app/views2d/zeit_setzer.h"

#include "app/ids/kes_ids.h"
#include "app/view3d/geometry_helpers.h"
#include "app/view3d/play_bar_strings.h"
#include "app/views2d/movie_strings.h"
#include "app/views2d/movie_view.h"
#include "app/views2d/play_bar_layout.h"
#include "app/views2d/print_scale_dlg.h"
#include "app/views2d/view3d_services.h"
#include "platform/basilo/kes_cfg.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/kes_messages.h"
#include "platform/basilo/ui_helpers.h"
#include "platform/kesmv/mv_fzg.h"
#include "platform/mfc/afx.h"
#include "platform/mfc/dialog_template.h"

#include <algorithm>
#include <cmath>
#include <set>

IMPLEMENT_DYNAMIC(CMoviePlayBar, CDialogBar)
IMPLEMENT_DYNCREATE(CMovieFrame, CMvFrame)

BEGIN_MESSAGE_MAP(CMoviePlayBar, CDialogBar)
ON_WM_HSCROLL()
ON_WM_PAINT()
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CMovieFrame, CMvFrame)
ON_MESSAGE(UM_TIME_CHANGED, &CMovieFrame::OnDataTimeChanged)
ON_COMMAND(IDC_PLAY_BEGINN, &CMovieFrame::OnBeginn)
ON_COMMAND(IDC_PLAY_ZURUECK, &CMovieFrame::OnZurueck)
ON_COMMAND(ID_PLAY_ZURUECK100, &CMovieFrame::OnZurueck100)
ON_COMMAND(ID_PLAY_ZURUECK1000, &CMovieFrame::OnZurueck1000)
ON_COMMAND(ID_PLAY_ZURUECK2000, &CMovieFrame::OnZurueck2000)
ON_COMMAND(ID_PLAY_TOGGLE, &CMovieFrame::OnPlayToggle)
ON_COMMAND(IDC_PLAY_PLAY, &CMovieFrame::OnPlay)
ON_COMMAND(IDC_PLAY_VOR, &CMovieFrame::OnVor)
ON_COMMAND(ID_PLAY_VOR100, &CMovieFrame::OnVor100)
ON_COMMAND(ID_PLAY_VOR1000, &CMovieFrame::OnVor1000)
ON_COMMAND(ID_PLAY_VOR2000, &CMovieFrame::OnVor2000)
ON_COMMAND(IDC_PLAY_ENDE, &CMovieFrame::OnEnde)
ON_COMMAND(IDC_PLAY_STOP, &CMovieFrame::StopPlayback)
ON_COMMAND(IDC_PLAY_NULLPUNKT, &CMovieFrame::OnNullpunkt)
ON_COMMAND(IDC_PLAY_ERKENNUNG, &CMovieFrame::OnErkennungspunkt)
ON_COMMAND(IDC_PLAY_REAKTION, &CMovieFrame::OnReaktionspunkt)
ON_COMMAND(IDC_PLAY_BREMSPUNKT, &CMovieFrame::OnBremspunkt)
ON_COMMAND(IDC_PLAY_SCHWELLPHASE, &CMovieFrame::OnSchwellphase)
ON_COMMAND(IDC_PLAY_DEFINIERT, &CMovieFrame::OnDefinierterPunkt)
ON_MESSAGE(UM_PLAY_LOOP, &CMovieFrame::RunPlayLoop)
ON_WM_DESTROY()
ON_WM_CREATE()
ON_UPDATE_COMMAND_UI(IDC_PLAY_ZURUECK, &CMovieFrame::OnUpdateZurueck)
ON_UPDATE_COMMAND_UI(IDC_PLAY_VOR, &CMovieFrame::OnUpdateVor)
ON_WM_TIMER()
ON_MESSAGE(UM_PLAY_STOP, &CMovieFrame::OnPlayStopMsg)
ON_MESSAGE(UM_FAHRLINIE_KOPIEREN, &CMovieFrame::OnFahrlinieKopieren)
ON_WM_CLOSE()
ON_MESSAGE(UM_TOOLBAR_HIGHLIGHT, &CMovieFrame::OnToolbarHighlightCheck)
ON_COMMAND_EX(ID_MV_BAR_MOVIE, &CMovieFrame::OnBarCheck)
ON_COMMAND_EX(ID_MV_BAR_DARST, &CMovieFrame::OnBarCheck)
ON_COMMAND_EX(ID_MV_BAR_DARST_2, &CMovieFrame::OnBarCheck)
ON_UPDATE_COMMAND_UI(ID_MV_BAR_MOVIE, &CMovieFrame::OnUpdateBarMenu)
ON_UPDATE_COMMAND_UI(ID_MV_BAR_DARST, &CMovieFrame::OnUpdateBarMenu)
ON_UPDATE_COMMAND_UI(ID_MV_BAR_DARST_2, &CMovieFrame::OnUpdateBarMenu)
ON_COMMAND(ID_MV_PRT_OPT, &CMovieFrame::OnMvPrtOpt)
ON_UPDATE_COMMAND_UI(ID_MV_PRT_OPT, &CMovieFrame::OnUpdateMvPrtOpt)
ON_COMMAND(ID_MV_PAN_LINKS, &CMovieFrame::OnMvPan_Left)
ON_COMMAND(ID_MV_PAN_RECHTS, &CMovieFrame::OnMvPan_Right)
ON_COMMAND(ID_MV_PAN_OBEN, &CMovieFrame::OnMvPan_Up)
ON_COMMAND(ID_MV_PAN_UNTEN, &CMovieFrame::OnMvPan_Down)
END_MESSAGE_MAP()

namespace
{
// The frames that live; a play loop checks its own frame here at every turn, so a loop whose frame was destroyed
// while it pumped messages ends without touching the frame (and other frames' loops are not affected).
std::set<const CMovieFrame*>& LiveFrames()
{
    static std::set<const CMovieFrame*> frames;
    return frames;
}

int g_nAutoRepeatId = 0;
DWORD g_dwAutoRepeatStart = 0;
bool g_bScrollGuard = false;
constexpr UINT kAutoRepeatPeriodMs = 10;
constexpr DWORD kAutoRepeatDelayMs = 250;

constexpr DWORD kFlatPush = BS_PUSHBUTTON | BS_FLAT | WS_CHILD;
} // namespace

// The status-line prompts and tool tips (after the line break) of the movie's commands, shown by the menus and by
// the movie tool bar.
void CMovieFrame::RegisterCommandPrompts()
{
    AfxSetStringResources({
        {ID_MV_AMPELN, "Verkehrsampeln darstellen\nAmpel"},
        {ID_MV_VIERECKVERFAHREN, "Stra\xC3\x9F"
                                 "envermessung (Viereckverfahren)\nViereckverfahren"},
        {ID_KOORDINATENANZEIGE, "Koordinatenanzeige\nKoordinatenanzeige"},
        {ID_MV_MENTOVIS, "Visualisierung Fahrerverhalten\nVisualisierung Fahrerverhalten"},
        {ID_MV_LENKEN, "Fahrlinie editieren (Lenkman\xC3\xB6ver)\n Lenkwinkel-Eingabe "},
        {ID_MV_VIEWANGLE, "Berechnung der Blickwinkel\xC3\xA4nderung\nBlickwinkel\xC3\xA4nderung"},
        {ID_MV_MASSSTAB, "Ma\xC3\x9F"
                         "stab f\xC3\xBCr den Druck des Movie einstellen\nMa\xC3\x9F"
                         "stab"},
        {ID_MV_SICHTLINIEN, "Sichtlinien von einem Fzg. zum anderen zeichen\nSehstrahl"},
        {ID_MV_EINSTELLUNGEN, "Einstellungen f\xC3\xBCr das Movie\nMovieeinstellungen"},
        {ID_FIXIEREN, "Fahrzeuge an momentaner Position zeichnen\nFzg Fixieren"},
        {ID_KURVEN_NULLPUNKT, "Kurven vom aktuellen Zeitpunkt in den Nullpunkt schieben\nKurven in Nullpunkt"},
        {ID_SIMULATIONSDATEN, "zeitabh\xC3\xA4ngihe Simulationsdaten: Teilbremsfaktoren Lenken, Bremsen, Gasgeben "
                              "etc.\nSimulationsdaten"},
        {ID_FZG_FILLED, "Fahrzeuge farbig ausgef\xC3\xBCllt EIN-AUS\n ausgef\xC3\xBCllte Darstellung EIN-AUS"},
        {ID_MV_DREIECKSVERFAHREN, "Linienobjekt mittels Dreiecksverfahren zeichnen\nDreiecksverfahren-Objekt"},
    });
}

void CMovieFrame::RegisterResources()
{
    static bool done = false;
    if (done)
    {
        return;
    }
    done = true;
    AfxDlgTemplate bar;
    bar.dwStyle = WS_CHILD;
    bar.rect = PlayBarDlu(0, 0, 606, 18);
    bar.items = {
        {IDC_PLAY_BEGINN, "Button", kPlayBarPushRadio | BS_BITMAP, "", PlayBarDlu(4, 3, 30, 11)},
        {IDC_PLAY_ZURUECK, "Button", kPlayBarPushRadio, "<", PlayBarDlu(36, 3, 12, 11)},
        {IDC_PLAY_SLIDER, "msctls_trackbar32", TBS_HORZ | TBS_NOTICKS | WS_CHILD, "", PlayBarDlu(50, 1, 132, 15)},
        {IDC_PLAY_VOR, "Button", kPlayBarPushRadio, ">", PlayBarDlu(184, 3, 12, 11)},
        {IDC_PLAY_ENDE, "Button", kPlayBarPushRadio | BS_BITMAP, "", PlayBarDlu(198, 3, 30, 11)},
        {IDC_PLAY_PLAY, "Button", kPlayBarPushRadio | BS_BITMAP, "", PlayBarDlu(230, 3, 30, 11)},
        {IDC_PLAY_STOP, "Button", kPlayBarPushRadio | BS_BITMAP, "", PlayBarDlu(262, 3, 30, 11)},
        {IDC_PLAY_ERKENNUNG, "Button", kFlatPush, "E", PlayBarDlu(298, 3, 10, 11)},
        {IDC_PLAY_REAKTION, "Button", kFlatPush, "R", PlayBarDlu(309, 3, 10, 11)},
        {IDC_PLAY_SCHWELLPHASE, "Button", kFlatPush, "S", PlayBarDlu(320, 3, 10, 11)},
        {IDC_PLAY_BREMSPUNKT, "Button", kFlatPush, "B", PlayBarDlu(331, 3, 10, 11)},
        {IDC_PLAY_DEFINIERT, "Button", kFlatPush, "D", PlayBarDlu(342, 3, 10, 11)},
        {IDC_PLAY_NULLPUNKT, "Button", kFlatPush | BS_BITMAP, "", PlayBarDlu(353, 3, 6, 6)},
        {IDC_PLAY_ZEIT, "Static", SS_RIGHT | SS_CENTERIMAGE | SS_SUNKEN | WS_CHILD, "1000,000 s ",
         PlayBarDlu(360, 2, 35, 14)},
        {static_cast<UINT>(-1), "Static", SS_RIGHT | SS_CENTERIMAGE | WS_CHILD, "Movie (Kinematik)",
         PlayBarDlu(457, 2, 128, 15)},
    };
    AfxSetDialogTemplate(IDD_MOVIE_PLAYBAR, bar);
    RegisterPlayBarStrings();
    RegisterCommandPrompts();
    CToolBar::SetResource(IDR_MOVIE_TOOLBAR, CSize(40, 36),
                          {ID_MV_VIEWANGLE, ID_MV_SICHTLINIEN, ID_MV_VIERECKVERFAHREN, ID_MV_DREIECKSVERFAHREN, 12368,
                           12369, 12370, 12371, 12372, 12373, 12374, 12375});
    const std::vector<UINT> movieButtons{ID_MV_VIEWANGLE, ID_MV_SICHTLINIEN, ID_MV_VIERECKVERFAHREN,
                                         ID_MV_DREIECKSVERFAHREN};
    CToolBar::SetResource(IDR_MOVIE_TB_GROSS, CSize(40, 36), movieButtons);
    CToolBar::SetResource(IDR_MOVIE_TB_MITTEL, CSize(30, 27), movieButtons);
    CToolBar::SetResource(IDR_MOVIE_TB_KLEIN, CSize(20, 18), movieButtons);
    std::vector<UINT> first, second;
    for (UINT i = 0; i < 8; ++i)
    {
        first.push_back(ID_FZG_EIN_AUS_FIRST + i);
        second.push_back(ID_FZG_EIN_AUS_FIRST + 8 + i);
    }
    CToolBar::SetResource(IDR_DARST_KLEIN, CSize(20, 18), first);
    CToolBar::SetResource(IDR_DARST_GROSS, CSize(40, 36), second);
    CToolBar::SetResource(IDR_DARST_MITTEL, CSize(30, 27), first);
}

CMovieFrame::CMovieFrame()
{
    RegisterResources();
    RegisterKesPictures();
    LiveFrames().insert(this);
}

CMovieFrame::~CMovieFrame()
{
    LiveFrames().erase(this);
}

int CMovieFrame::GetAutoRepeatId()
{
    return g_nAutoRepeatId;
}

CMovieView* CMovieFrame::GetMovieView() const
{
    if (auto* view = DYNAMIC_DOWNCAST(CMovieView, GetActiveView()))
    {
        return view;
    }
    return DYNAMIC_DOWNCAST(CMovieView, GetDlgItem(AFX_IDW_PANE_FIRST));
}

CKesData* CMovieFrame::GetKesData() const
{
    CMovieView* view = GetMovieView();
    return view ? view->GetKesData() : nullptr;
}

int CMovieFrame::RoundToInt(double x)
{
    return ::RoundToInt(x);
}

double CMovieFrame::TimeToSliderPos(double t) const
{
    CKesData* data = GetKesData();
    const double start = data ? data->m_Koord.GetStartTime() : 0.0;
    return (start - t) * 1000.0;
}

double CMovieFrame::SliderPosToTime(double pos) const
{
    CKesData* data = GetKesData();
    const double start = data ? data->m_Koord.GetStartTime() : 0.0;
    const double x = start * 1000.0 - pos;
    const double r = x >= 0.0 ? std::floor(x + 0.5) : -std::floor(0.5 - x);
    return r * 0.001;
}

CSliderCtrl* CMovieFrame::GetSlider() const
{
    return m_wndPlayBar.GetSlider();
}

double CMovieFrame::GetSliderPos() const
{
    return m_wndPlayBar.GetSliderPos();
}

void CMovieFrame::SetSliderRange(double min, double max)
{
    m_wndPlayBar.SetSliderRange(RoundToInt(min), RoundToInt(max));
}

CString CMovieFrame::GetTimeText() const
{
    CWnd* text = m_wndPlayBar.GetSafeHwnd() ? m_wndPlayBar.GetDlgItem(IDC_PLAY_ZEIT) : nullptr;
    CString value;
    if (text)
    {
        text->GetWindowText(value);
    }
    return value;
}

void CMovieFrame::ShowTime(double pos)
{
    CKesData* data = GetKesData();
    if (data)
    {
        data->mMovieZeit = 1;
    }
    const int p = RoundToInt(pos);
    const long long ms = static_cast<long long>(SliderPosToTime(p) * 1000.0);
    CString text;
    text.Format("%7.3f s ", static_cast<double>(ms) * 0.001);
    if (CWnd* field = m_wndPlayBar.GetSafeHwnd() ? m_wndPlayBar.GetDlgItem(IDC_PLAY_ZEIT) : nullptr)
    {
        field->SetWindowText(text);
    }
    if (CSliderCtrl* slider = GetSlider(); slider && slider->GetPos() != p)
    {
        slider->SetPos(p);
    }
    CUhrGross::RememberTimeText(text);
    CUhrGross::SetTimeText(text);
}

BOOL CMovieFrame::IsPlaying() const
{
    return GetSafeHwnd() && m_wndPlayBar.IsChecked(IDC_PLAY_PLAY);
}

void CMovieFrame::CheckButton(int id, int state)
{
    m_wndPlayBar.CheckButton(id, state);
}

void CMovieFrame::SetPlayCheck(int state)
{
    if (GetSafeHwnd())
    {
        CheckButton(IDC_PLAY_PLAY, state);
    }
}

int CMovieFrame::GetPlayPriority()
{
    switch (KesCfg.mPriority)
    {
    case 0:
        return THREAD_PRIORITY_TIME_CRITICAL;
    case 2:
        return THREAD_PRIORITY_NORMAL;
    default:
        return THREAD_PRIORITY_LOWEST;
    }
}

void CMovieFrame::GetToolbarList(std::vector<UINT>& list) const
{
    for (CControlBar* bar : CMvFrame::GetToolbarList())
    {
        list.push_back(static_cast<UINT>(bar->GetDlgCtrlID()));
    }
    list.push_back(IDW_MOVIE_TOOLBAR);
    list.push_back(IDW_DARST_TOOLBAR);
    list.push_back(IDW_DARST_TOOLBAR2);
}

void CMovieFrame::SetToolbarImages()
{
    // Button size, the image strips of the movie toolbar and of the two display toolbars (0: none), and the
    // toolbar resources, by the configured icon size.
    struct Size
    {
        int w, h;
        UINT movieBitmap, darstBitmap, darst2Bitmap;
        UINT movieResource, darstResource;
    };
    Size size{16, 15, 0, 0, 0, IDR_MOVIE_TB_MITTEL, IDR_DARST_MITTEL};
    if (KesCfg.mIcongroesseGross)
    {
        size = Size{40,
                    36,
                    IDB_MOVIE_GROSS,
                    IDB_DIA_FZG_1_8_GROSS,
                    IDB_DIA_FZG_9_16_GROSS,
                    IDR_MOVIE_TB_GROSS,
                    IDR_DARST_GROSS};
    }
    else if (KesCfg.mIcongroesseMittel)
    {
        size = Size{30,
                    27,
                    IDB_MOVIE_MITTEL,
                    IDB_DIA_FZG_1_8_MITTEL,
                    IDB_DIA_FZG_9_16_MITTEL,
                    IDR_MOVIE_TB_MITTEL,
                    IDR_DARST_MITTEL};
    }
    else if (KesCfg.mIcongroesseKlein)
    {
        size = Size{20,
                    18,
                    IDB_MOVIE_KLEIN,
                    IDB_DIA_FZG_1_8_KLEIN,
                    IDB_DIA_FZG_9_16_KLEIN,
                    IDR_MOVIE_TB_KLEIN,
                    IDR_DARST_KLEIN};
    }
    constexpr COLORREF kTransparent = kPictureTransparent;
    const struct
    {
        CXTrueColorToolBar* bar;
        UINT bitmap;
        int buttons;
    } bars[] = {{&m_wndMovieToolBar, size.movieBitmap, 4},
                {&m_wndDarstToolBar, size.darstBitmap, 8},
                {&m_wndDarstToolBar2, size.darst2Bitmap, 8}};
    for (const auto& entry : bars)
    {
        if (!entry.bar->GetSafeHwnd())
        {
            continue;
        }
        entry.bar->SetFullColorImage(entry.bitmap, kTransparent, size.w, size.h);
        entry.bar->SetImageDimensions(size.w, size.h);
        entry.bar->SetBorders(0, 0, 0, 0);
        entry.bar->Brighten_Disabled_LayerBar(102);
        entry.bar->Brighten_Hot_Images(240, 255);
        entry.bar->AttachImages(entry.buttons);
    }
    if (m_wndMovieToolBar.GetSafeHwnd() && m_wndMovieToolBar.LoadToolBar(size.movieResource))
    {
        static constexpr UINT kMovie[] = {ID_MV_VIEWANGLE, ID_MV_SICHTLINIEN, ID_MV_VIERECKVERFAHREN,
                                          ID_MV_DREIECKSVERFAHREN};
        for (int i = 0; i < 4; ++i)
        {
            m_wndMovieToolBar.SetButtonInfo(i, kMovie[i], TBBS_BUTTON, i);
        }
        m_wndMovieToolBar.SetSizes(CSize(size.w + 7, size.h + 6), CSize(size.w, size.h));
    }
    for (int b = 0; b < 2; ++b)
    {
        CDarstToolBar& bar = b == 0 ? static_cast<CDarstToolBar&>(m_wndDarstToolBar) : m_wndDarstToolBar2;
        if (!bar.GetSafeHwnd() || !bar.LoadToolBar(size.darstResource))
        {
            continue;
        }
        for (int i = 0; i < 8; ++i)
        {
            bar.SetButtonInfo(i, ID_FZG_EIN_AUS_FIRST + static_cast<UINT>(8 * b + i), TBBS_BUTTON, i);
        }
        bar.SetSizes(CSize(size.w + 7, size.h + 6), CSize(size.w, size.h));
        bar.UpdateButtons(-1);
    }
    if (GetSafeHwnd())
    {
        RecalcLayout(TRUE);
    }
}

BOOL CMovieFrame::BuildControlBars()
{
    if (!CreateDockingToolBar(m_wndMovieToolBar, this, IDW_MOVIE_TOOLBAR, IDR_MOVIE_TOOLBAR,
                              MovieString(IDS_MOVIE_TOOLBAR)))
    {
        return FALSE;
    }
    CKesData* data = GetKesData();
    if (m_wndDarstToolBar.Create(this, data))
    {
        DockControlBar(&m_wndDarstToolBar, AFX_IDW_DOCKBAR_TOP);
    }
    if (m_wndDarstToolBar2.Create(this, data))
    {
        DockControlBar(&m_wndDarstToolBar2, AFX_IDW_DOCKBAR_TOP);
    }
    DockControlBar(&m_wndMovieToolBar, AFX_IDW_DOCKBAR_TOP);
    if (!m_wndPlayBar.Create(this, IDD_MOVIE_PLAYBAR, CBRS_BOTTOM | CBRS_TOOLTIPS | CBRS_FLYBY, IDD_MOVIE_PLAYBAR))
    {
        return FALSE;
    }
    m_wndPlayBar.m_wndSlider.SubclassDlgItem(IDC_PLAY_SLIDER, &m_wndPlayBar);
    const struct
    {
        CBitmap* bitmap;
        UINT resource;
        int button;
    } images[] = {{&m_bmpBeginn, IDB_PLAY_BEGINN, IDC_PLAY_BEGINN},
                  {&m_bmpEnde, IDB_PLAY_ENDE, IDC_PLAY_ENDE},
                  {&m_bmpPlay, IDB_PLAY_PLAY, IDC_PLAY_PLAY},
                  {&m_bmpStop, IDB_PLAY_STOP, IDC_PLAY_STOP}};
    for (const auto& image : images)
    {
        CWnd* button = m_wndPlayBar.GetDlgItem(image.button);
        if (button && image.bitmap->LoadBitmap(image.resource))
        {
            button->SendMessage(BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(image.bitmap->GetSafeHandle()));
        }
    }
    OnNullpunkt();
    if (data)
    {
        data->mMovieFrame = this;
    }
    return TRUE;
}

int CMovieFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CMvFrame::OnCreate(lpCreateStruct) == -1)
    {
        return -1;
    }
    SetToolbarImages();
    if (CMovieView* view = GetMovieView())
    {
        view->SetMovieTime(0, 1);
    }
    if (CKesData* data = GetKesData())
    {
        data->RegisterBroadcastWnd(this);
    }
    // The movie tools wrap into rows when the main window is narrower than the bar.
    if (CWnd* parent = GetParent(); parent && m_wndMovieToolBar.GetSafeHwnd())
    {
        CRect client;
        parent->GetClientRect(&client);
        if (m_wndMovieToolBar.RearrangeToolbar(client) > 1)
        {
            RecalcLayout(TRUE);
        }
    }
    return 0;
}

void CMovieFrame::StopPlayback()
{
    if (::GetThreadPriority(::GetCurrentThread()) != THREAD_PRIORITY_NORMAL)
    {
        ::SetThreadPriority(::GetCurrentThread(), THREAD_PRIORITY_NORMAL);
    }
    CheckButton(IDC_PLAY_PLAY, BST_UNCHECKED);
    CheckButton(IDC_PLAY_STOP, BST_UNCHECKED);
    if (CMovieView* view = GetMovieView())
    {
        view->SetMovieTime(SliderPosToTime(GetSliderPos()), 1);
        if (view->GetSafeHwnd())
        {
            view->SetFocus();
        }
    }
}

void CMovieFrame::GotoSliderPos(int id, double pos, int release)
{
    if (release)
    {
        CheckButton(id, BST_UNCHECKED);
    }
    ShowTime(pos);
    StopPlayback();
    CMovieView* view = GetMovieView();
    if (view)
    {
        view->SetMovieTime(SliderPosToTime(pos), 1);
        view->RestartPlayClock();
    }
    CKesData* data = GetKesData();
    if (View3D::GetActive3DView() && data && data->m3DAnsichtOffen)
    {
        View3D::Update3DView();
    }
    RunPlayLoop();
    if (view && view->GetSafeHwnd())
    {
        view->SetFocus();
    }
    if (m_nPendingClose == 1 && !m_bPlayLoopActive)
    {
        m_nPendingClose = 0;
        OnCloseFrame();
    }
}

void CMovieFrame::Step(int delta, int id, int release)
{
    if (GetSlider())
    {
        GotoSliderPos(id, m_wndPlayBar.SteppedPos(delta), release);
    }
}

void CMovieFrame::OnBeginn()
{
    if (CSliderCtrl* slider = GetSlider())
    {
        GotoSliderPos(IDC_PLAY_BEGINN, slider->GetRangeMin(), 1);
    }
}

void CMovieFrame::OnZurueck()
{
    Step(-1, IDC_PLAY_ZURUECK, 0);
}

void CMovieFrame::OnZurueck100()
{
    Step(-100, IDC_PLAY_ZURUECK, 1);
}

void CMovieFrame::OnZurueck1000()
{
    Step(-1000, IDC_PLAY_ZURUECK, 1);
}

void CMovieFrame::OnZurueck2000()
{
    Step(-2000, IDC_PLAY_ZURUECK, 1);
}

void CMovieFrame::OnVor()
{
    Step(1, IDC_PLAY_VOR, 0);
}

void CMovieFrame::OnVor100()
{
    Step(100, IDC_PLAY_VOR, 1);
}

void CMovieFrame::OnVor1000()
{
    Step(1000, IDC_PLAY_VOR, 1);
}

void CMovieFrame::OnVor2000()
{
    Step(2000, IDC_PLAY_VOR, 1);
}

void CMovieFrame::OnEnde()
{
    if (CSliderCtrl* slider = GetSlider())
    {
        GotoSliderPos(IDC_PLAY_ENDE, slider->GetRangeMax(), 1);
    }
}

void CMovieFrame::OnNullpunkt()
{
    GotoSliderPos(IDC_PLAY_NULLPUNKT, TimeToSliderPos(0), 1);
}

void CMovieFrame::OnPlayToggle()
{
    if (!m_wndPlayBar.GetSafeHwnd() || !m_wndPlayBar.GetDlgItem(IDC_PLAY_PLAY))
    {
        return;
    }
    SetPlayCheck(IsPlaying() ? BST_UNCHECKED : BST_CHECKED);
    if (IsPlaying())
    {
        OnPlay();
    }
    else
    {
        StopPlayback();
    }
}

void CMovieFrame::OnPlay()
{
    m_bPlayAllowed = true;
    CKesData* data = GetKesData();
    if (data)
    {
        data->mMovieZeit = 1;
    }
    // The play button starts the loop; a call from elsewhere (the 3D frame, a command) presses it first.
    SetPlayCheck(BST_CHECKED);
    ::SetThreadPriority(::GetCurrentThread(), GetPlayPriority());
    CSliderCtrl* slider = GetSlider();
    double start = GetSliderPos();
    if (slider && slider->GetPos() >= slider->GetRangeMax())
    {
        start = 0;
    }
    CMovieView* view = GetMovieView();
    if (view)
    {
        view->SetMovieTime(SliderPosToTime(start), 1);
        view->RestartPlayClock();
    }
    if (!m_bPlayAllowed)
    {
        return;
    }
    const CMovieFrame* self = this;
    RunPlayLoop();
    if (!LiveFrames().count(self) || !m_bPlayAllowed)
    {
        return;
    }
    if (view && view->GetSafeHwnd())
    {
        view->SetFocus();
    }
    if (m_nPendingClose == 1)
    {
        m_nPendingClose = 0;
        CMvFrame::OnClose();
    }
}

LRESULT CMovieFrame::RunPlayLoop(WPARAM, LPARAM)
{
    const CMovieFrame* self = this;
    CKesData* data = GetKesData();
    CMovieView* view = GetMovieView();
    if (data)
    {
        data->mMovieZeit = 1;
    }
    m_bPlayLoopActive = true;
    while (LiveFrames().count(self) && m_bPlayAllowed)
    {
        if (!IsPlaying() || m_nPendingClose != 0 || !view)
        {
            m_bPlayLoopActive = false;
            break;
        }
        MoviePlayRules rules;
        rules.start = data ? data->m_Koord.GetStartTime() : 0.0;
        rules.end = data ? data->m_Koord.GetEndTime() : 0.0;
        rules.autoRepeat = KesCfg.mAutoRepeat;
        rules.stopAtZero = KesCfg.mStopinNull;
        rules.secondsPerTick = CMovieView::PlayClockFactor();
        const MoviePlayStep step = view->NextPlayStep(rules);
        if (step.atEnd)
        {
            ShowTime(TimeToSliderPos(step.t));
            view->SetMovieTime(step.t, 1);
            StopPlayback();
            m_bPlayLoopActive = false;
            return 0;
        }
        if (step.repeated)
        {
            ShowTime(TimeToSliderPos(step.t));
            view->SetMovieTime(step.t, 1);
        }
        if (step.stop)
        {
            StopPlayback();
        }
        if (step.show)
        {
            ShowTime(TimeToSliderPos(step.t));
            view->SetMovieTime(step.t, 1);
        }
        ProcessEvents();
    }
    if (LiveFrames().count(self))
    {
        m_bPlayLoopActive = false;
    }
    return 0;
}

void CMovieFrame::OnSliderMoved()
{
    CMovieView* view = GetMovieView();
    CKesData* data = GetKesData();
    if (!view || !data)
    {
        return;
    }
    const double position = GetSliderPos();
    if (TimeToSliderPos(view->GetTime()) == position)
    {
        return;
    }
    if (IsPlaying())
    {
        StopPlayback();
    }
    SetSliderRange(0, (data->m_Koord.GetStartTime() - data->m_Koord.GetEndTime()) * 1000.0);
    ShowTime(position);
    view->SetMovieTime(SliderPosToTime(position), 1);
    data->m_Koord.FillData(-1, 2.718281828459045, SliderPosToTime(position), this);
}

LRESULT CMovieFrame::OnDataTimeChanged(WPARAM, LPARAM)
{
    CKesData* data = GetKesData();
    CMovieView* view = GetMovieView();
    if (!data || !view)
    {
        return 0;
    }
    const double x = TimeToSliderPos(data->m_Koord.GetTime());
    if (x != GetSliderPos())
    {
        ShowTime(x);
        view->SetMovieTime(SliderPosToTime(x), 0);
    }
    return 0;
}

void CMovieFrame::OnUpdateZurueck(CCmdUI* pCmdUI)
{
    CSliderCtrl* slider = GetSlider();
    pCmdUI->Enable(slider && slider->GetPos() != slider->GetRangeMin());
    pCmdUI->SetCheck(g_nAutoRepeatId == IDC_PLAY_ZURUECK ? 1 : 0);
}

void CMovieFrame::OnUpdateVor(CCmdUI* pCmdUI)
{
    CSliderCtrl* slider = GetSlider();
    pCmdUI->Enable(slider && slider->GetPos() != slider->GetRangeMax());
    pCmdUI->SetCheck(g_nAutoRepeatId == IDC_PLAY_VOR ? 1 : 0);
}

BOOL CMovieFrame::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_LBUTTONDOWN)
    {
        if (CKesData* data = GetKesData(); data && data->mMovieZeit == 0)
        {
            data->mMovieZeit = 1;
        }
        const int id = pMsg->hwnd ? ::GetDlgCtrlID(pMsg->hwnd) : 0;
        const bool onBar = pMsg->hwnd && ::GetParent(pMsg->hwnd) == m_wndPlayBar.GetSafeHwnd();
        if (onBar && (id == IDC_PLAY_ZURUECK || id == IDC_PLAY_VOR))
        {
            g_nAutoRepeatId = id;
            SetTimer(static_cast<UINT_PTR>(id), kAutoRepeatPeriodMs, nullptr);
        }
        if (onBar && id == IDC_PLAY_ZEIT)
        {
            CString text;
            m_wndPlayBar.GetDlgItemText(IDC_PLAY_ZEIT, text);
            CZeitSetzer::Open(GetKesData(), text, GetMovieView(), this);
        }
    }
    else if (pMsg->message == WM_RBUTTONDOWN)
    {
        const int id = pMsg->hwnd ? ::GetDlgCtrlID(pMsg->hwnd) : 0;
        if (pMsg->hwnd && ::GetParent(pMsg->hwnd) == m_wndPlayBar.GetSafeHwnd() && id == IDC_PLAY_DEFINIERT)
        {
            CSonderPunkt::Open(GetKesData());
        }
    }
    return CMvFrame::PreTranslateMessage(pMsg);
}

void CMovieFrame::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == IDC_PLAY_ZURUECK || nIDEvent == IDC_PLAY_VOR)
    {
        if ((::GetAsyncKeyState(VK_LBUTTON) & 0x8000) == 0)
        {
            g_nAutoRepeatId = 0;
            KillTimer(nIDEvent);
            g_dwAutoRepeatStart = 0;
        }
        else if (g_dwAutoRepeatStart == 0 || ::GetTickCount() - g_dwAutoRepeatStart >= kAutoRepeatDelayMs)
        {
            if (g_dwAutoRepeatStart == 0)
            {
                g_dwAutoRepeatStart = ::GetTickCount();
            }
            if (nIDEvent == IDC_PLAY_VOR)
            {
                OnVor();
            }
            else
            {
                OnZurueck();
            }
        }
    }
    CMvFrame::OnTimer(nIDEvent);
}

void CMovieFrame::ShowPointMenu(UINT textId, UINT firstCommand)
{
    CKesData* data = GetKesData();
    CMenu menu;
    menu.CreatePopupMenu();
    CString format = MovieString(textId);
    format += " ";
    format += MovieString(IDS_FZG_KURZ);
    format += " %i";
    for (int n = 0; data && n < CMovieView::kFzg; ++n)
    {
        if (data->UPa(n).mEin)
        {
            CString item;
            item.Format(format, n + 1);
            menu.AppendMenu(MF_STRING, firstCommand + static_cast<UINT>(n), item);
        }
    }
    POINT cursor{};
    ::GetCursorPos(&cursor);
    menu.TrackPopupMenu(TPM_RIGHTALIGN, cursor.x, cursor.y, this);
    menu.DestroyMenu();
}

void CMovieFrame::OnErkennungspunkt()
{
    ShowPointMenu(IDS_ERKENNUNG, ID_PUNKT_ERKENNUNG_FIRST);
}

void CMovieFrame::OnReaktionspunkt()
{
    ShowPointMenu(IDS_REAKTION, ID_PUNKT_REAKTION_FIRST);
}

void CMovieFrame::OnBremspunkt()
{
    ShowPointMenu(IDS_BREMSPUNKT, ID_PUNKT_BREMS_FIRST);
}

void CMovieFrame::OnSchwellphase()
{
    ShowPointMenu(IDS_SCHWELLPHASE, ID_PUNKT_SCHWELL_FIRST);
}

void CMovieFrame::GotoDefinedPoint(bool with3D)
{
    CKesData* data = GetKesData();
    CMovieView* view = GetMovieView();
    if (!data || !view || !data->mSonderPunkt.mDefiniert)
    {
        return;
    }
    const CKesData::SonderPunkt& point = data->mSonderPunkt;
    if (point.mModus == 12598)
    {
        const int k = std::clamp(point.mFahrzeug - 1, 0, CMovieView::kFzg - 1);
        const CWegZeitDat copy = data->WZDat(k);
        const int phase = std::clamp(point.mPhase, 0, CWegZeitDat::kPhasen);
        double t = (!with3D && point.mDatenEnde) ? copy.ZeitMinPos() : copy.mZeitPunkt[phase];
        t += data->UPa(k).mZeitOffset;
        GotoPointPosition(with3D ? ID_PLAY_TOGGLE : 2000, with3D, TimeToSliderPos(t));
        return;
    }
    // The fixed time is a time of the document's axis: it is held within the shown vehicles' data there (their time
    // offsets included, as the movie's own range and the defined-point dialog count them) and taken to the slider.
    double hi = 0.0, lo = 0.0;
    for (int n = 0; n < CMovieView::kFzg; ++n)
    {
        CMvFzg* fzg = view->GetFzg(n);
        if (fzg && fzg->IsVisible() && data->WZDat(n).DatenVorhanden(-1))
        {
            const double offset = data->UPa(n).mZeitOffset;
            hi = std::max(hi, data->WZDat(n).ZeitMaxPos() + offset);
            lo = std::min(lo, data->WZDat(n).ZeitMinPos() + offset);
        }
    }
    const double c = std::max(lo, std::min(hi, point.mZeit));
    GotoPointPosition(ID_PLAY_TOGGLE, with3D, TimeToSliderPos(c));
}

void CMovieFrame::GotoPointPosition(int id, bool with3D, double pos)
{
    // The 3D frame follows the movie with the same slider positions; it moves first, so that it stops with it.
    if (with3D)
    {
        View3D::SetPlayTime(ID_PLAY_TOGGLE, pos, 0);
    }
    GotoSliderPos(id, pos, 0);
}

void CMovieFrame::OnDefinierterPunkt()
{
    GotoDefinedPoint(false);
}

void CMovieFrame::DefinierterPunkt(int mode)
{
    GotoDefinedPoint(mode == 1);
}

LRESULT CMovieFrame::OnPlayStopMsg(WPARAM, LPARAM)
{
    StopPlayback();
    return 0;
}

LRESULT CMovieFrame::OnFahrlinieKopieren(WPARAM, LPARAM)
{
    if (IsPlaying())
    {
        StopPlayback();
    }
    return 0;
}

LRESULT CMovieFrame::OnToolbarHighlightCheck(WPARAM, LPARAM lParam)
{
    const int id = static_cast<int>(lParam);
    if (id != m_wndPlayBar.m_nHighlightId && ((m_wndPlayBar.m_nHighlightId == -1 && id == IDC_PLAY_PLAY) ||
                                              (m_wndPlayBar.m_nHighlightId == IDC_PLAY_PLAY && id == -1)))
    {
        m_wndPlayBar.m_nHighlightId = id;
        if (m_wndPlayBar.GetSafeHwnd())
        {
            m_wndPlayBar.Invalidate(TRUE);
        }
    }
    return 0;
}

void CMovieFrame::OnCloseFrame()
{
    if (m_bPlayLoopActive)
    {
        m_nPendingClose = 1;
        return;
    }
    CMvFrame::OnClose();
}

BOOL CMovieFrame::OnBarCheck(UINT nID)
{
    return CFrameWnd::OnBarCheck(nID);
}

void CMovieFrame::OnUpdateBarMenu(CCmdUI* pCmdUI)
{
    OnUpdateControlBarMenu(pCmdUI);
}

void CMovieFrame::OnMvPrtOpt()
{
    CMovieView* view = GetMovieView();
    if (!view)
    {
        return;
    }
    if (view->GetPrtOptDlg() == &m_PrtOpt)
    {
        view->SetPrtOptDlg(nullptr);
    }
    else
    {
        view->SetPrtOptDlg(&m_PrtOpt);
        m_PrtOpt.UpdateDialog();
    }
    view->Invalidate(FALSE);
}

void CMovieFrame::OnUpdateMvPrtOpt(CCmdUI* pCmdUI)
{
    CMovieView* view = GetMovieView();
    pCmdUI->Enable(view != nullptr);
    pCmdUI->SetCheck(view && view->GetPrtOptDlg() == &m_PrtOpt ? 1 : 0);
}

void CMovieFrame::Pan(int dx, int dy)
{
    CMovieView* view = GetMovieView();
    if (!view || !(view->GetViewScale() > 0.0))
    {
        return;
    }
    const CSize client = view->GetClientSize();
    const MvPoint centre = view->GetViewCentre();
    view->SaveViewTransf();
    view->SetViewCentre(MvPoint{centre.x + dx * kPanShare * client.cx / view->GetViewScale(),
                                centre.y + dy * kPanShare * client.cy / view->GetViewScale()});
    view->Invalidate(FALSE);
}

void CMovieFrame::OnDestroyFrame()
{
    // A play loop further up the stack ends at its next turn without touching the frame: its guard is cleared
    // and the play button released here, so the frame can go at once.
    m_bPlayAllowed = false;
    CKesData* data = GetKesData();
    CMovieView* view = GetMovieView();
    if (view && view->GetSafeHwnd() && data)
    {
        data->UnregisterBroadcastWnd(this);
    }
    if (m_bPlayLoopActive)
    {
        m_nPendingClose = 2;
    }
    CheckButton(IDC_PLAY_PLAY, BST_UNCHECKED);
    if (view && view->GetPrtOptDlg() == &m_PrtOpt)
    {
        view->SetPrtOptDlg(nullptr);
    }
    CZeitSetzer::CloseFor(this);
    // The marked point is opened on the main window and would outlive the data it writes.
    CSonderPunkt::CloseFor(data);
    if (data)
    {
        data->mMovieZeit = 0;
        if (data->mMovieFrame == this)
        {
            data->mMovieFrame = nullptr;
        }
    }
    View3D::DestroyFrameFollowing(this);
    CMvFrame::OnDestroy();
}

CSliderCtrl* CMoviePlayBar::GetSlider() const
{
    return m_wndSlider.GetSafeHwnd() ? const_cast<CSliderCtrl*>(&m_wndSlider) : nullptr;
}

double CMoviePlayBar::GetSliderPos() const
{
    CSliderCtrl* slider = GetSlider();
    return slider ? static_cast<double>(slider->GetPos()) : 0.0;
}

void CMoviePlayBar::SetSliderRange(int lo, int hi)
{
    CSliderCtrl* slider = GetSlider();
    if (slider && (slider->GetRangeMin() != lo || slider->GetRangeMax() != hi))
    {
        slider->SetRange(lo, hi, TRUE);
    }
}

int CMoviePlayBar::SteppedPos(int delta) const
{
    CSliderCtrl* slider = GetSlider();
    if (!slider)
    {
        return 0;
    }
    const int target = slider->GetPos() + delta;
    return delta < 0 ? std::max(target, slider->GetRangeMin()) : std::min(target, slider->GetRangeMax());
}

bool CMoviePlayBar::IsChecked(int id) const
{
    return GetSafeHwnd() && GetDlgItem(id) && IsDlgButtonChecked(id) == BST_CHECKED;
}

void CMoviePlayBar::CheckButton(int id, int state)
{
    if (GetSafeHwnd() && GetDlgItem(id))
    {
        CheckDlgButton(id, static_cast<UINT>(state));
    }
}

void CMoviePlayBar::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    if (g_bScrollGuard)
    {
        return;
    }
    g_bScrollGuard = true;
    auto* frame = DYNAMIC_DOWNCAST(CMovieFrame, GetParentFrame());
    if (frame && pScrollBar && reinterpret_cast<CWnd*>(pScrollBar)->GetSafeHwnd() == m_wndSlider.GetSafeHwnd())
    {
        frame->OnSliderMoved();
    }
    g_bScrollGuard = false;
}

void CMoviePlayBar::OnPaint()
{
    CPaintDC dc(this);
    if (m_nHighlightId < 0)
    {
        return;
    }
    CWnd* control = GetDlgItem(m_nHighlightId);
    if (!control)
    {
        return;
    }
    CRect bar, rect;
    GetWindowRect(&bar);
    control->GetWindowRect(&rect);
    rect.OffsetRect(-bar.left, -bar.top);
    rect.InflateRect(1, 1);
    CPen pen(PS_SOLID, 2, RGB(255, 140, 0));
    CPen* old = dc.SelectObject(&pen);
    dc.MoveTo(rect.left, rect.top);
    dc.LineTo(rect.right, rect.top);
    dc.LineTo(rect.right, rect.bottom);
    dc.LineTo(rect.left, rect.bottom);
    dc.LineTo(rect.left, rect.top);
    dc.SelectObject(old);
}
