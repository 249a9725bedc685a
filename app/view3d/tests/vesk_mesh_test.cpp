#include "app/view3d/vesk_mesh.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace
{
using Vesk::UInt16;
using Vesk::UInt32;

// A mesh made of the given positions and triangle list.
std::unique_ptr<VeskMesh> MakeMesh(const std::vector<std::array<float, 3>>& positions,
                                   const std::vector<UInt16>& indices)
{
    auto mesh = std::make_unique<VeskMesh>(static_cast<UInt32>(positions.size()), static_cast<UInt32>(indices.size()));
    float* vertices = mesh->GetVertexData();
    for (std::size_t v = 0; v < positions.size(); ++v)
    {
        for (int c = 0; c < 3; ++c)
        {
            vertices[v * VeskMesh::kFloatsPerVertex + c] = positions[v][c];
        }
    }
    std::copy(indices.begin(), indices.end(), mesh->GetIndexData());
    return mesh;
}

std::array<float, 3> NormalOf(VeskMesh& mesh, UInt32 vertex)
{
    const float* n = mesh.GetVertexData() + vertex * VeskMesh::kFloatsPerVertex + 3;
    return {n[0], n[1], n[2]};
}

TEST(VeskMesh, StartsZeroedWithoutNeighboursAndAnswersTheMeshInterface)
{
    VeskMesh mesh(4, 6);
    EXPECT_EQ(mesh.GetType(), Vesk::IEnums::ResourceType::MESH);
    EXPECT_EQ(mesh.GetClassInfo().GetClassName(), "Vesk::Resource::Object");
    EXPECT_EQ(mesh.GetId().GetLength(), 0);
    Vesk::Data binary;
    EXPECT_TRUE(mesh.CreateBinary(binary));
    EXPECT_TRUE(binary.IsEmpty()) << "nothing is written";

    for (UInt32 i = 0; i < 4 * VeskMesh::kFloatsPerVertex; ++i)
    {
        EXPECT_EQ(mesh.GetVertexData()[i], 0.0f);
    }
    for (UInt32 i = 0; i < 6; ++i)
    {
        EXPECT_EQ(mesh.GetIndexData()[i], 0);
        EXPECT_EQ(mesh.GetAdjacencyData()[i], VeskMesh::kNoNeighbour);
    }
    EXPECT_EQ(mesh.GetBoundingBoxMin().x, 0.0f);
    EXPECT_EQ(mesh.GetBoundingBoxMax().z, 0.0f);
    mesh.SetBoundsMin(-1, -2, -3);
    mesh.SetBoundsMax(4, 5, 6);
    EXPECT_EQ(mesh.GetBoundingBoxMin().y, -2.0f);
    EXPECT_EQ(mesh.GetBoundingBoxMax().z, 6.0f);

    const Vesk::Resource::IMesh& engine = mesh;
    EXPECT_EQ(engine.GetNumberOfVertexBuffers(), 1u);
    EXPECT_EQ(engine.GetNumberOfVertices(0), 4u);
    EXPECT_EQ(engine.GetNumberOfVertexAttributes(0), 3u);
    EXPECT_EQ(engine.GetVertexStride(0), 32u);
    EXPECT_EQ(engine.GetVertexBufferMode(0), 2u);
    EXPECT_EQ(engine.GetVertexData(0), reinterpret_cast<const Vesk::UInt8*>(mesh.GetVertexData()));
    EXPECT_EQ(engine.GetNumberOfIndexBuffers(), 1u);
    EXPECT_EQ(engine.GetNumberOfIndices(0), 6u);
    EXPECT_EQ(engine.GetIndexData(0), reinterpret_cast<const Vesk::UInt8*>(mesh.GetIndexData()));
    EXPECT_EQ(engine.GetAdjacencyIndexData(0), reinterpret_cast<const Vesk::UInt8*>(mesh.GetAdjacencyData()));
    EXPECT_EQ(engine.GetIndexType(0), Vesk::IEnums::IndexType::UINT16);
    EXPECT_EQ(engine.GetPrimitiveType(0), Vesk::IEnums::PrimitiveType::TRIANGLES);
    EXPECT_EQ(engine.GetIndexBufferMode(0), 7u);
    EXPECT_EQ(engine.GetMorphAttributeItem(0, 0, 0), Vesk::IEnums::AttributeItem::CUSTOM);
    EXPECT_EQ(engine.GetNumberOfBones(), 0u) << "everything else answers none";

    struct Row
    {
        const char* what;
        UInt32 attribute;
        Vesk::IEnums::AttributeItem item;
        Vesk::IEnums::AttributeType type;
        UInt32 offset;
    };
    const Row rows[] = {
        {"position", 0, Vesk::IEnums::AttributeItem::COORD, Vesk::IEnums::AttributeType::FLOAT_VECTOR_3, 0},
        {"normal", 1, Vesk::IEnums::AttributeItem::NORMAL, Vesk::IEnums::AttributeType::FLOAT_VECTOR_3, 12},
        {"texture coordinate", 2, Vesk::IEnums::AttributeItem::TEXCOORD_0, Vesk::IEnums::AttributeType::FLOAT_VECTOR_2,
         24},
        {"past the three", 3, Vesk::IEnums::AttributeItem::CUSTOM, Vesk::IEnums::AttributeType::UNDEFINED, 0},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(engine.GetVertexAttributeItem(0, row.attribute), row.item);
        EXPECT_EQ(engine.GetVertexAttributeType(0, row.attribute), row.type);
        EXPECT_EQ(engine.GetVertexAttributeOffset(0, row.attribute), row.offset);
    }
}

TEST(VeskMesh, VertexNormalsAreTheNormalisedSumOfTheFaceNormals)
{
    const float r = 1.0f / std::sqrt(2.0f);
    // Vertices 0 and 1 lie on the fold between a floor facing +z and a wall facing +y, each face's corners running
    // clockwise seen from the side it faces; vertex 4 is used only by a degenerate triangle (three points on a
    // line), vertex 6 by no triangle.
    auto mesh = MakeMesh({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 0, 1}, {5, 5, 5}, {6, 6, 6}, {9, 9, 9}},
                         {0, 2, 1, 0, 1, 3, 4, 5, 4});
    for (UInt32 v = 0; v < 7; ++v)
    {
        float* n = mesh->GetVertexData() + v * VeskMesh::kFloatsPerVertex + 3;
        n[0] = n[1] = n[2] = 7.0f; // overwritten
    }
    mesh->UpdateMesh(true, false);
    struct Row
    {
        const char* what;
        UInt32 vertex;
        std::array<float, 3> normal;
    };
    const Row rows[] = {
        {"on the fold: both faces", 0, {0, r, r}},
        {"on the fold too", 1, {0, r, r}},
        {"floor only", 2, {0, 0, 1}},
        {"wall only", 3, {0, 1, 0}},
        {"degenerate triangle only", 4, {0, 0, 0}},
        {"degenerate triangle only, twice", 5, {0, 0, 0}},
        {"in no triangle", 6, {0, 0, 0}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        const std::array<float, 3> normal = NormalOf(*mesh, row.vertex);
        for (int c = 0; c < 3; ++c)
        {
            EXPECT_NEAR(normal[c], row.normal[c], 1e-6f) << "component " << c;
        }
    }
    EXPECT_EQ(mesh->GetAdjacencyData()[0], VeskMesh::kNoNeighbour) << "adjacency was not asked for";
}

TEST(VeskMesh, AdjacencyNamesTheTriangleAcrossEachEdge)
{
    struct Row
    {
        const char* what;
        std::vector<UInt16> indices;
        std::vector<UInt32> adjacency;
    };
    constexpr UInt32 kNone = VeskMesh::kNoNeighbour;
    const Row rows[] = {
        {"a quad: edge 1-2 is shared in opposite directions", {0, 1, 2, 2, 1, 3}, {kNone, 3, kNone, 0, kNone, kNone}},
        {"inconsistent winding: edge 1-2 used twice in the same direction",
         {0, 1, 2, 1, 2, 3},
         {kNone, kNone, kNone, kNone, kNone, kNone}},
        {"the last triangle repeats the edges of the one before: the first user of an edge wins",
         {0, 1, 2, 1, 0, 3, 3, 2, 1, 2, 1, 3},
         {3, 6, kNone, 0, kNone, 6, kNone, 0, 3, 0, 3, kNone}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        auto mesh = MakeMesh({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}}, row.indices);
        mesh->UpdateMesh(false, true);
        for (std::size_t i = 0; i < row.adjacency.size(); ++i)
        {
            EXPECT_EQ(mesh->GetAdjacencyData()[i], row.adjacency[i]) << "index position " << i;
        }
    }
}

TEST(VeskMesh, AClosedCubeHasANeighbourAcrossEveryEdge)
{
    // Corner x + 2y + 4z; each face's corners run clockwise seen from outside, the side the scene draws.
    const UInt16 faces[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1}, {2, 3, 7, 6}};
    std::vector<UInt16> indices;
    for (const auto& f : faces)
    {
        indices.insert(indices.end(), {f[0], f[1], f[2], f[0], f[2], f[3]});
    }
    std::vector<std::array<float, 3>> corners;
    for (int i = 0; i < 8; ++i)
    {
        corners.push_back({float(i & 1), float((i >> 1) & 1), float((i >> 2) & 1)});
    }
    auto mesh = MakeMesh(corners, indices);
    mesh->UpdateMesh(true, true);
    ASSERT_EQ(mesh->GetIndexCount(), 36u);
    for (UInt32 i = 0; i < 36; ++i)
    {
        SCOPED_TRACE(i);
        const UInt32 neighbour = mesh->GetAdjacencyData()[i];
        ASSERT_NE(neighbour, VeskMesh::kNoNeighbour);
        EXPECT_EQ(neighbour % 3, 0u) << "a triangle's first index position";
        EXPECT_NE(neighbour, i - i % 3) << "not the triangle itself";
    }
    // Corner 7 = (1, 1, 1) is shared by three faces pointing outward: its normal points along the diagonal.
    const float d = 1.0f / std::sqrt(3.0f);
    const std::array<float, 3> normal = NormalOf(*mesh, 7);
    for (int c = 0; c < 3; ++c)
    {
        EXPECT_NEAR(normal[c], d, 1e-6f) << "component " << c;
    }
}
} // namespace
