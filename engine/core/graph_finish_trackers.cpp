#include "engine/core/graph_finish_trackers.h"

#include "engine/core/graph_process_trackers.h"

namespace Vesk::Core
{
GraphFinishLogicTracker::GraphFinishLogicTracker(const IClock* clock, const IAppConfiguration* appConfiguration,
                                                 GraphProcessLogicTracker* processTracker,
                                                 Physics::ISimulator* physicsSimulator)
    : GraphTracker(clock, appConfiguration), mProcessTracker(processTracker), mPhysicsSimulator(physicsSimulator)
{
}

Graph::IProcessLogicTracker* GraphFinishLogicTracker::GetProcessLogicTracker()
{
    return mProcessTracker;
}

Bool GraphFinishLogicTracker::Init()
{
    GraphTracker::Init();
    mTime.ResetLogicTime();
    Begin();
    End();
    return true;
}

Bool GraphFinishLogicTracker::Begin()
{
    mTime.Take(GetClock());
    return GraphTracker::Begin();
}

Bool GraphFinishLogicTracker::BeginTick()
{
    ResetNodeCount();
    ClearResults();
    return true;
}

Bool GraphFinishLogicTracker::EndTick()
{
    mTime.Advance();
    return true;
}

GraphFinishInputTracker::GraphFinishInputTracker(const IClock* clock, const IAppConfiguration* appConfiguration,
                                                 GraphProcessInputTracker* processTracker,
                                                 Input::ITouchableHandler* touchableHandler)
    : GraphTracker(clock, appConfiguration), mProcessTracker(processTracker), mTouchableHandler(touchableHandler)
{
}

Graph::IProcessInputTracker* GraphFinishInputTracker::GetProcessInputTracker()
{
    return mProcessTracker;
}

Bool GraphFinishInputTracker::Init()
{
    GraphTracker::Init();
    mTime.ResetLogicTime();
    Begin();
    End();
    return true;
}

Bool GraphFinishInputTracker::Begin()
{
    mTime.Take(GetClock());
    return GraphTracker::Begin();
}

Bool GraphFinishInputTracker::BeginTick()
{
    ResetNodeCount();
    ClearResults();
    return true;
}

Bool GraphFinishInputTracker::EndTick()
{
    mTime.Advance();
    return true;
}

GraphFinishOutputTracker::GraphFinishOutputTracker(const IClock* clock, const IAppConfiguration* appConfiguration,
                                                   GraphProcessOutputTracker* processTracker,
                                                   Video::IRenderer* videoRenderer, Audio::IRenderer* audioRenderer)
    : GraphTracker(clock, appConfiguration), mProcessTracker(processTracker), mVideoRenderer(videoRenderer),
      mAudioRenderer(audioRenderer)
{
}

Graph::IProcessOutputTracker* GraphFinishOutputTracker::GetProcessOutputTracker()
{
    return mProcessTracker;
}

Bool GraphFinishOutputTracker::Begin()
{
    ResetNodeCount();
    return GraphTracker::Begin();
}
} // namespace Vesk::Core
