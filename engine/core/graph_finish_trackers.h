// The trackers of the three finish steps, which the graph root runs over the nodes that asked for them during the
// process pass of the same tick (logic, input) or of the previous frame (output): each hands out the process
// tracker whose finish list the root walks.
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
    Graph::ITracker* GetTracker() override { return this; }
    Graph::IProcessLogicTracker* GetProcessLogicTracker() override;
    Physics::ISimulator* GetPhysicsSimulator() const { return mPhysicsSimulator; }
    // No node counted, no results.
    Bool BeginTick();

private:
    GraphProcessLogicTracker* mProcessTracker;
    Physics::ISimulator* mPhysicsSimulator;
};

class GraphFinishInputTracker : public GraphTracker, public Graph::IFinishInputTracker
{
public:
    GraphFinishInputTracker(const IClock* clock, const IAppConfiguration* appConfiguration,
                            GraphProcessInputTracker* processTracker, Input::ITouchableHandler* touchableHandler);
    Graph::ITracker* GetTracker() override { return this; }
    Graph::IProcessInputTracker* GetProcessInputTracker() override;
    Input::ITouchableHandler* GetTouchableHandler() const { return mTouchableHandler; }
    Bool BeginTick();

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
