// The mixed, bounded LCP of one island step: find x and w with A x = b + w, lo <= x <= hi, and for every row
// x = lo => w >= 0, x = hi => w <= 0, lo < x < hi => w = 0. A row k with findex[k] >= 0 is a friction row whose
// bounds become +-|hi[k] * x[findex[k]]| once its normal row is solved.
//
// A pivoting (active-set) method: rows are taken one at a time and driven until they satisfy their condition,
// keeping an LDL^T factorisation of the clamped set that grows and shrinks by one row and column at a time. A is
// symmetric positive definite and only its lower triangle (row stride nskip) is read and written. Every buffer
// comes from the work memory; nothing is taken from the heap.
#pragma once

#include "engine/base/types.h"

namespace Vesk::Physics::Builtin
{
class WorkMemory;

// On return x and w are in the caller's row order; A, b, lo, hi and findex stay in the solver's final permuted
// order and lo, hi of friction rows hold the bounds that were used. w and findex may be null. The leading nub rows
// are those the caller declares unbounded; when nub >= n the system is solved directly and A and b are
// overwritten by the factors and the solution. A step of size 0 while driving a row is a degenerate pivot that
// changes the sets and goes on; where the pivoting cannot finish (cycling, or a row that nothing limits), projected
// Gauss-Seidel sweeps over all rows finish the solve from the values reached, so every row keeps a value within
// its bounds.
//
// Before pivoting, SolveLcp tries a guess of the rows held at their bounds, solving the others as one linear system
// and correcting the guess for a few rounds; when a round meets every condition the solve ends there, with A and b
// unchanged (in the caller's order) and lo, hi of friction rows holding the bounds used. With start, the entries of
// row i of A before column start[i] (at most i) are zero and need not be set: the guess reads only the band behind
// the starts, the other paths set the entries first.
void SolveLcp(WorkMemory& memory, SInt32 n, SInt32 nskip, Float* A, Float* x, Float* b, Float* w, SInt32 nub, Float* lo,
              Float* hi, SInt32* findex, const SInt32* start);
void SolveLcp(WorkMemory& memory, SInt32 n, SInt32 nskip, Float* A, Float* x, Float* b, Float* w, SInt32 nub, Float* lo,
              Float* hi, SInt32* findex);
// The pivoting alone, for problems that nub does not cover completely.
void SolveLcpByPivoting(WorkMemory& memory, SInt32 n, SInt32 nskip, Float* A, Float* x, Float* b, Float* w, SInt32 nub,
                        Float* lo, Float* hi, SInt32* findex);
} // namespace Vesk::Physics::Builtin
