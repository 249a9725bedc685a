#include "engine/graph/resource_shadow_geometry.h"

#include "engine/graph/enum_attribute.h"
#include "engine/graph/i_bounding_volume.h"
#include "engine/graph/i_deserialize_attribute_tracker.h"
#include "engine/graph/i_light.h"
#include "engine/graph/i_pass_trackers.h"
#include "engine/graph/node_class.h"
#include "engine/graph/tracker_result.h"
#include "engine/reflection/graph_class_tree.h"
#include "engine/video/i_index_buffer.h"
#include "engine/video/i_light.h"
#include "engine/video/i_vertex_buffer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

namespace Vesk::Graph
{
namespace
{
// The rows of the class's attribute table, in its order.
namespace ShadowAttribute
{
enum : UInt32
{
    MESH_RESOURCE_ID,
    MATERIAL_SLOT,
    PARAMETERS_SLOT,
    LIGHT_UNIT,
    ENABLE_VIEW_CULLING,
    ENABLE_CPU_SKINNING,
    FACES_TO_EXTRUDE,
    GENERATION_MODE,
    MAX_NUMBER_OF_LIGHT_STAGES,
};
} // namespace ShadowAttribute

// The buffers the volume is made from: the mesh's first of each.
constexpr UInt32 kSourceVertexBuffer = 0;
constexpr UInt32 kSourceIndexBuffer = 0;
constexpr UInt32 kVolumeStride = 3 * sizeof(Float);

// Where the mesh's positions start in its vertices; false when it has none of three floats or more.
Bool FindPositions(const Resource::IMesh& mesh, UInt32& offset)
{
    for (UInt32 i = 0; i < mesh.GetNumberOfVertexAttributes(kSourceVertexBuffer); ++i)
    {
        const IEnums::AttributeType type = mesh.GetVertexAttributeType(kSourceVertexBuffer, i);
        if (mesh.GetVertexAttributeItem(kSourceVertexBuffer, i) == IEnums::AttributeItem::COORD &&
            (type == IEnums::AttributeType::FLOAT_VECTOR_3 || type == IEnums::AttributeType::FLOAT_VECTOR_4))
        {
            offset = mesh.GetVertexAttributeOffset(kSourceVertexBuffer, i);
            return offset + kVolumeStride <= mesh.GetVertexStride(kSourceVertexBuffer);
        }
    }
    return false;
}

Float Determinant3(const Math::Matrix<Float>& m)
{
    return m.Get(0, 0) * (m.Get(1, 1) * m.Get(2, 2) - m.Get(1, 2) * m.Get(2, 1)) -
           m.Get(0, 1) * (m.Get(1, 0) * m.Get(2, 2) - m.Get(1, 2) * m.Get(2, 0)) +
           m.Get(0, 2) * (m.Get(1, 0) * m.Get(2, 1) - m.Get(1, 1) * m.Get(2, 0));
}

Bool SameLight(const ShadowVolumeLight& a, const ShadowVolumeLight& b)
{
    return a.mDirectional == b.mDirectional && std::memcmp(a.mVector, b.mVector, sizeof(a.mVector)) == 0;
}
} // namespace

ResourceShadowGeometry::ResourceShadowGeometry(const IFactory* factory) : DrawableGeometry(factory)
{
    SetDefaults();
}

VESK_GRAPH_DEFINE_CLASS_INFO(ResourceShadowGeometry)

void ResourceShadowGeometry::SetDefaults()
{
    mDrawable = DrawableSettings();
    mLightUnit = 0;
    mFacesToExtrude = IEnums::PolygonFaces::BACK_ONLY;
    mGenerationMode = IEnums::ShadowVolumeGenerationMode::DEFAULT;
}

void ResourceShadowGeometry::ResetToDefaults()
{
    Transform::ResetToDefaults();
    SetDefaults();
    mMesh.SetResourceIdField(String());
}

Bool ResourceShadowGeometry::Invalidate()
{
    mBuilt = false;
    MarkChanged(true);
    return true;
}

Bool ResourceShadowGeometry::SetLightUnit(UInt32 unit)
{
    if (unit > kMaxLightUnit)
    {
        return false;
    }
    mLightUnit = unit;
    return Invalidate();
}

Bool ResourceShadowGeometry::SetFacesToExtrude(IEnums::PolygonFaces faces)
{
    mFacesToExtrude = faces;
    return Invalidate();
}

Bool ResourceShadowGeometry::SetGenerationMode(IEnums::ShadowVolumeGenerationMode mode)
{
    mGenerationMode = mode;
    return Invalidate();
}

Bool ResourceShadowGeometry::DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker)
{
    switch (tracker->GetAttributeId(ClassRecord<ClassId::ResourceShadowGeometry>::GetAttributeInfoTable()))
    {
    case ShadowAttribute::MESH_RESOURCE_ID:
        return mMesh.DeserializeResourceId(tracker);
    case ShadowAttribute::MATERIAL_SLOT:
        return DeserializeValue(mDrawable.mMaterialSlot, tracker);
    case ShadowAttribute::PARAMETERS_SLOT:
        return DeserializeValue(mDrawable.mParametersSlot, tracker);
    case ShadowAttribute::LIGHT_UNIT:
        return DeserializeValue(mLightUnit, tracker);
    case ShadowAttribute::ENABLE_VIEW_CULLING:
        return DeserializeValue(mDrawable.mViewCulling, tracker);
    case ShadowAttribute::ENABLE_CPU_SKINNING:
        // Volumes are made from the unskinned mesh: the setting is read and not used.
        return true;
    case ShadowAttribute::FACES_TO_EXTRUDE:
        return DeserializeEnumValue<IEnums::PolygonFaces>(mFacesToExtrude, tracker);
    case ShadowAttribute::GENERATION_MODE:
        return DeserializeEnumValue<IEnums::ShadowVolumeGenerationMode>(mGenerationMode, tracker);
    case ShadowAttribute::MAX_NUMBER_OF_LIGHT_STAGES:
        return DeserializeValue(mDrawable.mMaxLightStages, tracker);
    default:
        return Transform::DeserializeBaseAttribute(tracker);
    }
}

ShadowVolumeSource ResourceShadowGeometry::GetSource() const
{
    ShadowVolumeSource source;
    const Resource::IMesh* mesh = mMesh.GetResource(0);
    UInt32 offset = 0;
    if (mesh == nullptr || !FindPositions(*mesh, offset))
    {
        return source;
    }
    source.mPositions = mesh->GetVertexData(kSourceVertexBuffer) + offset;
    source.mStride = mesh->GetVertexStride(kSourceVertexBuffer);
    source.mNumberOfVertices = mesh->GetNumberOfVertices(kSourceVertexBuffer);
    // Only a triangle list has faces to extrude.
    if (mesh->GetPrimitiveType(kSourceIndexBuffer) == IEnums::PrimitiveType::TRIANGLES)
    {
        source.mIndices = mesh->GetIndexData(kSourceIndexBuffer);
        source.mIndexType = mesh->GetIndexType(kSourceIndexBuffer);
        source.mNumberOfIndices = mesh->GetNumberOfIndices(kSourceIndexBuffer);
    }
    return source;
}

Bool ResourceShadowGeometry::PrepareGeometry(IInitTracker* tracker)
{
    ITracker* common = tracker->GetTracker();
    if (!VESK_GRAPH_CHECK_INDEX(common, "Light unit {0} out of range (max. {1})", mLightUnit, kMaxLightUnit))
    {
        return false;
    }
    if (!VESK_GRAPH_CHECK(mMesh.Init(tracker), common, "Failed to init mesh resource target"))
    {
        return false;
    }
    const Resource::IMesh* mesh = mMesh.GetResource(0);
    UInt32 offset = 0;
    if (mesh == nullptr || mesh->GetNumberOfVertexBuffers() <= kSourceVertexBuffer ||
        mesh->GetNumberOfIndexBuffers() <= kSourceIndexBuffer || mesh->GetVertexData(kSourceVertexBuffer) == nullptr ||
        mesh->GetIndexData(kSourceIndexBuffer) == nullptr || !FindPositions(*mesh, offset))
    {
        VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError, "No mesh with positions and indices to cast a shadow");
        mMesh.DeInit(nullptr);
        return false;
    }
    const ShadowVolumeSource source = GetSource();
    // At least one entry each, so that the buffers always have storage to point to.
    mVertexData.assign(3 * std::max(ShadowVolume::GetMaxNumberOfVertices(source), 1u), 0.0f);
    mIndexData.assign(std::max(ShadowVolume::GetMaxNumberOfIndices(source), 1u), 0u);
    mNumberOfVertices = 0;
    mNumberOfIndices = 0;
    mBuilt = false;
    const Math::Vector<Float>& low = mesh->GetBoundingBoxMin();
    const Math::Vector<Float>& high = mesh->GetBoundingBoxMax();
    const Float dx = high.x - low.x;
    const Float dy = high.y - low.y;
    const Float dz = high.z - low.z;
    mExtrusion = kExtrusionPerSize * std::sqrt(dx * dx + dy * dy + dz * dz);
    return true;
}

Bool ResourceShadowGeometry::InitSelf(IInitTracker* tracker)
{
    const Bool made = InitGeometry(
        tracker,
        [this](Video::IIndexBuffer* buffer)
        {
            buffer->SetPrimitiveType(IEnums::PrimitiveType::TRIANGLES);
            buffer->SetIndexType(IEnums::IndexType::UINT32);
            buffer->SetData(mIndexData.data(), static_cast<UInt32>(mIndexData.size()));
            buffer->SetNumberOfIndices(0);
            ApplyBufferSettings(buffer);
        },
        [this](Video::IVertexBuffer* buffer)
        {
            buffer->SetData(mVertexData.data(), static_cast<UInt32>(mVertexData.size() / 3), kVolumeStride);
            buffer->SetNumberOfVertices(0);
            UInt32 offset = 0;
            buffer->AddPredefinedAttribute(IEnums::AttributeItem::COORD, IEnums::AttributeType::FLOAT_VECTOR_3, offset);
            ApplyBufferSettings(buffer);
        });
    const Resource::IMesh* mesh = mMesh.GetResource(0);
    if (made && mVolume != nullptr && mesh != nullptr)
    {
        const Math::Vector<Float> grow(mExtrusion, mExtrusion, mExtrusion, 0.0f);
        Math::Vector<Float> minimum = mesh->GetBoundingBoxMin() - grow;
        Math::Vector<Float> maximum = mesh->GetBoundingBoxMax() + grow;
        minimum.w = 1.0f;
        maximum.w = 1.0f;
        mVolume->SetBox(minimum, maximum);
    }
    return made;
}

Bool ResourceShadowGeometry::DeInitSelf(IDeInitTracker* tracker)
{
    const Bool released = DrawableGeometry::DeInitSelf(tracker);
    mBuilt = false;
    return mMesh.DeInit(tracker) && released;
}

void ResourceShadowGeometry::UpdateVolume(const ShadowVolumeLight& light, Bool mirrored)
{
    if (mBuilt && mirrored == mBuiltMirrored && SameLight(light, mBuiltLight))
    {
        return;
    }
    mShape.Build(GetSource(), light, mFacesToExtrude, mExtrusion, mirrored);
    // The storage was sized at Init for the largest volume; a mesh grown since then is cut to it.
    mNumberOfVertices = std::min(mShape.GetNumberOfVertices(), static_cast<UInt32>(mVertexData.size() / 3));
    mNumberOfIndices =
        std::min(static_cast<UInt32>(mShape.GetIndices().size()), static_cast<UInt32>(mIndexData.size()));
    std::copy_n(mShape.GetPositions().begin(), 3 * mNumberOfVertices, mVertexData.begin());
    std::copy_n(mShape.GetIndices().begin(), mNumberOfIndices, mIndexData.begin());
    if (mNumberOfVertices < mShape.GetNumberOfVertices())
    {
        mNumberOfIndices = 0;
    }
    mBuilt = true;
    mBuiltLight = light;
    mBuiltMirrored = mirrored;
    MarkVerticesChanged();
}

Bool ResourceShadowGeometry::PrepareOutput(IProcessOutputTracker* tracker)
{
    using Mode = IEnums::ShadowVolumeGenerationMode;
    if (mGenerationMode != Mode::DEFAULT && mGenerationMode != Mode::FROM_GEOMETRY)
    {
        return false;
    }
    const ILight* light = tracker->GetLight(static_cast<SInt32>(mLightUnit));
    const Video::ILight* object = light != nullptr ? light->GetLightObject(0) : nullptr;
    if (object == nullptr)
    {
        return false;
    }
    const Math::Matrix<Float>& world = tracker->GetWorldTransform();
    const Math::Matrix<Float> inverse = world.GetFullInverse();
    ShadowVolumeLight seen;
    seen.mDirectional = object->GetType() == IEnums::LightType::DIRECTIONAL;
    const Math::Vector<Float>& source = seen.mDirectional ? object->GetDirection() : object->GetPosition();
    const Math::Vector<Float> local =
        inverse * Math::Vector<Float>(source.x, source.y, source.z, seen.mDirectional ? 0.0f : 1.0f);
    seen.mVector[0] = local.x;
    seen.mVector[1] = local.y;
    seen.mVector[2] = local.z;
    UpdateVolume(seen, Determinant3(world) < 0.0f);
    return mNumberOfIndices != 0;
}

void ResourceShadowGeometry::RefreshVertexData()
{
    Video::IVertexBuffer* vertices = mBuffers.GetVertexBuffer();
    vertices->SetData(mVertexData.data(), static_cast<UInt32>(mVertexData.size() / 3), kVolumeStride);
    vertices->SetNumberOfVertices(mNumberOfVertices);
    if (Video::IIndexBuffer* indices = mBuffers.GetIndexBuffer(); indices != nullptr)
    {
        indices->SetData(mIndexData.data(), static_cast<UInt32>(mIndexData.size()));
        indices->SetNumberOfIndices(mNumberOfIndices);
        indices->Invalidate();
    }
}
} // namespace Vesk::Graph
