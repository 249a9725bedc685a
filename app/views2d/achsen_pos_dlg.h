// The axis dialog of a path-time diagram ("Positionierung der Achsen"): sets the ranges of the time and path axes
// or switches the diagram to automatic scaling with a curve-free margin. The four range edits show the sides as
// magnitudes away from the origin (left = -x1, right = x2, top = -y1, bottom = y2 of the axes' range).
// "Ansehen" applies the values at once; "Abbrechen" restores the switch, the margin and the range the diagram had
// when the dialog was made.
#pragma once

#include "platform/basilo/mdi_dialog.h"
#include "platform/kesmv/mv_axis.h"

class CWZDiaView;

class CAchsenPosDlg : public CMDIDialog
{
public:
    // The dialog for `pView` (also its parent); run with DoModal.
    explicit CAchsenPosDlg(CWZDiaView* pView);

    void BuildObjects() override;
    void SetupWindow() override;
    void ReadData() override;
    void OnOK() override;
    void OnCancel() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    void OnAnsehen();
    void OnUpdateDialog();
    // Shows the margin only while automatic scaling is checked and enables the range edits only while it is not.
    void UpdateAutoScaling();

    double mRand = 0.0;   // %, curve-free margin
    double mOben = 0.0;   // s, time axis top (magnitude)
    double mUnten = 0.0;  // s, time axis bottom
    double mRechts = 0.0; // path axis right
    double mLinks = 0.0;  // path axis left (magnitude)

private:
    void FromView();

    int mInSetup = 0;
    CWZDiaView* mView;
    int mSavedAutoScale = 0;
    double mSavedRand = 0.0;
    CDRect mSavedRect;
};

// Lays out and registers the template of the dialog.
void RegisterAchsenPosTemplate();
