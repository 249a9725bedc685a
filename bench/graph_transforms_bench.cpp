// Transform update speed goal: one output pass over a hierarchy of 10,000 transforms, each of which asks for its
// world transform as a drawing node does, costs at most twice the same matrix products written as a plain loop
// over parent indices (the floor). Both hierarchies have the same shape (node i hangs below node (i - 1) / 4) and
// the same local matrices (a rotation about z and a translation per node). The counter per_node gives the
// wall-clock time per transform (the goal is one of wall clock, so both time by it); the goal is
// GraphTransforms' per_node over PlainTransforms'. The measured work of each is one function of its own
// (RunOutputPass, UpdateWorlds), so that an instruction count can take exactly it (see README.md).
//
// The hierarchy does not move, so the graph finds every product of the pass before still holding and builds none;
// GraphTransformsMoving turns the top transform between two angles at every iteration, so that every product is
// built again (no goal: it shows what the pass costs when the whole scene moves).
#include "engine/graph/i_pass_trackers.h"
#include "engine/graph/tests/graph_environment.h"
#include "engine/graph/transform.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{
using namespace Vesk;
using namespace Vesk::Graph;
using Matrix = Math::Matrix<Float>;

constexpr int kNodes = 10000;
constexpr int kFanOut = 4;

Matrix LocalMatrix(int i)
{
    Matrix local;
    local.SetRotation(0.0f, 0.0f, 0.001f * static_cast<Float>(i % 100), 0);
    local.SetTranslationComponent(1.0f, 0.5f * static_cast<Float>(i % 3), 0.0f);
    return local;
}

// A transform that reads its world transform in every output pass, as geometry below a transform does.
class DrawnTransform : public Transform
{
public:
    using Transform::Transform;
    Float mSeen = 0.0f;

protected:
    VESK_GRAPH_PLAIN_STEPS(DrawnTransform)
    UInt32 GetOutputControllerMask() const override { return TraversalMask::kEveryStep; }
    Bool ProcessOutputSelf(IProcessOutputTracker* tracker) override
    {
        Transform::ProcessOutputSelf(tracker);
        mSeen += tracker->GetWorldTransform().Get(0, 3);
        return true;
    }
};

// One output traversal.
void Traverse(Graph::Testing::GraphEnvironment& environment)
{
    environment.mOutput->Begin();
    environment.mRoot->ProcessOutput(environment.mOutput.get());
}

// The measured traversal.
[[gnu::noinline]] void RunOutputPass(Graph::Testing::GraphEnvironment& environment)
{
    Traverse(environment);
}

// moving: the top transform takes another angle at every iteration, so that every world matrix changes.
void RunGraphTransforms(benchmark::State& state, Bool moving)
{
    Graph::Testing::GraphEnvironment environment;
    // Built depth-first, as the factory builds a graph from its description: a node, then each child's subtree, which
    // is added when it is complete. The node pool hands out memory in creation order, so a traversal walks forward.
    std::vector<DrawnTransform*> nodes(kNodes, nullptr);
    auto create = [&](auto& self, int i) -> DrawnTransform*
    {
        DrawnTransform* node = new DrawnTransform(environment.mFactory);
        node->SetTransform(LocalMatrix(i));
        nodes[static_cast<size_t>(i)] = node;
        for (int child = kFanOut * i + 1; child <= kFanOut * i + kFanOut && child < kNodes; ++child)
        {
            node->AddChild(self(self, child));
        }
        return node;
    };
    create(create, 0);
    Core::GraphRoot& root = *environment.mRoot;
    if (!root.InitGraph(nodes[0], root.GetRootNode(), -1, false))
    {
        state.SkipWithError("the graph did not initialise");
        return;
    }
    // The first traversal after Init also clears the flags that Init left pending.
    Traverse(environment);
    const Matrix still = LocalMatrix(0);
    const Matrix turned = LocalMatrix(1);
    Bool turn = false;
    for (auto _ : state)
    {
        if (moving)
        {
            turn = !turn;
            nodes[0]->SetTransform(turn ? turned : still);
        }
        RunOutputPass(environment);
    }
    benchmark::DoNotOptimize(nodes.back()->mSeen);
    state.counters["per_node"] = benchmark::Counter(static_cast<double>(state.iterations()) * kNodes,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    root.DeInitGraph(nodes[0], false);
    root.DestroyGraph(nodes[0]);
}
void GraphTransforms(benchmark::State& state)
{
    RunGraphTransforms(state, false);
}
BENCHMARK(GraphTransforms)->Unit(benchmark::kMicrosecond)->UseRealTime();

void GraphTransformsMoving(benchmark::State& state)
{
    RunGraphTransforms(state, true);
}
BENCHMARK(GraphTransformsMoving)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The floor: the world matrices of the same hierarchy computed in index order, each from its parent's. The graph's
// transform stack builds each product with the matrix product inlined, so the floor inlines it too (flatten): left
// as a call, the floor would carry a frame per node that the measured side does not.
[[gnu::noinline, gnu::flatten]] Float UpdateWorlds(const std::vector<Matrix>& locals, const std::vector<int>& parents,
                                                   std::vector<Matrix>& worlds)
{
    Float seen = 0.0f;
    for (int i = 0; i < kNodes; ++i)
    {
        worlds[static_cast<size_t>(i)] =
            parents[static_cast<size_t>(i)] < 0
                ? locals[static_cast<size_t>(i)]
                : worlds[static_cast<size_t>(parents[static_cast<size_t>(i)])] * locals[static_cast<size_t>(i)];
        seen += worlds[static_cast<size_t>(i)].Get(0, 3);
    }
    return seen;
}

void PlainTransforms(benchmark::State& state)
{
    std::vector<Matrix> locals;
    std::vector<int> parents;
    for (int i = 0; i < kNodes; ++i)
    {
        locals.push_back(LocalMatrix(i));
        parents.push_back(i == 0 ? -1 : (i - 1) / kFanOut);
    }
    std::vector<Matrix> worlds(kNodes);
    Float seen = 0.0f;
    for (auto _ : state)
    {
        seen += UpdateWorlds(locals, parents, worlds);
        benchmark::DoNotOptimize(seen);
    }
    state.counters["per_node"] = benchmark::Counter(static_cast<double>(state.iterations()) * kNodes,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(PlainTransforms)->Unit(benchmark::kMicrosecond)->UseRealTime();
} // namespace
