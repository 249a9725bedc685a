#include "app/view3d/work_camera.h"

double WorkCameraX = 0;
double WorkCameraY = 0;
double WorkCameraZ = 0;
double WorkCameraRotX = 0;
double WorkCameraRotY = 0;
double WorkCameraRotZ = 0;
