#include "engine/graph/drawable_settings.h"

#include "engine/base/text_conversions.h"
#include "engine/graph/enum_attribute.h"
#include "engine/graph/i_deserialize_attribute_tracker.h"
#include "engine/graph/tracker_result.h"

namespace Vesk::Graph
{
namespace
{
constexpr UInt32 kUnits = IDrawable::kNumberOfTextureUnits;
constexpr UInt32 kMaxSlot = static_cast<UInt32>(IDrawable::kMaxSlot);

Bool IsSlotAllowed(SInt32 slot)
{
    return slot <= IDrawable::kMaxSlot;
}

void Report(ITracker* tracker, const INode* node, const Char* message, const Array<String>& arguments)
{
    AddResult(tracker, node, nullptr, ITrackerResult::kError, __PRETTY_FUNCTION__, __LINE__, message, arguments);
}
} // namespace

Bool DrawableSettings::SetMaterialSlot(SInt32 slot)
{
    if (!IsSlotAllowed(slot))
    {
        return false;
    }
    mMaterialSlot = slot;
    return true;
}

Bool DrawableSettings::SetParametersSlot(SInt32 slot)
{
    if (!IsSlotAllowed(slot))
    {
        return false;
    }
    mParametersSlot = slot;
    return true;
}

Bool DrawableSettings::SetTextureSlot(UInt32 unit, SInt32 slot)
{
    if (unit >= kUnits || !IsSlotAllowed(slot))
    {
        return false;
    }
    mTextureSlots[unit] = slot;
    return true;
}

SInt32 DrawableSettings::GetTextureSlot(UInt32 unit) const
{
    return unit < kUnits ? mTextureSlots[unit] : -1;
}

Bool DrawableSettings::Deserialize(UInt32 id, IDeserializeAttributeTracker* tracker, Bool& known)
{
    known = id < NUMBER_OF_ATTRIBUTES;
    switch (id)
    {
    case MATERIAL_SLOT:
        return DeserializeValue(mMaterialSlot, tracker);
    case PARAMETERS_SLOT:
        return DeserializeValue(mParametersSlot, tracker);
    case TEXTURE_SLOTS:
        return DeserializeTextureSlots(tracker);
    case TEXTURE_SLOT:
        return DeserializeValue(mTextureSlots[0], tracker);
    case BUFFER_ACCESS_MODE:
        return DeserializeEnumValue<IEnums::BufferAccessMode>(mAccessMode, tracker);
    case MAX_NUMBER_OF_LIGHT_STAGES:
        return DeserializeValue(mMaxLightStages, tracker);
    case ENABLE_VIEW_CULLING:
        return DeserializeValue(mViewCulling, tracker);
    case ALLOW_DYNAMIC_BATCHING:
        return DeserializeValue(mDynamicBatching, tracker);
    default:
        return false;
    }
}

Bool DrawableSettings::DeserializeTextureSlots(IDeserializeAttributeTracker* tracker)
{
    if (tracker->HasValue())
    {
        UInt32 count = 0;
        tracker->GetValues(mTextureSlots, kUnits, count, true);
    }
    return true;
}

Bool DrawableSettings::DeserializeIndexedTextureSlot(IDeserializeAttributeTracker* tracker)
{
    UInt32 unit = 0;
    if (!Util::StringToUInt32(tracker->GetAttributeName(), unit) || unit >= kUnits)
    {
        return false;
    }
    return DeserializeValue(mTextureSlots[unit], tracker);
}

Bool DrawableSettings::CheckSlots(ITracker* tracker, const INode* node) const
{
    if (!IsSlotAllowed(mMaterialSlot))
    {
        Report(tracker, node, "Material slot index {0} out of range (max. {1})",
               ResultArguments(SInt32ToArgument(mMaterialSlot), UInt32ToArgument(kMaxSlot)));
        return false;
    }
    if (!IsSlotAllowed(mParametersSlot))
    {
        Report(tracker, node, "Parameters slot index {0} out of range (max. {1})",
               ResultArguments(SInt32ToArgument(mParametersSlot), UInt32ToArgument(kMaxSlot)));
        return false;
    }
    for (UInt32 unit = 0; unit < kUnits; ++unit)
    {
        if (!IsSlotAllowed(mTextureSlots[unit]))
        {
            Report(tracker, node, "Texture slot index {0} for unit {1} out of range (max. {2})",
                   ResultArguments(SInt32ToArgument(mTextureSlots[unit]), UInt32ToArgument(unit),
                                   UInt32ToArgument(kMaxSlot)));
            return false;
        }
    }
    return true;
}
} // namespace Vesk::Graph
