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

class GraphFinishLogicTracker : public GraphTracker, public Graph::IFinishLogicTracker
{
public:
    GraphFinishLogicTracker(const IClock* clock, const IAppConfiguration* appConfiguration,
                            GraphProcessLogicTracker* processTracker, Physics::ISimulator* physicsSimulator);
    // Logic time 0, then Begin and End.
    Bool Init() override;
    // The clock's tick total, logic time and tick duration, then the base's Begin.
    Bool Begin() override;
    Graph::ITracker* GetTracker() override { return this; }
    UInt32 GetTickCount() const override { return mTime.GetTickCount(); }
    Double GetLogicTime() const override { return mTime.GetLogicTime(); }
    Double GetTickDuration() const override { return mTime.GetTickDuration(); }
    Graph::IProcessLogicTracker* GetProcessLogicTracker() override;
    Physics::ISimulator* GetPhysicsSimulator() const { return mPhysicsSimulator; }
    // No node counted, no results.
    Bool BeginTick();
    // Tick count + 1, logic time + tick duration.
    Bool EndTick();

private:
    GraphProcessLogicTracker* mProcessTracker;
    Physics::ISimulator* mPhysicsSimulator;
    GraphTickTime mTime;
};

class GraphFinishInputTracker : public GraphTracker, public Graph::IFinishInputTracker
{
public:
    GraphFinishInputTracker(const IClock* clock, const IAppConfiguration* appConfiguration,
                            GraphProcessInputTracker* processTracker, Input::ITouchableHandler* touchableHandler);
    Bool Init() override;
    Bool Begin() override;
    Graph::ITracker* GetTracker() override { return this; }
    UInt32 GetTickCount() const override { return mTime.GetTickCount(); }
    Double GetLogicTime() const override { return mTime.GetLogicTime(); }
    Double GetTickDuration() const override { return mTime.GetTickDuration(); }
    Graph::IProcessInputTracker* GetProcessInputTracker() override;
    Input::ITouchableHandler* GetTouchableHandler() const { return mTouchableHandler; }
    Bool BeginTick();
    Bool EndTick();

private:
    GraphProcessInputTracker* mProcessTracker;
    Input::ITouchableHandler* mTouchableHandler;
    GraphTickTime mTime;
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
