#include "engine/reflection/graph_class_data.h"

namespace Vesk::Graph::ClassData
{
namespace
{
constexpr Bool kCreatable = false;
constexpr Bool kAbstract = true;
constexpr TableShare kOwn = TableShare::OWN;
constexpr TableShare kInheritsBoth = TableShare::INHERITS_BOTH;
constexpr TableShare kInheritsProperties = TableShare::INHERITS_PROPERTIES;
constexpr TableShare kNone = TableShare::NONE;

// The class tree: {class, base, creatable or abstract, tables}.
constexpr ClassRow kClassRows[] = {
    // Roots.
    {ClassId::Node, ClassId::Count, kCreatable, kOwn},
    {ClassId::Controller, ClassId::Count, kAbstract, kNone},

    // Below Node.
    {ClassId::Anchor, ClassId::Node, kCreatable, kInheritsBoth},
    {ClassId::AnchorState, ClassId::Node, kCreatable, kOwn},
    {ClassId::AnchorStateCopy, ClassId::Node, kCreatable, kOwn},
    {ClassId::AudioCullerState, ClassId::Node, kCreatable, kOwn},
    {ClassId::AudioCullerStateCopy, ClassId::Node, kCreatable, kOwn},
    {ClassId::AudioSource, ClassId::Node, kCreatable, kOwn},
    {ClassId::BoneState, ClassId::Node, kCreatable, kOwn},
    {ClassId::BoneStateCopy, ClassId::Node, kCreatable, kOwn},
    {ClassId::Camera, ClassId::Node, kCreatable, kOwn},
    {ClassId::CameraState, ClassId::Node, kCreatable, kOwn},
    {ClassId::CameraStateCopy, ClassId::Node, kCreatable, kOwn},
    {ClassId::Clip, ClassId::Node, kCreatable, kOwn},
    {ClassId::ClipSequencer, ClassId::Node, kCreatable, kOwn},
    {ClassId::ClipTransition, ClassId::Node, kCreatable, kOwn},
    {ClassId::CloneTransform, ClassId::Node, kCreatable, kOwn},
    {ClassId::ConstantBufferParameter, ClassId::Node, kAbstract, kOwn},
    {ClassId::ConstantBufferParameterGroup, ClassId::Node, kAbstract, kOwn},
    {ClassId::Contact, ClassId::Node, kCreatable, kOwn},
    {ClassId::Container, ClassId::Node, kCreatable, kInheritsBoth},
    {ClassId::Culler, ClassId::Node, kAbstract, kOwn},
    {ClassId::FrameBuffer, ClassId::Node, kCreatable, kOwn},
    {ClassId::Instance, ClassId::Node, kCreatable, kOwn},
    {ClassId::IslandState, ClassId::Node, kCreatable, kOwn},
    {ClassId::IslandStateCopy, ClassId::Node, kCreatable, kOwn},
    {ClassId::LayerState, ClassId::Node, kCreatable, kOwn},
    {ClassId::Light, ClassId::Node, kCreatable, kOwn},
    {ClassId::LightState, ClassId::Node, kCreatable, kOwn},
    {ClassId::LightStateCopy, ClassId::Node, kCreatable, kOwn},
    {ClassId::Listener, ClassId::Node, kCreatable, kOwn},
    {ClassId::ListenerState, ClassId::Node, kCreatable, kOwn},
    {ClassId::ListenerStateCopy, ClassId::Node, kCreatable, kOwn},
    {ClassId::Material, ClassId::Node, kCreatable, kOwn},
    {ClassId::MaterialState, ClassId::Node, kCreatable, kOwn},
    {ClassId::MaterialStateCopy, ClassId::Node, kCreatable, kOwn},
    {ClassId::MultiCamera, ClassId::Node, kCreatable, kOwn},
    {ClassId::MultiCuller, ClassId::Node, kCreatable, kOwn},
    {ClassId::MultiLight, ClassId::Node, kCreatable, kOwn},
    {ClassId::MultiMaterial, ClassId::Node, kCreatable, kOwn},
    {ClassId::MultiParameters, ClassId::Node, kCreatable, kOwn},
    {ClassId::MultiTexture, ClassId::Node, kCreatable, kOwn},
    {ClassId::MultiTimeline, ClassId::Node, kCreatable, kOwn},
    {ClassId::Namespace, ClassId::Node, kCreatable, kInheritsBoth},
    {ClassId::Parameters, ClassId::Node, kAbstract, kOwn},
    {ClassId::ParametersState, ClassId::Node, kCreatable, kOwn},
    {ClassId::ParametersStateCopy, ClassId::Node, kCreatable, kOwn},
    {ClassId::Program, ClassId::Node, kAbstract, kOwn},
    {ClassId::Reference, ClassId::Node, kCreatable, kOwn},
    {ClassId::ResetTransform, ClassId::Node, kCreatable, kOwn},
    {ClassId::Scale, ClassId::Node, kCreatable, kOwn},
    {ClassId::Shader, ClassId::Node, kCreatable, kOwn},
    {ClassId::StaticGeometryGroup, ClassId::Node, kCreatable, kInheritsBoth},
    {ClassId::SubState, ClassId::Node, kCreatable, kOwn},
    {ClassId::Surface, ClassId::Node, kCreatable, kOwn},
    {ClassId::SurfaceState, ClassId::Node, kCreatable, kOwn},
    {ClassId::SurfaceStateCopy, ClassId::Node, kCreatable, kOwn},
    {ClassId::Switch, ClassId::Node, kCreatable, kOwn},
    {ClassId::Template, ClassId::Node, kCreatable, kInheritsProperties},
    {ClassId::Texture, ClassId::Node, kAbstract, kOwn},
    {ClassId::TextureState, ClassId::Node, kCreatable, kOwn},
    {ClassId::TextureStateCopy, ClassId::Node, kCreatable, kOwn},
    {ClassId::Timeline, ClassId::Node, kCreatable, kOwn},
    {ClassId::TimelineState, ClassId::Node, kCreatable, kOwn},
    {ClassId::TimelineStateCopy, ClassId::Node, kCreatable, kOwn},
    {ClassId::Transform, ClassId::Node, kCreatable, kOwn},
    {ClassId::Variable, ClassId::Node, kCreatable, kOwn},
    {ClassId::VideoCullerState, ClassId::Node, kCreatable, kOwn},
    {ClassId::VideoCullerStateCopy, ClassId::Node, kCreatable, kOwn},
    {ClassId::VideoSource, ClassId::Node, kCreatable, kOwn},
    {ClassId::View, ClassId::Node, kCreatable, kOwn},

    // Below Transform.
    {ClassId::Aligner, ClassId::Transform, kCreatable, kOwn},
    {ClassId::AudioSequence, ClassId::Transform, kCreatable, kOwn},
    {ClassId::Body, ClassId::Transform, kCreatable, kOwn},
    {ClassId::Bone, ClassId::Transform, kCreatable, kOwn},
    {ClassId::BoundingBox, ClassId::Transform, kCreatable, kOwn},
    {ClassId::Button, ClassId::Transform, kCreatable, kOwn},
    {ClassId::CameraTransform, ClassId::Transform, kCreatable, kOwn},
    {ClassId::Collider, ClassId::Transform, kAbstract, kInheritsBoth},
    {ClassId::CubeGeometry, ClassId::Transform, kCreatable, kOwn},
    {ClassId::Field, ClassId::Transform, kCreatable, kOwn},
    {ClassId::GenericGeometry, ClassId::Transform, kCreatable, kOwn},
    {ClassId::Island, ClassId::Transform, kCreatable, kOwn},
    {ClassId::Joint, ClassId::Transform, kAbstract, kOwn},
    {ClassId::LightTransform, ClassId::Transform, kCreatable, kOwn},
    {ClassId::ListenerTransform, ClassId::Transform, kCreatable, kOwn},
    {ClassId::PlaneGeometry, ClassId::Transform, kCreatable, kOwn},
    {ClassId::PlaneSequenceGeometry, ClassId::Transform, kCreatable, kOwn},
    {ClassId::ReferenceScaleTransform, ClassId::Transform, kCreatable, kOwn},
    {ClassId::ReferenceTransform, ClassId::Transform, kCreatable, kOwn},
    {ClassId::ResourceBspGeometry, ClassId::Transform, kCreatable, kOwn},
    {ClassId::ResourceMeshGeometry, ClassId::Transform, kCreatable, kOwn},
    {ClassId::ResourceShadowGeometry, ClassId::Transform, kCreatable, kOwn},
    {ClassId::ScaleTransform, ClassId::Transform, kCreatable, kOwn},
    {ClassId::Spring, ClassId::Transform, kCreatable, kOwn},
    {ClassId::TerrainBillboardGeometry, ClassId::Transform, kCreatable, kInheritsProperties},
    {ClassId::TerrainGeometry, ClassId::Transform, kCreatable, kInheritsProperties},
    {ClassId::TextGeometry, ClassId::Transform, kCreatable, kOwn},

    // Below Camera.
    {ClassId::ShadowCamera, ClassId::Camera, kCreatable, kOwn},

    // Below Collider.
    {ClassId::CubeCollider, ClassId::Collider, kCreatable, kOwn},
    {ClassId::PlaneCollider, ClassId::Collider, kCreatable, kOwn},
    {ClassId::ResourceMeshCollider, ClassId::Collider, kCreatable, kOwn},
    {ClassId::SphereCollider, ClassId::Collider, kCreatable, kOwn},

    // Below ConstantBufferParameter.
    {ClassId::GenericParameter, ClassId::ConstantBufferParameter, kCreatable, kInheritsProperties},
    {ClassId::ShaderParameter, ClassId::ConstantBufferParameter, kCreatable, kOwn},

    // Below ConstantBufferParameterGroup.
    {ClassId::GenericParameterGroup, ClassId::ConstantBufferParameterGroup, kCreatable, kOwn},
    {ClassId::ShaderParameterGroup, ClassId::ConstantBufferParameterGroup, kCreatable, kOwn},

    // Below ConstantBufferParameters.
    {ClassId::GenericParameters, ClassId::ConstantBufferParameters, kCreatable, kOwn},
    {ClassId::ShaderParameters, ClassId::ConstantBufferParameters, kCreatable, kOwn},

    // Below Culler.
    {ClassId::ResourceBspCuller, ClassId::Culler, kCreatable, kOwn},
    {ClassId::VolumeCuller, ClassId::Culler, kCreatable, kInheritsBoth},

    // Below Joint.
    {ClassId::BallJoint, ClassId::Joint, kCreatable, kInheritsBoth},
    {ClassId::HingeJoint, ClassId::Joint, kCreatable, kOwn},

    // Below Parameters.
    {ClassId::ConstantBufferParameters, ClassId::Parameters, kAbstract, kInheritsBoth},
    {ClassId::FixedParameters, ClassId::Parameters, kCreatable, kOwn},

    // Below PlaneGeometry.
    {ClassId::NinePatchPlaneGeometry, ClassId::PlaneGeometry, kCreatable, kOwn},

    // Below PlaneSequenceGeometry.
    {ClassId::NinePatchPlaneSequenceGeometry, ClassId::PlaneSequenceGeometry, kCreatable, kOwn},

    // Below Program.
    {ClassId::FixedProgram, ClassId::Program, kCreatable, kOwn},
    {ClassId::ShaderProgram, ClassId::Program, kCreatable, kOwn},

    // Below Scale.
    {ClassId::ReferenceScale, ClassId::Scale, kCreatable, kOwn},

    // Below Texture.
    {ClassId::CubemapArrayTexture, ClassId::Texture, kCreatable, kOwn},
    {ClassId::CubemapTexture, ClassId::Texture, kCreatable, kOwn},
    {ClassId::FlatArrayTexture, ClassId::Texture, kCreatable, kOwn},
    {ClassId::FlatTextTexture, ClassId::Texture, kCreatable, kOwn},
    {ClassId::FlatTexture, ClassId::Texture, kCreatable, kOwn},
    {ClassId::FlatVideoSequenceTexture, ClassId::Texture, kCreatable, kOwn},
    {ClassId::FrameBufferTexture, ClassId::Texture, kCreatable, kOwn},
    {ClassId::NormalizationCubemapTexture, ClassId::Texture, kCreatable, kInheritsBoth},
    // The text geometry's own texture, below FlatTextTexture; not registered.
    {ClassId::TextGeometryOutlineTexture, ClassId::FlatTextTexture, kCreatable, kInheritsBoth},

    // Below Controller.
    {ClassId::LinkController, ClassId::Controller, kAbstract, kNone},
    {ClassId::LogicController, ClassId::Controller, kCreatable, kNone},
    {ClassId::TimeController, ClassId::Controller, kAbstract, kOwn},
    {ClassId::VariableController, ClassId::Controller, kAbstract, kNone},

    // Below LinkController.
    {ClassId::NodeLinkController, ClassId::LinkController, kAbstract, kOwn},

    // Below NodeLinkController.
    {ClassId::IndexedNodeLinkController, ClassId::NodeLinkController, kCreatable, kInheritsBoth},
    {ClassId::ScalableNodeLinkController, ClassId::NodeLinkController, kCreatable, kInheritsBoth},
    {ClassId::SubjectNodeLinkController, ClassId::NodeLinkController, kCreatable, kInheritsBoth},

    // Below SubjectNodeLinkController.
    {ClassId::CameraNodeLinkController, ClassId::SubjectNodeLinkController, kCreatable, kInheritsBoth},

    // Below LogicController.
    {ClassId::ScriptLogicController, ClassId::LogicController, kCreatable, kOwn},

    // Below TimeController.
    {ClassId::AnimationTimeController, ClassId::TimeController, kCreatable, kOwn},
    {ClassId::UniformTimeController, ClassId::TimeController, kAbstract, kInheritsBoth},

    // Below UniformTimeController.
    {ClassId::WaveUniformTimeController, ClassId::UniformTimeController, kCreatable, kOwn},

    // Below VariableController.
    {ClassId::TimelineVariableController, ClassId::VariableController, kCreatable, kOwn},
};
static_assert(std::size(kClassRows) == kNumberOfClasses);
} // namespace

std::span<const ClassRow> GetClassRows()
{
    return kClassRows;
}
} // namespace Vesk::Graph::ClassData
