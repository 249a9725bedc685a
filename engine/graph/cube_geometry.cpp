#include "engine/graph/cube_geometry.h"

#include "engine/base/text_conversions.h"
#include "engine/graph/i_bounding_volume.h"
#include "engine/graph/i_deserialize_attribute_tracker.h"
#include "engine/graph/node_class.h"
#include "engine/graph/scale_part.h"
#include "engine/reflection/graph_class_tree.h"
#include "engine/video/i_index_buffer.h"
#include "engine/video/i_vertex_buffer.h"

#include <cstring>
#include <new>

namespace Vesk::Graph
{
namespace
{
namespace CubeAttribute
{
enum : UInt32
{
    SCALE_FACTOR = DrawableSettings::NUMBER_OF_ATTRIBUTES,
    SCALE_FACTOR_X,
    SCALE_FACTOR_Y,
    SCALE_FACTOR_Z,
};
} // namespace CubeAttribute

constexpr UInt32 kFloats = CubeGeometry::kNumberOfVertices * CubeGeometry::kFloatsPerVertex;

// clang-format off
// Per face four vertices: position, normal, texture coordinate (0, 0), (1, 0), (0, 1), (1, 1), colour.
#define VESK_CUBE_FACE(nx, ny, nz, r, g, b, x0, y0, z0, x1, y1, z1, x2, y2, z2, x3, y3, z3) \
    x0, y0, z0, nx, ny, nz, 0.0f, 0.0f, r, g, b, 1.0f, \
    x1, y1, z1, nx, ny, nz, 1.0f, 0.0f, r, g, b, 1.0f, \
    x2, y2, z2, nx, ny, nz, 0.0f, 1.0f, r, g, b, 1.0f, \
    x3, y3, z3, nx, ny, nz, 1.0f, 1.0f, r, g, b, 1.0f,
constexpr Float kUnitVertices[kFloats] = {
    VESK_CUBE_FACE(0.0f, 0.0f, 1.0f, 1.0f, 0.0f, 0.0f,
                   -0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f)
    VESK_CUBE_FACE(0.0f, 0.0f, -1.0f, 0.0f, 1.0f, 0.0f,
                   0.5f, 0.5f, -0.5f, -0.5f, 0.5f, -0.5f, 0.5f, -0.5f, -0.5f, -0.5f, -0.5f, -0.5f)
    VESK_CUBE_FACE(0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 1.0f,
                   -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, -0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f)
    VESK_CUBE_FACE(0.0f, -1.0f, 0.0f, 1.0f, 1.0f, 0.0f,
                   0.5f, -0.5f, 0.5f, -0.5f, -0.5f, 0.5f, 0.5f, -0.5f, -0.5f, -0.5f, -0.5f, -0.5f)
    VESK_CUBE_FACE(1.0f, 0.0f, 0.0f, 1.0f, 0.5f, 0.0f,
                   0.5f, -0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, 0.5f, -0.5f, 0.5f, 0.5f, 0.5f)
    VESK_CUBE_FACE(-1.0f, 0.0f, 0.0f, 1.0f, 1.0f, 1.0f,
                   -0.5f, 0.5f, 0.5f, -0.5f, 0.5f, -0.5f, -0.5f, -0.5f, 0.5f, -0.5f, -0.5f, -0.5f)
};
#undef VESK_CUBE_FACE
constexpr UInt16 kIndices[CubeGeometry::kNumberOfIndices] = {
    0, 1, 2, 2, 1, 3,       4, 6, 5, 5, 6, 7,       8, 10, 9, 9, 10, 11,
    12, 13, 14, 14, 13, 15, 16, 18, 17, 17, 18, 19, 20, 21, 22, 22, 21, 23,
};
// clang-format on

} // namespace

CubeGeometry::CubeGeometry(const IFactory* factory) : ScalableGeometry(factory) {}

VESK_GRAPH_DEFINE_CREATE(CubeGeometry)

const Float* CubeGeometry::GetUnitVertexData()
{
    return kUnitVertices;
}

const UInt16* CubeGeometry::GetIndexData()
{
    return kIndices;
}

void CubeGeometry::ResetToDefaults()
{
    Transform::ResetToDefaults();
    ResetSettings();
}

void CubeGeometry::ResetSettings()
{
    mDrawable = DrawableSettings();
    mScale = Math::Vector<Float>(1.0f, 1.0f, 1.0f, 0.0f);
}

const Float* CubeGeometry::GetVertexData()
{
    if (mScale.x == 1.0f && mScale.y == 1.0f && mScale.z == 1.0f)
    {
        mScaledVertices.reset();
        return kUnitVertices;
    }
    if (!mScaledVertices)
    {
        mScaledVertices.reset(new (std::nothrow) Float[kFloats]);
        if (!mScaledVertices)
        {
            return kUnitVertices;
        }
    }
    Float* data = mScaledVertices.get();
    std::memcpy(data, kUnitVertices, sizeof(kUnitVertices));
    for (UInt32 vertex = 0; vertex < kNumberOfVertices; ++vertex)
    {
        Float* position = data + vertex * kFloatsPerVertex;
        position[0] *= mScale.x;
        position[1] *= mScale.y;
        position[2] *= mScale.z;
    }
    return data;
}

Bool CubeGeometry::DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker)
{
    const UInt32 id = tracker->GetAttributeId(ClassRecord<ClassId::CubeGeometry>::GetAttributeInfoTable());
    Bool known = false;
    const Bool read = mDrawable.Deserialize(id, tracker, known);
    if (known)
    {
        return read;
    }
    switch (id)
    {
    case CubeAttribute::SCALE_FACTOR:
    case CubeAttribute::SCALE_FACTOR_X:
    case CubeAttribute::SCALE_FACTOR_Y:
    case CubeAttribute::SCALE_FACTOR_Z:
        return DeserializeScaleFactor(id - CubeAttribute::SCALE_FACTOR, mScale, tracker);
    default:
        return Transform::DeserializeBaseAttribute(tracker);
    }
}

Bool CubeGeometry::DeserializeIndexedAttribute(IDeserializeAttributeTracker* tracker)
{
    if (tracker->GetParentAttributeId(ClassRecord<ClassId::CubeGeometry>::GetAttributeInfoTable()) !=
        DrawableSettings::TEXTURE_SLOT)
    {
        return Transform::DeserializeIndexedAttribute(tracker);
    }
    return mDrawable.DeserializeIndexedTextureSlot(tracker);
}

Bool CubeGeometry::InitSelf(IInitTracker* tracker)
{
    const Bool made = InitGeometry(
        tracker,
        [this](Video::IIndexBuffer* buffer)
        {
            buffer->SetPrimitiveType(IEnums::PrimitiveType::TRIANGLES);
            buffer->SetNumberOfIndices(kNumberOfIndices);
            buffer->SetData(kIndices, kNumberOfIndices);
            ApplyBufferSettings(buffer);
        },
        [this](Video::IVertexBuffer* buffer)
        {
            buffer->SetNumberOfVertices(kNumberOfVertices);
            buffer->SetData(GetVertexData(), kNumberOfVertices, kVertexStride);
            UInt32 offset = 0;
            buffer->AddPredefinedAttribute(IEnums::AttributeItem::COORD, IEnums::AttributeType::FLOAT_VECTOR_3, offset);
            buffer->AddPredefinedAttribute(IEnums::AttributeItem::NORMAL, IEnums::AttributeType::FLOAT_VECTOR_3,
                                           offset);
            buffer->AddPredefinedAttribute(IEnums::AttributeItem::TEXCOORD_0, IEnums::AttributeType::FLOAT_VECTOR_2,
                                           offset);
            buffer->AddPredefinedAttribute(IEnums::AttributeItem::COLOR, IEnums::AttributeType::FLOAT_VECTOR_4, offset);
            ApplyBufferSettings(buffer);
        });
    if (made)
    {
        UpdateBox();
    }
    return made;
}

void CubeGeometry::UpdateBox()
{
    if (mVolume != nullptr)
    {
        mVolume->SetBox(Math::Vector<Float>(-0.5f * mScale.x, -0.5f * mScale.y, -0.5f * mScale.z, 1.0f),
                        Math::Vector<Float>(0.5f * mScale.x, 0.5f * mScale.y, 0.5f * mScale.z, 1.0f));
    }
}

void CubeGeometry::ScaleFactorChanged()
{
    UpdateBox();
}

void CubeGeometry::RefreshVertexData()
{
    mBuffers.GetVertexBuffer()->SetData(GetVertexData(), kNumberOfVertices, kVertexStride);
}
} // namespace Vesk::Graph
