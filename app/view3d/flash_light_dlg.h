// The turn-signal dialog of a vehicle: where the front and the rear turn signals sit on the vehicle's 3D model and
// how large their markers are. Both sides of the vehicle take the same values, and one check box switches all four
// groups. As in the brake-light dialog, every change goes into the vehicle data of the active movie view's document
// at once and the vehicle's 3D items follow; Cancel writes back what was found at set-up.
#pragma once

#include "app/view3d/scene_dialog.h"
#include "platform/basilo/kfz_daten.h"
#include "platform/mfc/cmd_target.h"

class CFlashLightDlg : public C3DSceneDialog
{
public:
    static constexpr UINT kIDD = 490;
    enum Control : UINT
    {
        kOn = 12275,
        kShiftX = 12214,
        kShiftY = 12215,
        kShiftZ = 12216,
        kOrientation = 12217,
        kWidth = 12218,
        kHeight = 12219,
        kRearShiftX = 12268,
        kRearShiftY = 12269,
        kRearShiftZ = 12270,
        kRearOrientation = 12271,
        kRearWidth = 12272,
        kRearHeight = 12273,
        kOk = 100,
    };

    // `parent` is the movie view that opens the dialog; `vehicle` 0 to 15.
    CFlashLightDlg(CWnd* parent, int vehicle);

    void BuildObjects() override;
    void SetupWindow() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // A step of a value and a typed value both take the dialog's values over.
    void IncValue(int) override
    {
        CWaitCursor wait;
        OnUpdateDialog();
    }

    void OnUpdateDialog() override;
    void OnValueChanged(UINT) override { OnUpdateDialog(); }
    void OnCancelButton() override;

    const LampGeometry& GetFrontValues() const { return mFront; }
    const LampGeometry& GetRearValues() const { return mRear; }

private:
    CWnd* mParent;
    int mVehicle;
    LampGeometry mFront;
    LampGeometry mRear;
    LampGeometry mFrontCancelCopy;
    LampGeometry mRearCancelCopy;
};
