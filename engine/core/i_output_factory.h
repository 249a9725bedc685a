// Vesk::Output::IFactory: creates and destroys the output module's device handler, so that nothing else in the
// engine names its class. The caller owns the handler until it hands it back, and calls the handler's own Init.
#pragma once

#include "engine/base/types.h"
#include "engine/input/i_device_objects.h"

namespace Vesk::Output
{
class IFactory
{
public:
    // Both always true.
    virtual Bool Init() = 0;
    virtual Bool DeInit() = 0;
    // The handler keeps the engine factory's platform handle (may be null). Null when it cannot be made.
    virtual IDeviceHandler* CreateDeviceHandler(void* platformHandle) = 0;
    // Deletes a handler of its class and clears the pointer; false, changing nothing, for any other object, a
    // null pointer included.
    virtual Bool DestroyDeviceHandler(IDeviceHandler*& deviceHandler) = 0;
    virtual ~IFactory() = default;
};
} // namespace Vesk::Output
