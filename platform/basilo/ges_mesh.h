// The terrain of a scene: triangles in scene centimetres (x, y on the ground plan, z upwards). Heights between the
// corners are interpolated in the plane of the triangle that holds the point.
#pragma once

#include <array>
#include <vector>

class CGesMesh
{
public:
    using Point = std::array<double, 3>;
    using Triangle = std::array<Point, 3>;

    void AddTriangle(const Point& a, const Point& b, const Point& c) { mTriangles.push_back(Triangle{a, b, c}); }
    void Clear() { mTriangles.clear(); }
    bool IsEmpty() const { return mTriangles.empty(); }
    int GetTriangleCount() const { return static_cast<int>(mTriangles.size()); }

    // Height at (x, y): the first triangle (in plan) that holds the point gives it; 0 outside the terrain and for
    // triangles of no area. `layer` (-1: all) and `flags` are reserved; callers pass -1 and 0.
    double Calc_z(double x, double y, int layer, int flags) const;

private:
    std::vector<Triangle> mTriangles;
};
