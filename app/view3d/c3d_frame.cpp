#include "app/view3d/c3d_frame.h"

#include "app/dialogs/docking_tool_bar.h"
#include "app/ids/kes_ids.h"
#include "app/view3d/c3d_engine.h"
#include "app/view3d/c3d_view.h"
#include "app/view3d/geometry_helpers.h"
#include "app/view3d/play_bar_strings.h"
#include "app/view3d/scene_anchor.h"
#include "app/view3d/source_views.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/kes_messages.h"
#include "platform/kesmv/mv_view.h"
#include "platform/mfc/afx.h"
#include "platform/mfc/dialog_template.h"
#include "platform/mfc/frame_wnd.h"
#include "platform/win32/win_system.h"

#include <cmath>
#include <cstdio>

IMPLEMENT_DYNAMIC(C3D_PlayBar, CDialogBar)
IMPLEMENT_DYNCREATE(C3D_Frame, CMvFrame)

BEGIN_MESSAGE_MAP(C3D_PlayBar, CDialogBar)
ON_WM_HSCROLL()
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(C3D_Frame, CMvFrame)
ON_WM_CREATE()
ON_COMMAND_RANGE(IDC_3D_BEGINN, IDC_3D_ENDE, &C3D_Frame::OnStepCommand)
ON_COMMAND_RANGE(ID_3D_ZURUECK100, ID_3D_VOR100, &C3D_Frame::OnStepCommand)
ON_COMMAND_RANGE(ID_3D_VOR1000, ID_3D_ZURUECK2000, &C3D_Frame::OnStepCommand)
ON_COMMAND_RANGE(IDC_3D_ERKENNUNG, IDC_3D_BREMSPUNKT, &C3D_Frame::OnStepCommand)
ON_COMMAND(IDC_3D_SCHWELLPHASE, &C3D_Frame::OnSchwellphase)
ON_COMMAND(IDC_3D_STOP, &C3D_Frame::OnStop)
ON_COMMAND(IDC_3D_PLAY, &C3D_Frame::OnPlay)
ON_COMMAND(IDC_3D_NULLPUNKT, &C3D_Frame::OnNullpunkt)
ON_COMMAND(ID_PLAY_TOGGLE, &C3D_Frame::OnPlayToggle)
ON_COMMAND(IDC_3D_DEFINIERT, &C3D_Frame::OnDefinierterPunkt)
ON_COMMAND(IDCLOSE, &C3D_Frame::OnCloseFrame)
ON_COMMAND_EX(ID_3D_TOOLBAR, &CFrameWnd::OnBarCheck)
ON_UPDATE_COMMAND_UI(ID_3D_TOOLBAR, &CFrameWnd::OnUpdateControlBarMenu)
ON_UPDATE_COMMAND_UI(IDC_3D_ZURUECK, &C3D_Frame::OnUpdateZurueck)
ON_UPDATE_COMMAND_UI(IDC_3D_VOR, &C3D_Frame::OnUpdateVor)
ON_UPDATE_COMMAND_UI(IDC_3D_SLIDER, &C3D_Frame::OnUpdateSlider)
END_MESSAGE_MAP()

namespace
{
constexpr double kMsPerSecond = 1000.0;

// The dialog units of the play bar turned into the desktop's pixels (6 x 13 pixels per 4 x 8 units).
CRect Dlu(int x, int y, int w, int h)
{
    return CRect(x * 3 / 2, y * 13 / 8, (x + w) * 3 / 2, (y + h) * 13 / 8);
}

constexpr DWORD kPushRadio = BS_AUTORADIOBUTTON | BS_PUSHLIKE | BS_FLAT | WS_CHILD;
constexpr DWORD kFlatPush = BS_PUSHBUTTON | BS_FLAT | WS_CHILD;
constexpr DWORD kTimeText = SS_RIGHT | SS_CENTERIMAGE | SS_SUNKEN | WS_CHILD;
constexpr DWORD kSlider = TBS_HORZ | TBS_NOTICKS | WS_CHILD;

// The play bar that follows the movie: the step buttons, the marked-point buttons and t = 0.
AfxDlgTemplate MoviePlayBar()
{
    AfxDlgTemplate bar;
    bar.dwStyle = WS_CHILD;
    bar.rect = Dlu(0, 0, 606, 18);
    bar.items = {
        {IDC_3D_BEGINN, "Button", kPushRadio | BS_BITMAP, "", Dlu(4, 3, 30, 11)},
        {IDC_3D_ZURUECK, "Button", kPushRadio, "<", Dlu(36, 3, 12, 11)},
        {IDC_3D_SLIDER, "msctls_trackbar32", kSlider, "", Dlu(50, 1, 132, 15)},
        {IDC_3D_VOR, "Button", kPushRadio, ">", Dlu(184, 3, 12, 11)},
        {IDC_3D_ENDE, "Button", kPushRadio | BS_BITMAP, "", Dlu(198, 3, 30, 11)},
        {IDC_3D_PLAY, "Button", kPushRadio | BS_BITMAP, "", Dlu(230, 3, 30, 11)},
        {IDC_3D_STOP, "Button", kPushRadio | BS_BITMAP, "", Dlu(262, 3, 30, 11)},
        {IDC_3D_ERKENNUNG, "Button", kFlatPush, "E", Dlu(298, 3, 10, 11)},
        {IDC_3D_REAKTION, "Button", kFlatPush, "R", Dlu(309, 3, 10, 11)},
        {IDC_3D_SCHWELLPHASE, "Button", kFlatPush, "S", Dlu(320, 3, 10, 11)},
        {IDC_3D_BREMSPUNKT, "Button", kFlatPush, "B", Dlu(331, 3, 10, 11)},
        {IDC_3D_DEFINIERT, "Button", kFlatPush, "D", Dlu(342, 3, 10, 11)},
        {IDC_3D_NULLPUNKT, "Button", kFlatPush | BS_BITMAP, "", Dlu(353, 3, 6, 6)},
        {IDC_3D_ZEIT, "Static", kTimeText, "1000,000 s ", Dlu(360, 2, 35, 14)},
        {static_cast<UINT>(-1), "Static", SS_RIGHT | SS_CENTERIMAGE | WS_CHILD, "Movie (Kinematik)",
         Dlu(457, 2, 128, 15)},
    };
    return bar;
}

// The play bar that follows the collision run: the step, play and stop buttons, End after Stop.
AfxDlgTemplate KolliPlayBar()
{
    AfxDlgTemplate bar;
    bar.dwStyle = WS_CHILD;
    bar.rect = Dlu(0, 0, 776, 18);
    bar.items = {
        {IDC_3D_BEGINN, "Button", kPushRadio | BS_BITMAP, "", Dlu(4, 3, 30, 11)},
        {IDC_3D_ZURUECK, "Button", kPushRadio, "<", Dlu(36, 3, 12, 11)},
        {IDC_3D_SLIDER, "msctls_trackbar32", kSlider, "", Dlu(50, 1, 78, 15)},
        {IDC_3D_VOR, "Button", kPushRadio, ">", Dlu(130, 3, 12, 11)},
        {IDC_3D_PLAY, "Button", kPushRadio | BS_BITMAP, "", Dlu(144, 3, 30, 11)},
        {IDC_3D_STOP, "Button", kPushRadio | BS_BITMAP, "", Dlu(176, 3, 30, 11)},
        {IDC_3D_ENDE, "Button", kPushRadio | BS_BITMAP, "", Dlu(208, 3, 30, 11)},
        {IDC_3D_ZEIT, "Static", kTimeText, "1000,000 s ", Dlu(242, 2, 35, 14)},
        {static_cast<UINT>(-1), "Static", SS_RIGHT | SS_CENTERIMAGE | WS_CHILD, "Kollision - Auslaufsimulation",
         Dlu(627, 2, 128, 15)},
    };
    return bar;
}
// Whether the owner frame plays: its Play button (the same id in the movie's and the collision run's play bars) is
// pressed while its play loop or run goes on.
bool OwnerPlays(const CFrameWnd& owner)
{
    const CWnd* play = owner.GetDescendantWindow(IDC_3D_PLAY);
    return play != nullptr && play->SendMessage(BM_GETCHECK) == BST_CHECKED;
}

// Set while a slider message is handled, for every 3D play bar.
bool gSliderMoving = false;
} // namespace

C3D_Frame::C3D_Frame()
{
    RegisterAccelerators();
}

void C3D_Frame::RegisterAccelerators()
{
    const BYTE key = FVIRTKEY;
    const BYTE ctrl = FVIRTKEY | FCONTROL;
    // "+" and "-" as typed, and as the keypad's keys.
    AfxSetAcceleratorResource(IDR_3D, {{key, VK_PRIOR, ID_3D_NARROW_VIEW},
                                       {key, VK_NEXT, ID_3D_WIDEN_VIEW},
                                       {0, '+', ID_3D_MOVE_FORWARD},
                                       {key, VK_ADD, ID_3D_MOVE_FORWARD},
                                       {0, '-', ID_3D_MOVE_BACK},
                                       {key, VK_SUBTRACT, ID_3D_MOVE_BACK},
                                       {key, VK_NUMPAD2, ID_3D_PAN_UP},
                                       {key, VK_NUMPAD8, ID_3D_PAN_DOWN},
                                       {key, VK_NUMPAD4, ID_3D_PAN_LEFT},
                                       {key, VK_NUMPAD6, ID_3D_PAN_RIGHT},
                                       {ctrl, VK_NUMPAD2, ID_3D_TURN_UP},
                                       {ctrl, VK_NUMPAD8, ID_3D_TURN_DOWN},
                                       {ctrl, VK_NUMPAD4, ID_3D_TURN_LEFT},
                                       {ctrl, VK_NUMPAD6, ID_3D_TURN_RIGHT},
                                       {key, 'X', ID_PLAY_TOGGLE}});
}

UINT C3D_Frame::GetFrameResourceId()
{
    return IDR_3D;
}

void C3D_Frame::RegisterResources()
{
    // The movie frame registers the same movie play bar where it is built; either registration serves both.
    if (AfxFindDialogTemplate(IDD_3D_PLAYBAR_MOVIE) == nullptr)
    {
        AfxSetDialogTemplate(IDD_3D_PLAYBAR_MOVIE, MoviePlayBar());
    }
    if (AfxFindDialogTemplate(IDD_3D_PLAYBAR_KOLLI) == nullptr)
    {
        AfxSetDialogTemplate(IDD_3D_PLAYBAR_KOLLI, KolliPlayBar());
    }
    RegisterPlayBarStrings();
    // The tool tips (and status-line prompts) of the tool bar's camera and view buttons.
    AfxSetStringResources({
        {ID_3D_NARROW_VIEW, "Vergr\xC3\xB6\xC3\x9F"
                            "ert das Bild"},
        {ID_3D_WIDEN_VIEW, "Verkleinert das Bild"},
        {ID_3D_PAN_UP, "Bildausschnitt nach oben (z-Achse) verschieben"},
        {ID_3D_PAN_DOWN, "Bildausschnitt nach unten (z-Achse) verschieben"},
        {ID_3D_MOVE_FORWARD, "Bildausschnitt nach vorne (y-Achse) verschieben"},
        {ID_3D_MOVE_BACK, "Bildausschnitt nach hinten (y-Achse) verschieben"},
        {ID_3D_PAN_LEFT, "Bildausschnitt nach links (x-Achse) verschieben"},
        {ID_3D_PAN_RIGHT, "Bildausschnitt nach rechts (x-Achse) verschieben"},
        {ID_3D_TURN_RIGHT, "Kamera nach rechts (um die z-Achse) drehen"},
        {ID_3D_TURN_LEFT, "Kamera nach links (um die z-Achse) drehen"},
        {ID_3D_TURN_UP, "Kamera nach oben (in Richtung z+) drehen"},
        {ID_3D_TURN_DOWN, "Kamera nach unten (in Richtung z-)  drehen"},
        {ID_3D_CAMERA_DIALOG, "Kameraeinstellungen"},
        {ID_3D_LIGHT_DIALOG, "Lichtquelle positionieren"},
        {ID_3D_VIEW_ZX, "Z - X Ebene darstellen (Blick entlang der y-Achse)"},
        {ID_3D_VIEW_ZY, "Z - Y Ebene darstellen (Blick entlang der x-Achse)"},
        {ID_3D_VIEW_TOP, "Y - X Ebene darstellen (Draufsicht, (Blick entlang der z-Achse))"},
        {ID_3D_VIEW_3D, "3-dimensional darstellen (x-Achse nach rechts, y-Achse nach hinten, z-Achse nach oben)"},
        // The menu command that shows or hides the tool bar.
        {ID_3D_TOOLBAR, "Schaltet das 3D-Toolbar ein/aus\n3D-Tools"},
    });
}

int C3D_Frame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    RegisterResources();
    RegisterToolBarResources();
    // The owner is known before the bars are built: the play bar's template depends on the source.
    CKesData* data = nullptr;
    if (auto* context = static_cast<CCreateContext*>(lpCreateStruct->lpCreateParams);
        context != nullptr && context->m_pCurrentDoc != nullptr)
    {
        CWnd* main = AfxGetMainWnd();
        data = main != nullptr ? reinterpret_cast<CKesData*>(main->SendMessage(
                                     UM_GET_KESDATA, 0, reinterpret_cast<LPARAM>(context->m_pCurrentDoc)))
                               : nullptr;
    }
    const int source = data != nullptr ? data->m3DQuelle : kSourceMovie;
    CMvView* sourceView = nullptr;
    if (source == kSourceMovie)
    {
        sourceView = SourceViews().GetActiveMovieView();
        OwnerMovieFrame = sourceView != nullptr ? sourceView->GetParentFrame() : nullptr;
    }
    else if (source == kSourceKolli)
    {
        sourceView = SourceViews().GetActiveKolliView();
        OwnerKolliFrame = sourceView != nullptr ? sourceView->GetParentFrame() : nullptr;
    }
    SourceMode = source == kSourceKolli ? kSourceKolli : kSourceMovie;
    const CFrameWnd* owner = CommandOwner();
    mOwnerWindow = owner != nullptr ? owner->GetSafeHwnd() : nullptr;
    mPlayBarId = source != kSourceMovie ? IDD_3D_PLAYBAR_KOLLI : IDD_3D_PLAYBAR_MOVIE;
    mData = data;
    if (CMvFrame::OnCreate(lpCreateStruct) == -1)
    {
        return -1;
    }
    LoadToolbarPosition();
    EnableToolTips(TRUE);
    if (SourceMode == kSourceMovie && data != nullptr)
    {
        SetTimeRange(0.0, (data->mStartZeit - data->mEndZeit) * kMsPerSecond);
    }
    else
    {
        ShowTime(0.0);
    }
    SetupToolBarImages();
    return 0;
}

BOOL C3D_Frame::BuildControlBars()
{
    if (!CreateToolBar())
    {
        return FALSE;
    }
    if (!PlayBar.Create(this, mPlayBarId, CBRS_BOTTOM | CBRS_TOOLTIPS | CBRS_FLYBY, mPlayBarId))
    {
        return FALSE;
    }
    mSliderCtrl.SubclassDlgItem(IDC_3D_SLIDER, &PlayBar);
    const UINT pictures[] = {IDB_PLAY_BEGINN, IDB_PLAY_ENDE, IDB_PLAY_PLAY, IDB_PLAY_STOP};
    const UINT buttons[] = {IDC_3D_BEGINN, IDC_3D_ENDE, IDC_3D_PLAY, IDC_3D_STOP};
    for (size_t i = 0; i < ButtonBitmaps.size(); ++i)
    {
        CWnd* button = PlayBar.GetDlgItem(static_cast<int>(buttons[i]));
        if (button != nullptr && ButtonBitmaps[i].LoadBitmap(pictures[i]))
        {
            button->SendMessage(BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(ButtonBitmaps[i].GetSafeHandle()));
        }
    }
    return TRUE;
}

BOOL C3D_Frame::CreateToolBar()
{
    CString title;
    if (!title.LoadString(IDS_3D_TOOLBAR) || title.IsEmpty())
    {
        title = "Darstellung";
    }
    if (!CreateDockingToolBar(mToolBar, this, ID_3D_TOOLBAR, IDR_3D_TOOLBAR, title))
    {
        return FALSE;
    }
    DockControlBar(&mToolBar, AFX_IDW_DOCKBAR_TOP);
    return TRUE;
}

void C3D_Frame::GetToolbarList(std::vector<UINT>& list) const
{
    for (CControlBar* bar : CMvFrame::GetToolbarList())
    {
        list.push_back(static_cast<UINT>(bar->GetDlgCtrlID()));
    }
    list.push_back(ID_3D_TOOLBAR);
}

CSliderCtrl* C3D_Frame::GetSlider()
{
    Slider = mSliderCtrl.GetSafeHwnd() != nullptr ? &mSliderCtrl : nullptr;
    return Slider;
}

CString C3D_Frame::GetTimeText()
{
    CString text;
    if (CWnd* time = PlayBar.GetSafeHwnd() != nullptr ? PlayBar.GetDlgItem(IDC_3D_ZEIT) : nullptr)
    {
        time->GetWindowText(text);
    }
    return text;
}

void C3D_Frame::SetTimeRange(double from, double to)
{
    CSliderCtrl* slider = GetSlider();
    if (slider == nullptr)
    {
        return;
    }
    const int low = RoundToInt(from);
    const int high = RoundToInt(to);
    if (slider->GetRangeMin() != low || slider->GetRangeMax() != high)
    {
        slider->SetRange(low, high, TRUE);
    }
}

void C3D_Frame::ShowTime(double sliderPos)
{
    const int pos = RoundToInt(sliderPos);
    // Whole milliseconds, cut toward zero; the product is rounded first so that 4.007 s does not show as 4.006.
    const double ms = std::trunc(std::round(SliderPosToTime(pos) * kMsPerSecond * 1e6) / 1e6);
    char text[32];
    std::snprintf(text, sizeof(text), "%7.3f s ", ms / kMsPerSecond);
    if (CWnd* time = PlayBar.GetSafeHwnd() != nullptr ? PlayBar.GetDlgItem(IDC_3D_ZEIT) : nullptr)
    {
        time->SetWindowText(text);
    }
    if (CSliderCtrl* slider = GetSlider(); slider != nullptr && slider->GetPos() != pos)
    {
        slider->SetPos(pos);
    }
}

void C3D_Frame::SetPlayTime(int buttonId, double sliderPos, int release)
{
    if (release != 0 && PlayBar.GetSafeHwnd() != nullptr)
    {
        PlayBar.CheckDlgButton(buttonId, BST_UNCHECKED);
    }
    ShowTime(sliderPos);
    OnStop();
}

double C3D_Frame::TimeToSliderPos(double time) const
{
    switch (SourceMode)
    {
    case kSourceMovie:
        return mData != nullptr ? (mData->mStartZeit - time) * kMsPerSecond : 0.0;
    case kSourceKolli:
        return time * kMsPerSecond;
    default:
        return 0.0;
    }
}

double C3D_Frame::SliderPosToTime(double sliderPos) const
{
    switch (SourceMode)
    {
    case kSourceMovie:
        return mData != nullptr ? RoundToInt(mData->mStartZeit * kMsPerSecond - sliderPos) * 0.001 : 0.0;
    case kSourceKolli:
        return sliderPos * 0.001;
    default:
        return 0.0;
    }
}

double C3D_Frame::GetSliderPos() const
{
    CSliderCtrl* slider = const_cast<C3D_Frame*>(this)->GetSlider();
    return slider != nullptr ? static_cast<double>(slider->GetPos()) : 0.0;
}

CFrameWnd* C3D_Frame::CommandOwner() const
{
    CFrameWnd* owner = SourceMode == kSourceKolli ? OwnerKolliFrame : OwnerMovieFrame;
    if (owner == nullptr || mOwnerWindow == nullptr)
    {
        return owner;
    }
    // The owner frame may close before this frame does and free itself with its window: once its window has gone
    // it takes no more commands.
    return CWnd::FromHandlePermanent(mOwnerWindow) == owner ? owner : nullptr;
}

void C3D_Frame::OnStepCommand(UINT id)
{
    const bool movieOnly =
        id >= ID_3D_VOR1000 || (id >= IDC_3D_ERKENNUNG && id <= IDC_3D_BREMSPUNKT) || id == IDC_3D_SCHWELLPHASE;
    if (movieOnly && SourceMode != kSourceMovie)
    {
        return;
    }
    if (CFrameWnd* owner = CommandOwner(); owner != nullptr && owner->GetSafeHwnd() != nullptr)
    {
        owner->SendMessage(WM_COMMAND, id, 0);
    }
}

void C3D_Frame::OnPlay()
{
    CFrameWnd* owner = CommandOwner();
    if (owner == nullptr || owner->GetSafeHwnd() == nullptr)
    {
        return;
    }
    // The movie's play loop returns only when playing ends; this frame may have closed meanwhile, so nothing of it is
    // read before it is known to be there still.
    const HWND window = GetSafeHwnd();
    owner->SendMessage(WM_COMMAND, IDC_3D_PLAY, 0);
    if (window == nullptr || CWnd::FromHandlePermanent(window) != this)
    {
        return;
    }
    if (SourceMode == kSourceMovie && PlayBar.GetSafeHwnd() != nullptr)
    {
        PlayBar.CheckDlgButton(IDC_3D_PLAY, BST_UNCHECKED);
    }
}

void C3D_Frame::OnNullpunkt()
{
    SetPlayTime(IDC_3D_NULLPUNKT, TimeToSliderPos(0.0), 1);
    if (SourceMode != kSourceMovie)
    {
        return;
    }
    if (CFrameWnd* owner = CommandOwner(); owner != nullptr && owner->GetSafeHwnd() != nullptr)
    {
        owner->SendMessage(WM_COMMAND, IDC_3D_NULLPUNKT, 0);
    }
}

void C3D_Frame::OnPlayToggle()
{
    if (SourceMode != kSourceMovie)
    {
        return;
    }
    if (CFrameWnd* owner = CommandOwner(); owner != nullptr && owner->GetSafeHwnd() != nullptr)
    {
        owner->SendMessage(WM_COMMAND, ID_PLAY_TOGGLE, 0);
    }
}

void C3D_Frame::OnSchwellphase()
{
    OnStepCommand(IDC_3D_SCHWELLPHASE);
}

void C3D_Frame::OnStop()
{
    if (PlayBar.GetSafeHwnd() != nullptr)
    {
        PlayBar.CheckDlgButton(IDC_3D_STOP, BST_UNCHECKED);
    }
    CFrameWnd* owner = CommandOwner();
    if (owner == nullptr || owner->GetSafeHwnd() == nullptr)
    {
        return;
    }
    // The movie stops only while its play loop runs, which lasts as long as its Play button is pressed; the
    // collision frame's stop looks after its own state.
    if (SourceMode == kSourceKolli || OwnerPlays(*owner))
    {
        owner->SendMessage(WM_COMMAND, IDC_3D_STOP, 0);
    }
}

void C3D_Frame::OnDefinierterPunkt()
{
    if (SourceMode != kSourceMovie)
    {
        return;
    }
    if (CFrameWnd* owner = CommandOwner(); owner != nullptr && owner->GetSafeHwnd() != nullptr)
    {
        SourceViews().DefinierterPunkt(owner, 1);
    }
}

void C3D_Frame::OnSliderMoved()
{
    const double pos = GetSliderPos();
    CFrameWnd* owner = CommandOwner();
    if (SourceMode == kSourceMovie)
    {
        CMvView* movie = SourceViews().GetActiveMovieView();
        if (owner == nullptr || owner->GetSafeHwnd() == nullptr || movie == nullptr)
        {
            return;
        }
        if (TimeToSliderPos(movie->GetTime()) != pos)
        {
            ShowTime(pos);
        }
        SourceViews().GotoSliderPos(owner, IDC_3D_PLAY, pos, 1);
        return;
    }
    CMvView* kolli = SourceViews().GetActiveKolliView();
    if (kolli == nullptr || TimeToSliderPos(SourceViews().GetSensorTime(kolli)) == pos)
    {
        return;
    }
    if (owner != nullptr && owner->GetSafeHwnd() != nullptr && OwnerPlays(*owner))
    {
        OnStop();
    }
    SetTimeRange(0.0, mData != nullptr ? mData->m_dKolliLaufEnde * kMsPerSecond : 0.0);
    ShowTime(pos);
    const double time = SliderPosToTime(pos);
    // The run may pump messages; this frame may close meanwhile.
    const HWND window = GetSafeHwnd();
    SourceViews().BroadcastSimulationTime(kolli, time);
    SourceViews().SetSimulationTime(kolli, time);
    if (CWnd::FromHandlePermanent(window) == this && PlayBar.GetSafeHwnd() != nullptr)
    {
        PlayBar.CheckDlgButton(IDC_3D_PLAY, BST_UNCHECKED);
        PlayBar.CheckDlgButton(IDC_3D_STOP, BST_UNCHECKED);
    }
}

void C3D_PlayBar::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    if (gSliderMoving)
    {
        return;
    }
    gSliderMoving = true;
    const auto* control = reinterpret_cast<CWnd*>(pScrollBar);
    auto* frame = DYNAMIC_DOWNCAST(C3D_Frame, GetParentFrame());
    // The movie frame that takes the new time may close on the way, and this bar's frame with it.
    const HWND window = GetSafeHwnd();
    if (frame != nullptr && control != nullptr && control->GetDlgCtrlID() == IDC_3D_SLIDER)
    {
        frame->OnSliderMoved();
    }
    if (CWnd::FromHandlePermanent(window) == this)
    {
        CDialogBar::OnHScroll(nSBCode, nPos, pScrollBar);
    }
    gSliderMoving = false;
}

void C3D_Frame::OnUpdateZurueck(CCmdUI* pCmdUI)
{
    if (SourceMode == kSourceMovie)
    {
        CSliderCtrl* slider = GetSlider();
        pCmdUI->Enable(slider != nullptr && slider->GetPos() != slider->GetRangeMin());
        pCmdUI->SetCheck(0);
        return;
    }
    CMvView* kolli = SourceViews().GetActiveKolliView();
    CWnd* button = PlayBar.GetSafeHwnd() != nullptr ? PlayBar.GetDlgItem(IDC_3D_ZURUECK) : nullptr;
    if (kolli != nullptr && button != nullptr)
    {
        button->ShowWindow(SourceViews().SimulationAvailable(kolli) ? SW_SHOW : SW_HIDE);
    }
}

void C3D_Frame::OnUpdateVor(CCmdUI* pCmdUI)
{
    if (SourceMode != kSourceMovie)
    {
        return;
    }
    CSliderCtrl* slider = GetSlider();
    pCmdUI->Enable(slider != nullptr && slider->GetPos() != slider->GetRangeMax());
    pCmdUI->SetCheck(0);
}

void C3D_Frame::OnUpdateSlider(CCmdUI* pCmdUI)
{
    CMvView* kolli = SourceMode == kSourceKolli ? SourceViews().GetActiveKolliView() : nullptr;
    if (kolli == nullptr)
    {
        return;
    }
    const bool available = SourceViews().SimulationAvailable(kolli);
    pCmdUI->Enable(available);
    if (CSliderCtrl* slider = GetSlider())
    {
        slider->ShowWindow(available ? SW_SHOW : SW_HIDE);
    }
}

void C3D_Frame::OnCloseFrame()
{
    if (auto* view = DYNAMIC_DOWNCAST(C3D_View, GetActiveView()))
    {
        OnStop();
        SetupToolBarImages();
        view->DetachSourceObjects();
    }
    else
    {
        SetupToolBarImages();
    }
    CMvFrame::OnClose();
}

void C3D_Frame::DestroyFrameFollowing(const CFrameWnd* movieFrame)
{
    const C3D_Engine* scene = Get3DScene();
    C3D_View* view = scene != nullptr ? scene->View : nullptr;
    auto* frame = view != nullptr ? DYNAMIC_DOWNCAST(C3D_Frame, view->GetParentFrame()) : nullptr;
    if (movieFrame != nullptr && frame != nullptr && frame->GetOwnerFrame() == movieFrame &&
        frame->GetSafeHwnd() != nullptr)
    {
        frame->DestroyWindow();
    }
}
