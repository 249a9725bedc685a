// Vesk::Core::GraphTracker: the common base of every pass tracker (the engine's implementation of
// Vesk::Graph::ITracker). It hands the nodes the configurations and the frame's time values, keeps the node being
// processed, counts processed nodes, keeps one stack of user data per id and stores copies of the results that
// nodes report, printing each by the app configuration's TrackerResultLevel (errors from level 1, warnings from 2).
//
// Each concrete tracker derives from this class first and from exactly one pass interface. A tracker is used by
// one thread at a time and takes no lock. It owns its result copies and stacks; the clock and configurations are
// borrowed.
#pragma once

#include "engine/graph/i_tracker.h"

namespace Vesk::Core
{
class IClock;

class GraphTracker : public Graph::ITracker
{
public:
    // The clock may be null (no time values); the app configuration may be null (defaults throughout).
    GraphTracker(const IClock* clock, const IAppConfiguration* appConfiguration);
    ~GraphTracker() override;
    GraphTracker(const GraphTracker&) = delete;
    GraphTracker& operator=(const GraphTracker&) = delete;

    Bool Init() override;
    Bool DeInit() override;
    Graph::ITracker* GetTracker() override { return this; }
    void SetLogicState(Logic::IEngineState* logicState) override { mLogicState = logicState; }
    Logic::IEngineState* GetLogicState() const override { return mLogicState; }
    Bool SetGraphRoot(Graph::IRoot* root) override;
    Graph::IRoot* GetGraphRoot() override { return mRoot; }
    Bool SetRecursive(Bool recursive) override;
    Bool IsRecursive() const override { return mRecursive; }
    Bool Begin() override;
    Bool End() override { return true; }
    UInt32 GetFrameCount() const override { return mFrameCount; }
    Double GetTime() const override { return mTime; }
    Double GetFrameDuration() const override { return mFrameDuration; }
    UInt32 GetNumberOfTicks() const override { return mNumberOfTicks; }
    Bool MarkStage(UInt32 stage) override { return true; }
    const IAppConfiguration* GetAppConfiguration() const override { return mAppConfiguration; }
    const IEngineConfiguration* GetEngineConfiguration() const override { return mEngineConfiguration; }
    const IPlatformConfiguration* GetPlatformConfiguration() const override { return mPlatformConfiguration; }
    Bool MatchesEngineMask(UInt32 bits) const override;
    void PushUserData(SInt32 id, void* value) override;
    void PopUserData(SInt32 id) override;
    void* GetUserData(SInt32 id) const override;
    void ClearResults() override;
    void AddResult(const Graph::ITrackerResult& result) override;
    const Array<Graph::ITrackerResult*>& GetResults() const override { return mResults; }

    // The printed text of a result after the signature: "ID='<id>'" for a result with a node, "Index=<n>" for one
    // with a controller of a node, then ", " and the message with its placeholders replaced.
    static String ComposeResult(const Graph::ITrackerResult& result);
    // The root the pass interfaces hand out.
    Graph::IRoot* GetGraphRoot() const { return mRoot; }
    const IClock* GetClock() const { return mClock; }

private:
    const IClock* mClock;
    const IAppConfiguration* mAppConfiguration;
    const IEngineConfiguration* mEngineConfiguration = nullptr;
    const IPlatformConfiguration* mPlatformConfiguration = nullptr;
    Logic::IEngineState* mLogicState = nullptr;
    Graph::IRoot* mRoot = nullptr;
    Bool mRecursive = true;
    UInt32 mFrameCount = 0;
    UInt32 mNumberOfTicks = 0;
    Double mTime = 0.0;
    Double mFrameDuration = 0.0;
    Array<Array<void*>> mUserData;
    Array<Graph::ITrackerResult*> mResults;
};

// The time values of the trackers that run once per logic tick (logic, input and their finish trackers): the
// clock's tick total, logic time and tick duration, copied when the frame begins and advanced at the end of each
// tick, so that the nodes of the frame's tick k see its first tick count + k and logic time + k tick durations.
class GraphTickTime
{
public:
    // Copies the clock's values; without a clock they stay as they are.
    void Take(const IClock* clock);
    void Advance()
    {
        ++mTickCount;
        mLogicTime += mTickDuration;
    }
    void ResetLogicTime() { mLogicTime = 0.0; }
    UInt32 GetTickCount() const { return mTickCount; }
    Double GetLogicTime() const { return mLogicTime; }
    Double GetTickDuration() const { return mTickDuration; }

private:
    UInt32 mTickCount = 0;
    Double mLogicTime = 0.0;
    Double mTickDuration = 0.0;
};
} // namespace Vesk::Core
