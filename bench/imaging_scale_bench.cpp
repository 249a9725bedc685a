// Halving a 4096 x 4096 RGBA8 image: the engine's default box scaler (its 2 x 2 averaging path, as mip-map
// generation uses it) and its general separable path against OpenCV's cv::resize with INTER_AREA.
#include "engine/imaging/video_scaler.h"

#include <benchmark/benchmark.h>
#include <opencv2/imgproc.hpp>

#include <random>
#include <vector>

namespace
{
using namespace Vesk;

constexpr UInt32 kSize = 4096;
constexpr UInt32 kHalf = kSize / 2;

const std::vector<UInt8>& Source()
{
    static const std::vector<UInt8> pixels = []
    {
        std::vector<UInt8> bytes(static_cast<std::size_t>(kSize) * kSize * 4);
        std::mt19937 engine(11);
        for (UInt8& b : bytes)
        {
            b = static_cast<UInt8>(engine());
        }
        return bytes;
    }();
    return pixels;
}

void Halve(benchmark::State& state, const IVideoScaler& scaler)
{
    std::vector<UInt8> target(static_cast<std::size_t>(kHalf) * kHalf * 4);
    const ConstData from(Source().data(), Source().size());
    const MutableData to(target.data(), target.size());
    for (auto _ : state)
    {
        const Bool ok = scaler.Scale(from, to, kSize, kSize, kSize * 4, kHalf, kHalf, kHalf * 4,
                                     IEnums::PixelFormat::R8_G8_B8_A8, 1.0f);
        benchmark::DoNotOptimize(ok);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kSize * kSize);
}

void BM_Halve4096_EngineBoxScaler(benchmark::State& state)
{
    Halve(state, Util::BoxVideoScaler());
}

// A radius a hair above 0.5 keeps the box filter but leaves the averaging path: the weight tables run.
void BM_Halve4096_EngineGeneralPath(benchmark::State& state)
{
    Halve(state, Util::BoxVideoScaler(0.5000001));
}

void BM_Halve4096_OpenCvInterArea(benchmark::State& state)
{
    const cv::Mat source(kSize, kSize, CV_8UC4, const_cast<UInt8*>(Source().data()));
    cv::Mat target(kHalf, kHalf, CV_8UC4);
    for (auto _ : state)
    {
        cv::resize(source, target, cv::Size(kHalf, kHalf), 0, 0, cv::INTER_AREA);
        benchmark::DoNotOptimize(target.data);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kSize * kSize);
}
} // namespace

BENCHMARK(BM_Halve4096_EngineBoxScaler)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Halve4096_EngineGeneralPath)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Halve4096_OpenCvInterArea)->Unit(benchmark::kMillisecond);
