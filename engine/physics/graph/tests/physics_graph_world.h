// Test support of the graph physics nodes: the engine's trackers and graph root (the scene-graph base's test
// environment) over a built-in simulator and a clock of fixed ticks, with the physics node classes bound, and one
// logic tick run the way the engine's logic loop runs it: BeginStep, the ProcessLogic pass, PrepareStep, Step and
// FinishStep, then the output pass. A timeline may be put into timeline unit 0 for the island nodes. Packages
// written in XML load through the importers into the resource collection that the graph's resource targets use.
#pragma once

#include "engine/graph/tests/graph_test_support.h"
#include "engine/graph/tests/test_timeline.h"
#include "engine/graph/tests/tick_clock.h"
#include "engine/importers/tests/importer_engine.h"
#include "engine/physics/graph/physics_classes.h"
#include "engine/physics/simulator.h"

namespace Vesk::Graph::Testing
{
struct SimulatorSetUp
{
    SimulatorSetUp()
    {
        BindPhysicsClasses();
        mSimulator.Init();
    }
    ~SimulatorSetUp() { mSimulator.DeInit(); }
    Physics::Builtin::Simulator mSimulator;
};

// Declared in this order: the simulator outlives the graph environment, which outlives the scenes of a test.
class PhysicsGraphWorld : public SimulatorSetUp
{
public:
    static constexpr Double kTickDuration = 1.0 / 60.0;

    PhysicsGraphWorld() : mClock(kTickDuration), mEnvironment(nullptr, &mSimulator, &mClock, mResources.collection) {}

    // Loads the package of the id from "<id>.veskres" with its files, given as (name, text) pairs, the package
    // description "package.xml" among them; the errors of the load when it fails, otherwise empty.
    std::string LoadPackage(const char* id, std::initializer_list<std::pair<const char*, std::string>> files)
    {
        return mResources.LoadPackage(id, files);
    }

    // One logic tick with its physics step, then the output pass; false when a pass failed.
    Bool Tick()
    {
        ++mClock.mTicks;
        mSimulator.BeginStep();
        mEnvironment.mLogic->Begin();
        mEnvironment.mLogic->BeginTick();
        mEnvironment.mFinishLogic->BeginTick();
        if (mTimeline != nullptr)
        {
            mEnvironment.mLogic->SetTimeline(mTimeline, 0);
        }
        Bool succeeded = mEnvironment.mRoot->ProcessLogic(mEnvironment.mLogic.get()) &&
                         mEnvironment.mRoot->FinishLogic(mEnvironment.mFinishLogic.get());
        mEnvironment.mLogic->EndTick();
        succeeded = mSimulator.PrepareStep() && succeeded;
        succeeded = mSimulator.Step(static_cast<Float>(kTickDuration)) && succeeded;
        succeeded = mSimulator.FinishStep() && succeeded;
        mEnvironment.mOutput->Begin();
        succeeded = succeeded && mEnvironment.mRoot->ProcessOutput(mEnvironment.mOutput.get());
        mEnvironment.mFinishOutput->Begin();
        return succeeded && mEnvironment.mRoot->FinishOutput(mEnvironment.mFinishOutput.get());
    }

    Resource::Testing::ImporterEngine mResources;
    TickClock mClock;
    GraphEnvironment mEnvironment;
    TestTimeline* mTimeline = nullptr;
};
} // namespace Vesk::Graph::Testing
