// The camera values that the camera dialog edits, kept by the 3D view beside the stored camera of the scene object.
// Reading a document sets them from the stored camera.
#pragma once

#include <cstdint>

class C3D_Engine;
class CKesData;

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

// Vehicle n's camera as the document keeps it (centimetres, degrees) into the working camera (metres): position,
// the three rotations and the field of view. False, changing nothing, for n outside 0 to 15.
bool LoadVehicleCamera(const CKesData& data, std::int64_t n);
// Only the place on the ground (x and y) of vehicle n's camera into the working camera; false as above.
bool LoadVehicleCameraPlace(const CKesData& data, std::int64_t n);
// The working camera into vehicle n's camera of the document; false, changing nothing, for n outside 0 to 15.
bool StoreVehicleCamera(CKesData& data, std::int64_t n);
// The scene object's camera position and three rotations become the working camera's.
void LoadSceneCamera(const C3D_Engine& scene);
// The working camera's position and three rotations become the scene object's camera.
void TakeWorkingCamera(C3D_Engine& scene);
