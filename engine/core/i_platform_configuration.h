// Facts about the device and system the engine runs on. The host fills it before the engine starts; the engine
// only reads it. It is one of three linked configurations (with the engine and app configurations) that are
// created and destroyed together by the engine factory; each reaches the other two through its link getters.
#pragma once

#include "engine/base/array.h"
#include "engine/core/config_item_macros.h"
#include "engine/core/platform_configuration_items.h"

namespace Vesk
{
class IAppConfiguration;
class IEngineConfiguration;

class IPlatformConfiguration
{
public:
    virtual IEngineConfiguration* GetEngineConfiguration() = 0;
    virtual const IEngineConfiguration* GetEngineConfiguration() const = 0;
    virtual IAppConfiguration* GetAppConfiguration() = 0;
    virtual const IAppConfiguration* GetAppConfiguration() const = 0;

    virtual void SetPlatformTextList(const Array<String>& list) = 0;
    virtual const Array<String>& GetPlatformTextList() const = 0;

    VESK_PLATFORM_CONFIGURATION_ITEMS(VESK_CONFIG_DECLARE)

    // A length in the given unit as pixels, and back, with PixelSize times PixelSizeScale millimetres per pixel.
    // Units other than PIXELS, MILLIMETERS, CENTIMETERS and INCHES give 0.
    virtual Float ToPixelsX(Float length, IEnums::LengthMeasure unit) const = 0;
    virtual Float ToPixelsY(Float length, IEnums::LengthMeasure unit) const = 0;
    virtual Float FromPixelsX(Float pixels, IEnums::LengthMeasure unit) const = 0;
    virtual Float FromPixelsY(Float pixels, IEnums::LengthMeasure unit) const = 0;

    virtual ~IPlatformConfiguration() = default;
};
} // namespace Vesk
