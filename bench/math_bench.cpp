// Speed of the engine's math: the table sine against the C library, the flag shortcuts of the matrix product
// against the full product and GLM, the random generators against std::mt19937, and the scaler loops.
#include "engine/base/marsaglia.h"
#include "engine/base/math_functions.h"
#include "engine/base/matrix.h"
#include "engine/base/scaler_kernels.h"
#include "engine/base/tt800.h"
#include "engine/base/well1024.h"

#include <benchmark/benchmark.h>
#include <glm/glm.hpp>

#include <cmath>
#include <random>
#include <vector>

namespace
{
using namespace Vesk;

std::vector<Float> Angles()
{
    std::mt19937 engine(1);
    std::uniform_real_distribution<Float> d(-10.0f, 10.0f);
    std::vector<Float> angles(4096);
    for (Float& a : angles)
    {
        a = d(engine);
    }
    return angles;
}

// The sum of the sines of the angles, each taken by sine; the table and the library measured on the same work.
template <typename Sine> void SumSines(benchmark::State& state, Sine sine)
{
    const std::vector<Float> angles = Angles();
    for (auto _ : state)
    {
        Float sum = 0.0f;
        for (Float a : angles)
        {
            sum += sine(a);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * angles.size());
}

void TableSine(benchmark::State& state)
{
    SumSines(state, [](Float a) { return Math::Sin(a); });
}
BENCHMARK(TableSine);

void LibrarySine(benchmark::State& state)
{
    SumSines(state, [](Float a) { return std::sin(a); });
}
BENCHMARK(LibrarySine);

// Argument: the flags word of the left operand (0 identity shortcut, 1 translation shortcut with a translation
// right operand, 0x100 full product).
void MatrixProduct(benchmark::State& state)
{
    const SInt32 flags = static_cast<SInt32>(state.range(0));
    Math::Matrix<Float> a;
    a.SetTranslationComponent(1.0f, 2.0f, 3.0f);
    a.SetFlags(flags);
    Math::Matrix<Float> b;
    b.SetTranslationComponent(4.0f, 5.0f, 6.0f);
    if (flags == 1)
    {
        b.SetFlags(1);
    }
    else
    {
        b.SetRotation(0.1f, 0.2f, 0.3f, 0);
    }
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(a);
        Math::Matrix<Float> r = a * b;
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(MatrixProduct)->Arg(0)->Arg(1)->Arg(0x100);

void GlmMatrixProduct(benchmark::State& state)
{
    glm::mat4 a(1.0f);
    a[3] = glm::vec4(1, 2, 3, 1);
    glm::mat4 b(0.5f);
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(a);
        glm::mat4 r = a * b;
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(GlmMatrixProduct);

template <typename Generator> void Draws(benchmark::State& state)
{
    Generator generator(12345u);
    for (auto _ : state)
    {
        UInt32 sum = 0;
        for (int i = 0; i < 1024; ++i)
        {
            sum += generator.Rand();
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * 1024);
}

void StdMt19937(benchmark::State& state)
{
    std::mt19937 generator(12345u);
    for (auto _ : state)
    {
        UInt32 sum = 0;
        for (int i = 0; i < 1024; ++i)
        {
            sum += generator();
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * 1024);
}
BENCHMARK(Draws<Util::Marsaglia>);
BENCHMARK(Draws<Util::TT800>);
BENCHMARK(Draws<Util::Well1024>);
BENCHMARK(StdMt19937);

// A 1024-pixel RGBA row resampled to 512 pixels with four taps per output pixel.
void FilterRowBytes(benchmark::State& state)
{
    const UInt32 inputWidth = 1024, outputWidth = 512, channels = 4;
    std::vector<UInt8> source(inputWidth * channels, 100);
    std::vector<UInt8> destination(outputWidth * channels);
    std::vector<Double> weights(outputWidth * 4, 0.25);
    std::vector<Util::Contribution> contributions;
    for (UInt32 i = 0; i < outputWidth; ++i)
    {
        const SInt32 first = std::max<SInt32>(0, SInt32(2 * i) - 1);
        contributions.push_back(
            Util::Contribution{&weights[4 * i], first, std::min<SInt32>(SInt32(inputWidth) - 1, first + 3)});
    }
    const Util::ContributionTable table{contributions.data(), outputWidth};
    for (auto _ : state)
    {
        Util::FilterRow(source.data(), destination.data(), inputWidth * channels, outputWidth, outputWidth * channels,
                        channels, 0, &table);
        benchmark::DoNotOptimize(destination.data());
    }
    state.SetItemsProcessed(state.iterations() * outputWidth * channels);
}
BENCHMARK(FilterRowBytes);

// A 1024x1024 RGBA image halved.
void DownsampleBytes(benchmark::State& state)
{
    const UInt32 size = 1024, channels = 4;
    std::vector<UInt8> source(size * size * channels, 77);
    std::vector<UInt8> destination(size * size * channels / 4);
    for (auto _ : state)
    {
        Util::DownsampleByTwo(source.data(), destination.data(), size / 2, size / 2, size * channels,
                              size / 2 * channels, channels);
        benchmark::DoNotOptimize(destination.data());
    }
    state.SetBytesProcessed(state.iterations() * source.size());
}
BENCHMARK(DownsampleBytes);
} // namespace
