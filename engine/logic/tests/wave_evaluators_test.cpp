// The wave evaluators against their closed forms, including times before the phase, the component masks on
// uniforms of different sizes, and the weighted blend of two timelines.
#include "engine/logic/wave_evaluators.h"
#include "testing/case_table.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <thread>

namespace Vesk::Testing
{
namespace
{
using namespace Graph;

enum class Wave
{
    SINE,
    TRIANGLE,
    SAWTOOTH,
    RECTANGLE
};

struct WaveParameters
{
    Float offset, amplitude, phase, frequency, dutyCycle;
};

std::unique_ptr<FloatTimeEvaluator> MakeWave(Wave wave, Float* target, UInt32 count, UInt32 components,
                                             const WaveParameters& p)
{
    switch (wave)
    {
    case Wave::SINE:
        return std::make_unique<SineWaveFloatTimeEvaluator>(target, count, components, p.offset, p.amplitude, p.phase,
                                                            p.frequency);
    case Wave::TRIANGLE:
        return std::make_unique<TriangleWaveFloatTimeEvaluator>(target, count, components, p.offset, p.amplitude,
                                                                p.phase, p.frequency, p.dutyCycle);
    case Wave::SAWTOOTH:
        return std::make_unique<SawtoothWaveFloatTimeEvaluator>(target, count, components, p.offset, p.amplitude,
                                                                p.phase, p.frequency);
    case Wave::RECTANGLE:
        return std::make_unique<RectangleWaveFloatTimeEvaluator>(target, count, components, p.offset, p.amplitude,
                                                                 p.phase, p.frequency, p.dutyCycle);
    }
    return nullptr;
}

TEST(WaveEvaluatorsTest, WavesFollowTheirFormulas)
{
    struct Case
    {
        const char* what;
        Wave wave;
        WaveParameters parameters;
        Double time;
        Float expected;
    };
    const WaveParameters sine{1.0f, 2.0f, 0.0f, 0.25f, 0.0f};
    const WaveParameters triangle{0.0f, 1.0f, 0.0f, 1.0f, 0.5f};
    const WaveParameters unit{0.0f, 1.0f, 0.0f, 1.0f, 0.25f};
    const Case cases[] = {
        {"sine at its crest", Wave::SINE, sine, 1.0, 3.0f},
        {"sine back at its offset", Wave::SINE, sine, 2.0, 1.0f},
        {"sine at its trough", Wave::SINE, sine, 3.0, -1.0f},
        {"sine with a phase", Wave::SINE, {0.0f, 1.0f, 0.5f, 0.25f, 0.0f}, 1.5, 1.0f},
        {"sine before time 0", Wave::SINE, sine, -1.0, -1.0f},
        {"triangle at the start", Wave::TRIANGLE, triangle, 0.0, 0.0f},
        {"triangle rising", Wave::TRIANGLE, triangle, 0.25, 0.5f},
        {"triangle at its peak", Wave::TRIANGLE, triangle, 0.5, 1.0f},
        {"triangle falling", Wave::TRIANGLE, triangle, 0.75, 0.5f},
        {"triangle, next period", Wave::TRIANGLE, triangle, 1.25, 0.5f},
        {"triangle with duty 0 falls", Wave::TRIANGLE, {0.0f, 1.0f, 0.0f, 1.0f, 0.0f}, 0.25, 0.75f},
        {"triangle with duty 1 rises", Wave::TRIANGLE, {0.0f, 1.0f, 0.0f, 1.0f, 1.0f}, 0.25, 0.25f},
        {"triangle with duty 0 falls before the phase too",
         Wave::TRIANGLE,
         {0.0f, 1.0f, 0.0f, 1.0f, 0.0f},
         -0.25,
         1.25f},
        {"sawtooth mid-period", Wave::SAWTOOTH, unit, 2.75, 0.75f},
        {"sawtooth before the phase is negative", Wave::SAWTOOTH, unit, -0.25, -0.25f},
        {"sawtooth scaled and offset", Wave::SAWTOOTH, {1.0f, 4.0f, 0.0f, 2.0f, 0.0f}, 0.125, 2.0f},
        {"rectangle high in the first quarter", Wave::RECTANGLE, {1.0f, 2.0f, 0.0f, 1.0f, 0.25f}, 1.1, 3.0f},
        {"rectangle low after it", Wave::RECTANGLE, {1.0f, 2.0f, 0.0f, 1.0f, 0.25f}, 1.5, 1.0f},
        {"rectangle high before the phase", Wave::RECTANGLE, unit, -0.5, 1.0f},
    };
    TestSupport::ForEachCase(cases,
                             [](const Case& c)
                             {
                                 Float value = -99.0f;
                                 auto wave = MakeWave(c.wave, &value, 1, 0xFFFFFFFFu, c.parameters);
                                 EXPECT_TRUE(wave->Evaluate(7, c.time));
                                 EXPECT_NEAR(c.expected, value, 1e-5f);
                             });
}

TEST(WaveEvaluatorsTest, ComponentMasksAreCutToTheUniform)
{
    struct Case
    {
        const char* what;
        UInt32 count;
        UInt32 components;
        std::array<Float, 16> expected;
    };
    constexpr Float o = 0.0f;
    const Case cases[] = {
        {"components 0 and 2 of a vector", 4, 0x5, {5, o, 5, o}},
        {"all bits of a vector", 4, 0xFFFFFFFFu, {5, 5, 5, 5}},
        {"every mask reduces to bit 0 on a float", 1, 0xFFFFFFFEu | 1u, {5}},
        {"a mask without bit 0 writes nothing on a float", 1, 0x6, {o}},
        {"bits above 8 do not reach past a 3x3 matrix", 9, 0x1FFFFu, {5, 5, 5, 5, 5, 5, 5, 5, 5}},
    };
    TestSupport::ForEachCase(cases,
                             [](const Case& c)
                             {
                                 std::array<Float, 16> values{};
                                 SawtoothWaveFloatTimeEvaluator wave(values.data(), c.count, c.components, 5.0f, 0.0f,
                                                                     0.0f, 1.0f);
                                 EXPECT_TRUE(wave.Evaluate(0, 0.5));
                                 EXPECT_EQ(c.expected, values);
                             });
}

TEST(WaveEvaluatorsTest, BlendWritesTheWeightedSum)
{
    Float value = 0.0f;
    SawtoothWaveFloatTimeEvaluator wave(&value, 1, 1, 0.0f, 1.0f, 0.0f, 1.0f);
    const UInt32 clips[] = {0, 5};
    const Double times[] = {0.5, 0.25};
    const Float weights[] = {0.25f, 0.75f};
    EXPECT_TRUE(wave.EvaluateBlended(clips, times, weights, 2));
    EXPECT_FLOAT_EQ(0.25f * 0.5f + 0.75f * 0.25f, value);
}

// Two logic threads (two engines) draw noise at once; the ThreadSanitizer build sees a race if they share a generator.
TEST(WaveEvaluatorsTest, NoiseStaysWithinItsRangeOnEveryLogicThread)
{
    auto draw = [](Float& lowest, Float& highest)
    {
        Float value = 0.0f;
        NoiseWaveFloatTimeEvaluator noise(&value, 1, 1, 2.0f, 0.5f);
        for (int i = 0; i < 1000; ++i)
        {
            noise.Evaluate(0, 0.0);
            lowest = std::min(lowest, value);
            highest = std::max(highest, value);
        }
    };
    std::array<Float, 2> lowest{10.0f, 10.0f};
    std::array<Float, 2> highest{-10.0f, -10.0f};
    std::thread other(draw, std::ref(lowest[1]), std::ref(highest[1]));
    draw(lowest[0], highest[0]);
    other.join();
    for (int t = 0; t < 2; ++t)
    {
        EXPECT_GE(lowest[t], 2.0f) << "thread " << t;
        EXPECT_LE(highest[t], 2.5f) << "thread " << t;
        EXPECT_LT(lowest[t], highest[t]) << "thread " << t;
    }
}
} // namespace
} // namespace Vesk::Testing
