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

void JacobianBlock::UpdateInverseMass(const Body& body)
{
    // The full world inverse inertia: the tensor is symmetric, so the row J I^-1 is I^-1 applied to J, its three
    // columns (the matrix keeps its columns together) weighted by J's angular entries; each entry's sum in the
    // order I(r, 0) j0 + I(r, 1) j1 + I(r, 2) j2.
    const Float* inertia = body.GetWorldInverseInertia().GetValues();
    const Float4 i0 = Load4(inertia);
    const Float4 i1 = Load4(inertia + 4);
    const Float4 i2 = Load4(inertia + 8);
    const Float inverseMass = body.GetInverseMass();
    for (UInt32 row = 0; row < mRows; ++row)
    {
        const Float* j = mJ + row * 6;
        Float* mj = mMJ + row * 6;
        const Float4 angular = i0 * j[0] + i1 * j[1] + i2 * j[2];
        mj[0] = angular[0];
        mj[1] = angular[1];
        mj[2] = angular[2];
        mj[3] = j[3] * inverseMass;
        mj[4] = j[4] * inverseMass;
        mj[5] = j[5] * inverseMass;
    }
    if (mRows == 3)
    {
        // A contact's block: the same with the row count known.
        for (UInt32 k = 0; k < 6; ++k)
        {
            mJByColumns[k * 4] = mJ[k];
            mJByColumns[k * 4 + 1] = mJ[6 + k];
            mJByColumns[k * 4 + 2] = mJ[12 + k];
            mJByColumns[k * 4 + 3] = 0;
        }
    }
    else if (mRows <= 4)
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
    if (mRows <= 4)
    {
        // Every row at once from J by columns, each row's sum in the order of the loop below.
        Float4 sum = {0, 0, 0, 0};
        for (UInt32 k = 0; k < 6; ++k)
        {
            sum += Load4(mJByColumns + 4 * k) * entries[k];
        }
        for (UInt32 i = 0; i < mRows; ++i)
        {
            b.Set(a + i, b.Get(a + i) + sum[i]);
        }
        return;
    }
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
} // namespace Vesk::Physics::Builtin
