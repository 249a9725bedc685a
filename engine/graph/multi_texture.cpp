#include "engine/graph/multi_texture.h"

#include "engine/graph/bounded_value.h"
#include "engine/graph/i_pass_trackers.h"
#include "engine/graph/node_class.h"
#include "engine/graph/tracker_result.h"
#include "engine/reflection/graph_class_tree.h"

#include <new>

namespace Vesk::Graph
{
namespace
{
// The unit follows the slot in the attribute table.
constexpr UInt32 kUnitAttribute = kGroupSlotAttribute + 1;
} // namespace

MultiTexture::MultiTexture(const IFactory* factory) : Node(factory) {}

VESK_GRAPH_DEFINE_CLASS_INFO(MultiTexture)

void MultiTexture::ResetToDefaults()
{
    Node::ResetToDefaults();
    mMembers.Reset();
    mSlot = 0;
    mUnit = 0;
}

Bool MultiTexture::SetSlot(SInt32 slot)
{
    return SetAtMost(mSlot, slot, kMaxSlot);
}

Bool MultiTexture::SetUnit(UInt32 unit)
{
    return SetAtMost(mUnit, unit, kMaxUnit);
}

Video::ITexture* MultiTexture::GetTextureObject(UInt32, UInt32 index) const
{
    const GroupObjectSource<ITexture>* source = FindSource(mObjects, index);
    return source == nullptr ? nullptr : source->mMember->GetTextureObject(0, source->mIndex);
}

UInt64 MultiTexture::GetTextureObjectGeneration(UInt32, UInt32 index) const
{
    const GroupObjectSource<ITexture>* source = FindSource(mObjects, index);
    return source == nullptr ? 0 : source->mMember->GetTextureObjectGeneration(0, source->mIndex);
}

Bool MultiTexture::DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker)
{
    const UInt32 id = tracker->GetAttributeId(ClassRecord<ClassId::MultiTexture>::GetAttributeInfoTable());
    if (id == kUnitAttribute)
    {
        return DeserializeValue(mUnit, tracker);
    }
    return mMembers.Deserialize(id, tracker, &mSlot, [&] { return Node::DeserializeBaseAttribute(tracker); });
}

Bool MultiTexture::DeserializeIndexedAttribute(IDeserializeAttributeTracker* tracker)
{
    return mMembers.DeserializeIndexed(ClassRecord<ClassId::MultiTexture>::GetAttributeInfoTable(), tracker,
                                       [&] { return Node::DeserializeIndexedAttribute(tracker); });
}

Bool MultiTexture::InitSelf(IInitTracker* tracker)
{
    ITracker* common = tracker->GetTracker();
    if (!VESK_GRAPH_CHECK_BASE_INIT(Node::InitSelf(tracker), common) ||
        !VESK_GRAPH_CHECK_INDEX(common, "Slot index {0} out of range (max. {1})", mSlot, kMaxSlot) ||
        !VESK_GRAPH_CHECK_INDEX(common, "Unit index {0} out of range (max. {1})", mUnit, kMaxUnit) ||
        !mMembers.Init(tracker, this, __PRETTY_FUNCTION__, "Failed to init sub texture target"))
    {
        return false;
    }
    mObjects.Clear();
    for (UInt32 i = 0; i < mMembers.GetCount(); ++i)
    {
        const ITexture* member = mMembers.Get(i);
        for (UInt32 k = 0; member != nullptr && k < member->GetNumberOfTextureObjects(0); ++k)
        {
            mObjects.Add(GroupObjectSource<ITexture>{member, k});
        }
    }
    return true;
}

Bool MultiTexture::DeInitSelf(IDeInitTracker* tracker)
{
    mObjects.Clear();
    mSaved = nullptr;
    return mMembers.DeInit(tracker, this, __PRETTY_FUNCTION__, "Failed to de-init sub texture target") &&
           Node::DeInitSelf(tracker);
}

Bool MultiTexture::ProcessOutputSelf(IProcessOutputTracker* tracker)
{
    Node::ProcessOutputSelf(tracker);
    if (mMembers.IsAnyMemberChanged())
    {
        MarkChanged(true);
    }
    if (GetNumberOfChildren() > 0)
    {
        mSaved = tracker->GetTexture(mSlot, static_cast<SInt32>(mUnit));
        tracker->SetTexture(this, mSlot, static_cast<SInt32>(mUnit));
    }
    return true;
}

Bool MultiTexture::ProcessOutputChildren(IProcessOutputTracker* tracker)
{
    if (!Node::ProcessOutputChildren(tracker))
    {
        return false;
    }
    if (GetNumberOfChildren() > 0)
    {
        tracker->SetTexture(mSaved, mSlot, static_cast<SInt32>(mUnit));
    }
    return true;
}
} // namespace Vesk::Graph
