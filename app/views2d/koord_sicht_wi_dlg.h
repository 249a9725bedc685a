// The view-angle evaluation ("Sichtwinkel"): where the observer of the document's view-angle record looks at the
// current movie time. Row 1 holds the view angle and angular velocity toward the foveal reference (a vehicle, the
// fixed angle or the fixed point), row 2 toward the peripheral vehicle, with their differences and whether the
// change of the peripheral angle is perceivable ("------" no, "??????" perhaps, "!!!!!!" yes). Angles are taken
// from the view-angle links of the movie at t - T, t and t + T (T the evaluation step); the angular velocity is
// the change as the movie plays.
//
// Modeless, at most one at a time; while it is open the record is active and the observer's links are shown. It
// follows the movie time through the document's UM_TIME_CHANGED.
#pragma once

#include "platform/basilo/mdi_dialog.h"
#include "platform/basilo/sicht_wi_dat.h"
#include "platform/mfc/gdi_object.h"

class CMovieView;
class CMvList;

class CKoordSichtWiDlg : public CMDIDialog
{
public:
    // The evaluation's working record, kept in the document data.
    using Work = CSichtWiArbeit;

    // Closes the open dialog, or opens one on the data and the movie view.
    static void Toggle(CKesData* pData, CMovieView* pView);
    static bool IsOpen();
    static bool CanOpen() { return true; }
    static CKoordSichtWiDlg* GetInstance();
    // Closes the open dialog when it works on this movie view: the view and its document data are about to go.
    static void CloseFor(const CMovieView* pView);

    CKoordSichtWiDlg(CKesData* pData, CMovieView* pView);
    ~CKoordSichtWiDlg() override;

    void SetupWindow() override;
    void ShutDownWindow() override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    void Refresh();
    // Fills the results of `work` for time t from the links in the list; false when nothing could be computed.
    bool ComputeAngles(Work& work, double t, CMvList* pList);
    void SendLinkBroadcasts();
    void OnEinstellung();
    // The angle brought into -180..180 degrees.
    static double WrapAngle180(double angle);

    const Work& GetWork() const;
    // Text and background colour of a control (the statics and buttons ask for them while they paint); false
    // for the title, which keeps the dialog's colours. A row shows in its vehicle's colour, the perceptibility
    // marker in the colour of its level.
    bool CtlColors(UINT id, COLORREF& text, COLORREF& background) const;
    // The perceptibility level of a velocity difference (degrees per second): 0 "------", 1 "??????", 2 "!!!!!!".
    static int MarkerIndex(double diffGeschw);

private:
    bool IsMoving(int n, double t) const;

    CKesData* mData;
    CFont mFont;
    CMovieView* mView;
    CBrush mBackgroundBrush;
    COLORREF mBrushColour = 0;
};

void RegisterKoordSichtWiTemplate();
