#include "engine/graph/base_classes.h"

#include "engine/core/graph_factory.h"
#include "engine/graph/aligner.h"
#include "engine/graph/anchor.h"
#include "engine/graph/bone.h"
#include "engine/graph/bounding_box.h"
#include "engine/graph/container.h"
#include "engine/graph/cube_geometry.h"
#include "engine/graph/deserialize_attribute_tracker.h"
#include "engine/graph/generic_geometry.h"
#include "engine/graph/group_nodes.h"
#include "engine/graph/instance.h"
#include "engine/graph/multi_touchable.h"
#include "engine/graph/namespace.h"
#include "engine/graph/nine_patch_plane_geometry.h"
#include "engine/graph/nine_patch_plane_sequence_geometry.h"
#include "engine/graph/plane_geometry.h"
#include "engine/graph/plane_sequence_geometry.h"
#include "engine/graph/reference.h"
#include "engine/graph/reset_transform.h"
#include "engine/graph/resource_bsp_culler.h"
#include "engine/graph/resource_bsp_geometry.h"
#include "engine/graph/resource_mesh_geometry.h"
#include "engine/graph/resource_shadow_geometry.h"
#include "engine/graph/shading_classes.h"
#include "engine/graph/state_nodes.h"
#include "engine/graph/static_geometry_group.h"
#include "engine/graph/sub_state.h"
#include "engine/graph/switch.h"
#include "engine/graph/terrain_billboard_geometry.h"
#include "engine/graph/terrain_geometry.h"
#include "engine/graph/text_geometry.h"
#include "engine/graph/text_geometry_outline_texture.h"
#include "engine/graph/volume_culler.h"
#include "engine/reflection/graph_class_tree.h"

namespace Vesk::Graph
{
Bool BindBaseClasses()
{
    Bool bound = ClassTree::BindCreateFunction(ClassId::Node, &Node::Create);
    bound = ClassTree::BindCreateFunction(ClassId::Container, &Container::Create) && bound;
    bound = ClassTree::BindCreateFunction(ClassId::Namespace, &Namespace::Create) && bound;
    bound = ClassTree::BindCreateFunction(ClassId::Transform, &Transform::Create) && bound;
    bound = ClassTree::BindCreateFunction(ClassId::Scale, &Scale::Create) && bound;
    bound = ClassTree::BindCreateFunction(ClassId::ScaleTransform, &ScaleTransform::Create) && bound;
    bound = ClassTree::BindCreateFunction(ClassId::Reference, &Reference::Create) && bound;
    bound = ClassTree::BindCreateFunction(ClassId::ReferenceTransform, &ReferenceTransform::Create) && bound;
    bound = ClassTree::BindCreateFunction(ClassId::ReferenceScale, &ReferenceScale::Create) && bound;
    bound = ClassTree::BindCreateFunction(ClassId::ReferenceScaleTransform, &ReferenceScaleTransform::Create) && bound;
    bound = ClassTree::BindCreateFunction(ClassId::ResetTransform, &ResetTransform::Create) && bound;
    bound = ClassTree::BindCreateFunction(ClassId::CloneTransform, &CloneTransform::Create) && bound;
    bound = ClassTree::BindCreateFunction(ClassId::Anchor, &Anchor::Create) && bound;
    bound = ClassTree::BindCreateFunction(ClassId::Aligner, &Aligner::Create) && bound;
    bound = ClassTree::BindCreateFunction(ClassId::Switch, &Switch::Create) && bound;
    bound = ClassTree::BindCreateFunction(ClassId::SubState, &SubState::Create) && bound;
    bound = ClassTree::BindCreateFunction(ClassId::BoundingBox, &BoundingBox::Create) && bound;
    bound = ClassTree::BindCreateFunction(ClassId::Bone, &Bone::Create) && bound;
    bound = ClassTree::BindCreateFunction(ClassId::CubeGeometry, &CubeGeometry::Create) && bound;
    bound = ClassTree::BindCreateFunction(ClassId::GenericGeometry, &GenericGeometry::Create) && bound;
    bound = ClassTree::BindCreateFunction(ClassId::PlaneGeometry, &PlaneGeometry::Create) && bound;
    bound = ClassTree::BindCreateFunction(ClassId::ResourceMeshGeometry, &ResourceMeshGeometry::Create) && bound;
    bound = ClassTree::BindCreateFunction(ClassId::ResourceShadowGeometry, &ResourceShadowGeometry::Create) && bound;
    bound = ClassTree::BindCreateFunction(ClassId::PlaneSequenceGeometry, &PlaneSequenceGeometry::Create) && bound;
    bound = ClassTree::BindCreateFunction(ClassId::NinePatchPlaneGeometry, &NinePatchPlaneGeometry::Create) && bound;
    bound = ClassTree::BindCreateFunction(ClassId::NinePatchPlaneSequenceGeometry,
                                          &NinePatchPlaneSequenceGeometry::Create) &&
            bound;
    bound = ClassTree::BindCreateFunction(ClassId::TextGeometry, &TextGeometry::Create) && bound;
    bound = ClassTree::BindCreateFunction(ClassId::TextGeometryOutlineTexture, &TextGeometry::OutlineTexture::Create) &&
            bound;
    bound = ClassTree::BindCreateFunction(ClassId::ResourceBspGeometry, &ResourceBspGeometry::Create) && bound;
    bound = ClassTree::BindCreateFunction(ClassId::TerrainGeometry, &TerrainGeometry::Create) && bound;
    bound =
        ClassTree::BindCreateFunction(ClassId::TerrainBillboardGeometry, &TerrainBillboardGeometry::Create) && bound;
    bound = ClassTree::BindCreateFunction(ClassId::StaticGeometryGroup, &StaticGeometryGroup::Create) && bound;
    bound = ClassTree::BindCreateFunction(ClassId::VolumeCuller, &VolumeCuller::Create) && bound;
    bound = ClassTree::BindCreateFunction(ClassId::ResourceBspCuller, &ResourceBspCuller::Create) && bound;
    bound = ClassTree::BindCreateFunction(ClassId::Instance, &Instance::Create) && bound;
    bound = ClassTree::BindCreateFunction(ClassId::Template, &Template::Create) && bound;
    bound = BindStateClasses() && bound;
    bound = BindGroupClasses() && bound;
    bound = BindShadingClasses() && bound;
    bound = Factory::AttributeTrackerClass().Bind<DeserializeAttributeTracker>() && bound;
    bound = Factory::MultiTouchableClass().Bind<MultiTouchable>() && bound;
    return bound;
}
} // namespace Vesk::Graph
