#include "platform/basilo/colors.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>

namespace
{
std::mutex gLock;
std::map<UINT, COLORREF> gColors;
} // namespace

void SetGlobalColor(UINT id, COLORREF color)
{
    std::lock_guard<std::mutex> guard(gLock);
    gColors[id] = color;
}

COLORREF GetGlobalColor(UINT id)
{
    std::lock_guard<std::mutex> guard(gLock);
    const auto it = gColors.find(id);
    return it != gColors.end() ? it->second : 0;
}

Point3d RGB_to_HSV(const Point3d& rgb)
{
    const double r = rgb.x;
    const double g = rgb.y;
    const double b = rgb.z;
    const double maxV = std::max({r, g, b});
    const double minV = std::min({r, g, b});
    const double delta = maxV - minV;
    Point3d hsv;
    hsv.z = maxV;
    hsv.y = maxV > 0.0 ? delta / maxV : 0.0;
    if (delta > 0.0)
    {
        double h = 0.0;
        if (maxV == r)
        {
            h = std::fmod((g - b) / delta, 6.0);
        }
        else if (maxV == g)
        {
            h = (b - r) / delta + 2.0;
        }
        else
        {
            h = (r - g) / delta + 4.0;
        }
        h *= 60.0;
        hsv.x = h < 0.0 ? h + 360.0 : h;
    }
    return hsv;
}

Point3d HSV_to_RGB(const Point3d& hsv)
{
    const double v = hsv.z;
    const double s = std::clamp(hsv.y, 0.0, 1.0);
    double h = std::fmod(hsv.x, 360.0);
    if (h < 0.0)
    {
        h += 360.0;
    }
    const double c = v * s;
    const double x = c * (1.0 - std::fabs(std::fmod(h / 60.0, 2.0) - 1.0));
    const double m = v - c;
    double r = 0.0, g = 0.0, b = 0.0;
    switch (static_cast<int>(h / 60.0))
    {
    case 0:
        r = c, g = x;
        break;
    case 1:
        r = x, g = c;
        break;
    case 2:
        g = c, b = x;
        break;
    case 3:
        g = x, b = c;
        break;
    case 4:
        r = x, b = c;
        break;
    default:
        r = c, b = x;
        break;
    }
    return {r + m, g + m, b + m};
}
