#include "app/view3d/flash_light_dlg.h"

#include "app/view3d/brake_light_dlg.h"
#include "app/view3d/lamp_dialog_support.h"
#include "platform/mfc/cmd_target.h"
#include "platform/mfc/controls.h"

namespace
{
void SwitchAll(CKfzDaten& kfz, int on)
{
    for (LampGeometry* group :
         {&kfz.FrontSignalGeometryA, &kfz.RearSignalGeometryA, &kfz.FrontSignalGeometryB, &kfz.RearSignalGeometryB})
    {
        group->On = on;
    }
}
} // namespace

CFlashLightDlg::CFlashLightDlg(CWnd* parent, int vehicle)
    : C3DSceneDialog(kIDD, parent), mParent(parent), mVehicle(vehicle)
{
    RegisterLampDialogTemplates();
}

void CFlashLightDlg::BuildObjects()
{
    LampDialogs::BuildGroup(this, {kWidth, kHeight, kShiftX, kShiftY, kShiftZ, kOrientation}, mFront, 1000);
    LampDialogs::BuildGroup(this, {kRearWidth, kRearHeight, kRearShiftX, kRearShiftY, kRearShiftZ, kRearOrientation},
                            mRear, 1000);
}

void CFlashLightDlg::SetupWindow()
{
    if (const CKfzDaten* kfz = LampDialogs::VehicleData(mParent, mVehicle))
    {
        mFront = kfz->FrontSignalGeometryB;
        mRear = kfz->RearSignalGeometryB;
    }
    mFrontCancelCopy = mFront;
    mRearCancelCopy = mRear;
    CheckDlgButton(static_cast<int>(kOn), mFront.On != 0);
    C3DSceneDialog::SetupWindow();
}

void CFlashLightDlg::OnUpdateDialog()
{
    CheckDlgButton(static_cast<int>(kOn), mFront.On != 0);
    if (CKfzDaten* kfz = LampDialogs::VehicleData(mParent, mVehicle))
    {
        // Both sides take the same places; the front group's switch holds for all four groups.
        LampDialogs::WriteGroup(kfz->FrontSignalGeometryB, mFront);
        LampDialogs::WriteGroup(kfz->FrontSignalGeometryA, mFront);
        LampDialogs::WriteGroup(kfz->RearSignalGeometryB, mRear);
        LampDialogs::WriteGroup(kfz->RearSignalGeometryA, mRear);
        SwitchAll(*kfz, mFront.On);
        LampDialogs::RebuildVehicle(mVehicle);
    }
    UpdateDialog();
}

BOOL CFlashLightDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    switch (LOWORD(wParam))
    {
    case kOn:
        mFront.On = IsDlgButtonChecked(static_cast<int>(kOn)) != 0 ? 1 : 0;
        if (CKfzDaten* kfz = LampDialogs::VehicleData(mParent, mVehicle))
        {
            SwitchAll(*kfz, mFront.On);
        }
        OnUpdateDialog();
        break;
    default:
        break;
    }
    return EndCommand(wParam, lParam);
}

void CFlashLightDlg::OnCancelButton()
{
    mFront = mFrontCancelCopy;
    mRear = mRearCancelCopy;
    OnUpdateDialog();
    C3DSceneDialog::OnCancel();
}
