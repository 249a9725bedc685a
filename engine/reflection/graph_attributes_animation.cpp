// The XML attributes of the controllers and the animation and logic nodes.
// Each list is one class's own table in id order: {name, property, mask[, element[, all components]]}.
#include "engine/reflection/graph_class_data.h"

namespace Vesk::Graph::ClassData
{
namespace
{
constexpr AttributeRow kAnimationTimeController[] = {
    {"animationKeys", 1, 1, kList},   // AnimationKeys
    {"animationResourceId", 0, 1},    // AnimationResourceId
    {"rotationBlendReference", 2, 1}, // RotationBlendReference
    {"rotationBlendDirection", 3, 1}, // RotationBlendDirection
};
constexpr AttributeRow kButton[] = {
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
    {"sizeX", 8, kX},                     // Size
    {"sizeY", 8, kY},                     // Size
    {"shape", 9, 1},                      // Shape
    {"containerAlignmentX", 10, 1},       // ContainerAlignmentX
    {"containerAlignmentY", 11, 1},       // ContainerAlignmentY
    {"border", kNone, 0},
    {"borderX", 12, 1}, // BorderX
    {"borderY", 13, 1}, // BorderY
    {"outCoordSize", kNone, 0},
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
constexpr AttributeRow kClip[] = {
    {"timelineIds", 0, 1, kList},   // TimelineIds
    {"timelineId", 0, 1, kSingle},  // TimelineIds
    {"blendableIds", 1, 1, kList},  // BlendableIds
    {"blendableId", 1, 1, kSingle}, // BlendableIds
};
constexpr AttributeRow kClipSequencer[] = {
    {"startClipId", 0, 1}, // StartClipId
};
constexpr AttributeRow kClipTransition[] = {
    {"triggerConditions", 0, 1, kList},   // TriggerConditions
    {"triggerVariableIds", 1, 1, kList},  // TriggerVariableIds
    {"triggerVariableId", 1, 1, kSingle}, // TriggerVariableIds
    {"fromClipId", 2, 1},                 // FromClipId
    {"toClipId", 3, 1},                   // ToClipId
    {"outDuration", 4, 1},                // OutDuration
    {"outOffset", 5, 1},                  // OutOffset
    {"inDuration", 6, 1},                 // InDuration
    {"inOffset", 7, 1},                   // InOffset
};
constexpr AttributeRow kNodeLinkController[] = {
    {"sourceNodeId", 0, 1}, // SourceNodeId
};
constexpr AttributeRow kScriptLogicController[] = {
    {"scriptResourceId", 0, 1}, // ScriptResourceId
};
constexpr AttributeRow kTimeController[] = {
    {"timeShift", 0, 1},             // TimeShift
    {"timeOffset", 1, 1},            // TimeOffset
    {"timeScale", 2, 1},             // TimeScale
    {"timelineUnits", 3, 1, kList},  // TimelineUnits
    {"normalizeBlendFactors", 4, 1}, // NormalizeBlendFactors
    {"responseGroups", 5, 1, kList}, // ResponseGroups
};
constexpr AttributeRow kTimeline[] = {
    {"isInfinite", 0, 1},            // IsInfinite
    {"startTime", 1, 1},             // StartTime
    {"endTime", 2, 1},               // EndTime
    {"loopStartTime", 3, 1},         // LoopStartTime
    {"loopEndTime", 4, 1},           // LoopEndTime
    {"startLoop", 5, 1},             // StartLoop
    {"numberOfLoops", 6, 1},         // NumberOfLoops
    {"timeShift", 7, 1},             // TimeShift
    {"timeOffset", 8, 1},            // TimeOffset
    {"timeScale", 9, 1},             // TimeScale
    {"autoRewind", 10, 1},           // AutoRewind
    {"blendFactor", 11, 1},          // BlendFactor
    {"startOnActivate", 12, 1},      // StartOnActivate
    {"stopOnDeactivate", 13, 1},     // StopOnDeactivate
    {"triggerGroups", 14, 1, kList}, // TriggerGroups
    {"parentTimelineId", 15, 1},     // ParentTimelineId
    {"animationResourceId", 16, 1},  // AnimationResourceId
    {"clipName", 17, 1},             // ClipName
    {"clipIndex", 18, 1},            // ClipIndex
    {"unit", 19, 1},                 // Unit
};
constexpr AttributeRow kTimelineVariableController[] = {
    {"timeScaleVariableId", 0, 1},   // TimeScaleVariableId
    {"blendFactorVariableId", 1, 1}, // BlendFactorVariableId
};
constexpr AttributeRow kVariable[] = {
    {"type", kNone, 0},
    {"inputType", 2, 1},                 // InputType
    {"outputType", 3, 1},                // OutputType
    {"operation", 4, 1},                 // Operation
    {"autoReset", 5, 1},                 // AutoReset
    {"inputVariableIds", 0, 1, kList},   // InputVariableIds
    {"inputVariableId", 0, 1, kSingle},  // InputVariableIds
    {"outputVariableIds", 1, 1, kList},  // OutputVariableIds
    {"outputVariableId", 1, 1, kSingle}, // OutputVariableIds
    {"inputConstants", 6, 1, kList},     // InputConstants
    {"inputConstant", 6, 1, kSingle},    // InputConstants
    {"outputConstants", 7, 1, kList},    // OutputConstants
    {"outputConstant", 7, 1, kSingle},   // OutputConstants
};
constexpr AttributeRow kWaveUniformTimeController[] = {
    {"components", 0, 1, kSingle}, // Components
    {"function", 1, 1, kSingle},   // Function
    {"offset", 2, 1, kSingle},     // Offset
    {"amplitude", 3, 1, kSingle},  // Amplitude
    {"phase", 4, 1, kSingle},      // Phase
    {"frequency", 5, 1, kSingle},  // Frequency
    {"dutyCycle", 6, 1, kSingle},  // DutyCycle
};

constexpr ClassAttributes kAnimationAttributes[] = {
    {ClassId::AnimationTimeController, kAnimationTimeController},
    {ClassId::Button, kButton},
    {ClassId::Clip, kClip},
    {ClassId::ClipSequencer, kClipSequencer},
    {ClassId::ClipTransition, kClipTransition},
    {ClassId::NodeLinkController, kNodeLinkController},
    {ClassId::ScriptLogicController, kScriptLogicController},
    {ClassId::TimeController, kTimeController},
    {ClassId::Timeline, kTimeline},
    {ClassId::TimelineVariableController, kTimelineVariableController},
    {ClassId::Variable, kVariable},
    {ClassId::WaveUniformTimeController, kWaveUniformTimeController},
};
} // namespace

std::span<const ClassAttributes> GetAnimationAttributes()
{
    return kAnimationAttributes;
}
} // namespace Vesk::Graph::ClassData
