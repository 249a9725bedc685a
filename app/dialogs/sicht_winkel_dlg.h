// The view-angle link of one observer (modal, opened from the movie view's view-angle coordinates): the observer
// vehicle, a peripheral vehicle and the foveal reference (a vehicle, a fixed angle or a fixed point, the point also
// picked by a click into the view), and whether angles are put out in degrees or radians. It edits a copy of the
// document's record and copies it back on OK or on the pick button.
#pragma once

#include "platform/basilo/mdi_dialog.h"
#include "platform/basilo/sicht_wi_dat.h"

class CKesData;
class CMvView;
class CScalBmp;

class CSichtWinkelDlg : public CMDIDialog
{
public:
    CSichtWinkelDlg(CMvView* pView, CKesData* pData);
    ~CSichtWinkelDlg() override;

    // Runs the dialog on the view; after the pick button the next click into the view fixes the point.
    static INT_PTR RunModal(CMvView* pView, CKesData* pData);

    void BuildObjects() override;
    void SetupWindow() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    void OnOK() override;

    // Announces the links of the record to the views and marks the lines they need in the sight-line matrix.
    virtual void ApplyViewAngle();

    CSichtWiDat& GetRecord() { return mRecord; }

private:
    void OnUpdateDialog();
    void OnReadDialog();
    // False (after message 1965) when the observer is also the foveal or the peripheral vehicle.
    bool CheckBeforeLeaving();
    void Leave(int result);

    CKesData* mData;
    CSichtWiDat mRecord;
    int mInGrad;
    CScalBmp* mBild = nullptr;
};
