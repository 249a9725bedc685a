// Physics speed goal: one simulation step of the built-in simulator costs at most what ODE's dWorldStep (the
// same dense pivoting LCP method, double precision) costs on the same scene with the same parameters. Scenes:
// - 100 unit cubes standing in 10 towers of 10 on the ground, four closed-form corner contacts per face (the
//   contacts are made the same way for both, from the same poses);
// - a chain of 50 bodies linked by ball joints, hanging from a fixed point and swinging.
// The chain runs a second of warm-up first, then each iteration is one step; the towers are timed from the start
// (see below). per_step is the time of one step. Run from a release build: build/release/bench/physics.
#include "engine/physics/ball_joint.h"
#include "engine/physics/plane_field.h"
#include "engine/physics/tests/ode_reference.h"

#include <benchmark/benchmark.h>

namespace
{
using namespace Vesk;
using namespace Vesk::Physics;
using namespace Vesk::Physics::Builtin;
using namespace Vesk::Physics::Builtin::Testing;

constexpr Float kG = 9.81f;
constexpr Float kH = 1.0f / 60;
constexpr SInt32 kTowers = 10;
constexpr SInt32 kHeight = 10;
constexpr SInt32 kChainLength = 50;
constexpr SInt32 kWarmUp = 60;

Vector TowerPosition(SInt32 tower, SInt32 level)
{
    return Vector(2.0f * static_cast<Float>(tower), 0.5f + static_cast<Float>(level), 0, 1);
}

// The engine's scene with gravity and the fixed ground first.
class BenchScene : public Scene
{
public:
    BenchScene()
    {
        PlaneField& gravity = Own<PlaneField>(GetSimulator().CreateObject("PlaneField"));
        gravity.SetFactors(-kG, 0, 0);
        gravity.Init();
        AddField(&gravity);
        AddBody(Vector(0, -1, 0, 1), 0, Vector(2, 2, 2, 0));
    }
};

// ODE's own solver gives up on the redundant corner contacts of towers this tall (its zero-step exit) and its
// towers fall within the first second, after which it has far fewer contacts to solve. So the towers are measured
// from the start: each iteration builds the scene outside the clock, then times the first TowerSteps steps, while
// both simulators still hold all 400 contacts. The time per step is the iteration's time over TowerSteps.
constexpr SInt32 kTowerSteps = 10;

void BM_TowersEngine(benchmark::State& state)
{
    Double contacts = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        {
            BenchScene scene;
            for (SInt32 t = 0; t < kTowers; ++t)
            {
                for (SInt32 l = 0; l < kHeight; ++l)
                {
                    scene.AddBody(TowerPosition(t, l), 1, Vector(1, 1, 1, 0));
                }
            }
            UseRule(&CubeTowers, 1);
            state.ResumeTiming();
            for (SInt32 n = 0; n < kTowerSteps; ++n)
            {
                scene.Tick(kH);
                contacts += scene.GetSimulator().GetDefaultIsland()->GetNumberOfContacts();
            }
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
    state.counters["contacts"] = contacts / (static_cast<Double>(state.iterations()) * kTowerSteps);
    state.counters["per_step"] = benchmark::Counter(static_cast<Double>(state.iterations()) * kTowerSteps,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_TowersOde(benchmark::State& state)
{
    // A body like the engine's, for its mass and inertia.
    Simulator simulator;
    Body like(&simulator);
    like.Init();
    Contact contact(&simulator);
    contact.SetStaticFrictionConstant(0.5f);
    contact.SetSpringConstant(60000);
    contact.SetDampingConstant(700);
    contact.SetBounceFactor(0.5f);
    contact.SetBounceThreshold(0.1f);
    Double contacts = 0;
    const UInt64 messages = OdeMessages();
    for (auto _ : state)
    {
        state.PauseTiming();
        {
            OdeWorld ode(kG);
            ode.SetContact(contact, kH);
            for (SInt32 t = 0; t < kTowers; ++t)
            {
                for (SInt32 l = 0; l < kHeight; ++l)
                {
                    ode.AddBody(like, TowerPosition(t, l));
                }
            }
            state.ResumeTiming();
            for (SInt32 n = 0; n < kTowerSteps; ++n)
            {
                ode.Step(kH, &CubeTowers, 1);
                contacts += static_cast<Double>(ode.GetNumberOfContacts());
            }
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
    state.counters["contacts"] = contacts / (static_cast<Double>(state.iterations()) * kTowerSteps);
    state.counters["per_step"] = benchmark::Counter(static_cast<Double>(state.iterations()) * kTowerSteps,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    // The share of ODE's steps whose solve gave up early (one message per island per step).
    state.counters["given_up"] = static_cast<Double>(OdeMessages() - messages) /
                                 (static_cast<Double>(state.iterations()) * kTowerSteps * kTowers);
}

Vector ChainPosition(SInt32 link)
{
    return Vector(0.2f * static_cast<Float>(link + 1), 0, 0, 1);
}

void BM_ChainEngine(benchmark::State& state)
{
    BenchScene scene;
    std::vector<Body*> links;
    for (SInt32 i = 0; i < kChainLength; ++i)
    {
        links.push_back(&scene.AddBody(ChainPosition(i), 1, Vector(0.1f, 0.1f, 0.1f, 0)));
    }
    for (SInt32 i = 0; i < kChainLength; ++i)
    {
        BallJoint& joint = scene.Own<BallJoint>(scene.GetSimulator().CreateObject("BallJoint"));
        // Each link hangs from a point 0.1 before it: the previous link's far end, or the fixed point.
        joint.SetBody(0, links[static_cast<size_t>(i)], Vector(-0.1f, 0, 0, 1), true);
        if (i > 0)
        {
            joint.SetBody(1, links[static_cast<size_t>(i - 1)], Vector(0.1f, 0, 0, 1), true);
        }
        else
        {
            joint.SetBody(1, nullptr, Vector(0.1f, 0, 0, 1), true);
        }
        joint.Init();
        scene.AddJoint(&joint);
    }
    for (SInt32 n = 0; n < kWarmUp; ++n)
    {
        scene.Tick(kH);
    }
    for (auto _ : state)
    {
        scene.Tick(kH);
    }
}

void BM_ChainOde(benchmark::State& state)
{
    Simulator simulator;
    Body like(&simulator);
    like.SetSize(Vector(0.1f, 0.1f, 0.1f, 0));
    like.Init();
    BallJoint softness(&simulator);
    const Joint::Softness soft = softness.GetSoftness(1 / kH);
    OdeWorld ode(kG);
    dWorldSetERP(ode.GetWorld(), soft.erp);
    dWorldSetCFM(ode.GetWorld(), soft.cfm * kH);
    for (SInt32 i = 0; i < kChainLength; ++i)
    {
        dBodyID body = ode.AddBody(like, ChainPosition(i));
        dJointID joint = dJointCreateBall(ode.GetWorld(), nullptr);
        dJointAttach(joint, body, i > 0 ? ode.GetBody(i - 1) : nullptr);
        const Vector anchor = ChainPosition(i) - Vector(0.1f, 0, 0, 0);
        dJointSetBallAnchor(joint, anchor.x, anchor.y, anchor.z);
    }
    for (SInt32 n = 0; n < kWarmUp; ++n)
    {
        ode.Step(kH, nullptr, 0);
    }
    for (auto _ : state)
    {
        ode.Step(kH, nullptr, 0);
    }
}

BENCHMARK(BM_TowersEngine)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TowersOde)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChainEngine)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChainOde)->Unit(benchmark::kMicrosecond);
} // namespace
