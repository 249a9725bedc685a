#include "engine/input/orientation_turn.h"

#include "engine/base/relative_orientation.h"
#include "engine/core/i_app_configuration.h"

namespace Vesk::Input
{
SInt32 GetDeviceOrientation(const IAppConfiguration* appConfiguration)
{
    return appConfiguration == nullptr ? 0 : static_cast<SInt32>(appConfiguration->GetOrientationRotation());
}

SInt32 GetCombinedOrientation(const IAppConfiguration* appConfiguration)
{
    if (appConfiguration == nullptr)
    {
        return 0;
    }
    return static_cast<SInt32>(
        IEnums::GetRelativeOrientation(static_cast<UInt32>(appConfiguration->GetScreenOrientation()),
                                       static_cast<UInt32>(appConfiguration->GetOrientationRotation())));
}

Bool IsUnclampedMousePositionEnabled(const IAppConfiguration* appConfiguration)
{
    return appConfiguration != nullptr && appConfiguration->GetUnclampedMousePosition();
}
} // namespace Vesk::Input
