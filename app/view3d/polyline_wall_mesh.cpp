#include "app/view3d/polyline_wall_mesh.h"

#include "platform/basilo/ges_mesh.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr size_t kVerticesPerPoint = 4;
constexpr size_t kMaxPoints = 65536 / kVerticesPerPoint;

void PutVertex(std::vector<float>& vertices, double x, double height, double y)
{
    // Engine axes: 2D x, height, minus 2D y.
    vertices.insert(vertices.end(), {static_cast<float>(x), static_cast<float>(height), static_cast<float>(-y), 1.0f,
                                     0.0f, 0.0f, 0.0f, 0.0f});
}
} // namespace

PolylineWallMesh BuildPolylineWallMesh(const std::vector<WallPoint>& points, double halfThickness,
                                       const CGesMesh* terrain)
{
    PolylineWallMesh mesh;
    const size_t n = points.size();
    if (n < 2 || n > kMaxPoints)
    {
        return mesh;
    }
    // The normal of the segment that starts at a point; the last point, and a point with no length to the next,
    // keep the one before (the first before any segment is (1, 1)).
    double nx = 1;
    double ny = 1;
    const double t = halfThickness;
    for (size_t i = 0; i < n; ++i)
    {
        const WallPoint& p = points[i];
        if (i + 1 < n)
        {
            const double dx = points[i + 1].x - p.x;
            const double dy = points[i + 1].y - p.y;
            const double length = std::hypot(dx, dy);
            if (length > 0)
            {
                nx = dy / length;
                ny = -dx / length;
            }
        }
        const double z = terrain != nullptr && !terrain->IsEmpty() ? terrain->Calc_z(p.x, p.y, -1, 0) : 0.0;
        PutVertex(mesh.vertices, p.x + nx * t, z, p.y + ny * t);
        PutVertex(mesh.vertices, p.x - nx * t, z, p.y - ny * t);
        PutVertex(mesh.vertices, p.x - nx * t, z + p.height, p.y - ny * t);
        PutVertex(mesh.vertices, p.x + nx * t, z + p.height, p.y + ny * t);
    }
    // Vertex numbers from 1 as the faces are listed; stored minus 1. The scene draws the side from which a face's
    // corners run clockwise: each face is stored the other way round from its listing (a, c, b), which turns the
    // listed faces, open toward the inside of the wall, outward.
    auto add = [&mesh](size_t a, size_t b, size_t c)
    {
        mesh.indices.insert(mesh.indices.end(), {static_cast<Vesk::UInt16>(a - 1), static_cast<Vesk::UInt16>(c - 1),
                                                 static_cast<Vesk::UInt16>(b - 1)});
    };
    for (size_t segment = 0; segment + 1 < n; ++segment)
    {
        const size_t j = kVerticesPerPoint * segment + 1;
        add(j, j + 1, j + 4);
        add(j + 1, j + 5, j + 4);
        add(j + 1, j + 2, j + 5);
        add(j + 2, j + 6, j + 5);
        add(j + 2, j + 3, j + 6);
        add(j + 3, j + 7, j + 6);
        add(j + 3, j, j + 7);
        add(j, j + 4, j + 7);
    }
    add(1, 4, 3);
    add(3, 2, 1);
    const size_t last = kVerticesPerPoint * n;
    add(last - 3, last - 1, last);
    add(last - 1, last - 3, last - 2);
    for (size_t v = 0; v < mesh.vertices.size(); v += kPolylineWallVertexFloats)
    {
        for (size_t axis = 0; axis < 3; ++axis)
        {
            mesh.boundsMin[axis] = std::min(mesh.boundsMin[axis], mesh.vertices[v + axis]);
            mesh.boundsMax[axis] = std::max(mesh.boundsMax[axis], mesh.vertices[v + axis]);
        }
    }
    return mesh;
}
