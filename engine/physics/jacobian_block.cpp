#include "engine/physics/jacobian_block.h"

#include "engine/physics/body.h"

namespace Vesk::Physics::Builtin
{
JacobianBlock::JacobianBlock(UInt32 maxRows)
    : mMaxRows(maxRows), mJ(maxRows <= kInlineRows ? mInline : new Float[maxRows * 6]()),
      mMJ(maxRows <= kInlineRows ? mInline + kInlineRows * 6 : new Float[maxRows * 6]())
{
}

JacobianBlock::~JacobianBlock()
{
    if (mJ != mInline)
    {
        delete[] mJ;
        delete[] mMJ;
    }
}

void JacobianBlock::SetAngular(UInt32 row, const Vector& v)
{
    SetAngular(row, 0, v.x);
    SetAngular(row, 1, v.y);
    SetAngular(row, 2, v.z);
}

void JacobianBlock::SetLinear(UInt32 row, const Vector& v)
{
    SetLinear(row, 0, v.x);
    SetLinear(row, 1, v.y);
    SetLinear(row, 2, v.z);
}

void JacobianBlock::UpdateInverseMass(const Body& body)
{
    // The full world inverse inertia: the tensor is symmetric, so the row J I^-1 is I^-1 applied to J.
    const Matrix& inertia = body.GetWorldInverseInertia();
    const Float inverseMass = body.GetInverseMass();
    for (UInt32 row = 0; row < mRows; ++row)
    {
        const Float* j = mJ + row * 6;
        Float* mj = mMJ + row * 6;
        for (UInt32 r = 0; r < 3; ++r)
        {
            mj[r] = inertia.Get(r, 0) * j[0] + inertia.Get(r, 1) * j[1] + inertia.Get(r, 2) * j[2];
        }
        mj[3] = j[3] * inverseMass;
        mj[4] = j[4] * inverseMass;
        mj[5] = j[5] * inverseMass;
    }
    if (mRows <= 4)
    {
        for (UInt32 k = 0; k < 6; ++k)
        {
            for (UInt32 row = 0; row < 4; ++row)
            {
                mJByColumns[k * 4 + row] = row < mRows ? mJ[row * 6 + k] : 0;
            }
        }
    }
}

void JacobianBlock::AddJTimesU(WorkVector<Float>& b, UInt32 a, const WorkVector<Float>& u, UInt32 solverIndex) const
{
    const Float* entries = u.GetAddress(6 * solverIndex);
    for (UInt32 i = 0; i < mRows; ++i)
    {
        const Float* j = mJ + i * 6;
        Float sum = 0;
        for (UInt32 k = 0; k < 6; ++k)
        {
            sum += j[k] * entries[k];
        }
        b.Set(a + i, b.Get(a + i) + sum);
    }
}

Vector JacobianBlock::GetAngularForce(const WorkVector<Float>& lambda, UInt32 a) const
{
    Vector sum(Vector::kZero);
    for (UInt32 i = 0; i < mRows; ++i)
    {
        const Float l = lambda.Get(a + i);
        sum.x += mJ[i * 6] * l;
        sum.y += mJ[i * 6 + 1] * l;
        sum.z += mJ[i * 6 + 2] * l;
    }
    return sum;
}

Vector JacobianBlock::GetLinearForce(const WorkVector<Float>& lambda, UInt32 a) const
{
    Vector sum(Vector::kZero);
    for (UInt32 i = 0; i < mRows; ++i)
    {
        const Float l = lambda.Get(a + i);
        sum.x += mJ[i * 6 + 3] * l;
        sum.y += mJ[i * 6 + 4] * l;
        sum.z += mJ[i * 6 + 5] * l;
    }
    return sum;
}
} // namespace Vesk::Physics::Builtin
