#include "app/view3d/work_camera.h"

#include "app/view3d/c3d_engine.h"
#include "app/view3d/scene_units.h"
#include "platform/basilo/kes_data.h"

double WorkCameraX = 0;
double WorkCameraY = 0;
double WorkCameraZ = 0;
double WorkCameraRotX = 0;
double WorkCameraRotY = 0;
double WorkCameraRotZ = 0;
double WorkViewAngle = 0;
std::int64_t WorkCameraVehicle = -1;
std::int64_t WorkLookAtVehicle = -1;
int WorkCameraOnVehicle = 0;
int WorkCameraLookAtVehicle = 0;

namespace
{

bool IsVehicle(std::int64_t n)
{
    return n >= 0 && n < CSichtLin::kFahrzeuge;
}
} // namespace

bool LoadVehicleCameraPlace(const CKesData& data, std::int64_t n)
{
    if (!IsVehicle(n))
    {
        return false;
    }
    const auto v = static_cast<std::size_t>(n);
    WorkCameraX = data.mSichtLin.VehicleCameraX[v] / kCentimetresPerMetre;
    WorkCameraY = data.mSichtLin.VehicleCameraY[v] / kCentimetresPerMetre;
    return true;
}

bool LoadVehicleCamera(const CKesData& data, std::int64_t n)
{
    if (!LoadVehicleCameraPlace(data, n))
    {
        return false;
    }
    const CSichtLin& cameras = data.mSichtLin;
    const auto v = static_cast<std::size_t>(n);
    WorkCameraZ = cameras.VehicleCameraZ[v] / kCentimetresPerMetre;
    WorkCameraRotX = cameras.VehicleCameraRot[v][0];
    WorkCameraRotY = cameras.VehicleCameraRot[v][1];
    WorkCameraRotZ = cameras.VehicleCameraRot[v][2];
    WorkViewAngle = cameras.VehicleCameraViewAngle[v];
    return true;
}

bool StoreVehicleCamera(CKesData& data, std::int64_t n)
{
    if (!IsVehicle(n))
    {
        return false;
    }
    CSichtLin& cameras = data.mSichtLin;
    const auto v = static_cast<std::size_t>(n);
    cameras.VehicleCameraX[v] = WorkCameraX * kCentimetresPerMetre;
    cameras.VehicleCameraY[v] = WorkCameraY * kCentimetresPerMetre;
    cameras.VehicleCameraZ[v] = WorkCameraZ * kCentimetresPerMetre;
    cameras.VehicleCameraRot[v][0] = WorkCameraRotX;
    cameras.VehicleCameraRot[v][1] = WorkCameraRotY;
    cameras.VehicleCameraRot[v][2] = WorkCameraRotZ;
    cameras.VehicleCameraViewAngle[v] = WorkViewAngle;
    return true;
}

void LoadSceneCamera(const C3D_Engine& scene)
{
    WorkCameraX = scene.CameraX;
    WorkCameraY = scene.CameraY;
    WorkCameraZ = scene.CameraZ;
    WorkCameraRotX = scene.CameraRotX;
    WorkCameraRotY = scene.CameraRotY;
    WorkCameraRotZ = scene.CameraRotZ;
}

void TakeWorkingCamera(C3D_Engine& scene)
{
    scene.CameraX = WorkCameraX;
    scene.CameraY = WorkCameraY;
    scene.CameraZ = WorkCameraZ;
    scene.CameraRotX = WorkCameraRotX;
    scene.CameraRotY = WorkCameraRotY;
    scene.CameraRotZ = WorkCameraRotZ;
}
