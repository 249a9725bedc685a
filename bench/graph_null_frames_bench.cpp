// Null back-end memory goal for a whole scene graph: 1,000 frames of a graph of 10,000 nodes (a view, a camera, a
// program and a material over 1,000 transforms with nine cubes each, which all draw) on the null video back end leave
// the heap as the first frames left it. The heap bytes are counted by the address sanitizer in the dev build
// (build/dev/bench/graph_null_frames) and by the C library's allocator statistics in the release build: the counter
// heap_growth_bytes is the growth over the 1,000 frames after three
// warm-up frames and must be 0; record_growth is the same for the frame records of the renderer's pools. The time
// per frame is that of the graph's passes and the null back end's frame building together.
#include "engine/graph/tests/graph_environment.h"
#include "engine/video/null/tests/null_scene.h"
#include "engine/video/null/tests/null_video.h"

#include "bench/cube_scene.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace
{
using namespace Vesk;
using Graph::Testing::Describe;
using Graph::Testing::DescribedElement;
using Graph::Testing::DescribedGraph;

void GraphOnNullBackEndFrames(benchmark::State& state)
{
    Video::Testing::NullVideo video;
    Graph::Testing::GraphEnvironment environment(&video.renderer);
    DescribedGraph description(Bench::DescribeCubeScene("scene"));
    Graph::INode* graph = environment.mFactory->CreateGraph(&description, nullptr);
    if (graph == nullptr || !environment.mRoot->InitGraph(graph, environment.mRoot->GetRootNode(), -1, false))
    {
        state.SkipWithError("the scene did not build");
        return;
    }
    const auto frame = [&]
    { return environment.RunFrame() && video.renderer.BeginRendering(false) && video.renderer.EndRendering(); };
    for (int i = 0; i < 2; ++i)
    {
        frame();
    }
    // The third warm-up frame in its two halves, to count the draw items its output pass built.
    environment.BuildFrame();
    const SInt32 items = video.renderer.GetLogicContext().mItemSequence;
    environment.FinishFrame();
    if (items != Bench::kCubeSceneTransforms * Bench::kCubesPerTransform)
    {
        state.SkipWithError("the cubes do not all draw");
        return;
    }
    const UInt32 recordsBefore = Video::Testing::AllocatedFrameRecords(video.renderer);
    const UInt64 heapBefore = Video::Testing::NullScene::GetHeapBytes();
    Bool succeeded = true;
    for (auto _ : state)
    {
        for (int i = 0; i < 1000; ++i)
        {
            succeeded = frame() && succeeded;
        }
    }
    const UInt32 recordsAfter = Video::Testing::AllocatedFrameRecords(video.renderer);
    const double heapGrowth =
        static_cast<double>(Video::Testing::NullScene::GetHeapBytes()) - static_cast<double>(heapBefore);
    state.counters["heap_growth_bytes"] = heapGrowth;
    state.counters["record_growth"] = static_cast<double>(recordsAfter) - recordsBefore;
    state.counters["draw_items"] = items;
    state.counters["per_frame"] = benchmark::Counter(static_cast<double>(state.iterations()) * 1000,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    if (!succeeded)
    {
        state.SkipWithError("a frame failed");
    }
    else if (heapGrowth != 0.0 || recordsAfter != recordsBefore)
    {
        state.SkipWithError("memory grew over the frames");
    }
    environment.mRoot->DeInitGraph(graph, false);
    environment.mRoot->DestroyGraph(graph);
}
BENCHMARK(GraphOnNullBackEndFrames)->Iterations(1)->Unit(benchmark::kMillisecond);
} // namespace
