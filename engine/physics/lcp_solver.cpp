#include "engine/physics/lcp_solver.h"

#include "engine/base/float_limits.h"
#include "engine/physics/ldlt.h"
#include "engine/physics/work_memory.h"

#include <cmath>
#include <cstring>
#include <utility>

namespace Vesk::Physics::Builtin
{
namespace
{
constexpr Float Infinity = Math::FloatLimits::Infinity;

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

    const UInt8* GetState() const { return mState; }

private:
    void SwapProblem(SInt32 i1, SInt32 i2, Bool fast);
    Bool IsUnbounded(SInt32 k) const
    {
        return (mFindex == nullptr || mFindex[k] < 0) && mLo[k] == -Infinity && mHi[k] == Infinity;
    }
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
    SInt32* mP;
    SInt32* mC;
    SInt32* mFindex;
};

LcpSolver::LcpSolver(WorkMemory& memory, SInt32 n, SInt32 nskip, SInt32 nub, Float* A, Float* x, Float* b, Float* w,
                     Float* lo, Float* hi, SInt32* findex, const Buffers& buffers)
    : mMemory(memory), mN(n), mNskip(nskip), mNub(nub), mRows(buffers.rows), mX(x), mB(b), mW(w), mLo(lo), mHi(hi),
      mL(buffers.L), mD(buffers.d), mDell(buffers.Dell), mEll(buffers.ell), mTmp(buffers.deltaW), mState(buffers.state),
      mP(buffers.p), mC(buffers.C), mFindex(findex)
{
    for (SInt32 k = 0; k < n; ++k)
    {
        mX[k] = 0;
        mP[k] = k;
        mRows[k] = A + k * nskip;
        mState[k] = 0;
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
        FactorLdlt(mL, mD, mNub, nskip);
        std::memcpy(mX, mB, static_cast<size_t>(mNub) * sizeof(Float));
        SolveL1(mL, mX, mNub, nskip);
        ScaleVector(mX, mD, mNub);
        SolveL1Transposed(mL, mX, mNub, nskip);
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
    SolveL1(mL, mDell, mNC, mNskip);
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
    SolveL1Transposed(mL, mTmp, mNC, mNskip);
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
    }
    else
    {
        mD[0] = Float(1) / Diagonal(i);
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

// Drives every row from the first bounded one; false when a step size of 0 or less ended the solve.
void RunMainLoop(LcpSolver& s, SInt32 n, Float* x, Float* w, const Float* b, const Float* lo, const Float* hi,
                 const SInt32* findex, Float* deltaX, Float* deltaW)
{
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
        for (;;)
        {
            const SInt32 dir = w[i] <= 0 ? 1 : -1;
            const Float dirf = dir > 0 ? Float(1) : Float(-1);
            s.Solve1(deltaX, i, dir, false);
            s.MultiplyNC(deltaW, deltaX);
            s.AddColumnToN(deltaW, i, dir);
            deltaW[i] = s.RowTimesC(i, deltaX) + dirf * s.Diagonal(i);

            Float step = -w[i] / deltaW[i];
            Command command = Command::JoinC;
            SInt32 si = 0;
            if (dir > 0 && hi[i] < Infinity)
            {
                const Float s2 = (hi[i] - x[i]) * dirf;
                if (s2 < step)
                {
                    step = s2;
                    command = Command::ToUpperBound;
                }
            }
            if (dir < 0 && lo[i] > -Infinity)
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
                if (deltaX[k] < 0 && lo[k] > -Infinity)
                {
                    const Float s2 = (lo[k] - x[k]) / deltaX[k];
                    if (s2 < step)
                    {
                        step = s2;
                        command = Command::CToLowerBound;
                        si = k;
                    }
                }
                if (deltaX[k] > 0 && hi[k] < Infinity)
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

            if (step <= 0)
            {
                for (SInt32 k = i; k < n; ++k)
                {
                    x[k] = 0;
                    w[k] = 0;
                }
                return;
            }

            s.AddScaledToC(x, deltaX, step);
            x[i] += step * dirf;
            s.AddScaledToN(w, deltaW, step);
            w[i] += step * deltaW[i];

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
}
} // namespace

void SolveLcp(WorkMemory& memory, SInt32 n, SInt32 nskip, Float* A, Float* x, Float* b, Float* w, SInt32 nub, Float* lo,
              Float* hi, SInt32* findex)
{
    if (n <= 0)
    {
        return;
    }
    if (nub >= n)
    {
        Float* d = reinterpret_cast<Float*>(memory.Allocate(static_cast<UInt32>(n) * sizeof(Float), true));
        FactorLdlt(A, d, n, nskip);
        SolveL1(A, b, n, nskip);
        ScaleVector(b, d, n);
        SolveL1Transposed(A, b, n, nskip);
        std::memcpy(x, b, static_cast<size_t>(n) * sizeof(Float));
        memory.Free(d);
        return;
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
    buffers.state = Take<UInt8>(memory, n);
    if (w == nullptr)
    {
        w = Take<Float>(memory, n);
    }

    LcpSolver solver(memory, n, nskip, nub, A, x, b, w, lo, hi, findex, buffers);
    RunMainLoop(solver, n, x, w, b, lo, hi, findex, deltaX, buffers.deltaW);
    solver.Unpermute();

    // Only the most recent block goes back early; the rest returns with the work memory's next Reset.
    memory.Free(w);
    memory.Free(buffers.state);
}
} // namespace Vesk::Physics::Builtin
