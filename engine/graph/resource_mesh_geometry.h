// Vesk::Graph::ResourceMeshGeometry: draws a mesh resource, named by "meshResourceId" or given by code. Init takes
// the mesh's first vertex buffer with the attributes the mesh lists and its first index buffer with its index type
// and primitive type into the node's video buffers, and the mesh's bounding box as the node's volume. A changed
// mesh is taken again by initialising the node again. The node does not own the mesh; it must live while the node
// is initialised.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/graph/drawable_geometry.h"
#include "engine/graph/i_resource_mesh_geometry.h"

namespace Vesk::Graph
{
class ResourceMeshGeometry : public DrawableGeometry<IResourceMeshGeometry>
{
public:
    explicit ResourceMeshGeometry(const IFactory* factory);

    VESK_GRAPH_DECLARE_CLASS_INFO();
    void ResetToDefaults() override;
    VESK_INTERFACE_ACCESS_IS_THIS(INode, Node);
    VESK_INTERFACE_ACCESS_IS_THIS(ITransform, Transform);
    IGenericResourceTarget<Resource::IMesh>* GetMeshResourceTarget() override { return &mMesh; }
    const IGenericResourceTarget<Resource::IMesh>* GetMeshResourceTarget() const override { return &mMesh; }
    IEnums::PrimitiveType GetPrimitiveType() const override;

protected:
    Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker) override;
    Bool InitSelf(IInitTracker* tracker) override;
    Bool DeInitSelf(IDeInitTracker* tracker) override;
    // The mesh's target resolved and the mesh fit to draw; reported otherwise.
    Bool PrepareGeometry(IInitTracker* tracker) override;
    void RefreshVertexData() override;

private:
    void FillIndices(Video::IIndexBuffer* buffer) const;
    void FillVertices(Video::IVertexBuffer* buffer) const;

    ResourceTarget<Resource::IMesh, 1> mMesh;
};
} // namespace Vesk::Graph
