// The 3D view's camera: the tool-bar, key and mouse operations and the hand-over of the camera to the host logic at
// every redraw.
#include "app/view3d/adapter_dlg.h"
#include "app/view3d/c3d_engine.h"
#include "app/view3d/c3d_vesk.h"
#include "app/view3d/c3d_view.h"
#include "app/view3d/camera_dlg.h"
#include "app/view3d/light_dlg.h"
#include "app/view3d/options_dlg.h"
#include "app/view3d/scene_anchor.h"
#include "app/view3d/vehicle_placement.h"
#include "app/view3d/vesk_logic.h"
#include "platform/basilo/kes_data.h"

namespace
{
constexpr double kWidestFieldOfView = 88.0;
constexpr double kNarrowestFieldOfView = 1.0;
// Tool-bar steps: a metre and a degree.
constexpr double kStep = 1.0;
} // namespace

void C3D_View::RotateCameraBy(double heading, double tilt)
{
    if (C3D_Engine* scene = Scene())
    {
        RotateCamera(*scene, heading, tilt);
        scene->CameraPreset = {};
        // The scene camera is stored with the case.
        MarkCaseChanged();
    }
    RefreshCamera();
}

void C3D_View::MoveCameraBy(double right, double forward, double up)
{
    if (C3D_Engine* scene = Scene())
    {
        MoveCamera(*scene, right, forward, up);
        scene->CameraPreset = {};
        MarkCaseChanged();
    }
    RefreshCamera();
}

void C3D_View::DoZoomPlus(int)
{
    if (C3D_Engine* scene = Scene())
    {
        MoveCameraBy(0, ZoomInStep(*scene), 0);
    }
}

void C3D_View::DoZoomMinus(int)
{
    if (C3D_Engine* scene = Scene())
    {
        MoveCameraBy(0, ZoomOutStep(*scene), 0);
    }
}

void C3D_View::DoPanS(int)
{
    MoveCameraBy(0, 0, kStep);
}

void C3D_View::DoPanN(int)
{
    MoveCameraBy(0, 0, -kStep);
}

void C3D_View::DoPanW(int)
{
    MoveCameraBy(kStep, 0, 0);
}

void C3D_View::DoPanE(int)
{
    MoveCameraBy(-kStep, 0, 0);
}

void C3D_View::TurnCameraLeft()
{
    RotateCameraBy(kStep, 0);
}

void C3D_View::TurnCameraRight()
{
    RotateCameraBy(-kStep, 0);
}

void C3D_View::TurnCameraUp()
{
    RotateCameraBy(0, kStep);
}

void C3D_View::TurnCameraDown()
{
    RotateCameraBy(0, -kStep);
}

void C3D_View::WidenFieldOfView()
{
    C3D_Engine* scene = Scene();
    if (scene != nullptr && scene->ViewAngle < kWidestFieldOfView)
    {
        scene->ViewAngle += kStep;
        MarkCaseChanged();
    }
    RefreshCamera();
}

void C3D_View::NarrowFieldOfView()
{
    C3D_Engine* scene = Scene();
    if (scene != nullptr && scene->ViewAngle > kNarrowestFieldOfView)
    {
        scene->ViewAngle -= kStep;
        MarkCaseChanged();
    }
    RefreshCamera();
}

namespace
{
void SelectPreset(C3D_Engine* scene, size_t entry)
{
    if (scene != nullptr)
    {
        scene->CameraPreset = {};
        scene->CameraPreset[entry] = 1;
        scene->CameraOnVehicle = 0;
    }
}
} // namespace

void C3D_View::SelectPresetLookAlongY()
{
    SelectPreset(Scene(), 0);
    MarkCaseChanged();
    RefreshCamera();
}

void C3D_View::SelectPresetLookAlongX()
{
    SelectPreset(Scene(), 1);
    MarkCaseChanged();
    RefreshCamera();
}

void C3D_View::SelectPresetTop()
{
    SelectPreset(Scene(), 2);
    MarkCaseChanged();
    RefreshCamera();
}

void C3D_View::SelectPreset3D()
{
    SelectPreset(Scene(), 3);
    MarkCaseChanged();
    RefreshCamera();
}

void C3D_View::ApplyCameraPreset()
{
    if (C3D_Engine* scene = Scene())
    {
        ::ApplyCameraPreset(*scene, GetKesData());
    }
}

void C3D_View::RefreshCamera()
{
    ApplyCameraPreset();
    Update3DView();
}

void C3D_View::OnCameraDialog()
{
    RegisterCameraDialogTemplate();
    CCameraDlg dialog(this);
    if (dialog.DoModal() == IDOK)
    {
        if (C3D_Engine* scene = Scene())
        {
            scene->CameraPreset = {};
        }
        RefreshCamera();
    }
    Update3DView();
}

void C3D_View::OnLightDialog()
{
    RegisterLightDialogTemplate();
    CLightDlg dialog(this);
    if (dialog.DoModal() == IDOK)
    {
        UpdateSunLight(this);
        RefreshCamera();
    }
    Update3DView();
}

void C3D_View::ShowOptionsDialog()
{
    RegisterView3DOptionTemplates();
    COptionsDlg dialog(this);
    dialog.DoModal();
}

void C3D_View::OnOptionsDialog()
{
    ShowOptionsDialog();
    Update3DView();
}

void C3D_View::OnAdapterDialog()
{
    ShowAdapterDialog(this);
}

void ShowAdapterDialog(CWnd* parent)
{
    RegisterView3DOptionTemplates();
    CAdapterDlg dialog(parent);
    dialog.DoModal();
}

LRESULT C3D_View::OnCameraChanged(WPARAM, LPARAM)
{
    C3D_Engine* scene = Scene();
    CKesData* data = GetKesData();
    if (scene != nullptr && data != nullptr)
    {
        TakeCameraFromDocument(*scene, *data);
    }
    RefreshCamera();
    return 0;
}

bool C3D_View::OnWindowMessage(HWND, UINT message, WPARAM wParam, LPARAM lParam)
{
    using Kind = CameraMouseAction::Kind;
    const CameraMouseAction action = TrackCameraMouse(mCameraDrag, message, wParam, lParam);
    switch (action.kind)
    {
    case Kind::None:
        return false;
    case Kind::Handled:
        return true;
    case Kind::Rotate:
        RotateCameraBy(action.a, action.b);
        return true;
    case Kind::Move:
        MoveCameraBy(action.a, action.b, action.c);
        return true;
    case Kind::PostToView:
        if (GetSafeHwnd() != nullptr)
        {
            PostMessageA(GetSafeHwnd(), message, wParam, lParam);
        }
        return true;
    }
    return false;
}

int C3D_View::UpdateVehiclePositions()
{
    C3D_Engine* scene = Scene();
    VeskLogic* logic = Logic();
    if (scene == nullptr || scene->Host == nullptr || logic == nullptr)
    {
        return 0;
    }
    PlaceVehicles();
    if (scene->CameraOnVehicle == 0 || !C3D_Engine::IsVehicle(scene->CameraVehicle))
    {
        logic->SetDriverViewVehicle(nullptr);
        logic->SetCameraTransform(scene->CameraX, scene->CameraY, scene->CameraZ, scene->CameraRotX, scene->CameraRotY,
                                  scene->CameraRotZ);
    }
    else
    {
        const auto v = static_cast<size_t>(scene->CameraVehicle);
        const VehicleRecord& rider = scene->VehicleRecords[v];
        const bool lookAt = scene->CameraLookAtVehicle != 0 && C3D_Engine::IsVehicle(scene->LookAtVehicle);
        const VehicleRecord& target = lookAt ? scene->VehicleRecords[static_cast<size_t>(scene->LookAtVehicle)] : rider;
        LookAtInput input;
        input.lookAt = lookAt;
        input.sameVehicle = lookAt && scene->LookAtVehicle == scene->CameraVehicle;
        input.targetAngles = BodyAnglesOf(target);
        input.riderAngles = BodyAnglesOf(rider);
        input.cameraX = scene->CameraX;
        input.cameraY = scene->CameraY;
        input.cameraZ = scene->CameraZ;
        // The pose's memory order: x, z, y, heading, roll, pitch.
        input.previousHeading = scene->CameraVehiclePose[3];
        const CKesData* data = GetKesData();
        const RiderPose pose = RiderCameraPose(rider, target, input, data != nullptr ? &data->mGesMesh : nullptr);
        scene->CameraVehiclePose = {pose.x, pose.z, pose.y, pose.heading, pose.roll, pose.pitch};
        logic->SetDriverViewVehicle(scene->BodyItems[v]);
        logic->SetVehicleCameraTransform(scene->CameraX, scene->CameraY, scene->CameraZ, scene->CameraRotX,
                                         scene->CameraRotY, scene->CameraRotZ, pose.x, pose.y, pose.z, pose.roll,
                                         pose.pitch, pose.heading);
    }
    logic->SetFieldOfView(scene->ViewAngle);
    logic->SetSkyVisible(scene->DrawSky != 0);
    logic->SetNightSkyVisible(scene->DrawNightSky != 0);
    logic->SetShadowsVisible(scene->DrawShadows != 0);
    logic->SetAmbientLight(scene->AmbientBrightness);
    scene->Host->Redraw();
    return 0;
}
