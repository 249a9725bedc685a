#include "engine/graph/group_nodes.h"

#include "engine/base/text_conversions.h"
#include "engine/graph/bounded_value.h"
#include "engine/graph/i_deserialize_attribute_tracker.h"
#include "engine/graph/i_pass_trackers.h"
#include "engine/graph/multi_camera.h"
#include "engine/graph/multi_light.h"
#include "engine/graph/multi_material.h"
#include "engine/graph/multi_texture.h"
#include "engine/graph/multi_timeline.h"
#include "engine/graph/node_class.h"
#include "engine/graph/node_target_attribute.h"
#include "engine/graph/tracker_result.h"
#include "engine/reflection/graph_class_tree.h"

#include <new>

namespace Vesk::Graph
{
// ---- MultiCuller

MultiCuller::MultiCuller(const IFactory* factory) : Node(factory) {}

VESK_GRAPH_DEFINE_CLASS_INFO(MultiCuller)

void MultiCuller::ResetToDefaults()
{
    Node::ResetToDefaults();
    mMembers.Reset();
}

Bool MultiCuller::DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker)
{
    return mMembers.Deserialize(tracker->GetAttributeId(ClassRecord<ClassId::MultiCuller>::GetAttributeInfoTable()),
                                tracker, static_cast<SInt32*>(nullptr),
                                [&] { return Node::DeserializeBaseAttribute(tracker); });
}

Bool MultiCuller::DeserializeIndexedAttribute(IDeserializeAttributeTracker* tracker)
{
    return mMembers.DeserializeIndexed(ClassRecord<ClassId::MultiCuller>::GetAttributeInfoTable(), tracker,
                                       [&] { return Node::DeserializeIndexedAttribute(tracker); });
}

Bool MultiCuller::InitSelf(IInitTracker* tracker)
{
    ITracker* common = tracker->GetTracker();
    return VESK_GRAPH_CHECK_BASE_INIT(Node::InitSelf(tracker), common) &&
           mMembers.Init(tracker, this, __PRETTY_FUNCTION__, "Failed to init sub culler target");
}

Bool MultiCuller::DeInitSelf(IDeInitTracker* tracker)
{
    return mMembers.DeInit(tracker, this, __PRETTY_FUNCTION__, "Failed to de-init sub culler target") &&
           Node::DeInitSelf(tracker);
}

// ---- MultiParameters

MultiParameters::MultiParameters(const IFactory* factory) : Node(factory) {}

VESK_GRAPH_DEFINE_CLASS_INFO(MultiParameters)

void MultiParameters::ResetToDefaults()
{
    Node::ResetToDefaults();
    mMembers.Reset();
    mSlot = 0;
}

Bool MultiParameters::SetSlot(SInt32 slot)
{
    return SetAtMost(mSlot, slot, kMaxSlot);
}

Video::IObject* MultiParameters::GetParametersObject(UInt32 selector, UInt32 index) const
{
    const IParameters* member = mMembers.GetTarget().GetNode(index);
    return member == nullptr ? nullptr : member->GetParametersObject(selector, 0);
}

Bool MultiParameters::DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker)
{
    return mMembers.Deserialize(tracker->GetAttributeId(ClassRecord<ClassId::MultiParameters>::GetAttributeInfoTable()),
                                tracker, &mSlot, [&] { return Node::DeserializeBaseAttribute(tracker); });
}

Bool MultiParameters::DeserializeIndexedAttribute(IDeserializeAttributeTracker* tracker)
{
    return mMembers.DeserializeIndexed(ClassRecord<ClassId::MultiParameters>::GetAttributeInfoTable(), tracker,
                                       [&] { return Node::DeserializeIndexedAttribute(tracker); });
}

Bool MultiParameters::InitSelf(IInitTracker* tracker)
{
    ITracker* common = tracker->GetTracker();
    return VESK_GRAPH_CHECK_BASE_INIT(Node::InitSelf(tracker), common) &&
           VESK_GRAPH_CHECK_INDEX(common, "Slot index {0} out of range (max. {1})", mSlot, kMaxSlot) &&
           mMembers.Init(tracker, this, __PRETTY_FUNCTION__, "Failed to init sub parameters target");
}

Bool MultiParameters::DeInitSelf(IDeInitTracker* tracker)
{
    mSaved = nullptr;
    return mMembers.DeInit(tracker, this, __PRETTY_FUNCTION__, "Failed to de-init sub parameters target") &&
           Node::DeInitSelf(tracker);
}

Bool MultiParameters::ProcessOutputSelf(IProcessOutputTracker* tracker)
{
    if (!Node::ProcessOutputSelf(tracker))
    {
        return false;
    }
    if (mMembers.IsAnyMemberChanged())
    {
        MarkChanged(true);
    }
    if (GetNumberOfChildren() > 0)
    {
        mSaved = tracker->GetParameters(mSlot);
        tracker->SetParameters(this, mSlot);
    }
    return true;
}

Bool MultiParameters::ProcessOutputChildren(IProcessOutputTracker* tracker)
{
    if (!Node::ProcessOutputChildren(tracker))
    {
        return false;
    }
    if (GetNumberOfChildren() > 0)
    {
        tracker->SetParameters(mSaved, mSlot);
    }
    return true;
}

Bool BindGroupClasses()
{
    Bool bound = ClassTree::BindCreateFunction(ClassId::MultiCamera, &MultiCamera::Create);
    bound = ClassTree::BindCreateFunction(ClassId::MultiCuller, &MultiCuller::Create) && bound;
    bound = ClassTree::BindCreateFunction(ClassId::MultiLight, &MultiLight::Create) && bound;
    bound = ClassTree::BindCreateFunction(ClassId::MultiMaterial, &MultiMaterial::Create) && bound;
    bound = ClassTree::BindCreateFunction(ClassId::MultiParameters, &MultiParameters::Create) && bound;
    bound = ClassTree::BindCreateFunction(ClassId::MultiTexture, &MultiTexture::Create) && bound;
    return ClassTree::BindCreateFunction(ClassId::MultiTimeline, &MultiTimeline::Create) && bound;
}
} // namespace Vesk::Graph
