// The process-wide colour table (vehicle colours 17270 + n, wheel colours 17290 + n, ...) and conversions between
// RGB and HSV.
#pragma once

#include "platform/win32/windows.h"

struct Point3d
{
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

void SetGlobalColor(UINT id, COLORREF color);
// The colour set for `id`; 0 (black) when none was set.
COLORREF GetGlobalColor(UINT id);

// (red, green, blue), each 0 to 255, to (hue in degrees 0 to 360, saturation 0 to 1, value 0 to 255); grey has
// hue 0.
Point3d RGB_to_HSV(const Point3d& rgb);
Point3d HSV_to_RGB(const Point3d& hsv);
