// The LCP solver on small random problems: every solution is checked for complementarity, and problems without
// friction rows against the unique solution that enumerating every combination of row states finds.
#include "engine/physics/lcp_solver.h"
#include "engine/physics/work_memory.h"

#include "engine/base/float_limits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace Vesk::Physics::Builtin
{
namespace
{
constexpr Float kUnbounded = Math::FloatLimits::Infinity;

struct Problem
{
    SInt32 n = 0;
    SInt32 nskip = 0;
    std::vector<Double> A; // full, both triangles
    std::vector<Double> b;
    std::vector<Float> lo;
    std::vector<Float> hi;
    std::vector<SInt32> findex;
    SInt32 nub = 0;
};

struct Solution
{
    std::vector<Float> x;
    std::vector<Float> w;
    std::vector<Float> lo; // the bounds the solver used (friction rows derived), in the caller's order
    std::vector<Float> hi;
};

// A = M M^T + diagonal I of an n x columns matrix M (rows of `columns` entries): symmetric and semi-definite, and
// definite for a diagonal above 0. Written into p.A with the solver's row stride.
void FillGram(Problem& p, const std::vector<Double>& m, SInt32 columns, Double diagonal)
{
    p.A.assign(static_cast<size_t>(p.n * p.nskip), 0);
    for (SInt32 i = 0; i < p.n; ++i)
    {
        for (SInt32 j = 0; j < p.n; ++j)
        {
            Double sum = i == j ? diagonal : 0;
            for (SInt32 k = 0; k < columns; ++k)
            {
                sum += m[i * columns + k] * m[j * columns + k];
            }
            p.A[i * p.nskip + j] = sum;
        }
    }
}

Problem RandomProblem(std::mt19937& random, SInt32 n, Bool friction)
{
    std::uniform_real_distribution<Double> value(-1, 1);
    std::uniform_int_distribution<SInt32> kind(0, 5);
    Problem p;
    p.n = n;
    p.nskip = (n + 3) & ~3;
    std::vector<Double> m(static_cast<size_t>(n * n));
    for (Double& v : m)
    {
        v = value(random);
    }
    FillGram(p, m, n, 0.5);
    for (SInt32 i = 0; i < n; ++i)
    {
        p.b.push_back(2 * value(random));
        p.findex.push_back(-1);
        const Float bound = static_cast<Float>(0.1 + std::fabs(value(random)));
        switch (kind(random))
        {
        case 0:
            p.lo.push_back(-kUnbounded);
            p.hi.push_back(kUnbounded);
            break;
        case 1:
        case 2:
            p.lo.push_back(0);
            p.hi.push_back(kUnbounded);
            break;
        case 3:
            p.lo.push_back(-bound);
            p.hi.push_back(bound);
            break;
        case 4:
            p.lo.push_back(-kUnbounded);
            p.hi.push_back(0);
            break;
        default:
            p.lo.push_back(-bound);
            p.hi.push_back(kUnbounded);
            break;
        }
    }
    if (friction)
    {
        // Rows after a [0, inf) row may become its friction rows with coefficient hi.
        for (SInt32 i = 1; i < n; ++i)
        {
            if (p.lo[i - 1] == 0 && p.hi[i - 1] == kUnbounded && p.findex[i - 1] < 0 && i % 2 == 1)
            {
                p.findex[i] = i - 1;
                p.hi[i] = static_cast<Float>(0.3 + std::fabs(value(random)));
                p.lo[i] = -p.hi[i];
            }
        }
    }
    for (SInt32 i = 0; i < n; ++i)
    {
        if (p.findex[i] < 0 && p.lo[i] == -kUnbounded && p.hi[i] == kUnbounded)
        {
            ++p.nub;
        }
    }
    return p;
}

using SolveFunction = void (*)(WorkMemory&, SInt32, SInt32, Float*, Float*, Float*, Float*, SInt32, Float*, Float*,
                               SInt32*);

Solution Solve(const Problem& p, SolveFunction solve = &SolveLcp)
{
    WorkMemory memory(65536);
    std::vector<Float> A(p.A.begin(), p.A.end());
    std::vector<Float> b(p.b.begin(), p.b.end());
    Solution s;
    s.x.assign(static_cast<size_t>(p.n), 0);
    s.w.assign(static_cast<size_t>(p.n), 0);
    std::vector<Float> lo = p.lo;
    std::vector<Float> hi = p.hi;
    std::vector<SInt32> findex = p.findex;
    solve(memory, p.n, p.nskip, A.data(), s.x.data(), b.data(), s.w.data(), p.nub, lo.data(), hi.data(), findex.data());
    // The solver leaves the bounds permuted; derive the friction bounds in the caller's order from x.
    s.lo = p.lo;
    s.hi = p.hi;
    for (SInt32 k = 0; k < p.n; ++k)
    {
        if (p.findex[k] >= 0)
        {
            const Float f = s.x[p.findex[k]];
            s.hi[k] = f != 0 ? std::fabs(p.hi[k] * f) : 0;
            s.lo[k] = -s.hi[k];
        }
    }
    return s;
}

// Complementarity: x within its bounds; strictly inside means w = 0, at the lower bound w >= 0, at the upper
// w <= 0; and w = A x - b.
void ExpectComplementary(const Problem& p, const Solution& s)
{
    const Double tolerance = 2e-3;
    for (SInt32 i = 0; i < p.n; ++i)
    {
        Double ax = 0;
        for (SInt32 j = 0; j < p.n; ++j)
        {
            ax += p.A[i * p.nskip + j] * s.x[j];
        }
        const Double w = ax - p.b[i];
        EXPECT_NEAR(s.w[i], w, tolerance * (1 + std::fabs(w))) << "w of row " << i;
        const Double x = s.x[i];
        EXPECT_GE(x, s.lo[i] - tolerance) << "row " << i;
        EXPECT_LE(x, s.hi[i] + tolerance) << "row " << i;
        const Bool atLow = s.lo[i] != -kUnbounded && std::fabs(x - s.lo[i]) <= tolerance;
        const Bool atHigh = s.hi[i] != kUnbounded && std::fabs(x - s.hi[i]) <= tolerance;
        if (atLow && atHigh)
        {
            continue;
        }
        if (atLow)
        {
            EXPECT_GE(w, -tolerance) << "row " << i << " at its lower bound";
        }
        else if (atHigh)
        {
            EXPECT_LE(w, tolerance) << "row " << i << " at its upper bound";
        }
        else
        {
            EXPECT_NEAR(w, 0, tolerance) << "row " << i << " between its bounds";
        }
    }
}

// Gaussian elimination with partial pivoting on a small dense system.
std::vector<Double> SolveDense(std::vector<Double> m, std::vector<Double> r, SInt32 n)
{
    for (SInt32 c = 0; c < n; ++c)
    {
        SInt32 pivot = c;
        for (SInt32 k = c + 1; k < n; ++k)
        {
            if (std::fabs(m[k * n + c]) > std::fabs(m[pivot * n + c]))
            {
                pivot = k;
            }
        }
        for (SInt32 k = 0; k < n; ++k)
        {
            std::swap(m[c * n + k], m[pivot * n + k]);
        }
        std::swap(r[c], r[pivot]);
        for (SInt32 k = c + 1; k < n; ++k)
        {
            const Double f = m[k * n + c] / m[c * n + c];
            for (SInt32 j = c; j < n; ++j)
            {
                m[k * n + j] -= f * m[c * n + j];
            }
            r[k] -= f * r[c];
        }
    }
    std::vector<Double> x(static_cast<size_t>(n));
    for (SInt32 i = n - 1; i >= 0; --i)
    {
        Double sum = r[i];
        for (SInt32 j = i + 1; j < n; ++j)
        {
            sum -= m[i * n + j] * x[j];
        }
        x[i] = sum / m[i * n + i];
    }
    return x;
}

// Tries every assignment of the rows to {free, at lower bound, at upper bound} and returns the x of the one that
// satisfies all conditions (unique for a positive definite A).
Bool BruteForce(const Problem& p, std::vector<Double>& result)
{
    const SInt32 n = p.n;
    SInt32 combinations = 1;
    for (SInt32 i = 0; i < n; ++i)
    {
        combinations *= 3;
    }
    for (SInt32 code = 0; code < combinations; ++code)
    {
        std::vector<SInt32> state(static_cast<size_t>(n));
        Bool possible = true;
        for (SInt32 i = 0, c = code; i < n; ++i, c /= 3)
        {
            state[i] = c % 3;
            possible =
                possible && !(state[i] == 1 && p.lo[i] == -kUnbounded) && !(state[i] == 2 && p.hi[i] == kUnbounded);
        }
        if (!possible)
        {
            continue;
        }
        std::vector<Double> x(static_cast<size_t>(n), 0);
        std::vector<SInt32> free;
        for (SInt32 i = 0; i < n; ++i)
        {
            if (state[i] == 0)
            {
                free.push_back(i);
            }
            else
            {
                x[i] = state[i] == 1 ? p.lo[i] : p.hi[i];
            }
        }
        const SInt32 f = static_cast<SInt32>(free.size());
        if (f > 0)
        {
            std::vector<Double> m(static_cast<size_t>(f * f));
            std::vector<Double> r(static_cast<size_t>(f));
            for (SInt32 a = 0; a < f; ++a)
            {
                r[a] = p.b[free[a]];
                for (SInt32 j = 0; j < n; ++j)
                {
                    if (state[j] != 0)
                    {
                        r[a] -= p.A[free[a] * p.nskip + j] * x[j];
                    }
                }
                for (SInt32 c = 0; c < f; ++c)
                {
                    m[a * f + c] = p.A[free[a] * p.nskip + free[c]];
                }
            }
            const std::vector<Double> solved = SolveDense(m, r, f);
            for (SInt32 a = 0; a < f; ++a)
            {
                x[free[a]] = solved[a];
            }
        }
        Bool valid = true;
        for (SInt32 i = 0; i < n && valid; ++i)
        {
            Double w = -p.b[i];
            for (SInt32 j = 0; j < n; ++j)
            {
                w += p.A[i * p.nskip + j] * x[j];
            }
            const Double eps = 1e-9;
            if (state[i] == 0)
            {
                valid = x[i] >= p.lo[i] - eps && x[i] <= p.hi[i] + eps;
            }
            else if (state[i] == 1)
            {
                valid = w >= -eps;
            }
            else
            {
                valid = w <= eps;
            }
        }
        if (valid)
        {
            result = x;
            return true;
        }
    }
    return false;
}

TEST(LcpSolverTest, RandomBoxProblemsMatchEnumeration)
{
    std::mt19937 random(7);
    for (SInt32 trial = 0; trial < 300; ++trial)
    {
        const SInt32 n = 1 + trial % 7;
        const Problem p = RandomProblem(random, n, false);
        SCOPED_TRACE(testing::Message() << "trial " << trial << ", n " << n << ", nub " << p.nub);
        const Solution s = Solve(p);
        ExpectComplementary(p, s);
        std::vector<Double> expected;
        ASSERT_TRUE(BruteForce(p, expected));
        for (SInt32 i = 0; i < n; ++i)
        {
            EXPECT_NEAR(s.x[i], expected[i], 2e-3 * (1 + std::fabs(expected[i]))) << "x of row " << i;
        }
    }
}

// The problem with the bounds that its friction rows take: those the normal rows give when they are solved
// without the friction rows (the friction rows come last and take their bounds once, at that moment).
Bool WithDerivedFrictionBounds(const Problem& p, Problem& boxed)
{
    const SInt32 n = p.n;
    std::vector<SInt32> plain;
    for (SInt32 i = 0; i < n; ++i)
    {
        if (p.findex[i] < 0)
        {
            plain.push_back(i);
        }
    }
    Problem first;
    first.n = static_cast<SInt32>(plain.size());
    first.nskip = (first.n + 3) & ~3;
    first.A.assign(static_cast<size_t>(first.n * first.nskip), 0);
    for (SInt32 a = 0; a < first.n; ++a)
    {
        for (SInt32 c = 0; c < first.n; ++c)
        {
            first.A[a * first.nskip + c] = p.A[plain[a] * p.nskip + plain[c]];
        }
        first.b.push_back(p.b[plain[a]]);
        first.lo.push_back(p.lo[plain[a]]);
        first.hi.push_back(p.hi[plain[a]]);
    }
    std::vector<Double> normal;
    if (!BruteForce(first, normal))
    {
        return false;
    }
    boxed = p;
    for (SInt32 i = 0; i < n; ++i)
    {
        if (p.findex[i] < 0)
        {
            continue;
        }
        const SInt32 a = static_cast<SInt32>(std::find(plain.begin(), plain.end(), p.findex[i]) - plain.begin());
        const Float f = static_cast<Float>(normal[a]);
        boxed.hi[i] = f != 0 ? std::fabs(p.hi[i] * f) : 0;
        boxed.lo[i] = -boxed.hi[i];
    }
    return true;
}

// Friction rows come last and take their bounds once, from the normal rows' values at that moment: the solution
// of the problem without the friction rows. With those bounds fixed the whole problem is a box problem again.
TEST(LcpSolverTest, RandomProblemsWithFrictionRowsMatchEnumerationWithTheirDerivedBounds)
{
    std::mt19937 random(11);
    for (SInt32 trial = 0; trial < 200; ++trial)
    {
        const SInt32 n = 2 + trial % 6;
        const Problem p = RandomProblem(random, n, true);
        SCOPED_TRACE(testing::Message() << "trial " << trial << ", n " << n);
        Problem boxed;
        ASSERT_TRUE(WithDerivedFrictionBounds(p, boxed));
        std::vector<Double> expected;
        ASSERT_TRUE(BruteForce(boxed, expected));
        Solution s = Solve(p);
        s.lo = boxed.lo;
        s.hi = boxed.hi;
        ExpectComplementary(boxed, s);
        for (SInt32 i = 0; i < n; ++i)
        {
            EXPECT_NEAR(s.x[i], expected[i], 2e-3 * (1 + std::fabs(expected[i]))) << "x of row " << i;
        }
    }
}

// The first try (a guess of the rows at their bounds, corrected over a few rounds) and the pivoting alone reach
// the same solution, friction bounds included, on problems of every kind of row; larger ones than enumeration can
// check.
TEST(LcpSolverTest, TheFirstTryAndThePivotingReachTheSameSolution)
{
    std::mt19937 random(5);
    for (SInt32 trial = 0; trial < 120; ++trial)
    {
        const SInt32 n = 2 + trial % 24;
        const Problem p = RandomProblem(random, n, trial % 3 != 0);
        SCOPED_TRACE(testing::Message() << "trial " << trial << ", n " << n);
        const Solution first = Solve(p);
        const Solution pivoting = Solve(p, &SolveLcpByPivoting);
        for (SInt32 i = 0; i < n; ++i)
        {
            EXPECT_NEAR(first.x[i], pivoting.x[i], 2e-3 * (1 + std::fabs(pivoting.x[i]))) << "x of row " << i;
            EXPECT_NEAR(first.w[i], pivoting.w[i], 2e-3 * (1 + std::fabs(pivoting.w[i]))) << "w of row " << i;
        }
    }
}

Problem TwoByTwo(Double a00, Double a10, Double a11, Double b0, Double b1)
{
    Problem p;
    p.n = 2;
    p.nskip = 4;
    p.A = {a00, a10, 0, 0, a10, a11, 0, 0};
    p.b = {b0, b1};
    p.findex = {-1, -1};
    return p;
}

TEST(LcpSolverTest, AllRowsUnboundedSolvesTheSystemAndOverwritesIt)
{
    Problem p = TwoByTwo(4, 1, 3, 1, 2);
    p.lo = {-kUnbounded, -kUnbounded};
    p.hi = {kUnbounded, kUnbounded};
    p.nub = 2;
    WorkMemory memory(65536);
    std::vector<Float> A(p.A.begin(), p.A.end());
    std::vector<Float> b(p.b.begin(), p.b.end());
    Float x[2] = {};
    Float w[2] = {7, 7};
    SolveLcp(memory, 2, 4, A.data(), x, b.data(), w, 2, p.lo.data(), p.hi.data(), nullptr);
    // [4 1; 1 3] x = (1, 2): x = (1/11, 7/11).
    EXPECT_NEAR(x[0], 1.0 / 11, 1e-6);
    EXPECT_NEAR(x[1], 7.0 / 11, 1e-6);
    EXPECT_EQ(b[0], x[0]);
    EXPECT_EQ(b[1], x[1]);
    EXPECT_FLOAT_EQ(A[4], 0.25f); // L(1, 0) = 1 / 4
    EXPECT_EQ(w[0], 7.0f);
}

TEST(LcpSolverTest, UnboundedRowsAfterBoundedOnesComeBackInTheCallersOrder)
{
    // Row 0 is bounded [0, inf) with a negative right-hand side, rows 1 and 2 unbounded.
    Problem p;
    p.n = 3;
    p.nskip = 4;
    p.A = {3, 1, 0, 0, 1, 4, 1, 0, 0, 1, 5, 0};
    p.b = {-1, 1, 2};
    p.lo = {0, -kUnbounded, -kUnbounded};
    p.hi = {kUnbounded, kUnbounded, kUnbounded};
    p.findex = {-1, -1, -1};
    p.nub = 2;
    const Solution s = Solve(p);
    ExpectComplementary(p, s);
    std::vector<Double> expected;
    ASSERT_TRUE(BruteForce(p, expected));
    for (SInt32 i = 0; i < 3; ++i)
    {
        EXPECT_NEAR(s.x[i], expected[i], 1e-5) << i;
    }
    EXPECT_EQ(s.x[0], 0.0f);
}

TEST(LcpSolverTest, FrictionRowOfAnIdleNormalRowStaysAtZero)
{
    // The normal row is pushed away (b < 0, so x = 0), its friction row would want to move.
    Problem p = TwoByTwo(2, 0.5, 2, -1, 3);
    p.lo = {0, -0.5f};
    p.hi = {kUnbounded, 0.5f};
    p.findex = {-1, 0};
    const Solution s = Solve(p);
    EXPECT_EQ(s.x[0], 0.0f);
    EXPECT_EQ(s.x[1], 0.0f);
    EXPECT_GT(s.w[0], 0.0f);
}

TEST(LcpSolverTest, NormalRowAlreadySatisfiedEndsAtZeroWithoutPivoting)
{
    Problem p = TwoByTwo(1, 0, 1, -2, -3);
    p.lo = {0, 0};
    p.hi = {kUnbounded, kUnbounded};
    const Solution s = Solve(p);
    EXPECT_EQ(s.x[0], 0.0f);
    EXPECT_EQ(s.x[1], 0.0f);
    EXPECT_FLOAT_EQ(s.w[0], 2.0f);
    EXPECT_FLOAT_EQ(s.w[1], 3.0f);
}

TEST(LcpSolverTest, ZeroStepIsAPivotAndTheSolveGoesOn)
{
    // Row 0 sits in N at its lower bound with w exactly 0; driving row 1 would turn that w negative at once, so
    // the step is 0: row 0 joins C without x moving, and row 1 is then driven to the solution with both rows free.
    Problem p = TwoByTwo(2, -1, 2, 0, 1);
    p.lo = {0, 0};
    p.hi = {kUnbounded, kUnbounded};
    const Solution s = Solve(p);
    ExpectComplementary(p, s);
    // [2 -1; -1 2] x = (0, 1): x = (1/3, 2/3).
    EXPECT_NEAR(s.x[0], 1.0 / 3, 1e-6);
    EXPECT_NEAR(s.x[1], 2.0 / 3, 1e-6);
}

// Redundant rows, as four corner contacts of a box give: A = J J^T of a Jacobian with fewer columns than rows,
// made definite only by a small constraint force mixing, some contacts with no target of their own (w starts at 0).
// Steps of size 0 are common here; every row must still end complementary, and the load must not drop to zero.
TEST(LcpSolverTest, RedundantRowsWithTiesStayComplementary)
{
    std::mt19937 random(23);
    std::uniform_real_distribution<Double> value(-1, 1);
    for (SInt32 trial = 0; trial < 300; ++trial)
    {
        SCOPED_TRACE(testing::Message() << "trial " << trial);
        const SInt32 contacts = 2 + trial % 4;
        const SInt32 n = 3 * contacts;
        const SInt32 columns = 3;
        Problem p;
        p.n = n;
        p.nskip = (n + 3) & ~3;
        std::vector<Double> J(static_cast<size_t>(n * columns));
        for (Double& v : J)
        {
            v = value(random);
        }
        // Every few trials two contacts share their Jacobian rows exactly.
        if (trial % 3 == 0)
        {
            for (SInt32 c = 0; c < 3 * columns; ++c)
            {
                J[3 * columns + c] = J[c];
            }
        }
        FillGram(p, J, columns, 0.05);
        const Double push = value(random) + 1;
        for (SInt32 c = 0; c < contacts; ++c)
        {
            // The normal row first, then its two friction rows; the first contacts touch without a target of their own.
            p.b.push_back(c < contacts / 2 ? 0 : push);
            p.b.push_back(0.2 * value(random));
            p.b.push_back(trial % 2 == 0 ? 0 : 0.2 * value(random));
            p.lo.insert(p.lo.end(), {0, -0.5f, -0.5f});
            p.hi.insert(p.hi.end(), {kUnbounded, 0.5f, 0.5f});
            p.findex.insert(p.findex.end(), {-1, 3 * c, 3 * c});
        }
        Problem boxed;
        ASSERT_TRUE(WithDerivedFrictionBounds(p, boxed));
        Solution s = Solve(p);
        s.lo = boxed.lo;
        s.hi = boxed.hi;
        ExpectComplementary(boxed, s);
        Double load = 0;
        for (SInt32 c = 0; c < contacts; ++c)
        {
            load += s.x[3 * c];
        }
        EXPECT_GT(load, 0);
    }
}

// Rows in groups of three, each group coupled only with the groups beside it, as a row of contacts gives. Given
// where each row starts (at or before its first non-zero entry), the solver must not read the entries before the
// start (NaN here) and must reach bit for bit what it reaches with them zero: by the guess, with and without
// friction rows, by the pivoting after a guess that runs out of rounds, and with every row unbounded.
TEST(LcpSolverTest, EntriesBeforeTheRowStartsAreNotReadAndChangeNothing)
{
    std::mt19937 random(11);
    std::uniform_real_distribution<Double> value(-1, 1);
    for (SInt32 trial = 0; trial < 120; ++trial)
    {
        const SInt32 n = 3 * (2 + trial % 16);
        SCOPED_TRACE(testing::Message() << "trial " << trial << ", n " << n);
        Problem p = RandomProblem(random, n, trial % 3 != 0);
        if (trial % 5 == 0)
        {
            std::fill(p.lo.begin(), p.lo.end(), -kUnbounded);
            std::fill(p.hi.begin(), p.hi.end(), kUnbounded);
            std::fill(p.findex.begin(), p.findex.end(), -1);
            p.nub = n;
        }
        const SInt32 columns = n + 3;
        std::vector<Double> m(static_cast<size_t>(n * columns), 0);
        std::vector<SInt32> start(static_cast<size_t>(n));
        for (SInt32 i = 0; i < n; ++i)
        {
            const SInt32 group = i / 3;
            for (SInt32 k = 3 * group; k < 3 * group + 6; ++k)
            {
                m[i * columns + k] = value(random);
            }
            // The group before is the first one it couples with; some starts lie a little before that.
            const SInt32 first = 3 * group - 3 - (i + trial) % 3;
            start[static_cast<size_t>(i)] = first > 0 ? first : 0;
        }
        // A weak diagonal couples the rows strongly, so that the guess runs out of rounds now and then.
        FillGram(p, m, columns, trial % 2 == 0 ? 0.5 : 0.01);
        const Solution zeros = Solve(p);

        WorkMemory memory(65536);
        std::vector<Float> A(p.A.begin(), p.A.end());
        for (SInt32 i = 0; i < n; ++i)
        {
            std::fill(A.begin() + i * p.nskip, A.begin() + i * p.nskip + start[static_cast<size_t>(i)],
                      Math::FloatLimits::QuietNaN);
        }
        std::vector<Float> b(p.b.begin(), p.b.end());
        std::vector<Float> x(static_cast<size_t>(n), 0);
        std::vector<Float> w(static_cast<size_t>(n), 0);
        std::vector<Float> lo = p.lo;
        std::vector<Float> hi = p.hi;
        std::vector<SInt32> findex = p.findex;
        SolveLcp(memory, n, p.nskip, A.data(), x.data(), b.data(), w.data(), p.nub, lo.data(), hi.data(), findex.data(),
                 start.data());
        for (SInt32 i = 0; i < n; ++i)
        {
            EXPECT_EQ(x[static_cast<size_t>(i)], zeros.x[static_cast<size_t>(i)]) << "x of row " << i;
            if (p.nub < n)
            {
                EXPECT_EQ(w[static_cast<size_t>(i)], zeros.w[static_cast<size_t>(i)]) << "w of row " << i;
            }
        }
    }
}

} // namespace
} // namespace Vesk::Physics::Builtin
