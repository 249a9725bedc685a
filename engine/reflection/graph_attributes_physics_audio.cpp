// The XML attributes of the physics and audio nodes.
// Each list is one class's own table in id order: {name, property, mask[, element[, all components]]}.
#include "engine/reflection/graph_class_data.h"

namespace Vesk::Graph::ClassData
{
namespace
{
constexpr AttributeRow kAudioSequence[] = {
    {"audioSourceIds", 0, 1, kList},    // AudioSourceIds
    {"audioSourceId", 0, 1, kSingle},   // AudioSourceIds
    {"timelineUnit", 1, 1},             // TimelineUnit
    {"volume", 2, 1},                   // Volume
    {"referenceDistance", 3, 1},        // ReferenceDistance
    {"rolloffFactor", 4, 1},            // RolloffFactor
    {"maxDistance", 5, 1},              // MaxDistance
    {"sampleFormat", 6, 1},             // SampleFormat
    {"endlessLoop", 7, 1},              // EndlessLoop
    {"maxNumberOfStreamBuffers", 8, 1}, // MaxNumberOfStreamBuffers
};
constexpr AttributeRow kAudioSource[] = {
    {"audioResourceId", 0, 1}, // AudioResourceId
    {"bufferType", 1, 1},      // BufferType
};
constexpr AttributeRow kBody[] = {
    {"triggerGroups", 0, 1, kList},      // TriggerGroups
    {"responseGroups", 1, 1, kList},     // ResponseGroups
    {"mass", 2, 1},                      // Mass
    {"inverseMass", 3, 1},               // InverseMass
    {"dragCoefficient", 4, 1},           // DragCoefficient
    {"sizeX", 5, kX},                    // Size
    {"sizeY", 5, kY},                    // Size
    {"sizeZ", 5, kZ},                    // Size
    {"forceEffectEnabled", 6, 1},        // ForceEffectEnabled
    {"torqueEffectEnabled", 7, 1},       // TorqueEffectEnabled
    {"collisionEffectEnabled", 8, 1},    // CollisionEffectEnabled
    {"collisionReportingEnabled", 9, 1}, // CollisionReportingEnabled
};
constexpr AttributeRow kContact[] = {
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
constexpr AttributeRow kCubeCollider[] = {
    {"surfaceSlot", 0, 1},             // SurfaceSlot
    {"scaleFactor", 1, kXyz, 0, kAll}, // ScaleFactor
    {"scaleFactorX", 1, kX},           // ScaleFactor
    {"scaleFactorY", 1, kY},           // ScaleFactor
    {"scaleFactorZ", 1, kZ},           // ScaleFactor
};
constexpr AttributeRow kField[] = {
    {"influenceGroups", 0, 1, kList}, // InfluenceGroups
    {"constantFactor", 1, 1},         // ConstantFactor
    {"linearFactor", 2, 1},           // LinearFactor
    {"quadraticFactor", 3, 1},        // QuadraticFactor
    {"type", 4, 1},                   // Type
    {"shape", 5, 1},                  // Shape
};
constexpr AttributeRow kHingeJoint[] = {
    {"hingeAxisX", 0, kX},   // HingeAxis
    {"hingeAxisY", 0, kY},   // HingeAxis
    {"hingeAxisZ", 0, kZ},   // HingeAxis
    {"minHingeAngle", 1, 1}, // MinHingeAngle
    {"maxHingeAngle", 2, 1}, // MaxHingeAngle
};
constexpr AttributeRow kIsland[] = {
    {"slot", 0, 1}, // Slot
};
constexpr AttributeRow kJoint[] = {
    {"springConstant", 1, 1},    // SpringConstant
    {"dampingConstant", 2, 1},   // DampingConstant
    {"body1Id", 0, 1},           // BodyIds
    {"body1PosX", 3, kX},        // BodyPositions
    {"body1PosY", 3, kY},        // BodyPositions
    {"body1PosZ", 3, kZ},        // BodyPositions
    {"body1Influence", 4, 1},    // BodyInfluences
    {"body2Id", 0, 1, 1},        // BodyIds
    {"body2PosX", 3, kX, 1},     // BodyPositions
    {"body2PosY", 3, kY, 1},     // BodyPositions
    {"body2PosZ", 3, kZ, 1},     // BodyPositions
    {"body2Influence", 4, 1, 1}, // BodyInfluences
};
constexpr AttributeRow kListener[] = {
    {"viewId", 0, 1},        // ViewId
    {"volume", 1, 1},        // Volume
    {"maxDistance", 2, 1},   // MaxDistance
    {"distanceModel", 3, 1}, // DistanceModel
    {"slot", 4, 1},          // Slot
};
constexpr AttributeRow kListenerTransform[] = {
    {"listenerId", 0, 1}, // ListenerId
    {"anchorId", 1, 1},   // AnchorId
    {"upX", 2, kX},       // UpVector
    {"upY", 2, kY},       // UpVector
    {"upZ", 2, kZ},       // UpVector
};
constexpr AttributeRow kPlaneCollider[] = {
    {"surfaceSlot", 0, 1}, // SurfaceSlot
};
constexpr AttributeRow kResourceMeshCollider[] = {
    {"meshResourceId", 0, 1}, // MeshResourceId
};
constexpr AttributeRow kSphereCollider[] = {
    {"surfaceSlot", 0, 1}, // SurfaceSlot
    {"radius", 1, 1},      // Radius
};
constexpr AttributeRow kSpring[] = {
    {"springConstant", 1, 1},    // SpringConstant
    {"dampingConstant", 2, 1},   // DampingConstant
    {"minimumLength", 3, 1},     // MinimumLength
    {"maximumLength", 4, 1},     // MaximumLength
    {"affectForce", 5, 1},       // AffectForce
    {"affectTorque", 6, 1},      // AffectTorque
    {"body1Id", 0, 1},           // BodyIds
    {"body1PosX", 7, kX},        // BodyPositions
    {"body1PosY", 7, kY},        // BodyPositions
    {"body1PosZ", 7, kZ},        // BodyPositions
    {"body1Influence", 8, 1},    // BodyInfluences
    {"body2Id", 0, 1, 1},        // BodyIds
    {"body2PosX", 7, kX, 1},     // BodyPositions
    {"body2PosY", 7, kY, 1},     // BodyPositions
    {"body2PosZ", 7, kZ, 1},     // BodyPositions
    {"body2Influence", 8, 1, 1}, // BodyInfluences
};

constexpr ClassAttributes kPhysicsAudioAttributes[] = {
    {ClassId::AudioSequence, kAudioSequence},
    {ClassId::AudioSource, kAudioSource},
    {ClassId::Body, kBody},
    {ClassId::Contact, kContact},
    {ClassId::CubeCollider, kCubeCollider},
    {ClassId::Field, kField},
    {ClassId::HingeJoint, kHingeJoint},
    {ClassId::Island, kIsland},
    {ClassId::Joint, kJoint},
    {ClassId::Listener, kListener},
    {ClassId::ListenerTransform, kListenerTransform},
    {ClassId::PlaneCollider, kPlaneCollider},
    {ClassId::ResourceMeshCollider, kResourceMeshCollider},
    {ClassId::SphereCollider, kSphereCollider},
    {ClassId::Spring, kSpring},
};
} // namespace

std::span<const ClassAttributes> GetPhysicsAudioAttributes()
{
    return kPhysicsAudioAttributes;
}
} // namespace Vesk::Graph::ClassData
