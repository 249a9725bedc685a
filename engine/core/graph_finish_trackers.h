// The trackers of the three finish steps, which the graph root runs over the nodes that asked for them during the
// process pass of the same tick (logic, input) or of the previous frame (output): each hands out the process
// tracker whose finish list the root walks. The logic and input ones keep the tick's time values as their process
// trackers do: copied from the clock when the frame begins, advanced at the end of each tick.
#pragma once

#include "engine/core/graph_tracker.h"
#include "engine/graph/i_pass_trackers.h"

namespace Vesk::Core
{
class GraphProcessInputTracker;
class GraphProcessLogicTracker;
class GraphProcessOutputTracker;

// What the logic and input finish trackers share: the tick's time values, kept as their process trackers keep them,
// and a fresh node count and result list for each tick.
template <class Interface> class GraphTickFinishTracker : public GraphTracker, public Interface
{
public:
    using GraphTracker::GraphTracker;
    // Logic time 0, then Begin and End.
    Bool Init() override
    {
        GraphTracker::Init();
        mTime.ResetLogicTime();
        Begin();
        End();
        return true;
    }
    // The clock's tick total, logic time and tick duration, then the base's Begin.
    Bool Begin() override
    {
        mTime.Take(GetClock());
        return GraphTracker::Begin();
    }
    Graph::ITracker* GetTracker() override { return this; }
    UInt32 GetTickCount() const override { return mTime.GetTickCount(); }
    Double GetLogicTime() const override { return mTime.GetLogicTime(); }
    Double GetTickDuration() const override { return mTime.GetTickDuration(); }
    // No node counted, no results.
    Bool BeginTick()
    {
        ResetNodeCount();
        ClearResults();
        return true;
    }
    // Tick count + 1, logic time + tick duration.
    Bool EndTick()
    {
        mTime.Advance();
        return true;
    }

private:
    GraphTickTime mTime;
};

class GraphFinishLogicTracker : public GraphTickFinishTracker<Graph::IFinishLogicTracker>
{
public:
    GraphFinishLogicTracker(const IClock* clock, const IAppConfiguration* appConfiguration,
                            GraphProcessLogicTracker* processTracker, Physics::ISimulator* physicsSimulator);
    Graph::IProcessLogicTracker* GetProcessLogicTracker() override;
    Physics::ISimulator* GetPhysicsSimulator() const { return mPhysicsSimulator; }

private:
    GraphProcessLogicTracker* mProcessTracker;
    Physics::ISimulator* mPhysicsSimulator;
};

class GraphFinishInputTracker : public GraphTickFinishTracker<Graph::IFinishInputTracker>
{
public:
    GraphFinishInputTracker(const IClock* clock, const IAppConfiguration* appConfiguration,
                            GraphProcessInputTracker* processTracker, Input::ITouchableHandler* touchableHandler);
    Graph::IProcessInputTracker* GetProcessInputTracker() override;
    Input::ITouchableHandler* GetTouchableHandler() const { return mTouchableHandler; }

private:
    GraphProcessInputTracker* mProcessTracker;
    Input::ITouchableHandler* mTouchableHandler;
};

class GraphFinishOutputTracker : public GraphTracker, public Graph::IFinishOutputTracker
{
public:
    GraphFinishOutputTracker(const IClock* clock, const IAppConfiguration* appConfiguration,
                             GraphProcessOutputTracker* processTracker, Video::IRenderer* videoRenderer,
                             Audio::IRenderer* audioRenderer);
    Graph::ITracker* GetTracker() override { return this; }
    Graph::IProcessOutputTracker* GetProcessOutputTracker() override;
    Video::IRenderer* GetVideoRenderer() const { return mVideoRenderer; }
    Audio::IRenderer* GetAudioRenderer() const { return mAudioRenderer; }
    // No node counted, then the base's Begin.
    Bool Begin() override;

private:
    GraphProcessOutputTracker* mProcessTracker;
    Video::IRenderer* mVideoRenderer;
    Audio::IRenderer* mAudioRenderer;
};
} // namespace Vesk::Core
