// Vesk::Graph::ResourceBspCuller: a culler bound to a mesh resource ("meshResourceId", required), which it resolves
// at Init like every resource target, so that a missing mesh is reported there. Its verdict is its parent
// culler's, as for the plain culler (VolumeCuller): it does not yet test volumes against the mesh, so it never hides
// what the subject would see. The node does not own the mesh; it must live while the node is initialised.
#pragma once

#include "engine/graph/culler.h"
#include "engine/graph/resource_target.h"

namespace Vesk::Resource
{
class IMesh;
}

namespace Vesk::Graph
{
class ResourceBspCuller : public Culler
{
public:
    explicit ResourceBspCuller(const IFactory* factory);

    VESK_GRAPH_DECLARE_CLASS_INFO();
    void ResetToDefaults() override;
    UInt32 Cull(const IBoundingVolume* volume, UInt32 cullerMask) override;

    IGenericResourceTarget<Resource::IMesh>* GetMeshResourceTarget() { return &mMesh; }
    const IGenericResourceTarget<Resource::IMesh>* GetMeshResourceTarget() const { return &mMesh; }

protected:
    Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker) override;
    Bool InitSelf(IInitTracker* tracker) override;
    Bool DeInitSelf(IDeInitTracker* tracker) override;

private:
    ResourceTarget<Resource::IMesh, 1> mMesh;
};
} // namespace Vesk::Graph
