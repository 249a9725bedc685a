#include "app/view3d/brake_light_dlg.h"

#include "app/dialogs/dialog_layout.h"
#include "app/view3d/flash_light_dlg.h"
#include "app/view3d/lamp_dialog_support.h"
#include "platform/mfc/cmd_target.h"
#include "platform/mfc/controls.h"

CBrakeLightDlg::CBrakeLightDlg(CWnd* parent, int vehicle)
    : C3DSceneDialog(kIDD, parent), mParent(parent), mVehicle(vehicle)
{
    RegisterLampDialogTemplates();
}

void CBrakeLightDlg::BuildObjects()
{
    // The brake lights' shift in height keeps the narrower range of +-360 cm.
    LampDialogs::BuildGroup(this, {kWidth, kHeight, kShiftX, kShiftY, kShiftZ, kOrientation}, mValues, 360);
}

void CBrakeLightDlg::SetupWindow()
{
    if (const CKfzDaten* kfz = LampDialogs::VehicleData(mParent, mVehicle))
    {
        mValues = kfz->BrakeLightGeometry;
    }
    mCancelCopy = mValues;
    CheckDlgButton(static_cast<int>(kOn), mValues.On != 0);
    C3DSceneDialog::SetupWindow();
}

void CBrakeLightDlg::OnUpdateDialog()
{
    CheckDlgButton(static_cast<int>(kOn), mValues.On != 0);
    if (CKfzDaten* kfz = LampDialogs::VehicleData(mParent, mVehicle))
    {
        LampDialogs::WriteGroup(kfz->BrakeLightGeometry, mValues);
        LampDialogs::RebuildVehicle(mVehicle);
    }
    UpdateDialog();
}

BOOL CBrakeLightDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    switch (LOWORD(wParam))
    {
    case kOn:
        // The switch alone goes into the vehicle data; the items follow at the next change.
        mValues.On = IsDlgButtonChecked(static_cast<int>(kOn)) != 0 ? 1 : 0;
        if (CKfzDaten* kfz = LampDialogs::VehicleData(mParent, mVehicle))
        {
            kfz->BrakeLightGeometry.On = mValues.On;
        }
        break;
    default:
        break;
    }
    return EndCommand(wParam, lParam);
}

void CBrakeLightDlg::OnCancelButton()
{
    mValues = mCancelCopy;
    OnUpdateDialog();
    C3DSceneDialog::OnCancel();
}

namespace
{
// The rows of one lamp group: width and height, then the three shifts and the orientation.
void GroupRows(CDlgLayout& d, int x, int y, const LampDialogs::GroupIds& ids)
{
    d.Row(x, y, "Breite:", ids.width, "cm", 90, 60);
    d.Row(x, y + 26, "Höhe:", ids.height, "cm", 90, 60);
    d.Row(x, y + 58, "Shift X:", ids.shiftX, "cm", 90, 60);
    d.Row(x, y + 84, "Shift Y:", ids.shiftY, "cm", 90, 60);
    d.Row(x, y + 110, "Shift Z:", ids.shiftZ, "cm", 90, 60);
    d.Row(x, y + 142, "Orientierung:", ids.orientation, "°", 90, 60);
}

void BrakeTemplate()
{
    using C = CBrakeLightDlg;
    CDlgLayout d("3D Optionen", 240, 260);
    d.Check(C::kOn, 16, 10, 200, "Bremslichter:  ");
    GroupRows(d, 16, 40, {C::kWidth, C::kHeight, C::kShiftX, C::kShiftY, C::kShiftZ, C::kOrientation});
    d.Button(C::kOk, 16, 218, 96, "OK");
    d.Button(IDCANCEL, 126, 218, 96, "Abbrechen");
    d.Register(C::kIDD);
}

void FlashTemplate()
{
    using C = CFlashLightDlg;
    CDlgLayout d("3D Optionen", 420, 290);
    d.Check(C::kOn, 16, 10, 200, "Blinker:  ");
    d.Group(8, 34, 196, 208, "vorne");
    GroupRows(d, 16, 56, {C::kWidth, C::kHeight, C::kShiftX, C::kShiftY, C::kShiftZ, C::kOrientation});
    d.Group(214, 34, 196, 208, "hinten");
    GroupRows(d, 222, 56,
              {C::kRearWidth, C::kRearHeight, C::kRearShiftX, C::kRearShiftY, C::kRearShiftZ, C::kRearOrientation});
    d.Button(C::kOk, 100, 252, 100, "OK");
    d.Button(IDCANCEL, 220, 252, 100, "Abbrechen");
    d.Register(C::kIDD);
}
} // namespace

void RegisterLampDialogTemplates()
{
    BrakeTemplate();
    FlashTemplate();
}
