// Vesk::Graph::ResourceBspGeometry: a transform bound to a mesh resource ("meshResourceId", required) with the
// drawing settings of the mesh geometries ("maxNumberOfLightStages", "enableViewCulling"). Init resolves the mesh
// like every resource target, so that a missing mesh is reported there. The node does not draw the mesh: its
// children are placed by its transform as under any Transform. The node does not own the mesh; it must live while
// the node is initialised.
#pragma once

#include "engine/graph/resource_target.h"
#include "engine/graph/transform.h"

namespace Vesk::Resource
{
class IMesh;
}

namespace Vesk::Graph
{
class ResourceBspGeometry : public Transform
{
public:
    explicit ResourceBspGeometry(const IFactory* factory);

    VESK_GRAPH_DECLARE_CLASS_INFO();
    void ResetToDefaults() override;

    IGenericResourceTarget<Resource::IMesh>* GetMeshResourceTarget() { return &mMesh; }
    const IGenericResourceTarget<Resource::IMesh>* GetMeshResourceTarget() const { return &mMesh; }
    UInt32 GetMaxNumberOfLightStages() const { return mMaxLightStages; }
    Bool IsViewCullingEnabled() const { return mViewCulling; }

protected:
    Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker) override;
    Bool InitSelf(IInitTracker* tracker) override;
    Bool DeInitSelf(IDeInitTracker* tracker) override;

private:
    ResourceTarget<Resource::IMesh, 1> mMesh;
    UInt32 mMaxLightStages = 1;
    Bool mViewCulling = true;
};
} // namespace Vesk::Graph
