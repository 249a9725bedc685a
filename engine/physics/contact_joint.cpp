#include "engine/physics/contact_joint.h"

#include "engine/base/float_limits.h"
#include "engine/physics/body.h"
#include "engine/physics/body_shape.h"
#include "engine/physics/contact.h"

#include <cmath>

namespace Vesk::Physics::Builtin
{
ContactJoint::ContactJoint(ISimulator* simulator) : Joint(simulator, 3) {}

const ObjectClassInfo& ContactJoint::GetStaticClassInfo()
{
    return GetConcreteClassInfo<ContactJoint, Joint>("Vesk::Physics::Builtin::ContactJoint");
}

void ContactJoint::Fill(BodyShape* shape0, BodyShape* shape1, Contact* contact, const Vector& point,
                        const Vector& normal, Float depth, UInt32 surfaceIndex0, UInt32 surfaceIndex1)
{
    mShapes[0] = shape0;
    mShapes[1] = shape1;
    mContact = contact;
    SetBodies(0, shape0->rootBody, shape0->body);
    SetBodies(1, shape1->rootBody, shape1->body);
    mPoint = point;
    mNormal = normal;
    mDepth = depth;
    mSurfaceIndices[0] = surfaceIndex0;
    mSurfaceIndices[1] = surfaceIndex1;
    SetContactActive(true);
}

Bool ContactJoint::CountRows(UInt32 islandIndex, UInt32& rowCount, UInt32& unboundedCount)
{
    Number(islandIndex, rowCount);
    mFriction = mContact->GetStaticFrictionConstant();
    // An infinite friction coefficient still gives two friction rows bounded by the normal force (infinity times
    // a non-zero force); none of them is counted as unbounded, so the solver keeps every bound.
    mRows = mFriction > 0 ? 3 : 1;
    mUnbounded = 0;
    AddCounts(mRows, mUnbounded, rowCount, unboundedCount);
    return true;
}

Bool ContactJoint::BuildRows(Float fps, WorkVector<Float>& c, WorkVector<Float>& cfm, WorkVector<Float>& lo,
                             WorkVector<Float>& hi, WorkVector<SInt32>& findex)
{
    const Float h = Float(1) / fps;
    const Float s = h * mContact->GetSpringConstant();
    const Float cf = Float(1) / (mContact->GetDampingConstant() + s);
    const Float erp = s * cf;
    Block(0).SetRows(mRows);
    Block(1).SetRows(mRows);

    Body* body0 = GetBody(0);
    Body* body1 = GetBody(1);
    const Vector& n = mNormal;
    const Vector r0 = mPoint - body0->GetPosition();
    const Vector r1 = mPoint - body1->GetPosition();
    Block(0).SetLinear(0, -n);
    Block(0).SetAngular(0, -(r0.Cross(n)));
    Block(1).SetLinear(0, n);
    Block(1).SetAngular(0, r1.Cross(n));

    Float target = (mDepth < 0 ? -mDepth : 0) * erp * fps;
    const Float bounce = mContact->GetBounceFactor();
    if (bounce > 0)
    {
        const Float threshold = mContact->GetBounceThreshold();
        const Vector v0 = body0->GetLinearVelocity() + body0->GetAngularVelocity().Cross(r0);
        const Vector v1 = body1->GetLinearVelocity() + body1->GetAngularVelocity().Cross(r1);
        const Float v = Dot3(v1 - v0, n);
        if (threshold >= 0 && -v > threshold)
        {
            const Float bounced = -bounce * v;
            target = bounced > target ? bounced : target;
        }
    }
    const UInt32 o = static_cast<UInt32>(GetRowOffset());
    c.Set(o, target * fps);
    cfm.Set(o, cf * fps);
    lo.Set(o, 0);
    hi.Set(o, Math::FloatLimits::kInfinity);
    findex.Set(o, -1);

    if (mRows == 3)
    {
        Vector tangents[2] = {Vector(Vector::kZero), Vector(Vector::kZero)};
        MakePerpendiculars(n, tangents[0], tangents[1]);
        for (UInt32 k = 0; k < 2; ++k)
        {
            const Vector& t = tangents[k];
            const UInt32 row = 1 + k;
            Block(0).SetLinear(row, t);
            Block(0).SetAngular(row, r0.Cross(t));
            Block(1).SetLinear(row, -t);
            Block(1).SetAngular(row, -(r1.Cross(t)));
            c.Set(o + row, 0);
            cfm.Set(o + row, mContact->GetSlip());
            lo.Set(o + row, -mFriction);
            hi.Set(o + row, mFriction);
            findex.Set(o + row, static_cast<SInt32>(o));
        }
    }
    SetRowCount(mRows);
    UpdateInverseMassJacobian();
    return true;
}

Bool ContactJoint::ApplyConstraintForces(const WorkVector<Float>& lambda)
{
    const Float rolling = mContact != nullptr ? mContact->GetRollingFrictionConstant() : 0;
    for (UInt32 side = 0; side < 2 && rolling > 0; ++side)
    {
        Body* body = GetBody(side);
        Body* second = GetSecondReference(side);
        if (body == nullptr || !body->IsTorqueEffectEnabled() ||
            (second != nullptr && !second->IsTorqueEffectEnabled()))
        {
            continue;
        }
        const Float pushed = Dot3(body->GetForce(), mNormal);
        if ((side == 0 && pushed > 0) || (side == 1 && pushed < 0))
        {
            body->AddToTorque(body->GetAngularVelocity() * (-rolling * 100));
        }
    }
    return Joint::ApplyConstraintForces(lambda);
}
} // namespace Vesk::Physics::Builtin
