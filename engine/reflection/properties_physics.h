// The property lists of the physics and audio nodes, one macro per class in index order (see class_properties.h for the
// row forms). Each class numbers only the properties it adds; its base class's are in the base's list.
#pragma once

#include "engine/reflection/class_properties.h"

// clang-format off

// AudioSequence, base Transform
#define VESK_PROPERTIES_AudioSequence(P, E, L, S, N, R)                                                                \
    N(AudioSourceIds, IAudioSource, 0, 256)                                                                            \
    P(TimelineUnit, UInt32, VALUE, (0u))                                                                               \
    P(Volume, Float, VALUE, (1.0f))                                                                                    \
    P(ReferenceDistance, Float, VALUE, (1.0f))                                                                         \
    P(RolloffFactor, Float, VALUE, (1.0f))                                                                             \
    P(MaxDistance, Float, VALUE, (1e37f))                                                                              \
    E(SampleFormat, SampleFormat, VALUE, DEFAULT)                                                                      \
    P(EndlessLoop, Bool, VALUE, (false))                                                                               \
    P(MaxNumberOfStreamBuffers, UInt32, VALUE, (3u))

// AudioSource, base Node
#define VESK_PROPERTIES_AudioSource(P, E, L, S, N, R)                                                                  \
    R(AudioResourceId, IAudio, 1, 1)                                                                                   \
    E(BufferType, BufferType, VALUE, DEFAULT)

// Body, base Transform
#define VESK_PROPERTIES_Body(P, E, L, S, N, R)                                                                         \
    P(TriggerGroups, UInt32, MASK, (1u))                                                                               \
    P(ResponseGroups, UInt32, MASK, (0xFFFFFFFFu))                                                                     \
    P(Mass, Float, VALUE, (Math::FloatLimits::kQuietNaN))                                                              \
    P(InverseMass, Float, VALUE, (Math::FloatLimits::kQuietNaN))                                                       \
    P(DragCoefficient, Float, VALUE, (0.0f))                                                                           \
    P(Size, Vector, VALUE, (1.0f, 1.0f, 1.0f, 0.0f))                                                                   \
    P(ForceEffectEnabled, Bool, VALUE, (true))                                                                         \
    P(TorqueEffectEnabled, Bool, VALUE, (true))                                                                        \
    P(CollisionEffectEnabled, Bool, VALUE, (true))                                                                     \
    P(CollisionReportingEnabled, Bool, VALUE, (false))

// Contact, base Node
#define VESK_PROPERTIES_Contact(P, E, L, S, N, R)                                                                      \
    N(SurfaceIds, ISurface, 0, 2)                                                                                      \
    P(StaticFrictionConstant, Float, VALUE, (0.5f))                                                                    \
    P(DynamicFrictionConstant, Float, VALUE, (0.0f))                                                                   \
    P(RollingFrictionConstant, Float, VALUE, (0.0f))                                                                   \
    P(SpringConstant, Float, VALUE, (60000.0f))                                                                        \
    P(DampingConstant, Float, VALUE, (700.0f))                                                                         \
    P(BounceFactor, Float, VALUE, (0.5f))                                                                              \
    P(BounceThreshold, Float, VALUE, (0.1f))                                                                           \
    P(Slip, Float, VALUE, (1e-5f))

// CubeCollider, base Collider
#define VESK_PROPERTIES_CubeCollider(P, E, L, S, N, R)                                                                 \
    P(SurfaceSlot, SInt32, VALUE, (0))                                                                                 \
    P(ScaleFactor, Vector, VALUE, (1.0f, 1.0f, 1.0f, 0.0f))

// Field, base Transform
#define VESK_PROPERTIES_Field(P, E, L, S, N, R)                                                                        \
    P(InfluenceGroups, UInt32, MASK, (0xFFFFFFFFu))                                                                    \
    P(ConstantFactor, Float, VALUE, (1.0f))                                                                            \
    P(LinearFactor, Float, VALUE, (0.0f))                                                                              \
    P(QuadraticFactor, Float, VALUE, (0.0f))                                                                           \
    E(Type, FieldType, VALUE, ACCELERATION)                                                                            \
    E(Shape, FieldShape, VALUE, SPHERE)

// HingeJoint, base Joint
#define VESK_PROPERTIES_HingeJoint(P, E, L, S, N, R)                                                                   \
    P(HingeAxis, Vector, VALUE, (1.0f, 0.0f, 0.0f, 0.0f))                                                              \
    P(MinHingeAngle, Float, ANGLE, (-Math::FloatLimits::kInfinity))                                                    \
    P(MaxHingeAngle, Float, ANGLE, (Math::FloatLimits::kInfinity))

// Island, base Transform
#define VESK_PROPERTIES_Island(P, E, L, S, N, R)                                                                       \
    P(Slot, SInt32, VALUE, (0))

// Joint, base Transform
#define VESK_PROPERTIES_Joint(P, E, L, S, N, R)                                                                        \
    N(BodyIds, IBody, 0, 2)                                                                                            \
    P(SpringConstant, Float, VALUE, (400000.0f))                                                                       \
    P(DampingConstant, Float, VALUE, (8000.0f))                                                                        \
    L(BodyPositions, Vector, 2, 2, VALUE, (Vector(0.0f, 0.0f, 0.0f, 1.0f)))                                            \
    S(BodyInfluences, Bool, 2, 2, VALUE, (true))

// Listener, base Node
#define VESK_PROPERTIES_Listener(P, E, L, S, N, R)                                                                     \
    N(ViewId, IView, 1, 1)                                                                                             \
    P(Volume, Float, VALUE, (1.0f))                                                                                    \
    P(MaxDistance, Float, VALUE, (1e37f))                                                                              \
    E(DistanceModel, DistanceModel, VALUE, INVERSE_CLAMPED)                                                            \
    P(Slot, SInt32, VALUE, (0))

// ListenerTransform, base Transform
#define VESK_PROPERTIES_ListenerTransform(P, E, L, S, N, R)                                                            \
    N(ListenerId, IListener, 1, 1)                                                                                     \
    N(AnchorId, IAnchor, 0, 1)                                                                                         \
    P(UpVector, Vector, VALUE, (0.0f, 1.0f, 0.0f, 0.0f))

// PlaneCollider, base Collider
#define VESK_PROPERTIES_PlaneCollider(P, E, L, S, N, R)                                                                \
    P(SurfaceSlot, SInt32, VALUE, (0))

// ResourceMeshCollider, base Collider
#define VESK_PROPERTIES_ResourceMeshCollider(P, E, L, S, N, R)                                                         \
    R(MeshResourceId, IMesh, 1, 1)

// SphereCollider, base Collider
#define VESK_PROPERTIES_SphereCollider(P, E, L, S, N, R)                                                               \
    P(SurfaceSlot, SInt32, VALUE, (0))                                                                                 \
    P(Radius, Float, VALUE, (0.5f))

// Spring, base Transform
#define VESK_PROPERTIES_Spring(P, E, L, S, N, R)                                                                       \
    N(BodyIds, IBody, 0, 2)                                                                                            \
    P(SpringConstant, Float, VALUE, (0.0f))                                                                            \
    P(DampingConstant, Float, VALUE, (0.0f))                                                                           \
    P(MinimumLength, Float, VALUE, (0.0f))                                                                             \
    P(MaximumLength, Float, VALUE, (0.0f))                                                                             \
    P(AffectForce, Bool, VALUE, (true))                                                                                \
    P(AffectTorque, Bool, VALUE, (true))                                                                               \
    L(BodyPositions, Vector, 2, 2, VALUE, (Vector(0.0f, 0.0f, 0.0f, 1.0f)))                                            \
    S(BodyInfluences, Bool, 2, 2, VALUE, (true))

#define VESK_PROPERTY_CLASSES_PHYSICS(X) \
    X(AudioSequence) X(AudioSource) X(Body) X(Contact) X(CubeCollider) X(Field) X(HingeJoint) X(Island) X(Joint)       \
    X(Listener) X(ListenerTransform) X(PlaneCollider) X(ResourceMeshCollider) X(SphereCollider) X(Spring)
// clang-format on

namespace Vesk::Graph
{
#define VESK_DECLARE_CLASS(Class) VESK_DECLARE_PROPERTIES(Class)
VESK_PROPERTY_CLASSES_PHYSICS(VESK_DECLARE_CLASS)
#undef VESK_DECLARE_CLASS
} // namespace Vesk::Graph
