// Test support of the graph physics nodes: the engine's trackers and graph root (the scene-graph base's test
// environment) over a built-in simulator and a clock of fixed ticks, with the physics node classes bound, and one
// logic tick run the way the engine's logic loop runs it: BeginStep, the ProcessLogic pass, PrepareStep, Step and
// FinishStep, then the output pass. A timeline may be put into timeline unit 0 for the island nodes. Packages
// written in XML load through the importers into the resource collection that the graph's resource targets use.
#pragma once

#include "engine/core/i_clock.h"
#include "engine/graph/i_timeline.h"
#include "engine/graph/tests/graph_test_support.h"
#include "engine/importers/tests/importer_engine.h"
#include "engine/physics/graph/physics_classes.h"
#include "engine/physics/simulator.h"

namespace Vesk::Graph::Testing
{
// A clock whose ticks last a fixed time and advance only when the test ticks.
class TickClock : public Core::IClock
{
public:
    explicit TickClock(Double tickDuration) : mTickDuration(tickDuration) {}
    void SetMaxDeltaTime(const System::Time&) override {}
    System::Time GetMaxDeltaTime() const override { return System::Time(); }
    void SetTimeScale(Double) override {}
    Double GetTimeScale() const override { return 1.0; }
    void SetSmoothingFactor(Double) override {}
    Double GetSmoothingFactor() const override { return 0.0; }
    void Start() override {}
    void Stop() override {}
    void Pause() override {}
    void Continue() override {}
    void SetFixedFrames(const System::Time&, UInt32) override {}
    void Update() override {}
    void ResetTotalTime() override {}
    System::Time GetTotalTime() const override { return System::Time(); }
    System::Time GetLastUpdateTime() const override { return System::Time(); }
    UInt32 GetNumberOfTicks() const override { return 1; }
    UInt32 GetFrameCount() const override { return mTicks; }
    UInt32 GetTotalTickCount() const override { return mTicks; }
    Double GetRealTotalSeconds() const override { return mTicks * mTickDuration; }
    Double GetLogicTotalSeconds() const override { return mTicks * mTickDuration; }
    Double GetFrameDeltaSeconds() const override { return mTickDuration; }
    Double GetTickDuration() const override { return mTickDuration; }

    UInt32 mTicks = 0;
    Double mTickDuration;
};

// A timeline whose state and time the test sets.
class TestTimeline : public Node, public ITimeline
{
public:
    using Node::Node;
    INode* GetNodeInterface() override { return this; }
    const INode* GetNodeInterface() const override { return this; }
    IEnums::AnimationState GetState() const override { return mState; }
    Double GetCurrentTime() const override { return mTime; }
    UInt32 GetNumberOfSubTimelines() const override { return 1; }
    ITimeline* GetSubTimeline(UInt32 index) override { return index == 0 ? this : nullptr; }
    IGenericNodeTarget<ITimeline>* GetTimelineNodeTarget() override { return nullptr; }
    const IGenericNodeTarget<ITimeline>* GetTimelineNodeTarget() const override { return nullptr; }
    Bool RequestStall() override { return true; }

    IEnums::AnimationState mState = IEnums::AnimationState::RUNNING_FORWARD;
    Double mTime = 0.0;
};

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
        for (const auto& [name, text] : files)
        {
            mResources.Add(std::string(id) + ".veskres/" + name, text);
        }
        Result result;
        const Resource::IPackage* package = mResources.collection->CreatePackage(
            String(id), nullptr, String((std::string(id) + ".veskres").c_str()), IEnums::FileCategory::DEFAULT, result);
        return package != nullptr ? std::string() : std::string(result.GetErrorsString().Begin());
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
