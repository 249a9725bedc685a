#include "engine/core/graph_finish_trackers.h"

#include "engine/core/graph_process_trackers.h"

namespace Vesk::Core
{
GraphFinishLogicTracker::GraphFinishLogicTracker(const IClock* clock, const IAppConfiguration* appConfiguration,
                                                 GraphProcessLogicTracker* processTracker,
                                                 Physics::ISimulator* physicsSimulator)
    : GraphTickFinishTracker(clock, appConfiguration), mProcessTracker(processTracker),
      mPhysicsSimulator(physicsSimulator)
{
}

Graph::IProcessLogicTracker* GraphFinishLogicTracker::GetProcessLogicTracker()
{
    return mProcessTracker;
}

GraphFinishInputTracker::GraphFinishInputTracker(const IClock* clock, const IAppConfiguration* appConfiguration,
                                                 GraphProcessInputTracker* processTracker,
                                                 Input::ITouchableHandler* touchableHandler)
    : GraphTickFinishTracker(clock, appConfiguration), mProcessTracker(processTracker),
      mTouchableHandler(touchableHandler)
{
}

Graph::IProcessInputTracker* GraphFinishInputTracker::GetProcessInputTracker()
{
    return mProcessTracker;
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
