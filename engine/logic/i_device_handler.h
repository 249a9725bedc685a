// Vesk::Logic::IDeviceHandler: the one object through which logic code reads the input devices and drives the
// output controls (device_handler.h).
#pragma once

#include "engine/base/types.h"

namespace Vesk::Logic
{
class IDeviceHandler
{
public:
    // Looks up the first device of every kind; false without the input or the output handler.
    virtual Bool Init() = 0;
    // Always true.
    virtual Bool DeInit() = 0;
    virtual void Update() = 0;
    virtual ~IDeviceHandler() = default;
};
} // namespace Vesk::Logic
