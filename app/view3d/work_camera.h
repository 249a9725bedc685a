// The camera values that the camera dialog edits, kept by the 3D view beside the stored camera of the scene object.
// Reading a document sets them from the stored camera.
#pragma once

extern double WorkCameraX;
extern double WorkCameraY;
extern double WorkCameraZ;
extern double WorkCameraRotX;
extern double WorkCameraRotY;
extern double WorkCameraRotZ;
