#include "engine/physics/hinge_joint.h"

#include "engine/base/float_limits.h"
#include "engine/physics/ball_joint.h"
#include "engine/physics/body.h"

#include <cmath>

namespace Vesk::Physics::Builtin
{
namespace
{
constexpr Double kPi = 3.141592653589793;
constexpr Float kAxisCfm = 0.00001f;

Body::Quaternion NormalisedOrientation(const Body* body)
{
    if (body == nullptr)
    {
        return Body::Quaternion();
    }
    Body::Quaternion q = body->GetOrientation();
    const Float squared = q.r * q.r + q.i * q.i + q.j * q.j + q.k * q.k;
    if (squared != 0)
    {
        const Float length = std::sqrt(squared);
        q = Body::Quaternion(q.r / length, q.i / length, q.j / length, q.k / length);
    }
    return q;
}
} // namespace

HingeJoint::HingeJoint(ISimulator* simulator)
    : Joint(simulator, 6), mMinAngle(-Math::FloatLimits::kInfinity), mMaxAngle(Math::FloatLimits::kInfinity)
{
    SetRowCount(5);
}

const ObjectClassInfo& HingeJoint::GetStaticClassInfo()
{
    return GetConcreteClassInfo<HingeJoint, Joint>("Vesk::Physics::Builtin::HingeJoint");
}

Bool HingeJoint::SetHingeAxis(const Vector& axis)
{
    // An axis of zero length has no direction: it is kept as zero, which leaves the hinge holding only its
    // anchors, instead of becoming non-finite and spreading into every body the system touches.
    Vector unit = axis;
    mAxis = axis.x == 0 && axis.y == 0 && axis.z == 0 ? Vector(Vector::kZero) : unit.Normalize();
    return true;
}

Bool HingeJoint::HasAxis() const
{
    return mAxis.x != 0 || mAxis.y != 0 || mAxis.z != 0;
}

Bool HingeJoint::SetMinHingeAngle(Float angle)
{
    mMinAngle = angle;
    return true;
}

Bool HingeJoint::SetMaxHingeAngle(Float angle)
{
    mMaxAngle = angle;
    return true;
}

Float HingeJoint::GetHingeAngle() const
{
    const Body::Quaternion q0 = NormalisedOrientation(GetBody(0));
    const Body::Quaternion q1 = NormalisedOrientation(GetBody(1));
    // q = conj(q0) q1.
    const Float w = q0.r * q1.r + q0.i * q1.i + q0.j * q1.j + q0.k * q1.k;
    const Float x = q0.r * q1.i - q0.i * q1.r - q0.j * q1.k + q0.k * q1.j;
    const Float y = q0.r * q1.j + q0.i * q1.k - q0.j * q1.r - q0.k * q1.i;
    const Float z = q0.r * q1.k - q0.i * q1.j + q0.j * q1.i - q0.k * q1.r;
    const Float sn = std::sqrt(x * x + y * y + z * z);
    const Float cs = x * mAxis.x + y * mAxis.y + z * mAxis.z < 0 ? -w : w;
    Float angle = static_cast<Float>(-2.0 * std::atan2(static_cast<Double>(sn), static_cast<Double>(cs)));
    if (angle < -kPi)
    {
        angle += 6.2831855f;
    }
    return angle;
}

Bool HingeJoint::CountRows(UInt32 islandIndex, UInt32& rowCount, UInt32& unboundedCount)
{
    Number(islandIndex, rowCount);
    mRows = 5;
    mUnbounded = 5;
    mLimitState = 0;
    mLimitError = 0;
    // Without an axis there is no hinge angle to limit.
    if (HasAxis() && (static_cast<Double>(mMinAngle) >= -kPi || static_cast<Double>(mMaxAngle) <= kPi))
    {
        const Float angle = GetHingeAngle();
        if (angle <= mMinAngle)
        {
            mLimitState = 1;
            mRows = 6;
            mLimitError = angle - mMinAngle;
        }
        else if (angle >= mMaxAngle)
        {
            mLimitState = 2;
            mRows = 6;
            mLimitError = angle - mMaxAngle;
        }
    }
    AddCounts(mRows, mUnbounded, rowCount, unboundedCount);
    return true;
}

Bool HingeJoint::BuildRows(Float fps, WorkVector<Float>& c, WorkVector<Float>& cfm, WorkVector<Float>& lo,
                           WorkVector<Float>& hi, WorkVector<SInt32>& findex)
{
    BallJoint::BuildBallRows(*this, Block(0), Block(1), fps, c, cfm, lo, hi, findex);

    const Body* body0 = GetBody(0);
    const Body* body1 = GetBody(1);
    const Vector b =
        body0 != nullptr && body0->GetTransformOutput() != nullptr ? *body0->GetTransformOutput() * mAxis : mAxis;
    const Vector axis1 =
        body1 != nullptr && body1->GetTransformOutput() != nullptr ? *body1->GetTransformOutput() * mAxis : mAxis;
    // Without an axis the two alignment rows stay empty: nothing turns the bodies and their targets are 0.
    Vector p(Vector::kZero);
    Vector q(Vector::kZero);
    if (HasAxis())
    {
        MakePerpendiculars(b, p, q);
    }

    const Vector zero(Vector::kZero);
    const Vector angular0[3] = {p, q, b};
    for (UInt32 row = 3; row < mRows; ++row)
    {
        const Vector& v = angular0[row - 3];
        if (body0 != nullptr)
        {
            Block(0).SetAngular(row, v);
            Block(0).SetLinear(row, zero);
        }
        if (body1 != nullptr)
        {
            Block(1).SetAngular(row, -v);
            Block(1).SetLinear(row, zero);
        }
    }

    const Softness softness = GetSoftness(fps);
    const Vector u = b.Cross(axis1);
    const UInt32 o = static_cast<UInt32>(GetRowOffset());
    c.Set(o + 3, softness.erp * fps * Dot3(u, p));
    c.Set(o + 4, softness.erp * fps * Dot3(u, q));
    for (UInt32 row = 3; row < 5; ++row)
    {
        cfm.Set(o + row, kAxisCfm);
        lo.Set(o + row, -Math::FloatLimits::kInfinity);
        hi.Set(o + row, Math::FloatLimits::kInfinity);
        findex.Set(o + row, -1);
    }
    if (mRows == 6)
    {
        // The row's velocity is the rate of change of the hinge angle; the target drives the angle back by the
        // fraction erp of the error per step, like the positional rows.
        c.Set(o + 5, -softness.erp * fps * fps * mLimitError);
        cfm.Set(o + 5, kAxisCfm);
        findex.Set(o + 5, -1);
        Float low = -Math::FloatLimits::kInfinity;
        Float high = Math::FloatLimits::kInfinity;
        if (mMinAngle != mMaxAngle)
        {
            if (mLimitState == 1)
            {
                low = 0;
            }
            else if (mLimitState == 2)
            {
                high = 0;
            }
        }
        lo.Set(o + 5, low);
        hi.Set(o + 5, high);
    }
    Block(0).SetRows(mRows);
    Block(1).SetRows(mRows);
    SetRowCount(mRows);
    UpdateInverseMassJacobian();
    return true;
}
} // namespace Vesk::Physics::Builtin
