// Vesk::Graph::ClassId: the built-in scene-graph classes, one id per class record. The registered node classes
// come first and the registered controller classes last, each group in ascending byte order of the class names,
// which is the order in which the graph factory registers them; between the groups stands the text geometry's
// outline texture, whose record the factory does not register.
#pragma once

#include "engine/base/types.h"

// clang-format off
// X(name) for each registered node class, in ascending byte order.
#define VESK_GRAPH_NODE_CLASSES(X) \
    X(Aligner) X(Anchor) X(AnchorState) X(AnchorStateCopy) X(AudioCullerState) X(AudioCullerStateCopy) \
    X(AudioSequence) X(AudioSource) X(BallJoint) X(Body) X(Bone) X(BoneState) X(BoneStateCopy) X(BoundingBox) \
    X(Button) X(Camera) X(CameraState) X(CameraStateCopy) X(CameraTransform) X(Clip) X(ClipSequencer) \
    X(ClipTransition) X(CloneTransform) X(Collider) X(ConstantBufferParameter) X(ConstantBufferParameterGroup) \
    X(ConstantBufferParameters) X(Contact) X(Container) X(CubeCollider) X(CubeGeometry) X(CubemapArrayTexture) \
    X(CubemapTexture) X(Culler) X(Field) X(FixedParameters) X(FixedProgram) X(FlatArrayTexture) X(FlatTextTexture) \
    X(FlatTexture) X(FlatVideoSequenceTexture) X(FrameBuffer) X(FrameBufferTexture) X(GenericGeometry) \
    X(GenericParameter) X(GenericParameterGroup) X(GenericParameters) X(HingeJoint) X(Instance) X(Island) \
    X(IslandState) X(IslandStateCopy) X(Joint) X(LayerState) X(Light) X(LightState) X(LightStateCopy) \
    X(LightTransform) X(Listener) X(ListenerState) X(ListenerStateCopy) X(ListenerTransform) X(Material) \
    X(MaterialState) X(MaterialStateCopy) X(MultiCamera) X(MultiCuller) X(MultiLight) X(MultiMaterial) \
    X(MultiParameters) X(MultiTexture) X(MultiTimeline) X(Namespace) X(NinePatchPlaneGeometry) \
    X(NinePatchPlaneSequenceGeometry) X(Node) X(NormalizationCubemapTexture) X(Parameters) X(ParametersState) \
    X(ParametersStateCopy) X(PlaneCollider) X(PlaneGeometry) X(PlaneSequenceGeometry) X(Program) X(Reference) \
    X(ReferenceScale) X(ReferenceScaleTransform) X(ReferenceTransform) X(ResetTransform) X(ResourceBspCuller) \
    X(ResourceBspGeometry) X(ResourceMeshCollider) X(ResourceMeshGeometry) X(ResourceShadowGeometry) X(Scale) \
    X(ScaleTransform) X(Shader) X(ShaderParameter) X(ShaderParameterGroup) X(ShaderParameters) X(ShaderProgram) \
    X(ShadowCamera) X(SphereCollider) X(Spring) X(StaticGeometryGroup) X(SubState) X(Surface) X(SurfaceState) \
    X(SurfaceStateCopy) X(Switch) X(Template) X(TerrainBillboardGeometry) X(TerrainGeometry) X(TextGeometry) \
    X(Texture) X(TextureState) X(TextureStateCopy) X(Timeline) X(TimelineState) X(TimelineStateCopy) X(Transform) \
    X(Variable) X(VideoCullerState) X(VideoCullerStateCopy) X(VideoSource) X(View) X(VolumeCuller)

// X(name) for each registered controller class, in ascending byte order.
#define VESK_GRAPH_CONTROLLER_CLASSES(X) \
    X(AnimationTimeController) X(CameraNodeLinkController) X(Controller) X(IndexedNodeLinkController) \
    X(LinkController) X(LogicController) X(NodeLinkController) X(ScalableNodeLinkController) \
    X(ScriptLogicController) X(SubjectNodeLinkController) X(TimeController) X(TimelineVariableController) \
    X(UniformTimeController) X(VariableController) X(WaveUniformTimeController)
// clang-format on

namespace Vesk::Graph
{
enum class ClassId : UInt32
{
#define VESK_GRAPH_CLASS_ID(name) name,
    VESK_GRAPH_NODE_CLASSES(VESK_GRAPH_CLASS_ID)
    // Vesk::Graph::TextGeometry::OutlineTexture
    TextGeometryOutlineTexture,
    VESK_GRAPH_CONTROLLER_CLASSES(VESK_GRAPH_CLASS_ID)
#undef VESK_GRAPH_CLASS_ID
        Count
};

inline constexpr UInt32 kNumberOfClasses = static_cast<UInt32>(ClassId::Count);
inline constexpr UInt32 kNumberOfNodeClasses = static_cast<UInt32>(ClassId::TextGeometryOutlineTexture);
inline constexpr UInt32 kFirstControllerClass = kNumberOfNodeClasses + 1;
inline constexpr UInt32 kNumberOfControllerClasses = kNumberOfClasses - kFirstControllerClass;

constexpr UInt32 ToIndex(ClassId id)
{
    return static_cast<UInt32>(id);
}
constexpr Bool IsControllerClass(ClassId id)
{
    return ToIndex(id) >= kFirstControllerClass && id != ClassId::Count;
}
constexpr Bool IsNodeClass(ClassId id)
{
    return ToIndex(id) < kFirstControllerClass;
}
} // namespace Vesk::Graph
