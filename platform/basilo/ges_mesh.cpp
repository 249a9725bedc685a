#include "platform/basilo/ges_mesh.h"

#include <cmath>

double CGesMesh::Calc_z(double x, double y, int, int) const
{
    for (const Triangle& t : mTriangles)
    {
        const double x1 = t[1][0] - t[0][0], y1 = t[1][1] - t[0][1];
        const double x2 = t[2][0] - t[0][0], y2 = t[2][1] - t[0][1];
        const double det = x1 * y2 - x2 * y1;
        if (std::fabs(det) < 1e-12)
        {
            continue;
        }
        // Barycentric coordinates of the point in the triangle's plan.
        const double px = x - t[0][0], py = y - t[0][1];
        const double u = (px * y2 - x2 * py) / det;
        const double v = (x1 * py - px * y1) / det;
        constexpr double kEdge = -1e-9;
        if (u >= kEdge && v >= kEdge && u + v <= 1.0 - kEdge)
        {
            return t[0][2] + u * (t[1][2] - t[0][2]) + v * (t[2][2] - t[0][2]);
        }
    }
    return 0.0;
}
