// Vesk::Physics::Builtin::ColliderMeshSphere: the pair collider of a mesh and a sphere. It walks the mesh's
// collision tree for the triangles near the sphere, tests the sphere against each (face, edge or vertex contact;
// triangles are one-sided) and drops edge and vertex contacts that a neighbouring triangle already reports, so a
// sphere on a shared edge or corner gets one contact. The sphere is shape 1, the mesh shape 2.
#pragma once

#include "engine/base/array.h"
#include "engine/physics/collider.h"
#include "engine/physics/mesh_collision_tree.h"

namespace Vesk::Physics::Builtin
{
class ColliderMeshSphere : public Collider
{
public:
    static constexpr SInt32 kFeatureFace = 0;
    static constexpr SInt32 kFeatureEdge = 1;
    static constexpr SInt32 kFeatureVertex = 2;

    using Collider::Collider;

    Collider* Clone() const override { return new ColliderMeshSphere(GetSimulator()); }
    void Collide() override;

private:
    void CollideTriangles(const MeshCollisionTree& tree, BodyShape* mesh, BodyShape* sphere, const Vector& c, Float r);
    void ReduceContacts();

    Array<ContactJoint*> mPending;
};
} // namespace Vesk::Physics::Builtin
