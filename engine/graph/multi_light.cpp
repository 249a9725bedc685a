#include "engine/graph/multi_light.h"

#include "engine/graph/bounded_value.h"
#include "engine/graph/i_pass_trackers.h"
#include "engine/graph/light_selection.h"
#include "engine/graph/node_class.h"
#include "engine/graph/tracker_result.h"
#include "engine/reflection/graph_class_tree.h"

#include <new>

namespace Vesk::Graph
{
MultiLight::MultiLight(const IFactory* factory) : Node(factory) {}

VESK_GRAPH_DEFINE_CLASS_INFO(MultiLight)

void MultiLight::ResetToDefaults()
{
    Node::ResetToDefaults();
    mMembers.Reset();
    mUnit = 0;
}

Bool MultiLight::SetUnit(UInt32 unit)
{
    return SetAtMost(mUnit, unit, kMaxUnit);
}

Video::ILight* MultiLight::GetLightObject(UInt32 index) const
{
    const GroupObjectSource<ILight>* source = FindSource(mSources, index);
    return source == nullptr ? nullptr : source->mMember->GetLightObject(source->mIndex);
}

Video::ITexture* MultiLight::GetShadowTextureObject(UInt32 index) const
{
    const GroupObjectSource<ILight>* source = FindSource(mSources, index);
    return source == nullptr ? nullptr : source->mMember->GetShadowTextureObject(source->mIndex);
}

Bool MultiLight::UpdateLightObjects()
{
    mSources.Clear();
    for (UInt32 i = 0; i < mMembers.GetCount(); ++i)
    {
        const ILight* member = mMembers.Get(i);
        for (UInt32 k = 0; member != nullptr && k < member->GetNumberOfLightObjects(); ++k)
        {
            mSources.Add(GroupObjectSource<ILight>{member, k});
        }
    }
    MarkChanged(true);
    return true;
}

UInt32 MultiLight::SelectLights(const ILitObject* object, Array<UInt32>& indices, UInt32 maximum) const
{
    const UInt32 count = GetNumberOfLightObjects();
    mLights.SetCount(static_cast<SInt32>(count));
    for (UInt32 i = 0; i < count; ++i)
    {
        mLights[static_cast<SInt32>(i)] = GetLightObject(i);
    }
    return SelectLightObjects(mLights.GetItems(), count, object, indices, maximum);
}

void MultiLight::ClearLightObjects()
{
    mLights.Clear();
    mSources.Clear();
    MarkChanged(true);
}

Bool MultiLight::DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker)
{
    return mMembers.Deserialize(tracker->GetAttributeId(ClassRecord<ClassId::MultiLight>::GetAttributeInfoTable()),
                                tracker, &mUnit, [&] { return Node::DeserializeBaseAttribute(tracker); });
}

Bool MultiLight::DeserializeIndexedAttribute(IDeserializeAttributeTracker* tracker)
{
    return mMembers.DeserializeIndexed(ClassRecord<ClassId::MultiLight>::GetAttributeInfoTable(), tracker,
                                       [&] { return Node::DeserializeIndexedAttribute(tracker); });
}

Bool MultiLight::InitSelf(IInitTracker* tracker)
{
    ITracker* common = tracker->GetTracker();
    return VESK_GRAPH_CHECK_BASE_INIT(Node::InitSelf(tracker), common) &&
           VESK_GRAPH_CHECK_INDEX(common, "Unit index {0} out of range (max. {1})", mUnit, kMaxUnit) &&
           mMembers.Init(tracker, this, __PRETTY_FUNCTION__, "Failed to init sub light target") && UpdateLightObjects();
}

Bool MultiLight::DeInitSelf(IDeInitTracker* tracker)
{
    ClearLightObjects();
    mSaved = nullptr;
    return mMembers.DeInit(tracker, this, __PRETTY_FUNCTION__, "Failed to de-init sub light target") &&
           Node::DeInitSelf(tracker);
}

Bool MultiLight::SetTransform(const Math::Matrix<Float>& transform)
{
    mWorld.Set(transform);
    return true;
}

Bool MultiLight::ProcessOutputSelf(IProcessOutputTracker* tracker)
{
    Node::ProcessOutputSelf(tracker);
    mWorld.Take(tracker->GetWorldTransform());
    // The target's change flag stays set until it is initialised again, so the list is rebuilt in every pass
    // until then.
    if (mMembers.GetTarget().IsChanged())
    {
        ClearLightObjects();
        UpdateLightObjects();
    }
    else if (mMembers.IsAnyMemberChanged())
    {
        MarkChanged(true);
    }
    if (GetNumberOfChildren() > 0)
    {
        mSaved = tracker->GetLight(static_cast<SInt32>(mUnit));
        tracker->SetLight(this, static_cast<SInt32>(mUnit));
    }
    return true;
}

Bool MultiLight::ProcessOutputChildren(IProcessOutputTracker* tracker)
{
    if (!Node::ProcessOutputChildren(tracker))
    {
        return false;
    }
    if (GetNumberOfChildren() > 0)
    {
        tracker->SetLight(mSaved, static_cast<SInt32>(mUnit));
    }
    return true;
}
} // namespace Vesk::Graph
