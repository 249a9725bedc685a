// The property lists of the node and transform bases, the structural and transform-like nodes and the cullers, one
// macro per class in index order (see class_properties.h for the row forms). Each class numbers only the properties it
// adds; its base class's are in the base's list.
#pragma once

#include "engine/reflection/class_properties.h"

// clang-format off

// Node, the root of the node classes
// Flags holds active 0x8, visible 0x10 and bit 0x2, which no attribute sets.
#define VESK_PROPERTIES_Node(P, E, L, S, N, R)                                                                         \
    P(Id, String, ID, ())                                                                                              \
    P(Flags, UInt32, MASK, (0x1Au))

// Transform, base Node
#define VESK_PROPERTIES_Transform(P, E, L, S, N, R)                                                                    \
    P(Matrix, Matrix, VALUE, ())                                                                                       \
    P(Angles, Vector, ANGLE, (0.0f, 0.0f, 0.0f, 0.0f))                                                                 \
    E(RotationOrder, RotationOrder, VALUE, ZYX)                                                                        \
    P(Axis, Vector, VALUE, (0.0f, 0.0f, 1.0f, 0.0f))                                                                   \
    P(Angle, Float, ANGLE, (Math::FloatLimits::kQuietNaN))                                                             \
    P(DepthOrder, SInt32, VALUE, (0))

// Aligner, base Transform
// Axis is the aligner's axis enum; it hides the name of the transform's rotation axis vector.
#define VESK_PROPERTIES_Aligner(P, E, L, S, N, R)                                                                      \
    P(ProcessInstances, Bool, VALUE, (true))                                                                           \
    E(Axis, Axis, VALUE, NONE)                                                                                         \
    E(Order, SortOrder, VALUE, ASCENDING)                                                                              \
    E(ObjectAlignmentX, AlignmentX, VALUE, UNDEFINED)                                                                  \
    E(ObjectAlignmentY, AlignmentY, VALUE, UNDEFINED)                                                                  \
    E(ObjectAlignmentZ, AlignmentZ, VALUE, UNDEFINED)                                                                  \
    E(ContainerAlignmentX, AlignmentX, VALUE, CENTER)                                                                  \
    E(ContainerAlignmentY, AlignmentY, VALUE, CENTER)                                                                  \
    E(ContainerAlignmentZ, AlignmentZ, VALUE, CENTER)                                                                  \
    P(MinContainerSize, Vector, VALUE, (-1.0f, -1.0f, -1.0f, 0.0f))                                                    \
    P(MaxContainerSize, Vector, VALUE, (-1.0f, -1.0f, -1.0f, 0.0f))                                                    \
    P(AlignmentUnit, Vector, VALUE, (-1.0f, -1.0f, -1.0f, 0.0f))                                                       \
    P(Padding, Vector, VALUE, (0.0f, 0.0f, 0.0f, 0.0f))                                                                \
    P(Spacing, Float, VALUE, (0.0f))

// Bone, base Transform
#define VESK_PROPERTIES_Bone(P, E, L, S, N, R)                                                                         \
    P(OffsetMatrix, Matrix, VALUE, ())                                                                                 \
    P(Unit, UInt32, VALUE, (0u))

// BoundingBox, base Transform
#define VESK_PROPERTIES_BoundingBox(P, E, L, S, N, R)                                                                  \
    P(EnableClamping, Bool, VALUE, (false))                                                                            \
    P(EnableViewCulling, Bool, VALUE, (false))                                                                         \
    P(Min, Vector, VALUE, (0.0f, 0.0f, 0.0f, 0.0f))                                                                    \
    P(Max, Vector, VALUE, (0.0f, 0.0f, 0.0f, 0.0f))                                                                    \
    P(Offset, Vector, VALUE, (0.0f, 0.0f, 0.0f, 0.0f))                                                                 \
    P(Size, Vector, VALUE, (0.0f, 0.0f, 0.0f, 0.0f))

// CloneTransform, base Node
#define VESK_PROPERTIES_CloneTransform(P, E, L, S, N, R)                                                               \
    N(AnchorId, IAnchor, 0, 1)                                                                                         \
    P(AnchorSlot, SInt32, VALUE, (-1))                                                                                 \
    P(UseAbsoluteTransform, Bool, VALUE, (false))                                                                      \
    P(AffectRotation, Bool, VALUE, (true))                                                                             \
    P(AffectTranslation, Bool, VALUE, (true))                                                                          \
    P(AffectDepthOrder, Bool, VALUE, (true))

// Culler, base Node
#define VESK_PROPERTIES_Culler(P, E, L, S, N, R)                                                                       \
    N(SubjectId, ISubject, 1, 1)                                                                                       \
    N(ParentCullerId, ICuller, 0, 1)

// Instance, base Node
#define VESK_PROPERTIES_Instance(P, E, L, S, N, R)                                                                     \
    R(GraphResourceId, IGraph, 0, 1)                                                                                   \
    N(TemplateId, ITemplate, 0, 1)                                                                                     \
    P(Replications, UInt32, VALUE, (1u))                                                                               \
    P(Condition, Bool, VALUE, (true))

// Reference, base Node
#define VESK_PROPERTIES_Reference(P, E, L, S, N, R)                                                                    \
    N(TargetId, INode, 1, 1)

// ReferenceScale, base Scale
#define VESK_PROPERTIES_ReferenceScale(P, E, L, S, N, R)                                                               \
    N(TargetId, INode, 1, 1)

// ReferenceScaleTransform, base Transform
#define VESK_PROPERTIES_ReferenceScaleTransform(P, E, L, S, N, R)                                                      \
    N(TargetId, INode, 1, 1)                                                                                           \
    P(ScaleFactor, Vector, VALUE, (1.0f, 1.0f, 1.0f, 0.0f))                                                            \
    P(Inverted, Bool, VALUE, (false))

// ReferenceTransform, base Transform
#define VESK_PROPERTIES_ReferenceTransform(P, E, L, S, N, R)                                                           \
    N(TargetId, INode, 1, 1)

// ResetTransform, base Node
#define VESK_PROPERTIES_ResetTransform(P, E, L, S, N, R)                                                               \
    P(AffectRotation, Bool, VALUE, (true))                                                                             \
    P(AffectTranslation, Bool, VALUE, (true))                                                                          \
    P(AffectDepthOrder, Bool, VALUE, (true))

// ResourceBspCuller, base Culler
#define VESK_PROPERTIES_ResourceBspCuller(P, E, L, S, N, R)                                                            \
    R(MeshResourceId, IMesh, 1, 1)

// Scale, base Node
#define VESK_PROPERTIES_Scale(P, E, L, S, N, R)                                                                        \
    P(ScaleFactor, Vector, VALUE, (1.0f, 1.0f, 1.0f, 0.0f))                                                            \
    P(Inverted, Bool, VALUE, (false))

// ScaleTransform, base Transform
#define VESK_PROPERTIES_ScaleTransform(P, E, L, S, N, R)                                                               \
    P(ScaleFactor, Vector, VALUE, (1.0f, 1.0f, 1.0f, 0.0f))                                                            \
    P(Inverted, Bool, VALUE, (false))

// SubState, base Node
#define VESK_PROPERTIES_SubState(P, E, L, S, N, R)                                                                     \
    E(IncludePreservedStates, TraversalState, MASK, AUTO)                                                              \
    E(ExcludePreservedStates, TraversalState, MASK, NONE)

// Switch, base Node
#define VESK_PROPERTIES_Switch(P, E, L, S, N, R)                                                                       \
    P(SelectedChildId, String, VALUE, ())                                                                              \
    P(Index, SInt32, VALUE, (-1))

#define VESK_PROPERTY_CLASSES_STRUCTURAL(X) \
    X(Node) X(Transform) X(Aligner) X(Bone) X(BoundingBox) X(CloneTransform) X(Culler) X(Instance) X(Reference)        \
    X(ReferenceScale) X(ReferenceScaleTransform) X(ReferenceTransform) X(ResetTransform) X(ResourceBspCuller)          \
    X(Scale) X(ScaleTransform) X(SubState) X(Switch)
// clang-format on

namespace Vesk::Graph
{
#define VESK_DECLARE_CLASS(Class) VESK_DECLARE_PROPERTIES(Class)
VESK_PROPERTY_CLASSES_STRUCTURAL(VESK_DECLARE_CLASS)
#undef VESK_DECLARE_CLASS
} // namespace Vesk::Graph
