// Pixel conversion: the engine's RGBA8 -> RGB565 and RGBA8 -> BGRA converters against a plain loop written for
// each pair alone. The goal is at most 1.5 times the plain loop's time.
#include "engine/imaging/pixel_format_converter.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace
{
using namespace Vesk;
using PF = IEnums::PixelFormat;

constexpr UInt32 kPixels = 1024 * 1024;

const std::vector<UInt8>& Source()
{
    static const std::vector<UInt8> pixels = []
    {
        std::vector<UInt8> bytes(kPixels * 4);
        std::mt19937 engine(7);
        for (UInt8& b : bytes)
        {
            b = static_cast<UInt8>(engine());
        }
        return bytes;
    }();
    return pixels;
}

void PlainRgb565(UInt8* d, const UInt8* s, UInt32 count)
{
    for (UInt32 i = 0; i < count; ++i, s += 4, d += 2)
    {
        const UInt32 w = (UInt32(s[0] >> 3) << 11) | (UInt32(s[1] >> 2) << 5) | UInt32(s[2] >> 3);
        d[0] = static_cast<UInt8>(w);
        d[1] = static_cast<UInt8>(w >> 8);
    }
}

void PlainBgra(UInt8* d, const UInt8* s, UInt32 count)
{
    for (UInt32 i = 0; i < count; ++i, s += 4, d += 4)
    {
        d[0] = s[2];
        d[1] = s[1];
        d[2] = s[0];
        d[3] = s[3];
    }
}

// Converts the source into targetSize bytes a pixel with convert, a hand-written floor or the engine's converter.
template <class Convert> void Run(benchmark::State& state, Convert convert, UInt32 targetSize)
{
    std::vector<UInt8> target(static_cast<std::size_t>(kPixels) * targetSize);
    for (auto _ : state)
    {
        convert(target.data(), Source().data(), kPixels);
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kPixels);
}

void Engine(benchmark::State& state, PF target, UInt32 targetSize)
{
    Run(state, Util::GetPixelFormatConverter(target, PF::R8_G8_B8_A8), targetSize);
}

void BM_Rgba8ToRgb565_Engine(benchmark::State& state)
{
    Engine(state, PF::R5_G6_B5, 2);
}
void BM_Rgba8ToRgb565_PlainLoop(benchmark::State& state)
{
    Run(state, &PlainRgb565, 2);
}
void BM_Rgba8ToBgra8_Engine(benchmark::State& state)
{
    Engine(state, PF::B8_G8_R8_A8, 4);
}
void BM_Rgba8ToBgra8_PlainLoop(benchmark::State& state)
{
    Run(state, &PlainBgra, 4);
}
} // namespace

BENCHMARK(BM_Rgba8ToRgb565_Engine);
BENCHMARK(BM_Rgba8ToRgb565_PlainLoop);
BENCHMARK(BM_Rgba8ToBgra8_Engine);
BENCHMARK(BM_Rgba8ToBgra8_PlainLoop);
