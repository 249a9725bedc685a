// The XML attributes of the physics and audio nodes.
// Each list is one class's own table in id order: {name, property, mask[, element[, all components]]}.
#include "engine/reflection/graph_class_data.h"

namespace Vesk::Graph::ClassData
{
namespace
{
constexpr AttributeRow AUDIO_SEQUENCE[] = {
    {"audioSourceIds", 0, 1, LIST},     // AudioSourceIds
    {"audioSourceId", 0, 1, SINGLE},    // AudioSourceIds
    {"timelineUnit", 1, 1},             // TimelineUnit
    {"volume", 2, 1},                   // Volume
    {"referenceDistance", 3, 1},        // ReferenceDistance
    {"rolloffFactor", 4, 1},            // RolloffFactor
    {"maxDistance", 5, 1},              // MaxDistance
    {"sampleFormat", 6, 1},             // SampleFormat
    {"endlessLoop", 7, 1},              // EndlessLoop
    {"maxNumberOfStreamBuffers", 8, 1}, // MaxNumberOfStreamBuffers
};
constexpr AttributeRow AUDIO_SOURCE[] = {
    {"audioResourceId", 0, 1}, // AudioResourceId
    {"bufferType", 1, 1},      // BufferType
};
constexpr AttributeRow BODY[] = {
    {"triggerGroups", 0, 1, LIST},       // TriggerGroups
    {"responseGroups", 1, 1, LIST},      // ResponseGroups
    {"mass", 2, 1},                      // Mass
    {"inverseMass", 3, 1},               // InverseMass
    {"dragCoefficient", 4, 1},           // DragCoefficient
    {"sizeX", 5, X},                     // Size
    {"sizeY", 5, Y},                     // Size
    {"sizeZ", 5, Z},                     // Size
    {"forceEffectEnabled", 6, 1},        // ForceEffectEnabled
    {"torqueEffectEnabled", 7, 1},       // TorqueEffectEnabled
    {"collisionEffectEnabled", 8, 1},    // CollisionEffectEnabled
    {"collisionReportingEnabled", 9, 1}, // CollisionReportingEnabled
};
constexpr AttributeRow CONTACT[] = {
    {"surface1Id", 0, 1},              // SurfaceIds
    {"surface2Id", 0, 1, 1},           // SurfaceIds
    {"staticFrictionConstant", 1, 1},  // StaticFrictionConstant
    {"dynamicFrictionConstant", 2, 1}, // DynamicFrictionConstant
    {"rollingFrictionConstant", 3, 1}, // RollingFrictionConstant
    {"springConstant", 4, 1},          // SpringConstant
    {"dampingConstant", 5, 1},         // DampingConstant
    {"bounceFactor", 6, 1},            // BounceFactor
    {"bounceThreshold", 7, 1},         // BounceThreshold
    {"slip", 8, 1},                    // Slip
};
constexpr AttributeRow CUBE_COLLIDER[] = {
    {"surfaceSlot", 0, 1},           // SurfaceSlot
    {"scaleFactor", 1, XYZ, 0, ALL}, // ScaleFactor
    {"scaleFactorX", 1, X},          // ScaleFactor
    {"scaleFactorY", 1, Y},          // ScaleFactor
    {"scaleFactorZ", 1, Z},          // ScaleFactor
};
constexpr AttributeRow FIELD[] = {
    {"influenceGroups", 0, 1, LIST}, // InfluenceGroups
    {"constantFactor", 1, 1},        // ConstantFactor
    {"linearFactor", 2, 1},          // LinearFactor
    {"quadraticFactor", 3, 1},       // QuadraticFactor
    {"type", 4, 1},                  // Type
    {"shape", 5, 1},                 // Shape
};
constexpr AttributeRow HINGE_JOINT[] = {
    {"hingeAxisX", 0, X},    // HingeAxis
    {"hingeAxisY", 0, Y},    // HingeAxis
    {"hingeAxisZ", 0, Z},    // HingeAxis
    {"minHingeAngle", 1, 1}, // MinHingeAngle
    {"maxHingeAngle", 2, 1}, // MaxHingeAngle
};
constexpr AttributeRow ISLAND[] = {
    {"slot", 0, 1}, // Slot
};
constexpr AttributeRow JOINT[] = {
    {"springConstant", 1, 1},    // SpringConstant
    {"dampingConstant", 2, 1},   // DampingConstant
    {"body1Id", 0, 1},           // BodyIds
    {"body1PosX", 3, X},         // BodyPositions
    {"body1PosY", 3, Y},         // BodyPositions
    {"body1PosZ", 3, Z},         // BodyPositions
    {"body1Influence", 4, 1},    // BodyInfluences
    {"body2Id", 0, 1, 1},        // BodyIds
    {"body2PosX", 3, X, 1},      // BodyPositions
    {"body2PosY", 3, Y, 1},      // BodyPositions
    {"body2PosZ", 3, Z, 1},      // BodyPositions
    {"body2Influence", 4, 1, 1}, // BodyInfluences
};
constexpr AttributeRow LISTENER[] = {
    {"viewId", 0, 1},        // ViewId
    {"volume", 1, 1},        // Volume
    {"maxDistance", 2, 1},   // MaxDistance
    {"distanceModel", 3, 1}, // DistanceModel
    {"slot", 4, 1},          // Slot
};
constexpr AttributeRow LISTENER_TRANSFORM[] = {
    {"listenerId", 0, 1}, // ListenerId
    {"anchorId", 1, 1},   // AnchorId
    {"upX", 2, X},        // UpVector
    {"upY", 2, Y},        // UpVector
    {"upZ", 2, Z},        // UpVector
};
constexpr AttributeRow PLANE_COLLIDER[] = {
    {"surfaceSlot", 0, 1}, // SurfaceSlot
};
constexpr AttributeRow RESOURCE_MESH_COLLIDER[] = {
    {"meshResourceId", 0, 1}, // MeshResourceId
};
constexpr AttributeRow SPHERE_COLLIDER[] = {
    {"surfaceSlot", 0, 1}, // SurfaceSlot
    {"radius", 1, 1},      // Radius
};
constexpr AttributeRow SPRING[] = {
    {"springConstant", 1, 1},    // SpringConstant
    {"dampingConstant", 2, 1},   // DampingConstant
    {"minimumLength", 3, 1},     // MinimumLength
    {"maximumLength", 4, 1},     // MaximumLength
    {"affectForce", 5, 1},       // AffectForce
    {"affectTorque", 6, 1},      // AffectTorque
    {"body1Id", 0, 1},           // BodyIds
    {"body1PosX", 7, X},         // BodyPositions
    {"body1PosY", 7, Y},         // BodyPositions
    {"body1PosZ", 7, Z},         // BodyPositions
    {"body1Influence", 8, 1},    // BodyInfluences
    {"body2Id", 0, 1, 1},        // BodyIds
    {"body2PosX", 7, X, 1},      // BodyPositions
    {"body2PosY", 7, Y, 1},      // BodyPositions
    {"body2PosZ", 7, Z, 1},      // BodyPositions
    {"body2Influence", 8, 1, 1}, // BodyInfluences
};

constexpr ClassAttributes ATTRIBUTES[] = {
    {ClassId::AudioSequence, AUDIO_SEQUENCE},
    {ClassId::AudioSource, AUDIO_SOURCE},
    {ClassId::Body, BODY},
    {ClassId::Contact, CONTACT},
    {ClassId::CubeCollider, CUBE_COLLIDER},
    {ClassId::Field, FIELD},
    {ClassId::HingeJoint, HINGE_JOINT},
    {ClassId::Island, ISLAND},
    {ClassId::Joint, JOINT},
    {ClassId::Listener, LISTENER},
    {ClassId::ListenerTransform, LISTENER_TRANSFORM},
    {ClassId::PlaneCollider, PLANE_COLLIDER},
    {ClassId::ResourceMeshCollider, RESOURCE_MESH_COLLIDER},
    {ClassId::SphereCollider, SPHERE_COLLIDER},
    {ClassId::Spring, SPRING},
};
} // namespace

std::span<const ClassAttributes> GetPhysicsAudioAttributes()
{
    return ATTRIBUTES;
}
} // namespace Vesk::Graph::ClassData
