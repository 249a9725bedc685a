// The easing curves as key-frame blends use them: the split and piecewise curves join without a jump, the curves
// that leave [0, 1] do so where their formulas say, and the vector blend lands exactly on its target key.
#include "engine/base/interpolate.h"
#include "engine/logic/interpolate_vector.h"
#include "testing/case_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace Vesk::Testing
{
namespace
{
// The curve's value just left of x, at x and just right of x must agree: a jump at a join would show as a sudden
// step in an animation. The circular curves stand vertical at their middle, so a step of 1e-9 moves them by about
// 3e-5; the bound leaves room for that and still sees any jump.
TEST(InterpolationCurvesTest, PiecewiseCurvesAreContinuousAtTheirJoins)
{
    struct Case
    {
        const char* what;
        UInt32 curve;
        Double x;
    };
    const Case cases[] = {
        {"cubic in-out at the middle", 4, 0.5},
        {"cubic out-in at the middle", 5, 0.5},
        {"smoothstep out-in at the middle", 9, 0.5},
        {"smootherstep out-in at the middle", 13, 0.5},
        {"quartic in-out at the middle", 16, 0.5},
        {"quartic out-in at the middle", 17, 0.5},
        {"exponential in-out at the middle", 20, 0.5},
        {"exponential out-in at the middle", 21, 0.5},
        {"circular in-out at the middle", 24, 0.5},
        {"circular out-in at the middle", 25, 0.5},
        {"back in-out at the middle", 28, 0.5},
        {"back out-in at the middle", 29, 0.5},
        {"elastic in-out at the middle", 32, 0.5},
        {"elastic out-in at the middle", 33, 0.5},
        {"bounce in-out at the middle", 36, 0.5},
        {"bounce out-in at the middle", 37, 0.5},
        {"bounce out, first bounce", 35, 4.0 / 11.0},
        {"bounce out, second bounce", 35, 8.0 / 11.0},
        {"bounce out, last bounce", 35, 9.0 / 10.0},
        {"bounce in, first bounce", 34, 1.0 - 4.0 / 11.0},
        {"bounce in, second bounce", 34, 1.0 - 8.0 / 11.0},
        {"bounce in, last bounce", 34, 1.0 - 9.0 / 10.0},
    };
    constexpr Double kStep = 1e-9;
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 const Double at = Math::Interpolate(c.curve, c.x);
                                 EXPECT_NEAR(at, Math::Interpolate(c.curve, c.x - kStep), 1e-4);
                                 EXPECT_NEAR(at, Math::Interpolate(c.curve, c.x + kStep), 1e-4);
                             });
}

// Sampled closely over [0, 1], no curve but the constant one moves by more than its steepest slope allows: a
// branch picked at the wrong side of a threshold would break this.
TEST(InterpolationCurvesTest, NoCurveJumpsBetweenNeighbouringSamples)
{
    constexpr int kSamples = 20000;
    for (UInt32 curve = 1; curve <= 38; ++curve)
    {
        Double previous = Math::Interpolate(curve, 0.0);
        Double largest = 0.0;
        for (int i = 1; i <= kSamples; ++i)
        {
            const Double value = Math::Interpolate(curve, static_cast<Double>(i) / kSamples);
            largest = std::max(largest, std::fabs(value - previous));
            previous = value;
        }
        // The steepest curves (exponential and elastic) rise by about 7 per unit; 0.01 per sample is a jump.
        EXPECT_LT(largest, 0.01) << "curve " << curve;
    }
}

TEST(InterpolationCurvesTest, OvershootingCurvesLeaveTheUnitRangeWhereExpected)
{
    Double lowestElastic = 1.0;
    for (int i = 0; i <= 1000; ++i)
    {
        lowestElastic = std::min(lowestElastic, Math::Interpolate(30, i / 1000.0));
    }
    EXPECT_LT(lowestElastic, 0.0);
    EXPECT_NEAR(1.0, Math::Interpolate(30, 1.0), 1e-12);
    EXPECT_NEAR(0.027 - 0.3 * std::sin(M_PI * 0.3), Math::Interpolate(26, 0.3), 1e-12);
    EXPECT_GT(Math::Interpolate(27, 0.7), 1.0);
    for (UInt32 curve = 0; curve <= 40; ++curve)
    {
        EXPECT_EQ(Math::Interpolate(curve, 0.37), Math::GetInterpolationFunction(curve)(0.37)) << curve;
    }
    EXPECT_EQ(0.0, Math::Interpolate(0, 0.9));
    EXPECT_EQ(0.37, Math::Interpolate(1000, 0.37));
}

TEST(InterpolationCurvesTest, VectorBlendHitsItsEndsExactly)
{
    const Math::Vector<Float> from(0.1f, -3.0f, 7.25f, 1.0f);
    const Math::Vector<Float> to(0.3f, 1e-7f, -2.5f, 0.0f);
    Math::Vector<Float> out(Math::Vector<Float>::kZero);

    Math::InterpolateVector(out, from, to, 1.0);
    EXPECT_EQ(0, std::memcmp(&out, &to, sizeof(out)));
    Math::InterpolateVector(out, from, to, 0.0);
    EXPECT_EQ(0, std::memcmp(&out, &from, sizeof(out)));
    Math::InterpolateVector(out, from, to, 0.5);
    EXPECT_FLOAT_EQ(0.2f, out.x);
    EXPECT_FLOAT_EQ(-1.5f, out.y);
    EXPECT_FLOAT_EQ(2.375f, out.z);
    EXPECT_FLOAT_EQ(0.5f, out.w);
}
} // namespace
} // namespace Vesk::Testing
