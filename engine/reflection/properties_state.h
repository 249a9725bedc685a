// The property lists of the state, state-copy, layer-state and multi nodes, one macro per class in index order (see
// class_properties.h for the row forms). Each class numbers only the properties it adds; its base class's are in the
// base's list.
#pragma once

#include "engine/reflection/class_properties.h"

// clang-format off

// AnchorState, base Node
#define VESK_PROPERTIES_AnchorState(P, E, L, S, N, R)                                                                  \
    N(AnchorId, IAnchor, 0, 1)                                                                                         \
    P(Slot, SInt32, VALUE, (0))

// AnchorStateCopy, base Node
#define VESK_PROPERTIES_AnchorStateCopy(P, E, L, S, N, R)                                                              \
    P(SourceSlot, SInt32, VALUE, (0))                                                                                  \
    P(Slot, SInt32, VALUE, (0))

// AudioCullerState, base Node
#define VESK_PROPERTIES_AudioCullerState(P, E, L, S, N, R)                                                             \
    N(CullerId, ICuller, 0, 1)                                                                                         \
    P(Slot, SInt32, VALUE, (0))

// AudioCullerStateCopy, base Node
#define VESK_PROPERTIES_AudioCullerStateCopy(P, E, L, S, N, R)                                                         \
    P(SourceSlot, SInt32, VALUE, (0))                                                                                  \
    P(Slot, SInt32, VALUE, (0))

// BoneState, base Node
#define VESK_PROPERTIES_BoneState(P, E, L, S, N, R)                                                                    \
    N(BoneId, IBone, 0, 1)                                                                                             \
    P(Unit, UInt32, VALUE, (0u))

// BoneStateCopy, base Node
#define VESK_PROPERTIES_BoneStateCopy(P, E, L, S, N, R)                                                                \
    P(SourceUnit, UInt32, VALUE, (0u))                                                                                 \
    P(Unit, UInt32, VALUE, (0u))

// CameraState, base Node
#define VESK_PROPERTIES_CameraState(P, E, L, S, N, R)                                                                  \
    N(CameraId, ICamera, 0, 1)                                                                                         \
    P(Slot, SInt32, VALUE, (0))

// CameraStateCopy, base Node
#define VESK_PROPERTIES_CameraStateCopy(P, E, L, S, N, R)                                                              \
    P(SourceSlot, SInt32, VALUE, (0))                                                                                  \
    P(Slot, SInt32, VALUE, (0))

// IslandState, base Node
#define VESK_PROPERTIES_IslandState(P, E, L, S, N, R)                                                                  \
    N(IslandId, IIsland, 0, 1)                                                                                         \
    P(Slot, SInt32, VALUE, (0))

// IslandStateCopy, base Node
#define VESK_PROPERTIES_IslandStateCopy(P, E, L, S, N, R)                                                              \
    P(SourceSlot, SInt32, VALUE, (0))                                                                                  \
    P(Slot, SInt32, VALUE, (0))

// LayerState, base Node
#define VESK_PROPERTIES_LayerState(P, E, L, S, N, R)                                                                   \
    P(Index, UInt32, VALUE, (0u))

// LightState, base Node
#define VESK_PROPERTIES_LightState(P, E, L, S, N, R)                                                                   \
    N(LightId, ILight, 0, 1)                                                                                           \
    P(Unit, UInt32, VALUE, (0u))

// LightStateCopy, base Node
#define VESK_PROPERTIES_LightStateCopy(P, E, L, S, N, R)                                                               \
    P(SourceUnit, UInt32, VALUE, (0u))                                                                                 \
    P(Unit, UInt32, VALUE, (0u))

// ListenerState, base Node
#define VESK_PROPERTIES_ListenerState(P, E, L, S, N, R)                                                                \
    N(ListenerId, IListener, 0, 1)                                                                                     \
    P(Slot, SInt32, VALUE, (0))

// ListenerStateCopy, base Node
#define VESK_PROPERTIES_ListenerStateCopy(P, E, L, S, N, R)                                                            \
    P(SourceSlot, SInt32, VALUE, (0))                                                                                  \
    P(Slot, SInt32, VALUE, (0))

// MaterialState, base Node
#define VESK_PROPERTIES_MaterialState(P, E, L, S, N, R)                                                                \
    N(MaterialId, IMaterial, 0, 1)                                                                                     \
    P(Slot, SInt32, VALUE, (0))

// MaterialStateCopy, base Node
#define VESK_PROPERTIES_MaterialStateCopy(P, E, L, S, N, R)                                                            \
    P(SourceSlot, SInt32, VALUE, (0))                                                                                  \
    P(Slot, SInt32, VALUE, (0))

// MultiCamera, base Node
#define VESK_PROPERTIES_MultiCamera(P, E, L, S, N, R)                                                                  \
    N(CameraIds, ICamera, 1, 16)                                                                                       \
    P(Slot, SInt32, VALUE, (0))

// MultiCuller, base Node
#define VESK_PROPERTIES_MultiCuller(P, E, L, S, N, R)                                                                  \
    N(CullerIds, ICuller, 1, 16)

// MultiLight, base Node
#define VESK_PROPERTIES_MultiLight(P, E, L, S, N, R)                                                                   \
    N(LightIds, ILight, 0, 1024)                                                                                       \
    P(Unit, UInt32, VALUE, (0u))

// MultiMaterial, base Node
#define VESK_PROPERTIES_MultiMaterial(P, E, L, S, N, R)                                                                \
    N(MaterialIds, IMaterial, 1, 1024)                                                                                 \
    P(Slot, SInt32, VALUE, (0))

// MultiParameters, base Node
#define VESK_PROPERTIES_MultiParameters(P, E, L, S, N, R)                                                              \
    N(ParametersIds, IParameters, 1, 1024)                                                                             \
    P(Slot, SInt32, VALUE, (0))

// MultiTexture, base Node
#define VESK_PROPERTIES_MultiTexture(P, E, L, S, N, R)                                                                 \
    N(TextureIds, ITexture, 1, 1024)                                                                                   \
    P(Slot, SInt32, VALUE, (0))                                                                                        \
    P(Unit, UInt32, VALUE, (0u))

// MultiTimeline, base Node
#define VESK_PROPERTIES_MultiTimeline(P, E, L, S, N, R)                                                                \
    N(TimelineIds, ITimeline, 1, 1024)                                                                                 \
    P(Unit, UInt32, VALUE, (0u))

// ParametersState, base Node
#define VESK_PROPERTIES_ParametersState(P, E, L, S, N, R)                                                              \
    N(ParametersId, IParameters, 0, 1)                                                                                 \
    P(Slot, SInt32, VALUE, (0))

// ParametersStateCopy, base Node
#define VESK_PROPERTIES_ParametersStateCopy(P, E, L, S, N, R)                                                          \
    P(SourceSlot, SInt32, VALUE, (0))                                                                                  \
    P(Slot, SInt32, VALUE, (0))

// SurfaceState, base Node
#define VESK_PROPERTIES_SurfaceState(P, E, L, S, N, R)                                                                 \
    N(SurfaceId, ISurface, 0, 1)                                                                                       \
    P(Slot, SInt32, VALUE, (0))

// SurfaceStateCopy, base Node
#define VESK_PROPERTIES_SurfaceStateCopy(P, E, L, S, N, R)                                                             \
    P(SourceSlot, SInt32, VALUE, (0))                                                                                  \
    P(Slot, SInt32, VALUE, (0))

// TextureState, base Node
#define VESK_PROPERTIES_TextureState(P, E, L, S, N, R)                                                                 \
    N(TextureId, ITexture, 0, 1)                                                                                       \
    P(Slot, SInt32, VALUE, (0))                                                                                        \
    P(Unit, UInt32, VALUE, (0u))

// TextureStateCopy, base Node
#define VESK_PROPERTIES_TextureStateCopy(P, E, L, S, N, R)                                                             \
    P(SourceSlot, SInt32, VALUE, (0))                                                                                  \
    P(SourceUnit, UInt32, VALUE, (0u))                                                                                 \
    P(Slot, SInt32, VALUE, (0))                                                                                        \
    P(Unit, UInt32, VALUE, (0u))

// TimelineState, base Node
#define VESK_PROPERTIES_TimelineState(P, E, L, S, N, R)                                                                \
    N(TimelineId, ITimeline, 0, 1)                                                                                     \
    P(Unit, UInt32, VALUE, (0u))

// TimelineStateCopy, base Node
#define VESK_PROPERTIES_TimelineStateCopy(P, E, L, S, N, R)                                                            \
    P(SourceUnit, UInt32, VALUE, (0u))                                                                                 \
    P(Unit, UInt32, VALUE, (0u))

// VideoCullerState, base Node
#define VESK_PROPERTIES_VideoCullerState(P, E, L, S, N, R)                                                             \
    N(CullerId, ICuller, 0, 1)                                                                                         \
    P(Slot, SInt32, VALUE, (0))

// VideoCullerStateCopy, base Node
#define VESK_PROPERTIES_VideoCullerStateCopy(P, E, L, S, N, R)                                                         \
    P(SourceSlot, SInt32, VALUE, (0))                                                                                  \
    P(Slot, SInt32, VALUE, (0))

#define VESK_PROPERTY_CLASSES_STATE(X) \
    X(AnchorState) X(AnchorStateCopy) X(AudioCullerState) X(AudioCullerStateCopy) X(BoneState) X(BoneStateCopy)        \
    X(CameraState) X(CameraStateCopy) X(IslandState) X(IslandStateCopy) X(LayerState) X(LightState) X(LightStateCopy)  \
    X(ListenerState) X(ListenerStateCopy) X(MaterialState) X(MaterialStateCopy) X(MultiCamera) X(MultiCuller)          \
    X(MultiLight) X(MultiMaterial) X(MultiParameters) X(MultiTexture) X(MultiTimeline) X(ParametersState)              \
    X(ParametersStateCopy) X(SurfaceState) X(SurfaceStateCopy) X(TextureState) X(TextureStateCopy) X(TimelineState)    \
    X(TimelineStateCopy) X(VideoCullerState) X(VideoCullerStateCopy)
// clang-format on

namespace Vesk::Graph
{
#define VESK_DECLARE_CLASS(Class) VESK_DECLARE_PROPERTIES(Class)
VESK_PROPERTY_CLASSES_STATE(VESK_DECLARE_CLASS)
#undef VESK_DECLARE_CLASS
} // namespace Vesk::Graph
