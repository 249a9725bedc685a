// The global mesh of a scene: the terrain as triangles in scene centimetres (x, y on the ground plan, z upwards),
// whose heights between the corners are interpolated in the plane of the triangle that holds the point, and one
// sub-mesh per surface of the drawing (a closed area with its own friction), known by the object id of the polyline
// that outlines it.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

class CGesMesh
{
public:
    using Point = std::array<double, 3>;
    using Triangle = std::array<Point, 3>;
    using PlanPoint = std::array<double, 2>;

    // A surface: the outline in plan (scene centimetres) and its friction coefficient, -1 when none is given.
    struct SubMesh
    {
        int mObjId = 0;
        std::vector<PlanPoint> mOutline;
        double mFriction = -1.0;
    };
    // The rectangle in plan over all triangles and sub-meshes; `mValid` false while the mesh holds neither.
    struct Bounds
    {
        bool mValid = false;
        double mMinX = 0.0, mMinY = 0.0, mMaxX = 0.0, mMaxY = 0.0;
    };

    void AddTriangle(const Point& a, const Point& b, const Point& c) { mTriangles.push_back(Triangle{a, b, c}); }
    // Terrain only: the sub-meshes stay.
    void Clear() { mTriangles.clear(); }
    // No terrain triangles (the ground is flat at height 0); says nothing about the sub-meshes.
    bool IsEmpty() const { return mTriangles.empty(); }
    int GetTriangleCount() const { return static_cast<int>(mTriangles.size()); }

    // Height at (x, y): the first triangle (in plan) that holds the point gives it; 0 outside the terrain and for
    // triangles of no area. `layer` (-1: all) and `flags` are reserved; callers pass -1 and 0.
    double Calc_z(double x, double y, int layer, int flags) const;

    // The sub-mesh of polyline objId gets this outline and friction; it is created when the mesh has none for it.
    void SetSubMesh(int objId, std::vector<PlanPoint> outline, double friction);
    const SubMesh* FindSubMesh(int objId) const;
    // Drops the sub-meshes of every polyline not in `objIds` (the surfaces the scene has now).
    void KeepSubMeshes(const std::vector<int>& objIds);
    int GetSubMeshCount() const { return static_cast<int>(mSubMeshes.size()); }
    const SubMesh& GetSubMesh(int index) const { return mSubMeshes.at(static_cast<std::size_t>(index)); }

    // Recomputes the global bounding rectangle from the triangles and sub-meshes; GetBounds answers the last result.
    void CalcBounds();
    const Bounds& GetBounds() const { return mBounds; }

    // Friction at (x, y): that of the first sub-mesh whose outline holds the point (even-odd rule), -1 when none does
    // or that sub-mesh has none given.
    double GetFriction(double x, double y) const;

private:
    std::vector<Triangle> mTriangles;
    std::vector<SubMesh> mSubMeshes;
    Bounds mBounds;
};
