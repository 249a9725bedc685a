// The brake-light dialog of a vehicle: where the brake lights sit on the vehicle's 3D model (shifts and orientation)
// and how large their markers are. The values live in the vehicle data of the active movie view's document; each
// change is written there at once and the vehicle's 3D items follow, so the lamps move while the user types. OK
// keeps the values, Cancel writes back those found at set-up. Without vehicle data nothing is written.
#pragma once

#include "app/view3d/scene_dialog.h"
#include "platform/basilo/kfz_daten.h"
#include "platform/mfc/cmd_target.h"

class CBrakeLightDlg : public C3DSceneDialog
{
public:
    static constexpr UINT kIDD = 489;
    enum Control : UINT
    {
        kOn = 12274,
        kShiftX = 12214,
        kShiftY = 12215,
        kShiftZ = 12216,
        kOrientation = 12217,
        kWidth = 12218,
        kHeight = 12219,
        kOk = 100,
    };

    // `parent` is the movie view that opens the dialog; `vehicle` 0 to 15.
    CBrakeLightDlg(CWnd* parent, int vehicle);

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

    // The values as the dialog holds them (Depth is not edited).
    const LampGeometry& GetValues() const { return mValues; }

private:
    CWnd* mParent;
    int mVehicle;
    LampGeometry mValues;
    LampGeometry mCancelCopy;
};

// Registers the templates of the brake-light and the turn-signal dialog (idempotent).
void RegisterLampDialogTemplates();
