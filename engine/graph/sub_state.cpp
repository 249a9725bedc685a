#include "engine/graph/sub_state.h"

#include "engine/base/enum_reader.h"
#include "engine/base/enums.h"
#include "engine/graph/i_deserialize_attribute_tracker.h"
#include "engine/graph/i_pass_trackers.h"
#include "engine/graph/node_class.h"
#include "engine/graph/tracker_result.h"
#include "engine/reflection/graph_class_tree.h"

#include <new>

namespace Vesk::Graph
{
namespace
{
using IEnums::TraversalState;

enum SubStateAttribute : UInt32
{
    INCLUDE_PRESERVED_STATES,
    EXCLUDE_PRESERVED_STATES,
};

constexpr UInt32 Bit(TraversalState state)
{
    return static_cast<UInt32>(state);
}

constexpr SInt32 kTextureLevels = 8;
constexpr SInt32 kLightUnits = 4;

// One level more or one level less of every preserved kind of a pass.
void LogicLevels(IProcessLogicTracker* tracker, UInt32 kinds, Bool push)
{
    if ((kinds & Bit(TraversalState::TIMELINE)) != 0)
    {
        push ? tracker->PushTimelineLevel() : tracker->PopTimelineLevel();
    }
    if ((kinds & Bit(TraversalState::SURFACE)) != 0)
    {
        push ? tracker->PushSurfaceLevel() : tracker->PopSurfaceLevel();
    }
    if ((kinds & Bit(TraversalState::ISLAND)) != 0)
    {
        push ? tracker->PushIslandLevel() : tracker->PopIslandLevel();
    }
    if ((kinds & Bit(TraversalState::ANCHOR)) != 0)
    {
        push ? tracker->PushAnchorLevel() : tracker->PopAnchorLevel();
    }
}

void ViewLevels(IViewTracker* tracker, UInt32 kinds, Bool push)
{
    if ((kinds & Bit(TraversalState::CAMERA)) != 0)
    {
        push ? tracker->PushCameraLevel() : tracker->PopCameraLevel();
    }
    if ((kinds & Bit(TraversalState::LISTENER)) != 0)
    {
        push ? tracker->PushListenerLevel() : tracker->PopListenerLevel();
    }
    if ((kinds & Bit(TraversalState::LAYER)) != 0)
    {
        push ? tracker->PushLayerLevel() : tracker->PopLayerLevel();
    }
    if ((kinds & Bit(TraversalState::ANCHOR)) != 0)
    {
        push ? tracker->PushAnchorLevel() : tracker->PopAnchorLevel();
    }
}

void OutputLevels(IProcessOutputTracker* tracker, UInt32 kinds, Bool push)
{
    for (SInt32 unit = 0; unit < kTextureLevels; ++unit)
    {
        if ((kinds & (Bit(TraversalState::TEXTURE_0) << unit)) != 0)
        {
            push ? tracker->PushTextureLevel(unit) : tracker->PopTextureLevel(unit);
        }
    }
    for (SInt32 unit = 0; unit < kLightUnits; ++unit)
    {
        if ((kinds & (Bit(TraversalState::LIGHT_0) << unit)) != 0)
        {
            push ? tracker->PushLightLevel(unit) : tracker->PopLightLevel(unit);
        }
    }
    if ((kinds & Bit(TraversalState::MATERIAL)) != 0)
    {
        push ? tracker->PushMaterialLevel() : tracker->PopMaterialLevel();
    }
    if ((kinds & Bit(TraversalState::PARAMETERS)) != 0)
    {
        push ? tracker->PushParametersLevel() : tracker->PopParametersLevel();
    }
    if ((kinds & Bit(TraversalState::BONE)) != 0)
    {
        push ? tracker->PushBoneLevel() : tracker->PopBoneLevel();
    }
    if ((kinds & Bit(TraversalState::AUDIO_CULLER)) != 0)
    {
        push ? tracker->PushAudioCullerLevel() : tracker->PopAudioCullerLevel();
    }
    if ((kinds & Bit(TraversalState::VIDEO_CULLER)) != 0)
    {
        push ? tracker->PushVideoCullerLevel() : tracker->PopVideoCullerLevel();
    }
    ViewLevels(tracker, kinds, push);
}
} // namespace

SubState::SubState(const IFactory* factory) : Node(factory) {}

VESK_GRAPH_DEFINE_CLASS_INFO(SubState)

void SubState::ResetToDefaults()
{
    Node::ResetToDefaults();
    mConfiguredInclude = AUTO;
    mInclude = AUTO;
    mExclude = 0;
}

Bool SubState::SetIncludePreservedStates(UInt32 states)
{
    if (IsInitialized())
    {
        return false;
    }
    mConfiguredInclude = states;
    mInclude = states;
    return true;
}

Bool SubState::SetExcludePreservedStates(UInt32 states)
{
    return SetBeforeInit(mExclude, states);
}

Bool SubState::DeserializeStates(UInt32& states, IDeserializeAttributeTracker* tracker)
{
    Array<String> names;
    if (!tracker->HasValue() || !tracker->GetValues(names, true, true))
    {
        return true;
    }
    for (const String& name : names)
    {
        TraversalState state = TraversalState::NONE;
        if (IEnums::ReadEnumValue(IEnums::GetEnum<TraversalState>(), name.Trim(), state, tracker->GetResultList()))
        {
            states |= Bit(state);
        }
    }
    return true;
}

Bool SubState::DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker)
{
    switch (tracker->GetAttributeId(ClassRecord<ClassId::SubState>::GetAttributeInfoTable()))
    {
    case INCLUDE_PRESERVED_STATES:
        DeserializeStates(mConfiguredInclude, tracker);
        mInclude = mConfiguredInclude;
        return true;
    case EXCLUDE_PRESERVED_STATES:
        return DeserializeStates(mExclude, tracker);
    default:
        return Node::DeserializeBaseAttribute(tracker);
    }
}

Bool SubState::InitSelf(IInitTracker* tracker)
{
    return VESK_GRAPH_CHECK_BASE_INIT(Node::InitSelf(tracker), tracker->GetTracker());
}

Bool SubState::InitChildren(IInitTracker* tracker)
{
    if (!VESK_GRAPH_CHECK(Node::InitChildren(tracker), tracker->GetTracker(), "InitChildren() of superclass failed"))
    {
        return false;
    }
    UInt32 preserved = mConfiguredInclude;
    if ((preserved & AUTO) != 0)
    {
        preserved = (preserved & ~AUTO) | GetSubStateFlags();
    }
    preserved &= ~mExclude;
    mInclude = preserved;
    SetSubStateFlags(GetSubStateFlags() & ~preserved);
    return true;
}

Bool SubState::ProcessLogicSelf(IProcessLogicTracker* tracker)
{
    Node::ProcessLogicSelf(tracker);
    LogicLevels(tracker, mInclude, true);
    return true;
}

Bool SubState::ProcessLogicChildren(IProcessLogicTracker* tracker)
{
    if (!Node::ProcessLogicChildren(tracker))
    {
        return false;
    }
    LogicLevels(tracker, mInclude, false);
    return true;
}

Bool SubState::ProcessInputSelf(IProcessInputTracker* tracker)
{
    Node::ProcessInputSelf(tracker);
    ViewLevels(tracker, mInclude, true);
    return true;
}

Bool SubState::ProcessInputChildren(IProcessInputTracker* tracker)
{
    if (!Node::ProcessInputChildren(tracker))
    {
        return false;
    }
    ViewLevels(tracker, mInclude, false);
    return true;
}

Bool SubState::ProcessOutputSelf(IProcessOutputTracker* tracker)
{
    Node::ProcessOutputSelf(tracker);
    OutputLevels(tracker, mInclude, true);
    return true;
}

Bool SubState::ProcessOutputChildren(IProcessOutputTracker* tracker)
{
    if (!Node::ProcessOutputChildren(tracker))
    {
        return false;
    }
    OutputLevels(tracker, mInclude, false);
    return true;
}
} // namespace Vesk::Graph
