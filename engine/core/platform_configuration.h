// The platform configuration of the three linked configurations (see i_platform_configuration.h).
#pragma once

#include "engine/core/i_platform_configuration.h"

namespace Vesk::Util
{
class PlatformConfiguration : public IPlatformConfiguration
{
public:
    PlatformConfiguration() = default;
    PlatformConfiguration(const PlatformConfiguration&) = delete;
    PlatformConfiguration& operator=(const PlatformConfiguration&) = delete;

    IEngineConfiguration* GetEngineConfiguration() override { return mEngineConfiguration; }
    const IEngineConfiguration* GetEngineConfiguration() const override { return mEngineConfiguration; }
    IAppConfiguration* GetAppConfiguration() override { return mAppConfiguration; }
    const IAppConfiguration* GetAppConfiguration() const override { return mAppConfiguration; }

    void SetPlatformTextList(const Array<String>& list) override;
    const Array<String>& GetPlatformTextList() const override { return mPlatformTextList; }

    VESK_PLATFORM_CONFIGURATION_ITEMS(VESK_CONFIG_IMPLEMENT)

    Float ToPixelsX(Float length, IEnums::LengthMeasure unit) const override;
    Float ToPixelsY(Float length, IEnums::LengthMeasure unit) const override;
    Float FromPixelsX(Float pixels, IEnums::LengthMeasure unit) const override;
    Float FromPixelsY(Float pixels, IEnums::LengthMeasure unit) const override;

    ~PlatformConfiguration() override = default;

    // The links are not owned; called once, right after creation.
    Bool SetConfigurations(IEngineConfiguration* engineConfiguration, IAppConfiguration* appConfiguration);

private:
    IEngineConfiguration* mEngineConfiguration = nullptr;
    IAppConfiguration* mAppConfiguration = nullptr;
    Array<String> mPlatformTextList;
};
} // namespace Vesk::Util
