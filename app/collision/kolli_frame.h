// The MDI child frame of the collision view: the collision toolbar and the play bar (dialog bar 593) that drive
// the collision run of its view. The frame only turns play-bar actions into operations of the view; the run
// itself belongs to the view. Each play-bar action is also a public operation, so that the 3D view's frame can
// mirror its own play bar onto this one.
//
// Times on the play bar are whole milliseconds; the view works in seconds. A close or destroy that arrives while
// the view's run pumps messages is only recorded here and carried out by the run when the pump returns.
#pragma once

#include "app/collision/kolli_fzg_button.h"
#include "app/ids/kes_ids.h"
#include "app/views2d/movie_frame.h"
#include "platform/basilo/x_true_color_tool_bar.h"
#include "platform/kesmv/mv_frame.h"
#include "platform/mfc/controls.h"
#include "platform/mfc/dialog_bar.h"
#include "platform/mfc/gdi_object.h"

#include <vector>

class CKolliView;
class CKesData;

// Ids of the collision frame, its play bar (dialog 593) and its toolbar.
enum KolliFrameIds : UINT
{
    IDD_KOLLI_PLAYBAR = 593,
    IDR_KOLLI_TOOLBAR = 600,
    IDW_KOLLI_TOOLBAR = 2409,
    IDC_KOLLI_BEGINN = 16521,
    IDC_KOLLI_ZURUECK = 16522,
    IDC_KOLLI_VOR = 16523,
    IDC_KOLLI_ENDE = 16524,
    IDC_KOLLI_PLAY = 16525,
    IDC_KOLLI_STOP = 16527,
    IDC_KOLLI_ZEIT = 16529,
    IDC_KOLLI_SLIDER = 16530,
    ID_KOLLI_ZURUECK100 = 16531,
    ID_KOLLI_VOR100 = 16532,
    IDC_KOLLI_VORIGE_SK = 16537,
    IDC_KOLLI_NAECHSTE_SK = 16538,
    IDC_KOLLI_SK_NR = 16539,
    IDC_KOLLI_EXPORT = 16541,
    IDC_KOLLI_LOESCHEN = 16542,
    IDC_KOLLI_FZG_FIRST = 10113,
    IDC_KOLLI_FZG_LAST = 10128,
};

// Set while a collision frame exists.
extern bool g_bKolliFrameOffen;

// The play bar: the movie's play bar (its highlight frame for the assistant and its slider) whose slider drives the
// collision frame.
class CKolliPlayBar : public CMoviePlayBar
{
    DECLARE_DYNAMIC(CKolliPlayBar)
public:
    CKolliPlayBar() = default;

    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);

protected:
    DECLARE_MESSAGE_MAP()
};

class CKolliFrame : public CMvFrame
{
    DECLARE_DYNCREATE(CKolliFrame)
public:
    CKolliFrame();
    ~CKolliFrame() override;

    static const CRuntimeClass* GetThisClass() { return RUNTIME_CLASS(CKolliFrame); }
    // Registers the play bar, toolbar and accelerator resources of the collision frame (once).
    static void RegisterResources();

    // The frame's view when it is a live collision view, else null.
    CKolliView* GetKolliView() const;
    CKesData* GetKesData() const;
    UINT GetFrameResourceId() const { return IDR_KOLLISION; }
    BOOL BuildControlBars() override;
    void GetToolbarList(std::vector<UINT>& list) const;
    void SetToolbarImages();

    // Display operations (also called by the view).
    void ShowTime(double ms);
    void SetTimeRange(double minMs, double maxMs);
    void ShowSKNumber(int n);
    void ShowTimeSeconds(double t);
    double GetSliderPos() const;
    CSliderCtrl* GetSlider() const;
    // The time text of the play bar.
    CString GetTimeText() const;
    CString GetSKText() const;
    BOOL IsPlaying() const;
    bool IsExportiert() const { return m_bExportiert; }
    CKolliPlayBar& GetPlayBar() { return m_wndPlayBar; }
    CXTrueColorToolBar& GetKolliToolBar() { return m_wndKolliToolBar; }

    // The operations the 3D view's frame drives this play bar with.
    void Beginn() { OnBeginn(); }
    // The collision run back to its start: the time at the slider's minimum, the step display from the view.
    void ResetToStart() { OnBeginn(); }
    void Zurueck() { OnZurueck(); }
    void Zurueck100() { OnZurueck100(); }
    void Vor() { OnVor(); }
    void Vor100() { OnVor100(); }
    void Ende() { OnEnde(); }
    void Play() { OnPlay(); }
    void Stop() { OnStop(); }

    // Play-bar handlers.
    void OnBeginn();
    void OnZurueck();
    void OnZurueck100();
    void OnVor();
    void OnVor100();
    void OnEnde();
    void OnPlay();
    void OnStop();
    void OnVorigeSK();
    void OnNaechsteSK();
    void OnExport();
    void OnLoeschen();
    void OnFzg(UINT nID);
    void OnUpdateFzg(CCmdUI* pCmdUI);
    void OnUpdateExport(CCmdUI* pCmdUI);
    void OnUpdateZurueck(CCmdUI* pCmdUI);
    void OnUpdateSlider(CCmdUI* pCmdUI);
    void OnSliderChanged();
    void OnCancelCmd();
    void OnClose();
    void OnDestroy();
    LRESULT OnToolbarHighlight(WPARAM wParam, LPARAM lParam);
    int OnCreate(LPCREATESTRUCT lpCreateStruct);

    // Tells a 3D view that follows the collision run that this frame closes.
    void NotifyClosed();

    // Whether the control key counts as held for the step commands (the key state's high bit).
    static bool IsCtrlHeld();

protected:
    DECLARE_MESSAGE_MAP()

private:
    void SetSliderTime(int id, double ms, bool release);
    // Shows collision m_nAktSK of the view: its number, the jump to it, its calculation.
    void GotoSK(CKolliView& view);
    void CheckButton(int id, int state);

    CKolliPlayBar m_wndPlayBar;
    // The play bar's vehicle buttons 10113 to 10128, painted by the frame.
    CKolliFzgButton m_wndFzgButtons[IDC_KOLLI_FZG_LAST - IDC_KOLLI_FZG_FIRST + 1];
    CXTrueColorToolBar m_wndKolliToolBar;
    CBitmap m_bmpPlayBar[6];
    bool m_bExportiert = false;
    double m_dAnzeigeZeit = 0.0;
    int m_nAnzeigeSK = 0;
};
