// The engine's frame rate on the null renderer over a scene of 10,000 nodes that all take part in every frame (a
// view, a camera, a program and a material over 1,000 transforms with nine cubes each: the output pass reaches every
// node, and every cube hands its draw to the renderer), with the logic on its own thread and on the main thread
// (compare the two items-per-second figures: the ratio is what overlapping logic and rendering gains), and the time
// from Start to the end of the first frame. The counter output_nodes is the number of nodes the output pass reached,
// draw_items the number of items the renderer received in a frame (one per cube).
#include "engine/core/graph_process_trackers.h"
#include "engine/core/graph_root.h"
#include "engine/core/i_app_configuration.h"
#include "engine/core/i_engine_configuration.h"
#include "engine/graph/i_node.h"
#include "engine/host/engine.h"
#include "engine/host/headless_host.h"
#include "engine/video/i_renderer.h"
#include "testing/vesk/graph_description.h"
#include "testing/vesk/plain_app.h"

#include "bench/cube_scene.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

using namespace Vesk;

namespace
{
constexpr UInt32 kSceneNodes = Bench::kCubeSceneNodes;

Bool BuildScene(Core::GraphRoot* root)
{
    Testing::DescribedGraph description(Bench::DescribeCubeScene("bench"));
    Graph::INode* scene = root->CreateGraph(&description);
    return scene != nullptr && root->InitGraph(scene, root->GetRootNode(), -1, false);
}

void RunFrames(benchmark::State& state, IEnums::RunLoopMode mode)
{
    Testing::PlainApp app;
    Core::HeadlessHost host;
    host.GetEngineConfiguration()->SetLogicThreadMode(mode);
    Core::Engine* engine = host.GetEngine();
    if (!host.Init(&app) || !engine->Start() || !BuildScene(engine->GetGraphRoot()))
    {
        state.SkipWithError("the engine did not start");
        return;
    }
    // A few frames first, so that the frames measured are those of a running scene; the output pass of the last one
    // reached every node of the scene.
    for (int i = 0; i < 3; ++i)
    {
        if (!engine->BeginFrame() || !engine->EndFrame())
        {
            state.SkipWithError("a frame failed");
            return;
        }
    }
    const UInt32 reached = engine->GetProcessOutputTracker()->GetTracker()->GetNodeCount();
    if (reached < kSceneNodes)
    {
        state.SkipWithError("the output pass does not reach every node");
        return;
    }
    // Every cube's draw reaches the renderer as one item of the frame.
    const UInt32 drawn = engine->GetVideoRenderer()->GetNumberOfSubmittedItems();
    if (drawn != static_cast<UInt32>(Bench::kCubeSceneTransforms * Bench::kCubesPerTransform))
    {
        state.SkipWithError("the renderer did not receive every cube's draw");
        return;
    }
    state.counters["output_nodes"] = reached;
    state.counters["draw_items"] = drawn;
    for (auto _ : state)
    {
        if (!engine->BeginFrame() || !engine->EndFrame())
        {
            state.SkipWithError("a frame failed");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel("items/s = frames per second");
}

void BM_FramesLogicOnItsOwnThread(benchmark::State& state)
{
    RunFrames(state, IEnums::RunLoopMode::INTERLEAVED);
}
BENCHMARK(BM_FramesLogicOnItsOwnThread)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FramesLogicOnTheMainThread(benchmark::State& state)
{
    RunFrames(state, IEnums::RunLoopMode::SEQUENTIAL);
}
BENCHMARK(BM_FramesLogicOnTheMainThread)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StartToFirstFrame(benchmark::State& state)
{
    Testing::PlainApp app;
    for (auto _ : state)
    {
        state.PauseTiming();
        {
            Core::HeadlessHost host;
            host.Init(&app);
            state.ResumeTiming();
            benchmark::DoNotOptimize(host.GetEngine()->Start());
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond);
} // namespace
