#include "engine/graph/multi_camera.h"

#include "engine/graph/bounded_value.h"
#include "engine/graph/i_pass_trackers.h"
#include "engine/graph/node_class.h"
#include "engine/graph/tracker_result.h"
#include "engine/reflection/graph_class_tree.h"

#include <new>

namespace Vesk::Graph
{
MultiCamera::MultiCamera(const IFactory* factory) : Node(factory) {}

VESK_GRAPH_DEFINE_CLASS_INFO(MultiCamera)

void MultiCamera::ResetToDefaults()
{
    Node::ResetToDefaults();
    mMembers.Reset();
    mSlot = 0;
}

Bool MultiCamera::SetSlot(SInt32 slot)
{
    return SetAtMost(mSlot, slot, kMaxSlot);
}

Video::ICamera* MultiCamera::GetCameraObject(UInt32 index) const
{
    const GroupObjectSource<ICamera>* source = FindSource(mSources, index);
    return source == nullptr ? nullptr : source->mMember->GetCameraObject(source->mIndex);
}

Video::IView* MultiCamera::GetCompanionObject(UInt32 index) const
{
    const GroupObjectSource<ICamera>* source = FindSource(mSources, index);
    return source == nullptr ? nullptr : source->mMember->GetCompanionObject(source->mIndex);
}

Input::IProjection* MultiCamera::GetProjectionObject() const
{
    for (UInt32 i = 0; i < mMembers.GetCount(); ++i)
    {
        if (const ICamera* member = mMembers.Get(i); member != nullptr && member->GetProjectionObject() != nullptr)
        {
            return member->GetProjectionObject();
        }
    }
    return nullptr;
}

Input::IScreenArea* MultiCamera::GetScreenAreaObject() const
{
    for (UInt32 i = 0; i < mMembers.GetCount(); ++i)
    {
        if (const ICamera* member = mMembers.Get(i); member != nullptr && member->GetProjectionObject() != nullptr)
        {
            return member->GetScreenAreaObject();
        }
    }
    return nullptr;
}

Bool MultiCamera::UpdateCameraObjects()
{
    UInt32 total = 0;
    for (UInt32 i = 0; i < mMembers.GetCount(); ++i)
    {
        if (const ICamera* member = mMembers.Get(i); member != nullptr)
        {
            total += member->GetNumberOfCameraObjects();
        }
    }
    // Storage grows to exactly the new total and stays when it shrinks.
    mSources.SetCount(static_cast<SInt32>(total));
    SInt32 next = 0;
    for (UInt32 i = 0; i < mMembers.GetCount(); ++i)
    {
        const ICamera* member = mMembers.Get(i);
        for (UInt32 k = 0; member != nullptr && k < member->GetNumberOfCameraObjects() && next < mSources.GetCount();
             ++k)
        {
            mSources[next++] = GroupObjectSource<ICamera>{member, k};
        }
    }
    return true;
}

void MultiCamera::ClearCameraObjects()
{
    mSources.Clear();
}

Bool MultiCamera::DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker)
{
    return mMembers.Deserialize(tracker->GetAttributeId(ClassRecord<ClassId::MultiCamera>::GetAttributeInfoTable()),
                                tracker, &mSlot, [&] { return Node::DeserializeBaseAttribute(tracker); });
}

Bool MultiCamera::DeserializeIndexedAttribute(IDeserializeAttributeTracker* tracker)
{
    return mMembers.DeserializeIndexed(ClassRecord<ClassId::MultiCamera>::GetAttributeInfoTable(), tracker,
                                       [&] { return Node::DeserializeIndexedAttribute(tracker); });
}

Bool MultiCamera::InitSelf(IInitTracker* tracker)
{
    ITracker* common = tracker->GetTracker();
    return VESK_GRAPH_CHECK_BASE_INIT(Node::InitSelf(tracker), common) &&
           VESK_GRAPH_CHECK_INDEX(common, "Slot index {0} out of range (max. {1})", mSlot, kMaxSlot) &&
           mMembers.Init(tracker, this, __PRETTY_FUNCTION__, "Failed to init sub camera target") &&
           UpdateCameraObjects();
}

Bool MultiCamera::DeInitSelf(IDeInitTracker* tracker)
{
    ClearCameraObjects();
    mSaved = nullptr;
    return mMembers.DeInit(tracker, this, __PRETTY_FUNCTION__, "Failed to de-init sub camera target") &&
           Node::DeInitSelf(tracker);
}

void MultiCamera::BindScope(IViewTracker* tracker)
{
    UpdateCameraObjects();
    if (GetNumberOfChildren() > 0)
    {
        mSaved = tracker->GetCamera(mSlot);
        tracker->SetCamera(this, mSlot);
    }
}

void MultiCamera::RestoreScope(IViewTracker* tracker)
{
    if (GetNumberOfChildren() > 0)
    {
        tracker->SetCamera(mSaved, mSlot);
    }
}

Bool MultiCamera::ProcessInputSelf(IProcessInputTracker* tracker)
{
    Node::ProcessInputSelf(tracker);
    BindScope(tracker);
    return true;
}

Bool MultiCamera::ProcessInputChildren(IProcessInputTracker* tracker)
{
    if (!Node::ProcessInputChildren(tracker))
    {
        return false;
    }
    RestoreScope(tracker);
    return true;
}

Bool MultiCamera::ProcessOutputSelf(IProcessOutputTracker* tracker)
{
    Node::ProcessOutputSelf(tracker);
    BindScope(tracker);
    return true;
}

Bool MultiCamera::ProcessOutputChildren(IProcessOutputTracker* tracker)
{
    if (!Node::ProcessOutputChildren(tracker))
    {
        return false;
    }
    RestoreScope(tracker);
    return true;
}
} // namespace Vesk::Graph
