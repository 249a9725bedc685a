// A view of the engine's class factories for the application's and the add-ons' registration calls. It owns
// nothing and lives only for the calls of one engine operation.
#pragma once

#include "engine/core/audio_factory.h"
#include "engine/core/physics_factory.h"
#include "engine/core/video_factory.h"

namespace Vesk
{
namespace Graph
{
class IFactoryRegistry;
}
namespace Resource
{
class IFactory;
}

class IAppFactoryRegistry
{
public:
    virtual Resource::IFactory* GetResourceFactory() = 0;
    virtual Graph::IFactoryRegistry* GetGraphFactory() = 0;
    virtual Audio::IFactoryRegistry* GetAudioFactory() = 0;
    virtual Video::IFactoryRegistry* GetVideoFactory() = 0;
    virtual Physics::IFactoryRegistry* GetPhysicsFactory() = 0;
    virtual const Resource::IFactory* GetResourceFactory() const = 0;
    virtual const Graph::IFactoryRegistry* GetGraphFactory() const = 0;
    virtual const Audio::IFactoryRegistry* GetAudioFactory() const = 0;
    virtual const Video::IFactoryRegistry* GetVideoFactory() const = 0;
    virtual const Physics::IFactoryRegistry* GetPhysicsFactory() const = 0;
    virtual ~IAppFactoryRegistry() = default;
};
} // namespace Vesk

namespace Vesk::Core
{
class AppFactoryRegistry : public IAppFactoryRegistry
{
public:
    AppFactoryRegistry(Graph::IFactoryRegistry* graphFactory, Resource::IFactory* resourceFactory,
                       Audio::IFactoryRegistry* audioFactory, Video::IFactoryRegistry* videoFactory,
                       Physics::IFactoryRegistry* physicsFactory)
        : mGraphFactory(graphFactory), mResourceFactory(resourceFactory), mAudioFactory(audioFactory),
          mVideoFactory(videoFactory), mPhysicsFactory(physicsFactory)
    {
    }

    Resource::IFactory* GetResourceFactory() override { return mResourceFactory; }
    Graph::IFactoryRegistry* GetGraphFactory() override { return mGraphFactory; }
    Audio::IFactoryRegistry* GetAudioFactory() override { return mAudioFactory; }
    Video::IFactoryRegistry* GetVideoFactory() override { return mVideoFactory; }
    Physics::IFactoryRegistry* GetPhysicsFactory() override { return mPhysicsFactory; }
    const Resource::IFactory* GetResourceFactory() const override { return mResourceFactory; }
    const Graph::IFactoryRegistry* GetGraphFactory() const override { return mGraphFactory; }
    const Audio::IFactoryRegistry* GetAudioFactory() const override { return mAudioFactory; }
    const Video::IFactoryRegistry* GetVideoFactory() const override { return mVideoFactory; }
    const Physics::IFactoryRegistry* GetPhysicsFactory() const override { return mPhysicsFactory; }

private:
    Graph::IFactoryRegistry* mGraphFactory;
    Resource::IFactory* mResourceFactory;
    Audio::IFactoryRegistry* mAudioFactory;
    Video::IFactoryRegistry* mVideoFactory;
    Physics::IFactoryRegistry* mPhysicsFactory;
};
} // namespace Vesk::Core
