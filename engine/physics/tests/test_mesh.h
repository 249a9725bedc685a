// Test support: a mesh resource that holds only collision data, built from a triangle list the way a mesh importer
// would (unit normals, in-plane matrices, dominant axes, bounding spheres, and a tree split at the median of the
// longest axis), and whose records tests may also break on purpose.
#pragma once

#include "engine/physics/i_object.h"
#include "engine/resource/i_kinds.h"
#include "engine/resource/mesh_collision_layout.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Vesk::Physics::Builtin::Testing
{
class TestMesh : public Resource::IMesh
{
public:
    using Node = Resource::MeshCollision::Node;
    using Triangle = Resource::MeshCollision::Triangle;
    using Vertex = Resource::MeshCollision::Vertex;

    // Triangles as vertex index triples, counter-clockwise seen from the side they face.
    TestMesh(const std::vector<Vector>& vertices, const std::vector<std::array<SInt32, 3>>& triangles)
    {
        for (const Vector& v : vertices)
        {
            Vertex record = {};
            record.position[0] = v.x;
            record.position[1] = v.y;
            record.position[2] = v.z;
            record.position[3] = 1;
            mVertices.push_back(record);
        }
        for (UInt32 t = 0; t < triangles.size(); ++t)
        {
            mTriangles.push_back(MakeTriangle(vertices, triangles[t], t));
        }
        std::vector<UInt32> order(triangles.size());
        for (UInt32 t = 0; t < order.size(); ++t)
        {
            order[t] = t;
        }
        mNodes.push_back(Node{});
        Build(0, order.data(), static_cast<UInt32>(order.size()));
        Update();
    }

    const Resource::IObject* GetObjectInterface() const override { return nullptr; }
    Resource::IObject* GetObjectInterface() override { return nullptr; }
    const ConstData& GetCollisionNodes() const override { return mData[0]; }
    const ConstData& GetCollisionTriangles() const override { return mData[1]; }
    const ConstData& GetCollisionVertices() const override { return mData[2]; }
    UInt32 GetNumberOfSurfaceSlots() const override { return 1; }
    SInt32 GetSurfaceSlot(UInt32 index) const override { return index == 0 ? 0 : -1; }

    // After changing the records: the views follow them.
    void Update()
    {
        mData[0].Assign(mNodes.data(), mNodes.size() * sizeof(Node));
        mData[1].Assign(mTriangles.data(), mTriangles.size() * sizeof(Triangle));
        mData[2].Assign(mVertices.data(), mVertices.size() * sizeof(Vertex));
    }

    std::vector<Node> mNodes;
    std::vector<Triangle> mTriangles;
    std::vector<Vertex> mVertices;

private:
    static Triangle MakeTriangle(const std::vector<Vector>& v, const std::array<SInt32, 3>& index, UInt32 key)
    {
        Triangle t = {};
        const Vector& a = v[static_cast<size_t>(index[0])];
        const Vector& b = v[static_cast<size_t>(index[1])];
        const Vector& c = v[static_cast<size_t>(index[2])];
        Vector n = (b - a).Cross(c - a);
        const Float length = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
        if (length > 0)
        {
            n = n * (1 / length);
        }
        t.normal[0] = n.x;
        t.normal[1] = n.y;
        t.normal[2] = n.z;
        t.orderKey = key;
        for (UInt32 k = 0; k < 3; ++k)
        {
            t.vertices[k] = index[k];
        }
        // Drop the axis along which the normal is largest; (u, v) are the other two.
        const Float ax = std::fabs(n.x), ay = std::fabs(n.y), az = std::fabs(n.z);
        t.dominantAxis = ay >= ax && ay >= az ? 1 : (az >= ax ? 2 : 0);
        auto uv = [&](const Vector& p, Float& u, Float& w)
        {
            switch (t.dominantAxis)
            {
            case 1:
                u = p.x;
                w = p.z;
                break;
            case 2:
                u = p.x;
                w = p.y;
                break;
            default:
                u = p.y;
                w = p.z;
                break;
            }
        };
        Float a1 = 0, b1 = 0, a2 = 0, b2 = 0;
        uv(b - a, a1, b1);
        uv(c - a, a2, b2);
        const Float det = a1 * b2 - a2 * b1;
        if (det != 0)
        {
            // q = t (b - a) + s (c - a): t = v m0 + u m1, s = v m2 + u m3.
            t.inPlane[0] = -a2 / det;
            t.inPlane[1] = b2 / det;
            t.inPlane[2] = a1 / det;
            t.inPlane[3] = -b1 / det;
        }
        const Vector centre = (a + b + c) * (1.0f / 3);
        Float radius = 0;
        for (const Vector* p : {&a, &b, &c})
        {
            const Vector d = *p - centre;
            radius = std::max(radius, std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z));
        }
        t.centre[0] = centre.x;
        t.centre[1] = centre.y;
        t.centre[2] = centre.z;
        t.centre[3] = 1;
        t.radius = radius;
        return t;
    }

    // Fills node `node` over the triangles and returns nothing; children are appended as needed.
    void Build(UInt32 node, UInt32* triangles, UInt32 count)
    {
        Float lo[3] = {1e30f, 1e30f, 1e30f}, hi[3] = {-1e30f, -1e30f, -1e30f};
        for (UInt32 i = 0; i < count; ++i)
        {
            for (UInt32 k = 0; k < 3; ++k)
            {
                lo[k] = std::min(lo[k], mTriangles[triangles[i]].centre[k] - mTriangles[triangles[i]].radius);
                hi[k] = std::max(hi[k], mTriangles[triangles[i]].centre[k] + mTriangles[triangles[i]].radius);
            }
        }
        Node& record = mNodes[node];
        Float radius = 0;
        for (UInt32 k = 0; k < 3; ++k)
        {
            record.centre[k] = (lo[k] + hi[k]) / 2;
        }
        record.centre[3] = 1;
        for (UInt32 i = 0; i < count; ++i)
        {
            const Triangle& t = mTriangles[triangles[i]];
            const Float dx = t.centre[0] - record.centre[0], dy = t.centre[1] - record.centre[1],
                        dz = t.centre[2] - record.centre[2];
            radius = std::max(radius, std::sqrt(dx * dx + dy * dy + dz * dz) + t.radius);
        }
        record.radius = radius;
        UInt32 axis = 0;
        for (UInt32 k = 1; k < 3; ++k)
        {
            if (hi[k] - lo[k] > hi[axis] - lo[axis])
            {
                axis = k;
            }
        }
        std::sort(triangles, triangles + count,
                  [&](UInt32 x, UInt32 y) { return mTriangles[x].centre[axis] < mTriangles[y].centre[axis]; });
        const UInt32 half = count / 2;
        const UInt32* parts[2] = {triangles, triangles + half};
        const UInt32 counts[2] = {half, count - half};
        for (UInt32 side = 0; side < 2; ++side)
        {
            if (counts[side] == 1)
            {
                mNodes[node].children[side] = Resource::MeshCollision::TriangleChild(parts[side][0]);
            }
            else
            {
                const UInt32 child = static_cast<UInt32>(mNodes.size());
                mNodes.push_back(Node{});
                mNodes[node].children[side] = static_cast<SInt32>(child);
                Build(child, const_cast<UInt32*>(parts[side]), counts[side]);
            }
        }
    }

    ConstData mData[3];
};

// A square floor in the x-z plane at height y, from -half to half, made of two triangles facing up that share
// the diagonal from (-half, -half) to (half, half).
inline TestMesh MakeFloor(Float half, Float y = 0)
{
    return TestMesh(
        {Vector(-half, y, -half, 1), Vector(half, y, -half, 1), Vector(half, y, half, 1), Vector(-half, y, half, 1)},
        {{0, 2, 1}, {0, 3, 2}});
}
} // namespace Vesk::Physics::Builtin::Testing
