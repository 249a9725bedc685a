// Null back-end memory goal: 1,000 frames of a 10,000-node scene leave the heap as the first frames left it. The heap
// bytes are counted by the address sanitizer in the dev build (build/dev/bench/video_null_frames) and by the C
// library's allocator statistics in the release build: the counter
// heap_growth_bytes is the growth over the 1,000 frames after three warm-up frames and must be 0; record_growth
// is the same for the frame records of the renderer's pools. The time per frame is the null back end's frame
// building cost.
#include "engine/video/null/tests/null_scene.h"
#include "engine/video/null/tests/null_video.h"

#include <benchmark/benchmark.h>

namespace
{
using namespace Vesk;

void NullBackEndFrames(benchmark::State& state)
{
    Video::Testing::NullVideo video;
    Video::Dummy::Renderer& renderer = video.renderer;
    renderer.Start();
    {
        Video::Testing::NullScene scene(renderer, 10000);
        for (int i = 0; i < 3; ++i)
        {
            scene.RunFrame();
        }
        const UInt32 recordsBefore = Video::Testing::AllocatedFrameRecords(renderer);
        const UInt64 heapBefore = Video::Testing::NullScene::GetHeapBytes();
        for (auto _ : state)
        {
            for (int i = 0; i < 1000; ++i)
            {
                scene.RunFrame();
            }
        }
        const UInt32 recordsAfter = Video::Testing::AllocatedFrameRecords(renderer);
        const double heapGrowth =
            static_cast<double>(Video::Testing::NullScene::GetHeapBytes()) - static_cast<double>(heapBefore);
        state.counters["heap_growth_bytes"] = heapGrowth;
        state.counters["record_growth"] = static_cast<double>(recordsAfter) - recordsBefore;
        state.counters["per_frame"] = benchmark::Counter(static_cast<double>(state.iterations()) * 1000,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
        if (heapGrowth != 0.0 || recordsAfter != recordsBefore)
        {
            state.SkipWithError("memory grew over the frames");
        }
    }
    renderer.Stop();
}
BENCHMARK(NullBackEndFrames)->Iterations(1)->Unit(benchmark::kMillisecond);
} // namespace
