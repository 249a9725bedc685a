#include "engine/core/app_addon_registry.h"
#include "engine/core/app_base.h"
#include "engine/core/app_configuration.h"
#include "engine/core/app_factory_registry.h"
#include "engine/core/app_module_registry.h"
#include "engine/core/app_state.h"
#include "engine/core/linked_configurations.h"

#include <gtest/gtest.h>

namespace Vesk::Core
{
namespace
{
class CountedAddon : public IAddon
{
public:
    explicit CountedAddon(int* alive) : mAlive(alive) { ++*mAlive; }
    ~CountedAddon() override { --*mAlive; }
    Bool Configure(IEngineConfiguration*, IFileInterface*) override { return true; }
    Bool RegisterCustomFactoryClasses(IAppFactoryRegistry*) override { return true; }
    Bool UnregisterCustomFactoryClasses(IAppFactoryRegistry*) override { return true; }
    Bool RegisterCustomModuleClasses(IAppModuleRegistry*) override { return true; }
    Bool UnregisterCustomModuleClasses(IAppModuleRegistry*) override { return true; }
    Bool Init(const IAppState*) override { return true; }
    Bool DeInit(const IAppState*) override { return true; }

private:
    int* mAlive;
};

TEST(AppAddonRegistryTest, KeepsEachAddonOnceInOrder)
{
    int alive = 0;
    SharedPointer<IAddon> first(new CountedAddon(&alive));
    SharedPointer<IAddon> second(new CountedAddon(&alive));
    SharedPointer<IAddon> third(new CountedAddon(&alive));
    AppAddonRegistry registry;
    EXPECT_TRUE(registry.AddAddon(SharedPointer<IAddon>()));
    EXPECT_EQ(registry.GetNumberOfAddons(), 0u);
    EXPECT_TRUE(registry.AddAddon(first));
    SharedPointer<IAddon> sameObject = first;
    EXPECT_FALSE(registry.AddAddon(sameObject));
    EXPECT_EQ(registry.GetNumberOfAddons(), 1u);
    EXPECT_TRUE(registry.AddAddon(second));
    EXPECT_TRUE(registry.AddAddon(third));
    // The registry holds one reference of its own; the argument's is released on return.
    EXPECT_EQ(first.GetCounter()->GetUseCount(), 3);

    EXPECT_TRUE(registry.RemoveAddon(first));
    ASSERT_EQ(registry.GetNumberOfAddons(), 2u);
    EXPECT_EQ(registry.GetAddon(0).Get(), second.Get());
    EXPECT_EQ(registry.GetAddon(1).Get(), third.Get());
    EXPECT_TRUE(registry.GetAddon(2).IsNull());
    EXPECT_EQ(first.GetCounter()->GetUseCount(), 2);

    // The index follows the moved add-ons.
    EXPECT_FALSE(registry.RemoveAddon(first));
    EXPECT_TRUE(registry.RemoveAddon(SharedPointer<IAddon>()));
    EXPECT_TRUE(registry.RemoveAddon(third));
    EXPECT_EQ(registry.GetAddon(0).Get(), second.Get());
    EXPECT_TRUE(registry.AddAddon(first));
    EXPECT_EQ(registry.GetAddon(1).Get(), first.Get());
}

TEST(AppAddonRegistryTest, ReleasesItsAddonsWhenDestroyed)
{
    int alive = 0;
    {
        AppAddonRegistry registry;
        registry.AddAddon(SharedPointer<IAddon>(new CountedAddon(&alive)));
        registry.AddAddon(SharedPointer<IAddon>(new CountedAddon(&alive)));
        EXPECT_EQ(alive, 2);
    }
    EXPECT_EQ(alive, 0);
}

TEST(AppRegistryViewsTest, HandOutWhatTheyWereGiven)
{
    auto* graph = reinterpret_cast<Graph::IFactoryRegistry*>(0x10);
    auto* resource = reinterpret_cast<Resource::IFactory*>(0x20);
    Util::AppConfiguration app;
    Video::Factory video(&app);
    Audio::Factory audio(&app);
    AppFactoryRegistry factories(graph, resource, &audio, &video, nullptr);
    EXPECT_EQ(factories.GetGraphFactory(), graph);
    EXPECT_EQ(factories.GetResourceFactory(), resource);
    EXPECT_EQ(factories.GetVideoFactory(), &video);
    EXPECT_EQ(static_cast<const IAppFactoryRegistry&>(factories).GetAudioFactory(), &audio);
    EXPECT_EQ(factories.GetPhysicsFactory(), nullptr);

    auto* videoModules = reinterpret_cast<Video::IRendererRegistry*>(0x30);
    AppModuleRegistry modules(nullptr, videoModules, nullptr);
    EXPECT_EQ(modules.GetVideoRendererRegistry(), videoModules);
    EXPECT_EQ(modules.GetAudioRendererRegistry(), nullptr);
    EXPECT_EQ(modules.GetPhysicsSimulatorRegistry(), nullptr);
}

TEST(AppStateTest, TakesTheLinkedConfigurations)
{
    IPlatformConfiguration* platform = Util::LinkedConfigurations::Create();
    IAppConfiguration* app = platform->GetAppConfiguration();
    auto* loader = reinterpret_cast<ILoader*>(0x40);
    const AppState state(app, nullptr, loader, nullptr, nullptr, nullptr);
    EXPECT_EQ(state.GetPlatformConfiguration(), platform);
    EXPECT_EQ(state.GetEngineConfiguration(), platform->GetEngineConfiguration());
    EXPECT_EQ(state.GetAppConfiguration(), app);
    EXPECT_EQ(state.GetLoader(), loader);
    EXPECT_EQ(state.GetNetFactory(), nullptr);
    Util::LinkedConfigurations::Destroy(platform);
}

TEST(AppBaseTest, AnApplicationWithOnlyInitAndDeInitPassesEveryRegistration)
{
    class MinimalApp : public App::AppBase
    {
    public:
        Bool Init(const IAppState*) override { return true; }
        Bool DeInit(const IAppState*) override { return true; }
    };
    MinimalApp app;
    AppAddonRegistry addons;
    EXPECT_TRUE(app.Configure(nullptr, nullptr));
    EXPECT_FALSE(app.IsUserConfigurationAvailable("Expert"));
    EXPECT_TRUE(app.RegisterCustomAddonClasses(&addons));
    EXPECT_TRUE(app.RegisterCustomFactoryClasses(nullptr));
    EXPECT_TRUE(app.RegisterCustomModuleClasses(nullptr));
    EXPECT_TRUE(app.UnregisterCustomModuleClasses(nullptr));
    EXPECT_TRUE(app.UnregisterCustomFactoryClasses(nullptr));
    EXPECT_TRUE(app.UnregisterCustomAddonClasses(&addons));
}
} // namespace
} // namespace Vesk::Core
