// Vesk::Graph::ResourceMeshCollider: the collider whose shape is the triangle mesh of a mesh resource (its
// collision tree). It has no surface slot of its own: the mesh lists one surface slot per surface of its triangles,
// and the node hands those slots over in each step. When the configuration changes it looks the resource up again
// and follows a new instance (another language's mesh).
#pragma once

#include "engine/base/interface_access.h"
#include "engine/physics/graph/collider.h"

namespace Vesk::Physics
{
class IMeshGeometry;
}

namespace Vesk::Graph
{
class ResourceMeshCollider : public Collider, public IResourceMeshCollider
{
public:
    explicit ResourceMeshCollider(const IFactory* factory);

    static const ClassInfo& GetStaticClassInfo();
    static INode* Create(const IFactory* factory);

    const ClassInfo& GetClassInfo() const override;
    void ResetToDefaults() override;
    VESK_INTERFACE_ACCESS_IS_THIS(INode, Node);
    VESK_INTERFACE_ACCESS_IS_THIS(ITransform, Transform);
    VESK_INTERFACE_ACCESS_IS_THIS(ICollider, Collider);
    const IGenericResourceTarget<Resource::IMesh>* GetMeshResourceTarget() const override { return &mMeshTarget; }
    IGenericResourceTarget<Resource::IMesh>* GetMeshResourceTarget() override { return &mMeshTarget; }
    // The slots come from the mesh: always false and -1.
    Bool SetSurfaceSlot(SInt32 slot) override { return false; }
    SInt32 GetSurfaceSlot() const override { return -1; }

    // Takes the mesh's surface slots and hands the mesh to the geometry.
    Bool UpdateGeometry();

protected:
    UInt32 GetConfigChangedControllerMask() const override { return Collider::GetConfigChangedControllerMask() | 0x4; }
    Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker) override;
    Bool InitSelf(IInitTracker* tracker) override;
    Bool DeInitSelf(IDeInitTracker* tracker) override;
    Bool ConfigChangedLogicSelf(IConfigChangedTracker* tracker) override;
    UInt32 GetSurfaceSlots(const SInt32*& slots) const override;

private:
    ResourceTarget<Resource::IMesh, 1> mMeshTarget;
    Array<SInt32> mSurfaceSlots;
    // The application's language changes seen so far.
    UInt32 mLanguageCount = 0;
};
} // namespace Vesk::Graph
