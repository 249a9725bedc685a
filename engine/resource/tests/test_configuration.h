// The three linked configurations of the engine core for the resource tests: a chosen language and one active
// user configuration, "pro".
#pragma once

#include "engine/core/app_base.h"
#include "engine/core/i_app_configuration.h"
#include "engine/core/i_platform_configuration.h"
#include "engine/core/linked_configurations.h"

namespace Vesk::Resource
{
class TestConfiguration
{
public:
    TestConfiguration() : mPlatform(Util::LinkedConfigurations::Create())
    {
        Get()->RegisterApp(&mApp);
        SetLanguage(1);
    }
    ~TestConfiguration()
    {
        Get()->UnregisterApp(&mApp);
        Util::LinkedConfigurations::Destroy(mPlatform);
    }
    TestConfiguration(const TestConfiguration&) = delete;
    TestConfiguration& operator=(const TestConfiguration&) = delete;

    IAppConfiguration* Get() { return mPlatform->GetAppConfiguration(); }
    void SetLanguage(UInt32 value) { Get()->SetLanguage(static_cast<IEnums::Language>(value)); }

private:
    class ProApp : public App::AppBase
    {
    public:
        Bool Init(const IAppState*) override { return true; }
        Bool DeInit(const IAppState*) override { return true; }
        Bool IsUserConfigurationAvailable(const String& name) const override { return name == "pro"; }
    };

    IPlatformConfiguration* mPlatform;
    ProApp mApp;
};
} // namespace Vesk::Resource
