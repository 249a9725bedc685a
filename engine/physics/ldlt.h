// Dense kernels of the constraint solver on row-major lower triangles with row stride nskip (a multiple of 4):
// the in-place LDL^T factorisation, unit triangular solves, and the rank updates that add or remove one row and
// column of a factorisation. d always holds the reciprocals of the pivots. Single precision throughout; nothing
// tests for a zero pivot, the callers' matrices are positive definite.
#pragma once

#include "engine/base/types.h"

namespace Vesk::Physics::Builtin
{
class WorkMemory;

// A = L D L^T in place (A is matrix): the strict lower triangle of A becomes L, d[i] = 1 / D[i]. Each row's leading
// zeros stay zeros of L and cost nothing; with first, first[i] receives the column of row i's first possibly non-zero
// entry.
void FactorLdlt(Float* matrix, Float* d, SInt32 n, SInt32 nskip, SInt32* first = nullptr);
// The same, and b := L^-1 b along the way (each entry of b as soon as its row of L is made), which saves the
// separate pass of SolveL1 over L. With start, row i is read from column start[i] on and its entries before are
// taken as zero; those from column (min of start[k] for k >= (i & ~3) - 4) & ~3 on must be set (zero before
// start[i]), since four rows at a time share their reads.
void FactorLdltSolving(Float* matrix, Float* d, SInt32 n, SInt32 nskip, SInt32* first, Float* b,
                       const SInt32* start = nullptr);
// b := L^-1 b for the unit lower triangular L (lower); leading zeros of b cost nothing.
void SolveL1(const Float* lower, Float* b, SInt32 n, SInt32 nskip);
// The same with row k of L zero before column first[k] (as FactorLdlt leaves it).
void SolveL1(const Float* lower, Float* b, SInt32 n, SInt32 nskip, const SInt32* first);
// The same when b[0..from-1] are known to be zero.
void SolveL1(const Float* lower, Float* b, SInt32 n, SInt32 nskip, SInt32 from);
// b := L^-T b. With first, row k of L is zero before column first[k].
void SolveL1Transposed(const Float* lower, Float* b, SInt32 n, SInt32 nskip, const SInt32* first = nullptr);
// a[k] *= d[k].
void ScaleVector(Float* a, const Float* d, SInt32 n);
Float DotProduct(const Float* a, const Float* b, SInt32 n);

// Updates the factors of the n x n matrix M to those of M plus a on its first row and column (a[0] added once to
// the corner). Column 0 of L and d[0] are left as they were: the callers remove that row next. scratch holds
// 2 * nskip floats; without it the line "LCP error" is printed and nothing changes.
void AddToFirstRowColumn(Float* L, Float* d, const Float* a, SInt32 n, SInt32 nskip, Float* scratch);

// Removes factor position r from the m x m factorisation of A(C, C), A given by its row pointers (lower triangle,
// larger index as the row). L and d keep their stride; the last row of L and d[m - 1] are undefined afterwards.
// scratch holds 2 * nskip + m floats; without it the block is taken from the work memory and given back.
void LdltRemoveRowColumn(Float* const* rows, const SInt32* C, Float* L, Float* d, SInt32 n, SInt32 m, SInt32 r,
                         SInt32 nskip, Float* scratch, WorkMemory& memory);

// Exchanges rows and columns i1 and i2 of the symmetric matrix held as the lower triangle behind the row
// pointers R. With fast the two row pointers are exchanged, else the leading i2 + 1 values of the rows.
void SwapRowsAndColumns(Float** R, SInt32 n, SInt32 i1, SInt32 i2, Bool fast);
} // namespace Vesk::Physics::Builtin
