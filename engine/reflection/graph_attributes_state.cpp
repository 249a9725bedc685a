// The XML attributes of the state, state-copy, layer-state and multi nodes.
// Each list is one class's own table in id order: {name, property, mask[, element[, all components]]}.
#include "engine/reflection/graph_class_data.h"

namespace Vesk::Graph::ClassData
{
namespace
{
constexpr AttributeRow ANCHOR_STATE[] = {
    {"anchorId", 0, 1}, // AnchorId
    {"slot", 1, 1},     // Slot
};
constexpr AttributeRow AUDIO_CULLER_STATE[] = {
    {"cullerId", 0, 1}, // CullerId
    {"slot", 1, 1},     // Slot
};
constexpr AttributeRow BONE_STATE[] = {
    {"boneId", 0, 1}, // BoneId
    {"unit", 1, 1},   // Unit
};
constexpr AttributeRow CAMERA_STATE[] = {
    {"cameraId", 0, 1}, // CameraId
    {"slot", 1, 1},     // Slot
};
constexpr AttributeRow ISLAND_STATE[] = {
    {"islandId", 0, 1}, // IslandId
    {"slot", 1, 1},     // Slot
};
constexpr AttributeRow LIGHT_STATE[] = {
    {"lightId", 0, 1}, // LightId
    {"unit", 1, 1},    // Unit
};
constexpr AttributeRow LISTENER_STATE[] = {
    {"listenerId", 0, 1}, // ListenerId
    {"slot", 1, 1},       // Slot
};
constexpr AttributeRow MATERIAL_STATE[] = {
    {"materialId", 0, 1}, // MaterialId
    {"slot", 1, 1},       // Slot
};
constexpr AttributeRow PARAMETERS_STATE[] = {
    {"parametersId", 0, 1}, // ParametersId
    {"slot", 1, 1},         // Slot
};
constexpr AttributeRow SURFACE_STATE[] = {
    {"surfaceId", 0, 1}, // SurfaceId
    {"slot", 1, 1},      // Slot
};
constexpr AttributeRow TEXTURE_STATE[] = {
    {"textureId", 0, 1}, // TextureId
    {"slot", 1, 1},      // Slot
    {"unit", 2, 1},      // Unit
};
constexpr AttributeRow TIMELINE_STATE[] = {
    {"timelineId", 0, 1}, // TimelineId
    {"unit", 1, 1},       // Unit
};
constexpr AttributeRow VIDEO_CULLER_STATE[] = {
    {"cullerId", 0, 1}, // CullerId
    {"slot", 1, 1},     // Slot
};
constexpr AttributeRow ANCHOR_STATE_COPY[] = {
    {"sourceSlot", 0, 1}, // SourceSlot
    {"slot", 1, 1},       // Slot
};
constexpr AttributeRow AUDIO_CULLER_STATE_COPY[] = {
    {"sourceSlot", 0, 1}, // SourceSlot
    {"slot", 1, 1},       // Slot
};
constexpr AttributeRow BONE_STATE_COPY[] = {
    {"sourceUnit", 0, 1}, // SourceUnit
    {"unit", 1, 1},       // Unit
};
constexpr AttributeRow CAMERA_STATE_COPY[] = {
    {"sourceSlot", 0, 1}, // SourceSlot
    {"slot", 1, 1},       // Slot
};
constexpr AttributeRow ISLAND_STATE_COPY[] = {
    {"sourceSlot", 0, 1}, // SourceSlot
    {"slot", 1, 1},       // Slot
};
constexpr AttributeRow LIGHT_STATE_COPY[] = {
    {"sourceUnit", 0, 1}, // SourceUnit
    {"unit", 1, 1},       // Unit
};
constexpr AttributeRow LISTENER_STATE_COPY[] = {
    {"sourceSlot", 0, 1}, // SourceSlot
    {"slot", 1, 1},       // Slot
};
constexpr AttributeRow MATERIAL_STATE_COPY[] = {
    {"sourceSlot", 0, 1}, // SourceSlot
    {"slot", 1, 1},       // Slot
};
constexpr AttributeRow PARAMETERS_STATE_COPY[] = {
    {"sourceSlot", 0, 1}, // SourceSlot
    {"slot", 1, 1},       // Slot
};
constexpr AttributeRow SURFACE_STATE_COPY[] = {
    {"sourceSlot", 0, 1}, // SourceSlot
    {"slot", 1, 1},       // Slot
};
constexpr AttributeRow TEXTURE_STATE_COPY[] = {
    {"sourceSlot", 0, 1}, // SourceSlot
    {"sourceUnit", 1, 1}, // SourceUnit
    {"slot", 2, 1},       // Slot
    {"unit", 3, 1},       // Unit
};
constexpr AttributeRow TIMELINE_STATE_COPY[] = {
    {"sourceUnit", 0, 1}, // SourceUnit
    {"unit", 1, 1},       // Unit
};
constexpr AttributeRow VIDEO_CULLER_STATE_COPY[] = {
    {"sourceSlot", 0, 1}, // SourceSlot
    {"slot", 1, 1},       // Slot
};
constexpr AttributeRow MULTI_CAMERA[] = {
    {"cameraIds", 0, 1, LIST},  // CameraIds
    {"cameraId", 0, 1, SINGLE}, // CameraIds
    {"slot", 1, 1},             // Slot
};
constexpr AttributeRow MULTI_CULLER[] = {
    {"cullerIds", 0, 1, LIST},  // CullerIds
    {"cullerId", 0, 1, SINGLE}, // CullerIds
};
constexpr AttributeRow MULTI_LIGHT[] = {
    {"lightIds", 0, 1, LIST},  // LightIds
    {"lightId", 0, 1, SINGLE}, // LightIds
    {"unit", 1, 1},            // Unit
};
constexpr AttributeRow MULTI_MATERIAL[] = {
    {"materialIds", 0, 1, LIST},  // MaterialIds
    {"materialId", 0, 1, SINGLE}, // MaterialIds
    {"slot", 1, 1},               // Slot
};
constexpr AttributeRow MULTI_PARAMETERS[] = {
    {"parametersIds", 0, 1, LIST},  // ParametersIds
    {"parametersId", 0, 1, SINGLE}, // ParametersIds
    {"slot", 1, 1},                 // Slot
};
constexpr AttributeRow MULTI_TEXTURE[] = {
    {"textureIds", 0, 1, LIST},  // TextureIds
    {"textureId", 0, 1, SINGLE}, // TextureIds
    {"slot", 1, 1},              // Slot
    {"unit", 2, 1},              // Unit
};
constexpr AttributeRow MULTI_TIMELINE[] = {
    {"timelineIds", 0, 1, LIST},  // TimelineIds
    {"timelineId", 0, 1, SINGLE}, // TimelineIds
    {"unit", 1, 1},               // Unit
};
constexpr AttributeRow LAYER_STATE[] = {
    {"index", 0, 1}, // Index
};

constexpr ClassAttributes ATTRIBUTES[] = {
    {ClassId::AnchorState, ANCHOR_STATE},
    {ClassId::AudioCullerState, AUDIO_CULLER_STATE},
    {ClassId::BoneState, BONE_STATE},
    {ClassId::CameraState, CAMERA_STATE},
    {ClassId::IslandState, ISLAND_STATE},
    {ClassId::LightState, LIGHT_STATE},
    {ClassId::ListenerState, LISTENER_STATE},
    {ClassId::MaterialState, MATERIAL_STATE},
    {ClassId::ParametersState, PARAMETERS_STATE},
    {ClassId::SurfaceState, SURFACE_STATE},
    {ClassId::TextureState, TEXTURE_STATE},
    {ClassId::TimelineState, TIMELINE_STATE},
    {ClassId::VideoCullerState, VIDEO_CULLER_STATE},
    {ClassId::AnchorStateCopy, ANCHOR_STATE_COPY},
    {ClassId::AudioCullerStateCopy, AUDIO_CULLER_STATE_COPY},
    {ClassId::BoneStateCopy, BONE_STATE_COPY},
    {ClassId::CameraStateCopy, CAMERA_STATE_COPY},
    {ClassId::IslandStateCopy, ISLAND_STATE_COPY},
    {ClassId::LightStateCopy, LIGHT_STATE_COPY},
    {ClassId::ListenerStateCopy, LISTENER_STATE_COPY},
    {ClassId::MaterialStateCopy, MATERIAL_STATE_COPY},
    {ClassId::ParametersStateCopy, PARAMETERS_STATE_COPY},
    {ClassId::SurfaceStateCopy, SURFACE_STATE_COPY},
    {ClassId::TextureStateCopy, TEXTURE_STATE_COPY},
    {ClassId::TimelineStateCopy, TIMELINE_STATE_COPY},
    {ClassId::VideoCullerStateCopy, VIDEO_CULLER_STATE_COPY},
    {ClassId::MultiCamera, MULTI_CAMERA},
    {ClassId::MultiCuller, MULTI_CULLER},
    {ClassId::MultiLight, MULTI_LIGHT},
    {ClassId::MultiMaterial, MULTI_MATERIAL},
    {ClassId::MultiParameters, MULTI_PARAMETERS},
    {ClassId::MultiTexture, MULTI_TEXTURE},
    {ClassId::MultiTimeline, MULTI_TIMELINE},
    {ClassId::LayerState, LAYER_STATE},
};
} // namespace

std::span<const ClassAttributes> GetStateAttributes()
{
    return ATTRIBUTES;
}
} // namespace Vesk::Graph::ClassData
