// The MDI child frame of the movie: the play bar with the time slider, the step, play and stop buttons, the
// marked-point buttons and the time display; the movie toolbar and the two display toolbars; the play loop; and
// the one current time of the movie, which the slider, the time text and the movie view always show together.
//
// Time convention: the document's start time S is the largest time and the end time E the smallest; the slider
// counts whole milliseconds from the start, position (S - t) x 1000, so moving it to the right lowers the time.
//
// The play loop runs on the UI thread inside OnPlay and pumps messages after every turn; it takes the time from
// the tick count (the desktop's clock), never sleeps, and re-checks at every turn that its frame still lives, that
// the play button is still pressed and that no close is waiting. A close or destroy that arrives while it runs is
// carried out when it ends.
#pragma once

#include "app/ids/kes_ids.h"
#include "app/views2d/darst_tool_bar.h"
#include "platform/kesmv/mv_frame.h"
#include "platform/kesmv/mv_prt_opt_dlg.h"
#include "platform/mfc/dialog_bar.h"
#include "platform/mfc/gdi_object.h"
#include "platform/mfc/tool_bar.h"

#include "platform/mfc/controls.h"

class CKesData;
class CMovieView;

// Ids of the play bar (dialog 592) and the frame's commands.
enum MovieFrameIds : UINT
{
    IDD_MOVIE_PLAYBAR = 592,
    IDR_MOVIE_FRAME = 656,
    IDR_MOVIE_TOOLBAR = 607,
    IDW_MOVIE_TOOLBAR = 2405,
    IDC_PLAY_BEGINN = 16521,
    IDC_PLAY_ZURUECK = 16522,
    IDC_PLAY_VOR = 16523,
    IDC_PLAY_ENDE = 16524,
    IDC_PLAY_PLAY = 16525,
    IDC_PLAY_STOP = 16527,
    IDC_PLAY_NULLPUNKT = 16528,
    IDC_PLAY_ZEIT = 16529,
    IDC_PLAY_SLIDER = 16530,
    IDC_PLAY_ERKENNUNG = 16510,
    IDC_PLAY_REAKTION = 16511,
    IDC_PLAY_BREMSPUNKT = 16512,
    IDC_PLAY_SCHWELLPHASE = 12600,
    IDC_PLAY_DEFINIERT = 12601,
    ID_PLAY_ZURUECK100 = 16531,
    ID_PLAY_VOR100 = 16532,
    ID_PLAY_VOR1000 = 16543,
    ID_PLAY_ZURUECK1000 = 16544,
    ID_PLAY_VOR2000 = 16545,
    ID_PLAY_ZURUECK2000 = 16546,
    // First command ids of the vehicle popups of the marked-point buttons (vehicle n = id - first id).
    ID_PUNKT_REAKTION_FIRST = 2250,
    ID_PUNKT_ERKENNUNG_FIRST = 2266,
    ID_PUNKT_BREMS_FIRST = 2282,
    ID_PUNKT_SCHWELL_FIRST = 2575,
};

class CMoviePlayBar : public CDialogBar
{
    DECLARE_DYNAMIC(CMoviePlayBar)
public:
    CMoviePlayBar() = default;
    // The play-bar control drawn with a highlight frame, -1 for none.
    int m_nHighlightId = -1;
    // The time slider (control 16530), attached once the bar exists.
    CSliderCtrl m_wndSlider;

    // The slider once it is attached, else null.
    CSliderCtrl* GetSlider() const;
    // The slider's position; 0 without the slider.
    double GetSliderPos() const;
    // The slider's range set where it differs (the slider redrawn); nothing without the slider.
    void SetSliderRange(int lo, int hi);
    // The slider position `delta` steps from where it stands, held within the range; 0 without the slider.
    int SteppedPos(int delta) const;
    // Whether button `id` is checked; false while the bar or the button does not exist.
    bool IsChecked(int id) const;
    // Button `id` checked (BST_CHECKED) or not where the bar and the button exist.
    void CheckButton(int id, int state);

    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnPaint();

protected:
    DECLARE_MESSAGE_MAP()
};

class CMovieFrame : public CMvFrame
{
    DECLARE_DYNCREATE(CMovieFrame)
public:
    CMovieFrame();
    ~CMovieFrame() override;

    static const CRuntimeClass* GetThisClass() { return RUNTIME_CLASS(CMovieFrame); }
    // Registers the play bar, toolbar and menu resources of the movie frame (once).
    static void RegisterResources();

    CMovieView* GetMovieView() const;
    CKesData* GetKesData() const;

    // The conversions of the time convention, against the start time of the view's document data.
    double TimeToSliderPos(double t) const;
    double SliderPosToTime(double pos) const;
    // Rounds half away from zero with a bias of 0.500000001.
    static int RoundToInt(double x);

    void GotoSliderPos(int id, double pos, int release);
    void ShowTime(double pos);
    void SetSliderRange(double min, double max);
    double GetSliderPos() const;
    CSliderCtrl* GetSlider() const;
    BOOL IsPlaying() const;
    void SetPlayCheck(int state);
    // The thread priority of the "Priority" setting while playing.
    static int GetPlayPriority();
    // The frame's toolbar ids: the base list, then 2405, 2407 and 2408.
    void GetToolbarList(std::vector<UINT>& list) const;
    // Images, sizes and buttons of the three toolbars for the configured icon size.
    void SetToolbarImages();
    // The time text of the play bar ("%7.3f s ").
    CString GetTimeText() const;
    CMoviePlayBar& GetPlayBar() { return m_wndPlayBar; }
    CXTrueColorToolBar& GetMovieToolBar() { return m_wndMovieToolBar; }
    CDarstToolBar& GetDarstToolBar() { return m_wndDarstToolBar; }
    CDarstToolBar2& GetDarstToolBar2() { return m_wndDarstToolBar2; }
    bool IsPlayLoopActive() const { return m_bPlayLoopActive; }
    int GetPendingClose() const { return m_nPendingClose; }

    // The operations the 3D frame drives this frame's play bar with; each does what its button does.
    void Beginn() { OnBeginn(); }
    void Zurueck() { OnZurueck(); }
    void Zurueck100() { OnZurueck100(); }
    void Zurueck1000() { OnZurueck1000(); }
    void Zurueck2000() { OnZurueck2000(); }
    void Vor() { OnVor(); }
    void Vor100() { OnVor100(); }
    void Vor1000() { OnVor1000(); }
    void Vor2000() { OnVor2000(); }
    void Ende() { OnEnde(); }
    void Nullpunkt() { OnNullpunkt(); }
    void Play() { OnPlay(); }
    void Stop() { StopPlayback(); }
    void Erkennungspunkt() { OnErkennungspunkt(); }
    void Reaktionspunkt() { OnReaktionspunkt(); }
    void Bremspunkt() { OnBremspunkt(); }
    void Schwellphase() { OnSchwellphase(); }
    void DefinierterPunkt(int mode);

    // Play-bar handlers.
    void OnBeginn();
    void OnZurueck();
    void OnZurueck100();
    void OnZurueck1000();
    void OnZurueck2000();
    void OnVor();
    void OnVor100();
    void OnVor1000();
    void OnVor2000();
    void OnEnde();
    void OnNullpunkt();
    void OnPlay();
    void OnPlayToggle();
    void StopPlayback();
    LRESULT RunPlayLoop(WPARAM = 0, LPARAM = 0);
    void OnErkennungspunkt();
    void OnReaktionspunkt();
    void OnBremspunkt();
    void OnSchwellphase();
    void OnDefinierterPunkt();
    void OnSliderMoved();
    LRESULT OnDataTimeChanged(WPARAM wParam, LPARAM lParam);
    void OnUpdateZurueck(CCmdUI* pCmdUI);
    void OnUpdateVor(CCmdUI* pCmdUI);
    void OnTimer(UINT_PTR nIDEvent);
    LRESULT OnPlayStopMsg(WPARAM, LPARAM);
    LRESULT OnFahrlinieKopieren(WPARAM, LPARAM);
    LRESULT OnToolbarHighlightCheck(WPARAM wParam, LPARAM lParam);
    // Shows or hides the movie tool bar and the two display tool bars (commands of the bars' ids); the update
    // checks a bar while it is shown.
    BOOL OnBarCheck(UINT nID);
    void OnUpdateBarMenu(CCmdUI* pCmdUI);
    // The print options of the frame's scene view: the first command gives the view the frame's options (the printed
    // page then shows their fields, the scale and the notes), the next takes them back. Checked while the view has
    // them; enabled while the frame shows its scene view.
    void OnMvPrtOpt();
    void OnUpdateMvPrtOpt(CCmdUI* pCmdUI);
    CMvPrtOptDlg& GetPrtOpt() { return m_PrtOpt; }
    // Panning: the picture moves by a quarter of the view's width or height; the view looks further left, right, up
    // or down. The view can go back to where it was with its previous-zoom key.
    void OnMvPan_Left() { Pan(-1, 0); }
    void OnMvPan_Right() { Pan(1, 0); }
    void OnMvPan_Up() { Pan(0, 1); }
    void OnMvPan_Down() { Pan(0, -1); }
    static constexpr double kPanShare = 0.25;

    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL BuildControlBars() override;
    virtual void OnDestroyFrame();
    virtual void OnCloseFrame();
    void OnDestroy() { OnDestroyFrame(); }
    void OnClose() { OnCloseFrame(); }
    int OnCreate(LPCREATESTRUCT lpCreateStruct);

    // The step of the auto-repeat of "<" and ">" under a held mouse button (process-wide, as the buttons are).
    static int GetAutoRepeatId();

protected:
    DECLARE_MESSAGE_MAP()

private:
    static void RegisterCommandPrompts();
    void Step(int delta, int id, int release);
    void ShowPointMenu(UINT textId, UINT firstCommand);
    void GotoDefinedPoint(bool with3D);
    // Goes to a marked point's slider position; with the 3D frame, that frame goes there first.
    void GotoPointPosition(int id, bool with3D, double pos);
    void CheckButton(int id, int state);
    void Pan(int dx, int dy);

    CMoviePlayBar m_wndPlayBar;
    CXTrueColorToolBar m_wndMovieToolBar;
    CDarstToolBar m_wndDarstToolBar;
    CDarstToolBar2 m_wndDarstToolBar2;
    CMvPrtOptDlg m_PrtOpt;
    // Images of the beginning, end, play and stop buttons.
    CBitmap m_bmpBeginn;
    CBitmap m_bmpEnde;
    CBitmap m_bmpPlay;
    CBitmap m_bmpStop;
    bool m_bPlayLoopActive = false;
    int m_nPendingClose = 0;
    // Cleared when the frame is destroyed; a play loop of this frame ends at its next turn.
    bool m_bPlayAllowed = true;
};
