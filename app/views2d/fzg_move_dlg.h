// The move-vehicle dialog ("Fahrzeug %i auf der Fahrlinie verschieben"): shifts a vehicle along its path line with
// a slider, the two arrow buttons and the plus and minus keys (Ctrl: steps of 100), while the movie shows every step
// at once. OK keeps the new place and tells the views; Cancel puts the vehicle back where it was.
//
// The shift is the vehicle's relative path offset in scene centimetres: the path offset of its display parameters
// (metres, in the document) with the sign turned, so that a larger value moves the vehicle forward along the line
// at every movie time.
#pragma once

#include "platform/basilo/mdi_dialog.h"
#include "platform/mfc/controls.h"

class CFahrlinie;
class CMvView;

class CFzgMoveDlg : public CMDIDialog
{
public:
    // The dialog on `pLine` in `pView` (also its parent); run with DoModal.
    CFzgMoveDlg(CFahrlinie* pLine, CMvView* pView);

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    // Gives the vehicle the relative path offset `offset` (cm) and places it at the view's time.
    virtual void MoveTo(double offset);
    // The relative path offset (cm) of the line's vehicle.
    static double GetWegRelative(const CFahrlinie& line);

    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnLeft();
    void OnRight();

    // `value` held between two bounds given in either order.
    static int ClampToRange(int value, int bound1, int bound2);

    double GetStartOffset() const { return mStartOffset; }
    CSliderCtrl& GetSlider() { return mSlider; }

protected:
    DECLARE_MESSAGE_MAP()

private:
    CSliderCtrl mSlider;
    CFahrlinie* mLine;
    CMvView* mView;
    double mStartOffset;
};

void RegisterFzgMoveTemplate();
