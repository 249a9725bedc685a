#include "engine/physics/collider.h"

#include "engine/physics/body_shape.h"
#include "engine/physics/collision_math.h"
#include "engine/physics/contact_joint.h"
#include "engine/physics/geometry.h"
#include "engine/physics/simulator.h"

namespace Vesk::Physics::Builtin
{
void Collider::SetShapes(BodyShape* a, BodyShape* b)
{
    mShapes[0] = a;
    mShapes[1] = b;
    mTypes[0] = a->geometry->GetType();
    mTypes[1] = b->geometry->GetType();
    mIds[0] = a->id;
    mIds[1] = b->id;
    mPairKey = MakePairKey(mIds[0], mIds[1]);
}

Bool Collider::TestBoundingSpheres() const
{
    const Float reach = mShapes[0]->boundingSphereRadius + mShapes[1]->boundingSphereRadius;
    return CollisionMath::LengthSquared3(mShapes[1]->boundingSphereCentre - mShapes[0]->boundingSphereCentre) -
               reach * reach <
           0;
}

ContactJoint* Collider::MakeContact(BodyShape* shape1, BodyShape* shape2, const Vector& point, const Vector& normal,
                                    Float depth, UInt32 surfaceIndex1, UInt32 surfaceIndex2) const
{
    ContactJoint* joint = mSimulator->CreateContactJoint();
    if (joint == nullptr)
    {
        return nullptr;
    }
    if (surfaceIndex1 >= shape1->GetSurfaceCount())
    {
        surfaceIndex1 = 0;
    }
    if (surfaceIndex2 >= shape2->GetSurfaceCount())
    {
        surfaceIndex2 = 0;
    }
    Contact* contact = mSimulator->GetContact(shape1->surfaces[surfaceIndex1], shape2->surfaces[surfaceIndex2]);
    joint->Fill(shape1, shape2, contact, point, normal, depth, surfaceIndex1, surfaceIndex2);
    return joint;
}

void Collider::AddContact(BodyShape* shape1, BodyShape* shape2, const Vector& point, const Vector& normal,
                          Float depth) const
{
    if (ContactJoint* joint = MakeContact(shape1, shape2, point, normal, depth))
    {
        mSimulator->AddContactJoint(joint);
    }
}
} // namespace Vesk::Physics::Builtin
