// Scene-graph pass speed goal: one logic pass and one output pass over a graph of 100,000 transform-free
// containers cost at most three times a plain recursive walk over the same tree of std::vector children (the
// floor). Both trees have the same shape: node i hangs below node (i - 1) / 10. The counter per_node gives the
// wall-clock time per node of one logic plus one output traversal (the goal is one of wall clock, so both time
// by it); the goal is GraphPasses' per_node over PlainWalk's. The measured work of each is one function of its
// own (RunPasses, WalkTwice), so that an instruction count can take exactly it (see README.md).
#include "engine/graph/container.h"
#include "engine/graph/tests/graph_environment.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace
{
using namespace Vesk;
using namespace Vesk::Graph;

constexpr int kNodes = 100000;
constexpr int kFanOut = 10;

// A container that asks for every logic and output traversal, so that every node is visited. Like Container it
// states that it leaves the pass steps as the Node's.
class EveryStepContainer : public Container
{
public:
    using Container::Container;

protected:
    VESK_GRAPH_PLAIN_STEPS(EveryStepContainer)
    UInt32 GetLogicControllerMask() const override { return TraversalMask::kEveryStep; }
    UInt32 GetOutputControllerMask() const override { return TraversalMask::kEveryStep; }
};

// One logic and one output traversal; the visited nodes.
UInt32 Traverse(Graph::Testing::GraphEnvironment& environment)
{
    Core::GraphRoot& root = *environment.mRoot;
    environment.mLogic->BeginTick();
    root.ProcessLogic(environment.mLogic.get());
    environment.mOutput->Begin();
    root.ProcessOutput(environment.mOutput.get());
    return environment.mLogic->GetNodeCount() + environment.mOutput->GetNodeCount();
}

// The measured traversals.
[[gnu::noinline]] UInt32 RunPasses(Graph::Testing::GraphEnvironment& environment)
{
    return Traverse(environment);
}

void GraphPasses(benchmark::State& state)
{
    Graph::Testing::GraphEnvironment environment;
    std::vector<INode*> nodes;
    nodes.reserve(kNodes);
    for (int i = 0; i < kNodes; ++i)
    {
        nodes.push_back(new EveryStepContainer(environment.mFactory));
        if (i > 0)
        {
            nodes[static_cast<size_t>((i - 1) / kFanOut)]->AddChild(nodes.back());
        }
    }
    Core::GraphRoot& root = *environment.mRoot;
    if (!root.InitGraph(nodes[0], root.GetRootNode(), -1, false))
    {
        state.SkipWithError("the graph did not initialise");
        return;
    }
    // The first traversal after Init also clears the flags that Init left pending; the goal is about the
    // traversals that follow.
    UInt32 visited = Traverse(environment);
    for (auto _ : state)
    {
        visited = RunPasses(environment);
    }
    benchmark::DoNotOptimize(visited);
    state.counters["per_node"] = benchmark::Counter(static_cast<double>(state.iterations()) * kNodes,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    root.DeInitGraph(nodes[0], false);
    root.DestroyGraph(nodes[0]);
}
BENCHMARK(GraphPasses)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor: the same tree as plain structs, walked twice (logic and output) with a flag test and a count per node.
struct PlainNode
{
    unsigned flags = 0x1E;
    unsigned mask = 1;
    std::vector<PlainNode*> children;
};

unsigned Walk(const PlainNode* node, unsigned passMask, unsigned entry)
{
    if ((node->flags & entry) != entry || (node->mask & passMask) == 0)
    {
        return 0;
    }
    unsigned count = 1;
    for (const PlainNode* child : node->children)
    {
        count += Walk(child, passMask, entry);
    }
    return count;
}

// The walks of a logic and an output traversal.
[[gnu::noinline]] unsigned WalkTwice(const PlainNode* root)
{
    return Walk(root, 1, 0x6) + Walk(root, 1, 0x16);
}

void PlainWalk(benchmark::State& state)
{
    std::vector<std::unique_ptr<PlainNode>> nodes;
    nodes.reserve(kNodes);
    for (int i = 0; i < kNodes; ++i)
    {
        nodes.push_back(std::make_unique<PlainNode>());
        if (i > 0)
        {
            nodes[static_cast<size_t>((i - 1) / kFanOut)]->children.push_back(nodes.back().get());
        }
    }
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(WalkTwice(nodes[0].get()));
    }
    state.counters["per_node"] = benchmark::Counter(static_cast<double>(state.iterations()) * kNodes,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(PlainWalk)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace
