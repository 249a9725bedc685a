// The XML attributes of the controllers and the animation and logic nodes.
// Each list is one class's own table in id order: {name, property, mask[, element[, all components]]}.
#include "engine/reflection/graph_class_data.h"

namespace Vesk::Graph::ClassData
{
namespace
{
constexpr AttributeRow ANIMATION_TIME_CONTROLLER[] = {
    {"animationKeys", 1, 1, LIST},    // AnimationKeys
    {"animationResourceId", 0, 1},    // AnimationResourceId
    {"rotationBlendReference", 2, 1}, // RotationBlendReference
    {"rotationBlendDirection", 3, 1}, // RotationBlendDirection
};
constexpr AttributeRow BUTTON[] = {
    {"enabled", 3, 1},                    // Enabled
    {"activeFaces", 5, 1},                // ActiveFaces
    {"upStateNodeId", 0, 1},              // StateNodeIds
    {"downStateNodeId", 0, 1, 1},         // StateNodeIds
    {"hoverStateNodeId", 0, 1, 2},        // StateNodeIds
    {"disabledStateNodeId", 0, 1, 3},     // StateNodeIds
    {"upStateChildIndex", 1, 1},          // StateChildIndices
    {"downStateChildIndex", 1, 1, 1},     // StateChildIndices
    {"hoverStateChildIndex", 1, 1, 2},    // StateChildIndices
    {"disabledStateChildIndex", 1, 1, 3}, // StateChildIndices
    {"timelineId", 6, 1},                 // TimelineId
    {"timelineIndex", 7, 1},              // TimelineIndex
    {"upStateTime", 2, 1},                // StateTimes
    {"downStateTime", 2, 1, 1},           // StateTimes
    {"hoverStateTime", 2, 1, 2},          // StateTimes
    {"disabledStateTime", 2, 1, 3},       // StateTimes
    {"sizeX", 8, X},                      // Size
    {"sizeY", 8, Y},                      // Size
    {"shape", 9, 1},                      // Shape
    {"containerAlignmentX", 10, 1},       // ContainerAlignmentX
    {"containerAlignmentY", 11, 1},       // ContainerAlignmentY
    {"border", NONE, 0},
    {"borderX", 12, 1}, // BorderX
    {"borderY", 13, 1}, // BorderY
    {"outCoordSize", NONE, 0},
    {"outCoordSizeX", 14, 1},     // OutCoordSizeX
    {"outCoordSizeY", 15, 1},     // OutCoordSizeY
    {"outCoordX1", 16, 1},        // OutCoordX1
    {"outCoordY1", 17, 1},        // OutCoordY1
    {"outCoordX2", 18, 1},        // OutCoordX2
    {"outCoordY2", 19, 1},        // OutCoordY2
    {"clipOutCoords", 20, 1},     // ClipOutCoords
    {"mouseButton", 21, 1},       // MouseButton
    {"passEvents", 22, 1},        // PassEvents
    {"maxNumberOfEvents", 23, 1}, // MaxNumberOfEvents
    {"frameBufferId", 4, 1},      // FrameBufferId
};
constexpr AttributeRow CLIP[] = {
    {"timelineIds", 0, 1, LIST},   // TimelineIds
    {"timelineId", 0, 1, SINGLE},  // TimelineIds
    {"blendableIds", 1, 1, LIST},  // BlendableIds
    {"blendableId", 1, 1, SINGLE}, // BlendableIds
};
constexpr AttributeRow CLIP_SEQUENCER[] = {
    {"startClipId", 0, 1}, // StartClipId
};
constexpr AttributeRow CLIP_TRANSITION[] = {
    {"triggerConditions", 0, 1, LIST},   // TriggerConditions
    {"triggerVariableIds", 1, 1, LIST},  // TriggerVariableIds
    {"triggerVariableId", 1, 1, SINGLE}, // TriggerVariableIds
    {"fromClipId", 2, 1},                // FromClipId
    {"toClipId", 3, 1},                  // ToClipId
    {"outDuration", 4, 1},               // OutDuration
    {"outOffset", 5, 1},                 // OutOffset
    {"inDuration", 6, 1},                // InDuration
    {"inOffset", 7, 1},                  // InOffset
};
constexpr AttributeRow NODE_LINK_CONTROLLER[] = {
    {"sourceNodeId", 0, 1}, // SourceNodeId
};
constexpr AttributeRow SCRIPT_LOGIC_CONTROLLER[] = {
    {"scriptResourceId", 0, 1}, // ScriptResourceId
};
constexpr AttributeRow TIME_CONTROLLER[] = {
    {"timeShift", 0, 1},             // TimeShift
    {"timeOffset", 1, 1},            // TimeOffset
    {"timeScale", 2, 1},             // TimeScale
    {"timelineUnits", 3, 1, LIST},   // TimelineUnits
    {"normalizeBlendFactors", 4, 1}, // NormalizeBlendFactors
    {"responseGroups", 5, 1, LIST},  // ResponseGroups
};
constexpr AttributeRow TIMELINE[] = {
    {"isInfinite", 0, 1},           // IsInfinite
    {"startTime", 1, 1},            // StartTime
    {"endTime", 2, 1},              // EndTime
    {"loopStartTime", 3, 1},        // LoopStartTime
    {"loopEndTime", 4, 1},          // LoopEndTime
    {"startLoop", 5, 1},            // StartLoop
    {"numberOfLoops", 6, 1},        // NumberOfLoops
    {"timeShift", 7, 1},            // TimeShift
    {"timeOffset", 8, 1},           // TimeOffset
    {"timeScale", 9, 1},            // TimeScale
    {"autoRewind", 10, 1},          // AutoRewind
    {"blendFactor", 11, 1},         // BlendFactor
    {"startOnActivate", 12, 1},     // StartOnActivate
    {"stopOnDeactivate", 13, 1},    // StopOnDeactivate
    {"triggerGroups", 14, 1, LIST}, // TriggerGroups
    {"parentTimelineId", 15, 1},    // ParentTimelineId
    {"animationResourceId", 16, 1}, // AnimationResourceId
    {"clipName", 17, 1},            // ClipName
    {"clipIndex", 18, 1},           // ClipIndex
    {"unit", 19, 1},                // Unit
};
constexpr AttributeRow TIMELINE_VARIABLE_CONTROLLER[] = {
    {"timeScaleVariableId", 0, 1},   // TimeScaleVariableId
    {"blendFactorVariableId", 1, 1}, // BlendFactorVariableId
};
constexpr AttributeRow VARIABLE[] = {
    {"type", NONE, 0},
    {"inputType", 2, 1},                // InputType
    {"outputType", 3, 1},               // OutputType
    {"operation", 4, 1},                // Operation
    {"autoReset", 5, 1},                // AutoReset
    {"inputVariableIds", 0, 1, LIST},   // InputVariableIds
    {"inputVariableId", 0, 1, SINGLE},  // InputVariableIds
    {"outputVariableIds", 1, 1, LIST},  // OutputVariableIds
    {"outputVariableId", 1, 1, SINGLE}, // OutputVariableIds
    {"inputConstants", 6, 1, LIST},     // InputConstants
    {"inputConstant", 6, 1, SINGLE},    // InputConstants
    {"outputConstants", 7, 1, LIST},    // OutputConstants
    {"outputConstant", 7, 1, SINGLE},   // OutputConstants
};
constexpr AttributeRow WAVE_UNIFORM_TIME_CONTROLLER[] = {
    {"components", 0, 1, SINGLE}, // Components
    {"function", 1, 1, SINGLE},   // Function
    {"offset", 2, 1, SINGLE},     // Offset
    {"amplitude", 3, 1, SINGLE},  // Amplitude
    {"phase", 4, 1, SINGLE},      // Phase
    {"frequency", 5, 1, SINGLE},  // Frequency
    {"dutyCycle", 6, 1, SINGLE},  // DutyCycle
};

constexpr ClassAttributes ATTRIBUTES[] = {
    {ClassId::AnimationTimeController, ANIMATION_TIME_CONTROLLER},
    {ClassId::Button, BUTTON},
    {ClassId::Clip, CLIP},
    {ClassId::ClipSequencer, CLIP_SEQUENCER},
    {ClassId::ClipTransition, CLIP_TRANSITION},
    {ClassId::NodeLinkController, NODE_LINK_CONTROLLER},
    {ClassId::ScriptLogicController, SCRIPT_LOGIC_CONTROLLER},
    {ClassId::TimeController, TIME_CONTROLLER},
    {ClassId::Timeline, TIMELINE},
    {ClassId::TimelineVariableController, TIMELINE_VARIABLE_CONTROLLER},
    {ClassId::Variable, VARIABLE},
    {ClassId::WaveUniformTimeController, WAVE_UNIFORM_TIME_CONTROLLER},
};
} // namespace

std::span<const ClassAttributes> GetAnimationAttributes()
{
    return ATTRIBUTES;
}
} // namespace Vesk::Graph::ClassData
