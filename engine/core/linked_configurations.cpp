#include "engine/core/linked_configurations.h"

#include "engine/core/app_configuration.h"
#include "engine/core/engine_configuration.h"
#include "engine/core/platform_configuration.h"

#include <new>

namespace Vesk::Util
{
IPlatformConfiguration* LinkedConfigurations::Create()
{
    auto* platform = new (std::nothrow) PlatformConfiguration();
    auto* engine = new (std::nothrow) EngineConfiguration();
    auto* app = new (std::nothrow) AppConfiguration();
    if (platform == nullptr || engine == nullptr || app == nullptr)
    {
        delete app;
        delete engine;
        delete platform;
        return nullptr;
    }
    platform->SetConfigurations(engine, app);
    engine->SetConfigurations(platform, app);
    app->SetConfigurations(platform, engine);
    return platform;
}

Bool LinkedConfigurations::Destroy(IPlatformConfiguration*& platformConfiguration)
{
    auto* platform = dynamic_cast<PlatformConfiguration*>(platformConfiguration);
    if (platform == nullptr)
    {
        return false;
    }
    // Checked before anything is deleted, so that a foreign link leaves all three alive.
    auto* app = dynamic_cast<AppConfiguration*>(platform->GetAppConfiguration());
    auto* engine = dynamic_cast<EngineConfiguration*>(platform->GetEngineConfiguration());
    if ((app == nullptr) != (platform->GetAppConfiguration() == nullptr) ||
        (engine == nullptr) != (platform->GetEngineConfiguration() == nullptr))
    {
        return false;
    }
    delete app;
    delete engine;
    delete platform;
    platformConfiguration = nullptr;
    return true;
}
} // namespace Vesk::Util

namespace Vesk
{
Bool DeletePlatformConfiguration(IPlatformConfiguration*& platformConfiguration)
{
    return Util::LinkedConfigurations::Destroy(platformConfiguration);
}
} // namespace Vesk
