#include "app/view3d/camera_dlg.h"

#include "app/dialogs/dialog_layout.h"
#include "app/dialogs/start_focus.h"
#include "app/view3d/c3d_engine.h"
#include "app/view3d/c3d_view.h"
#include "app/view3d/camera_navigation.h"
#include "app/view3d/scene_anchor.h"
#include "app/view3d/scene_units.h"
#include "app/view3d/source_views.h"
#include "app/view3d/work_camera.h"
#include "platform/basilo/edit_double.h"
#include "platform/basilo/fzg_combo.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/kes_messages.h"
#include "platform/kesmv/mv_list.h"
#include "platform/kesmv/mv_sicht_lin.h"
#include "platform/kesmv/mv_view.h"
#include "platform/mfc/cmd_target.h"
#include "platform/mfc/controls.h"

#include <initializer_list>

namespace
{
bool IsCameraValue(UINT id)
{
    for (UINT value : {CCameraDlg::kX, CCameraDlg::kY, CCameraDlg::kZ, CCameraDlg::kRotX, CCameraDlg::kRotY,
                       CCameraDlg::kRotZ, CCameraDlg::kViewAngle})
    {
        if (id == value)
        {
            return true;
        }
    }
    return false;
}

// One turn off above 360 degrees, then one turn on below -180.
double NormalisedRotation(double degrees)
{
    if (degrees > 360)
    {
        degrees -= 360;
    }
    if (degrees < -180)
    {
        degrees += 360;
    }
    return degrees;
}
} // namespace

CCameraDlg::CCameraDlg(CWnd* view) : C3DSceneDialog(kIDD, view)
{
    if (auto* mvView = dynamic_cast<CMvView*>(view))
    {
        mData = mvView->GetKesData();
    }
    SetKesData(mData);
    mScene = Get3DScene(mData);
}

void CCameraDlg::BuildObjects()
{
    new CEditDouble(this, kX, &WorkCameraX, -1000, 1000, 2, 0.0, nullptr, nullptr, UnitType(6));
    new CEditDouble(this, kY, &WorkCameraY, -1000, 1000, 2, 0.0, nullptr, nullptr, UnitType(6));
    new CEditDouble(this, kZ, &WorkCameraZ, -1000, 1000, 2, 0.0, nullptr, nullptr, UnitType(6));
    new CFzgCombo(this, kVehicle, 1, &WorkCameraVehicle, 0, nullptr, nullptr);
    new CEditDouble(this, kRotZ, &WorkCameraRotZ, -360, 360, 1, 1.0, nullptr, nullptr);
    new CEditDouble(this, kRotY, &WorkCameraRotY, -360, 360, 1, 1.0, nullptr, nullptr);
    new CEditDouble(this, kRotX, &WorkCameraRotX, -360, 360, 1, 1.0, nullptr, nullptr);
    new CFzgCombo(this, kLookAtVehicle, 1, &WorkLookAtVehicle, 0, nullptr, nullptr);
    new CEditDouble(this, kViewAngle, &WorkViewAngle, 0, 180, 1, 1.0, nullptr, nullptr);
}

void CCameraDlg::SetupWindow()
{
    if (mScene == nullptr)
    {
        EndDialog(IDCANCEL);
        return;
    }
    const C3D_Engine& e = *mScene;
    LoadSceneCamera(e);
    WorkViewAngle = e.ViewAngle;
    WorkCameraOnVehicle = e.CameraOnVehicle;
    WorkCameraLookAtVehicle = e.CameraLookAtVehicle;
    WorkCameraVehicle = e.CameraVehicle;
    WorkLookAtVehicle = e.LookAtVehicle;
    mSourceView = mData != nullptr ? FindSourceView(mData->m3DQuelle) : nullptr;
    mCancelCopy = {WorkCameraX,    WorkCameraY,   WorkCameraZ,         WorkCameraRotX,         WorkCameraRotY,
                   WorkCameraRotZ, WorkViewAngle, WorkCameraOnVehicle, WorkCameraLookAtVehicle};
    FocusStartField(*this, kOk, kX);
    OnUpdateDialog();
}

void CCameraDlg::OnUpdateDialog()
{
    C3D_Engine& e = *mScene;
    CheckDlgButton(static_cast<int>(kOnVehicle), WorkCameraOnVehicle != 0);
    e.CameraOnVehicle = WorkCameraOnVehicle;
    CheckDlgButton(static_cast<int>(kLookAt), WorkCameraLookAtVehicle != 0);
    e.CameraLookAtVehicle = WorkCameraLookAtVehicle;
    // A riding camera shows its vehicle's camera (without a vehicle the working values stay); the scene camera
    // its stored place.
    if (WorkCameraOnVehicle != 0 && mData != nullptr)
    {
        LoadVehicleCamera(*mData, WorkCameraVehicle);
    }
    else if (mData != nullptr)
    {
        WorkCameraX = mData->mKameraOffsetX / kCentimetresPerMetre;
        WorkCameraY = mData->mKameraOffsetY / kCentimetresPerMetre;
    }
    e.CameraX = WorkCameraX;
    e.CameraY = WorkCameraY;
    e.CameraZ = WorkCameraZ;
    if (WorkViewAngle < 1)
    {
        WorkViewAngle = 1;
    }
    e.ViewAngle = WorkViewAngle;
    WorkCameraRotX = NormalisedRotation(WorkCameraRotX);
    WorkCameraRotY = NormalisedRotation(WorkCameraRotY);
    WorkCameraRotZ = NormalisedRotation(WorkCameraRotZ);
    e.CameraRotZ = WorkCameraRotZ;
    e.CameraRotX = WorkCameraRotX;
    e.CameraRotY = WorkCameraRotY;
    Update3DView();
    const BOOL onVehicle = WorkCameraOnVehicle != 0 ? TRUE : FALSE;
    Enable(static_cast<int>(kLookAtVehicle), onVehicle);
    Enable(static_cast<int>(kLookAt), onVehicle);
    Enable(static_cast<int>(kRotZ), WorkCameraLookAtVehicle != 0 && WorkLookAtVehicle >= 0 ? FALSE : TRUE);
    UpdateDialog();
}

void CCameraDlg::ClearPresets()
{
    mScene->CameraPreset = {};
}

void CCameraDlg::StoreCamera(UINT id)
{
    if (!IsCameraValue(id) || mData == nullptr)
    {
        return;
    }
    if (WorkCameraOnVehicle != 0 && StoreVehicleCamera(*mData, WorkCameraVehicle))
    {
        MoveSightLine();
        return;
    }
    mData->mKameraOffsetX = WorkCameraX * kCentimetresPerMetre;
    mData->mKameraOffsetY = WorkCameraY * kCentimetresPerMetre;
}

// The riding camera's vehicle shows its sight from the camera's place: the first sight line of that vehicle in the
// driving 2D view starts there (its origin has no height), and the view is drawn again at once.
void CCameraDlg::MoveSightLine()
{
    CMvList* list = mSourceView != nullptr ? mSourceView->GetMvList() : nullptr;
    if (list == nullptr)
    {
        return;
    }
    int pos = 0;
    while (CMvObject* object = list->GetNextKindOf(pos, RUNTIME_CLASS(CMvSichtLin)))
    {
        auto* line = static_cast<CMvSichtLin*>(object);
        if (line->GetFzg1() != WorkCameraVehicle)
        {
            continue;
        }
        line->SetOrigin(MvPoint{WorkCameraX * kCentimetresPerMetre, WorkCameraY * kCentimetresPerMetre});
        mSourceView->Invalidate(TRUE);
        mSourceView->UpdateWindow();
        return;
    }
}

void CCameraDlg::OnValueChanged(UINT id)
{
    if (id != 0)
    {
        StoreCamera(id);
        if (id == kVehicle && WorkCameraOnVehicle != 0 && WorkCameraVehicle >= 0)
        {
            mScene->CameraVehicle = static_cast<int>(WorkCameraVehicle);
            OnUpdateDialog();
        }
        if (id == kLookAtVehicle && WorkCameraOnVehicle != 0 && WorkLookAtVehicle >= 0)
        {
            mScene->LookAtVehicle = static_cast<int>(WorkLookAtVehicle);
            OnUpdateDialog();
        }
        ClearPresets();
    }
    OnUpdateDialog();
}

void CCameraDlg::IncValue(int id)
{
    CWaitCursor wait;
    ClearPresets();
    StoreCamera(static_cast<UINT>(id));
    OnUpdateDialog();
}

BOOL CCameraDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    switch (id)
    {
    case kOnVehicle:
        WorkCameraOnVehicle = IsDlgButtonChecked(static_cast<int>(kOnVehicle)) != 0 ? 1 : 0;
        if (WorkCameraOnVehicle != 0 && WorkCameraVehicle >= 0 && WorkCameraVehicle < 16)
        {
            ClearPresets();
            OnUpdateDialog();
        }
        mScene->CameraOnVehicle = WorkCameraOnVehicle;
        break;
    case kLookAt:
        WorkCameraLookAtVehicle = IsDlgButtonChecked(static_cast<int>(kLookAt)) != 0 ? 1 : 0;
        mScene->CameraLookAtVehicle = WorkCameraLookAtVehicle;
        OnUpdateDialog();
        break;
    case kVehicle:
        if (code == CBN_SELCHANGE && WorkCameraOnVehicle == 0)
        {
            WorkCameraOnVehicle = 1;
            CheckDlgButton(static_cast<int>(kOnVehicle), 1);
        }
        break;
    case kLookAtVehicle:
        if (code == CBN_SELCHANGE && WorkCameraOnVehicle == 1 && WorkLookAtVehicle >= 0 && WorkCameraLookAtVehicle == 0)
        {
            WorkCameraLookAtVehicle = 1;
            CheckDlgButton(static_cast<int>(kLookAt), 1);
        }
        break;
    default:
        break;
    }
    return EndCommand(wParam, lParam);
}

void CCameraDlg::OnCancelButton()
{
    C3D_Engine& e = *mScene;
    e.CameraX = mCancelCopy.x;
    e.CameraY = mCancelCopy.y;
    e.CameraZ = mCancelCopy.z;
    e.ViewAngle = mCancelCopy.viewAngle;
    e.CameraRotZ = mCancelCopy.rotZ;
    e.CameraRotX = mCancelCopy.rotX;
    e.CameraRotY = mCancelCopy.rotY;
    e.CameraOnVehicle = mCancelCopy.onVehicle;
    e.CameraLookAtVehicle = mCancelCopy.lookAtVehicle;
    // The view's camera refresh: the document's stored scene camera, which the edits wrote, takes the camera put
    // back (a riding camera its vehicle's camera), so the next opening and the saved document do not bring back
    // what was cancelled.
    ApplyCameraPreset(e, mData);
    Update3DView();
    C3DSceneDialog::OnCancel();
}

void RegisterCameraDialogTemplate()
{
    using C = CCameraDlg;
    CDlgLayout d("Kameraeinstellung", 420, 330);
    d.Group(8, 4, 404, 136, " Kameraposition");
    d.Row(16, 24, "Position &X", C::kX, "m", 90, 80);
    d.Row(16, 50, "Position &Y", C::kY, "m", 90, 80);
    d.Row(16, 76, "Position &Z", C::kZ, "m", 90, 80);
    d.Check(C::kOnVehicle, 16, 106, 130, "relativ zu Fzg.:");
    d.Control(C::kVehicle, "ComboBox", WS_TABSTOP | CBS_DROPDOWNLIST | WS_VSCROLL, "", 150, 106, 200, 200);
    d.Group(8, 146, 404, 132, " Kamera - Drehung");
    d.Row(16, 166, "Z-Achse", C::kRotZ, "Grad", 90, 80);
    d.Row(16, 192, "Y-Achse", C::kRotY, "Grad", 90, 80);
    d.Row(16, 218, "X-Achse", C::kRotX, "Grad", 90, 80);
    d.Check(C::kLookAt, 16, 248, 130, "Blick zu Fzg.:");
    d.Control(C::kLookAtVehicle, "ComboBox", WS_TABSTOP | CBS_DROPDOWNLIST | WS_VSCROLL, "", 150, 248, 200, 200);
    d.Group(8, 282, 256, 42, "Zoom");
    d.Row(16, 298, "Blickwinkel (~Brennweite)", C::kViewAngle, "Grad", 150, 50);
    d.Button(C::kOk, 270, 270, 130, "OK");
    d.Button(IDCANCEL, 270, 300, 130, "Abbrechen");
    d.Register(C::kIDD);
}
