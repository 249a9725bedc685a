#include "engine/physics/graph/resource_mesh_collider.h"

#include "engine/core/i_app_configuration.h"
#include "engine/graph/i_deserialize_attribute_tracker.h"
#include "engine/graph/i_pass_trackers.h"
#include "engine/graph/node_class.h"
#include "engine/graph/tracker_result.h"
#include "engine/physics/graph/physics_objects.h"
#include "engine/physics/i_geometry.h"
#include "engine/physics/i_mesh_geometry.h"
#include "engine/physics/i_simulator.h"
#include "engine/reflection/graph_class_tree.h"
#include "engine/resource/i_kinds.h"

#include <new>

namespace Vesk::Graph
{
namespace
{
constexpr UInt32 kMeshResourceIdAttribute = 0;
// The simulator takes at most this many surfaces per hand-over; a longer list from a mesh is cut there.
constexpr UInt32 kMaxSurfaceSlots = 128;
} // namespace

ResourceMeshCollider::ResourceMeshCollider(const IFactory* factory) : Collider(factory) {}

VESK_GRAPH_DEFINE_CLASS_INFO(ResourceMeshCollider)

void ResourceMeshCollider::ResetToDefaults()
{
    Collider::ResetToDefaults();
    mMeshTarget.SetResourceIdField(String());
}

Bool ResourceMeshCollider::DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker)
{
    if (tracker->GetAttributeId(ClassRecord<ClassId::ResourceMeshCollider>::GetAttributeInfoTable()) !=
        kMeshResourceIdAttribute)
    {
        return Collider::DeserializeBaseAttribute(tracker);
    }
    return mMeshTarget.DeserializeResourceIdAsRead(tracker);
}

Bool ResourceMeshCollider::InitSelf(IInitTracker* tracker)
{
    const Char* signature = __PRETTY_FUNCTION__;
    if (!InitBase(tracker, signature, false))
    {
        return false;
    }
    if (!VESK_GRAPH_CHECK(mMeshTarget.Init(tracker), tracker->GetTracker(), "Failed to init collider resource target"))
    {
        return false;
    }
    if (mMeshTarget.GetResource(0) == nullptr)
    {
        VESK_GRAPH_ADD_RESULT(tracker->GetTracker(), ITrackerResult::kError, "No mesh resource.");
        return false;
    }
    if (!CreateGeometry(tracker, signature, "MeshGeometry"))
    {
        return false;
    }
    if (dynamic_cast<Physics::IMeshGeometry*>(mGeometry) == nullptr)
    {
        ReportTypeFailure(tracker, signature);
        return false;
    }
    UpdateGeometry();
    return InitGeometry(tracker, signature);
}

Bool ResourceMeshCollider::DeInitSelf(IDeInitTracker* tracker)
{
    ReleaseGeometry(tracker, __PRETTY_FUNCTION__);
    if (!VESK_GRAPH_CHECK(mMeshTarget.DeInit(tracker), tracker->GetTracker(),
                          "Failed to de-init collider resource target"))
    {
        return false;
    }
    return Collider::DeInitSelf(tracker);
}

// Only a language change can give the id another mesh: the target looks it up again then, and the geometry follows
// when that gives another mesh. Other configuration changes leave the mesh alone.
Bool ResourceMeshCollider::ConfigChangedLogicSelf(IConfigChangedTracker* tracker)
{
    if (!VESK_GRAPH_CHECK(Collider::ConfigChangedLogicSelf(tracker), tracker->GetTracker(),
                          "ConfigChangedLogicSelf() of superclass failed"))
    {
        return false;
    }
    const IAppConfiguration* app = tracker->GetTracker()->GetAppConfiguration();
    if (app == nullptr || !app->HasLanguageChanged(mLanguageCount) || !IsInitialized())
    {
        return true;
    }
    Bool changed = false;
    if (!VESK_GRAPH_CHECK(mMeshTarget.ConfigChanged(tracker, &changed), tracker->GetTracker(),
                          "ConfigChanged() of mesh resource target failed"))
    {
        return false;
    }
    if (mMeshTarget.GetResource(0) == nullptr)
    {
        VESK_GRAPH_ADD_RESULT(tracker->GetTracker(), ITrackerResult::kError, "No mesh resource.");
        return false;
    }
    if (changed)
    {
        mMeshTarget.SetChanged(false);
        UpdateGeometry();
    }
    return true;
}

Bool ResourceMeshCollider::UpdateGeometry()
{
    mSurfaceSlots.Clear();
    const Resource::IMesh* mesh = mMeshTarget.GetResource(0);
    auto* meshGeometry = dynamic_cast<Physics::IMeshGeometry*>(mGeometry);
    if (mesh == nullptr || meshGeometry == nullptr)
    {
        return meshGeometry == nullptr;
    }
    // The mesh's surface values are the surface slots of its triangles' surface indices.
    const UInt32 count = mesh->GetNumberOfSurfaceValues();
    for (UInt32 i = 0; i < count && i < kMaxSurfaceSlots; ++i)
    {
        // Slots beyond the surface nodes' range (all ones: none) name no surface.
        const SInt32 slot = static_cast<SInt32>(mesh->GetSurfaceValue(i));
        mSurfaceSlots.Add(slot < kNumberOfSurfaceSlots ? slot : -1);
    }
    return meshGeometry->SetMesh(mesh);
}

UInt32 ResourceMeshCollider::GetSurfaceSlots(const SInt32*& slots) const
{
    slots = mSurfaceSlots.GetCount() == 0 ? nullptr : &mSurfaceSlots[0];
    return static_cast<UInt32>(mSurfaceSlots.GetCount());
}
} // namespace Vesk::Graph
