#include "app/view3d/vesk_mesh.h"

#include <array>
#include <cmath>
#include <limits>
#include <unordered_map>

namespace
{
using Vec3 = std::array<float, 3>;

constexpr Vesk::UInt32 kNormalFloat = VeskMesh::kNormalOffset / sizeof(float);

bool IsNearlyZeroVector(const Vec3& v)
{
    const float epsilon = std::numeric_limits<float>::epsilon();
    return std::fabs(v[0]) < epsilon && std::fabs(v[1]) < epsilon && std::fabs(v[2]) < epsilon;
}

// Normalised unless every component is below the float epsilon, which a division would only blow up.
Vec3 NormalisedOrAsIs(const Vec3& v)
{
    if (IsNearlyZeroVector(v))
    {
        return v;
    }
    const float length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    return {v[0] / length, v[1] / length, v[2] / length};
}

Vec3 PositionOf(const float* vertices, Vesk::UInt32 vertex)
{
    const float* p = vertices + static_cast<std::size_t>(vertex) * VeskMesh::kFloatsPerVertex;
    return {p[0], p[1], p[2]};
}

// The scene draws a mesh item's triangles from the side on which their corners run clockwise (the items' materials
// show the faces that the camera's counter-clockwise rule calls back faces), so that is the side the normal points
// to: (p2 - p0) x (p1 - p0) in the engine's right-handed axes.
Vec3 FaceNormal(const Vec3& p0, const Vec3& p1, const Vec3& p2)
{
    const Vec3 a{p2[0] - p0[0], p2[1] - p0[1], p2[2] - p0[2]};
    const Vec3 b{p1[0] - p0[0], p1[1] - p0[1], p1[2] - p0[2]};
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

// Indices are 16-bit, so the directed edge (a, b) has a unique 32-bit key.
Vesk::UInt32 EdgeKey(Vesk::UInt16 from, Vesk::UInt16 to)
{
    return (static_cast<Vesk::UInt32>(to) << 16) | from;
}
} // namespace

VeskMesh::VeskMesh(Vesk::UInt32 vertexCount, Vesk::UInt32 indexCount)
    : Mesh(nullptr, Vesk::String(), Vesk::ConstData(), Vesk::IEnums::FileType::DEFAULT,
           Vesk::IEnums::FileCategory::DEFAULT, Vesk::String()),
      mVertexCount(vertexCount), mIndexCount(indexCount),
      mVertices(new float[static_cast<std::size_t>(vertexCount) * kFloatsPerVertex]()),
      mIndices(new Vesk::UInt16[indexCount]()), mAdjacency(new Vesk::UInt32[indexCount])
{
    std::fill_n(mAdjacency.get(), indexCount, kNoNeighbour);
}

const Vesk::Resource::ObjectClassInfo& VeskMesh::GetClassInfo() const
{
    return Vesk::Resource::Object::GetStaticClassInfo();
}

Vesk::Bool VeskMesh::CreateBinary(Vesk::Data&) const
{
    return true;
}

void VeskMesh::SetBoundsMin(float x, float y, float z)
{
    mBoxMin = Vesk::Math::Vector<float>(x, y, z, 1.0f);
}

void VeskMesh::SetBoundsMax(float x, float y, float z)
{
    mBoxMax = Vesk::Math::Vector<float>(x, y, z, 1.0f);
}

void VeskMesh::UpdateMesh(bool recomputeNormals, bool rebuildAdjacency)
{
    if (recomputeNormals)
    {
        ComputeNormals();
    }
    if (rebuildAdjacency)
    {
        ComputeAdjacency();
    }
}

float* VeskMesh::GetVertexData()
{
    return mVertices.get();
}

Vesk::UInt16* VeskMesh::GetIndexData()
{
    return mIndices.get();
}

Vesk::UInt32* VeskMesh::GetAdjacencyData()
{
    return mAdjacency.get();
}

// Indices past the vertex array (the application's fault) are skipped rather than read past the end.
void VeskMesh::ComputeNormals()
{
    std::unique_ptr<Vec3[]> sums(new Vec3[mVertexCount]());
    for (Vesk::UInt32 t = 0; t + 2 < mIndexCount; t += 3)
    {
        const Vesk::UInt16 i0 = mIndices[t];
        const Vesk::UInt16 i1 = mIndices[t + 1];
        const Vesk::UInt16 i2 = mIndices[t + 2];
        if (i0 >= mVertexCount || i1 >= mVertexCount || i2 >= mVertexCount)
        {
            continue;
        }
        const Vec3 face = NormalisedOrAsIs(FaceNormal(PositionOf(mVertices.get(), i0), PositionOf(mVertices.get(), i1),
                                                      PositionOf(mVertices.get(), i2)));
        for (const Vesk::UInt16 vertex : {i0, i1, i2})
        {
            for (int c = 0; c < 3; ++c)
            {
                sums[vertex][c] += face[c];
            }
        }
    }
    for (Vesk::UInt32 v = 0; v < mVertexCount; ++v)
    {
        const Vec3 normal = NormalisedOrAsIs(sums[v]);
        float* to = mVertices.get() + static_cast<std::size_t>(v) * kFloatsPerVertex + kNormalFloat;
        to[0] = normal[0];
        to[1] = normal[1];
        to[2] = normal[2];
    }
}

void VeskMesh::ComputeAdjacency()
{
    const Vesk::UInt32 triangleIndices = mIndexCount - mIndexCount % 3;
    std::unordered_map<Vesk::UInt32, Vesk::UInt32> firstUse;
    for (Vesk::UInt32 t = 0; t < triangleIndices; t += 3)
    {
        for (Vesk::UInt32 k = 0; k < 3; ++k)
        {
            firstUse.emplace(EdgeKey(mIndices[t + k], mIndices[t + (k + 1) % 3]), t);
        }
    }
    for (Vesk::UInt32 t = 0; t < triangleIndices; t += 3)
    {
        for (Vesk::UInt32 k = 0; k < 3; ++k)
        {
            const auto opposite = firstUse.find(EdgeKey(mIndices[t + (k + 1) % 3], mIndices[t + k]));
            mAdjacency[t + k] = opposite != firstUse.end() ? opposite->second : kNoNeighbour;
        }
    }
}

const Vesk::UInt8* VeskMesh::GetVertexData(Vesk::UInt32) const
{
    return reinterpret_cast<const Vesk::UInt8*>(mVertices.get());
}

const Vesk::UInt8* VeskMesh::GetIndexData(Vesk::UInt32) const
{
    return reinterpret_cast<const Vesk::UInt8*>(mIndices.get());
}

const Vesk::UInt8* VeskMesh::GetAdjacencyIndexData(Vesk::UInt32) const
{
    return reinterpret_cast<const Vesk::UInt8*>(mAdjacency.get());
}

Vesk::IEnums::AttributeItem VeskMesh::GetVertexAttributeItem(Vesk::UInt32, Vesk::UInt32 i) const
{
    static constexpr Vesk::IEnums::AttributeItem kItems[3] = {Vesk::IEnums::AttributeItem::COORD,
                                                              Vesk::IEnums::AttributeItem::NORMAL,
                                                              Vesk::IEnums::AttributeItem::TEXCOORD_0};
    return i < 3 ? kItems[i] : Vesk::IEnums::AttributeItem::CUSTOM;
}

Vesk::IEnums::AttributeType VeskMesh::GetVertexAttributeType(Vesk::UInt32, Vesk::UInt32 i) const
{
    static constexpr Vesk::IEnums::AttributeType kTypes[3] = {Vesk::IEnums::AttributeType::FLOAT_VECTOR_3,
                                                              Vesk::IEnums::AttributeType::FLOAT_VECTOR_3,
                                                              Vesk::IEnums::AttributeType::FLOAT_VECTOR_2};
    return i < 3 ? kTypes[i] : Vesk::IEnums::AttributeType::UNDEFINED;
}

Vesk::UInt32 VeskMesh::GetVertexAttributeOffset(Vesk::UInt32, Vesk::UInt32 i) const
{
    static constexpr Vesk::UInt32 kOffsets[3] = {kPositionOffset, kNormalOffset, kTexCoordOffset};
    return i < 3 ? kOffsets[i] : 0;
}
