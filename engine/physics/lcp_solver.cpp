#include "engine/physics/lcp_solver.h"

#include "engine/base/float_limits.h"
#include "engine/physics/ldlt.h"
#include "engine/physics/work_memory.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace Vesk::Physics::Builtin
{
namespace
{

// State of one solve. Positions 0..nC-1 form the clamped set C (x free between its bounds, w = 0, factored in L),
// positions nC..nC+nN-1 the set N (x held at a bound), position nC+nN is the row being driven, later positions
// are not considered yet. Rows move by swapping row pointers; p remembers the caller's row of every position.
class LcpSolver
{
public:
    struct Buffers
    {
        Float* L;
        Float* d;
        Float* deltaW;
        Float* Dell;
        Float* ell;
        Float** rows;
        SInt32* p;
        SInt32* C;
        UInt8* state;
        Float* coefficients;
        SInt32* first;
    };

    LcpSolver(WorkMemory& memory, SInt32 n, SInt32 nskip, SInt32 nub, Float* A, Float* x, Float* b, Float* w, Float* lo,
              Float* hi, SInt32* findex, const Buffers& buffers);

    SInt32 GetNub() const { return mNub; }
    SInt32 GetNumberOfC() const { return mNC; }
    SInt32 GetNumberOfN() const { return mNN; }

    Float RowTimesC(SInt32 i, const Float* q) const { return DotProduct(mRows[i], q, mNC); }
    Float RowTimesN(SInt32 i, const Float* q) const { return DotProduct(mRows[i] + mNC, q + mNC, mNN); }
    Float Diagonal(SInt32 i) const { return mRows[i][i]; }

    void Solve1(Float* a, SInt32 i, SInt32 dir, Bool onlyTransfer);
    void TransferToC(SInt32 i);
    void TransferNToC(SInt32 i);
    // Moves position i of C into N, held at its lower (0) or upper (1) bound.
    void TransferCToN(SInt32 i, UInt8 bound)
    {
        mState[i] = bound;
        TransferCToN(i);
    }
    void TransferCToN(SInt32 i);
    void TransferToN(SInt32 i, UInt8 bound)
    {
        mState[i] = bound;
        ++mNN;
    }
    void AddScaledToC(Float* target, const Float* source, Float s) const
    {
        for (SInt32 k = 0; k < mNC; ++k)
        {
            target[k] += s * source[k];
        }
    }
    void AddScaledToN(Float* target, const Float* source, Float s) const
    {
        for (SInt32 k = mNC; k < mNC + mNN; ++k)
        {
            target[k] += s * source[k];
        }
    }
    // q(N) += A(N, i) for dir > 0, -= otherwise.
    void AddColumnToN(Float* q, SInt32 i, SInt32 dir) const
    {
        const Float* row = mRows[i];
        for (SInt32 k = mNC; k < mNC + mNN; ++k)
        {
            q[k] += dir > 0 ? row[k] : -row[k];
        }
    }
    // p(N) := A(N, C) q(C).
    void MultiplyNC(Float* pN, const Float* q) const
    {
        for (SInt32 k = mNC; k < mNC + mNN; ++k)
        {
            pN[k] = DotProduct(mRows[k], q, mNC);
        }
    }
    void Unpermute();

    // Called once, when the loop first reaches a friction row: every friction row takes its bounds from the
    // solved value of its normal row (findex holds the caller's row numbers).
    void SetFrictionBounds(SInt32 from);

    // Finishes a solve that the pivoting could not: projected Gauss-Seidel sweeps over all rows from the values
    // reached so far (every one within its bounds), friction bounds following their normal rows, then w = A x - b.
    void Sweep();

    const UInt8* GetState() const { return mState; }

private:
    void SwapProblem(SInt32 i1, SInt32 i2, Bool fast);
    Bool IsUnbounded(SInt32 k) const
    {
        return (mFindex == nullptr || mFindex[k] < 0) && mLo[k] == -Math::FloatLimits::kInfinity &&
               mHi[k] == Math::FloatLimits::kInfinity;
    }
    Float Element(SInt32 i, SInt32 j) const { return i >= j ? mRows[i][j] : mRows[j][i]; }
    // Dell := A(i, C) in factor order, then L^-1 Dell; ell := Dell .* d.
    void ForwardSolveRow(SInt32 i);
    void AppendFactorRow(SInt32 i);

    WorkMemory& mMemory;
    SInt32 mN;
    SInt32 mNskip;
    SInt32 mNub;
    SInt32 mNC = 0;
    SInt32 mNN = 0;
    Float** mRows;
    Float* mX;
    Float* mB;
    Float* mW;
    Float* mLo;
    Float* mHi;
    Float* mL;
    Float* mD;
    Float* mDell;
    Float* mEll;
    Float* mTmp;
    UInt8* mState;
    Float* mCoefficients;
    // Per row of L, the column from which it may be non-zero (banded systems keep long runs of leading zeros).
    SInt32* mFirst;
    // The first possibly non-zero entry of Dell after the last ForwardSolveRow.
    SInt32 mDellFirst = 0;
    SInt32* mP;
    SInt32* mC;
    SInt32* mFindex;
};

LcpSolver::LcpSolver(WorkMemory& memory, SInt32 n, SInt32 nskip, SInt32 nub, Float* A, Float* x, Float* b, Float* w,
                     Float* lo, Float* hi, SInt32* findex, const Buffers& buffers)
    : mMemory(memory), mN(n), mNskip(nskip), mNub(nub), mRows(buffers.rows), mX(x), mB(b), mW(w), mLo(lo), mHi(hi),
      mL(buffers.L), mD(buffers.d), mDell(buffers.Dell), mEll(buffers.ell), mTmp(buffers.deltaW), mState(buffers.state),
      mCoefficients(buffers.coefficients), mFirst(buffers.first), mP(buffers.p), mC(buffers.C), mFindex(findex)
{
    for (SInt32 k = 0; k < n; ++k)
    {
        mX[k] = 0;
        mP[k] = k;
        mRows[k] = A + k * nskip;
        mState[k] = 0;
        // The friction coefficients in the caller's order, for the sweeps that may have to finish the solve.
        mCoefficients[k] = hi[k];
    }

    // The island counts unbounded rows joint by joint without sorting them; bring the first nub of them to the
    // front, exchanging the data itself so that the rows stay where the pointers say.
    SInt32 o = 0;
    while (o < n && IsUnbounded(o))
    {
        ++o;
    }
    SInt32 q = n - 1;
    while (q >= 0 && !IsUnbounded(q))
    {
        --q;
    }
    while (o < mNub && o < q)
    {
        SwapProblem(o, q, false);
        while (o < n && IsUnbounded(o))
        {
            ++o;
        }
        while (q >= 0 && !IsUnbounded(q))
        {
            --q;
        }
    }
    for (SInt32 k = mNub; k < n; ++k)
    {
        if (IsUnbounded(k))
        {
            SwapProblem(mNub, k, false);
            ++mNub;
        }
    }

    if (mNub > 0)
    {
        for (SInt32 j = 0; j < mNub; ++j)
        {
            std::memcpy(mL + j * nskip, mRows[j], static_cast<size_t>(j + 1) * sizeof(Float));
        }
        FactorLdlt(mL, mD, mNub, nskip, mFirst);
        std::memcpy(mX, mB, static_cast<size_t>(mNub) * sizeof(Float));
        SolveL1(mL, mX, mNub, nskip, mFirst);
        ScaleVector(mX, mD, mNub);
        SolveL1Transposed(mL, mX, mNub, nskip, mFirst);
        for (SInt32 k = 0; k < mNub; ++k)
        {
            mW[k] = 0;
            mC[k] = k;
        }
        mNC = mNub;
    }

    if (mFindex != nullptr)
    {
        SInt32 moved = 0;
        for (SInt32 k = n - 1; k >= mNub; --k)
        {
            if (mFindex[k] >= 0)
            {
                SwapProblem(k, n - 1 - moved, true);
                ++moved;
            }
        }
    }
}

void LcpSolver::SwapProblem(SInt32 i1, SInt32 i2, Bool fast)
{
    if (i1 == i2)
    {
        return;
    }
    SwapRowsAndColumns(mRows, mN, i1, i2, fast);
    std::swap(mX[i1], mX[i2]);
    std::swap(mB[i1], mB[i2]);
    std::swap(mW[i1], mW[i2]);
    std::swap(mLo[i1], mLo[i2]);
    std::swap(mHi[i1], mHi[i2]);
    std::swap(mP[i1], mP[i2]);
    std::swap(mState[i1], mState[i2]);
    if (mFindex != nullptr)
    {
        std::swap(mFindex[i1], mFindex[i2]);
    }
}

void LcpSolver::ForwardSolveRow(SInt32 i)
{
    const Float* row = mRows[i];
    for (SInt32 j = 0; j < mNub; ++j)
    {
        mDell[j] = row[j];
    }
    for (SInt32 j = mNub; j < mNC; ++j)
    {
        mDell[j] = row[mC[j]];
    }
    SInt32 from = 0;
    while (from < mNC && mDell[from] == 0)
    {
        ++from;
    }
    mDellFirst = from;
    SolveL1(mL, mDell, mNC, mNskip, from);
    for (SInt32 j = 0; j < mNC; ++j)
    {
        mEll[j] = mDell[j] * mD[j];
    }
}

void LcpSolver::Solve1(Float* a, SInt32 i, SInt32 dir, Bool onlyTransfer)
{
    if (mNC == 0)
    {
        return;
    }
    ForwardSolveRow(i);
    if (onlyTransfer)
    {
        return;
    }
    std::memcpy(mTmp, mEll, static_cast<size_t>(mNC) * sizeof(Float));
    SolveL1Transposed(mL, mTmp, mNC, mNskip, mFirst);
    for (SInt32 j = 0; j < mNC; ++j)
    {
        a[mC[j]] = dir > 0 ? -mTmp[j] : mTmp[j];
    }
}

void LcpSolver::AppendFactorRow(SInt32 i)
{
    if (mNC > 0)
    {
        std::memcpy(mL + mNC * mNskip, mEll, static_cast<size_t>(mNC) * sizeof(Float));
        mD[mNC] = Float(1) / (Diagonal(i) - DotProduct(mEll, mDell, mNC));
        mFirst[mNC] = mDellFirst;
    }
    else
    {
        mD[0] = Float(1) / Diagonal(i);
        mFirst[0] = 0;
    }
    SwapProblem(mNC, i, true);
    mC[mNC] = mNC;
    ++mNC;
}

void LcpSolver::TransferToC(SInt32 i)
{
    AppendFactorRow(i);
}

void LcpSolver::TransferNToC(SInt32 i)
{
    if (mNC > 0)
    {
        ForwardSolveRow(i);
    }
    AppendFactorRow(i);
    --mNN;
}

void LcpSolver::TransferCToN(SInt32 i)
{
    SInt32 last = -1;
    for (SInt32 j = 0; j < mNC; ++j)
    {
        if (mC[j] == mNC - 1)
        {
            last = j;
        }
        if (mC[j] != i)
        {
            continue;
        }
        LdltRemoveRowColumn(mRows, mC, mL, mD, mN, mNC, j, mNskip, nullptr, mMemory);
        // The rows below j moved up by one; the update of the trailing block may have filled it from column j.
        for (SInt32 k = j; k < mNC - 1; ++k)
        {
            const SInt32 f = mFirst[k + 1] > j ? mFirst[k + 1] - 1 : mFirst[k + 1];
            mFirst[k] = f < j ? f : j;
        }
        SInt32 k = last;
        if (k < 0)
        {
            for (k = j + 1; k < mNC && mC[k] != mNC - 1; ++k)
            {
            }
        }
        mC[k] = mC[j];
        for (SInt32 move = j; move < mNC - 1; ++move)
        {
            mC[move] = mC[move + 1];
        }
        break;
    }
    SwapProblem(i, mNC - 1, true);
    ++mNN;
    --mNC;
}

void LcpSolver::SetFrictionBounds(SInt32 from)
{
    for (SInt32 k = 0; k < mN; ++k)
    {
        mTmp[mP[k]] = mX[k];
    }
    for (SInt32 k = from; k < mN; ++k)
    {
        const Float f = mTmp[mFindex[k]];
        if (f != 0)
        {
            mHi[k] = std::fabs(mHi[k] * f);
            mLo[k] = -mHi[k];
        }
        else
        {
            mHi[k] = 0;
            mLo[k] = 0;
        }
    }
}

void LcpSolver::Sweep()
{
    constexpr SInt32 maxSweeps = 64;
    constexpr Float settled = 1e-6f;
    for (SInt32 k = 0; k < mN; ++k)
    {
        mTmp[mP[k]] = mX[k];
    }
    for (SInt32 sweep = 0; sweep < maxSweeps; ++sweep)
    {
        Float largestChange = 0;
        Float largest = 0;
        for (SInt32 k = 0; k < mN; ++k)
        {
            if (mFindex != nullptr && mFindex[k] >= 0)
            {
                const Float f = mTmp[mFindex[k]];
                mHi[k] = f != 0 ? std::fabs(mCoefficients[mP[k]] * f) : 0;
                mLo[k] = -mHi[k];
            }
            Float sum = 0;
            for (SInt32 j = 0; j < mN; ++j)
            {
                sum += j != k ? Element(k, j) * mX[j] : 0;
            }
            Float value = (mB[k] - sum) / mRows[k][k];
            value = value < mLo[k] ? mLo[k] : (value > mHi[k] ? mHi[k] : value);
            const Float change = std::fabs(value - mX[k]);
            largestChange = change > largestChange ? change : largestChange;
            largest = std::fabs(value) > largest ? std::fabs(value) : largest;
            mX[k] = value;
            mTmp[mP[k]] = value;
        }
        if (largestChange <= settled * (1 + largest))
        {
            break;
        }
    }
    for (SInt32 k = 0; k < mN; ++k)
    {
        Float sum = 0;
        for (SInt32 j = 0; j < mN; ++j)
        {
            sum += Element(k, j) * mX[j];
        }
        mW[k] = sum - mB[k];
    }
}

void LcpSolver::Unpermute()
{
    std::memcpy(mTmp, mX, static_cast<size_t>(mN) * sizeof(Float));
    for (SInt32 k = 0; k < mN; ++k)
    {
        mX[mP[k]] = mTmp[k];
    }
    std::memcpy(mTmp, mW, static_cast<size_t>(mN) * sizeof(Float));
    for (SInt32 k = 0; k < mN; ++k)
    {
        mW[mP[k]] = mTmp[k];
    }
}

enum class Command
{
    JoinC,
    ToLowerBound,
    ToUpperBound,
    NToC,
    CToLowerBound,
    CToUpperBound,
};

template <typename T> T* Take(WorkMemory& memory, SInt32 count)
{
    return reinterpret_cast<T*>(memory.Allocate(static_cast<UInt32>(count) * sizeof(T), false));
}

// Held state of a row in the first try: free (solved with the others), at its lower bound, at its upper bound,
// or left out at zero (friction rows while the normal rows are solved).
enum Held : UInt8
{
    kFree,
    kAtLower,
    kAtUpper,
    kLeftOut,
};

// The first try at a solve, by guessing which rows sit at a bound: the rows taken as free are solved as one linear
// system in the caller's row order (joints that follow each other keep the system banded, and the factorisation
// pays only for the band), rows whose result breaks their conditions change sides, and the next round solves
// again. The pivoting's own order is kept in two stages: first the rows without a friction index alone (friction
// rows at zero), which gives the normal forces from which the friction rows take their bounds; then all rows
// within those bounds. Each stage has one solution (A is positive definite), the one the pivoting reaches too.
class GuessSolver
{
public:
    GuessSolver(WorkMemory& memory, SInt32 n, SInt32 nskip, const Float* A, const SInt32* start, const Float* b,
                Float* x, Float* w, const Float* lo, const Float* hi)
        : mN(n), mNskip(nskip), mStride((n + 3) & ~3), mA(A), mStart(start), mB(b), mX(x), mW(w), mLo(lo), mHi(hi),
          mHeld(Take<UInt8>(memory, n)), mRows(Take<SInt32>(memory, n)), mFirst(Take<SInt32>(memory, n)),
          mLStart(Take<SInt32>(memory, n)), mSet(Take<SInt32>(memory, n)), mL(Take<Float>(memory, n * mStride)),
          mD(Take<Float>(memory, n)), mR(Take<Float>(memory, n))
    {
    }

    UInt8* GetHeld() { return mHeld; }

    // Rounds of solving and moving rows across until every row that is not left out meets its conditions; false
    // when the rounds run out. A row whose bounds are equal stays held at them. Each round factorises the free
    // rows anew, so the rounds are few: a guess that needs more leaves the problem to the pivoting.
    Bool Run()
    {
        constexpr SInt32 kRounds = 4;
        for (SInt32 round = 0; round < kRounds; ++round)
        {
            SolveFree();
            Bool finite = true;
            if (!MoveAcross(finite))
            {
                return finite;
            }
            if (!finite)
            {
                return false;
            }
        }
        return false;
    }

private:
    // Entries before a row's start are zero.
    Float Element(SInt32 i, SInt32 j) const
    {
        const SInt32 row = i >= j ? i : j;
        const SInt32 column = i >= j ? j : i;
        return mStart != nullptr && column < mStart[row] ? Float(0) : mA[row * mNskip + column];
    }

    // The loops keep the members in locals: a store through a byte pointer (the held states) could otherwise change
    // any of them, and each would be loaded again in every round of the loop.
    void SolveFree()
    {
        const SInt32 n = mN;
        const UInt8* held = mHeld;
        SInt32* rows = mRows;
        Float* x = mX;
        // The free rows from the front of the list, the held rows with a value other than 0 from its back.
        SInt32 m = 0;
        SInt32 pushing = n;
        for (SInt32 k = 0; k < n; ++k)
        {
            if (held[k] == kFree)
            {
                rows[m++] = k;
                continue;
            }
            x[k] = held[k] == kAtLower ? mLo[k] : (held[k] == kAtUpper ? mHi[k] : Float(0));
            if (x[k] != 0)
            {
                rows[--pushing] = k;
            }
        }
        // Each free row's first entry in the free rows' system (the first free row at or after its start in A),
        // and below it how far back its entries must be set for the factorisation (see FactorLdltSolving): only
        // the band is copied.
        const SInt32* start = mStart;
        SInt32* lStart = mLStart;
        SInt32* set = mSet;
        SInt32 position = 0;
        for (SInt32 i = 0; i < m; ++i)
        {
            const SInt32 known = start != nullptr ? start[rows[i]] : 0;
            if (m == n)
            {
                lStart[i] = known;
                continue;
            }
            // The starts mostly grow with the rows: walk on from the last row's position.
            if (position > 0 && rows[position - 1] >= known)
            {
                position = static_cast<SInt32>(std::lower_bound(rows, rows + position, known) - rows);
            }
            while (rows[position] < known)
            {
                ++position;
            }
            lStart[i] = position;
        }
        SInt32 lowest = m;
        for (SInt32 i = m - 1; i >= 0; --i)
        {
            lowest = lStart[i] < lowest ? lStart[i] : lowest;
            set[i] = lowest;
        }
        const Float* A = mA;
        const SInt32 nskip = mNskip;
        const SInt32 stride = mStride;
        Float* L = mL;
        Float* r = mR;
        for (SInt32 i = 0; i < m; ++i)
        {
            const SInt32 back = (i & ~3) - 4;
            const SInt32 zeroFrom = set[back > 0 ? back : 0] & ~3;
            const SInt32 from = lStart[i];
            const Float* row = A + rows[i] * nskip;
            Float* target = L + i * stride;
            for (SInt32 j = zeroFrom; j < from; ++j)
            {
                target[j] = 0;
            }
            if (m == n)
            {
                std::memcpy(target + from, row + from, static_cast<size_t>(i + 1 - from) * sizeof(Float));
            }
            else
            {
                for (SInt32 j = from; j <= i; ++j)
                {
                    target[j] = row[rows[j]];
                }
            }
            Float rhs = mB[rows[i]];
            for (SInt32 h = pushing; h < n; ++h)
            {
                rhs -= Element(rows[i], rows[h]) * x[rows[h]];
            }
            r[i] = rhs;
        }
        FactorLdltSolving(L, mD, m, stride, mFirst, r, lStart);
        ScaleVector(r, mD, m);
        SolveL1Transposed(L, r, m, stride, mFirst);
        for (SInt32 i = 0; i < m; ++i)
        {
            x[rows[i]] = r[i];
        }
    }

    // Checks every row and moves those that break their conditions; true when any moved. w of every row that is
    // not left out is set; finite turns false when a free row's value is not finite.
    Bool MoveAcross(Bool& finite)
    {
        const SInt32 n = mN;
        UInt8* held = mHeld;
        const Float* x = mX;
        Float* w = mW;
        const Float* lo = mLo;
        const Float* hi = mHi;
        Bool moved = false;
        Bool allFinite = true;
        for (SInt32 k = 0; k < n; ++k)
        {
            const UInt8 state = held[k];
            if (state == kLeftOut)
            {
                continue;
            }
            if (state == kFree)
            {
                w[k] = 0;
                allFinite = allFinite && std::isfinite(x[k]);
                if (!(x[k] >= lo[k]))
                {
                    held[k] = kAtLower;
                    moved = true;
                }
                else if (!(x[k] <= hi[k]))
                {
                    held[k] = kAtUpper;
                    moved = true;
                }
                continue;
            }
            Float sum = -mB[k];
            for (SInt32 j = 0; j < n; ++j)
            {
                sum += Element(k, j) * x[j];
            }
            w[k] = sum;
            if (lo[k] != hi[k] && ((state == kAtLower && !(sum >= 0)) || (state == kAtUpper && !(sum <= 0))))
            {
                held[k] = kFree;
                moved = true;
            }
        }
        finite = finite && allFinite;
        return moved;
    }

    SInt32 mN;
    SInt32 mNskip;
    SInt32 mStride;
    const Float* mA;
    const SInt32* mStart;
    const Float* mB;
    Float* mX;
    Float* mW;
    const Float* mLo;
    const Float* mHi;
    UInt8* mHeld;
    SInt32* mRows;
    SInt32* mFirst;
    SInt32* mLStart;
    SInt32* mSet;
    Float* mL;
    Float* mD;
    Float* mR;
};

// True when the guess met every condition: x, w and the friction rows' bounds are then final. False leaves the
// solve to the pivoting with A, b, lo, hi and findex as they came.
Bool SolveFromGuess(WorkMemory& memory, SInt32 n, SInt32 nskip, const Float* A, const SInt32* start, Float* x,
                    const Float* b, Float* w, Float* lo, Float* hi, const SInt32* findex)
{
    Float* boundLo = Take<Float>(memory, n);
    Float* boundHi = Take<Float>(memory, n);
    std::memcpy(boundLo, lo, static_cast<size_t>(n) * sizeof(Float));
    std::memcpy(boundHi, hi, static_cast<size_t>(n) * sizeof(Float));
    GuessSolver guess(memory, n, nskip, A, start, b, x, w, boundLo, boundHi);
    UInt8* held = guess.GetHeld();
    Bool friction = false;
    for (SInt32 k = 0; k < n; ++k)
    {
        const Bool isFriction = findex != nullptr && findex[k] >= 0;
        held[k] = isFriction ? kLeftOut : kFree;
        friction = friction || isFriction;
    }
    if (!guess.Run())
    {
        return false;
    }
    if (friction)
    {
        for (SInt32 k = 0; k < n; ++k)
        {
            if (findex != nullptr && findex[k] >= 0)
            {
                const Float f = x[findex[k]];
                boundHi[k] = f != 0 ? std::fabs(hi[k] * f) : 0;
                boundLo[k] = -boundHi[k];
                held[k] = boundHi[k] == 0 ? kAtLower : kFree;
            }
        }
        if (!guess.Run())
        {
            return false;
        }
    }
    std::memcpy(lo, boundLo, static_cast<size_t>(n) * sizeof(Float));
    std::memcpy(hi, boundHi, static_cast<size_t>(n) * sizeof(Float));
    return true;
}

// Drives every row from the first bounded one. A step of size 0 (or below, where rounding left a row a hair past
// its bound) is a degenerate pivot: the sets change and x stays. False when the pivoting cannot finish: a row
// that no candidate limits, or more degenerate pivots on one row than could happen without cycling; the caller
// then sweeps.
Bool RunMainLoop(LcpSolver& s, SInt32 n, Float* x, Float* w, const Float* b, const Float* lo, const Float* hi,
                 const SInt32* findex, Float* deltaX, Float* deltaW)
{
    const SInt32 degenerateLimit = n + 8;
    Bool frictionBoundsSet = false;
    for (SInt32 i = s.GetNub(); i < n; ++i)
    {
        if (!frictionBoundsSet && findex != nullptr && findex[i] >= 0)
        {
            s.SetFrictionBounds(i);
            frictionBoundsSet = true;
        }
        w[i] = s.RowTimesC(i, x) + s.RowTimesN(i, x) - b[i];

        if (lo[i] == 0 && w[i] >= 0)
        {
            s.TransferToN(i, 0);
            continue;
        }
        if (hi[i] == 0 && w[i] <= 0)
        {
            s.TransferToN(i, 1);
            continue;
        }
        if (w[i] == 0)
        {
            s.Solve1(deltaX, i, 0, true);
            s.TransferToC(i);
            continue;
        }
        SInt32 degenerate = 0;
        for (;;)
        {
            const SInt32 dir = w[i] <= 0 ? 1 : -1;
            const Float dirf = dir > 0 ? Float(1) : Float(-1);
            s.Solve1(deltaX, i, dir, false);
            s.MultiplyNC(deltaW, deltaX);
            s.AddColumnToN(deltaW, i, dir);
            deltaW[i] = s.RowTimesC(i, deltaX) + dirf * s.Diagonal(i);

            // w[i] moves towards 0 only while deltaW[i] has the sign of dir (always, for a positive definite A).
            Float step = deltaW[i] * dirf > 0 ? -w[i] / deltaW[i] : Math::FloatLimits::kInfinity;
            Command command = Command::JoinC;
            SInt32 si = 0;
            if (dir > 0 && hi[i] < Math::FloatLimits::kInfinity)
            {
                const Float s2 = (hi[i] - x[i]) * dirf;
                if (s2 < step)
                {
                    step = s2;
                    command = Command::ToUpperBound;
                }
            }
            if (dir < 0 && lo[i] > -Math::FloatLimits::kInfinity)
            {
                const Float s2 = (lo[i] - x[i]) * dirf;
                if (s2 < step)
                {
                    step = s2;
                    command = Command::ToLowerBound;
                }
            }
            const SInt32 nC = s.GetNumberOfC();
            const SInt32 nN = s.GetNumberOfN();
            const UInt8* state = s.GetState();
            for (SInt32 k = nC; k < nC + nN; ++k)
            {
                const Bool wrongWay = state[k] == 1 ? deltaW[k] > 0 : deltaW[k] < 0;
                if (wrongWay && !(lo[k] == 0 && hi[k] == 0))
                {
                    const Float s2 = -w[k] / deltaW[k];
                    if (s2 < step)
                    {
                        step = s2;
                        command = Command::NToC;
                        si = k;
                    }
                }
            }
            for (SInt32 k = s.GetNub(); k < nC; ++k)
            {
                if (deltaX[k] < 0 && lo[k] > -Math::FloatLimits::kInfinity)
                {
                    const Float s2 = (lo[k] - x[k]) / deltaX[k];
                    if (s2 < step)
                    {
                        step = s2;
                        command = Command::CToLowerBound;
                        si = k;
                    }
                }
                if (deltaX[k] > 0 && hi[k] < Math::FloatLimits::kInfinity)
                {
                    const Float s2 = (hi[k] - x[k]) / deltaX[k];
                    if (s2 < step)
                    {
                        step = s2;
                        command = Command::CToUpperBound;
                        si = k;
                    }
                }
            }

            if (step == Math::FloatLimits::kInfinity || step != step)
            {
                return false;
            }
            if (step > 0)
            {
                s.AddScaledToC(x, deltaX, step);
                x[i] += step * dirf;
                s.AddScaledToN(w, deltaW, step);
                w[i] += step * deltaW[i];
            }
            else if (++degenerate > degenerateLimit)
            {
                return false;
            }

            Bool done = true;
            switch (command)
            {
            case Command::JoinC:
                w[i] = 0;
                s.TransferToC(i);
                break;
            case Command::ToLowerBound:
                x[i] = lo[i];
                s.TransferToN(i, 0);
                break;
            case Command::ToUpperBound:
                x[i] = hi[i];
                s.TransferToN(i, 1);
                break;
            case Command::NToC:
                w[si] = 0;
                s.TransferNToC(si);
                done = false;
                break;
            case Command::CToLowerBound:
                x[si] = lo[si];
                s.TransferCToN(si, 0);
                done = false;
                break;
            case Command::CToUpperBound:
                x[si] = hi[si];
                s.TransferCToN(si, 1);
                done = false;
                break;
            }
            if (done)
            {
                break;
            }
        }
    }
    return true;
}
} // namespace

void SolveLcp(WorkMemory& memory, SInt32 n, SInt32 nskip, Float* A, Float* x, Float* b, Float* w, SInt32 nub, Float* lo,
              Float* hi, SInt32* findex, const SInt32* start)
{
    if (n <= 0)
    {
        return;
    }
    // The paths below other than the guess read whole rows: the entries before each row's start become the
    // zeros they stand for.
    const auto clearLeading = [&]
    {
        for (SInt32 i = 0; start != nullptr && i < n; ++i)
        {
            std::memset(A + i * nskip, 0, static_cast<size_t>(start[i]) * sizeof(Float));
        }
    };
    if (nub >= n)
    {
        clearLeading();
        Float* d = reinterpret_cast<Float*>(memory.Allocate(static_cast<UInt32>(n) * sizeof(Float), true));
        SInt32* first = Take<SInt32>(memory, n);
        FactorLdltSolving(A, d, n, nskip, first, b);
        ScaleVector(b, d, n);
        SolveL1Transposed(A, b, n, nskip, first);
        std::memcpy(x, b, static_cast<size_t>(n) * sizeof(Float));
        memory.Free(first);
        memory.Free(d);
        return;
    }

    // Every block of the solve goes back at its end.
    const WorkMemory::Mark mark = memory.GetMark();
    Float* ownW = w != nullptr ? w : Take<Float>(memory, n);
    const Bool guessed = SolveFromGuess(memory, n, nskip, A, start, x, b, ownW, lo, hi, findex);
    memory.Release(mark);
    if (!guessed)
    {
        clearLeading();
        SolveLcpByPivoting(memory, n, nskip, A, x, b, w, nub, lo, hi, findex);
    }
}

void SolveLcp(WorkMemory& memory, SInt32 n, SInt32 nskip, Float* A, Float* x, Float* b, Float* w, SInt32 nub, Float* lo,
              Float* hi, SInt32* findex)
{
    SolveLcp(memory, n, nskip, A, x, b, w, nub, lo, hi, findex, nullptr);
}

void SolveLcpByPivoting(WorkMemory& memory, SInt32 n, SInt32 nskip, Float* A, Float* x, Float* b, Float* w, SInt32 nub,
                        Float* lo, Float* hi, SInt32* findex)
{
    if (n <= 0)
    {
        return;
    }
    const WorkMemory::Mark mark = memory.GetMark();
    if (w == nullptr)
    {
        w = Take<Float>(memory, n);
    }
    LcpSolver::Buffers buffers;
    buffers.L = Take<Float>(memory, n * nskip);
    buffers.d = Take<Float>(memory, n);
    buffers.deltaW = Take<Float>(memory, n);
    Float* deltaX = Take<Float>(memory, n);
    buffers.Dell = Take<Float>(memory, n);
    buffers.ell = Take<Float>(memory, n);
    buffers.rows = Take<Float*>(memory, n);
    buffers.p = Take<SInt32>(memory, n);
    buffers.C = Take<SInt32>(memory, n);
    buffers.coefficients = Take<Float>(memory, n);
    buffers.first = Take<SInt32>(memory, n);
    buffers.state = Take<UInt8>(memory, n);

    LcpSolver solver(memory, n, nskip, nub, A, x, b, w, lo, hi, findex, buffers);
    if (!RunMainLoop(solver, n, x, w, b, lo, hi, findex, deltaX, buffers.deltaW))
    {
        solver.Sweep();
    }
    solver.Unpermute();

    memory.Release(mark);
}
} // namespace Vesk::Physics::Builtin
