#include "engine/graph/resource_mesh_geometry.h"

#include "engine/graph/i_bounding_volume.h"
#include "engine/graph/i_deserialize_attribute_tracker.h"
#include "engine/graph/node_class.h"
#include "engine/graph/tracker_result.h"
#include "engine/reflection/graph_class_tree.h"
#include "engine/video/i_index_buffer.h"
#include "engine/video/i_vertex_buffer.h"

#include <new>

namespace Vesk::Graph
{
namespace
{
// The rows of the class's attribute table, in its order.
namespace MeshAttribute
{
enum : UInt32
{
    MESH_RESOURCE_ID,
    ENABLE_VIEW_CULLING,
    ENABLE_CPU_SKINNING,
    ALLOW_DYNAMIC_BATCHING,
    MAX_NUMBER_OF_LIGHT_STAGES,
    MAX_NUMBER_OF_BONES_PER_VERTEX,
};
} // namespace MeshAttribute

// The buffers the node draws: the mesh's first of each.
constexpr UInt32 kVertexBuffer = 0;
constexpr UInt32 kIndexBuffer = 0;
} // namespace

ResourceMeshGeometry::ResourceMeshGeometry(const IFactory* factory) : DrawableGeometry(factory) {}

VESK_GRAPH_DEFINE_CLASS_INFO(ResourceMeshGeometry)

void ResourceMeshGeometry::ResetToDefaults()
{
    Transform::ResetToDefaults();
    mDrawable = DrawableSettings();
    mMesh.SetResourceIdField(String());
}

IEnums::PrimitiveType ResourceMeshGeometry::GetPrimitiveType() const
{
    const Resource::IMesh* mesh = mMesh.GetResource(0);
    return mesh != nullptr && mesh->GetNumberOfIndexBuffers() > kIndexBuffer ? mesh->GetPrimitiveType(kIndexBuffer)
                                                                             : IEnums::PrimitiveType::TRIANGLES;
}

Bool ResourceMeshGeometry::DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker)
{
    switch (tracker->GetAttributeId(ClassRecord<ClassId::ResourceMeshGeometry>::GetAttributeInfoTable()))
    {
    case MeshAttribute::MESH_RESOURCE_ID:
        return mMesh.DeserializeResourceId(tracker);
    case MeshAttribute::MAX_NUMBER_OF_LIGHT_STAGES:
        return DeserializeValue(mDrawable.mMaxLightStages, tracker);
    case MeshAttribute::ALLOW_DYNAMIC_BATCHING:
        return DeserializeValue(mDrawable.mDynamicBatching, tracker);
    case MeshAttribute::ENABLE_VIEW_CULLING:
        return DeserializeValue(mDrawable.mViewCulling, tracker);
    case MeshAttribute::MAX_NUMBER_OF_BONES_PER_VERTEX:
    case MeshAttribute::ENABLE_CPU_SKINNING:
        // Meshes are drawn unskinned: the bone settings are read and not used.
        return true;
    default:
        return Transform::DeserializeBaseAttribute(tracker);
    }
}

Bool ResourceMeshGeometry::PrepareGeometry(IInitTracker* tracker)
{
    ITracker* common = tracker->GetTracker();
    if (!VESK_GRAPH_CHECK(mMesh.Init(tracker), common, "Failed to init mesh resource target"))
    {
        return false;
    }
    const Resource::IMesh* mesh = mMesh.GetResource(0);
    if (mesh == nullptr || mesh->GetNumberOfVertexBuffers() <= kVertexBuffer ||
        mesh->GetNumberOfIndexBuffers() <= kIndexBuffer || mesh->GetVertexData(kVertexBuffer) == nullptr ||
        mesh->GetIndexData(kIndexBuffer) == nullptr)
    {
        VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError, "No mesh with vertices and indices to draw");
        mMesh.DeInit(nullptr);
        return false;
    }
    return true;
}

void ResourceMeshGeometry::FillIndices(Video::IIndexBuffer* buffer) const
{
    const Resource::IMesh* mesh = mMesh.GetResource(0);
    buffer->SetPrimitiveType(mesh->GetPrimitiveType(kIndexBuffer));
    buffer->SetIndexType(mesh->GetIndexType(kIndexBuffer));
    buffer->SetData(mesh->GetIndexData(kIndexBuffer), mesh->GetNumberOfIndices(kIndexBuffer));
    buffer->SetNumberOfIndices(mesh->GetNumberOfIndices(kIndexBuffer));
    ApplyBufferSettings(buffer);
}

void ResourceMeshGeometry::FillVertices(Video::IVertexBuffer* buffer) const
{
    const Resource::IMesh* mesh = mMesh.GetResource(0);
    buffer->SetNumberOfVertices(mesh->GetNumberOfVertices(kVertexBuffer));
    buffer->SetData(mesh->GetVertexData(kVertexBuffer), mesh->GetNumberOfVertices(kVertexBuffer),
                    mesh->GetVertexStride(kVertexBuffer));
    for (UInt32 i = 0; i < mesh->GetNumberOfVertexAttributes(kVertexBuffer); ++i)
    {
        UInt32 offset = mesh->GetVertexAttributeOffset(kVertexBuffer, i);
        buffer->AddPredefinedAttribute(mesh->GetVertexAttributeItem(kVertexBuffer, i),
                                       mesh->GetVertexAttributeType(kVertexBuffer, i), offset);
    }
    ApplyBufferSettings(buffer);
}

Bool ResourceMeshGeometry::InitSelf(IInitTracker* tracker)
{
    const Bool made = InitGeometry(
        tracker, [this](Video::IIndexBuffer* buffer) { FillIndices(buffer); },
        [this](Video::IVertexBuffer* buffer) { FillVertices(buffer); });
    const Resource::IMesh* mesh = mMesh.GetResource(0);
    if (made && mVolume != nullptr && mesh != nullptr)
    {
        Math::Vector<Float> minimum = mesh->GetBoundingBoxMin();
        Math::Vector<Float> maximum = mesh->GetBoundingBoxMax();
        minimum.w = 1.0f;
        maximum.w = 1.0f;
        mVolume->SetBox(minimum, maximum);
    }
    return made;
}

Bool ResourceMeshGeometry::DeInitSelf(IDeInitTracker* tracker)
{
    const Bool released = DrawableGeometry::DeInitSelf(tracker);
    return mMesh.DeInit(tracker) && released;
}

void ResourceMeshGeometry::RefreshVertexData()
{
    const Resource::IMesh* mesh = mMesh.GetResource(0);
    if (mesh != nullptr)
    {
        mBuffers.GetVertexBuffer()->SetData(mesh->GetVertexData(kVertexBuffer),
                                            mesh->GetNumberOfVertices(kVertexBuffer),
                                            mesh->GetVertexStride(kVertexBuffer));
    }
}
} // namespace Vesk::Graph
