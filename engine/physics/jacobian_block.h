// Vesk::Physics::Builtin::JacobianBlock: one side of a joint's constraint rows. Per row the Jacobian J (angular
// part, then linear part) and MJ, the same row weighted by the body's inverse mass and world inverse inertia.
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

    // MJ from the body's inverse mass and world inverse inertia.
    void UpdateInverseMass(const Body& body);
    // A[a + i][q + j] += sum_k other.J[j][k] * MJ[i][k]: the coupling of these rows (from a) with other's (from q).
    void AddCoupling(WorkMatrix& A, UInt32 a, const JacobianBlock& other, UInt32 q) const;
    // b[a + i] += J[i] . u[6 * solverIndex ...].
    void AddJTimesU(WorkVector<Float>& b, UInt32 a, const WorkVector<Float>& u, UInt32 solverIndex) const;
    // sum_j J[j] * lambda[a + j], angular part and linear part.
    Vector GetAngularForce(const WorkVector<Float>& lambda, UInt32 a) const;
    Vector GetLinearForce(const WorkVector<Float>& lambda, UInt32 a) const;

private:
    UInt32 mRows = 0;
    UInt32 mMaxRows;
    Float* mJ;
    Float* mMJ;
};
} // namespace Vesk::Physics::Builtin
