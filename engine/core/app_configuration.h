// The app configuration of the three linked configurations (see i_app_configuration.h). The screen orientation,
// the rotation and the display size drive derived items: the turned orientation, the orientation sets, the
// oriented display size and the aspect ratio, each counted as it changes.
#pragma once

#include "engine/core/i_app_configuration.h"

namespace Vesk::Util
{
class AppConfiguration : public IAppConfiguration
{
public:
    AppConfiguration() = default;
    AppConfiguration(const AppConfiguration&) = delete;
    AppConfiguration& operator=(const AppConfiguration&) = delete;

    IPlatformConfiguration* GetPlatformConfiguration() override { return mPlatformConfiguration; }
    const IPlatformConfiguration* GetPlatformConfiguration() const override { return mPlatformConfiguration; }
    IEngineConfiguration* GetEngineConfiguration() override { return mEngineConfiguration; }
    const IEngineConfiguration* GetEngineConfiguration() const override { return mEngineConfiguration; }
    Bool HasChanged(UInt32& seenCount) const override { return CheckChangeCount(mChangeCount, seenCount); }

    Bool RegisterApp(IApp* app) override;
    Bool UnregisterApp(IApp* app) override;
    Bool IsUserConfigurationAvailable(const String& name) const override;

    VESK_APP_CONFIGURATION_ITEMS(VESK_CONFIG_IMPLEMENT)

    IEnums::CombinedScreenOrientation GetOrientationSetA() const override { return mOrientationSetA.combined.Get(); }
    IEnums::ScreenOrientation GetOrientationSetAMember(Bool second) const override;
    Bool HasOrientationSetAChanged(UInt32& seenCount) const override;
    IEnums::CombinedScreenOrientation GetOrientationSetB() const override { return mOrientationSetB.combined.Get(); }
    IEnums::ScreenOrientation GetOrientationSetBMember(Bool second) const override;
    Bool HasOrientationSetBChanged(UInt32& seenCount) const override;

    void SetAspectRatio(UInt32 numerator, UInt32 denominator) override;
    void SetAspectRatio(Float ratio) override;
    Float GetAspectRatio() const override { return mAspectRatio; }
    UInt32 GetAspectRatioNumerator() const override { return mAspectRatioNumerator; }
    UInt32 GetAspectRatioDenominator() const override { return mAspectRatioDenominator; }
    Bool HasAspectRatioChanged(UInt32& seenCount) const override;

    void SetFixedFrames(UInt32 rate, UInt32 count) override;
    UInt32 GetFixedFrameRate() const override { return mFixedFrameRate.Get(); }
    UInt32 GetFixedFrameCount() const override { return mFixedFrameCount.Get(); }
    Bool HasFixedFramesChanged(UInt32& seenCount) const override;

    ~AppConfiguration() override = default;

    // The links are not owned; called once, right after creation.
    Bool SetConfigurations(IPlatformConfiguration* platformConfiguration, IEngineConfiguration* engineConfiguration);

private:
    using Orientation = IEnums::ScreenOrientation;
    using Combined = IEnums::CombinedScreenOrientation;

    struct OrientationSet
    {
        ConfigItem<Combined> combined;
        ConfigItem<Orientation> first;
        ConfigItem<Orientation> second;
    };

    void StoreAspectRatio(UInt32 numerator, UInt32 denominator, Float ratio);
    void UpdateDerivedOrientation();
    void UpdateOrientationSets();
    void UpdateOrientationSet(OrientationSet& set, Combined combined, Orientation first, Orientation second);
    void UpdateDisplayGroup();

    IPlatformConfiguration* mPlatformConfiguration = nullptr;
    IEngineConfiguration* mEngineConfiguration = nullptr;
    IApp* mApp = nullptr;
    UInt32 mChangeCount = 0;

    // The constructed sets are not a row of the rotation table; they hold until the first recomputation.
    OrientationSet mOrientationSetA{ConfigItem<Combined>(Combined::LANDSCAPE),
                                    ConfigItem<Orientation>(Orientation::LANDSCAPE_1),
                                    ConfigItem<Orientation>(Orientation::LANDSCAPE_2)};
    OrientationSet mOrientationSetB{ConfigItem<Combined>(Combined::PORTRAIT),
                                    ConfigItem<Orientation>(Orientation::PORTRAIT_1),
                                    ConfigItem<Orientation>(Orientation::PORTRAIT_2)};

    UInt32 mAspectRatioNumerator = 0;
    UInt32 mAspectRatioDenominator = 1;
    Float mAspectRatio = 0.0f;
    UInt32 mAspectRatioCount = 0;

    ConfigItem<UInt32> mFixedFrameRate{60};
    ConfigItem<UInt32> mFixedFrameCount{0};
};
} // namespace Vesk::Util
