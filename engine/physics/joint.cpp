#include "engine/physics/joint.h"

#include "engine/physics/body.h"

#include <cmath>

namespace Vesk::Physics::Builtin
{
Joint::Joint(ISimulator* simulator, UInt32 maxRows)
    : Object(simulator), mBlocks{new JacobianBlock(maxRows), new JacobianBlock(maxRows)}
{
}

Joint::~Joint()
{
    delete mBlocks[0];
    delete mBlocks[1];
}

const ObjectClassInfo& Joint::GetStaticClassInfo()
{
    static const ObjectClassInfo info("Vesk::Physics::Builtin::Joint", nullptr, &Object::GetStaticClassInfo(), nullptr,
                                      nullptr);
    return info;
}

Bool Joint::SetSpringAndDamping(Float springConstant, Float dampingConstant)
{
    mSpringConstant = springConstant;
    mDampingConstant = dampingConstant;
    return true;
}

Bool Joint::SetBody(UInt32 index, IBody* body, const Vector& position, Bool influence)
{
    // Only sides 0 and 1 exist.
    if (index > 1)
    {
        return true;
    }
    Body* builtin = dynamic_cast<Body*>(body);
    mBodies[index] = builtin;
    mSecondReferences[index] = builtin;
    mAnchors[index] = position;
    mInfluence[index] = influence;
    return true;
}

Bool Joint::RemoveBody(UInt32 index)
{
    if (index > 1)
    {
        return true;
    }
    mBodies[index] = nullptr;
    mSecondReferences[index] = nullptr;
    mAnchors[index] = Vector(Vector::Zero);
    return true;
}

void Joint::MakePerpendiculars(const Vector& n, Vector& p, Vector& q)
{
    if (std::fabs(n.z) > 0.70710677f)
    {
        const Float g = std::sqrt(n.y * n.y + n.z * n.z);
        p = Vector(0, -n.z / g, n.y / g, 0);
        q = Vector(g, -n.x * n.y / g, -n.x * n.z / g, 0);
    }
    else
    {
        const Float g = std::sqrt(n.x * n.x + n.y * n.y);
        p = Vector(-n.y / g, n.x / g, 0, 0);
        q = Vector(-n.z * n.x / g, -n.z * n.y / g, g, 0);
    }
}

Joint::Softness Joint::GetSoftness(Float fps) const
{
    const Float s = mSpringConstant / fps;
    const Float sum = s + mDampingConstant;
    return Softness{s / sum, fps / sum};
}

void Joint::UpdateInverseMassJacobian()
{
    for (UInt32 side = 0; side < 2; ++side)
    {
        if (mBodies[side] != nullptr)
        {
            mBlocks[side]->UpdateInverseMass(*mBodies[side]);
        }
    }
}

Bool Joint::AddToSystem(WorkMatrix& A, WorkVector<Float>& b, const WorkVector<Float>& u)
{
    const UInt32 offset = static_cast<UInt32>(mRowOffset);
    for (UInt32 side = 0; side < 2; ++side)
    {
        Body* body = mBodies[side];
        if (body == nullptr)
        {
            continue;
        }
        const JacobianBlock& block = *mBlocks[side];
        block.AddJTimesU(b, offset, u, body->GetSolverIndex());
        // A body that no force moves weights its rows with zero: no coupling, nothing on the diagonal.
        if (body->IsImmovable())
        {
            continue;
        }
        for (SInt32 k = 0; k < body->GetNumberOfJoints(); ++k)
        {
            const Joint* other = body->GetJoint(k);
            if (other->mIslandIndex >= mIslandIndex || other->mSystemTag != mSystemTag)
            {
                continue;
            }
            const UInt32 otherOffset = static_cast<UInt32>(other->mRowOffset);
            if (other->mBodies[1] == body)
            {
                block.AddCoupling(A, offset, *other->mBlocks[1], otherOffset);
            }
            else if (other->mBodies[0] == body)
            {
                block.AddCoupling(A, offset, *other->mBlocks[0], otherOffset);
            }
        }
        block.AddCoupling(A, offset, block, offset);
    }
    return true;
}

Bool Joint::ApplyConstraintForces(const WorkVector<Float>& lambda)
{
    const UInt32 offset = static_cast<UInt32>(mRowOffset);
    for (UInt32 side = 0; side < 2; ++side)
    {
        Body* body = mBodies[side];
        Body* second = mSecondReferences[side];
        if (body == nullptr || !mInfluence[side])
        {
            continue;
        }
        const Bool torque = body->IsTorqueEffectEnabled() && (second == nullptr || second->IsTorqueEffectEnabled());
        const Bool force = body->IsForceEffectEnabled() && (second == nullptr || second->IsForceEffectEnabled());
        if (!torque && !force)
        {
            continue;
        }
        Vector angular(Vector::Uninitialised);
        Vector linear(Vector::Uninitialised);
        mBlocks[side]->GetForces(lambda, offset, angular, linear);
        if (torque)
        {
            body->AddToTorque(angular);
        }
        if (force)
        {
            body->AddToForce(linear);
        }
    }
    return true;
}
} // namespace Vesk::Physics::Builtin
