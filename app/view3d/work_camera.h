// The camera values that the camera dialog edits, kept by the 3D view beside the stored camera of the scene object.
// Reading a document sets them from the stored camera.
#pragma once

#include <cstdint>

extern double WorkCameraX;
extern double WorkCameraY;
extern double WorkCameraZ;
extern double WorkCameraRotX;
extern double WorkCameraRotY;
extern double WorkCameraRotZ;
extern double WorkViewAngle;           // degrees
extern std::int64_t WorkCameraVehicle; // vehicle the camera rides with, -1 none
extern std::int64_t WorkLookAtVehicle; // vehicle the camera looks at, -1 none
extern int WorkCameraOnVehicle;        // the camera rides with WorkCameraVehicle
extern int WorkCameraLookAtVehicle;    // the camera looks at WorkLookAtVehicle
