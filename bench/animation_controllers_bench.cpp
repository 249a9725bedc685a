// Animation speed: one logic step of 10,000 animated transforms, each driven by its own animation time controller
// over a shared animation with position and rotation keys, with time advancing by one tick per iteration as in a
// running scene (so the key caches advance one key at a time). The counter per_controller gives the time per
// controller; the blended variant evaluates two weighted clips per controller.
#include "engine/graph/transform.h"
#include "engine/logic/animation_time_controller.h"
#include "engine/logic/tests/animation_test_support.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace
{
using namespace Vesk;
using namespace Vesk::Graph;

constexpr int kControllers = 10000;
constexpr int kKeys = 64;
constexpr Double kTick = 1.0 / 60.0;

std::unique_ptr<Testing::TestAnimation> MakeKeys()
{
    return Testing::MakeAnimation(
        [](Resource::AnimationWriter& writer)
        {
            for (UInt32 c = 0; c < 2; ++c)
            {
                auto* clip = writer.AddClip(c, String(c == 0 ? "walk" : "run"), 0.0f, static_cast<Float>(kKeys));
                for (int k = 0; k < kKeys; ++k)
                {
                    const Float t = static_cast<Float>(k);
                    const Float half = 0.05f * t * static_cast<Float>(c + 1);
                    clip->AddKey(Resource::AnimationTrack::POSITION,
                                 Resource::VectorKey{t, Testing::kLinearKey, t, 0.5f * t, 0.0f});
                    clip->AddKey(Resource::AnimationTrack::QUATERNION,
                                 Resource::QuaternionRotationKey{t, Testing::kLinearKey, std::cos(half), 0.0f, 0.0f,
                                                                 std::sin(half)});
                }
            }
        });
}

struct Scene
{
    explicit Scene(const Resource::IAnimation* animation)
    {
        nodes.reserve(kControllers);
        controllers.reserve(kControllers);
        for (int i = 0; i < kControllers; ++i)
        {
            nodes.push_back(std::make_unique<Transform>(nullptr));
            auto controller = std::make_unique<AnimationTimeController>(nullptr, nodes.back().get());
            controller->SetAnimationKeys(0xFFFFFFFFu);
            controller->GetAnimationResourceTarget()->SetNumberOfResources(1);
            controller->GetAnimationResourceTarget()->SetResource(animation, 0);
            controller->CreateEvaluators();
            controllers.push_back(std::move(controller));
        }
    }
    std::vector<std::unique_ptr<Transform>> nodes;
    std::vector<std::unique_ptr<AnimationTimeController>> controllers;
};

void AnimatedTransforms(benchmark::State& state)
{
    auto animation = MakeKeys();
    Scene scene(animation->Get());
    Double time = 0.0;
    for (auto _ : state)
    {
        time = time + kTick < kKeys ? time + kTick : 0.0;
        for (auto& controller : scene.controllers)
        {
            controller->Evaluate(0, time);
        }
    }
    benchmark::DoNotOptimize(scene.nodes.back()->GetPosition().x);
    state.counters["per_controller"] = benchmark::Counter(static_cast<double>(state.iterations()) * kControllers,
                                                          benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(AnimatedTransforms)->Unit(benchmark::kMicrosecond);

void BlendedTransforms(benchmark::State& state)
{
    auto animation = MakeKeys();
    Scene scene(animation->Get());
    const UInt32 clips[] = {0, 1};
    Double times[] = {0.0, 0.0};
    const Float weights[] = {0.75f, 0.25f};
    for (auto _ : state)
    {
        times[0] = times[0] + kTick < kKeys ? times[0] + kTick : 0.0;
        times[1] = times[0];
        for (auto& controller : scene.controllers)
        {
            controller->EvaluateBlended(clips, times, weights, 2);
        }
    }
    benchmark::DoNotOptimize(scene.nodes.back()->GetPosition().x);
    state.counters["per_controller"] = benchmark::Counter(static_cast<double>(state.iterations()) * kControllers,
                                                          benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BlendedTransforms)->Unit(benchmark::kMicrosecond);
} // namespace
