#include "engine/graph/culler.h"

#include "engine/graph/i_deserialize_attribute_tracker.h"
#include "engine/graph/node_class.h"
#include "engine/graph/node_target_attribute.h"
#include "engine/graph/tracker_result.h"
#include "engine/reflection/graph_class_tree.h"

namespace Vesk::Graph
{
namespace
{
namespace CullerAttribute
{
enum : UInt32
{
    SUBJECT_ID,
    PARENT_CULLER_ID,
};
} // namespace CullerAttribute

} // namespace

Culler::Culler(const IFactory* factory) : Node(factory) {}

VESK_GRAPH_DEFINE_ABSTRACT_CLASS_INFO(Culler)

void Culler::ResetToDefaults()
{
    Node::ResetToDefaults();
    mSubjectTarget.SetNumberOfNodes(0);
    mParentCullerTarget.SetNumberOfNodes(0);
}

Bool Culler::DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker)
{
    switch (tracker->GetAttributeId(ClassRecord<ClassId::Culler>::GetAttributeInfoTable()))
    {
    case CullerAttribute::SUBJECT_ID:
        return DeserializeNodeTargetId(mSubjectTarget, tracker);
    case CullerAttribute::PARENT_CULLER_ID:
        return DeserializeNodeTargetId(mParentCullerTarget, tracker);
    default:
        return Node::DeserializeBaseAttribute(tracker);
    }
}

UInt32 Culler::CullByParent(const IBoundingVolume* volume, UInt32 cullerMask)
{
    ICuller* parent = mParentCullerTarget.GetNode(0);
    if (parent == nullptr || mAskingParent)
    {
        return 1;
    }
    mAskingParent = true;
    UInt32 verdict = 0;
    for (UInt32 i = 0; i < parent->GetNumberOfSubCullers(); ++i)
    {
        if (ICuller* sub = parent->GetSubCuller(i); sub != nullptr)
        {
            verdict |= sub->Cull(volume, cullerMask);
        }
    }
    mAskingParent = false;
    return verdict;
}

Bool Culler::InitSelf(IInitTracker* tracker)
{
    ITracker* common = tracker->GetTracker();
    if (!VESK_GRAPH_CHECK_BASE_INIT(Node::InitSelf(tracker), common))
    {
        return false;
    }
    if (!VESK_GRAPH_CHECK(mSubjectTarget.Init(tracker), common, "Failed to init subject target"))
    {
        return false;
    }
    if (!VESK_GRAPH_CHECK(mParentCullerTarget.Init(tracker), common, "Failed to init parent culler target"))
    {
        return false;
    }
    // A culler that defers to itself would ask itself for ever.
    if (mParentCullerTarget.GetNode(0) == static_cast<ICuller*>(this))
    {
        VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError, "Failed to init parent culler target");
        return false;
    }
    return true;
}

Bool Culler::DeInitSelf(IDeInitTracker* tracker)
{
    ITracker* common = tracker->GetTracker();
    if (!VESK_GRAPH_CHECK(mParentCullerTarget.DeInit(tracker), common, "Failed to de-init parent culler target"))
    {
        return false;
    }
    if (!VESK_GRAPH_CHECK(mSubjectTarget.DeInit(tracker), common, "Failed to de-init subject target"))
    {
        return false;
    }
    return Node::DeInitSelf(tracker);
}
} // namespace Vesk::Graph
