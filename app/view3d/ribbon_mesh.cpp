#include "app/view3d/ribbon_mesh.h"

#include "app/view3d/geometry_helpers.h"

#include <cmath>
#include <numbers>

namespace
{
// Six vertices per corner: the wall quad's four, then the top and the bottom vertex of the corner.
constexpr size_t kVerticesPerCorner = kWallVertices;
constexpr size_t kTopVertex = 4;
constexpr size_t kBottomVertex = 5;
constexpr size_t kMaxCorners = 65536 / kVerticesPerCorner;

double TurnAngle(const OutlineCorner& a, const OutlineCorner& b, const OutlineCorner& c)
{
    const double x1 = b.x - a.x;
    const double y1 = b.y - a.y;
    const double x2 = c.x - b.x;
    const double y2 = c.y - b.y;
    return std::atan2(x1 * y2 - y1 * x2, x1 * x2 + y1 * y2);
}

Vesk::UInt16 Index(size_t value)
{
    return static_cast<Vesk::UInt16>(value);
}
} // namespace

double OutlineTurning(const std::vector<OutlineCorner>& outline)
{
    const size_t n = outline.size();
    double sum = 0;
    for (size_t i = 0; i < n; ++i)
    {
        sum += TurnAngle(outline[i], outline[(i + 1) % n], outline[(i + 2) % n]);
    }
    return sum;
}

RibbonMesh BuildRibbonMesh(const std::vector<OutlineCorner>& outline, double height)
{
    RibbonMesh mesh;
    const size_t n = outline.size();
    if (n < 3 || n > kMaxCorners)
    {
        return mesh;
    }
    // The engine's ground plane turns the 2D view's y axis round: what runs clockwise there runs counter-clockwise
    // in the 2D view.
    mesh.clockwise = OutlineTurning(outline) > 0;
    mesh.vertices.resize(n * kVerticesPerCorner * kWallVertexFloats);
    float* position = mesh.vertices.data();
    std::vector<PointF> ground;
    ground.reserve(n);
    const auto h = static_cast<float>(height);
    for (size_t i = 0; i < n; ++i)
    {
        const OutlineCorner& a = outline[i];
        const OutlineCorner& b = outline[(i + 1) % n];
        // The wall's normal turns round for a counter-clockwise outline, so that it points out of the block.
        AppendWallVertices(position, static_cast<float>(a.x), static_cast<float>(-a.y), h, static_cast<float>(b.x),
                           static_cast<float>(-b.y), h, !mesh.clockwise);
        ground.emplace_back(static_cast<float>(a.x), 0.0f, static_cast<float>(-a.y), 1.0f);
    }
    for (size_t i = 0; i < n; ++i)
    {
        const size_t t = kVerticesPerCorner * i;
        if (mesh.clockwise)
        {
            mesh.indices.insert(mesh.indices.end(),
                                {Index(t), Index(t + 2), Index(t + 1), Index(t + 1), Index(t + 2), Index(t + 3)});
        }
        else
        {
            mesh.indices.insert(mesh.indices.end(),
                                {Index(t), Index(t + 1), Index(t + 2), Index(t + 2), Index(t + 1), Index(t + 3)});
        }
    }
    IndexList triangles;
    TriangulatePolygon(ground.data(), static_cast<int>(n), triangles);
    // The triangles run the outline's way round. As they stand they face down for an outline that runs clockwise in
    // the ground plane, so they make its bottom and, reversed, its top; for the other winding the other way round.
    const size_t forward = mesh.clockwise ? kBottomVertex : kTopVertex;
    const size_t backward = mesh.clockwise ? kTopVertex : kBottomVertex;
    for (const Vesk::UInt16 k : triangles)
    {
        mesh.indices.push_back(Index(kVerticesPerCorner * k + forward));
    }
    for (int i = triangles.GetCount() - 1; i >= 0; --i)
    {
        mesh.indices.push_back(Index(kVerticesPerCorner * triangles[i] + backward));
    }
    return mesh;
}
