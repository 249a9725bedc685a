#include "app/view3d/path_points.h"

#include "app/view3d/c3d_object.h"
#include "platform/kesmv/path.h"

namespace
{
constexpr int kControlPoint = 2;
constexpr int kCurveSteps = 10;

struct TypedNode
{
    RowPoint at;
    int type = 0;
};

// The drawn nodes of the first figure in the path's own coordinates, typed; closed when it ends a figure.
std::vector<TypedNode> FirstFigure(const CPath& path, bool& closed)
{
    std::vector<TypedNode> nodes;
    closed = false;
    int curveNode = 0;
    for (const CPath::Node& node : path.GetNodes())
    {
        if (!CPath::IsDrawn(node.kind))
        {
            continue;
        }
        const int kind = node.kind & ~CPath::CLOSEFIGURE;
        if (kind == CPath::MOVETO && !nodes.empty())
        {
            break;
        }
        int type = kLinePoint;
        if (nodes.empty())
        {
            type = kStartPoint;
        }
        else if (kind == CPath::BEZIERTO)
        {
            curveNode = (curveNode + 1) % 3;
            type = curveNode == 0 ? kCurveEndPoint : kControlPoint;
        }
        nodes.push_back({{node.x, node.y}, type});
        if ((node.kind & CPath::CLOSEFIGURE) != 0)
        {
            closed = true;
            break;
        }
    }
    return nodes;
}

RowPoint Bezier(const RowPoint& p0, const RowPoint& c1, const RowPoint& c2, const RowPoint& p3, double t)
{
    const double u = 1.0 - t;
    const double a = u * u * u;
    const double b = 3.0 * u * u * t;
    const double c = 3.0 * u * t * t;
    const double d = t * t * t;
    return {a * p0.x + b * c1.x + c * c2.x + d * p3.x, a * p0.y + b * c1.y + c * c2.y + d * p3.y};
}
} // namespace

std::vector<OutlinePoint> PathOutlinePoints(const CPath& path, const PathPlacement& place, int& corners)
{
    bool closed = false;
    const std::vector<TypedNode> nodes = FirstFigure(path, closed);
    std::vector<OutlinePoint> points;
    points.reserve(nodes.size() + 1);
    for (const TypedNode& node : nodes)
    {
        points.push_back({place(node.at), node.type});
    }
    corners = static_cast<int>(points.size());
    if (closed && points.size() > 1)
    {
        points.push_back({points.front().at, kLinePoint});
    }
    return points;
}

std::vector<RowPoint> PathPolylinePoints(const CPath& path, const PathPlacement& place)
{
    bool closed = false;
    const std::vector<TypedNode> nodes = FirstFigure(path, closed);
    std::vector<RowPoint> local;
    for (std::size_t i = 0; i < nodes.size(); ++i)
    {
        // A curve's two control points and its end point become points on the curve from the point before them.
        if (nodes[i].type == kControlPoint && i + 2 < nodes.size() && i > 0 && nodes[i + 2].type == kCurveEndPoint)
        {
            const RowPoint p0 = nodes[i - 1].at;
            for (int k = 1; k <= kCurveSteps; ++k)
            {
                local.push_back(
                    Bezier(p0, nodes[i].at, nodes[i + 1].at, nodes[i + 2].at, static_cast<double>(k) / kCurveSteps));
            }
            i += 2;
            continue;
        }
        local.push_back(nodes[i].at);
    }
    if (closed && local.size() > 1)
    {
        local.push_back(local.front());
    }
    std::vector<RowPoint> points;
    points.reserve(local.size());
    for (const RowPoint& p : local)
    {
        points.push_back(place(p));
    }
    return points;
}

PathPlacement WorldPlacementOf(const C3D_Object& object)
{
    return [&object](const RowPoint& p)
    {
        const std::array<double, 3> w = object.ToWorld({p.x, p.y, 0.0});
        return RowPoint{w[0], w[1]};
    };
}
