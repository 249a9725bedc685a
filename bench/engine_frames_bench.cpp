// The engine's frame rate on the null renderer over a scene of 10,000 nodes, with the logic on its own thread and
// on the main thread (compare the two items-per-second figures: the ratio is what overlapping logic and rendering
// gains), and the time from Start to the end of the first frame.
#include "engine/core/app_base.h"
#include "engine/core/engine/engine.h"
#include "engine/core/engine/headless_host.h"
#include "engine/core/graph_root.h"
#include "engine/core/i_app_configuration.h"
#include "engine/core/i_engine_configuration.h"
#include "engine/graph/i_node.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace Vesk;

namespace
{
class BenchApp final : public App::AppBase
{
public:
    Bool Init(const IAppState*) override { return true; }
    Bool DeInit(const IAppState*) override { return true; }
};

// A namespace with the given number of transforms, ten to a group, under the root namespace.
Bool BuildScene(Core::GraphRoot* root, int nodes)
{
    Graph::INode* scene = root->CreateNode("Namespace", "bench");
    Graph::INode* group = nullptr;
    for (int i = 0; i < nodes - 1; ++i)
    {
        if (i % 10 == 0)
        {
            group = root->CreateNode("Transform");
            scene->AddChild(group);
        }
        else
        {
            group->AddChild(root->CreateNode("Transform"));
        }
    }
    return root->InitGraph(scene, root->GetRootNode(), -1, false);
}

void RunFrames(benchmark::State& state, IEnums::RunLoopMode mode)
{
    BenchApp app;
    Core::HeadlessHost host;
    host.GetEngineConfiguration()->SetLogicThreadMode(mode);
    Core::Engine* engine = host.GetEngine();
    if (!host.Init(&app) || !engine->Start() || !BuildScene(engine->GetGraphRoot(), 10000))
    {
        state.SkipWithError("the engine did not start");
        return;
    }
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
    BenchApp app;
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
