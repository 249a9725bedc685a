#include "app/view3d/geometry_helpers.h"

#include <cmath>

bool IsNearlyZero(double& x)
{
    if (std::fabs(x) < 1e-9)
    {
        x = 0.0;
        return true;
    }
    return false;
}

bool IsNearlyZero(double* x)
{
    return x != nullptr && IsNearlyZero(*x);
}

void RotateVector(std::array<double, 3>& out, const std::array<double, 3>& v, double a, double b, double c)
{
    const double sa = std::sin(a);
    const double ca = std::cos(a);
    const double sb = std::sin(b);
    const double cb = std::cos(b);
    const double sc = std::sin(c);
    const double cc = std::cos(c);
    // Computed into locals first so that out may be v itself.
    const double x = cc * cb * v[0] + (cc * sb * sa - sc * ca) * v[1] + (cc * sb * ca + sc * sa) * v[2];
    const double y = sc * cb * v[0] + (sc * sb * sa + cc * ca) * v[1] + (sc * sb * ca - cc * sa) * v[2];
    const double z = -sb * v[0] + cb * sa * v[1] + cb * ca * v[2];
    out = {x, y, z};
}

void TriangulatePolygon(const PointF* points, int count, IndexList& indices)
{
    // Index 65535 is the last one a 16-bit list can hold.
    if (points == nullptr || count < 3 || count > 65536)
    {
        return;
    }
    IndexList outline;
    outline.Add(0);
    for (int i = 1; i < count; ++i)
    {
        if ((points[i] - points[i - 1]).GetLength() > 0.0f)
        {
            outline.Add(static_cast<Vesk::UInt16>(i));
        }
    }
    ClipEars(points, outline, indices);
    const int wanted = 3 * (count - 2);
    const int filled = indices.GetCount();
    if (filled != wanted)
    {
        // New entries of a list of plain integers are not initialised by the list.
        indices.SetCount(wanted);
        for (int i = filled; i < wanted; ++i)
        {
            indices[i] = 0;
        }
    }
}

void ClipEars(const PointF* points, const IndexList& outline, IndexList& indices)
{
    if (outline.GetCount() < 3)
    {
        return;
    }
    const bool clockwise = IsPolygonClockwise(points, outline);
    IndexList remaining(outline);
    int n = remaining.GetCount();
    int k = 0;
    while (n > 3)
    {
        const int ia = k % n;
        const int ib = (k + 1) % n;
        const int ic = (k + 2) % n;
        const PointF& a = points[remaining[ia]];
        const PointF& b = points[remaining[ib]];
        const PointF& c = points[remaining[ic]];
        bool ear = IsLeftTurn(a, b, c) != clockwise;
        for (int j = 0; ear && j < n; ++j)
        {
            if (j != ia && j != ib && j != ic && IsPointInTriangle(points[remaining[j]], a, b, c))
            {
                ear = false;
            }
        }
        if (ear)
        {
            indices.Add(remaining[ia]);
            indices.Add(remaining[ib]);
            indices.Add(remaining[ic]);
            remaining.RemoveItems(ib, 1);
            k = 0;
            --n;
            continue;
        }
        if (k > 3 * n)
        {
            break;
        }
        ++k;
    }
    indices.Add(remaining[0]);
    indices.Add(remaining[1]);
    indices.Add(remaining[2]);
}

bool IsPolygonClockwise(const PointF* points, const IndexList& outline)
{
    const int n = outline.GetCount();
    float sum = 0.0f;
    for (int i = 0; i < n; ++i)
    {
        const PointF& p = points[outline[i]];
        const PointF& q = points[outline[(i + 1) % n]];
        sum += (q.z + p.z) * (q.x - p.x);
    }
    return sum >= 0.0f;
}

bool IsLeftTurn(const PointF& p, const PointF& q, const PointF& r)
{
    return (r.z - q.z) * (q.x - p.x) + (p.z - q.z) * (r.x - q.x) >= 0.0f;
}

bool IsPointInTriangle(const PointF& p, const PointF& a, const PointF& b, const PointF& c)
{
    const float px = b.x - a.x;
    const float pz = b.z - a.z;
    const float qx = c.x - a.x;
    const float qz = c.z - a.z;
    const float rx = p.x - a.x;
    const float rz = p.z - a.z;
    const float dotA = px * px + pz * pz;
    const float dotB = px * qx + pz * qz;
    const float dotC = qx * qx + qz * qz;
    const float dotD = px * rx + pz * rz;
    const float dotE = qx * rx + qz * rz;
    const float inv = 1.0f / (dotA * dotC - dotB * dotB);
    const float v = (dotA * dotE - dotD * dotB) * inv;
    const float u = (dotD * dotC - dotE * dotB) * inv;
    return v >= 0.0f && u >= 0.0f && u + v < 1.0f;
}

namespace
{
void PutVertex(float*& at, float x, float y, float z, float nx, float ny, float nz, float u, float v)
{
    const float vertex[kWallVertexFloats] = {x, y, z, nx, ny, nz, u, v};
    for (float value : vertex)
    {
        *at++ = value;
    }
}
} // namespace

void AppendWallVertices(float*& bufferPosition, float x1, float z1, float height1, float x2, float z2, float height2,
                        bool flip)
{
    const float nx = flip ? z2 - z1 : z1 - z2;
    const float nz = flip ? x1 - x2 : x2 - x1;
    PutVertex(bufferPosition, x1, 0.0f, z1, nx, 0.0f, nz, 0.0f, 1.0f);
    PutVertex(bufferPosition, x2, 0.0f, z2, nx, 0.0f, nz, 0.5f, 1.0f);
    PutVertex(bufferPosition, x1, height1, z1, nx, 0.0f, nz, 0.0f, 0.0f);
    PutVertex(bufferPosition, x2, height2, z2, nx, 0.0f, nz, 0.5f, 0.0f);
    PutVertex(bufferPosition, x1, height1, z1, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f);
    PutVertex(bufferPosition, x1, 0.0f, z1, 0.0f, -1.0f, 0.0f, 0.0f, 0.0f);
}
