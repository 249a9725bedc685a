// Vesk::Physics::Builtin::WorkMatrix: a dense row-major Float matrix in the simulator's work memory, in which the
// island step assembles the system matrix of its constraint rows and solves the LCP. Rows and columns are padded
// to multiples of 4; the padded column count is the row stride.
#pragma once

#include "engine/physics/work_vector.h"

namespace Vesk::Physics::Builtin
{
class WorkMatrix
{
public:
    WorkMatrix(WorkMemory& memory, UInt32 rows, UInt32 columns, Bool clear);
    WorkMatrix(const WorkMatrix&) = delete;
    WorkMatrix& operator=(const WorkMatrix&) = delete;

    UInt32 GetRows() const { return mRows; }
    UInt32 GetColumns() const { return mColumns; }
    UInt32 GetStride() const { return mPaddedColumns; }
    Float Get(UInt32 row, UInt32 column) const { return mData[row * mPaddedColumns + column]; }
    void Set(UInt32 row, UInt32 column, Float value) { mData[row * mPaddedColumns + column] = value; }
    Float* GetAddress(UInt32 row, UInt32 column) { return mData + row * mPaddedColumns + column; }

    // A[k][k] += v[k] for k below the row count.
    void AddToDiagonal(const WorkVector<Float>& v);
    // Solves the LCP with this matrix as A (lower triangle); see lcp_solver.h for what each argument carries. With
    // start, row i's entries before column start[i] are zero and need not be set.
    void SolveLcp(WorkVector<Float>& b, WorkVector<Float>& x, WorkVector<Float>& w, WorkVector<Float>& lo,
                  WorkVector<Float>& hi, WorkVector<SInt32>& findex, UInt32 nub, const SInt32* start = nullptr);

    // Utilities that the step does not use.
    void Print() const;
    void MultiplyVector(const WorkVector<Float>& v, WorkVector<Float>& out) const;
    void MultiplyTransposedVector(const WorkVector<Float>& v, WorkVector<Float>& out) const;
    // Gaussian elimination with partial pivoting; out stays zero when a pivot other than the last is below the
    // float epsilon.
    void SolveGauss(const WorkVector<Float>& b, WorkVector<Float>& out) const;

private:
    WorkMemory& mMemory;
    UInt32 mRows;
    UInt32 mColumns;
    UInt32 mPaddedRows;
    UInt32 mPaddedColumns;
    Float* mData;
};
} // namespace Vesk::Physics::Builtin
