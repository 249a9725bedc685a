#include "app/view3d/camera_navigation.h"

#include "app/view3d/c3d_engine.h"
#include "app/view3d/geometry_helpers.h"
#include "app/view3d/scene_anchor.h"
#include "app/view3d/scene_units.h"
#include "app/view3d/work_camera.h"
#include "platform/basilo/kes_data.h"

#include <algorithm>
#include <cmath>

namespace
{
// How far ahead the view line is searched for the ground when the camera turns (metres).
constexpr double kPivotDistance = 25.0;
// The zoom step: distance from the origin / 18 + 2 metres; a zoom out goes back at most 10 metres.
constexpr double kZoomDivisor = 18.0;
constexpr double kZoomBase = 2.0;
constexpr double kZoomOutLimit = 10.0;
// Mouse drags: a quarter degree and a sixteenth of a metre per pixel.
constexpr double kPixelsPerDegree = 4.0;
constexpr double kPixelsPerMetre = 16.0;

CameraVector Transform(const C3D_Engine& scene, const CameraVector& v)
{
    CameraVector out;
    RotateVector(out, v, std::fmod(scene.CameraRotY, 360.0) * kRadiansPerDegree,
                 std::fmod(scene.CameraRotX, 360.0) * kRadiansPerDegree,
                 std::fmod(scene.CameraRotZ - 90.0, 360.0) * kRadiansPerDegree);
    return out;
}

double Dot(const CameraVector& a, const CameraVector& b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// M is a rotation: its inverse is its transpose, whose rows are the camera's axes.
CameraVector InverseTransform(const C3D_Engine& scene, const CameraVector& v)
{
    const CameraAxes axes = GetCameraAxes(scene);
    return {Dot(axes.right, v), Dot(axes.forward, v), Dot(axes.up, v)};
}

double DistanceFromOrigin(const C3D_Engine& scene)
{
    return std::sqrt(scene.CameraX * scene.CameraX + scene.CameraY * scene.CameraY + scene.CameraZ * scene.CameraZ);
}

struct Preset
{
    double x, y, z, rotZ, rotX, rotY;
};
// Looking along y at the z-x plane, along x at the z-y plane, down from the top, and a three-dimensional view.
constexpr Preset kPresets[4] = {
    {0, -50, 2, 90, 0, 0},
    {-50, 0, 2, 0, 0, 0},
    {0, 0, 50, 90, 0, -90},
    {15, -50, 20, 105, 0, -20},
};

double SignedLow(LPARAM lParam)
{
    return static_cast<short>(LOWORD(static_cast<DWORD_PTR>(lParam)));
}

double SignedHigh(LPARAM lParam)
{
    return static_cast<short>(HIWORD(static_cast<DWORD_PTR>(lParam)));
}
} // namespace

CameraAxes GetCameraAxes(const C3D_Engine& scene)
{
    return {Transform(scene, {1, 0, 0}), Transform(scene, {0, 1, 0}), Transform(scene, {0, 0, 1})};
}

void MoveCamera(C3D_Engine& scene, double right, double forward, double up)
{
    const CameraVector step = Transform(scene, {right, forward, up});
    scene.CameraX += step[0];
    scene.CameraY += step[1];
    scene.CameraZ += step[2];
}

void RotateCamera(C3D_Engine& scene, double heading, double tilt)
{
    const CameraVector position{scene.CameraX, scene.CameraY, scene.CameraZ};
    CameraVector ahead{0, kPivotDistance, 0};
    CameraVector toPivot = Transform(scene, ahead);
    const double targetZ = position[2] + toPivot[2];
    if ((position[2] < 0) != (targetZ < 0))
    {
        // The view line crosses the ground within the distance: the pivot is the crossing point.
        ahead = {0, kPivotDistance * position[2] / (position[2] - targetZ), 0};
        toPivot = Transform(scene, ahead);
    }
    else
    {
        toPivot = {-position[0], -position[1], -position[2]};
        ahead = InverseTransform(scene, toPivot);
    }
    scene.CameraRotZ += heading;
    scene.CameraRotY += tilt;
    // The pivot keeps its place relative to the turned camera.
    const CameraVector turned = Transform(scene, ahead);
    scene.CameraX += toPivot[0] - turned[0];
    scene.CameraY += toPivot[1] - turned[1];
    scene.CameraZ += toPivot[2] - turned[2];
}

void MoveCamera(double right, double forward, double up)
{
    if (C3D_Engine* scene = Get3DScene())
    {
        MoveCamera(*scene, right, forward, up);
    }
}

void RotateCamera(double heading, double tilt)
{
    if (C3D_Engine* scene = Get3DScene())
    {
        RotateCamera(*scene, heading, tilt);
    }
}

double ZoomInStep(const C3D_Engine& scene)
{
    return DistanceFromOrigin(scene) / kZoomDivisor + kZoomBase;
}

double ZoomOutStep(const C3D_Engine& scene)
{
    return -std::min(kZoomOutLimit, DistanceFromOrigin(scene) / kZoomDivisor + kZoomBase);
}

void ApplyCameraPreset(C3D_Engine& scene, CKesData* data)
{
    for (size_t i = 0; i < scene.CameraPreset.size(); ++i)
    {
        if (scene.CameraPreset[i] == 0)
        {
            continue;
        }
        const Preset& preset = kPresets[i];
        scene.CameraX = preset.x;
        scene.CameraY = preset.y;
        scene.CameraZ = preset.z;
        scene.CameraRotZ = preset.rotZ;
        scene.CameraRotX = preset.rotX;
        scene.CameraRotY = preset.rotY;
    }
    if (scene.CameraOnVehicle == 0)
    {
        scene.CameraVehiclePose = {};
    }
    else
    {
        TakeWorkingCamera(scene);
        // A vehicle number outside the table (none chosen) leaves the camera at the origin of the scene.
        scene.CameraVehiclePose = {};
        if (scene.CameraVehicle >= 0 && scene.CameraVehicle < C3D_Engine::kVehicles)
        {
            const VehicleRecord& record = scene.VehicleRecords[static_cast<size_t>(scene.CameraVehicle)];
            // The pose's memory order: x, z, y, heading, roll, pitch.
            scene.CameraVehiclePose = {record.Pos[0],    record.Pos[2],    record.Pos[1],
                                       record.Angles[2], record.Angles[0], record.Angles[1]};
        }
    }
    if (data != nullptr)
    {
        data->mKameraOffsetX = scene.CameraX * kCentimetresPerMetre;
        data->mKameraOffsetY = scene.CameraY * kCentimetresPerMetre;
        data->mKameraRichtung = scene.CameraRotZ * kRadiansPerDegree;
    }
}

void TakeCameraFromDocument(C3D_Engine& scene, const CKesData& data)
{
    scene.CameraPreset = {};
    scene.CameraX = data.mKameraOffsetX / kCentimetresPerMetre;
    scene.CameraY = data.mKameraOffsetY / kCentimetresPerMetre;
    scene.CameraRotZ = data.mKameraRichtung / kRadiansPerDegree;
}

CameraMouseAction TrackCameraMouse(CameraDrag& drag, UINT message, WPARAM wParam, LPARAM lParam)
{
    using Kind = CameraMouseAction::Kind;
    const double x = SignedLow(lParam);
    const double y = SignedHigh(lParam);
    switch (message)
    {
    case WM_LBUTTONDOWN:
        drag.LeftDrag = 1;
        drag.LastMouseX = x;
        drag.LastMouseY = y;
        return {Kind::Handled};
    case WM_LBUTTONUP:
        drag.LeftDrag = 0;
        return {Kind::Handled};
    case WM_MBUTTONDOWN:
        drag.MiddleDrag = 1;
        drag.LastMouseX = x;
        drag.LastMouseY = y;
        return {Kind::Handled};
    case WM_MBUTTONUP:
        drag.MiddleDrag = 0;
        return {Kind::Handled};
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
        return {Kind::PostToView};
    case WM_MOUSEMOVE:
    {
        if (drag.LeftDrag == 0 && drag.MiddleDrag == 0)
        {
            return {Kind::None};
        }
        const double dx = x - drag.LastMouseX;
        const double dy = y - drag.LastMouseY;
        drag.LastMouseX = x;
        drag.LastMouseY = y;
        if (drag.LeftDrag != 0 && (wParam & MK_CONTROL) == 0)
        {
            return {Kind::Rotate, -dx / kPixelsPerDegree, -dy / kPixelsPerDegree};
        }
        return {Kind::Move, -dx / kPixelsPerMetre, 0, dy / kPixelsPerMetre};
    }
    default:
        return {Kind::None};
    }
}
