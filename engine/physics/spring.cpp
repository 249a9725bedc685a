#include "engine/physics/spring.h"

#include "engine/physics/body.h"

namespace Vesk::Physics::Builtin
{
Spring::Spring(ISimulator* simulator) : Object(simulator) {}

const ObjectClassInfo& Spring::GetStaticClassInfo()
{
    return GetConcreteClassInfo<Spring, Object>("Vesk::Physics::Builtin::Spring");
}

Bool Spring::Init()
{
    if (!Object::Init())
    {
        return false;
    }
    UpdateAnchors();
    return true;
}

void Spring::SetIslandTransform(const Matrix* transform)
{
    if (transform != nullptr)
    {
        mIslandPosition = Vector(transform->Get(0, 3), transform->Get(1, 3), transform->Get(2, 3), 0);
    }
}

Bool Spring::SetParameters(Float springConstant, Float dampingConstant, Float minimumLength, Float maximumLength,
                           Bool affectForce, Bool affectTorque)
{
    mSpringConstant = springConstant;
    mDampingConstant = dampingConstant;
    mMinimumLength = minimumLength;
    mMaximumLength = maximumLength;
    mAffectForce = affectForce;
    mAffectTorque = affectTorque;
    return true;
}

Bool Spring::SetBody(UInt32 index, IBody* body, const Vector& position, Bool influence)
{
    if (index > 1)
    {
        return true;
    }
    mBodies[index] = dynamic_cast<Body*>(body);
    mAnchors[index] = position;
    mInfluence[index] = influence;
    return true;
}

Bool Spring::RemoveBody(UInt32 index)
{
    if (index > 1)
    {
        return true;
    }
    mBodies[index] = nullptr;
    mAnchors[index] = Vector(Vector::kZero);
    return true;
}

Vector Spring::WorldAnchor(UInt32 side) const
{
    const Body* body = mBodies[side];
    if (body == nullptr)
    {
        return mIslandPosition;
    }
    const Vector& anchor = mAnchors[side];
    const Vector& position = body->GetPosition();
    const Matrix* world = body->GetTransformOutput();
    if (world == nullptr)
    {
        return anchor + position;
    }
    return Vector(world->Get(0, 0) * anchor.x + world->Get(0, 1) * anchor.y + world->Get(0, 2) * anchor.z + position.x,
                  world->Get(1, 0) * anchor.x + world->Get(1, 1) * anchor.y + world->Get(1, 2) * anchor.z + position.y,
                  world->Get(2, 0) * anchor.x + world->Get(2, 1) * anchor.y + world->Get(2, 2) * anchor.z + position.z,
                  anchor.w + position.w);
}

void Spring::UpdateAnchors()
{
    mWorldAnchors[0] = WorldAnchor(0);
    mWorldAnchors[1] = WorldAnchor(1);
    const Vector d = mWorldAnchors[1] - mWorldAnchors[0];
    mLength = d.GetLength();
    mDirection = mLength < 0.00001f ? d : d * (Float(1) / mLength);
}

void Spring::ApplyForces()
{
    UpdateAnchors();
    Float e = 0;
    if (mLength - mMaximumLength > 0)
    {
        e = mLength - mMaximumLength;
    }
    else if (mLength - mMinimumLength < 0)
    {
        e = mLength - mMinimumLength;
    }
    else
    {
        return;
    }
    const Vector force = mDirection * (e * mSpringConstant);
    ApplySide(0, force);
    ApplySide(1, -force);
}

void Spring::ApplySide(UInt32 side, const Vector& force)
{
    Body* body = mBodies[side];
    if (body == nullptr || !mInfluence[side])
    {
        return;
    }
    const Vector& anchor = mWorldAnchors[side];
    const Vector damping = body->GetLinearVelocity() * mDampingConstant;
    const Vector angularDamping = body->GetAngularVelocity() * -mDampingConstant;
    if (mAffectForce && mAffectTorque)
    {
        body->AddForceAtPosition(anchor, force - damping);
        body->AddToTorque(angularDamping);
    }
    else if (mAffectForce)
    {
        body->AddLinearForceAtPosition(anchor, force - damping);
    }
    else
    {
        body->AddAngularForceAtPosition(anchor, force);
        body->AddToTorque(angularDamping);
    }
}
} // namespace Vesk::Physics::Builtin
