#include "engine/base/math_functions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace
{
using namespace Vesk;

const Float kPiF = std::numbers::pi_v<Float>;

TEST(SineTable, EveryEntryIsTheRoundedLibrarySine)
{
    const Float* table = Math::GetSineTable();
    for (SInt32 i = 0; i < Math::kSineTableSize; ++i)
    {
        ASSERT_EQ(table[i], static_cast<Float>(std::sin(i * std::numbers::pi / 16384.0))) << "entry " << i;
    }
    EXPECT_EQ(table[0], 0.0f);
    EXPECT_EQ(table[8192], 1.0f);
}

TEST(TableTrigonometry, ExactValuesAtQuarterTurns)
{
    struct Case
    {
        const char* name;
        Float value;
        Float expected;
    };
    const Case cases[] = {
        {"Sin(0)", Math::Sin(0.0f), 0.0f},           {"Sin(pi/2)", Math::Sin(kPiF / 2), 1.0f},
        {"Sin(-pi/2)", Math::Sin(-kPiF / 2), -1.0f}, {"Cos(0)", Math::Cos(0.0f), 1.0f},
        {"Cos(pi)", Math::Cos(kPiF), -1.0f},         {"Cos(-pi)", Math::Cos(-kPiF), -1.0f},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.value, c.expected) << c.name;
    }
    // Half a turn lands on entry 0 with the sign flipped.
    EXPECT_EQ(Math::Sin(kPiF), 0.0f);
    EXPECT_TRUE(std::signbit(Math::Sin(kPiF)));
    EXPECT_TRUE(std::signbit(Math::Cos(kPiF / 2)));
    EXPECT_FALSE(std::signbit(Math::Sin(0.0f)));
}

TEST(TableTrigonometry, StaysWithinTheTableResolutionOfTheLibrary)
{
    // Rounding to the nearest of 32768 steps moves the angle by at most half a step.
    const Double halfStep = std::numbers::pi / 32768.0;
    Double worstSin = 0.0;
    Double worstCos = 0.0;
    for (SInt32 i = -200000; i <= 200000; ++i)
    {
        const Float x = static_cast<Float>(i) * 5e-5f; // -10 .. 10 radians
        worstSin = std::max(worstSin, std::fabs(Math::Sin(x) - std::sin(static_cast<Double>(x))));
        worstCos = std::max(worstCos, std::fabs(Math::Cos(x) - std::cos(static_cast<Double>(x))));
    }
    EXPECT_LT(worstSin, 1e-4);
    EXPECT_LT(worstCos, 1e-4);
    // Far from zero the float product x * steps adds its own rounding; within a few turns it stays near half a step.
    EXPECT_LT(worstSin, halfStep * 1.2);
    EXPECT_LT(worstCos, halfStep * 1.2);
}

TEST(TableTrigonometry, RepeatsAfterExactlyOneTurnOfSteps)
{
    const Float twoPi = 2 * kPiF;
    SInt32 compared = 0;
    for (SInt32 i = 0; i < 2000; ++i)
    {
        const Float x = -5.0f + i * 0.005f;
        const Float shifted = x + twoPi;
        const Double a = std::round(static_cast<Double>(x * Math::kSineStepsPerRadian));
        const Double b = std::round(static_cast<Double>(shifted * Math::kSineStepsPerRadian));
        if (b - a == 32768.0)
        {
            ++compared;
            EXPECT_EQ(Math::Sin(x), Math::Sin(shifted)) << x;
            EXPECT_EQ(Math::Cos(x), Math::Cos(shifted)) << x;
        }
    }
    EXPECT_GT(compared, 1000);
}

TEST(TableTrigonometry, NotANumberReadsAsStepZero)
{
    const Float nan = std::numeric_limits<Float>::quiet_NaN();
    EXPECT_EQ(Math::Sin(nan), 0.0f);
    EXPECT_EQ(Math::Cos(nan), 1.0f);
}

TEST(MathFunctions, DoubleFormsAreTheLibraryFunctions)
{
    for (const Double x : {-0.75, -0.1, 0.0, 0.3, 0.9})
    {
        EXPECT_EQ(Math::Sin(x), std::sin(x));
        EXPECT_EQ(Math::Cos(x), std::cos(x));
        EXPECT_EQ(Math::Tan(x), std::tan(x));
        EXPECT_EQ(Math::ArcSin(x), std::asin(x));
        EXPECT_EQ(Math::ArcCos(x), std::acos(x));
        EXPECT_EQ(Math::ArcTan(x), std::atan(x));
        EXPECT_EQ(Math::ArcTan2(x, 0.4), std::atan2(x, 0.4));
        EXPECT_EQ(Math::SinHyp(x), std::sinh(x));
        EXPECT_EQ(Math::CosHyp(x), std::cosh(x));
        EXPECT_EQ(Math::TanHyp(x), std::tanh(x));
        EXPECT_EQ(Math::Exp(x), std::exp(x));
        EXPECT_EQ(Math::Floor(x), std::floor(x));
        EXPECT_EQ(Math::Ceil(x), std::ceil(x));
        EXPECT_EQ(Math::Fmod(x, 0.25), std::fmod(x, 0.25));
        EXPECT_EQ(Math::Pow(1.5, x), std::pow(1.5, x));
    }
    EXPECT_EQ(Math::Log(7.5), std::log(7.5));
    EXPECT_EQ(Math::Sqrt(7.5), std::sqrt(7.5));
}

TEST(MathFunctions, FloatFormsRoundTheDoubleResult)
{
    for (const Float x : {-0.75f, -0.1f, 0.0f, 0.3f, 0.9f})
    {
        const Double d = x;
        EXPECT_EQ(Math::ArcSin(x), static_cast<Float>(std::asin(d)));
        EXPECT_EQ(Math::ArcCos(x), static_cast<Float>(std::acos(d)));
        EXPECT_EQ(Math::ArcTan(x), static_cast<Float>(std::atan(d)));
        EXPECT_EQ(Math::ArcTan2(x, 0.4f), static_cast<Float>(std::atan2(d, static_cast<Double>(0.4f))));
        EXPECT_EQ(Math::SinHyp(x), static_cast<Float>(std::sinh(d)));
        EXPECT_EQ(Math::CosHyp(x), static_cast<Float>(std::cosh(d)));
        EXPECT_EQ(Math::TanHyp(x), static_cast<Float>(std::tanh(d)));
        EXPECT_EQ(Math::Tan(x), std::tan(x));
        EXPECT_EQ(Math::Exp(x), std::exp(x));
        EXPECT_EQ(Math::Pow(1.5f, x), std::pow(1.5f, x));
    }
}

TEST(MathFunctions, InverseHyperbolicClosedForms)
{
    EXPECT_DOUBLE_EQ(Math::ArcTanHyp(0.5), 0.5493061443340548);
    EXPECT_EQ(Math::ArcSinHyp(0.0), 0.0);
    EXPECT_EQ(Math::ArcSinHyp(0.0f), 0.0f);
    for (const Double x : {-3.0, -0.5, 0.25, 2.0, 40.0})
    {
        EXPECT_NEAR(Math::ArcSinHyp(x), std::asinh(x), 1e-12 * std::max(1.0, std::fabs(x)));
    }
    for (const Double x : {1.0, 1.5, 10.0, 1000.0})
    {
        EXPECT_NEAR(Math::ArcCosHyp(x), std::acosh(x), 1e-12 * x);
    }
    for (const Double x : {-0.9, -0.2, 0.0, 0.6})
    {
        EXPECT_NEAR(Math::ArcTanHyp(x), std::atanh(x), 1e-15);
        EXPECT_FLOAT_EQ(Math::ArcTanHyp(static_cast<Float>(x)), static_cast<Float>(std::atanh(static_cast<Float>(x))));
    }
}

TEST(MathFunctions, LogarithmsOfOtherBasesAreQuotients)
{
    for (const Double x : {0.001, 0.5, 3.0, 1000.0, 1e30})
    {
        EXPECT_EQ(Math::Log10(x), std::log(x) / std::log(10.0));
        EXPECT_EQ(Math::Log2(x), std::log(x) / std::log(2.0));
        EXPECT_NEAR(Math::Log10(x), std::log10(x), 4e-16 * std::max(1.0, std::fabs(std::log10(x))));
        const Float f = static_cast<Float>(x);
        EXPECT_EQ(Math::Log10(f), std::log(f) / std::log(10.0f));
        EXPECT_EQ(Math::Log2(f), std::log(f) / std::log(2.0f));
    }
}

TEST(MathFunctions, Classification)
{
    const Float inf = std::numeric_limits<Float>::infinity();
    const Float nan = std::numeric_limits<Float>::quiet_NaN();
    const Float subnormal = std::numeric_limits<Float>::denorm_min();
    struct Case
    {
        Float value;
        Bool nan;
        Bool infinite;
        Bool finite;
    };
    const Case cases[] = {
        {0.0f, false, false, true}, {-0.0f, false, false, true}, {subnormal, false, false, true},
        {1.5f, false, false, true}, {inf, false, true, false},   {-inf, false, true, false},
        {nan, true, false, false},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(Math::IsNaN(c.value), c.nan) << c.value;
        EXPECT_EQ(Math::IsInfinite(c.value), c.infinite) << c.value;
        EXPECT_EQ(Math::IsFinite(c.value), c.finite) << c.value;
        EXPECT_EQ(Math::IsNaN(static_cast<Double>(c.value)), c.nan) << c.value;
        EXPECT_EQ(Math::IsInfinite(static_cast<Double>(c.value)), c.infinite) << c.value;
        EXPECT_EQ(Math::IsFinite(static_cast<Double>(c.value)), c.finite) << c.value;
    }
    EXPECT_TRUE(Math::IsFinite(std::numeric_limits<Double>::denorm_min()));
}

TEST(MathFunctions, TruncationToSInt64HasNoUndefinedCases)
{
    const SInt64 indefinite = std::numeric_limits<SInt64>::min();
    EXPECT_EQ(Math::TruncateToSInt64(2.9), 2);
    EXPECT_EQ(Math::TruncateToSInt64(-2.9), -2);
    EXPECT_EQ(Math::TruncateToSInt64(-9223372036854775808.0), indefinite);
    EXPECT_EQ(Math::TruncateToSInt64(9223372036854774784.0), 9223372036854774784);
    EXPECT_EQ(Math::TruncateToSInt64(9223372036854775808.0), indefinite);
    EXPECT_EQ(Math::TruncateToSInt64(1e300), indefinite);
    EXPECT_EQ(Math::TruncateToSInt64(-1e300), indefinite);
    EXPECT_EQ(Math::TruncateToSInt64(std::numeric_limits<Double>::quiet_NaN()), indefinite);
}
} // namespace
