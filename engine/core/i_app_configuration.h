// What the running application asks of the engine: title, language and number formatting, display size and
// orientation, clock settings, the run state the engine reports back, the debug overlay and statistics display
// and the verbosity of the engine's messages. It also holds the registered application, through which conditions
// ask about user configurations. The engine polls HasChanged once per frame.
#pragma once

#include "engine/core/app_configuration_items.h"
#include "engine/core/config_item_macros.h"

namespace Vesk
{
class IApp;
class IEngineConfiguration;
class IPlatformConfiguration;

class IAppConfiguration
{
public:
    virtual IPlatformConfiguration* GetPlatformConfiguration() = 0;
    virtual const IPlatformConfiguration* GetPlatformConfiguration() const = 0;
    virtual IEngineConfiguration* GetEngineConfiguration() = 0;
    virtual const IEngineConfiguration* GetEngineConfiguration() const = 0;
    virtual Bool HasChanged(UInt32& seenCount) const = 0;

    // One application at a time; the registration is not owned and counts no change.
    virtual Bool RegisterApp(IApp* app) = 0;
    virtual Bool UnregisterApp(IApp* app) = 0;
    // The registered application's answer; false without one.
    virtual Bool IsUserConfigurationAvailable(const String& name) const = 0;

    VESK_APP_CONFIGURATION_ITEMS(VESK_CONFIG_DECLARE)

    // The two orientations of each kind that the rotation makes landscape (set A) and portrait (set B); derived
    // from OrientationRotation. The member getters answer the first member, or the second when asked for it.
    virtual IEnums::CombinedScreenOrientation GetOrientationSetA() const = 0;
    virtual IEnums::ScreenOrientation GetOrientationSetAMember(Bool second) const = 0;
    virtual Bool HasOrientationSetAChanged(UInt32& seenCount) const = 0;
    virtual IEnums::CombinedScreenOrientation GetOrientationSetB() const = 0;
    virtual IEnums::ScreenOrientation GetOrientationSetBMember(Bool second) const = 0;
    virtual Bool HasOrientationSetBChanged(UInt32& seenCount) const = 0;

    // Recomputed from the oriented display size whenever that is recomputed, which overwrites a set value.
    virtual void SetAspectRatio(UInt32 numerator, UInt32 denominator) = 0;
    // Stored as ratio * 65536 / 65536.
    virtual void SetAspectRatio(Float ratio) = 0;
    virtual Float GetAspectRatio() const = 0;
    virtual UInt32 GetAspectRatioNumerator() const = 0;
    virtual UInt32 GetAspectRatioDenominator() const = 0;
    virtual Bool HasAspectRatioChanged(UInt32& seenCount) const = 0;

    // A fixed frame time of 1 / rate for the next count frames. The query reports a change of either value.
    virtual void SetFixedFrames(UInt32 rate, UInt32 count) = 0;
    virtual UInt32 GetFixedFrameRate() const = 0;
    virtual UInt32 GetFixedFrameCount() const = 0;
    virtual Bool HasFixedFramesChanged(UInt32& seenCount) const = 0;

    virtual ~IAppConfiguration() = default;
};
} // namespace Vesk
