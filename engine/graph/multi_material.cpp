#include "engine/graph/multi_material.h"

#include "engine/graph/bounded_value.h"
#include "engine/graph/i_pass_trackers.h"
#include "engine/graph/node_class.h"
#include "engine/graph/tracker_result.h"
#include "engine/reflection/graph_class_tree.h"

#include <algorithm>
#include <new>

namespace Vesk::Graph
{
MultiMaterial::MultiMaterial(const IFactory* factory) : Node(factory) {}

VESK_GRAPH_DEFINE_CLASS_INFO(MultiMaterial)

void MultiMaterial::ResetToDefaults()
{
    Node::ResetToDefaults();
    mMembers.Reset();
    mSlot = 0;
}

Bool MultiMaterial::SetSlot(SInt32 slot)
{
    return SetAtMost(mSlot, slot, kMaxSlot);
}

const MultiMaterial::Record* MultiMaterial::Find(UInt32 index) const
{
    return index < static_cast<UInt32>(mObjects.GetCount()) ? &mObjects[static_cast<SInt32>(index)] : nullptr;
}

Video::IMaterial* MultiMaterial::GetMaterialObject(UInt32 index) const
{
    const Record* record = Find(index);
    return record == nullptr ? nullptr : record->mSource.mMember->GetMaterialObject(record->mSource.mIndex);
}

SInt32 MultiMaterial::GetCameraSlot(UInt32 index) const
{
    const Record* record = Find(index);
    return record == nullptr ? 0 : record->mCameraSlot;
}

SInt32 MultiMaterial::GetLayerOffset(UInt32 index) const
{
    const Record* record = Find(index);
    return record == nullptr ? 0 : record->mLayerOffset;
}

SInt32 MultiMaterial::GetParametersStage(UInt32 index) const
{
    const Record* record = Find(index);
    return record == nullptr ? -1 : record->mParametersStage;
}

SInt32 MultiMaterial::GetTextureStage(UInt32 index, UInt32 unit) const
{
    const Record* record = Find(index);
    return record == nullptr || unit >= kNumberOfTextureStages ? -1 : record->mTextureStages[unit];
}

SInt32 MultiMaterial::GetLightStageUnit(UInt32 index) const
{
    const Record* record = Find(index);
    return record == nullptr ? 0 : record->mLightStageUnit;
}

Bool MultiMaterial::IsLightMaskEnabled(UInt32 index) const
{
    const Record* record = Find(index);
    return record != nullptr && record->mLightMask;
}

UInt32 MultiMaterial::GetMinNumberOfLightStages(UInt32 index) const
{
    const Record* record = Find(index);
    return record == nullptr ? 0 : record->mMinLightStages;
}

UInt32 MultiMaterial::GetMaxNumberOfLightStages(UInt32 index) const
{
    const Record* record = Find(index);
    return record == nullptr ? 0 : record->mMaxLightStages;
}

UInt32 MultiMaterial::ClampNumberOfLightStages(UInt32 index, UInt32 count) const
{
    const Record* record = Find(index);
    if (record == nullptr)
    {
        return 0;
    }
    return std::max(std::min(count, record->mMaxLightStages), record->mMinLightStages);
}

void MultiMaterial::RecordObjects()
{
    mObjects.Clear();
    for (UInt32 i = 0; i < mMembers.GetCount(); ++i)
    {
        const IMaterial* member = mMembers.Get(i);
        if (member == nullptr)
        {
            continue;
        }
        for (UInt32 k = 0; k < member->GetNumberOfMaterialObjects(0); ++k)
        {
            Record record;
            record.mSource = GroupObjectSource<IMaterial>{member, k};
            record.mCameraSlot = member->GetCameraSlot(k);
            record.mLayerOffset = member->GetLayerOffset(k);
            record.mParametersStage = member->GetParametersStage(k);
            for (UInt32 unit = 0; unit < kNumberOfTextureStages; ++unit)
            {
                record.mTextureStages[unit] = member->GetTextureStage(k, unit);
            }
            record.mLightStageUnit = member->GetLightStageUnit(k);
            record.mLightMask = member->IsLightMaskEnabled(k);
            record.mMinLightStages = member->GetMinNumberOfLightStages(k);
            record.mMaxLightStages = member->GetMaxNumberOfLightStages(k);
            mObjects.Add(record);
        }
    }
}

Bool MultiMaterial::DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker)
{
    return mMembers.Deserialize(tracker->GetAttributeId(ClassRecord<ClassId::MultiMaterial>::GetAttributeInfoTable()),
                                tracker, &mSlot, [&] { return Node::DeserializeBaseAttribute(tracker); });
}

Bool MultiMaterial::DeserializeIndexedAttribute(IDeserializeAttributeTracker* tracker)
{
    return mMembers.DeserializeIndexed(ClassRecord<ClassId::MultiMaterial>::GetAttributeInfoTable(), tracker,
                                       [&] { return Node::DeserializeIndexedAttribute(tracker); });
}

Bool MultiMaterial::InitSelf(IInitTracker* tracker)
{
    ITracker* common = tracker->GetTracker();
    if (!VESK_GRAPH_CHECK_BASE_INIT(Node::InitSelf(tracker), common) ||
        !VESK_GRAPH_CHECK_INDEX(common, "Slot index {0} out of range (max. {1})", mSlot, kMaxSlot) ||
        !mMembers.Init(tracker, this, __PRETTY_FUNCTION__, "Failed to init sub material target"))
    {
        return false;
    }
    RecordObjects();
    return true;
}

Bool MultiMaterial::DeInitSelf(IDeInitTracker* tracker)
{
    mObjects.Clear();
    mSaved = nullptr;
    return mMembers.DeInit(tracker, this, __PRETTY_FUNCTION__, "Failed to de-init sub material target") &&
           Node::DeInitSelf(tracker);
}

Bool MultiMaterial::ProcessOutputSelf(IProcessOutputTracker* tracker)
{
    Node::ProcessOutputSelf(tracker);
    if (mMembers.IsAnyMemberChanged())
    {
        MarkChanged(true);
    }
    if (GetNumberOfChildren() > 0)
    {
        mSaved = tracker->GetMaterial(mSlot);
        tracker->SetMaterial(this, mSlot);
    }
    return true;
}

Bool MultiMaterial::ProcessOutputChildren(IProcessOutputTracker* tracker)
{
    if (!Node::ProcessOutputChildren(tracker))
    {
        return false;
    }
    if (GetNumberOfChildren() > 0)
    {
        tracker->SetMaterial(mSaved, mSlot);
    }
    return true;
}
} // namespace Vesk::Graph
