// Creation and destruction of the three linked configurations (platform, engine, app), which are made together,
// know each other and outlive the engine that reads them. The engine factory's configuration operations are
// built on these two.
#pragma once

#include "engine/core/i_platform_configuration.h"

namespace Vesk::Util
{
class LinkedConfigurations
{
public:
    // The platform configuration, linked to a new engine and app configuration with all items at their defaults;
    // null when they cannot be allocated.
    static IPlatformConfiguration* Create();
    // Deletes all three and clears the pointer. False, deleting nothing, for null or for a configuration that
    // Create did not make.
    static Bool Destroy(IPlatformConfiguration*& platformConfiguration);
};
} // namespace Vesk::Util

namespace Vesk
{
// The free form of the platform configuration's destruction, for hosts that hold only the interface. It deletes the
// linked engine and app configurations with it: they point at each other, so deleting one alone would leave the
// other two dangling. True and a cleared pointer on success; false, changing nothing, for null or for an object
// that LinkedConfigurations::Create did not make.
Bool DeletePlatformConfiguration(IPlatformConfiguration*& platformConfiguration);
} // namespace Vesk
