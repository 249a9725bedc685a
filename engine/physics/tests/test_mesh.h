// Test support: a mesh resource that holds only collision data (its secondary tree), built from a triangle list the
// way a mesh importer would (unit normals, in-plane matrices, dominant axes, bounding spheres, and a tree split at
// the median of the longest axis), and whose records tests may also break on purpose. The other mesh parts answer
// as Resource::Mesh does for a mesh without them.
#pragma once

#include "engine/physics/i_object.h"
#include "engine/resource/iff_data.h"
#include "engine/resource/iff_tag.h"
#include "engine/resource/mesh.h"
#include "engine/resource/mesh_collision_layout.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace Vesk::Physics::Builtin::Testing
{
class TestMesh : public Resource::Mesh
{
public:
    using Node = Resource::MeshCollision::Node;
    using Triangle = Resource::MeshCollision::Triangle;
    using Vertex = Resource::MeshCollision::Vertex;

    // Triangles as vertex index triples, counter-clockwise seen from the side they face.
    TestMesh(const std::vector<Vector>& vertices, const std::vector<std::array<SInt32, 3>>& triangles)
        : Mesh(nullptr, String("test"), ConstData(), IEnums::FileType::DEFAULT, IEnums::FileCategory::DEFAULT, String())
    {
        for (const Vector& v : vertices)
        {
            Vertex record = {};
            record.position[0] = v.x;
            record.position[1] = v.y;
            record.position[2] = v.z;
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

    Bool CreateBinary(Data&) const override { return false; }
    UInt32 GetNumberOfSecondaryNodes() const override { return mCounts[0]; }
    UInt32 GetNumberOfSecondaryLeaves() const override { return mCounts[1]; }
    UInt32 GetNumberOfSecondaryVertices() const override { return mCounts[2]; }
    UInt32 GetSecondaryVertexByteSize() const override { return mCounts[2] * sizeof(Vertex); }
    const UInt8* GetSecondaryNodeData() const override { return mTreeData[0]; }
    const UInt8* GetSecondaryLeafData() const override { return mTreeData[1]; }
    const UInt8* GetSecondaryVertexData() const override { return mTreeData[2]; }

    // After changing the records: the views follow them.
    void Update()
    {
        mTreeData[0] = reinterpret_cast<const UInt8*>(mNodes.data());
        mTreeData[1] = reinterpret_cast<const UInt8*>(mTriangles.data());
        mTreeData[2] = reinterpret_cast<const UInt8*>(mVertices.data());
        mCounts[0] = static_cast<UInt32>(mNodes.size());
        mCounts[1] = static_cast<UInt32>(mTriangles.size());
        mCounts[2] = static_cast<UInt32>(mVertices.size());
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

    const UInt8* mTreeData[3] = {};
    UInt32 mCounts[3] = {};
};

// A square floor in the x-z plane at height y, from -half to half, made of two triangles facing up that share
// the diagonal from (-half, -half) to (half, half).
inline TestMesh MakeFloor(Float half, Float y = 0)
{
    return TestMesh(
        {Vector(-half, y, -half, 1), Vector(half, y, -half, 1), Vector(half, y, half, 1), Vector(-half, y, half, 1)},
        {{0, 2, 1}, {0, 3, 2}});
}

// The mesh as a native mesh file: its vertex positions as one vertex buffer (COORD, three Floats), its triangles as
// one UINT32 index buffer, its collision records as the secondary tree, and the given surface values.
inline Data WriteMeshFile(const TestMesh& mesh, const std::vector<UInt32>& surfaceValues)
{
    Util::IffData file(Util::IffTag("MESH"));
    auto add = [&](const char* tag, const std::vector<UInt32>& words, const void* bytes, UInt32 size)
    {
        const UInt32 fixed = static_cast<UInt32>(words.size() * 4);
        UInt8* chunk = file.CreateChunk(Util::LoadBigEndian32(reinterpret_cast<const UInt8*>(tag)), 8 + fixed, size);
        for (UInt32 i = 0; i < words.size(); ++i)
        {
            Util::IffData::WriteUInt32(chunk, 4 * i, words[i]);
        }
        if (size != 0)
        {
            std::memcpy(Util::IffData::GetChunkData(chunk) + fixed, bytes, size);
        }
        file.AddChunk(chunk);
    };
    std::vector<UInt32> head(12, 0);
    std::memcpy(head.data(), "1.01", 4);
    add("HEAD", head, nullptr, 0);
    const UInt32 vertices = static_cast<UInt32>(mesh.mVertices.size());
    add("VBUF", {0, 1, 0, 0, 8, vertices, 12, 32}, mesh.mVertices.data(), vertices * 12);
    add("VATT", {0, 0, 3, 0}, nullptr, 0);
    std::vector<UInt32> indices;
    for (const TestMesh::Triangle& triangle : mesh.mTriangles)
    {
        indices.insert(indices.end(), std::begin(triangle.vertices), std::end(triangle.vertices));
    }
    const UInt32 indexCount = static_cast<UInt32>(indices.size());
    add("IBUF", {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 7, indexCount, 68}, indices.data(), indexCount * 4);
    const UInt32 nodes = static_cast<UInt32>(mesh.mNodes.size());
    const UInt32 triangles = static_cast<UInt32>(mesh.mTriangles.size());
    add("BNOD", {nodes, 8}, mesh.mNodes.data(), nodes * sizeof(TestMesh::Node));
    add("BLEA", {triangles, 8}, mesh.mTriangles.data(), triangles * sizeof(TestMesh::Triangle));
    add("BVRT", {vertices, 8}, mesh.mVertices.data(), vertices * sizeof(TestMesh::Vertex));
    for (UInt32 value : surfaceValues)
    {
        add("CSRF", {0, value}, nullptr, 0);
    }
    Data out;
    file.Create(out);
    return out;
}
} // namespace Vesk::Physics::Builtin::Testing
