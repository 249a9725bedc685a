#include "app/view3d/work_camera.h"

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
