#include "engine/base/marsaglia.h"
#include "engine/base/nano_clock.h"
#include "engine/base/rng.h"
#include "engine/base/time.h"
#include "engine/base/tt800.h"
#include "engine/base/well1024.h"
#include "testing/vesk/virtual_clock.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace
{
using namespace Vesk;

// Replays given raw draws, so the ranged operations can be checked against their closed forms.
class ScriptedRng : public Util::Rng
{
public:
    explicit ScriptedRng(std::vector<UInt32> draws) : mDraws(std::move(draws)) {}
    void Seed(UInt32) override {}
    UInt32 Rand() override { return mDraws.at(mNext++); }
    std::size_t GetDrawCount() const { return mNext; }

private:
    std::vector<UInt32> mDraws;
    std::size_t mNext = 0;
};

std::uint32_t Lcg(std::uint32_t x)
{
    return static_cast<std::uint32_t>(69069ull * x + 1ull);
}

// TT800 as Matsumoto and Kurita published it: all 25 words renewed in one sweep, then handed out tempered.
std::vector<std::uint32_t> ReferenceTT800(std::uint32_t seed, int count)
{
    const int n = 25, m = 7;
    const std::uint32_t mag01[2] = {0x0u, 0x8ebfd028u};
    std::uint32_t x[25];
    std::uint32_t s = seed;
    for (std::uint32_t& word : x)
    {
        s = Lcg(s);
        word = s;
    }
    std::vector<std::uint32_t> out;
    while (static_cast<int>(out.size()) < count)
    {
        int kk = 0;
        for (; kk < n - m; ++kk)
        {
            x[kk] = x[kk + m] ^ (x[kk] >> 1) ^ mag01[x[kk] % 2];
        }
        for (; kk < n; ++kk)
        {
            x[kk] = x[kk + (m - n)] ^ (x[kk] >> 1) ^ mag01[x[kk] % 2];
        }
        for (int k = 0; k < n && static_cast<int>(out.size()) < count; ++k)
        {
            std::uint32_t y = x[k];
            y ^= (y << 7) & 0x2b5b2500u;
            y ^= (y << 15) & 0xdb8b0000u;
            y ^= (y >> 16);
            out.push_back(y);
        }
    }
    return out;
}

// WELL1024a in the published form, kept as a view rotated so that the current word is always element 0.
std::vector<std::uint32_t> ReferenceWell1024a(std::uint32_t seed, int count)
{
    std::array<std::uint32_t, 32> v;
    std::uint32_t s = seed;
    for (std::uint32_t& word : v)
    {
        s = Lcg(s);
        word = s;
    }
    auto mat0pos = [](int t, std::uint32_t x) { return x ^ (x >> t); };
    auto mat0neg = [](int t, std::uint32_t x) { return x ^ (x << -t); };
    std::vector<std::uint32_t> out;
    for (int i = 0; i < count; ++i)
    {
        const std::uint32_t z0 = v[31];
        const std::uint32_t z1 = v[0] ^ mat0pos(8, v[3]);
        const std::uint32_t z2 = mat0neg(-19, v[24]) ^ mat0neg(-14, v[10]);
        v[0] = z1 ^ z2;
        v[31] = mat0neg(-11, z0) ^ mat0neg(-7, z1) ^ mat0neg(-13, z2);
        std::array<std::uint32_t, 32> rotated;
        for (int j = 0; j < 32; ++j)
        {
            rotated[j] = v[(j + 31) % 32];
        }
        v = rotated;
        out.push_back(v[0]);
    }
    return out;
}

template <typename Generator> std::vector<UInt32> Draw(Generator& generator, int count)
{
    std::vector<UInt32> out;
    for (int i = 0; i < count; ++i)
    {
        out.push_back(generator.Rand());
    }
    return out;
}

TEST(Marsaglia, FollowsTheCongruentialSequence)
{
    Util::Marsaglia generator(0);
    EXPECT_EQ(Draw(generator, 4), (std::vector<UInt32>{1u, 69070u, 475628535u, 3277404108u}));

    generator.Seed(12345);
    std::uint32_t x = 12345;
    for (int i = 0; i < 1000; ++i)
    {
        x = Lcg(x);
        ASSERT_EQ(generator.Rand(), x) << i;
    }
}

TEST(TT800, MatchesThePublishedGeneratorAfterItsSeeding)
{
    for (const UInt32 seed : {0u, 1u, 4357u, 0xFFFFFFFFu})
    {
        Util::TT800 generator(seed);
        const std::vector<std::uint32_t> expected = ReferenceTT800(seed, 200);
        EXPECT_EQ(Draw(generator, 200), std::vector<UInt32>(expected.begin(), expected.end())) << seed;
    }
}

TEST(Well1024, MatchesThePublishedGeneratorAfterItsSeeding)
{
    for (const UInt32 seed : {0u, 1u, 4357u, 0xFFFFFFFFu})
    {
        Util::Well1024 generator(seed);
        const std::vector<std::uint32_t> expected = ReferenceWell1024a(seed, 200);
        EXPECT_EQ(Draw(generator, 200), std::vector<UInt32>(expected.begin(), expected.end())) << seed;
    }
}

TEST(Rng, SameSeedSameSequenceAndSeedRestarts)
{
    std::vector<std::pair<std::unique_ptr<Util::Rng>, std::unique_ptr<Util::Rng>>> pairs;
    pairs.emplace_back(std::make_unique<Util::Marsaglia>(77), std::make_unique<Util::Marsaglia>(77));
    pairs.emplace_back(std::make_unique<Util::TT800>(77), std::make_unique<Util::TT800>(77));
    pairs.emplace_back(std::make_unique<Util::Well1024>(77), std::make_unique<Util::Well1024>(77));
    for (auto& [a, b] : pairs)
    {
        const std::vector<UInt32> first = Draw(*a, 100);
        EXPECT_EQ(first, Draw(*b, 100));
        a->Seed(77);
        EXPECT_EQ(first, Draw(*a, 100));
    }
}

// A clock that stands still at 5.123456789 s.
class StoppedClock : public System::IClockSource
{
public:
    UInt64 GetCounterFrequency() const override { return 1000000000ull; }
    UInt64 GetCounter() const override { return 5123456789ull; }
    UInt64 GetTickCount() const override { return 5123ull; }
    UInt64 GetWallNanoSeconds() const override { return 5123456789ull; }
};

TEST(Rng, GeneratorsWithoutSeedAreSeededWithTheNanosecondsOfNow)
{
    const StoppedClock clock;
    std::optional<Testing::ScopedClockSource> installed(std::in_place, clock);
    const UInt32 seed = static_cast<UInt32>(System::Time::GetNow().GetNanoSeconds());
    Util::Marsaglia marsaglia;
    Util::TT800 tt800;
    Util::Well1024 well;
    installed.reset();

    EXPECT_EQ(seed, 123456789u);
    Util::Marsaglia seededMarsaglia(seed);
    Util::TT800 seededTT800(seed);
    Util::Well1024 seededWell(seed);
    EXPECT_EQ(Draw(marsaglia, 10), Draw(seededMarsaglia, 10));
    EXPECT_EQ(Draw(tt800, 30), Draw(seededTT800, 30));
    EXPECT_EQ(Draw(well, 40), Draw(seededWell, 40));
}

TEST(Rng, BoolIsTheTopBit)
{
    ScriptedRng rng({0x80000000u, 0x7FFFFFFFu, 0xFFFFFFFFu, 0u});
    EXPECT_TRUE(rng.RandBool());
    EXPECT_FALSE(rng.RandBool());
    EXPECT_TRUE(rng.RandBool());
    EXPECT_FALSE(rng.RandBool());
}

TEST(Rng, IntegerRangesScaleTheDrawByTheSpan)
{
    const SInt32 min = std::numeric_limits<SInt32>::min();
    const SInt32 max = std::numeric_limits<SInt32>::max();
    struct Case
    {
        SInt32 a, b;
        UInt32 draw;
        SInt32 expected;
    };
    const Case signedCases[] = {
        {5, 5, 0xFFFFFFFFu, 5},
        {5, 5, 0u, 5},
        {10, 1, 0u, 1},
        {10, 1, 0xFFFFFFFFu, 10},
        {1, 10, 0x80000000u, 6},
        {-3, 3, 0x40000000u, -2},
        {min, max, 0u, min},
        {min, max, 0xFFFFFFFFu, max},
        {min, max, 12345u, min + 12345},
    };
    for (const Case& c : signedCases)
    {
        ScriptedRng rng({c.draw});
        // Closed form: lo + floor(r * span / 2^32).
        const SInt64 lo = std::min(c.a, c.b), span = SInt64(std::max(c.a, c.b)) - lo + 1;
        EXPECT_EQ(SInt64(c.expected), lo + SInt64((UInt64(c.draw) * UInt64(span)) >> 32));
        EXPECT_EQ(rng.RandSInt(c.a, c.b), c.expected) << c.a << ".." << c.b << " r=" << c.draw;
    }

    for (const UInt32 draw : {0u, 1u, 0x12345678u, 0xFFFFFFFFu})
    {
        ScriptedRng rng({draw, draw, draw});
        EXPECT_EQ(rng.RandUInt(0u, 0xFFFFFFFFu), draw);
        EXPECT_EQ(rng.RandUInt(0xFFFFFFFFu, 0xFFFFFFFEu), 0xFFFFFFFEu + UInt32(draw >= 0x80000000u));
        EXPECT_EQ(rng.RandUInt(100u, 0u), UInt32((UInt64(draw) * 101u) >> 32));
    }
}

TEST(Rng, IntegerDrawsCoverTheWholeRange)
{
    Util::TT800 generator(9);
    std::array<int, 10> seen{};
    for (int i = 0; i < 2000; ++i)
    {
        const SInt32 value = generator.RandSInt(10, 1);
        ASSERT_GE(value, 1);
        ASSERT_LE(value, 10);
        ++seen[value - 1];
    }
    for (int count : seen)
    {
        EXPECT_GT(count, 120);
    }
}

TEST(Rng, RealRangesIncludeBothEnds)
{
    struct Case
    {
        Float a, b;
        UInt32 draw;
        Float expected;
    };
    const Case cases[] = {
        {1.0f, 1.0f, 0xFFFFFFFFu, 1.0f}, {2.0f, 1.0f, 0u, 1.0f},           {2.0f, 1.0f, 0xFFFFFFFFu, 2.0f},
        {1.0f, 2.0f, 0xFFFFFFFFu, 2.0f}, {-4.0f, 4.0f, 0x80000000u, 0.0f}, {0.0f, 10.0f, 429496730u, 1.0f},
    };
    for (const Case& c : cases)
    {
        ScriptedRng rng({c.draw});
        EXPECT_NEAR(rng.RandReal(c.a, c.b), c.expected, 1e-6f) << c.a << ".." << c.b << " r=" << c.draw;
    }
}

TEST(Rng, DoubleRangesTakeTwoDrawsAsHighAndLowWords)
{
    {
        ScriptedRng rng({0u, 0u});
        EXPECT_EQ(rng.RandDouble(3.0, -1.0), -1.0);
        EXPECT_EQ(rng.GetDrawCount(), 2u);
    }
    {
        ScriptedRng rng({0x80000000u, 0u});
        EXPECT_EQ(rng.RandDouble(-1.0, 3.0), 1.0);
    }
    {
        // The low word counts: 2^-64 of the span per unit.
        ScriptedRng rng({0u, 0x800u});
        EXPECT_EQ(rng.RandDouble(0.0, 1.0), 0x800p-64);
    }
    {
        ScriptedRng rng({0xFFFFFFFFu, 0xFFFFF000u});
        const Double value = rng.RandDouble(0.0, 1.0);
        EXPECT_LT(value, 1.0);
        EXPECT_GT(value, 1.0 - 1e-15);
    }
}

TEST(Rng, WeightedChoicesWalkTheWeightsInOrder)
{
    struct Case
    {
        std::vector<UInt32> weights;
        UInt32 draw;
        SInt32 expected;
    };
    const std::vector<Case> cases = {
        {{0, 0, 5}, 0u, 2},
        {{0, 0, 5}, 0xFFFFFFFFu, 2},
        {{1, 3}, 0x3FFFFFFFu, 0},
        {{1, 3}, 0x40000000u, 1},
        {{2, 0, 2}, 0x7FFFFFFFu, 0},
        {{2, 0, 2}, 0x80000000u, 2},
        {{5, 5, 5, 5}, 0xFFFFFFFFu, 3},
    };
    for (const Case& c : cases)
    {
        ScriptedRng rng({c.draw});
        EXPECT_EQ(rng.RandWeighted(c.weights), c.expected) << "r=" << c.draw;
    }

    ScriptedRng none({});
    EXPECT_EQ(none.RandWeighted(std::vector<UInt32>{}), -1);
    EXPECT_EQ(none.RandWeighted(std::vector<UInt32>{0, 0}), -1);
    std::vector<UInt32> zeros{0, 0};
    EXPECT_EQ(none.RandWeightedTake(zeros), -1);
    EXPECT_EQ(none.RandWeightedReduce(zeros, 3), -1);
    EXPECT_EQ(none.GetDrawCount(), 0u);
}

TEST(Rng, WeightedTakeAndReduceChangeTheChosenWeight)
{
    Util::Well1024 generator(3);
    std::vector<UInt32> pair{1, 1};
    const SInt32 first = generator.RandWeightedTake(pair);
    const SInt32 second = generator.RandWeightedTake(pair);
    EXPECT_EQ(first + second, 1);
    EXPECT_EQ(pair, (std::vector<UInt32>{0, 0}));
    EXPECT_EQ(generator.RandWeightedTake(pair), -1);

    ScriptedRng rng({0u, 0u, 0u});
    std::vector<UInt32> weights{5, 2};
    EXPECT_EQ(rng.RandWeightedReduce(weights, 3), 0);
    EXPECT_EQ(weights, (std::vector<UInt32>{2, 2}));
    EXPECT_EQ(rng.RandWeightedReduce(weights, 3), 0);
    EXPECT_EQ(weights, (std::vector<UInt32>{0, 2}));
    EXPECT_EQ(rng.RandWeightedReduce(weights, 1), 1);
    EXPECT_EQ(weights, (std::vector<UInt32>{0, 1}));
}
} // namespace
