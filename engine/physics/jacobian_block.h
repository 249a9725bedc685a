// Vesk::Physics::Builtin::JacobianBlock: one side of a joint's constraint rows. Per row the Jacobian J (angular
// part, then linear part) and MJ, the same row weighted by the body's inverse mass and world inverse inertia. A block
// of at most four rows also keeps J by columns (each of the six components over the rows), from which the coupling
// of two blocks takes all of the other block's rows at once.
#pragma once

#include "engine/physics/i_object.h"
#include "engine/physics/work_matrix.h"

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
    void SetAngular(UInt32 row, const Vector& v);
    void SetLinear(UInt32 row, const Vector& v);
    const Float* GetJ(UInt32 row) const { return mJ + row * 6; }
    const Float* GetMJ(UInt32 row) const { return mMJ + row * 6; }

    // MJ from the body's inverse mass and world inverse inertia, and J by columns.
    void UpdateInverseMass(const Body& body);
    // A[a + i][q + j] += sum_k other.J[j][k] * MJ[i][k]: the coupling of these rows (from a) with other's (from q).
    // Reads MJ and other's J by columns: both blocks have had UpdateInverseMass since J last changed.
    void AddCoupling(WorkMatrix& A, UInt32 a, const JacobianBlock& other, UInt32 q) const;
    // b[a + i] += J[i] . u[6 * solverIndex ...].
    void AddJTimesU(WorkVector<Float>& b, UInt32 a, const WorkVector<Float>& u, UInt32 solverIndex) const;
    // sum_j J[j] * lambda[a + j], angular part and linear part.
    Vector GetAngularForce(const WorkVector<Float>& lambda, UInt32 a) const;
    Vector GetLinearForce(const WorkVector<Float>& lambda, UInt32 a) const;

private:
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
} // namespace Vesk::Physics::Builtin
