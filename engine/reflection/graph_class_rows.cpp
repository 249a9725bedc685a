#include "engine/reflection/graph_class_data.h"

namespace Vesk::Graph::ClassData
{
namespace
{
constexpr Bool CREATABLE = false;
constexpr Bool ABSTRACT = true;
constexpr TableShare OWN = TableShare::OWN;
constexpr TableShare INHERITS_BOTH = TableShare::INHERITS_BOTH;
constexpr TableShare INHERITS_PROPERTIES = TableShare::INHERITS_PROPERTIES;
constexpr TableShare NONE = TableShare::NONE;

// The class tree: {class, base, creatable or abstract, tables}.
constexpr ClassRow CLASS_ROWS[] = {
    // Roots.
    {ClassId::Node, ClassId::Count, CREATABLE, OWN},
    {ClassId::Controller, ClassId::Count, ABSTRACT, NONE},

    // Below Node.
    {ClassId::Anchor, ClassId::Node, CREATABLE, INHERITS_BOTH},
    {ClassId::AnchorState, ClassId::Node, CREATABLE, OWN},
    {ClassId::AnchorStateCopy, ClassId::Node, CREATABLE, OWN},
    {ClassId::AudioCullerState, ClassId::Node, CREATABLE, OWN},
    {ClassId::AudioCullerStateCopy, ClassId::Node, CREATABLE, OWN},
    {ClassId::AudioSource, ClassId::Node, CREATABLE, OWN},
    {ClassId::BoneState, ClassId::Node, CREATABLE, OWN},
    {ClassId::BoneStateCopy, ClassId::Node, CREATABLE, OWN},
    {ClassId::Camera, ClassId::Node, CREATABLE, OWN},
    {ClassId::CameraState, ClassId::Node, CREATABLE, OWN},
    {ClassId::CameraStateCopy, ClassId::Node, CREATABLE, OWN},
    {ClassId::Clip, ClassId::Node, CREATABLE, OWN},
    {ClassId::ClipSequencer, ClassId::Node, CREATABLE, OWN},
    {ClassId::ClipTransition, ClassId::Node, CREATABLE, OWN},
    {ClassId::CloneTransform, ClassId::Node, CREATABLE, OWN},
    {ClassId::ConstantBufferParameter, ClassId::Node, ABSTRACT, OWN},
    {ClassId::ConstantBufferParameterGroup, ClassId::Node, ABSTRACT, OWN},
    {ClassId::Contact, ClassId::Node, CREATABLE, OWN},
    {ClassId::Container, ClassId::Node, CREATABLE, INHERITS_BOTH},
    {ClassId::Culler, ClassId::Node, ABSTRACT, OWN},
    {ClassId::FrameBuffer, ClassId::Node, CREATABLE, OWN},
    {ClassId::Instance, ClassId::Node, CREATABLE, OWN},
    {ClassId::IslandState, ClassId::Node, CREATABLE, OWN},
    {ClassId::IslandStateCopy, ClassId::Node, CREATABLE, OWN},
    {ClassId::LayerState, ClassId::Node, CREATABLE, OWN},
    {ClassId::Light, ClassId::Node, CREATABLE, OWN},
    {ClassId::LightState, ClassId::Node, CREATABLE, OWN},
    {ClassId::LightStateCopy, ClassId::Node, CREATABLE, OWN},
    {ClassId::Listener, ClassId::Node, CREATABLE, OWN},
    {ClassId::ListenerState, ClassId::Node, CREATABLE, OWN},
    {ClassId::ListenerStateCopy, ClassId::Node, CREATABLE, OWN},
    {ClassId::Material, ClassId::Node, CREATABLE, OWN},
    {ClassId::MaterialState, ClassId::Node, CREATABLE, OWN},
    {ClassId::MaterialStateCopy, ClassId::Node, CREATABLE, OWN},
    {ClassId::MultiCamera, ClassId::Node, CREATABLE, OWN},
    {ClassId::MultiCuller, ClassId::Node, CREATABLE, OWN},
    {ClassId::MultiLight, ClassId::Node, CREATABLE, OWN},
    {ClassId::MultiMaterial, ClassId::Node, CREATABLE, OWN},
    {ClassId::MultiParameters, ClassId::Node, CREATABLE, OWN},
    {ClassId::MultiTexture, ClassId::Node, CREATABLE, OWN},
    {ClassId::MultiTimeline, ClassId::Node, CREATABLE, OWN},
    {ClassId::Namespace, ClassId::Node, CREATABLE, INHERITS_BOTH},
    {ClassId::Parameters, ClassId::Node, ABSTRACT, OWN},
    {ClassId::ParametersState, ClassId::Node, CREATABLE, OWN},
    {ClassId::ParametersStateCopy, ClassId::Node, CREATABLE, OWN},
    {ClassId::Program, ClassId::Node, ABSTRACT, OWN},
    {ClassId::Reference, ClassId::Node, CREATABLE, OWN},
    {ClassId::ResetTransform, ClassId::Node, CREATABLE, OWN},
    {ClassId::Scale, ClassId::Node, CREATABLE, OWN},
    {ClassId::Shader, ClassId::Node, CREATABLE, OWN},
    {ClassId::StaticGeometryGroup, ClassId::Node, CREATABLE, INHERITS_BOTH},
    {ClassId::SubState, ClassId::Node, CREATABLE, OWN},
    {ClassId::Surface, ClassId::Node, CREATABLE, OWN},
    {ClassId::SurfaceState, ClassId::Node, CREATABLE, OWN},
    {ClassId::SurfaceStateCopy, ClassId::Node, CREATABLE, OWN},
    {ClassId::Switch, ClassId::Node, CREATABLE, OWN},
    {ClassId::Template, ClassId::Node, CREATABLE, INHERITS_PROPERTIES},
    {ClassId::Texture, ClassId::Node, ABSTRACT, OWN},
    {ClassId::TextureState, ClassId::Node, CREATABLE, OWN},
    {ClassId::TextureStateCopy, ClassId::Node, CREATABLE, OWN},
    {ClassId::Timeline, ClassId::Node, CREATABLE, OWN},
    {ClassId::TimelineState, ClassId::Node, CREATABLE, OWN},
    {ClassId::TimelineStateCopy, ClassId::Node, CREATABLE, OWN},
    {ClassId::Transform, ClassId::Node, CREATABLE, OWN},
    {ClassId::Variable, ClassId::Node, CREATABLE, OWN},
    {ClassId::VideoCullerState, ClassId::Node, CREATABLE, OWN},
    {ClassId::VideoCullerStateCopy, ClassId::Node, CREATABLE, OWN},
    {ClassId::VideoSource, ClassId::Node, CREATABLE, OWN},
    {ClassId::View, ClassId::Node, CREATABLE, OWN},

    // Below Transform.
    {ClassId::Aligner, ClassId::Transform, CREATABLE, OWN},
    {ClassId::AudioSequence, ClassId::Transform, CREATABLE, OWN},
    {ClassId::Body, ClassId::Transform, CREATABLE, OWN},
    {ClassId::Bone, ClassId::Transform, CREATABLE, OWN},
    {ClassId::BoundingBox, ClassId::Transform, CREATABLE, OWN},
    {ClassId::Button, ClassId::Transform, CREATABLE, OWN},
    {ClassId::CameraTransform, ClassId::Transform, CREATABLE, OWN},
    {ClassId::Collider, ClassId::Transform, ABSTRACT, INHERITS_BOTH},
    {ClassId::CubeGeometry, ClassId::Transform, CREATABLE, OWN},
    {ClassId::Field, ClassId::Transform, CREATABLE, OWN},
    {ClassId::GenericGeometry, ClassId::Transform, CREATABLE, OWN},
    {ClassId::Island, ClassId::Transform, CREATABLE, OWN},
    {ClassId::Joint, ClassId::Transform, ABSTRACT, OWN},
    {ClassId::LightTransform, ClassId::Transform, CREATABLE, OWN},
    {ClassId::ListenerTransform, ClassId::Transform, CREATABLE, OWN},
    {ClassId::PlaneGeometry, ClassId::Transform, CREATABLE, OWN},
    {ClassId::PlaneSequenceGeometry, ClassId::Transform, CREATABLE, OWN},
    {ClassId::ReferenceScaleTransform, ClassId::Transform, CREATABLE, OWN},
    {ClassId::ReferenceTransform, ClassId::Transform, CREATABLE, OWN},
    {ClassId::ResourceBspGeometry, ClassId::Transform, CREATABLE, OWN},
    {ClassId::ResourceMeshGeometry, ClassId::Transform, CREATABLE, OWN},
    {ClassId::ResourceShadowGeometry, ClassId::Transform, CREATABLE, OWN},
    {ClassId::ScaleTransform, ClassId::Transform, CREATABLE, OWN},
    {ClassId::Spring, ClassId::Transform, CREATABLE, OWN},
    {ClassId::TerrainBillboardGeometry, ClassId::Transform, CREATABLE, INHERITS_PROPERTIES},
    {ClassId::TerrainGeometry, ClassId::Transform, CREATABLE, INHERITS_PROPERTIES},
    {ClassId::TextGeometry, ClassId::Transform, CREATABLE, OWN},

    // Below Camera.
    {ClassId::ShadowCamera, ClassId::Camera, CREATABLE, OWN},

    // Below Collider.
    {ClassId::CubeCollider, ClassId::Collider, CREATABLE, OWN},
    {ClassId::PlaneCollider, ClassId::Collider, CREATABLE, OWN},
    {ClassId::ResourceMeshCollider, ClassId::Collider, CREATABLE, OWN},
    {ClassId::SphereCollider, ClassId::Collider, CREATABLE, OWN},

    // Below ConstantBufferParameter.
    {ClassId::GenericParameter, ClassId::ConstantBufferParameter, CREATABLE, INHERITS_PROPERTIES},
    {ClassId::ShaderParameter, ClassId::ConstantBufferParameter, CREATABLE, OWN},

    // Below ConstantBufferParameterGroup.
    {ClassId::GenericParameterGroup, ClassId::ConstantBufferParameterGroup, CREATABLE, OWN},
    {ClassId::ShaderParameterGroup, ClassId::ConstantBufferParameterGroup, CREATABLE, OWN},

    // Below ConstantBufferParameters.
    {ClassId::GenericParameters, ClassId::ConstantBufferParameters, CREATABLE, OWN},
    {ClassId::ShaderParameters, ClassId::ConstantBufferParameters, CREATABLE, OWN},

    // Below Culler.
    {ClassId::ResourceBspCuller, ClassId::Culler, CREATABLE, OWN},
    {ClassId::VolumeCuller, ClassId::Culler, CREATABLE, INHERITS_BOTH},

    // Below Joint.
    {ClassId::BallJoint, ClassId::Joint, CREATABLE, INHERITS_BOTH},
    {ClassId::HingeJoint, ClassId::Joint, CREATABLE, OWN},

    // Below Parameters.
    {ClassId::ConstantBufferParameters, ClassId::Parameters, ABSTRACT, INHERITS_BOTH},
    {ClassId::FixedParameters, ClassId::Parameters, CREATABLE, OWN},

    // Below PlaneGeometry.
    {ClassId::NinePatchPlaneGeometry, ClassId::PlaneGeometry, CREATABLE, OWN},

    // Below PlaneSequenceGeometry.
    {ClassId::NinePatchPlaneSequenceGeometry, ClassId::PlaneSequenceGeometry, CREATABLE, OWN},

    // Below Program.
    {ClassId::FixedProgram, ClassId::Program, CREATABLE, OWN},
    {ClassId::ShaderProgram, ClassId::Program, CREATABLE, OWN},

    // Below Scale.
    {ClassId::ReferenceScale, ClassId::Scale, CREATABLE, OWN},

    // Below Texture.
    {ClassId::CubemapArrayTexture, ClassId::Texture, CREATABLE, OWN},
    {ClassId::CubemapTexture, ClassId::Texture, CREATABLE, OWN},
    {ClassId::FlatArrayTexture, ClassId::Texture, CREATABLE, OWN},
    {ClassId::FlatTextTexture, ClassId::Texture, CREATABLE, OWN},
    {ClassId::FlatTexture, ClassId::Texture, CREATABLE, OWN},
    {ClassId::FlatVideoSequenceTexture, ClassId::Texture, CREATABLE, OWN},
    {ClassId::FrameBufferTexture, ClassId::Texture, CREATABLE, OWN},
    {ClassId::NormalizationCubemapTexture, ClassId::Texture, CREATABLE, INHERITS_BOTH},
    // The text geometry's own texture, below FlatTextTexture; not registered.
    {ClassId::TextGeometryOutlineTexture, ClassId::FlatTextTexture, CREATABLE, INHERITS_BOTH},

    // Below Controller.
    {ClassId::LinkController, ClassId::Controller, ABSTRACT, NONE},
    {ClassId::LogicController, ClassId::Controller, CREATABLE, NONE},
    {ClassId::TimeController, ClassId::Controller, ABSTRACT, OWN},
    {ClassId::VariableController, ClassId::Controller, ABSTRACT, NONE},

    // Below LinkController.
    {ClassId::NodeLinkController, ClassId::LinkController, ABSTRACT, OWN},

    // Below NodeLinkController.
    {ClassId::IndexedNodeLinkController, ClassId::NodeLinkController, CREATABLE, INHERITS_BOTH},
    {ClassId::ScalableNodeLinkController, ClassId::NodeLinkController, CREATABLE, INHERITS_BOTH},
    {ClassId::SubjectNodeLinkController, ClassId::NodeLinkController, CREATABLE, INHERITS_BOTH},

    // Below SubjectNodeLinkController.
    {ClassId::CameraNodeLinkController, ClassId::SubjectNodeLinkController, CREATABLE, INHERITS_BOTH},

    // Below LogicController.
    {ClassId::ScriptLogicController, ClassId::LogicController, CREATABLE, OWN},

    // Below TimeController.
    {ClassId::AnimationTimeController, ClassId::TimeController, CREATABLE, OWN},
    {ClassId::UniformTimeController, ClassId::TimeController, ABSTRACT, INHERITS_BOTH},

    // Below UniformTimeController.
    {ClassId::WaveUniformTimeController, ClassId::UniformTimeController, CREATABLE, OWN},

    // Below VariableController.
    {ClassId::TimelineVariableController, ClassId::VariableController, CREATABLE, OWN},
};
static_assert(std::size(CLASS_ROWS) == NUMBER_OF_CLASSES);
} // namespace

std::span<const ClassRow> GetClassRows()
{
    return CLASS_ROWS;
}
} // namespace Vesk::Graph::ClassData
