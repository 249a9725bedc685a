// How the scene camera of the 3D view moves and turns: its frame of axes, moves along those axes, turns about a
// pivot that stays in its place on the screen, the four preset views, the camera that rides with a vehicle, and the
// mouse drags of the engine's child window. The camera itself is the scene object's (C3D_Engine): metres, z up,
// degrees; heading (`CameraRotZ`) measured from +x toward +y, tilt (`CameraRotY`) positive upward, `CameraRotX` a
// turn about the forward axis.
//
// Free functions on a scene object passed in (the tests and the view give it), plus the two operations that act on
// the program's scene object and do nothing while there is none. No state of their own except the drag record.
#pragma once

#include "platform/win32/windows.h"

#include <array>

class C3D_Engine;
class CKesData;

using CameraVector = std::array<double, 3>;

// The camera's axes in document axes: M x (1, 0, 0), M x (0, 1, 0) and M x (0, 0, 1) with
// M = Rz(CameraRotZ - 90) x Ry(CameraRotX) x Rx(CameraRotY).
struct CameraAxes
{
    CameraVector right;
    CameraVector forward;
    CameraVector up;
};
CameraAxes GetCameraAxes(const C3D_Engine& scene);

// Moves the camera by `right`, `forward` and `up` metres along its own axes.
void MoveCamera(C3D_Engine& scene, double right, double forward, double up);
// Turns the heading by `heading` and the tilt by `tilt` degrees about a pivot that keeps its place relative to the
// camera: the point where the view line meets the ground within 25 metres ahead, else the document origin.
void RotateCamera(C3D_Engine& scene, double heading, double tilt);
// The same on the program's scene object; nothing while there is none.
void MoveCamera(double right, double forward, double up);
void RotateCamera(double heading, double tilt);

// Forward step of a zoom in (positive, unbounded) and of a zoom out (negative, at most 10 metres back): the
// camera's distance from the origin / 18 + 2.
double ZoomInStep(const C3D_Engine& scene);
double ZoomOutStep(const C3D_Engine& scene);

// The preset views (`CameraPreset` entries 1 to 4; a later set entry overrides an earlier one), then the camera of
// the ridden vehicle from the working camera block, then the camera into the document data (`data` may be null).
void ApplyCameraPreset(C3D_Engine& scene, CKesData* data);
// The camera from the document data: presets cleared, position and heading as the document stores them.
void TakeCameraFromDocument(C3D_Engine& scene, const CKesData& data);

// Mouse drags over the engine's child window. Positions in client pixels.
struct CameraDrag
{
    BYTE LeftDrag = 0;
    BYTE MiddleDrag = 0;
    double LastMouseX = 0;
    double LastMouseY = 0;
};

// What one window message asks of the camera.
struct CameraMouseAction
{
    enum class Kind
    {
        None,       // not a camera message: the host's default processing follows
        Handled,    // taken (a button pressed or let go)
        Rotate,     // RotateCameraBy(a, b)
        Move,       // MoveCameraBy(a, b, c)
        PostToView, // the right button: posted unchanged to the view's own window
    };
    Kind kind = Kind::None;
    double a = 0;
    double b = 0;
    double c = 0;

    bool operator==(const CameraMouseAction&) const = default;
};

// Updates the drag record for the message and says what the camera is to do: a left drag turns by a quarter
// degree per pixel, a left drag with Ctrl held or a middle drag moves by a sixteenth of a metre per pixel.
CameraMouseAction TrackCameraMouse(CameraDrag& drag, UINT message, WPARAM wParam, LPARAM lParam);
