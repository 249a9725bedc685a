// The property lists of the controllers and the animation and logic nodes, one macro per class in index order (see
// class_properties.h for the row forms). Each class numbers only the properties it adds; its base class's are in the
// base's list.
#pragma once

#include "engine/reflection/class_properties.h"

// clang-format off

// AnimationTimeController, base TimeController
#define VESK_PROPERTIES_AnimationTimeController(P, E, L, S, N, R)                                                      \
    R(AnimationResourceId, IAnimation, 0, 1)                                                                           \
    E(AnimationKeys, AnimationKey, MASK, NONE)                                                                         \
    E(RotationBlendReference, BlendReference, VALUE, SUM)                                                              \
    E(RotationBlendDirection, BlendDirection, VALUE, SHORTEST)

// Button, base Transform
#define VESK_PROPERTIES_Button(P, E, L, S, N, R)                                                                       \
    L(StateNodeIds, String, 4, 4, VALUE, (String()))                                                                   \
    S(StateChildIndices, SInt32, 4, 4, VALUE, (-1))                                                                    \
    S(StateTimes, Float, 4, 4, VALUE, (0.0f))                                                                          \
    P(Enabled, Bool, VALUE, (true))                                                                                    \
    N(FrameBufferId, IFrameBuffer, 0, 1)                                                                               \
    E(ActiveFaces, PolygonFaces, VALUE, FRONT_ONLY)                                                                    \
    P(TimelineId, String, VALUE, ())                                                                                   \
    P(TimelineIndex, SInt32, VALUE, (-1))                                                                              \
    P(Size, Vector, VALUE, (1.0f, 1.0f, 1.0f, 0.0f))                                                                   \
    E(Shape, TouchAreaShape, VALUE, RECTANGLE)                                                                         \
    E(ContainerAlignmentX, AlignmentX, VALUE, CENTER)                                                                  \
    E(ContainerAlignmentY, AlignmentY, VALUE, CENTER)                                                                  \
    P(BorderX, Float, VALUE, (0.0f))                                                                                   \
    P(BorderY, Float, VALUE, (0.0f))                                                                                   \
    P(OutCoordSizeX, Float, VALUE, (1.0f))                                                                             \
    P(OutCoordSizeY, Float, VALUE, (1.0f))                                                                             \
    P(OutCoordX1, Float, VALUE, (-1.0f))                                                                               \
    P(OutCoordY1, Float, VALUE, (1.0f))                                                                                \
    P(OutCoordX2, Float, VALUE, (1.0f))                                                                                \
    P(OutCoordY2, Float, VALUE, (-1.0f))                                                                               \
    P(ClipOutCoords, Bool, VALUE, (false))                                                                             \
    E(MouseButton, MouseButton, VALUE, LEFT)                                                                           \
    P(PassEvents, Bool, VALUE, (false))                                                                                \
    P(MaxNumberOfEvents, UInt32, VALUE, (0xFFFFFFFFu))

// Clip, base Node
#define VESK_PROPERTIES_Clip(P, E, L, S, N, R)                                                                         \
    N(TimelineIds, ITimeline, 0, 32)                                                                                   \
    N(BlendableIds, IBlendable, 0, 32)

// ClipSequencer, base Node
#define VESK_PROPERTIES_ClipSequencer(P, E, L, S, N, R)                                                                \
    N(StartClipId, IClip, 1, 1)

// ClipTransition, base Node
#define VESK_PROPERTIES_ClipTransition(P, E, L, S, N, R)                                                               \
    E(TriggerConditions, TriggerCondition, MASK, CLIP_FINISHED)                                                        \
    N(TriggerVariableIds, IVariable, 0, 16)                                                                            \
    N(FromClipId, IClip, 1, 1)                                                                                         \
    N(ToClipId, IClip, 1, 1)                                                                                           \
    P(OutDuration, Double, VALUE, (0.0))                                                                               \
    P(OutOffset, Double, VALUE, (0.0))                                                                                 \
    P(InDuration, Double, VALUE, (0.0))                                                                                \
    P(InOffset, Double, VALUE, (0.0))

// NodeLinkController, base LinkController
#define VESK_PROPERTIES_NodeLinkController(P, E, L, S, N, R)                                                           \
    N(SourceNodeId, INode, 0, 1)

// ScriptLogicController, base LogicController
#define VESK_PROPERTIES_ScriptLogicController(P, E, L, S, N, R)                                                        \
    R(ScriptResourceId, IScript, 0, 1)

// TimeController, base Controller
#define VESK_PROPERTIES_TimeController(P, E, L, S, N, R)                                                               \
    P(TimeShift, Double, VALUE, (0.0))                                                                                 \
    P(TimeOffset, Double, VALUE, (0.0))                                                                                \
    P(TimeScale, Double, VALUE, (1.0))                                                                                 \
    P(TimelineUnits, UInt32, MASK, (1u))                                                                               \
    P(NormalizeBlendFactors, UInt32, MASK, (1u))                                                                       \
    P(ResponseGroups, UInt32, MASK, (0xFFFFFFFFu))

// Timeline, base Node
#define VESK_PROPERTIES_Timeline(P, E, L, S, N, R)                                                                     \
    P(IsInfinite, Bool, VALUE, (false))                                                                                \
    P(StartTime, Float, VALUE, (0.0f))                                                                                 \
    P(EndTime, Float, VALUE, (0.0f))                                                                                   \
    P(LoopStartTime, Float, VALUE, (0.0f))                                                                             \
    P(LoopEndTime, Float, VALUE, (0.0f))                                                                               \
    P(StartLoop, SInt32, VALUE, (0))                                                                                   \
    P(NumberOfLoops, SInt32, VALUE, (0))                                                                               \
    P(TimeShift, Float, VALUE, (0.0f))                                                                                 \
    P(TimeOffset, Float, VALUE, (0.0f))                                                                                \
    P(TimeScale, Float, VALUE, (1.0f))                                                                                 \
    P(AutoRewind, Bool, VALUE, (false))                                                                                \
    P(BlendFactor, Float, VALUE, (1.0f))                                                                               \
    P(StartOnActivate, Bool, VALUE, (false))                                                                           \
    P(StopOnDeactivate, Bool, VALUE, (false))                                                                          \
    P(TriggerGroups, UInt32, MASK, (0xFFFFFFFFu))                                                                      \
    N(ParentTimelineId, ITimeline, 0, 1)                                                                               \
    R(AnimationResourceId, IAnimation, 0, 1)                                                                           \
    P(ClipName, String, VALUE, ())                                                                                     \
    P(ClipIndex, UInt32, VALUE, (0xFFFFFFFFu))                                                                         \
    P(Unit, UInt32, VALUE, (0u))

// TimelineVariableController, base VariableController
#define VESK_PROPERTIES_TimelineVariableController(P, E, L, S, N, R)                                                   \
    N(TimeScaleVariableId, IVariable, 0, 1)                                                                            \
    N(BlendFactorVariableId, IVariable, 0, 1)

// Variable, base Node
#define VESK_PROPERTIES_Variable(P, E, L, S, N, R)                                                                     \
    N(InputVariableIds, IVariable, 0, 16)                                                                              \
    N(OutputVariableIds, IVariable, 0, 16)                                                                             \
    E(InputType, VariableType, VALUE, REAL)                                                                            \
    E(OutputType, VariableType, VALUE, REAL)                                                                           \
    E(Operation, AluOperation, VALUE, REPLACE)                                                                         \
    P(AutoReset, Bool, VALUE, (false))                                                                                 \
    L(InputConstants, String, 16, 16, VALUE, (String()))                                                               \
    L(OutputConstants, String, 16, 16, VALUE, (String()))

// WaveUniformTimeController, base UniformTimeController
#define VESK_PROPERTIES_WaveUniformTimeController(P, E, L, S, N, R)                                                    \
    S(Components, UInt32, 32, 0, MASK, (0u))                                                                           \
    L(Function, IEnums::Waveform, 32, 0, VALUE, (IEnums::Waveform::NONE))                                              \
    S(Offset, Float, 32, 0, VALUE, (0.0f))                                                                             \
    S(Amplitude, Float, 32, 0, VALUE, (0.0f))                                                                          \
    S(Phase, Float, 32, 0, VALUE, (0.0f))                                                                              \
    S(Frequency, Float, 32, 0, VALUE, (0.0f))                                                                          \
    S(DutyCycle, Float, 32, 0, VALUE, (0.0f))

#define VESK_PROPERTY_CLASSES_ANIMATION(X) \
    X(AnimationTimeController) X(Button) X(Clip) X(ClipSequencer) X(ClipTransition) X(NodeLinkController)              \
    X(ScriptLogicController) X(TimeController) X(Timeline) X(TimelineVariableController) X(Variable)                   \
    X(WaveUniformTimeController)
// clang-format on

namespace Vesk::Graph
{
#define VESK_DECLARE_CLASS(Class) VESK_DECLARE_PROPERTIES(Class)
VESK_PROPERTY_CLASSES_ANIMATION(VESK_DECLARE_CLASS)
#undef VESK_DECLARE_CLASS
} // namespace Vesk::Graph
