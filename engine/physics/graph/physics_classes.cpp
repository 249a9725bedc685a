#include "engine/physics/graph/physics_classes.h"

#include "engine/physics/graph/body.h"
#include "engine/physics/graph/collider.h"
#include "engine/physics/graph/contact.h"
#include "engine/physics/graph/field.h"
#include "engine/physics/graph/island.h"
#include "engine/physics/graph/joint.h"
#include "engine/physics/graph/resource_mesh_collider.h"
#include "engine/physics/graph/spring.h"
#include "engine/physics/graph/surface.h"
#include "engine/reflection/graph_class_tree.h"

namespace Vesk::Graph
{
Bool BindPhysicsClasses()
{
    Bool bound = ClassTree::BindCreateFunction(ClassId::Body, &Body::Create);
    bound = ClassTree::BindCreateFunction(ClassId::CubeCollider, &CubeCollider::Create) && bound;
    bound = ClassTree::BindCreateFunction(ClassId::SphereCollider, &SphereCollider::Create) && bound;
    bound = ClassTree::BindCreateFunction(ClassId::PlaneCollider, &PlaneCollider::Create) && bound;
    bound = ClassTree::BindCreateFunction(ClassId::ResourceMeshCollider, &ResourceMeshCollider::Create) && bound;
    bound = ClassTree::BindCreateFunction(ClassId::BallJoint, &BallJoint::Create) && bound;
    bound = ClassTree::BindCreateFunction(ClassId::HingeJoint, &HingeJoint::Create) && bound;
    bound = ClassTree::BindCreateFunction(ClassId::Spring, &Spring::Create) && bound;
    bound = ClassTree::BindCreateFunction(ClassId::Field, &Field::Create) && bound;
    bound = ClassTree::BindCreateFunction(ClassId::Contact, &Contact::Create) && bound;
    bound = ClassTree::BindCreateFunction(ClassId::Island, &Island::Create) && bound;
    bound = ClassTree::BindCreateFunction(ClassId::Surface, &Surface::Create) && bound;
    return bound;
}
} // namespace Vesk::Graph
