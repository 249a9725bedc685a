// A view of the running back ends' own class registries (for module classes) for the application's and the
// add-ons' module registration calls. Each may be null when the engine has no such back end. It owns nothing and
// lives only for the calls of one engine operation.
#pragma once

namespace Vesk
{
namespace Audio
{
class IRendererRegistry;
}
namespace Video
{
class IRendererRegistry;
}
namespace Physics
{
class ISimulatorRegistry;
}

class IAppModuleRegistry
{
public:
    virtual Audio::IRendererRegistry* GetAudioRendererRegistry() const = 0;
    virtual Video::IRendererRegistry* GetVideoRendererRegistry() const = 0;
    virtual Physics::ISimulatorRegistry* GetPhysicsSimulatorRegistry() const = 0;
    virtual ~IAppModuleRegistry() = default;
};
} // namespace Vesk

namespace Vesk::Core
{
class AppModuleRegistry : public IAppModuleRegistry
{
public:
    AppModuleRegistry(Audio::IRendererRegistry* audioRendererRegistry, Video::IRendererRegistry* videoRendererRegistry,
                      Physics::ISimulatorRegistry* physicsSimulatorRegistry)
        : mAudioRendererRegistry(audioRendererRegistry), mVideoRendererRegistry(videoRendererRegistry),
          mPhysicsSimulatorRegistry(physicsSimulatorRegistry)
    {
    }

    Audio::IRendererRegistry* GetAudioRendererRegistry() const override { return mAudioRendererRegistry; }
    Video::IRendererRegistry* GetVideoRendererRegistry() const override { return mVideoRendererRegistry; }
    Physics::ISimulatorRegistry* GetPhysicsSimulatorRegistry() const override { return mPhysicsSimulatorRegistry; }

private:
    Audio::IRendererRegistry* mAudioRendererRegistry;
    Video::IRendererRegistry* mVideoRendererRegistry;
    Physics::ISimulatorRegistry* mPhysicsSimulatorRegistry;
};
} // namespace Vesk::Core
