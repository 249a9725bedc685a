// Vesk::Input::IFactory: creates and destroys the input module's device handler and touchable handler, so that
// nothing else in the engine names their classes. The caller owns a handler until it hands it back, and calls
// the handler's own Init; creations return null when the handler cannot be made.
#pragma once

#include "engine/base/types.h"
#include "engine/input/i_device_objects.h"

namespace Vesk::Input
{
class IFactory
{
public:
    // Both always true.
    virtual Bool Init() = 0;
    virtual Bool DeInit() = 0;
    // The platform handle is the engine factory's; this factory does not use it.
    virtual IDeviceHandler* CreateDeviceHandler(void* platformHandle) = 0;
    // Deletes a handler of its class and clears the pointer; false, changing nothing, for any other object, a
    // null pointer included. The same for the touchable handler.
    virtual Bool DestroyDeviceHandler(IDeviceHandler*& deviceHandler) = 0;
    virtual ITouchableHandler* CreateTouchableHandler(void* platformHandle) = 0;
    virtual Bool DestroyTouchableHandler(ITouchableHandler*& touchableHandler) = 0;
    virtual ~IFactory() = default;
};
} // namespace Vesk::Input
