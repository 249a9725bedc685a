// The XML attributes of the state, state-copy, layer-state and multi nodes.
// Each list is one class's own table in id order: {name, property, mask[, element[, all components]]}.
#include "engine/reflection/graph_class_data.h"

namespace Vesk::Graph::ClassData
{
namespace
{
constexpr AttributeRow kAnchorState[] = {
    {"anchorId", 0, 1}, // AnchorId
    {"slot", 1, 1},     // Slot
};
constexpr AttributeRow kAudioCullerState[] = {
    {"cullerId", 0, 1}, // CullerId
    {"slot", 1, 1},     // Slot
};
constexpr AttributeRow kBoneState[] = {
    {"boneId", 0, 1}, // BoneId
    {"unit", 1, 1},   // Unit
};
constexpr AttributeRow kCameraState[] = {
    {"cameraId", 0, 1}, // CameraId
    {"slot", 1, 1},     // Slot
};
constexpr AttributeRow kIslandState[] = {
    {"islandId", 0, 1}, // IslandId
    {"slot", 1, 1},     // Slot
};
constexpr AttributeRow kLightState[] = {
    {"lightId", 0, 1}, // LightId
    {"unit", 1, 1},    // Unit
};
constexpr AttributeRow kListenerState[] = {
    {"listenerId", 0, 1}, // ListenerId
    {"slot", 1, 1},       // Slot
};
constexpr AttributeRow kMaterialState[] = {
    {"materialId", 0, 1}, // MaterialId
    {"slot", 1, 1},       // Slot
};
constexpr AttributeRow kParametersState[] = {
    {"parametersId", 0, 1}, // ParametersId
    {"slot", 1, 1},         // Slot
};
constexpr AttributeRow kSurfaceState[] = {
    {"surfaceId", 0, 1}, // SurfaceId
    {"slot", 1, 1},      // Slot
};
constexpr AttributeRow kTextureState[] = {
    {"textureId", 0, 1}, // TextureId
    {"slot", 1, 1},      // Slot
    {"unit", 2, 1},      // Unit
};
constexpr AttributeRow kTimelineState[] = {
    {"timelineId", 0, 1}, // TimelineId
    {"unit", 1, 1},       // Unit
};
constexpr AttributeRow kVideoCullerState[] = {
    {"cullerId", 0, 1}, // CullerId
    {"slot", 1, 1},     // Slot
};
constexpr AttributeRow kAnchorStateCopy[] = {
    {"sourceSlot", 0, 1}, // SourceSlot
    {"slot", 1, 1},       // Slot
};
constexpr AttributeRow kAudioCullerStateCopy[] = {
    {"sourceSlot", 0, 1}, // SourceSlot
    {"slot", 1, 1},       // Slot
};
constexpr AttributeRow kBoneStateCopy[] = {
    {"sourceUnit", 0, 1}, // SourceUnit
    {"unit", 1, 1},       // Unit
};
constexpr AttributeRow kCameraStateCopy[] = {
    {"sourceSlot", 0, 1}, // SourceSlot
    {"slot", 1, 1},       // Slot
};
constexpr AttributeRow kIslandStateCopy[] = {
    {"sourceSlot", 0, 1}, // SourceSlot
    {"slot", 1, 1},       // Slot
};
constexpr AttributeRow kLightStateCopy[] = {
    {"sourceUnit", 0, 1}, // SourceUnit
    {"unit", 1, 1},       // Unit
};
constexpr AttributeRow kListenerStateCopy[] = {
    {"sourceSlot", 0, 1}, // SourceSlot
    {"slot", 1, 1},       // Slot
};
constexpr AttributeRow kMaterialStateCopy[] = {
    {"sourceSlot", 0, 1}, // SourceSlot
    {"slot", 1, 1},       // Slot
};
constexpr AttributeRow kParametersStateCopy[] = {
    {"sourceSlot", 0, 1}, // SourceSlot
    {"slot", 1, 1},       // Slot
};
constexpr AttributeRow kSurfaceStateCopy[] = {
    {"sourceSlot", 0, 1}, // SourceSlot
    {"slot", 1, 1},       // Slot
};
constexpr AttributeRow kTextureStateCopy[] = {
    {"sourceSlot", 0, 1}, // SourceSlot
    {"sourceUnit", 1, 1}, // SourceUnit
    {"slot", 2, 1},       // Slot
    {"unit", 3, 1},       // Unit
};
constexpr AttributeRow kTimelineStateCopy[] = {
    {"sourceUnit", 0, 1}, // SourceUnit
    {"unit", 1, 1},       // Unit
};
constexpr AttributeRow kVideoCullerStateCopy[] = {
    {"sourceSlot", 0, 1}, // SourceSlot
    {"slot", 1, 1},       // Slot
};
constexpr AttributeRow kMultiCamera[] = {
    {"cameraIds", 0, 1, kList},  // CameraIds
    {"cameraId", 0, 1, kSingle}, // CameraIds
    {"slot", 1, 1},              // Slot
};
constexpr AttributeRow kMultiCuller[] = {
    {"cullerIds", 0, 1, kList},  // CullerIds
    {"cullerId", 0, 1, kSingle}, // CullerIds
};
constexpr AttributeRow kMultiLight[] = {
    {"lightIds", 0, 1, kList},  // LightIds
    {"lightId", 0, 1, kSingle}, // LightIds
    {"unit", 1, 1},             // Unit
};
constexpr AttributeRow kMultiMaterial[] = {
    {"materialIds", 0, 1, kList},  // MaterialIds
    {"materialId", 0, 1, kSingle}, // MaterialIds
    {"slot", 1, 1},                // Slot
};
constexpr AttributeRow kMultiParameters[] = {
    {"parametersIds", 0, 1, kList},  // ParametersIds
    {"parametersId", 0, 1, kSingle}, // ParametersIds
    {"slot", 1, 1},                  // Slot
};
constexpr AttributeRow kMultiTexture[] = {
    {"textureIds", 0, 1, kList},  // TextureIds
    {"textureId", 0, 1, kSingle}, // TextureIds
    {"slot", 1, 1},               // Slot
    {"unit", 2, 1},               // Unit
};
constexpr AttributeRow kMultiTimeline[] = {
    {"timelineIds", 0, 1, kList},  // TimelineIds
    {"timelineId", 0, 1, kSingle}, // TimelineIds
    {"unit", 1, 1},                // Unit
};
constexpr AttributeRow kLayerState[] = {
    {"index", 0, 1}, // Index
};

constexpr ClassAttributes kStateAttributes[] = {
    {ClassId::AnchorState, kAnchorState},
    {ClassId::AudioCullerState, kAudioCullerState},
    {ClassId::BoneState, kBoneState},
    {ClassId::CameraState, kCameraState},
    {ClassId::IslandState, kIslandState},
    {ClassId::LightState, kLightState},
    {ClassId::ListenerState, kListenerState},
    {ClassId::MaterialState, kMaterialState},
    {ClassId::ParametersState, kParametersState},
    {ClassId::SurfaceState, kSurfaceState},
    {ClassId::TextureState, kTextureState},
    {ClassId::TimelineState, kTimelineState},
    {ClassId::VideoCullerState, kVideoCullerState},
    {ClassId::AnchorStateCopy, kAnchorStateCopy},
    {ClassId::AudioCullerStateCopy, kAudioCullerStateCopy},
    {ClassId::BoneStateCopy, kBoneStateCopy},
    {ClassId::CameraStateCopy, kCameraStateCopy},
    {ClassId::IslandStateCopy, kIslandStateCopy},
    {ClassId::LightStateCopy, kLightStateCopy},
    {ClassId::ListenerStateCopy, kListenerStateCopy},
    {ClassId::MaterialStateCopy, kMaterialStateCopy},
    {ClassId::ParametersStateCopy, kParametersStateCopy},
    {ClassId::SurfaceStateCopy, kSurfaceStateCopy},
    {ClassId::TextureStateCopy, kTextureStateCopy},
    {ClassId::TimelineStateCopy, kTimelineStateCopy},
    {ClassId::VideoCullerStateCopy, kVideoCullerStateCopy},
    {ClassId::MultiCamera, kMultiCamera},
    {ClassId::MultiCuller, kMultiCuller},
    {ClassId::MultiLight, kMultiLight},
    {ClassId::MultiMaterial, kMultiMaterial},
    {ClassId::MultiParameters, kMultiParameters},
    {ClassId::MultiTexture, kMultiTexture},
    {ClassId::MultiTimeline, kMultiTimeline},
    {ClassId::LayerState, kLayerState},
};
} // namespace

std::span<const ClassAttributes> GetStateAttributes()
{
    return kStateAttributes;
}
} // namespace Vesk::Graph::ClassData
