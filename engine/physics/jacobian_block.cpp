#include "engine/physics/jacobian_block.h"

#include "engine/physics/body.h"

#include <cstring>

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

namespace
{
using Float4 = Float __attribute__((vector_size(16)));

Float4 Load4(const Float* p)
{
    Float4 v;
    std::memcpy(&v, p, sizeof(v));
    return v;
}

void Store4(Float* p, Float4 v)
{
    std::memcpy(p, &v, sizeof(v));
}
} // namespace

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

void JacobianBlock::AddCoupling(WorkMatrix& A, UInt32 a, const JacobianBlock& other, UInt32 q) const
{
    const UInt32 otherRows = other.mRows;
    const Float* otherJ = other.mJ;
    if (otherRows == 3)
    {
        // All three of other's rows at once; each sum in the order of the plain expression below.
        const Float* columns = other.mJByColumns;
        const Float4 c0 = Load4(columns);
        const Float4 c1 = Load4(columns + 4);
        const Float4 c2 = Load4(columns + 8);
        const Float4 c3 = Load4(columns + 12);
        const Float4 c4 = Load4(columns + 16);
        const Float4 c5 = Load4(columns + 20);
        // The fourth lane of every column is zero, so its sum is a zero of either sign, and adding it leaves the
        // entry after the block as it was: the three entries are updated as one group of four where the row has
        // room for it.
        // The weighted rows and the target in locals: the stores into A could otherwise alias them.
        const UInt32 stride = A.GetStride();
        const Bool wide = q + 4 <= stride;
        const UInt32 rows = mRows;
        const Float* weighted = mMJ;
        Float* first = A.GetAddress(a, q);
        for (UInt32 i = 0; i < rows; ++i)
        {
            const Float* mj = weighted + i * 6;
            const Float4 sum = c0 * mj[0] + c1 * mj[1] + c2 * mj[2] + c3 * mj[3] + c4 * mj[4] + c5 * mj[5];
            Float* target = first + i * stride;
            if (wide)
            {
                Store4(target, Load4(target) + sum);
                continue;
            }
            target[0] += sum[0];
            target[1] += sum[1];
            target[2] += sum[2];
        }
        return;
    }
    for (UInt32 i = 0; i < mRows; ++i)
    {
        // The weighted row in registers: the stores into A could otherwise alias it.
        const Float* mj = mMJ + i * 6;
        const Float m0 = mj[0];
        const Float m1 = mj[1];
        const Float m2 = mj[2];
        const Float m3 = mj[3];
        const Float m4 = mj[4];
        const Float m5 = mj[5];
        Float* target = A.GetAddress(a + i, q);
        for (UInt32 j = 0; j < otherRows; ++j)
        {
            const Float* oj = otherJ + j * 6;
            target[j] += oj[0] * m0 + oj[1] * m1 + oj[2] * m2 + oj[3] * m3 + oj[4] * m4 + oj[5] * m5;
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
    Vector sum(Vector::Zero);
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
    Vector sum(Vector::Zero);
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
