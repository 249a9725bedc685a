// The dense kernels against ODE's public matrix routines (double precision), element by element, on random
// symmetric positive definite matrices of several sizes.
#include "engine/physics/ldlt.h"
#include "engine/physics/work_memory.h"

#include <gtest/gtest.h>
#include <ode/matrix.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace Vesk::Physics::Builtin
{
namespace
{
SInt32 Pad(SInt32 n)
{
    return (n + 3) & ~3;
}

// count values drawn evenly from -bound to bound.
std::vector<Double> RandomValues(std::mt19937& random, SInt32 count, Double bound)
{
    std::uniform_real_distribution<Double> value(-bound, bound);
    std::vector<Double> values(static_cast<size_t>(count));
    for (Double& v : values)
    {
        v = value(random);
    }
    return values;
}

// A random symmetric positive definite matrix, stored full (both triangles), row stride nskip.
std::vector<Double> RandomSpd(std::mt19937& random, SInt32 n, SInt32 nskip)
{
    const std::vector<Double> m = RandomValues(random, n * n, 1);
    std::vector<Double> a(static_cast<size_t>(n * nskip), 0);
    for (SInt32 i = 0; i < n; ++i)
    {
        for (SInt32 j = 0; j < n; ++j)
        {
            Double sum = i == j ? n : 0;
            for (SInt32 k = 0; k < n; ++k)
            {
                sum += m[i * n + k] * m[j * n + k];
            }
            a[i * nskip + j] = sum;
        }
    }
    return a;
}

std::vector<Float> ToFloat(const std::vector<Double>& v)
{
    return std::vector<Float>(v.begin(), v.end());
}

// Float results carry about 1e-6 relative error per operation; the matrices are well conditioned.
void ExpectNear(Float ours, Double theirs, const char* what, SInt32 i, SInt32 j)
{
    EXPECT_NEAR(ours, theirs, 1e-4 * (1 + std::fabs(theirs))) << what << " (" << i << ", " << j << ")";
}

// Our factor against the reference's in the rows and columns from `from` up to count: d and the part of L below the
// diagonal.
void ExpectFactorNear(const std::vector<Float>& ourL, const std::vector<Float>& ourD, const std::vector<Double>& theirL,
                      const std::vector<Double>& theirD, SInt32 nskip, SInt32 from, SInt32 count)
{
    for (SInt32 i = from; i < count; ++i)
    {
        ExpectNear(ourD[i], theirD[i], "d", i, i);
        for (SInt32 j = from; j < i; ++j)
        {
            ExpectNear(ourL[i * nskip + j], theirL[i * nskip + j], "L", i, j);
        }
    }
}

// L^-1 b and L^-T b of the factors, ours and the reference's, side by side; our transposed solve may be told the
// rows' first columns.
void ExpectSolvesNear(const std::vector<Float>& ourL, const std::vector<Double>& theirL, const std::vector<Double>& b,
                      SInt32 nskip, const SInt32* first = nullptr)
{
    const SInt32 n = static_cast<SInt32>(b.size());
    std::vector<Double> theirB = b;
    std::vector<Float> ourB = ToFloat(b);
    std::vector<Double> theirBT = theirB;
    std::vector<Float> ourBT = ourB;
    dSolveL1(theirL.data(), theirB.data(), n, nskip);
    SolveL1(ourL.data(), ourB.data(), n, nskip);
    dSolveL1T(theirL.data(), theirBT.data(), n, nskip);
    SolveL1Transposed(ourL.data(), ourBT.data(), n, nskip, first);
    for (SInt32 i = 0; i < n; ++i)
    {
        ExpectNear(ourB[i], theirB[i], "L^-1 b", i, 0);
        ExpectNear(ourBT[i], theirBT[i], "L^-T b", i, 0);
    }
}

class LdltTest : public testing::TestWithParam<SInt32>
{
protected:
    std::mt19937 mRandom{static_cast<std::mt19937::result_type>(1000 + GetParam())};
};

TEST_P(LdltTest, FactorAndTriangularSolvesMatchTheReference)
{
    const SInt32 n = GetParam();
    const SInt32 nskip = Pad(n);
    std::vector<Double> theirs = RandomSpd(mRandom, n, nskip);
    std::vector<Float> ours = ToFloat(theirs);
    std::vector<Double> theirD(static_cast<size_t>(n));
    std::vector<Float> ourD(static_cast<size_t>(n));
    dFactorLDLT(theirs.data(), theirD.data(), n, nskip);
    FactorLdlt(ours.data(), ourD.data(), n, nskip);
    ExpectFactorNear(ours, ourD, theirs, theirD, nskip, 0, n);
    ExpectSolvesNear(ours, theirs, RandomValues(mRandom, n, 1), nskip);
}

TEST_P(LdltTest, FactorThatSolvesAlongTheWayMatchesTheReference)
{
    const SInt32 n = GetParam();
    const SInt32 nskip = Pad(n);
    std::vector<Double> theirs = RandomSpd(mRandom, n, nskip);
    std::vector<Float> ours = ToFloat(theirs);
    std::vector<Double> theirB = RandomValues(mRandom, n, 1);
    std::vector<Float> ourB = ToFloat(theirB);
    std::vector<Double> theirD(static_cast<size_t>(n));
    std::vector<Float> ourD(static_cast<size_t>(n));
    std::vector<SInt32> first(static_cast<size_t>(n));
    dFactorLDLT(theirs.data(), theirD.data(), n, nskip);
    dSolveL1(theirs.data(), theirB.data(), n, nskip);
    FactorLdltSolving(ours.data(), ourD.data(), n, nskip, first.data(), ourB.data());
    ExpectFactorNear(ours, ourD, theirs, theirD, nskip, 0, n);
    for (SInt32 i = 0; i < n; ++i)
    {
        ExpectNear(ourB[i], theirB[i], "L^-1 b", i, 0);
    }
}

TEST_P(LdltTest, FirstRowColumnUpdateMatchesTheReference)
{
    const SInt32 n = GetParam();
    const SInt32 nskip = Pad(n);
    std::vector<Double> theirs = RandomSpd(mRandom, n, nskip);
    std::vector<Double> theirD(static_cast<size_t>(n));
    dFactorLDLT(theirs.data(), theirD.data(), n, nskip);
    std::vector<Float> ours = ToFloat(theirs);
    std::vector<Float> ourD = ToFloat(theirD);
    // A small change keeps the updated matrix positive definite.
    std::vector<Double> theirA = RandomValues(mRandom, n, 0.2);
    const std::vector<Float> ourA = ToFloat(theirA);
    std::vector<Float> scratch(static_cast<size_t>(2 * nskip));
    dLDLTAddTL(theirs.data(), theirD.data(), theirA.data(), n, nskip);
    AddToFirstRowColumn(ours.data(), ourD.data(), ourA.data(), n, nskip, scratch.data());
    ExpectFactorNear(ours, ourD, theirs, theirD, nskip, 1, n);
}

TEST_P(LdltTest, RemovingEachRowMatchesTheReference)
{
    const SInt32 n = GetParam();
    const SInt32 nskip = Pad(n);
    const std::vector<Double> full = RandomSpd(mRandom, n, nskip);
    // The factored set is a permutation of all rows, as the solver's clamped set is.
    std::vector<int> C(static_cast<size_t>(n));
    for (SInt32 k = 0; k < n; ++k)
    {
        C[k] = k;
    }
    std::shuffle(C.begin(), C.end(), mRandom);
    std::vector<Double> permuted(static_cast<size_t>(n * nskip), 0);
    for (SInt32 i = 0; i < n; ++i)
    {
        for (SInt32 j = 0; j < n; ++j)
        {
            permuted[i * nskip + j] = full[C[i] * nskip + C[j]];
        }
    }
    std::vector<Double> factorD(static_cast<size_t>(n));
    dFactorLDLT(permuted.data(), factorD.data(), n, nskip);

    for (SInt32 r = 0; r < n; ++r)
    {
        SCOPED_TRACE(testing::Message() << "removed row " << r);
        std::vector<Double> theirs = full;
        std::vector<Float> ourA = ToFloat(full);
        std::vector<Double*> theirRows(static_cast<size_t>(n));
        std::vector<Float*> ourRows(static_cast<size_t>(n));
        for (SInt32 k = 0; k < n; ++k)
        {
            theirRows[k] = theirs.data() + k * nskip;
            ourRows[k] = ourA.data() + k * nskip;
        }
        std::vector<Double> theirL = permuted;
        std::vector<Double> theirD = factorD;
        std::vector<Float> ourL = ToFloat(permuted);
        std::vector<Float> ourD = ToFloat(factorD);
        dLDLTRemove(theirRows.data(), C.data(), theirL.data(), theirD.data(), n, n, r, nskip);
        WorkMemory memory(65536);
        LdltRemoveRowColumn(ourRows.data(), C.data(), ourL.data(), ourD.data(), n, n, r, nskip, nullptr, memory);
        ExpectFactorNear(ourL, ourD, theirL, theirD, nskip, 0, n - 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, LdltTest, testing::Values(1, 2, 3, 4, 5, 7, 8, 13, 24));

// A chain of joints gives a banded system: its factor keeps the band, the rows' first columns say where each row
// starts, and solves that skip the zeros before them give the reference's results.
TEST(LdltBandTest, BandedFactorKeepsItsBandAndSolvesLikeTheReference)
{
    const struct
    {
        const char* what;
        SInt32 n;
        SInt32 band;
    } cases[] = {{"tridiagonal", 9, 1}, {"band of 5", 30, 5}, {"band wider than the matrix", 6, 8}};
    std::mt19937 random(5);
    std::uniform_real_distribution<Double> value(-1, 1);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        const SInt32 n = c.n;
        const SInt32 nskip = Pad(n);
        std::vector<Double> theirs(static_cast<size_t>(n * nskip), 0);
        for (SInt32 i = 0; i < n; ++i)
        {
            for (SInt32 j = 0; j <= i; ++j)
            {
                const Double v = i == j ? 4 * c.band + 2 : (i - j <= c.band ? value(random) : 0);
                theirs[i * nskip + j] = v;
                theirs[j * nskip + i] = v;
            }
        }
        std::vector<Float> ours = ToFloat(theirs);
        std::vector<Double> theirD(static_cast<size_t>(n));
        std::vector<Float> ourD(static_cast<size_t>(n));
        std::vector<SInt32> first(static_cast<size_t>(n));
        dFactorLDLT(theirs.data(), theirD.data(), n, nskip);
        FactorLdlt(ours.data(), ourD.data(), n, nskip, first.data());
        for (SInt32 i = 0; i < n; ++i)
        {
            EXPECT_EQ(first[i], std::max(0, i - c.band)) << i;
        }
        ExpectFactorNear(ours, ourD, theirs, theirD, nskip, 0, n);
        // A right-hand side with leading zeros, as a new row of the solver's clamped set has.
        std::vector<Double> b(static_cast<size_t>(n), 0);
        for (SInt32 i = n / 2; i < n; ++i)
        {
            b[i] = value(random);
        }
        ExpectSolvesNear(ours, theirs, b, nskip, first.data());
    }
}

TEST(SwapRowsAndColumnsTest, ExchangesTheSymmetricMatrixBothWays)
{
    constexpr SInt32 n = 6;
    constexpr SInt32 nskip = 8;
    for (const Bool fast : {false, true})
    {
        Float a[n * nskip];
        Float* rows[n];
        for (SInt32 i = 0; i < n; ++i)
        {
            rows[i] = a + i * nskip;
            for (SInt32 j = 0; j <= i; ++j)
            {
                rows[i][j] = static_cast<Float>(10 * i + j);
            }
        }
        SwapRowsAndColumns(rows, n, 1, 4, fast);
        // Element (i, j) of the result is element (s(i), s(j)) of the original, s exchanging 1 and 4.
        const SInt32 s[n] = {0, 4, 2, 3, 1, 5};
        for (SInt32 i = 0; i < n; ++i)
        {
            for (SInt32 j = 0; j <= i; ++j)
            {
                const SInt32 oi = s[i] > s[j] ? s[i] : s[j];
                const SInt32 oj = s[i] > s[j] ? s[j] : s[i];
                EXPECT_EQ(rows[i][j], static_cast<Float>(10 * oi + oj)) << fast << " (" << i << ", " << j << ")";
            }
        }
    }
}
} // namespace
} // namespace Vesk::Physics::Builtin
