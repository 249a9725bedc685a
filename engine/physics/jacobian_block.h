// Vesk::Physics::Builtin::JacobianBlock: one side of a joint's constraint rows. Per row the Jacobian J (angular
// part, then linear part) and MJ, the same row weighted by the body's inverse mass and world inverse inertia. A block
// of at most four rows also keeps J by columns (each of the six components over the rows), from which the coupling
// of two blocks takes all of the other block's rows at once.
#pragma once

#include "engine/physics/i_object.h"
#include "engine/physics/work_matrix.h"

#include <cstring>

namespace Vesk::Physics::Builtin
{
class Body;

class JacobianBlock
{
public:
    explicit JacobianBlock(UInt32 maxRows);
    ~JacobianBlock();
    JacobianBlock(const JacobianBlock&) = delete;
    JacobianBlock& operator=(const JacobianBlock&) = delete;

    UInt32 GetRows() const { return mRows; }
    // At most the row count given at construction.
    void SetRows(UInt32 rows) { mRows = rows < mMaxRows ? rows : mMaxRows; }
    void SetAngular(UInt32 row, UInt32 axis, Float value) { mJ[row * 6 + axis] = value; }
    void SetLinear(UInt32 row, UInt32 axis, Float value) { mJ[row * 6 + 3 + axis] = value; }
    void SetAngular(UInt32 row, const Vector& v)
    {
        Float* j = mJ + row * 6;
        j[0] = v.x;
        j[1] = v.y;
        j[2] = v.z;
    }
    void SetLinear(UInt32 row, const Vector& v)
    {
        Float* j = mJ + row * 6 + 3;
        j[0] = v.x;
        j[1] = v.y;
        j[2] = v.z;
    }
    const Float* GetJ(UInt32 row) const { return mJ + row * 6; }
    const Float* GetMJ(UInt32 row) const { return mMJ + row * 6; }

    // MJ from the body's inverse mass and world inverse inertia, and J by columns.
    void UpdateInverseMass(const Body& body);
    // A[a + i][q + j] += sum_k other.J[j][k] * MJ[i][k]: the coupling of these rows (from a) with other's (from q).
    // Reads MJ and other's J by columns: both blocks have had UpdateInverseMass since J last changed.
    void AddCoupling(WorkMatrix& A, UInt32 a, const JacobianBlock& other, UInt32 q) const;
    // AddCoupling with each of count blocks of three rows (this block may be one of them), others[p] from column
    // offsets[p] <= a; this block has three rows. The same sums, row
    // by row: each weighted entry is broadcast once for all the blocks.
    void AddCouplingsOfThree(WorkMatrix& A, UInt32 a, const JacobianBlock* const* others, const UInt32* offsets,
                             UInt32 count) const;
    // Whether AddCouplingsOfThree takes this block as one of the others.
    Bool HasThreeRows() const { return mRows == 3; }
    // b[a + i] += J[i] . u[6 * solverIndex ...]. A block of up to four rows reads J by columns: it has had
    // UpdateInverseMass since J last changed.
    void AddJTimesU(WorkVector<Float>& b, UInt32 a, const WorkVector<Float>& u, UInt32 solverIndex) const;
    // sum_j J[j] * lambda[a + j], angular part and linear part, in one pass over the rows (in the header: every
    // joint side asks for them after each solve). Each component as a lane of a group of four (the group of the
    // linear part starts one entry early), summed over the rows in order.
    void GetForces(const WorkVector<Float>& lambda, UInt32 a, Vector& angular, Vector& linear) const
    {
        Float4 angularSum = {0, 0, 0, 0};
        Float4 linearSum = {0, 0, 0, 0};
        for (UInt32 i = 0; i < mRows; ++i)
        {
            const Float l = lambda.Get(a + i);
            angularSum += Load4(mJ + i * 6) * l;
            linearSum += Load4(mJ + i * 6 + 2) * l;
        }
        angular = Vector(angularSum[0], angularSum[1], angularSum[2], 0);
        linear = Vector(linearSum[1], linearSum[2], linearSum[3], 0);
    }

private:
    // Four floats as one value of the compiler's vector extension.
    using Float4 = Float __attribute__((vector_size(16)));
    using Float2 = Float __attribute__((vector_size(8)));
    static Float4 Load4(const Float* p)
    {
        Float4 v;
        std::memcpy(&v, p, sizeof(v));
        return v;
    }
    static void Store4(Float* p, Float4 v) { std::memcpy(p, &v, sizeof(v)); }

    // Blocks of up to kInlineRows rows (every joint of ours) keep J and MJ in the object itself, next to the
    // columns: the coupling loops touch one object per block instead of three.
    static constexpr UInt32 kInlineRows = 6;

    UInt32 mRows = 0;
    UInt32 mMaxRows;
    Float* mJ;
    Float* mMJ;
    Float mInline[2 * kInlineRows * 6] = {};
    // Component k of rows 0..3 at [4 k .. 4 k + 3]; rows past the count are zero. Kept for up to four rows.
    alignas(16) Float mJByColumns[24] = {};
};

// In the header: the assembly calls it for every pair of blocks that share a body, and the call would cost a good
// part of the block's own work.
inline void JacobianBlock::AddCoupling(WorkMatrix& A, UInt32 a, const JacobianBlock& other, UInt32 q) const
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

inline void JacobianBlock::AddCouplingsOfThree(WorkMatrix& A, UInt32 a, const JacobianBlock* const* others,
                                               const UInt32* offsets, UInt32 count) const
{
    const Float* weighted = mMJ;
    for (UInt32 i = 0; i < 3; ++i)
    {
        const Float* mj = weighted + i * 6;
        const Float4 m0 = {mj[0], mj[0], mj[0], mj[0]};
        const Float4 m1 = {mj[1], mj[1], mj[1], mj[1]};
        const Float4 m2 = {mj[2], mj[2], mj[2], mj[2]};
        const Float4 m3 = {mj[3], mj[3], mj[3], mj[3]};
        const Float4 m4 = {mj[4], mj[4], mj[4], mj[4]};
        const Float4 m5 = {mj[5], mj[5], mj[5], mj[5]};
        Float* row = A.GetAddress(a + i, 0);
        for (UInt32 p = 0; p < count; ++p)
        {
            // The fourth lane of every column is zero; only the first three are added.
            const Float* columns = others[p]->mJByColumns;
            const Float4 sum = Load4(columns) * m0 + Load4(columns + 4) * m1 + Load4(columns + 8) * m2 +
                               Load4(columns + 12) * m3 + Load4(columns + 16) * m4 + Load4(columns + 20) * m5;
            // Three entries, not a group of four: blocks side by side would load what the store before has only
            // partly written, which the processor cannot forward.
            Float* target = row + offsets[p];
            Float2 pair;
            std::memcpy(&pair, target, sizeof(pair));
            pair += Float2{sum[0], sum[1]};
            std::memcpy(target, &pair, sizeof(pair));
            target[2] += sum[2];
        }
    }
}
} // namespace Vesk::Physics::Builtin
