// C3D_Frame: the MDI child frame of the 3D view, with the play bar (time slider, time display, step buttons). The
// frame owns no clock: at its creation it binds itself to the frame of the 2D view that drives the 3D view (the
// document data's m3DQuelle: 0 the movie frame, 1 the collision frame), forwards its step commands to that owner
// frame, whose commands carry the same ids, and shows the time the owner and the 3D view hand it.
//
// Time and slider: the slider counts milliseconds. Following the movie (source mode 0) position 0 is the movie's
// start time S (the largest) and position p is the time S - p / 1000; following the collision run (mode 1) the
// position is the time x 1000. With any other source the frame has no owner and every conversion gives 0.
//
// Ownership: the tool bar, the play bar, its button pictures and the slider belong to the frame; the owner frame is
// borrowed and never changes after creation; commands reach it only while its window exists.
#pragma once

#include "app/view3d/source_views.h"
#include "platform/basilo/x_true_color_tool_bar.h"
#include "platform/kesmv/mv_frame.h"
#include "platform/mfc/controls.h"
#include "platform/mfc/dialog_bar.h"
#include "platform/mfc/gdi_object.h"

#include <array>
#include <vector>

class CKesData;

// Ids of the 3D frame's play bars (dialogs 592 and 598) and their controls, the same as the owner frames' commands.
enum C3DFrameIds : UINT
{
    IDD_3D_PLAYBAR_MOVIE = 592,
    IDD_3D_PLAYBAR_KOLLI = 598,
    IDC_3D_BEGINN = 16521,
    IDC_3D_ZURUECK = 16522,
    IDC_3D_VOR = 16523,
    IDC_3D_ENDE = 16524,
    IDC_3D_PLAY = 16525,
    IDC_3D_STOP = 16527,
    IDC_3D_NULLPUNKT = 16528,
    IDC_3D_ZEIT = 16529,
    IDC_3D_SLIDER = 16530,
    IDC_3D_ERKENNUNG = 16510,
    IDC_3D_REAKTION = 16511,
    IDC_3D_BREMSPUNKT = 16512,
    IDC_3D_SCHWELLPHASE = 12600,
    IDC_3D_DEFINIERT = 12601,
    ID_3D_ZURUECK100 = 16531,
    ID_3D_VOR100 = 16532,
    ID_3D_VOR1000 = 16543,
    ID_3D_ZURUECK1000 = 16544,
    ID_3D_VOR2000 = 16545,
    ID_3D_ZURUECK2000 = 16546,
    // The 3D tool bar's button layouts for the icon sizes large, medium-large (also the one without a size set) and
    // medium, with their image strips. The bar's window id is the command ID_3D_TOOLBAR that shows and hides it.
    IDR_3D_TOOLBAR = 616,
    IDR_3D_TOOLBAR_MITTEL = 699,
    IDR_3D_TOOLBAR_KLEIN = 648,
    IDB_3D_TOOLBAR_GROSS = 646,
    IDB_3D_TOOLBAR_MITTEL = 678,
    IDB_3D_TOOLBAR_KLEIN = 647,
    // The tool bar's title.
    IDS_3D_TOOLBAR = 16870,
};

class C3D_PlayBar : public CDialogBar
{
    DECLARE_DYNAMIC(C3D_PlayBar)
public:
    C3D_PlayBar() = default;
    // A scroll message of the time slider moves the frame's time, then takes the default course. Messages that
    // arrive while one is handled (the slider moved again on the way) are dropped, for all 3D play bars at once.
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);

protected:
    DECLARE_MESSAGE_MAP()
};

class C3D_Frame : public CMvFrame
{
    DECLARE_DYNCREATE(C3D_Frame)
public:
    static constexpr int kSourceMovie = kThreeDSourceMovie;
    static constexpr int kSourceKolli = kThreeDSourceKolli;

    C3D_Frame();
    static const CRuntimeClass* GetThisClass() { return RUNTIME_CLASS(C3D_Frame); }
    static UINT GetFrameResourceId();

    // The slider's range from RoundToInt(from) to RoundToInt(to); the track bar is redrawn only when it changed.
    void SetTimeRange(double from, double to);
    // The time of a slider position in the display (whole milliseconds, "%7.3f s "), and the slider moved there.
    void ShowTime(double sliderPos);
    // Unchecks the button when `release` is set, shows the time and stops the owner.
    void SetPlayTime(int buttonId, double sliderPos, int release);
    double TimeToSliderPos(double time) const;
    double SliderPosToTime(double sliderPos) const;
    double GetSliderPos() const;
    // The Stop button is released; a running movie, or the collision run, stops.
    void OnStop();

    // The slider was moved: following the movie, the movie frame goes to that position (its Play released);
    // following the collision run, the run stops and is shown and simulated at that time.
    void OnSliderMoved();
    // The tool bar's pictures, sizes and buttons for the configured icon size.
    void SetupToolBarImages();
    // The frame's bar ids: the base's bars, then the 3D tool bar.
    void GetToolbarList(std::vector<UINT>& list) const;
    // Command close (the tool bar's last button): the owner stops, the driving view's objects leave the 3D scene,
    // then the frame closes.
    void OnCloseFrame();
    // Destroys the open 3D view's frame when it follows `movieFrame` (the movie frame calls it as it goes).
    static void DestroyFrameFollowing(const CFrameWnd* movieFrame);

    CFrameWnd* GetOwnerFrame() const { return OwnerMovieFrame; }
    CFrameWnd* GetOwnerKolliFrame() const { return OwnerKolliFrame; }
    int GetSourceMode() const { return SourceMode; }
    C3D_PlayBar& GetPlayBar() { return PlayBar; }
    CXTrueColorToolBar& GetToolBar() { return mToolBar; }
    CSliderCtrl* GetSlider();
    CString GetTimeText();

    BOOL BuildControlBars() override;
    int OnCreate(LPCREATESTRUCT lpCreateStruct);

protected:
    // A step command of the play bar goes to the owner frame of the current mode.
    void OnStepCommand(UINT id);
    void OnSchwellphase();
    // Play: the owner frame plays (the movie's loop returns when playing ends, then the Play button is released).
    void OnPlay();
    // t = 0: the time display and slider at 0 and the owner stopped; the movie goes to its zero point.
    void OnNullpunkt();
    // Key X: the movie's play toggle.
    void OnPlayToggle();
    // "D": the movie goes to the user-defined point, and this frame with it.
    void OnDefinierterPunkt();
    void OnUpdateZurueck(CCmdUI* pCmdUI);
    void OnUpdateVor(CCmdUI* pCmdUI);
    void OnUpdateSlider(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

private:
    static void RegisterResources();
    // The keys of the 3D template; the frame takes them when it is loaded, before it is created.
    static void RegisterAccelerators();
    // The tool bar's button layouts and image strips (c3d_tool_bar.cpp).
    static void RegisterToolBarResources();
    BOOL CreateToolBar();
    // The owner frame that takes a command in the current mode; null without one.
    CFrameWnd* CommandOwner() const;

    CSliderCtrl* Slider = nullptr; // NOLINT(readability-identifier-naming): the given name
    // The track bar 16530 of the play bar, attached once the bar exists.
    CSliderCtrl mSliderCtrl;
    C3D_PlayBar PlayBar; // NOLINT(readability-identifier-naming): the given name
    CXTrueColorToolBar mToolBar;
    std::array<CBitmap, 4> ButtonBitmaps; // NOLINT(readability-identifier-naming): the given name
    CFrameWnd* OwnerMovieFrame = nullptr; // NOLINT(readability-identifier-naming): the given name
    CFrameWnd* OwnerKolliFrame = nullptr; // NOLINT(readability-identifier-naming): the given name
    int SourceMode = kSourceMovie;        // NOLINT(readability-identifier-naming): the given name
    CKesData* mData = nullptr;
    UINT mPlayBarId = IDD_3D_PLAYBAR_MOVIE;
    // The owner frame's window at creation: the owner counts only while that window is still the owner's.
    HWND mOwnerWindow = nullptr;
};
