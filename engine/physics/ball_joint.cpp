#include "engine/physics/ball_joint.h"

#include "engine/base/float_limits.h"
#include "engine/physics/body.h"

namespace Vesk::Physics::Builtin
{
BallJoint::BallJoint(ISimulator* simulator) : Joint(simulator, 3)
{
    SetRowCount(3);
}

const ObjectClassInfo& BallJoint::GetStaticClassInfo()
{
    return GetConcreteClassInfo<BallJoint, Joint>("Vesk::Physics::Builtin::BallJoint");
}

Bool BallJoint::CountRows(UInt32 islandIndex, UInt32& rowCount, UInt32& unboundedCount)
{
    Number(islandIndex, rowCount);
    AddCounts(3, 3, rowCount, unboundedCount);
    return true;
}

Bool BallJoint::BuildRows(Float fps, WorkVector<Float>& c, WorkVector<Float>& cfm, WorkVector<Float>& lo,
                          WorkVector<Float>& hi, WorkVector<SInt32>& findex)
{
    BuildBallRows(*this, Block(0), Block(1), fps, c, cfm, lo, hi, findex);
    Block(0).SetRows(3);
    Block(1).SetRows(3);
    UpdateInverseMassJacobian();
    return true;
}

void BallJoint::BuildBallRows(Joint& joint, JacobianBlock& block0, JacobianBlock& block1, Float fps,
                              WorkVector<Float>& c, WorkVector<Float>& cfm, WorkVector<Float>& lo,
                              WorkVector<Float>& hi, WorkVector<SInt32>& findex)
{
    Vector a[2] = {joint.GetAnchor(0), joint.GetAnchor(1)};
    Vector r[2] = {Vector(Vector::kZero), Vector(Vector::kZero)};
    for (UInt32 side = 0; side < 2; ++side)
    {
        const Body* body = joint.GetBody(side);
        if (body != nullptr && body->GetTransformOutput() != nullptr)
        {
            a[side] = *body->GetTransformOutput() * joint.GetAnchor(side);
            r[side] = a[side] - body->GetPosition();
        }
    }
    const Float sign[2] = {1, -1};
    JacobianBlock* blocks[2] = {&block0, &block1};
    for (UInt32 side = 0; side < 2; ++side)
    {
        if (joint.GetBody(side) == nullptr)
        {
            continue;
        }
        // Side 0: linear e_i, angular the rows of -[r0]x; side 1 the negatives with r1.
        const Float s = sign[side];
        const Vector& lever = r[side];
        JacobianBlock& block = *blocks[side];
        for (UInt32 i = 0; i < 3; ++i)
        {
            for (UInt32 k = 0; k < 3; ++k)
            {
                block.SetLinear(i, k, i == k ? s : 0);
            }
        }
        block.SetAngular(0, Vector(0, s * lever.z, -s * lever.y, 0));
        block.SetAngular(1, Vector(-s * lever.z, 0, s * lever.x, 0));
        block.SetAngular(2, Vector(s * lever.y, -s * lever.x, 0, 0));
    }
    const Softness softness = joint.GetSoftness(fps);
    const Float k = softness.erp * fps * fps;
    const Vector error = a[1] - a[0];
    const Float errors[3] = {error.x, error.y, error.z};
    const UInt32 o = static_cast<UInt32>(joint.GetRowOffset());
    for (UInt32 i = 0; i < 3; ++i)
    {
        c.Set(o + i, k * errors[i]);
        cfm.Set(o + i, softness.cfm);
        lo.Set(o + i, -Math::FloatLimits::kInfinity);
        hi.Set(o + i, Math::FloatLimits::kInfinity);
        findex.Set(o + i, -1);
    }
}
} // namespace Vesk::Physics::Builtin
