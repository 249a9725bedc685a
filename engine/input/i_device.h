// Vesk::Input::IDevice: what every input device shows logic code, whatever its kind. Logic reads a device's current
// state, which changes only in Update; the platform writes pending state through the device's platform interface
// (Vesk::IMouse, Vesk::IRawKeyboard, ...), whose setters and Update take the device's mutex.
#pragma once

#include "engine/base/types.h"

namespace Vesk
{
class IAppConfiguration;
class String;
} // namespace Vesk

namespace Vesk::Input
{
class IDevice
{
public:
    virtual const String& GetName() const = 0;
    // Unique over all devices of one device handler; the handler's virtual mouse has 0.
    virtual SInt32 GetId() const = 0;
    // True in the step after at least one platform event (or a configuration change the device reacts to).
    virtual Bool HasChanged() const = 0;
    // Moves the pending state into the current state; called only by the device handler, once per logic step.
    virtual void Update() = 0;
    // A changed app configuration (may be null); called only by the device handler, between logic steps.
    virtual void ConfigChanged(const IAppConfiguration* appConfiguration) = 0;
    virtual ~IDevice() = default;
};
} // namespace Vesk::Input
