// Vesk::Core::GraphServiceTracker<I>: the shared part of the init, de-init and config-changed trackers: the
// common tracker base and the seven engine services that a node needs to create and release its resources (graph
// factory, touchable handler, output device handler, video and audio renderers, physics simulator, resource
// collection). None is owned; the physics simulator may be null.
#pragma once

#include "engine/core/graph_tracker.h"
#include "engine/graph/i_pass_trackers.h"

namespace Vesk::Core
{
struct GraphTrackerServices
{
    const Graph::IFactory* mFactory = nullptr;
    Input::ITouchableHandler* mTouchableHandler = nullptr;
    Output::IDeviceHandler* mOutputDeviceHandler = nullptr;
    Video::IRenderer* mVideoRenderer = nullptr;
    Audio::IRenderer* mAudioRenderer = nullptr;
    Physics::ISimulator* mPhysicsSimulator = nullptr;
    Resource::ICollection* mResourceCollection = nullptr;
};

template <class Interface> class GraphServiceTracker : public GraphTracker, public Interface
{
public:
    GraphServiceTracker(const IClock* clock, const IAppConfiguration* appConfiguration,
                        const GraphTrackerServices& services)
        : GraphTracker(clock, appConfiguration), mServices(services)
    {
    }

    Graph::ITracker* GetTracker() override { return this; }
    const Graph::IFactory* GetGraphFactory() const override { return mServices.mFactory; }
    Input::ITouchableHandler* GetTouchableHandler() const override { return mServices.mTouchableHandler; }
    Output::IDeviceHandler* GetOutputDeviceHandler() const override { return mServices.mOutputDeviceHandler; }
    Video::IRenderer* GetVideoRenderer() const override { return mServices.mVideoRenderer; }
    Audio::IRenderer* GetAudioRenderer() const override { return mServices.mAudioRenderer; }
    Physics::ISimulator* GetPhysicsSimulator() const override { return mServices.mPhysicsSimulator; }
    Resource::ICollection* GetResourceCollection() const override { return mServices.mResourceCollection; }

private:
    GraphTrackerServices mServices;
};

// Vesk::Core::GraphInitTracker: the tracker of the Init and Resume passes, with the namespace in which the node
// being initialised resolves ids and the skip flag, while which every node's Init returns at once.
class GraphInitTracker : public GraphServiceTracker<Graph::IInitTracker>
{
public:
    using GraphServiceTracker::GraphServiceTracker;

    Graph::IRoot* GetRoot() override { return GetGraphRoot(); }
    Bool SetInitSkipped(Bool skipped) override;
    Bool IsInitSkipped() const override { return mSkipped; }
    Graph::INamespace* SetCurrentNamespace(Graph::INamespace* current) override;
    Graph::INamespace* RestoreCurrentNamespace(Graph::INamespace* previous) override;
    Graph::INamespace* GetCurrentNamespace() const override { return mCurrentNamespace; }

private:
    Graph::INamespace* mCurrentNamespace = nullptr;
    Bool mSkipped = false;
};

// Vesk::Core::GraphDeInitTracker: the tracker of the DeInit and Suspend passes.
class GraphDeInitTracker : public GraphServiceTracker<Graph::IDeInitTracker>
{
public:
    using GraphServiceTracker::GraphServiceTracker;

    Graph::IRoot* GetRoot() override { return GetGraphRoot(); }
};

// Vesk::Core::GraphConfigChangedTracker: the tracker of the two config-changed passes, with the mask of the
// configuration changes the pass announces (7 after Begin); a node takes part when its config-changed mask meets it.
class GraphConfigChangedTracker : public GraphServiceTracker<Graph::IConfigChangedTracker>
{
public:
    using GraphServiceTracker::GraphServiceTracker;

    // Mask 7, no node counted, then the base's Begin.
    Bool Begin() override;
    UInt32 SetMask(UInt32 mask) override;
    UInt32 AddMask(UInt32 bits) override;
    UInt32 RemoveMask(UInt32 bits) override;
    UInt32 TestMask(UInt32 bits) const override { return bits & mMask; }

private:
    UInt32 mMask = 0;
};
} // namespace Vesk::Core
